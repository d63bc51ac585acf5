/*
 * Builds the object tree of the in-game screen and ties its buttons to their handlers. `Layout`
 * runs the steps in order, and each step hangs its parts below the panel or screen object it is
 * given. REFER stores what it builds in a member pointer, so a node has to be made before a later
 * line dereferences it. Several parts exist in two forms on one spot, such as locked and open or
 * known and unknown, and the form not wanted at the start is left inactive. The piggy offer and
 * its two templates are laid here too, ready for the code that animates them.
 */
#include "ads/ad_placements.h"
#include "ads/remove_ad_button_controller.h"
#include "framework/ui/coin_holder.h"
#include "framework/ui/wiring.h"
#include "game/game_manager.h"
#include "game/hud/state_game.h"
#include "game/piggy/piggy_bank_button.h"

namespace {

/// The two strips beside the well. Their contents hang from the well's top edge.
constexpr float kSideX = 308;
constexpr Vec2 kSideSize{96, 850};
constexpr float kBoosterRowY = -532;

// The picture is added by a callback to the object it is handed, not to `object` directly. `art`
// is captured as a view, so its characters have to live as long as the callback; both callers pass
// string literals.
Object& AddTemplate(Object& parent, std::string_view art, float size) {
    Object& object = kit::Node(parent, {.size = Vec2(size)});
    // The template itself is not for show; what appears on screen are copies spawned from it.
    object.SetActive(false);
    return object.Build([art](Object& copy) { copy.Add<render::Picture>(render::Sprite(art)); });
}

/// One half of the booster row, which narrows while the piggy bank's offer shows.
Object& AddBoosterSlot(Object& row, bool right) {
    Object& slot = kit::Node(row, kit::Fill({8, 0}));
    // The halves meet at anchor 0.5, so both follow the row's width without further code. At a row
    // width of 258 each half has 129 to work with, before the inset given to Fill.
    slot.SetAnchors({right ? 0.5f : 0, 0}, {right ? 1 : 0.5f, 1});
    return slot;
}

/// A lock, and the cube that opens it.
ui::Button& AddLockedBooster(Object& parent, std::string_view unlockedBy) {
    // The button is returned unwired, so that the caller can choose its handler.
    ui::Button& button = kit::Button(parent, kit::Fill(), palette::Slate.Darker(0.3f));
    kit::IconText(button.GetObject(), kit::Fill({8, 6}, {0, 3}), "icons/lock", unlockedBy, type::Caption,
                  palette::Lilac);
    return button;
}

// kit::Badge gives back the label inside the disc, hence the step up to its parent. The disc is
// returned, so hiding it takes the plus along.
Object& AddPlusBadge(Object& parent) {
    Object& disc = *kit::Badge(parent, {}, palette::Green).GetObject().Parent();
    kit::Art(disc, kit::Fill({11, 11}), "icons/plus");
    return disc;
}

}  // namespace

void StateGame::Layout() {
    auto& playArea = kit::Node(GetObject()).Add<ui::TouchArea>();
    playArea.GetObject().SetName("OnTouchDown");
    // The manager is looked up at each event and not captured, so the screen keeps no reference to
    // it.
    playArea.Pressed.Add(this, [] { GameManager::I().OnTouchDown(); });
    playArea.Dragged.Add(this, [] { GameManager::I().OnTouchMove(); });
    playArea.Released.Add(this, [] { GameManager::I().OnTouchUp(); });

    LayTopBar(LayClear());
    // Both strips take the same offset with opposite signs, which keeps them symmetric about the
    // middle when kSideX changes.
    LayLeftSide(kit::Node(GetObject(), {At::Centre, {-kSideX, 0}, kSideSize}));
    LayPreview(kit::Node(GetObject(), {At::Centre, {kSideX, 0}, kSideSize}));
    LayBoosters();
    LayPiggyOffer();
    LayDailyGoal(*safeArea);
}

// Score and best share the x offset of -56 with DailyChallengeGoal2Tf in `LayDailyGoal`. Move them
// together, or the goal no longer comes to rest under the score.
void StateGame::LayTopBar(Object& panel) {
    WIRE(kit::IconButton(panel, {At::TopLeft, {66, -66}, {88, 92}}, "icons/pause"), OnPauseClicked);
    REFER(Score, kit::Title(panel, {At::Top, {-56, -64}, {340, 84}}, "0", 68));
    REFER(Best,
          kit::IconText(panel, {At::Top, {-56, -132}, {340, 44}}, "crown", "0", type::Body, palette::Gold));
    _coins = &AddCoinHolder(panel);
    WIRE(_coins->AddPlusButton(), OnShopClicked);
}

