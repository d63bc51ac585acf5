/*
 * Runs the pop-up where the player edits name and portrait. A portrait is stored as soon as it is
 * tapped, the name only on OK. OnEnter remembers both values, and OnExit compares them to decide
 * whether the score must be posted again, then runs the callback left by Open.
 */
#include "screens/profile/state_name_input.h"

#include "engine/tween/tweens.h"
#include "framework/action_extension.h"
#include "framework/ui/state_manager.h"
#include "game/data/game_data.h"
#include "online/firebase_server.h"
#include "screens/profile/player_pictures.h"

void AvatarElement::OnClicked() {
    Kestrum::ActionExtension::Execute(OnClickEvent, *this);
}

// There is one callback for the whole class, so opening again before the pop-up closes replaces
// it.
void StateNameInput::Open(Owner opener, std::function<void()> onClosed) {
    *Callback = Owned(opener, std::move(onClosed));
    StateManager::I().LoadPopup("NameInput", true);
}

void StateNameInput::OnStart() {
    // Kept because the hint's animation moves it up, and each showing has to start from the same
    // place.
    InstructionTextOriginalAnchorPos = InstructionText->GetObject().AnchoredPosition();
    InstructionText->GetObject().SetActive(false);
    int index = 0;
    for (AvatarElement* element : AvatarList) {
        element->Index = index++;
        element->OnClickEvent = std::bind_front(&StateNameInput::OnAvatarClick, this);
    }
}

void StateNameInput::OnEnter(bool isAnim) {
    GameState::OnEnter(isAnim);
    // Must be read before the player can change anything, as OnExit posts only on a difference.
    // Switching portraits and back again posts nothing.
    LastAvatar = GameData::Avatar();
    LastName = GameData::DisplayName();
    NameInput->SetText(LastName);
    ReloadUI(true);
    GameData::OnShowInputNamePanel();
}

void StateNameInput::OnExit(bool isAnim) {
    GameState::OnExit(isAnim);
    MySequence.Kill();
    InstructionText->GetObject().SetActive(false);
    if (GameData::Avatar() != LastAvatar || GameData::DisplayName() != LastName)
        FirebaseServer::I().CheckAndPostScore();
    // Emptied before it runs, so it can't run twice, and a callback that opens the pop-up again
    // can leave a new one.
    Kestrum::ActionExtension::Execute(std::exchange(*Callback, nullptr));
}

void StateNameInput::ReloadUI(bool scroll) {
    // A stored name that is no portrait's marks the default one.
    const render::Sprite selected = AvatarController::I().Get(GameData::Avatar());
    for (const AvatarElement* element : AvatarList) {
        const bool isSelected = element->IconImage->sprite == selected;
        element->SelectGo->SetActive(isSelected);
        if (!isSelected || !scroll) continue;
        const Object& cell = element->RectTransform();
        // Positions count downwards as negative numbers from the cell's centre, so adding half the
        // height gives its top edge: y -300 and height 160 scroll to 220.
        AvatarScrollRect->ScrollTo(std::abs(cell.AnchoredPosition().y + cell.Size().y / 2));
    }
}

void StateNameInput::ShowInstructionText() {
    constexpr float kRise = 70;
    // A second tap on OK can come while the hint is still moving, so the old run is stopped and
    // position, scale and alpha are all set back before the new one.
    MySequence.Kill();
    Object& hint = InstructionText->GetObject();
    hint.SetActive(true);
    hint.SetAnchoredPosition(InstructionTextOriginalAnchorPos);
    hint.SetScale(0);
    InstructionText->SetAlpha(1);
    MySequence = tween::Sequence(hint)
                     .Next(tween::Scale(hint, 1, 0.3f))
                     .Next(tween::MoveAnchoredY(hint, kRise, 1).Relative())
                     .Next(tween::Fade(*InstructionText, 0, 0.3f))
                     .OnRealTime();
}

void StateNameInput::OnAvatarClick(AvatarElement& element) {
    const std::string_view name = AvatarController::NameOf(element.IconImage->sprite);
    if (name == GameData::Avatar()) return;
    GameData::SetAvatar(name);
    // No scrolling here, since the tapped portrait is already in view and the list would jump.
    ReloadUI(false);
}

void StateNameInput::OnOkClicked() {
    // Two characters bring up the hint and keep the pop-up open with nothing stored; three are
    // accepted.
    if (NameInput->Length() < kShortestName) return ShowInstructionText();
    GameData::SetDisplayName(NameInput->Text());
    StateManager::I().ExitPopUp();
}

void StateNameInput::OnCloseClicked() {
    GameData::DisplayNameSafe();
    StateManager::I().ExitPopUp();
}
