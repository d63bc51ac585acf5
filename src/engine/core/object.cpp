/*
 * Keeps the tree of objects, in which each parent owns its children and each object its
 * components. Changes of parent or activity pass through RefreshActive, which brings the flags of
 * the whole subtree up to date before any component is told. Building, copying and attaching
 * report to Steps, and Destroy only queues the object there; DestroyNow does the removal.
 */
#include "engine/core/object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/failure.h"
#include "engine/core/scenes.h"
#include "engine/core/steps.h"

Object::Object(std::string name, Object* parent)
    : Placement(parent),
      _name(std::move(name)),
      _activeInTree(!parent || parent->_activeInTree),
      _parent(parent) {}

Object& Object::Create(std::string name) {
    return Scenes::CurrentRoot().AddChild(std::move(name));
}

Object& Object::AddChild(std::string name) {
    return *_children.emplace_back(new Object(std::move(name), this));
}

Object& Object::Build(Recipe recipe) {
    // Shared, so that copies use the same recipe and can be copied in turn.
    _recipe = std::make_shared<const Recipe>(std::move(recipe));
    Steps::Uncreated uncreated;
    Steps::BuildInto(uncreated, [this] { (*_recipe)(*this); });
    Steps::Create(uncreated);
    return *this;
}

Object& Object::Copy(Object* parent) const {
    if (!_recipe) throw std::logic_error("\"" + _name + "\" has no recipe to be copied from");
    Object& copy = parent ? parent->AddChild() : Create();
    copy._recipe = _recipe;
    Steps::Uncreated uncreated;
    Steps::BuildInto(uncreated, [&] { (*_recipe)(copy); });
    // These settings come after the recipe has run, so the source's present state wins over what
    // the recipe set. Steps::Create follows once they are all in place.
    copy._name = _name;
    copy._tag = _tag;
    copy._layer = _layer;
    copy.PlaceLike(*this);
    if (parent != Parent()) copy.SetWorldPosition(WorldPosition());
    copy.SetActive(_active);
    Steps::Create(uncreated);
    return copy;
}

void Object::Destroy() {
    Steps::QueueDestroy(*this);
}

void Object::Survive() {
    SetParent(&Scenes::Survivors());
}

void Object::SetActive(bool active) {
    _active = active;
    RefreshActive();
}

void Object::SetParent(Object* parent) {
    Object& target = parent ? *parent : Scenes::CurrentRoot();
    // Checked before anything moves, so a refusal leaves the tree as it was. IsWithin counts the
    // object itself, so it cannot become its own parent either.
    if (target.IsWithin(*this)) throw std::logic_error("\"" + _name + "\" cannot be put below itself");
    // This pointer owns the object between the two parents; dropping it would delete the object.
    auto self = Detach();
    target._children.push_back(std::move(self));
    _parent = &target;
    PlaceWithin(target);
    RefreshActive();
}

int Object::SiblingIndex() const {
    // Needs a parent, so a root must not be asked; the same goes for Detach.
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) -
                            siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    // The index counts places after the object is taken out. Of A, B, C, moving A to 1 gives B, A,
    // C, and any index above 2 puts it last.
    auto self = Detach();
    auto& siblings = _parent->_children;
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())),
                    std::move(self));
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

bool Object::IgnoresHold() const {
    return IsWithin(Scenes::System());
}

Component& Object::Attach(std::unique_ptr<Component> component) {
    Component& attached = *_components.emplace_back(std::move(component));
    attached._object = this;
    Steps::Added(attached);
    return attached;
}

void Object::ForEachComponent(const std::function<void(Component&)>& visit) const {
    // By index: the visitor may add components and children.
    for (std::size_t i = 0; i < _components.size(); ++i) visit(*_components[i]);
    for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->ForEachComponent(visit);
}

std::unique_ptr<Object> Object::Detach() {
    const auto place = _parent->_children.begin() + SiblingIndex();
    auto self = std::move(*place);
    _parent->_children.erase(place);
    return self;
}

// All flags first, so that every enable and disable step sees the finished tree.
void Object::RefreshActive() {
    if (RefreshActiveFlags()) ForEachComponent(&Component::RefreshLive);
}

bool Object::RefreshActiveFlags() {
    const bool activeInTree = _active && (!_parent || _parent->_activeInTree);
    // An unchanged flag ends the descent: a child that is switched off itself stays inactive
    // whatever its parent does, and so does all below it.
    if (activeInTree == _activeInTree) return false;
    _activeInTree = activeInTree;
    for (const auto& child : _children) child->RefreshActiveFlags();
    return true;
}

void Object::DestroyNow() {
    // Deactivation comes first, while the components and the tree around them still exist.
    SetActive(false);
    ForEachComponent([](Component& component) {
        // The flag is cleared before the call, so OnDestroy runs at most once, and not at all for
        // a component that was never created. Guarded gives the others their turn after an
        // exception.
        if (std::exchange(component._created, false)) Guarded([&] { component.OnDestroy(); });
    });
    // The returned pointer is dropped, which deletes this object and its subtree, so nothing may
    // use it afterwards.
    if (_parent) Detach();
}
