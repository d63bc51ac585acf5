/*
 * Runs the screen shell frame by frame with sample screens in place of the game's own, feeding it
 * touches and keys and reading back its state. BuildSamples is the scene: it creates the state
 * manager, then five screens in different sorting orders, and Home is already open as a pop-up
 * after loading. The tests share that start, so game time stands still until Home is closed, and
 * input is blocked until its entry has settled. Effects that outlive a call, such as fades, coin
 * flights and delayed closes, are checked by advancing a stated number of frames or seconds.
 */
#include "ads/game_event_log.h"
#include "engine/core/display.h"
#include "engine/core/input.h"
#include "engine/ui/input_router.h"
#include "framework/ui/coin_holder.h"
#include "framework/ui/game_state.h"
#include "framework/ui/restore_panel.h"
#include "framework/ui/sorting_order.h"
#include "framework/ui/state_manager.h"
#include "framework/ui/toast.h"
#include "framework/ui/toggle_button.h"
#include "framework/ui/wiring.h"
#include "game/data/game_data.h"
#include "services/store/purchase_button.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A dialog with one of everything, which notes what is done to it.
class Sample : public GameState {
public:
    void OnKeyBack() override { Note("back"); }

    // Collects the handlers' words in order without a separator, so comparing it with one word
    // also proves that the handler ran just once.
    std::string notes;
    ui::Button* Action = nullptr;
    PurchaseButton* purchase = nullptr;
    CoinHolder* Coins = nullptr;
    ButtonSound* Sound = nullptr;
    using GameState::moveablePanel;

private:
    void Layout() override {
        Object& panel = LayDialog("Sample", 600);
        REFER(Action,
              WIRE(kit::Button(panel, {At::Centre, {0, 0}, {200, 100}}, palette::Green), Note, "click"));
        purchase = &WIRE_PURCHASE(kit::Tappable(panel, {At::Bottom}), "removeAds", Ignore, Ignore);
        REFER(Sound, AddToggle<ButtonSound>(panel, {At::Left, {80, 0}, {100, 100}})).WireOwnClick();
        REFER(Coins, AddCoinHolder(*safeArea));
    }
    void Note(std::string_view what) { notes += what; }
    void Ignore() {}
    void OnPurchaseFail(PurchaseFailure) {}
};

/// Runs neither the base entry nor the base exit, so that `Showed` says nothing about it.
class Silent final : public Sample {
    void OnEnter(bool) override {}
    // With the base exit skipped, the canvas has to be switched off here, and it goes at once
    // instead of fading.
    void OnExit(bool) override { Canvas().SetEnabled(false); }
};

Routine BuildSamples() {
    Object::Create().Add<StateManager>();
    AddScreen<Silent>("Game", order::Game);
    AddScreen<Sample>("Other", order::Game);
    AddScreen<Sample>("Home", order::Home);
    AddScreen<Silent>("Calendar", order::Detail);
    AddScreen<Sample>("Shop", order::Front);
    co_return;
}

class Shell : public EngineTest {
protected:
    Shell() {
        Scenes::Define({BuildSamples});
        Load();
    }

    void Load() {
        Scenes::Load(0);
        Frames(1);
    }
    // Long enough for a screen change to finish and the shield to lift, after which taps reach the
    // screens.
    void Settle() { Seconds(0.4); }
    void CloseHome() {
        Manager().ExitPopUpAll(false);
        Settle();
    }

