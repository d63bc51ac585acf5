/*
 * Animates a balance that is already stored, so nothing here changes it. `Credit` sets the order:
 * it waits, plays the sound, launches the coins through `Fly`, waits again and starts `Count`. The
 * coins and the count then run independently, tied together only by the durations below.
 */
#include "framework/ui/coin_effects.h"

#include <algorithm>
#include <charconv>

#include "engine/core/random.h"
#include "engine/render/text/label.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "framework/audio_system.h"
#include "framework/g_pool_manager.h"
#include "framework/ui/count_up.h"
#include "framework/vibrate_manager.h"
#include "game/data/game_data.h"

namespace CoinEffects {
namespace {

constexpr int kVolumePerCoin = 10;
constexpr int kMostCoins = 15;
constexpr int kBurstReach = 150;
constexpr float kBurstSeconds = 0.3f;
constexpr float kStaggerSeconds = 0.02f;
constexpr float kFlightSeconds = 0.5f;
constexpr float kSecondsBeforeCount = 0.7f;
constexpr float kCountSeconds = 0.3f;

}  // namespace

int CoinsFor(int volume) {
    // A volume of 37 gives 3 coins and 400 gives 15. Below 10, or for a negative volume, there are
    // none.
    return std::clamp(volume / kVolumePerCoin, 0, kMostCoins);
}

void Fly(Clock clock, Object& coinTemplate, int coins) {
    Object& screen = coinTemplate.FindAbove<ui::Canvas>()->GetObject();
    for (int k = 0; k < coins; ++k) {
        Object& coin = *GPoolManager::I().Spawn(coinTemplate);
        // Parent, place and scale are set on each spawn, because a pooled coin may have flown
        // before.
        coin.SetParent(&screen);
        coin.Place(At::Centre, {0, 0}, coinTemplate.Size());
        coin.SetScale(1);

        const int x = Random::Looks().Int(-kBurstReach, kBurstReach);
        const int y = Random::Looks().Int(-kBurstReach, kBurstReach);
        tween::MoveAnchored(coin, Vec2(x, y), kBurstSeconds).On(clock);
        // The flight waits for the burst to end, so the two moves never compete for the coin. The
        // first coin leaves at 0.3 seconds and lands at 0.8; the fifteenth leaves at 0.58 and
        // lands at 1.08.
        tween::Move(coin, coinTemplate.WorldPosition(), kFlightSeconds)
            .After(kBurstSeconds + kStaggerSeconds * static_cast<float>(k))
            .With(Ease::InBack)
            .On(clock)
            .Then([&coin] {
                VibrateManager::I().Haptic(Haptic::Light);
                GPoolManager::I().Despawn(coin);
            });
    }
}

Routine Count(Clock clock, render::Label& label, int volume) {
    const double balance = GameData::GetGem();
    // From what the label shows: a pop-up that has closed meanwhile may have shown the new balance already.
    long long shown = 0;
    const std::string& text = label.Text();
    const bool isFigure = std::from_chars(text.data(), text.data() + text.size(), shown).ec == std::errc();
    // Without a figure, a balance of 150 after a credit of 50 counts from 100. A negative volume
    // works too: 80 after -20 also counts from 100.
    const double from = isFigure ? static_cast<double>(shown) : balance - volume;
    return CountUp(clock, from, balance, kCountSeconds, [&label, balance](double value) {
        // The balance may have changed again since the count began.
        label.SetText(std::to_string(value == balance ? GameData::GetGem() : static_cast<long long>(value)));
    });
}

Routine Credit(Clock clock, float delay, Object& coinTemplate, int coins, render::Label& label, int volume) {
    const Wait beforeLaunch{clock, delay};
    co_await beforeLaunch;
    AudioSystem::playEffect("coin_get", 1);
    Fly(clock, coinTemplate, coins);
    const Wait beforeCount{clock, kSecondsBeforeCount};
    co_await beforeCount;
    // Started as a routine of its own, so `Credit` ends here while the count goes on.
    Routines::Start(label, Count(clock, label, volume));
}

}  // namespace CoinEffects
