#include "engine/render/text/label.h"

#include "engine/core/object.h"

namespace render {

void Label::SetText(std::string_view text) {
    _text = text;
}

Box Label::TextBounds() const {
    return GetObject().Rect();
}

float Label::CaretX(std::size_t) const {
    return TextBounds().max.x;
}

std::size_t Label::CaretNear(float) const {
    return _text.size();
}

void Label::Draw(Painter&) const {}

}  // namespace render
