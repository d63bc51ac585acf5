#pragma once

#include <functional>
#include <vector>

#include "engine/core/handle.h"

class Component;
class Object;

/// Calls the components' steps. Only the engine uses this.
class Steps {
public:
    using Uncreated = std::vector<Handle<Component>>;

    /// Runs the creation step now, or notes the component down if something is being built.
    static void Added(Component& component);
    /// Runs `build`, noting the components that it adds in `uncreated` instead of creating them.
    static void BuildInto(Uncreated& uncreated, const std::function<void()>& build);
    /// Hands each of the components to Added.
    static void Create(const Uncreated& uncreated);

    static void QueueStart(Component& component);
    static void QueueDestroy(Object& object);

    static void RunStarts();
    static void RunFrame();
    static void RunAppPause(bool paused);
    static void RunDestruction();
};