    static StateManager& Manager() { return StateManager::I(); }
    // Looks among the pop-ups first and then among the base states. The name must belong to a
    // screen of the scene, since the second result is dereferenced unchecked, and the cast relies
    // on the scene's screens all being Samples.
    static Sample& Screen(std::string_view name) {
        GameState* popup = Manager().FindPopupByName(name);
        return static_cast<Sample&>(popup ? *popup : *Manager().FindStateByName(name));
    }
    static std::vector<std::string> Stack() {
        std::vector<std::string> names;
        for (const GameState* popup : Manager().ShowingPopups()) names.push_back(popup->Name());
        return names;
    }
    /// The screens that may start a purchase, once a frame has passed.
    std::string Sellers() {
        Frames(1);
        std::string names;
        for (const Sample* screen : Scenes::FindAll<Sample>()) {
            if (screen->purchase->IsEnabled()) names += screen->Name();
        }
        return names;
    }
    // Aims at the centre of the target's rectangle, so whatever lies on top there takes the event,
    // as with a real finger. The frame that follows lets the event be handled before the next one
    // is pushed.
    void Touch(InputEvent::Kind kind, const Component& target) {
        Input::Push({.kind = kind, .point = target.GetObject().WorldRect().Centre()});
        Frames(1);
    }
    void Tap(const Component& target) {
        Touch(InputEvent::Kind::Press, target);
        Touch(InputEvent::Kind::Release, target);
    }
    void Back() {
        Input::Push({.kind = InputEvent::Kind::Key, .key = Key::Escape});
        Frames(1);
    }
};

TEST_F(Shell, GameTimeRunsOnlyWithNoPopUpAndTheShieldCoversEveryChange) {
    EXPECT_THAT(Stack(), ElementsAre("Home"));
    EXPECT_EQ(Time::Scale(), 0);
    // Home is still entering, so the shield swallows this tap; the same tap after Settle gets
    // through.
    Tap(*Screen("Home").Action);
    EXPECT_EQ(Screen("Home").notes, "");
    Settle();
    Tap(*Screen("Home").Action);
    EXPECT_EQ(Screen("Home").notes, "click");

    // Asking for a pop-up that is already open neither duplicates nor reorders it, and an unknown
    // name only leaves a warning.
    for (const char* name : {"Shop", "Home", "Shop", "Nothing"}) Manager().LoadPopup(name, true);
    EXPECT_THAT(Stack(), ElementsAre("Home", "Shop"));
    Settle();
    // The first round closes Shop and time stays at 0 because Home is still open; the second
    // closes Home and time runs again. In both, the shield lifts on the 24th frame and not
    // earlier.
    for (const float scaleAfter : {0, 1}) {
        Manager().ExitPopUp();
        Frames(23);
        EXPECT_TRUE(Manager().Shield->IsEnabled());
        EXPECT_EQ(Time::Scale(), 0);
        Frames(1);
        EXPECT_FALSE(Manager().Shield->IsEnabled());
        EXPECT_EQ(Time::Scale(), scaleAfter);
    }
    EXPECT_FALSE(Screen("Home").Canvas().IsEnabled());
    Manager().ExitPopUp();
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("Nothing"), "NO CURRENT POP-UP"));
}

