#pragma once

#include <deque>
#include <vector>

#include "framework/singleton.h"

/// Keeps copies of templates for reuse. A template is an object that was made with Object::Build. A copy
/// comes back as its last user left it, so set its parent, place and fields after every spawn.
class GPoolManager final : public Kestrum::SingletonMono<GPoolManager> {
public:
    /// An active copy at the top of the scene. Null, with an error, for no template.
    Object* Spawn(Handle<Object> original);
    /// Takes a copy back and deactivates it. Anything else is left as it is, with an error.
    void Despawn(Handle<Object> copy);
    /// Takes back every copy of one template, or of all.
    void DespawnAll(Handle<Object> original);
    void DespawnEverything();
    /// Whether the template has ever been spawned.
    bool HasPool(Handle<Object> original) { return PoolOf(original) != nullptr; }

private:
    using Objects = std::vector<Handle<Object>>;

    /// The copies of one template.
    class ObjectPool {
    public:
        explicit ObjectPool(Object& original) : _template(original) {}

        Handle<Object> Template() const { return _template; }
        /// Hands out the copy that came back last, or a new one.
        Object& Get();
        Object& Create() const { return _template->Copy(); }
        void Push(Object& copy);
        /// Whether the copy is out.
        bool Check(Handle<Object> copy) const;
        const Objects& GetSpawned(Objects& buffer) const { return buffer = _spawned; }

    private:
        Handle<Object> _template;
        Objects _objectPool;
        Objects _spawned;
    };

    ObjectPool* PoolOf(Handle<Object> original);
    void TakeBack(ObjectPool& pool, Object& copy);
    void TakeBackAll(ObjectPool& pool);

    Objects m_Buffer;
    std::deque<ObjectPool> m_Pools;  // A deque, because a new copy's creation step may open another pool.
};
