/*
 * Lends out copies of template objects and takes them back, with one pool for each template. Spawn
 * finds or opens the pool and gets a copy from it; the despawning methods look for the pool and go
 * through TakeBack, which parks the inactive copy under the manager. A pool moves each copy
 * between its spawned and its free list, and its handles let it notice objects destroyed
 * meanwhile.
 */
#include "framework/g_pool_manager.h"

#include <algorithm>

#include "engine/core/log.h"

namespace {

constexpr std::string_view kNoObject = "Error Unable Despawn null Object";
constexpr std::string_view kUnknownObject = "Unknown Despawn Object";

}  // namespace

Object& GPoolManager::ObjectPool::Get() {
    Object* copy = nullptr;
    // A free copy may have been destroyed by someone else.
    for (; !copy && !_objectPool.empty(); _objectPool.pop_back()) copy = _objectPool.back().Get();
    if (!copy) copy = &Create();
    // Obstacles, for one, are destroyed while they are out.
    std::erase_if(_spawned, [](const Handle<Object>& each) { return !each; });
    _spawned.push_back(copy);
    return *copy;
}

// Callers check first that the copy is out. A second push would put it in the free list twice, and
// two users could then be given the same object.
void GPoolManager::ObjectPool::Push(Object& copy) {
    std::erase(_spawned, Handle<Object>(copy));
    _objectPool.push_back(copy);
}

bool GPoolManager::ObjectPool::Check(Handle<Object> copy) const {
    return std::ranges::find(_spawned, copy) != _spawned.end();
}

Object* GPoolManager::Spawn(Handle<Object> original) {
    if (!original) {
        Log::Error("Error Unable Spawn null Object");
        return nullptr;
    }
    ObjectPool* pool = PoolOf(original);
    Object& copy = (pool ? *pool : m_Pools.emplace_back(*original)).Get();
    // Undoes TakeBack: the copy leaves the manager before it is activated.
    copy.SetParent(nullptr);
    copy.SetActive(true);
    return &copy;
}

void GPoolManager::Despawn(Handle<Object> copy) {
    if (!copy) return Log::Error(kNoObject);
    const auto pool = std::ranges::find_if(m_Pools, [&](const ObjectPool& each) { return each.Check(copy); });
    if (pool == m_Pools.end()) return Log::Error(kUnknownObject);
    TakeBack(*pool, *copy);
}

void GPoolManager::DespawnAll(Handle<Object> original) {
    if (!original) return Log::Error(kNoObject);
    ObjectPool* pool = PoolOf(original);
    if (!pool) return Log::Error(kUnknownObject);
    TakeBackAll(*pool);
}

void GPoolManager::DespawnEverything() {
    // Goes by index because a pool added during the walk would invalidate a deque's iterators.
    for (std::size_t i = 0; i < m_Pools.size(); ++i) TakeBackAll(m_Pools[i]);
}

GPoolManager::ObjectPool* GPoolManager::PoolOf(Handle<Object> original) {
    const auto found = std::ranges::find(m_Pools, original, &ObjectPool::Template);
    return found == m_Pools.end() ? nullptr : &*found;
}

void GPoolManager::TakeBack(ObjectPool& pool, Object& copy) {
    copy.SetActive(false);
    copy.SetParent(&GetObject());
    pool.Push(copy);
}

void GPoolManager::TakeBackAll(ObjectPool& pool) {
    // Walks a snapshot in m_Buffer, since TakeBack erases from the spawned list. Each copy is
    // checked again, as it may have been destroyed or taken back since the snapshot was made.
    for (const Handle<Object>& copy : pool.GetSpawned(m_Buffer)) {
        if (copy && pool.Check(copy)) TakeBack(pool, *copy);
    }
}
