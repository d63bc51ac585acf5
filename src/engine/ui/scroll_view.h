#pragma once

#include "engine/ui/touch_area.h"

namespace ui {

/// Moves a content object along one axis within this object, its viewport: by drag, with inertia and a
/// rubber band at the ends, and by wheel. A drag that starts on a control inside is taken over.
///
/// The content hangs from the viewport's top (or left) edge, and its anchored position is the scroll
/// position: y runs from 0 up to the content's spare height (x from 0 down), and may be set directly.
class ScrollView : public TouchArea {
public:
    enum class Axis { Horizontal, Vertical };

    /// Anchors the content, which must be a child, and makes it `length` long.
    ScrollView(Object& content, Axis axis, float length);

    /// Off, the player cannot move the content.
    bool scrollable = true;

    Object& Viewport() const { return GetObject(); }
    Object& Content() const { return _content; }
    void SetLength(float length);

    /// The distance scrolled from the start, and the most that it can be.
    float Position() const;
    float Range() const;
    /// Jumps there, within the range, and stops.
    void ScrollTo(float position);
    /// Jumps just far enough to show an object of the content.
    virtual void Reveal(const Object& object);
    void Stop() { _velocity = 0; }

protected:
    /// The component of a vector that moves the position.
    float Along(Vec2 vector) const { return _axis == Axis::Vertical ? vector.y : -vector.x; }
    void Put(float position);
    /// Moves a frame's worth of the way to a position.
    void Approach(float position);
    float Velocity() const { return _velocity; }

private:
    friend class PointerRouter;

    void OnFrame() override;
    void OnPress() override;
    void OnDrag() override;
    void OnRelease(bool clicked) override;

    virtual void OnLetGo() {}
    virtual void OnWheel(float notches);
    /// A frame in which the player does not hold the content.
    virtual void Coast();

    Object& _content;
    Axis _axis;
    bool _held = false;
    float _grip = 0;  // The position less the pointer's place, when the drag began.
    float _lastPosition = 0;
    float _velocity = 0;
};

/// A horizontal scroll view that comes to rest on whole pages, each as wide as the viewport. It returns to
/// its first page whenever it becomes live.
class PagedView final : public ScrollView {
public:
    PagedView(Object& content, int pageCount)
        : ScrollView(content, Axis::Horizontal, 0), _pageCount(pageCount) {}

    Event<int> PageChanged;

    int Page() const { return _page; }
    int PageCount() const { return _pageCount; }
    /// Slides to a page; one that does not exist means the nearest that does.
    void TurnTo(int page);

    void Reveal(const Object& object) override;

private:
    void OnEnabled() override;
    void OnLetGo() override;
    void OnWheel(float notches) override { TurnTo(_page + (notches > 0 ? -1 : 1)); }
    void Coast() override { Approach(static_cast<float>(_page) * PageWidth()); }

    float PageWidth() const;

    int _pageCount;
    int _page = 0;
};

}  // namespace ui
