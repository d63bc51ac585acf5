#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/placement.h"

/// A named node of a scene's tree: a placement, components and children. Its parent owns it, so a plain
/// pointer serves between objects of one scene that are never destroyed alone; anything else holds a Handle.
class Object final : public Tracked, public Placement {
public:
    /// Adds the components and children that make an object what it is.
    using Recipe = std::function<void(Object&)>;

    /// A new object at the top of the current scene, or of the scene that is being built.
    static Object& Create(std::string name = {});
    /// A new last child.
    Object& AddChild(std::string name = {});

    /// Runs the recipe on this object and keeps it, so that the object can be copied.
    Object& Build(Recipe recipe);
    /// A new object from the same recipe, with this one's name, place, tag, layer and active flag.
    /// Without a parent it goes to the top of the scene.
    Object& Copy(Object* parent = nullptr) const;

    /// Destroys the object and all below it at the end of the frame.
    void Destroy();
    /// Lets the object and all below it outlive scene loads.
    void Survive();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    /// A number from 0 to 31. A layer mask has one bit for each.
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    /// The object's own flag. An inactive object is not drawn, touched or stepped, nor is anything below it.
    bool IsActive() const { return _active; }
    bool IsActiveInTree() const { return _activeInTree; }
    void SetActive(bool active);

    /// Null at the top of a scene.
    Object* Parent() const { return _parent && _parent->_parent ? _parent : nullptr; }
    /// Moves the object to the end of another's children, or to the top of the scene. Its world position
    /// stays.
    void SetParent(Object* parent);
    const std::vector<std::unique_ptr<Object>>& Children() const { return _children; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    /// Whether this is `ancestor` or lies below it.
    bool IsWithin(const Object& ancestor) const;

    template <class T, class... Args>
    T& Add(Args&&... arguments) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(arguments)...)));
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// The first component of that type on this object, or null.
    template <class T>
    T* Get() const {
        for (const auto& component : _components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }
    /// The nearest component of that type on this object or above it, or null.
    template <class T>
    T* FindAbove() const {
        T* found = Get<T>();
        return found || !_parent ? found : _parent->FindAbove<T>();
    }
    /// Every component of that type on this object and below it, active or not, in tree order.
    template <class T>
    std::vector<T*> FindAllBelow() const {
        std::vector<T*> all;
        ForEachComponent([&](Component& component) {
            if (T* found = dynamic_cast<T*>(&component)) all.push_back(found);
        });
        return all;
    }

    bool IgnoresHold() const override;

private:
    friend class Scenes;
    friend class Steps;

    Object(std::string name, Object* parent);

    Component& Attach(std::unique_ptr<Component> component);
    void ForEachComponent(const std::function<void(Component&)>& visit) const;
    std::unique_ptr<Object> Detach();
    void RefreshActive();
    bool RefreshActiveFlags();
    void DestroyNow();

    std::string _name;
    std::string _tag;
    int _layer = 0;
    bool _active = true;
    bool _activeInTree = true;
    Object* _parent;
    std::shared_ptr<const Recipe> _recipe;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<Object>> _children;
};
