/*
 * Runs a numbered cube from the pool through waiting, drop, landing, merge and removal. Recipe
 * builds it once, and OnInit resets it to a frozen cube without active boxes. OnShoot lets it
 * fall, and its triggers then report touches: a fitting neighbour goes to GameManager as a match,
 * and the first touch of a cube or the floor normally ends the flight. The flags isShooting and
 * isMatching decide which touches count, and OnDisabled ends the cube's tweens before it is used
 * again.
 */
#include "game/block.h"

#include <cmath>

#include "engine/physics/physics.h"
#include "engine/render/image.h"
#include "engine/tween/tweens.h"
#include "engine/ui/group.h"
#include "framework/audio_system.h"
#include "framework/extension_methods.h"
#include "framework/g_pool_manager.h"
#include "framework/vibrate_manager.h"
#include "game/game_manager.h"
#include "game/hud/state_game.h"
#include "game/play_area/cube_motion.h"
#include "game/play_area/effects.h"
#include "game/play_area/play_area.h"
#include "game/play_area/scenery.h"
#include "theme/cube.h"

namespace {

using namespace play_area;

constexpr float kDropSpeed = 20;
/// A dropped cube that touches nothing to land on counts as landed after this long.
constexpr float kLongestDrop = 1;
constexpr int kFaceDigits = 4;

constexpr float kCoinSize = 0.4f;
// The depth puts the coin in the plane of the cube's front face.
constexpr Vec3 kCoinPlace{0.31f, 0.31f, -kCubeSide / 2};
constexpr float kCoinGrowSeconds = 0.3f;
constexpr float kNumberFadeSeconds = 0.1f;
constexpr float kOutlineWidth = 3;
/// A waiting cube that hovers over a full column: the pile under it shows through.
constexpr float kHoveringOpacity = 0.5f;

constexpr Vec2 kFlingTarget{0, 3};
constexpr float kFlingRate = 3;
constexpr float kFlingTorque = 100;

}  // namespace

void Block::Recipe(Object& object) {
    object.SetTag(kCubeTag);
    object.SetLayer(kCubeLayer);
    AddCubeBody(object);
    // The reach is added on both sides, hence twice.
    auto& trigger = object.Add<physics::Trigger>(Vec2(kCubeSide + 2 * kTriggerReach));
    auto& restingTrigger = object.Add<physics::Trigger>(Vec2(kCubeSide + 2 * kRestingReach));

    Object& shape = object.AddChild();
    const kit::CubeLook look = kit::Cube(shape, kCubeSide);
    auto& hoveringLook = shape.Add<ui::Group>();
    Object& coin = shape.AddChild();
    coin.SetSize(Vec2(kCoinSize));
    coin.SetLocalPosition(kCoinPlace);
    coin.Add<render::Picture>(render::Sprite("piggy_coin"));

    auto& block = object.Add<Block>();
    block.Rig = object.Get<physics::Body>();
    block.BlockCollition = object.Get<physics::Collider>();
    block.BlockTrigger = &trigger;
    block._restingTrigger = &restingTrigger;
    block.Renderer = look.body;
    block._number = look.number;
    block.Coin = &coin;
    block._motion = &CubeMotion::AddTo(object, *look.body);
    block._hoveringLook = &hoveringLook;
    // Needs the collider and both triggers set above.
    block.SetBoxes(false);
    trigger.overlapping.Add(block, [&block](physics::Collider& other) { block.OnTouching(other); });
    restingTrigger.overlapping.Add(block, [&block](physics::Collider& other) { block.OnNearAtRest(other); });
}

double Block::ValueOf(int index) {
    // Index 0 is 1, index 3 is 8 and index 10 is 1024.
    return std::ldexp(2.0, index);
}

std::string Block::TextOf(int index) {
    return ExtensionMethods::ConvertToSmallText(ValueOf(index), kFaceDigits);
}

Color Block::ColorOf(int index) {
    const auto& colors = GameManager::I().BlockColors;
    // The colours repeat when the index runs past the list: with 10 colours, index 12 takes the
    // third. The list must not be empty.
    return colors[static_cast<std::size_t>(index) % colors.size()].Block;
}

