#include "drive/paths.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "engine/core/display.h"
#include "engine/core/scenes.h"
#include "engine/ui/canvas.h"

namespace drive {
namespace {

void Collect(const Object& screen, const Object& parent, bool hiddenToo, std::vector<Shown>& found) {
    for (const auto& child : parent.Children()) {
        if (!hiddenToo && !child->IsActive()) continue;
        if (!child->Name().empty()) found.push_back({screen.Name() + '/' + child->Name(), child.get()});
        Collect(screen, *child, hiddenToo, found);
    }
}

std::vector<Shown> List(std::span<ui::Canvas* const> canvases, bool hiddenToo) {
    std::vector<Shown> found;
    for (const ui::Canvas* canvas : canvases)
        Collect(canvas->GetObject(), canvas->GetObject(), hiddenToo, found);

    std::map<std::string, std::vector<Shown*>> namesakes;
    for (Shown& each : found) namesakes[each.path].push_back(&each);
    for (const auto& [path, all] : namesakes) {
        if (all.size() == 1) continue;
        for (std::size_t k = 0; k < all.size(); ++k) all[k]->path += fmt::format("[{}]", k);
    }
    return found;
}

Object* Find(const std::vector<Shown>& list, std::string_view path) {
    const auto plainest = [](std::string_view text) {
        constexpr std::string_view kFirst = "[0]";
        return text.ends_with(kFirst) ? text.substr(0, text.size() - kFirst.size()) : text;
    };
    const auto found =
        std::ranges::find(list, plainest(path), [&](const Shown& each) { return plainest(each.path); });
    return found == list.end() ? nullptr : found->object;
}

Vec2 TopLeft() {
    return {Display::Bounds().min.x, Display::Bounds().max.y};
}

}  // namespace

std::vector<Shown> ListShown() {
    return List(ui::Canvas::Showing(), false);
}

Object* FindShown(std::string_view path) {
    return Find(ListShown(), path);
}

bool Exists(std::string_view path) {
    return std::ranges::any_of(Scenes::Roots(), [&](const Object* root) {
        return Find(List(root->FindAllBelow<ui::Canvas>(), true), path) != nullptr;
    });
}

std::string Describe(const Object& object) {
    const Object& screen = object.FindAbove<ui::Canvas>()->GetObject();
    const Object* named = &object;
    while (named != &screen && named->Name().empty()) named = named->Parent();
    return named == &screen ? screen.Name() : screen.Name() + '/' + named->Name();
}

Vec2 FromScript(Vec2 point) {
    return TopLeft() + point * Vec2(1, -1);
}

Vec2 ToScript(Vec2 point) {
    return (point - TopLeft()) * Vec2(1, -1);
}

}  // namespace drive
