#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/tween/tween.h"

class CubeMotion;

namespace physics {
class Body;
class Collider;
class Trigger;
}  // namespace physics
namespace render {
class Label;
class Model;
}  // namespace render
namespace ui {
class Group;
}  // namespace ui

struct BlockColor {
    Color Block;
    Color Text;
};

/// A numbered cube of the play area. It comes from the pool, waits, falls, rests, and is merged or removed.
/// Every life begins with OnInit.
class Block final : public Component {
public:
    /// Makes an object a cube.
    static void Recipe(Object& object);

    /// The number that a cube of that index stands for, its text, and its colour.
    static double ValueOf(int index);
    static std::string TextOf(int index);
    static Color ColorOf(int index);

    /// The waiting cube may be dropped.
    bool CanShoot = false;
    /// The equal neighbour that the cube last reported.
    Block* MatchBlock = nullptr;

    int Index() const { return index; }
    /// Waiting, or dropped and not yet landed.
    bool IsShooting() const { return isShooting; }
    /// Being merged or removed.
    bool IsMatching() const { return isMatching; }
    bool IsBeingRemoved() const { return _isBeingRemoved; }
    bool IsGold() const { return isGold; }
    bool HasCoin() const { return hasCoin; }
    /// Whether touching that cube merges this one with it: their numbers are equal, or one of the two is
    /// gold, and that one is not being merged already.
    bool MergesWith(const Block& other) const;

    /// Leaves the cube frozen and untouchable, as a waiting cube is.
    void OnInit(int i, bool withCoin);
    void UpdateBlockBaseOnIndex();
    void SetIndex(int i);

    void OnShoot();
    /// Freezes the cube for a merge. The one that stays in place keeps its boxes.
    void OnMatch(bool canRemeainCollider);
    /// After OnInit, these put the cube into play as one that has landed.
    void OnInitAfterMatch(Vec3 angle);
    void OnInitAferRestore(Vec3 angle);
    /// Bursts the cube after that many real seconds.
    void Terminate(float delay);

    void Highlight();
    void DisableHighlight();
    void NotShootingAnymore();
    /// Lets the cube move.
    void UpdateConstraint();

    /// A gold cube takes the number of the first cube that it touches.
    void TranformToGold() { isGold = true; }
    void TranformBack();
    void CheatDoule() { SetIndex(index + 1); }
    /// Flings the cube toward the middle of the well.
    void OnContinue();
    /// Fades the waiting cube over a full column, and draws it over the pile's top; grey where it cannot be
    /// dropped.
    void ShowOverPile(bool overPile, bool canDrop);
    /// Shakes the cube from side to side, as one that was not let go.
    void Shake();
    /// The velocity with which a throw from `origin` reaches `target` in that time.
    static Vec3 CalculateVelocity(Vec3 target, Vec3 origin, float time);

private:
    void OnDisabled() override;

    void OnTouching(physics::Collider& other);
    void OnNearAtRest(physics::Collider& other);
    void Land();
    void SetBoxes(bool enabled);
    void GiveUpCoin();

    physics::Body* Rig = nullptr;
    physics::Collider* BlockCollition = nullptr;
    physics::Trigger* BlockTrigger = nullptr;
    /// Wider than the trigger above, and heeded only between cubes that have landed.
    physics::Trigger* _restingTrigger = nullptr;
    render::Model* Renderer = nullptr;
    render::Label* _number = nullptr;
    Object* Coin = nullptr;
    CubeMotion* _motion = nullptr;
    ui::Group* _hoveringLook = nullptr;

    bool isGold = false;
    int index = 0;
    bool isMatching = false;
    bool _isBeingRemoved = false;
    bool isShooting = false;
    bool hasCoin = false;
    tween::Tween IsShootingTween;
};
