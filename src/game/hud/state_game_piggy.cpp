// The in-game screen's piggy offer: a coin cube starts it, and its prize ends up in the bank.

#include <algorithm>

#include <fmt/format.h>

#include "ads/ad_placements.h"
#include "engine/core/input.h"
#include "engine/core/random.h"
#include "engine/tween/tweens.h"
#include "framework/g_pool_manager.h"
#include "framework/ui/state_manager.h"
#include "framework/ui/transitions.h"
#include "game/game_manager.h"
#include "game/hud/state_game.h"
#include "game/piggy/piggy_bank_button.h"
#include "game/piggy/piggy_bank_controller.h"

namespace {

constexpr float kSlideSeconds = 0.3f;
// A whole size and not a difference: the same tween takes kBoosterRow to widen the row again.
constexpr Vec2 kNarrowBoosterRow{258, 76};
constexpr int kDiamonds = 5;
/// The id of the tweens that carry a coin to the bank.
constexpr std::string_view kCoinFlightId = "PiggyCoin";

/// A pooled copy that grows from nothing at a place of its new parent.
Object& PopUp(Object& original, Object& parent, Vec2 position, float seconds) {
    Object& copy = *GPoolManager::I().Spawn(original);
    // The parent comes first, because the anchored position is measured within it.
    copy.SetParent(&parent);
    copy.SetAnchoredPosition(position);
    // Set on each spawn, since an earlier flight may have left the copy at another scale.
    copy.SetScale(0);
    tween::Scale(copy, 1, seconds);
    return copy;
}

}  // namespace

void StateGame::OnStart() {
    PiggyBankButton->UpdateProgress();
}

void StateGame::OnFrame() {
    if (piggyBankStartCountDown) {
        // Clamped so that the test for zero below is exact: 0.01 left and a frame of 0.016 give 0,
        // not -0.006. `HidePiggyFreeCoin` clears the flag, so the offer ends once.
        piggyBankTimer = std::max(piggyBankTimer - Time::GameDelta(), 0.f);
        ShowPiggyClock();
        if (piggyBankTimer == 0) HidePiggyFreeCoin(true);
    }
    if (Input::WentDown(LetterKey('A'))) AddCoinToPiggyBankAnimation();
    if (Input::WentDown(LetterKey('S'))) HidePiggyFreeCoin(true);
}

void StateGame::ShowPiggyClock() {
    // Rounding the whole time to tenths lets the carry reach the seconds: 4.96 becomes 50 tenths
    // and shows as 5.0.
    const long tenths = std::lround(piggyBankTimer * 10);
    // A text such as 12.3 takes 20 characters with its tags, so it fits the buffer without a heap
    // allocation on each frame.
    fmt::basic_memory_buffer<char, 32> text;
    fmt::format_to(std::back_inserter(text), "{}.<size=20>{}</size>", tenths / 10, tenths % 10);
    PiggyBankCountDownText->SetText({text.data(), text.size()});
}

// The coin pops up for 0.3 s, and at normal speed that is over before the 0.5 s delay ends, so two
// scale tweens don't meet. Delay, shrinking and flight all carry the id by which
// `RecallPiggyCoins` stops them.
void StateGame::AddCoinToPiggyBankAnimation() {
    Object& coin = PopUp(*_piggyCoinTemplate, GetObject(), {0, 0}, 0.3f);
    tween::Delay(coin, Clock::Real, 0.5f, [this, &coin] {
        tween::Scale(coin, 1 / 3.f, 0.5f).With(Ease::InBack).Named(kCoinFlightId);
        tween::Move(coin, PiggyBankCoinTarget->WorldPosition(), 0.5f)
            .With(Ease::InBack)
            .Named(kCoinFlightId)
            .Then([this, &coin] { LandPiggyCoin(coin); });
    }).Named(kCoinFlightId);
}

void StateGame::LandPiggyCoin(Object& coin) {
    // A punch still under way is finished first, so the next one starts from the resting scale.
    tween::Complete(*PiggyBankCoinTarget);
    tween::PunchScale(*PiggyBankCoinTarget, Vec3(0.2f), 0.2f);
    GPoolManager::I().Despawn(coin);
    ShowPiggyBankFreeCoin();
    OnCollectDiamond();
}

void StateGame::RecallPiggyCoins() {
    // The flights end before their coins go back to the pool, because their callbacks hold
    // references to those coins.
    tween::Kill(kCoinFlightId);
    if (GPoolManager::I().HasPool(_piggyCoinTemplate)) GPoolManager::I().DespawnAll(_piggyCoinTemplate);
}

void StateGame::ShowPiggyBankFreeCoin() {
    // Touches count from the start of the slide, before the offer is fully visible.
    CgPiggyBankVideo->takesTouches = true;
    CgPiggyBankVideo->opacity = 0;
    ExtensionMethods::Show(*RtPiggyBankVideo, eDirection::Left, At::Centre, At::Centre, {}, {}, Ease::Linear,
                           kSlideSeconds);
    tween::Fade(*CgPiggyBankVideo, 1, kSlideSeconds);
    tween::ExtraSize(*BoosterParent, kNarrowBoosterRow, kSlideSeconds);
}

