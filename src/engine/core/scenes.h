#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/core/object.h"

/// The app's scenes, of which one is active. Loading another destroys every object but the survivors.
class Scenes {
public:
    /// Makes a scene's objects. Each `co_await NextFrame()` in it ends the slice that one frame of a
    /// background load builds. No step of the new components runs before the scene becomes active.
    using Builder = std::function<Routine()>;

    /// Says what the scenes are, by index.
    static void Define(std::vector<Builder> builders);

    /// Replaces the active scene at the end of this frame.
    static void Load(int index);
    /// Builds a scene a slice a frame, and holds it back until ReleaseActivation.
    static void LoadInBackground(int index);
    /// Lets the scene that is loading replace the active one at the end of this frame.
    static void ReleaseActivation();
    /// -1 before the first load.
    static int ActiveIndex();

    /// While the game is held, as behind a phone's system dialog, its frames stand still: only the steps,
    /// routines, tweens and posted work of what lies below System() run.
    static void SetHeld(bool held);
    static bool IsHeld();
    /// Whether the work of that owner has to wait.
    static bool Holds(const Tracked& owner) { return IsHeld() && !owner.IgnoresHold(); }

    /// The top of the active scene; also the owner for work that must not outlive it.
    static Object& Active();
    /// The parent of the objects that outlive scene loads; also the owner for work that lasts the whole run.
    static Object& Survivors();
    /// The parent of what stands for the phone rather than the game. It survives loads and ignores the hold.
    static Object& System();
    /// The tops of the three trees: the active scene, the survivors and the system.
    static std::array<Object*, 3> Roots();

    /// Every component of that type on an active object.
    template <class T>
    static std::vector<T*> FindAll() {
        std::vector<T*> all;
        for (Object* root : Roots()) {
            for (T* found : root->FindAllBelow<T>()) {
                if (found->GetObject().IsActiveInTree()) all.push_back(found);
            }
        }
        return all;
    }

    /// The frame's step: goes on with a load, and swaps the scenes when it is due.
    static void Advance();
    /// Destroys every object, when the engine stops.
    static void DestroyAll();

private:
    friend class Object;
    struct State;

    static State& Current();
    static Object& CurrentRoot();
    static std::unique_ptr<Object> NewRoot();
};
