#pragma once

#include "engine/core/handle.h"
#include "engine/core/routine.h"

class Object;

/// A piece of behaviour or data on an object, made by Object::Add. Override the steps that you need.
class Component : public Tracked {
public:
    /// The object that carries this component. Not yet known in the constructor.
    Object& GetObject() const { return *_object; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);

    /// Created, enabled, and on an object that is active with all its parents.
    bool IsLive() const { return _live; }

    /// Starts a routine that ends, at the latest, when this component is destroyed.
    RoutineId Run(Routine routine) { return Routines::Start(this, std::move(routine)); }

    bool IgnoresHold() const override;

private:
    friend class Object;
    friend class Steps;

    /// Once, live or not: when added, or, inside a scene or a recipe, when all of that has been built.
    virtual void OnCreate() {}
    /// Each time the component becomes live, and each time it stops being so.
    virtual void OnEnabled() {}
    virtual void OnDisabled() {}
    /// Once, at the first start stage that finds the component live.
    virtual void OnStart() {}
    /// Every frame while live, in the order of starting. A component without this step costs nothing.
    virtual void OnFrame() { _hasFrameStep = false; }
    /// While live: when the app leaves the screen or is about to quit (true), and when it returns (false).
    virtual void OnAppPause(bool /*paused*/) {}
    /// Just before the object is freed. Everything that goes with it is still there.
    virtual void OnDestroy() {}

    void Create();
    void RefreshLive();

    Object* _object = nullptr;
    bool _enabled = true;
    bool _created = false;
    bool _live = false;
    bool _startQueued = false;
    bool _hasFrameStep = true;
};
