/*
 * Walks the object tree below a given object to set layers, find objects by name and count
 * children. The two searches for a single object share FindFirst and differ only in their test of
 * the name. FindChildsSameDeep builds on one of them to choose the level that it then lists.
 */
#include "framework/extensions/object_extensions.h"

#include <algorithm>

namespace Kestrum::ExtensionMethods {

void SceneObjectExtensions::SetLayerRecursively(Object& obj, int newLayer) {
    obj.SetLayer(newLayer);
    for (const auto& child : obj.Children()) SetLayerRecursively(*child, newLayer);
}

namespace TranformExtensions {
namespace {

// Depth first: a child is tested before its own descendants, and those before its next sibling.
// The parent itself is not tested.
Object* FindFirst(const Object& parent, const auto& isWanted) {
    for (const auto& child : parent.Children()) {
        if (isWanted(child->Name())) return child.get();
        if (Object* found = FindFirst(*child, isWanted)) return found;
    }
    return nullptr;
}

}  // namespace

Object* FindDeepChild(const Object& aParent, std::string_view aName) {
    return FindFirst(aParent, [&](std::string_view name) { return name == aName; });
}

Object* FindDeepChildWithStartName(const Object& aParent, std::string_view startName) {
    return FindFirst(aParent, [&](std::string_view name) { return name.starts_with(startName); });
}

// A match ends the descent into its branch, and the lists from the other branches are appended in
// tree order.
std::vector<Object*> FindDeepChildsWithStartName(const Object& aParent, std::string_view startName) {
    std::vector<Object*> found;
    for (const auto& child : aParent.Children()) {
        if (child->Name().starts_with(startName)) {
            found.push_back(child.get());
        } else {
            std::ranges::copy(FindDeepChildsWithStartName(*child, startName), std::back_inserter(found));
        }
    }
    return found;
}

std::vector<Object*> FindChildsSameDeep(const Object& trans, std::string_view startName,
                                        bool includeInactive) {
    // This search ignores the active state, so an inactive object can decide the level and still
    // be left out of the result.
    const Object* first = FindDeepChildWithStartName(trans, startName);
    if (!first) return {};
    std::vector<Object*> found;
    // An object at the top of a scene has no parent; the search then began at the scene itself.
    for (const auto& sibling : (first->Parent() ? *first->Parent() : trans).Children()) {
        if (sibling->Name().starts_with(startName) && (includeInactive || sibling->IsActive()))
            found.push_back(sibling.get());
    }
    return found;
}

// Counts direct children only, and looks at a child's own IsActive() when inactive ones are to be
// left out.
int GetChildCount(const Object& trans, bool includeInactive) {
    const auto counts = [&](const auto& child) { return includeInactive || child->IsActive(); };
    return static_cast<int>(std::ranges::count_if(trans.Children(), counts));
}

}  // namespace TranformExtensions
}  // namespace Kestrum::ExtensionMethods
