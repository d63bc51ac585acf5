/*
 * Builds the game scene over many frames. The sky, the managers and the play area come first, then
 * one screen per frame from a table, and last the controllers that work beside the screens. The
 * StateManager has to exist before the table is run, because some rows store a pointer to their
 * screen in one of its fields. Being a coroutine, the builder gives control back between screens,
 * which lets the splash scene keep drawing.
 */
#include <functional>
#include <vector>

#include "ads/splash_ad_callback.h"
#include "analytics/tracking_manager.h"
#include "app/scenes.h"
#include "engine/core/host.h"
#include "framework/g_pool_manager.h"
#include "framework/ui/debug_tools.h"
#include "framework/ui/game_state.h"
#include "framework/ui/restore_panel.h"
#include "framework/ui/sorting_order.h"
#include "framework/ui/state_manager.h"
#include "framework/ui/toast.h"
#include "game/boosters/aiming_screens.h"
#include "game/boosters/booster_shops.h"
#include "game/hud/state_game.h"
#include "game/piggy/state_piggy_bank.h"
#include "game/play_area/play_area.h"
#include "game/popups/claim_screens.h"
#include "game/popups/state_compliment.h"
#include "game/popups/state_continue.h"
#include "mergepass/state_merge_activate.h"
#include "mergepass/state_merge_pass.h"
#include "mergepass/state_merge_pass_info.h"
#include "online/firebase_messaging.h"
#include "online/firebase_server.h"
#include "screens/daily/state_daily_challenge.h"
#include "screens/daily/state_daily_challenge_info.h"
#include "screens/daily/state_daily_confirm.h"
#include "screens/game_over/state_game_over.h"
#include "screens/home/state_home.h"
#include "screens/leaderboard/state_leaderboard.h"
#include "screens/offers/special_offer_controller.h"
#include "screens/offers/state_special_offer.h"
#include "screens/pause/state_pause.h"
#include "screens/profile/state_name_input.h"
#include "screens/profile/state_user_detail.h"
#include "screens/rating/state_rating.h"
#include "screens/settings/account_popups.h"
#include "screens/settings/state_setting.h"
#include "screens/shop/state_shop.h"
#include "screens/start_from/state_start_from.h"
#include "screens/trophy/state_trophy.h"
#include "theme/kit.h"