TEST_F(Shell, APopUpOpenedWhileAllCloseStaysOpen) {
    Manager().LoadPopup("Calendar", true);
    Manager().ExitPopUpAll(true);
    // Shop arrives while the others are still closing; the close-all must not take it along when
    // its fades end.
    Manager().LoadPopup("Shop", true);
    Seconds(1);
    EXPECT_THAT(Stack(), ElementsAre("Shop"));
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(Shell, OpeningAPopUpCallsOffItsExitFade) {
    for (const bool isAnim : {false, true}) {
        Manager().ExitPopUp();
        // Three frames leave the exit fade half done. If it went on, it would dim or disable the
        // canvas that has just been reopened, with or without an entry animation.
        Frames(3);
        Manager().LoadPopup("Home", isAnim);
        Seconds(1);
        EXPECT_TRUE(Screen("Home").Canvas().IsEnabled());
        EXPECT_EQ(Screen("Home").GetObject().Get<ui::Group>()->opacity, 1);
        EXPECT_EQ(Time::Scale(), 0);
    }
}

TEST_F(Shell, OnlyTheTopmostOpenScreenSellsWhateverItsShowedFlagSays) {
    EXPECT_EQ(Sellers(), "Home");
    Manager().LoadPopup("Calendar", true);
    EXPECT_EQ(Sellers(), "Calendar");
    Manager().ExitPopUp();
    EXPECT_EQ(Sellers(), "Home");
    Manager().LoadPopup("Shop", true);
    // Calendar is opened last, but Shop has the higher sorting order and so remains the one that
    // sells.
    Manager().LoadPopup("Calendar", true);
    EXPECT_EQ(Sellers(), "Shop");
    Manager().ExitPopUpAll(false);
    EXPECT_EQ(Sellers(), "Game");
}

TEST_F(Shell, TheBackKeyReachesTheTopPopUpOrElseTheBaseState) {
    Back();
    CloseHome();
    Back();
    Manager().LoadState("Other");
    // A repeated request while the change is still under way is accepted quietly. Once Other has
    // settled as the base state, asking for it again is logged as an error.
    Manager().LoadState("Other");
    Settle();
    Back();
    for (const char* name : {"Home", "Game", "Other"}) EXPECT_EQ(Screen(name).notes, "back") << name;
    EXPECT_THAT(errors, IsEmpty());
    Manager().LoadState("Other");
    EXPECT_THAT(errors, ElementsAre("Other"));
}

TEST_F(Shell, PanelsKeepClearOfACutOut) {
    Display::Resize({720, 1280}, 100);
    // The scene is loaded again so that the screens are laid out for the new display. A cut-out of
    // 100 moves the centre of the remaining area by half of that, hence -50.
    Load();
    EXPECT_NEAR(Screen("Home").moveablePanel->WorldPosition().y, -50, 1e-3);
}

TEST_F(Shell, TheOverlayTimesOutOnItsFrameAndStillShowsTheResult) {
    CloseHome();
    RestorePanel& panel = RestorePanel::I();
    // Hiding an overlay that is not showing must not bring up its message.
    panel.Hide("SAVE FAILED");
    EXPECT_EQ(panel.ShownStatus(), nullptr);
    panel.Show("LOADING...");
    EXPECT_TRUE(*GameEventLog::sessionFlag);
    // The limit is 750 frames: after 749 the overlay still waits, and the next one turns it into
    // the time-out message. That message holds the game for about two seconds more before the
    // overlay closes.
    Frames(749);
    EXPECT_TRUE(panel.IsStarted());
    Frames(1);
    EXPECT_EQ(*panel.ShownStatus(), "TIME OUT");
    Seconds(1.9);
    EXPECT_EQ(Time::Scale(), 0);
    Seconds(0.2);
    EXPECT_EQ(panel.ShownStatus(), nullptr);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Shell, ShowingTheOverlayCallsOffItsDelayedClose) {
    RestorePanel& panel = RestorePanel::I();
    panel.Show("LOADING");
    EXPECT_FALSE(*GameEventLog::sessionFlag);
    panel.Hide("PURCHASE FAILED");
    Seconds(1);
    // One second into the delayed close, a new Show takes over. Three seconds later the old close
    // would long have fired, yet the overlay still blocks the tap.
    panel.Show("SAVING...");
    Seconds(3);
    Tap(*Screen("Home").Action);
    EXPECT_EQ(Screen("Home").notes, "");
    panel.InstantHide();
    // Time stays stopped, because Home is still open beneath the overlay.
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(Shell, ToastsOverlapAndAreReused) {
    ToastManager& toasts = ToastManager::I();
    // Get finds a ready item without reserving it, so Play uses this very one and the next Get has
    // to return another.
    ToastItem& first = toasts.Get();
    toasts.Play("One");
    EXPECT_NE(&toasts.Get(), &first);
    Seconds(0.8);
    EXPECT_FALSE(first.Ready);
    Seconds(0.2);
    EXPECT_EQ(&toasts.Get(), &first);
}

TEST_F(Shell, CoinsAreStoredAtOnceAndShownAfterTheirFlight) {
    CoinHolder& coins = *Screen("Home").Coins;
    for (const auto& [volume, flying] : {std::pair(9, 0), {100, 10}, {800, 15}}) {
        const int before = GameData::GetGem();
        // Cleared in each round so that sounds and haptics are counted for one volume alone.
        host->Recorded() = {};
        coins.IncreaseGem(volume);
        EXPECT_EQ(GameData::GetGem(), before + volume);
        // The label holds the old sum for 0.9 seconds, is halfway at 1.05 and has arrived by 1.4.
        // For 100 gems on top of 9 it reads 9, about 59, then 109.
        Seconds(0.9);
        EXPECT_EQ(coins.CoinValue->Text(), std::to_string(before));
        Seconds(0.15);
        EXPECT_NEAR(std::stoi(coins.CoinValue->Text()), before + volume / 2, 1);
        Seconds(0.35);
        EXPECT_EQ(coins.CoinValue->Text(), std::to_string(before + volume));
        EXPECT_THAT(host->Recorded().sounds, ElementsAre("coin_get"));
        EXPECT_EQ(host->Recorded().haptics.size(), flying);
    }

    // The amount is passed as a negative number. From 9 + 100 + 800 = 909 it leaves 659, and the
    // gem added directly to the data makes 660, which the label picks up although the holder did
    // not add it.
    coins.DecreaseGem(-250);
    GameData::IncreaseGem(1);
    Seconds(0.3);
    EXPECT_EQ(coins.CoinValue->Text(), "660");
    Manager().LoadPopup("Shop", true);
    EXPECT_EQ(Screen("Shop").Coins->CoinValue->Text(), "660");
}

TEST_F(Shell, AReloadInTheMiddleOfEverythingIsHarmless) {
    Screen("Home").Coins->IncreaseGem(150);
    Seconds(0.4);
    Manager().ExitPopUp();
    ToastManager::I().Play("Toast");
    RestorePanel::I().Show("SAVING...");
    RestorePanel::I().Hide("SAVE FAILED");
    // The scene goes away with coins in flight, a fade, a toast and a delayed close all pending.
    // None of them may act on the new scene during the seconds that follow.
    Load();
    Seconds(3);
    EXPECT_THAT(Stack(), ElementsAre("Home"));
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_THAT(host->Recorded().haptics, IsEmpty());
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(Shell, ButtonsAnswerAPressAsFarAsTheSettingsAndTheirStateAllow) {
    Settle();
    Sample& home = Screen("Home");
    // The button goes by the name of its handler, not by that of the Action field it is kept in.
    EXPECT_EQ(home.Action->GetObject().Name(), "Note");
    EXPECT_EQ(home.Coins->GetObject().Name(), "Coins");

    Touch(InputEvent::Kind::Press, *home.Action);
    Settle();
    EXPECT_FLOAT_EQ(home.Action->GetObject().Scale().x, 0.95f);
    // Disabled while held down: the release must still bring the scale back from 0.95 to 1, and
    // the tap after it must do nothing.
    home.Action->SetInteractable(false);
    Touch(InputEvent::Kind::Release, *home.Action);
    Tap(*home.Action);
    Settle();
    EXPECT_FLOAT_EQ(home.Action->GetObject().Scale().x, 1);

    GameData::SetIsViBrate(false);
    Tap(*home.Sound);
    EXPECT_FALSE(GameData::GetIsSound());
    EXPECT_EQ(home.Sound->GetObject().FindAllBelow<render::Picture>()[0]->sprite.Name(), "icons/sound_off");
    Tap(*home.Sound);
    // The sounds come from the press on Action and the first tap on the toggle, which clicks
    // before it mutes. The second toggle tap starts muted and is silent. The one haptic dates from
    // before vibration was switched off.
    EXPECT_THAT(host->Recorded().sounds, ElementsAre("ButtonClick", "ButtonClick"));
    EXPECT_THAT(host->Recorded().haptics, ElementsAre(Haptic::Light));
}

}  // namespace
