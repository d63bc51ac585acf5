/*
 * Turns the objects on the game's canvases into paths that scripts can write, and such paths back
 * into objects. Listing and searching walk the trees in the same order, parent before child, so
 * that the k in a listed "[k]" leads the search to the same object. The last two functions convert
 * points between the scripts' axes and the game's.
 */
#include "drive/paths.h"

#include <algorithm>
#include <charconv>
#include <map>

#include <fmt/format.h>

#include "engine/core/display.h"
#include "engine/core/scenes.h"
#include "engine/ui/canvas.h"

namespace drive {
namespace {

void Collect(const Object& screen, const Object& parent, std::vector<Shown>& found) {
    for (const auto& child : parent.Children()) {
        // An inactive object hides all below it, while an unnamed one is only left out itself: its
        // children are still listed.
        if (!child->IsActive()) continue;
        if (!child->Name().empty()) found.push_back({screen.Name() + '/' + child->Name(), child.get()});
        Collect(screen, *child, found);
    }
}

/// Looks for one path, without making the paths of all that it passes.
class Search {
public:
    Search(std::string_view path, bool hiddenToo) : _hiddenToo(hiddenToo) {
        const std::size_t slash = path.find('/');
        // Without a slash _name stays empty, and In then finds nothing.
        if (slash == path.npos) return;
        _screen = path.substr(0, slash);
        _name = path.substr(slash + 1);
        const std::size_t bracket = _name.rfind('[');
        if (bracket == _name.npos || !_name.ends_with(']')) return;
        // "Shop/Buy[2]" becomes the name "Buy" with two namesakes to pass. With "Buy[x]" the
        // number does not reach the bracket, so the whole text stays the name.
        if (std::from_chars(&_name[bracket] + 1, &_name.back(), _namesakesLeft).ptr == &_name.back()) {
            _name = _name.substr(0, bracket);
        }
    }

    Object* In(std::span<ui::Canvas* const> canvases) {
        for (const ui::Canvas* canvas : canvases) {
            if (_name.empty() || canvas->GetObject().Name() != _screen) continue;
            // The count of namesakes runs on from one canvas to the next, as ListShown numbers
            // across canvases of one name. A Search is therefore good for one call.
            if (Object* found = Below(canvas->GetObject())) return found;
        }
        return nullptr;
    }

private:
    Object* Below(const Object& parent) {
        for (const auto& child : parent.Children()) {
            if (!_hiddenToo && !child->IsActive()) continue;
            // The count drops only on a matching name: for "Buy[1]" the first Buy takes it from 1
            // to 0, and the second is returned.
            if (child->Name() == _name && _namesakesLeft-- == 0) return child.get();
            if (Object* found = Below(*child)) return found;
        }
        return nullptr;
    }

    bool _hiddenToo;
    std::string_view _screen;
    std::string_view _name;
    int _namesakesLeft = 0;
};

Vec2 TopLeft() {
    return {Display::Bounds().min.x, Display::Bounds().max.y};
}

}  // namespace

std::vector<Shown> ListShown() {
    std::vector<Shown> found;
    for (const ui::Canvas* canvas : ui::Canvas::Showing())
        Collect(canvas->GetObject(), canvas->GetObject(), found);

    std::map<std::string, std::vector<Shown*>> namesakes;
    // The pointers hold because found no longer grows; the keys are copies, so the paths can be
    // changed below.
    for (Shown& each : found) namesakes[each.path].push_back(&each);
    for (const auto& [path, all] : namesakes) {
        if (all.size() == 1) continue;
        for (std::size_t k = 0; k < all.size(); ++k) all[k]->path += fmt::format("[{}]", k);
    }
    return found;
}

Object* FindShown(std::string_view path) {
    return Search(path, false).In(ui::Canvas::Showing());
}

bool Exists(std::string_view path) {
    return std::ranges::any_of(Scenes::Roots(), [&](const Object* root) {
        return Search(path, true).In(root->FindAllBelow<ui::Canvas>()) != nullptr;
    });
}

std::string Describe(const Object& object) {
    const Object& screen = object.FindAbove<ui::Canvas>()->GetObject();
    // Climbs to the nearest ancestor with a name, or to the screen itself. The object must lie on
    // a canvas.
    const Object* named = &object;
    while (named != &screen && named->Name().empty()) named = named->Parent();
    return named == &screen ? screen.Name() : screen.Name() + '/' + named->Name();
}

// With a top left of (-360, 640), the script's (100, 200) is the game's (-260, 440); ToScript
// leads back.
Vec2 FromScript(Vec2 point) {
    return TopLeft() + point * Vec2(1, -1);
}

Vec2 ToScript(Vec2 point) {
    return (point - TopLeft()) * Vec2(1, -1);
}

}  // namespace drive
