#pragma once

#include <functional>
#include <vector>

#include "engine/core/per_run.h"
#include "framework/ui/game_state.h"
#include "game/data/game_data.h"

/// One portrait to choose.
class AvatarElement final : public Component {
public:
    render::Picture* IconImage = nullptr;
    Object* SelectGo = nullptr;
    int Index = 0;
    std::function<void(AvatarElement&)> OnClickEvent;

    void Layout(render::Sprite avatar);
    Object& RectTransform() const { return GetObject(); }
    void OnClicked();
};

/// Edits the name and the portrait that the boards show.
class StateNameInput final : public GameState {
public:
    /// Run once when the pop-up closes.
    static inline PerRun<std::function<void()>> Callback;

    /// Opens the pop-up with that callback.
    static void Open(Owner opener, std::function<void()> onClosed);

    void OnEnter(bool isAnim) override;
    void OnExit(bool isAnim) override;

private:
    /// In characters.
    static constexpr std::size_t kShortestName = 3;
    static constexpr std::size_t kLongestName = GameData::kLongestDisplayName;

    void Layout() override;
    void OnStart() override;

    /// Marks the stored portrait, and with `scroll` brings it into view.
    void ReloadUI(bool scroll);
    void ShowInstructionText();

    void OnAvatarClick(AvatarElement& element);
    void OnOkClicked();
    void OnCloseClicked();

    ui::TextField* NameInput = nullptr;
    /// Says that the name is too short.
    render::Label* InstructionText = nullptr;
    ui::ScrollView* AvatarScrollRect = nullptr;
    std::vector<AvatarElement*> AvatarList;
    Vec2 InstructionTextOriginalAnchorPos{0};
    tween::Tween MySequence;
    /// As they were when the pop-up opened.
    std::string LastName;
    std::string LastAvatar;
};