void StateGame::LayDailyGoal(Object& panel) {
    REFER(NextObstacleGo,
          kit::Plate(panel, {At::TopRight, {-130, -138}, {232, 44}}, palette::Well, render::Shape::kRound)
              .GetObject());
    REFER(NextObstacleText,
          kit::IconText(*NextObstacleGo, kit::Fill({12, 0}), "obstacle", {}, type::Caption, palette::White));

    // The goal appears large over the well, then flies to its place under the score.
    REFER(DailyChallengeGoalGo, kit::Node(panel));
    // The two Tf nodes hold no art. They mark where the goal is shown first, 90 above the centre,
    // and where it ends up.
    REFER(DailyChallengeGoal1Tf, kit::Node(*DailyChallengeGoalGo, {At::Centre, {0, 90}}));
    REFER(DailyChallengeGoal2Tf, kit::Node(*DailyChallengeGoalGo, {At::Top, {-56, -134}}));
    // The scale belongs to the end position: text of size 48 looks about 29 high at 0.6.
    DailyChallengeGoal2Tf->SetScale(0.6f);
    REFER(DailyChallengeGoalText,
          kit::Title(*DailyChallengeGoalGo, {At::Top, {0, 0}, {460, 70}}, {}, 48, palette::Gold));
    // Both start hidden. The goal's text and markers hang below its node, so this one switch
    // covers them.
    NextObstacleGo->SetActive(false);
    DailyChallengeGoalGo->SetActive(false);
}

void StateGame::LayLeftSide(Object& side) {
    WIRE(kit::IconButton(side, {At::Top, {0, -50}, {84, 88}}, "ranks"), OnLeaderboardClicked);
    REFER(LeaderboardGlobalRankText, kit::Pill(side, {At::Top, {0, -120}, {88, 36}}, "..."));

    // The bank is nested because two animations scale it: `LandPiggyCoin` punches the inner
    // PiggyBankCoinTarget, and `LandDiamond` shakes the outer RectPiggyBank. On a single node,
    // completing one of them would cut the other short.
    REFER(RectPiggyBank, kit::Node(side, {At::Top, {0, -236}, {92, 120}}));
    REFER(PiggyBankCoinTarget, kit::Node(*RectPiggyBank));
    // The leading :: is needed, since the member of the same name hides the class inside this
    // scope.
    REFER(PiggyBankButton, ::PiggyBankButton::Add(*PiggyBankCoinTarget, kit::Fill()));
    WIRE(PiggyBankButton->Button(), OnPiggyBankClicked);
    // The diamonds aim here, at a point 34 below the top of the bank's node and not at its centre.
    REFER(RectPiggyBankTarget, kit::Node(*RectPiggyBank, {At::Top, {0, -34}}));

    ui::Button& noAds = kit::ArtButton(side, {At::Top, {0, -400}, {86, 116}}, "no_ads", "No ads");
    RemoveAdButtonController::Enrol(&RemoveAdButtonController::removeGame,
                                    WIRE_PURCHASE(noAds, "removeAds", OnClicked, OnBoughtRemoveAd));
}

void StateGame::LayPreview(Object& side) {
    REFER(PreviewGo, kit::Node(side));
    kit::Text(*PreviewGo, {At::Top, {0, -14}, {96, 28}}, "NEXT", 22, palette::Lilac);

    // Shared by the numbered cube and the question mark, so swapping which one is active reveals
    // the number in place.
    const kit::Spot cube{At::Top, {0, -72}, {76, 80}};
    REFER(PreviewBlockActive, kit::Node(*PreviewGo, cube));
    REFER(PreviewBackground, kit::Card(*PreviewBlockActive, kit::Fill(), palette::Slate, 16));
    REFER(PreviewNumber, kit::Title(*PreviewBlockActive, kit::Fill({6, 6}, {0, 2}), {}, 36));
    REFER(PreviewBlockDisative, kit::Card(*PreviewGo, cube, palette::Slate, 16).GetObject());
    kit::Art(*PreviewBlockDisative, kit::Fill({18, 18}, {0, 2}), "icons/question", palette::Lilac);
    // The question mark is what shows at first.
    PreviewBlockActive->SetActive(false);

    // The parent is read through `this` when the lambda is called, so it may still be null here.
    // The calls have to stay below the REFER that sets it.
    const auto addOffer = [this](float y, Color color, std::string_view icon,
                                 std::string_view text) -> ui::Button& {
        ui::Button& button = kit::Button(*ShowPreviewBlockButtonParent, {At::Top, {0, y}, {80, 88}}, color);
        kit::Art(button.GetObject(), {At::Top, {0, -27}, {36, 36}}, icon);
        kit::Text(button.GetObject(), {At::Bottom, {0, 26}, {72, 28}}, text, 22, palette::White);
        return button;
    };
    REFER(ShowPreviewBlockButtonParent, kit::Node(*PreviewGo));
    // The two offers lie 100 apart and are 88 high, which leaves a gap of 12.
    WIRE(addOffer(-172, palette::Green, "coin", std::to_string(kPreviewPrice)), OnCoinShowNextBlockClicked);
    WIRE(NeedsVideo(addOffer(-272, palette::Blue, "icons/video", "Free")), OnVideoShowNextBlockClicked);
}

