#include <functional>
#include <vector>

#include "app/scenes.h"
#include "engine/core/host.h"
#include "framework/g_pool_manager.h"
#include "framework/ui/debug_tools.h"
#include "framework/ui/game_state.h"
#include "framework/ui/restore_panel.h"
#include "framework/ui/sorting_order.h"
#include "framework/ui/state_manager.h"
#include "framework/ui/toast.h"
#include "game/play_area/play_area.h"
#include "theme/kit.h"

namespace {

using ScreenRow = std::function<void(StateManager&)>;

/// A line of the table below, such as `Screen<StateShop>("Shop", order::Front, &StateManager::StateShop)`.
/// The last argument is for the screens that the manager has a field for.
template <class State>
ScreenRow Screen(const char* name, int sortingOrder, State* StateManager::*field = nullptr) {
    return [=](StateManager& manager) {
        State& screen = AddScreen<State>(name, sortingOrder);
        if (field) manager.*field = &screen;
    };
}

/// Every screen, in the order of their start steps.
std::vector<ScreenRow> Screens() {
    return {
        // The game and home

        // Pause, start-with and rating

        // Boosters

        // Rewards and the piggy bank

        // Continue and game over

        // The daily challenge

        // The shop and the offers

        // The Merge Pass

        // Settings, profile and leaderboard
    };
}

void AddSky() {
    Object& sky = Object::Create("Sky");
    sky.Add<ui::Canvas>(order::Sky);
    kit::Sky(sky);
}

void AddDebugTools() {
    Object& tools = Object::Create("Debug");
    tools.Add<ScreenshotController>();
    tools.Add<FPSDisplay>();
}

}  // namespace

Routine BuildGameScene() {
    AddSky();
    auto& manager = Object::Create("StateManager").Add<StateManager>();
    Object::Create("GPoolManager").Add<GPoolManager>();
    Object::Create("RestorePanel").Add<RestorePanel>();
    Object::Create("ToastManager").Add<ToastManager>();
    play_area::Build();

    const std::vector<ScreenRow> screens = Screens();
    for (const ScreenRow& addScreen : screens) {
        co_await NextFrame();
        addScreen(manager);
    }

    if (Host::Current().Options().debug) AddDebugTools();
}
