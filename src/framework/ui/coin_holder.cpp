/*
 * Stores a change of the balance first and then runs the matching effect on the counter's own
 * label and coin. `AddCoinHolder` builds those two and hands them over, which the other methods
 * rely on, as they use both pointers unchecked.
 */
#include "framework/ui/coin_holder.h"

#include "framework/audio_system.h"
#include "framework/ui/coin_effects.h"
#include "framework/ui/wiring.h"
#include "game/data/game_data.h"

namespace {

constexpr float kCreditDelay = 0.2f;
constexpr float kCoinSide = 64;
constexpr float kPlusSide = 44;

}  // namespace

void CoinHolder::IncreaseGem(int volume) {
    GameData::IncreaseGem(volume);
    Run(CoinEffects::Credit(Clock::Real, kCreditDelay, *CoinTemplate, CoinEffects::CoinsFor(volume),
                            *CoinValue, volume));
}

void CoinHolder::DecreaseGem(int volume) {
    // The volume is negative, so adding it lowers the balance. `Count` needs the same sign to work
    // out where to start.
    GameData::IncreaseGem(volume);
    AudioSystem::playEffect("coin_use", 1);
    Run(CoinEffects::Count(Clock::Real, *CoinValue, volume));
}

void CoinHolder::UpdateCoinQuanlity() {
    CoinValue->SetText(std::to_string(GameData::GetGem()));
}

ui::Button& CoinHolder::AddPlusButton() {
    constexpr float kRoomTaken = kPlusSide - 4;
    Object& label = CoinValue->GetObject();
    label.SetExtraSize(label.ExtraSize() - Vec2(kRoomTaken, 0));
    // The label gives up 40 units of width and moves left by half of that, 20, so the whole room
    // is freed on the right, where the plus goes.
    label.SetAnchoredPosition(label.AnchoredPosition() - Vec2(kRoomTaken / 2, 0));

    ui::Button& plus = kit::Tappable(GetObject(), {At::Right, {-29, 0}, Vec2(kPlusSide)});
    kit::Plate(plus.GetObject(), kit::Fill(), palette::Green, render::Shape::kRound);
    kit::Art(plus.GetObject(), kit::Fill({8, 8}), "icons/plus");
    return plus;
}

CoinHolder& AddCoinHolder(Object& parent, kit::Spot spot) {
    Object& pill = kit::Plate(parent, spot, palette::Well, render::Shape::kRound).GetObject();
    render::Label& label = kit::Text(pill, kit::Fill({38, 4}, {22, 0}), {}, 32, palette::White);
    Object& coin = kit::Node(pill, {At::Left, {24, 0}, Vec2(kCoinSide)});
    coin.Build([](Object& each) { each.Add<render::Picture>(render::Sprite("coin")); });

    auto& holder = pill.Add<CoinHolder>();
    wiring::Refer(holder.CoinValue, "CoinValue", label);
    wiring::Refer(holder.CoinTemplate, "CoinTemplate", coin);
    // Comes after the references are set, because it writes to `CoinValue`.
    holder.UpdateCoinQuanlity();
    return holder;
}
