/*
 * Owns the three object trees and at most one pending load. Advance resumes the builder for one
 * slice a frame, or for all the remaining slices at once after release, and then swaps the trees.
 * Components made by the builder are only noted down, and get their creation step after the swap.
 */
#include "engine/core/scenes.h"

#include <optional>

#include "engine/core/per_run.h"
#include "engine/core/steps.h"

namespace {

struct Loading {
    int index;
    bool released;
    Routine builder;
    std::unique_ptr<Object> root;
    Steps::Uncreated uncreated;
};

}  // namespace

struct Scenes::State {
    std::vector<Builder> builders;
    int activeIndex = -1;
    std::unique_ptr<Object> active = NewRoot();
    std::unique_ptr<Object> survivors = NewRoot();
    std::unique_ptr<Object> system = NewRoot();
    std::unique_ptr<Loading> loading;
    bool building = false;
    bool held = false;
};

Scenes::State& Scenes::Current() {
    static PerRun<State> state;
    return *state;
}

std::unique_ptr<Object> Scenes::NewRoot() {
    return std::unique_ptr<Object>(new Object({}, nullptr));
}

Object& Scenes::CurrentRoot() {
    const State& state = Current();
    // While a slice runs, new top-level objects land in the scene being built rather than the one
    // on show.
    return state.building ? *state.loading->root : *state.active;
}

void Scenes::Define(std::vector<Builder> builders) {
    Current().builders = std::move(builders);
}

void Scenes::Load(int index) {
    LoadInBackground(index);
    ReleaseActivation();
}

void Scenes::LoadInBackground(int index) {
    State& state = Current();
    // A pending load is replaced, and its half-built objects go with it. A bad index throws from
    // `at` before that happens.
    state.loading.reset(new Loading{index, false, state.builders.at(index)(), NewRoot(), {}});
    state.loading->root->SetActive(false);
}

void Scenes::ReleaseActivation() {
    if (Current().loading) Current().loading->released = true;
}

int Scenes::ActiveIndex() {
    return Current().activeIndex;
}
void Scenes::SetHeld(bool held) {
    Current().held = held;
}
bool Scenes::IsHeld() {
    return Current().held;
}
Object& Scenes::Active() {
    return *Current().active;
}
Object& Scenes::Survivors() {
    return *Current().survivors;
}
Object& Scenes::System() {
    return *Current().system;
}

std::array<Object*, 3> Scenes::Roots() {
    const State& state = Current();
    return {state.active.get(), state.survivors.get(), state.system.get()};
}

void Scenes::Advance() {
    State& state = Current();
    // A hold stops both building and swapping, even for a released load.
    if (!state.loading || state.held) return;

    Loading& loading = *state.loading;
    while (!loading.builder.IsDone()) {
        state.building = true;
        Steps::BuildInto(loading.uncreated, [&] { loading.builder.Resume(); });
        state.building = false;
        if (!loading.released) return;
    }
    if (!loading.released) return;

    // Taken out of the state first, so that a destroy or creation step can request another load
    // without disturbing this one.
    const auto loaded = std::move(state.loading);
    state.active->DestroyNow();
    state.active = std::move(loaded->root);
    state.activeIndex = loaded->index;
    state.active->SetActive(true);
    // Comes last, so that creation steps already see the new root and index through Active and
    // ActiveIndex.
    Steps::Create(loaded->uncreated);
}

void Scenes::DestroyAll() {
    State& state = Current();
    state.building = false;
    state.loading.reset();
    for (Object* root : Roots()) root->DestroyNow();
    // Fresh roots keep the references from Active, Survivors and System valid to ask for
    // afterwards.
    for (auto* root : {&state.active, &state.survivors, &state.system}) *root = NewRoot();
}