void StateGame::OnCollectDiamond() {
    piggyBankTimer = PiggyBankDiamondDuration;
    GameManager::I().IsHasCoinOnBoard = false;
    piggyBankStartCountDown = true;
    // A draw of 7 makes a prize of 70. A coin that lands while an offer is open replaces the prize
    // and restarts the clock.
    piggyBankPrize = 10 * Random::Game().Int(5, 21);
    PiggyBankPrizeText->SetText(std::to_string(piggyBankPrize));
    ShowPiggyClock();
}

void StateGame::OnPiggyBankFreeCoinClicked() {
    WatchVideo("FreeCoinPiggy", [this] {
        // A watched video pays the prize out here, and closing the offer then puts the same amount
        // into the bank.
        IncreaseGem(piggyBankPrize);
        // A late answer may find the offer over, and its prize in the bank already.
        if (piggyBankStartCountDown) HidePiggyFreeCoin(true);
    });
}

void StateGame::OnPiggyBankClicked() {
    if (CgPiggyBankVideo->takesTouches) return OnPiggyBankFreeCoinClicked();
    StateManager::I().LoadPopup("PiggyBank", true);
}

// `isAnim` decides more than the looks: with false the offer is put away and no prize reaches the
// bank.
void StateGame::HidePiggyFreeCoin(bool isAnim) {
    piggyBankStartCountDown = false;
    CgPiggyBankVideo->takesTouches = false;
    tween::ExtraSize(*BoosterParent, kBoosterRow, kSlideSeconds);
    // A fade-in still running is ended here, so it can't raise the opacity again afterwards.
    tween::Complete(*CgPiggyBankVideo);
    if (!isAnim) {
        tween::Complete(*RtPiggyBankVideo);
        CgPiggyBankVideo->opacity = 0;
        return;
    }
    tween::Fade(*CgPiggyBankVideo, 0, kSlideSeconds);
    ExtensionMethods::Hide(*RtPiggyBankVideo, eDirection::Left, At::Centre, At::Centre, {}, Ease::InCirc, {},
                           0, kSlideSeconds);
    AddDiamondToPiggyBank();
}

void StateGame::AddDiamondToPiggyBank() {
    // Read before the progress rises, so that all five diamonds get the same answer. A bank at
    // 1990 becomes full with a prize of 50, yet still takes them in.
    const bool full = PiggyBankController::IsFull();
    const Vec3 target = RectPiggyBankTarget->WorldPosition();
    for (int k = 0; k < kDiamonds; ++k) {
        // With anchors at (2, 1) of the 92 by 120 bank, the offset puts the start 134 from its
        // left edge and 50 above its top.
        Object& diamond = PopUp(*_diamondTemplate, *RectPiggyBank, {-50, 50}, 0.2f);
        // A diamond that bounced off went back faded and turned, so both are reset.
        diamond.Get<render::Picture>()->SetAlpha(1);
        diamond.SetLocalRotation(Vec3(0));
        // Landings come at 0.6 to 1.0 s. The bounce waits 0.4 s less the stagger, so at normal
        // speed all bounces start together at 1.0 s.
        const float stagger = 0.1f * static_cast<float>(k);
        tween::Path(diamond, WayPoints(diamond.WorldPosition(), target), 0.4f)
            .After(0.2f + stagger)
            .Then([=, this, &diamond] { LandDiamond(diamond, target, full, 0.4f - stagger); });
    }
    if (full) return;

    const auto before = static_cast<float>(PiggyBankController::GetPiggybankProgress());
    // The sum is stored at once; the label counts up from 0.6 to 1.0 s, while the diamonds land.
    PiggyBankController::IncreaseProgress(piggyBankPrize);
    const auto show = [this](float value) {
        PiggyBankButton->Progress->SetText(PiggyBankController::ProgressText(static_cast<int>(value)));
    };
    tween::Number(this, before, static_cast<float>(PiggyBankController::GetPiggybankProgress()), 0.4f, show)
        .After(0.6f)
        .Then([] { StateManager::I().UpdatePiggyBankButton(); });
}

void StateGame::LandDiamond(Object& diamond, Vec3 target, bool bankWasFull, float bounceDelay) {
    constexpr float kBounceSeconds = 0.5f;
    const auto putAway = [&diamond] {
        // No tween may go on moving the copy once the pool can hand it out again.
        tween::Kill(diamond);
        GPoolManager::I().Despawn(diamond);
    };
    tween::Complete(*RectPiggyBank);
    tween::ShakeScale(*RectPiggyBank, 0.1f, 0.1f);
    // A diamond goes in quietly if the bank had room and no popup is showing; otherwise it bounces
    // off.
    if (!bankWasFull && StateManager::I().ShowingPopups().empty()) return putAway();

    const auto turn = static_cast<float>(Random::Looks().Int(-100, 100));
    for (const tween::Tween bounce :
         {tween::Path(diamond, WayPoints(target, target + Vec3(40, 10, 0)), kBounceSeconds),
          tween::Rotate(diamond, {0, 0, turn}, kBounceSeconds).Relative(),
          tween::Fade(*diamond.Get<render::Picture>(), 0, kBounceSeconds).Then(putAway)}) {
        // Real time keeps the bounce, and the return to the pool at its end, independent of the
        // game clock.
        bounce.After(bounceDelay).OnRealTime();
    }
}

std::vector<Vec3> StateGame::WayPoints(Vec3 pos1, Vec3 pos2) {
    // The middle point is lifted by 10 to bend the path: (0, 0) and (4, 2) give (2, 11).
    return {pos1, (pos1 + pos2) / 2.f + Vec3(0, 10, 0), pos2};
}