void Block::OnInit(int i, bool withCoin) {
    hasCoin = withCoin;
    Renderer->outline.width = 0;
    Coin->SetActive(hasCoin);
    if (hasCoin) {
        Coin->SetScale(0);
        tween::Scale(*Coin, 1, kCoinGrowSeconds).With(Ease::InBack);
    }
    isGold = CanShoot = isMatching = _isBeingRemoved = false;
    // A waiting cube already counts as in flight, so its first touch after the drop can land it,
    // and cubes at rest don't match with it.
    isShooting = true;
    MatchBlock = nullptr;
    // Undoes the fade of OnMatch in an earlier life.
    _number->SetAlpha(1);
    ShowOverPile(false, true);
    SetBoxes(false);
    Rig->SetFrozen(true);
    GetObject().SetLocalRotation(Vec3(0));
    GetObject().SetScale(1);
    SetIndex(i);
}

// Back in the pool: nothing that this life began may reach the next.
void Block::OnDisabled() {
    // Tweens are ended by target, so each target is listed: the cube itself for the delays of
    // OnShoot and Terminate, the renderer for the tint, the number for its fade and the coin for
    // its growth.
    for (const Tracked* target :
         std::initializer_list<Tracked*>{this, &GetObject(), Renderer, _number, Coin}) {
        tween::Kill(*target);
    }
    SetBoxes(false);
}

void Block::UpdateBlockBaseOnIndex() {
    Renderer->SetColor(ColorOf(index));
    _number->SetText(TextOf(index));
}

void Block::SetIndex(int i) {
    index = i;
    UpdateBlockBaseOnIndex();
}

void Block::OnShoot() {
    SetBoxes(true);
    UpdateConstraint();
    Rig->SetVelocity({0, -kDropSpeed});
    IsShootingTween.Kill();
    // The timeout clears the flag alone; the sound, the haptic and the combo reset belong to Land.
    IsShootingTween = tween::Delay(this, Clock::Real, kLongestDrop, [this] { isShooting = false; });
    _motion->Dive();
}

// A gold cube fits any cube that isn't gold, and others need an equal index. Only the other cube's
// isMatching is tested here, since OnTouching has already tested its own.
bool Block::MergesWith(const Block& other) const {
    if (other.isMatching || (isGold && other.isGold)) return false;
    return isGold || other.isGold || other.index == index;
}

void Block::OnTouching(physics::Collider& other) {
    if (isMatching) return;
    const Object& object = other.GetObject();
    if (object.Tag() == kCubeTag) {
        Block& neighbour = *object.Get<Block>();
        if (isGold && neighbour.isGold) return;
        if (isGold) {
            // The gold cube takes the neighbour's index before the merge test: on a cube of index
            // 5 it becomes a plain 5, and the two then match as equals. On the floor it stays
            // gold.
            index = neighbour.index;
            TranformBack();
        }
        if (MergesWith(neighbour)) {
            MatchBlock = &neighbour;
            GameManager::I().AddMatchBlock(*this);
        }
    } else if (object.Tag() != kFloorTag) {
        // Anything else, such as an object with another tag, neither matches nor ends the flight.
        return;
    }
    // Comes after the match is reported, because Land resets the combo only if isMatching is still
    // false by then.
    if (isShooting) Land();
}

// Only equal cubes that both lie still where they landed: a cube in flight feels no more than it always did.
void Block::OnNearAtRest(physics::Collider& other) {
    if (isMatching || isShooting || other.GetObject().Tag() != kCubeTag) return;
    Block& neighbour = *other.GetObject().Get<Block>();
    if (neighbour.index != index || neighbour.isMatching || neighbour.isShooting) return;
    MatchBlock = &neighbour;
    GameManager::I().AddMatchBlock(*this);
}

void Block::Land() {
    if (!isMatching) {
        GameManager::I().ResetComboCount();
        GameManager::I().UpdateBoosterAvailability();
    }
    VibrateManager::I().Haptic(Haptic::Light);
    NotShootingAnymore();
    AudioSystem::playEffect("put", 1);
}