namespace {

using ScreenRow = std::function<void(StateManager&)>;

/// A line of the table below, such as `Screen<StateShop>("Shop", order::Front, &StateManager::StateShop)`.
/// The last argument is for the screens that the manager has a field for.
template <class State>
ScreenRow Screen(const char* name, int sortingOrder, State* StateManager::*field = nullptr) {
    // Nothing is built until the row is called. The name is captured as a bare pointer, so it must
    // outlive the table, as the string literals below do. Order and field are captured by value.
    return [=](StateManager& manager) {
        State& screen = AddScreen<State>(name, sortingOrder);
        // The default null member pointer leaves the manager untouched: the "Pause" row only adds
        // its screen, while the "Shop" row also sets manager.StateShop. Code that reaches a screen
        // through the manager therefore needs that third argument here.
        if (field) manager.*field = &screen;
    };
}

/// Every screen, in the order of their start steps.
std::vector<ScreenRow> Screens() {
    // A row's place decides what exists when its screen is made. Screens further up have been
    // added and their manager fields filled, while those further down have not. "Game" comes first
    // and "Leaderboard" last, so moving a row changes what its screen can find when it is added.
    return {
        // The game and home
        Screen<StateGame>("Game", order::Game, &StateManager::StateGame),
        Screen<StateHome>("Home", order::Home, &StateManager::StateHome),

        // Pause, start-with and rating
        Screen<StatePause>("Pause", order::Play),
        Screen<StateStartFrom>("StartFrom", order::Play),
        Screen<StateRating>("Rating", order::Play),

        // Boosters
        Screen<StateBoosterHammer>("BoosterHammer", order::Play),
        Screen<StateBoosterHammerColor>("BoosterHammerColor", order::Play),
        Screen<ShopHammer>("ShopHammer", order::Play),
        Screen<ShopHammerColor>("ShopHammerColor", order::Play),

        // Rewards and the piggy bank
        Screen<StateComplete>("Complete", order::Play),
        Screen<StateCompliment>("Compliment", order::Play),
        Screen<StateEndWithHighScore>("EndWithHighScore", order::Play),
        Screen<StateTerminate>("Terminate", order::Play),
        Screen<StatePiggyBank>("PiggyBank", order::Front),

        // Continue and game over
        Screen<StateContinue>("Continue", order::Play),
        Screen<StateContinueDaily>("ContinueDaily", order::Play),
        Screen<StateGameOver>("GameOver", order::Play),
        Screen<StateGameOverDaily>("GameOverDaily", order::Play),

        // The daily challenge
        Screen<StateDailyChallenge>("DailyChallenge", order::Detail),
        Screen<StateDailyChallengeInfo>("DailyChallengeInfo", order::Front),
        Screen<StateDailyConfirm>("DailyConfirm", order::Front),
        Screen<StateTrophy>("Trophy", order::Menu),

        // The shop and the offers
        Screen<StateShop>("Shop", order::Front, &StateManager::StateShop),
        Screen<StateSpecialOffer>("StateSpecialOffer", order::Menu, &StateManager::StateSpecialOffer),
        Screen<StateSpecialOfferCheaper>("StateSpecialOfferCheaper", order::Menu,
                                         &StateManager::StateSpecialOfferCheaper),

        // The Merge Pass
        Screen<StateMergePass>("MergePass", order::Menu, &StateManager::MergePass),
        Screen<StateMergePassInfo>("MergePassInfo", order::Detail),
        Screen<StateMergeActivate>("MergePassActivate", order::Detail),

        // Settings, profile and leaderboard
        Screen<StateSetting>("StateSetting", order::Menu, &StateManager::StateSetting),
        Screen<StateSuggestLogin>("SuggestLogin", order::Menu),
        Screen<StateDeleteAccountConfirm>("DeleteAccountConfirm", order::Detail,
                                          &StateManager::DeleteAccountConfirm),
        Screen<StateUserDetail>("UserDetail", order::Menu),
        Screen<StateNameInput>("NameInput", order::NameInput),
        Screen<StateLeaderboard>("Leaderboard", order::Front, &StateManager::StateLeaderboard),
    };
}

// The sky has a canvas of its own, so its place in the drawing order is set by order::Sky, apart
// from any screen.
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
    // The reference is used again after each suspension below, so the manager must stay alive
    // until the loop has ended.
    auto& manager = Object::Create("StateManager").Add<StateManager>();
    Object::Create("GPoolManager").Add<GPoolManager>();
    Object::Create("RestorePanel").Add<RestorePanel>();
    Object::Create("ToastManager").Add<ToastManager>();
    play_area::Build();

    // A local of a coroutine lives in its frame, so the table survives the suspensions in the
    // loop.
    const std::vector<ScreenRow> screens = Screens();
    for (const ScreenRow& addScreen : screens) {
        // The wait comes before each row, the first included, so the managers and the play area
        // get a frame to themselves. With 34 rows the loop takes at least 34 frames, a little over
        // half a second at 60 frames a second.
        co_await NextFrame();
        addScreen(manager);
    }

    // From here on all screens exist and the manager's fields are set. SplashAdCallback is also
    // made only now, so coming back to the app while the screens are still being added cannot
    // start its interstitial.
    Object::Create("SpecialOfferController").Add<SpecialOfferController>();
    Object::Create("SplashAdCallback").Add<SplashAdCallback>();
    Object::Create("FirebaseServer").Add<FirebaseServer>();
    Object::Create("FirebaseMessaging").Add<Kestrum::FirebaseService::FirebaseMessaging>();
    // It outlives the scene, and so is made only once.
    if (Scenes::Survivors().FindAllBelow<TrackingManager>().empty())
        Object::Create("TrackingManager").Add<TrackingManager>();

    // The option is set by --debug on the command line; without it neither tool is created.
    if (Host::Current().Options().debug) AddDebugTools();
}
