#pragma once

#include <vector>

#include "engine/core/component.h"

/// Anchors a panel, which fills its canvas, to the part of the display that no cut-out covers. Acts once.
class SafeAreaPanel final : public Component {
public:
    explicit SafeAreaPanel(Object& panel) : m_panel(panel) {}

private:
    void OnStart() override;

    Object& m_panel;
};

/// Moves things away from the top edge: a little, or well clear of a cut-out. Acts once.
class UIShifter final : public Component {
public:
    explicit UIShifter(std::vector<Object*> objects) : uiNeedShift(std::move(objects)) {}

private:
    void OnStart() override;

    std::vector<Object*> uiNeedShift;
};