void Block::OnMatch(bool canRemeainCollider) {
    GiveUpCoin();
    // Only the colour moves on to the next value here: a cube of index 3 takes the colour of index
    // 4, while index stays 3 until SetIndex is called.
    tween::Tint(*Renderer, ColorOf(index + 1), GameManager::kMergeSeconds);
    isMatching = true;
    // If the boxes stay on, isMatching still makes this cube ignore touches.
    if (!canRemeainCollider) SetBoxes(false);
    Rig->SetFrozen(true);
    tween::Fade(*_number, 0, kNumberFadeSeconds);
}

void Block::OnInitAfterMatch(Vec3 angle) {
    // Turns the cube to a right angle before it goes back to physics, so a merged cube doesn't
    // rest askew.
    OnInitAferRestore(ExtensionMethods::ConvertToRightAngle(angle));
    _motion->Pop();
}

void Block::OnInitAferRestore(Vec3 angle) {
    GetObject().SetLocalRotation(angle);
    SetBoxes(true);
    NotShootingAnymore();
    UpdateConstraint();
    isMatching = false;
}

void Block::Terminate(float delay) {
    GiveUpCoin();
    // Set at once and not after the delay, so the cube can't match while it waits to explode.
    isMatching = _isBeingRemoved = true;
    tween::Delay(this, Clock::Real, delay, [this] {
        // Position and colour are read when the delay ends, and before Despawn hands the cube back
        // to the pool.
        effects::Play(*GameManager::I().CannonBallExplose, GetObject().WorldPosition(), ColorOf(index));
        GPoolManager::I().Despawn(GetObject());
        VibrateManager::I().Haptic(Haptic::Light);
    });
}

// Its number would be written over the number of the cube under it, so it goes.
void Block::ShowOverPile(bool overPile, bool canDrop) {
    // Over a pile the cube is half transparent, and grey as well if it can't drop there.
    // ShowOverPile(false, true) restores the normal look.
    _hoveringLook->opacity = overPile ? kHoveringOpacity : 1;
    _hoveringLook->grey = overPile && !canDrop ? 1 : 0;
    _number->GetObject().SetActive(!overPile);
    Renderer->worldLayer = overPile ? scenery::kHovering : 0;
}

void Block::Shake() {
    _motion->Shake();
}

void Block::Highlight() {
    Renderer->outline.enabled = true;
    // OnInit sets the width to 0, so enabling the outline alone would show nothing.
    Renderer->outline.width = kOutlineWidth;
}

void Block::DisableHighlight() {
    Renderer->outline.enabled = false;
}

void Block::NotShootingAnymore() {
    IsShootingTween.Kill();
    isShooting = false;
}

void Block::UpdateConstraint() {
    Rig->SetFrozen(false);
}

void Block::TranformBack() {
    // Paints from index, so the caller must set the new index first.
    UpdateBlockBaseOnIndex();
    isGold = false;
}

void Block::OnContinue() {
    // The speed grows with the distance to the target: from {2, -1} it is ({0, 3} - {2, -1}) * 3 =
    // {-6, 12}.
    Rig->SetVelocity((kFlingTarget - Vec2(GetObject().WorldPosition())) * kFlingRate);
    Rig->AddTorque(kFlingTorque);
}

Vec3 Block::CalculateVelocity(Vec3 target, Vec3 origin, float time) {
    // Gravity pulls the cube down by g * t * t / 2 on the way, so the start needs g * t / 2 of
    // extra upward speed. With g = 10, t = 2 and a target 2 to the right, the result is {1, 10,
    // 0}. The time must not be 0.
    return (target - origin) / time + Vec3(0, std::abs(physics::Gravity()) * time / 2, 0);
}

void Block::SetBoxes(bool enabled) {
    BlockCollition->SetEnabled(enabled);
    BlockTrigger->SetEnabled(enabled);
    _restingTrigger->SetEnabled(enabled);
}

void Block::GiveUpCoin() {
    // The exchange clears the flag as it reads it, so a cube that is matched and later terminated
    // pays its coin once.
    if (!std::exchange(hasCoin, false)) return;
    Hud().AddCoinToPiggyBankAnimation();
    Coin->SetActive(false);
}
