#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/failure.h"
#include "engine/core/per_run.h"
#include "engine/core/scenes.h"

namespace Kestrum {

/// The base of a manager that is found in the scene, or made there, when it is first asked for. Do not ask
/// while a scene is being built: the answer would belong to the scene that is about to go.
template <class T>
class SingletonMono : public Component {
public:
    static T& instance() {
        if (!*singleton) *singleton = FindOrCreate();
        return **singleton;
    }
    static T& I() { return instance(); }

    /// Whether a living instance is known. Neither searches nor creates.
    static bool IsInstanceValid() { return static_cast<bool>(*singleton); }

protected:
    // Each one signs in, which spares a search through the whole scene.
    SingletonMono() {
        std::erase_if(*_made, std::logical_not());
        _made->push_back(this);
    }

private:
    static T& FindOrCreate() {
        for (const Handle<Component>& made : *_made) {
            if (made && made->GetObject().IsActiveInTree()) return static_cast<T&>(*made);
        }
        const std::string name = TypeName(typeid(T));
        return Object::Create("[@" + name.substr(name.rfind(':') + 1) + "]").Add<T>();
    }

    static inline PerRun<Handle<T>> singleton;
    static inline PerRun<std::vector<Handle<Component>>> _made;
};

/// The base of a manager that is never searched for or made: the first one to be created registers itself.
template <class T>
class ManualSingletonMono : public Component {
public:
    /// Null while there is none.
    static T* instance() { return _registered->Get(); }
    static T* I() { return instance(); }

protected:
    void OnCreate() override {
        if (!instance()) *_registered = static_cast<T*>(this);
    }
    void OnDestroy() override {
        if (instance() == this) *_registered = nullptr;
    }

private:
    static inline PerRun<Handle<T>> _registered;
};

/// The base of a plain object of which there is one, made when it is first asked for. Main thread only.
template <class T>
class Singleton {
public:
    static T& instance() {
        if (!*singleton) *singleton = std::make_unique<T>();
        return **singleton;
    }
    static T& I() { return instance(); }

private:
    static inline PerRun<std::unique_ptr<T>> singleton;
};

}  // namespace Kestrum
