#pragma once

#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace Kestrum::ExtensionMethods {

namespace SceneObjectExtensions {

/// Sets the layer of the object and of all below it.
void SetLayerRecursively(Object& obj, int newLayer);

}  // namespace SceneObjectExtensions

/// Searches below an object, in tree order and through inactive objects too.
namespace TranformExtensions {

/// The first with that name, or whose name begins so. Null for none.
Object* FindDeepChild(const Object& aParent, std::string_view aName);
Object* FindDeepChildWithStartName(const Object& aParent, std::string_view startName);
/// All whose names begin so, but none that lies below another of them.
std::vector<Object*> FindDeepChildsWithStartName(const Object& aParent, std::string_view startName);
/// The first whose name begins so, and those of its siblings whose names do.
std::vector<Object*> FindChildsSameDeep(const Object& trans, std::string_view startName,
                                        bool includeInactive);

int GetChildCount(const Object& trans, bool includeInactive);

/// The component of that type of each direct child that has one.
template <class T>
std::vector<T*> GetComponentsInChildrenFD(const Object& trans) {
    std::vector<T*> components;
    for (const auto& child : trans.Children()) {
        if (T* component = child->Get<T>()) components.push_back(component);
    }
    return components;
}

}  // namespace TranformExtensions
}  // namespace Kestrum::ExtensionMethods
