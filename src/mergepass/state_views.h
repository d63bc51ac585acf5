#pragma once

#include "theme/kit.h"

// What a cell of the season pass adds to its card in each state. Each builds its look on its own object, and
// Cleanup brings it back to rest.

/// The card of a cell, with the same shape in every state.
void AddCellCard(Object& cell, Color color);

/// Not reached yet: a paler card.
class MergePassStateProgress final : public Component {
public:
    MergePassStateProgress(Object& view, Color color) { AddCellCard(view, color); }
};

/// Ready to be collected.
class MergePassStateComplete final : public Component {
public:
    explicit MergePassStateComplete(Object& view);
    void Cleanup();

    /// The object that pops in and out, and the button on it.
    Object* m_ButtonClaim = nullptr;
    ui::Button* button = nullptr;
};

/// Collected: a green card with a tick.
class MergePassStateReceive final : public Component {
public:
    explicit MergePassStateReceive(Object& view);
    void Cleanup();

    Object* m_ImageTick = nullptr;
};

/// On the premium track, which is not owned.
class MergePassStateLock final : public Component {
public:
    explicit MergePassStateLock(Object& view);
    void Cleanup();

    Object* m_ImageLock = nullptr;
};

/// A padlock on a disc, on the parent's top right corner.
Object& AddLockBadge(Object& parent);
