#pragma once

#include "mergepass/merge_pass_sub_element.h"

/// A row's stretch of the line between the two tracks, with the level's number on it.
class MergePassProgress final : public Component {
public:
    enum class Stage { Ahead, Reached, Collected };

    MergePassProgress(Object& view, int level);

    void Show(Stage stage);
    /// After `delay` the line fills, and the icon swells and turns to `stage`.
    void PlayReached(Stage stage, float delay);
    void Cleanup();

private:
    void ShowIcon(Stage stage);

    render::Shape* m_Progress = nullptr;
    render::Picture* m_ProgressIcon = nullptr;
    render::Label* m_ProgressText = nullptr;
    /// By Stage.
    std::array<render::Sprite, 3> m_ProgressIconSpriteList;
};

/// A row of the season pass: one level, with its free and its premium cell.
class MergePassElement final : public Component {
public:
    MergePassElement(Object& row, int level);

    void SetData(int index, const mergepass::RewardClass& reward);

    MergePassSubElement& Cell(bool isFree) const { return isFree ? *m_Free : *m_Battle; }
    MergePassProgress::Stage StageAt(int exp) const;
    /// Shows the row as it stands with that much experience.
    void ShowAt(int exp);
    void Cleanup();

    MergePassSubElement* m_Free = nullptr;
    MergePassSubElement* m_Battle = nullptr;
    MergePassProgress* m_Progress = nullptr;

private:
    int Index = 0;
    const mergepass::RewardClass* Reward = nullptr;
};