// Each half of the row holds a locked and an open form of one booster, filling the same slot. Both
// forms lead to the same handler.
void StateGame::LayBoosters() {
    REFER(BoosterParent, kit::Node(GetObject()));
    // A pivot beyond its right edge makes the row step aside for the offer as it narrows.
    BoosterParent->SetPivot({1.45f, 0.5f});
    // The pivot point stays put while the width changes. For each unit of width the row loses, its
    // left edge moves 1.45 to the right, its centre 0.95 and its right edge 0.45, which frees the
    // space on the left.
    BoosterParent->Place(At::Centre, {0, kBoosterRowY}, kBoosterRow);

    Object& left = AddBoosterSlot(*BoosterParent, false);
    REFER(BoosterHammerDisactive, kit::Node(left));
    WIRE(AddLockedBooster(*BoosterHammerDisactive, "2048"), OnButtonHammerClicked);
    REFER(BoosterHammerActive, kit::Node(left));
    Object& hammer =
        WIRE(kit::Button(*BoosterHammerActive, kit::Fill(), palette::Slate), OnButtonHammerClicked)
            .GetObject();
    kit::Art(hammer, {At::Centre, {0, 3}, {60, 60}}, "hammer");
    REFER(HammerQuanlity, kit::Badge(hammer, {}));
    // The badge's label carries the count, but its parent disc is kept as the part to switch, so
    // that number and disc come and go together.
    REFER(HammerAvailablePart, *HammerQuanlity->GetObject().Parent());
    REFER(HammerNOTAvailablePart, AddPlusBadge(hammer));

    Object& right = AddBoosterSlot(*BoosterParent, true);
    REFER(BoosterHammerColorDisactive, kit::Node(right));
    WIRE(AddLockedBooster(*BoosterHammerColorDisactive, "1024"), OnBoosterColorClicked);
    // While there is nothing to strike, the button hides and leaves its empty socket.
    REFER(BoosterHammerColorActive,
          kit::Plate(right, kit::Fill({2, 2}), palette::Well.WithAlpha(0.6f), 22).GetObject());
    kit::Art(*BoosterHammerColorActive, {At::Centre, {0, 0}, {54, 54}}, "hammer_color",
             palette::White.WithAlpha(0.3f));
    // The plate is inset by 2, and the inset of -2 undoes that: the button fills the slot and
    // covers the socket with its pale icon.
    REFER(HammerColor, WIRE(kit::Button(*BoosterHammerColorActive, kit::Fill({-2, -2}), palette::Slate),
                            OnBoosterColorClicked));
    Object& colorHammer = HammerColor->GetObject();
    // Icon and colour sample are anchored at 0.3 and 0.7 of the width, so they draw closer
    // together as the row narrows.
    kit::Art(colorHammer, {{0.3f, 0.5f}, {0, 3}, {56, 56}}, "hammer_color");
    REFER(HammerColorBlockBackground,
          kit::Card(colorHammer, {{0.7f, 0.5f}, {0, 2}, {44, 46}}, palette::Rose, 10));
    REFER(HammerColorBlockText, kit::Text(HammerColorBlockBackground->GetObject(), kit::Fill({3, 3}, {0, 1}),
                                          {}, type::Caption, palette::White));
    REFER(BoosterColorQuanlity, kit::Badge(colorHammer, {}));
    REFER(HammerColorAvailablePart, *BoosterColorQuanlity->GetObject().Parent());
    REFER(HammerColorNOTAvailablePart, AddPlusBadge(colorHammer));

    // Both boosters start locked.
    BoosterHammerActive->SetActive(false);
    BoosterHammerColorActive->SetActive(false);
}

void StateGame::LayPiggyOffer() {
    constexpr Vec2 kSize{250, kBoosterRow.y};
    // The outer node holds the place beside the row, and the inner one is what slides. Show and
    // Hide can therefore work about the centre, with no offset of their own.
    REFER(RtPiggyBankVideo,
          kit::Node(kit::Node(GetObject(), {At::Centre, {-135, kBoosterRowY}, kSize}), {.size = kSize}));
    CgPiggyBankVideo = &RtPiggyBankVideo->Add<ui::Group>();
    CgPiggyBankVideo->opacity = 0;
    // This flag also tells whether the offer is open: `OnPiggyBankClicked` reads it to choose what
    // a click on the bank does.
    CgPiggyBankVideo->takesTouches = false;
    RtPiggyBankVideo->SetActive(false);

    REFER(PiggyBankFreeVideo, WIRE(NeedsVideo(kit::Button(*RtPiggyBankVideo, kit::Fill(), palette::Blue)),
                                   OnPiggyBankFreeCoinClicked));
    Object& button = PiggyBankFreeVideo->GetObject();
    kit::Art(button, {At::Left, {44, 3}, {58, 58}}, "video_coin");
    // Prize and clock stay empty until `OnCollectDiamond` fills them.
    REFER(PiggyBankPrizeText, kit::Text(button, {At::Left, {116, 3}, {76, 50}}, {}, 36, palette::White));
    REFER(PiggyBankCountDownText, kit::Pill(button, {At::Right, {-50, 3}, {82, 46}}, {}));

    _piggyCoinTemplate = &AddTemplate(GetObject(), "piggy_coin", 150);
    _diamondTemplate = &AddTemplate(GetObject(), "diamond", 44);
    // The bank stands at the screen's left edge, so the diamonds come in from its upper right.
    _diamondTemplate->SetAnchors({2, 1}, {2, 1});
}
