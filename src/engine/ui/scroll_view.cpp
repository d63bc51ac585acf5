/*
 * Scrolls by writing the content's anchored position, which is also where the position is read
 * back from. While held, OnDrag places the content and OnFrame measures its speed; once let go,
 * Coast glides on or pulls it back into range. PagedView replaces Coast with a steady approach to
 * its current page, so TurnTo only has to change the page number and later frames do the sliding.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/input.h"
#include "engine/core/object.h"

namespace ui {
namespace {

constexpr float kWheelStep = 110;
/// The share of a drag past an end that the content follows.
constexpr float kRubberBand = 0.35f;
/// Rates per second: of losing speed, of closing in on a resting place, and of trusting a new speed reading.
constexpr float kFriction = 2.6f;
constexpr float kSpring = 14;
constexpr float kSpeedSmoothing = 25;
constexpr float kRestSpeed = 8;
constexpr float kRestDistance = 0.25f;
/// A page turns for where the content would be after gliding this long.
constexpr float kFlickSeconds = 0.3f;

// The exponential makes the motion independent of frame rate. A rate of 14 over 1/60 s covers
// about 21% of the gap.
float ShareThisFrame(float rate) {
    return 1 - std::exp(-rate * Time::RealDelta());
}

}  // namespace

ScrollView::ScrollView(Object& content, Axis axis, float length) : _content(content), _axis(axis) {
    const bool vertical = axis == Axis::Vertical;
    content.SetPivot(vertical ? At::Top : At::Left);
    content.SetAnchors(vertical ? At::TopLeft : At::BottomLeft, vertical ? At::TopRight : At::TopLeft);
    content.SetAnchoredPosition(Vec2(0));
    SetLength(length);
}

void ScrollView::SetLength(float length) {
    // The anchors coincide along the scroll axis, so the extra size there is the whole length;
    // across it they span the viewport.
    _content.SetExtraSize(_axis == Axis::Vertical ? Vec2(0, length) : Vec2(length, 0));
}

float ScrollView::Position() const {
    return Along(_content.AnchoredPosition());
}

float ScrollView::Range() const {
    // Along negates x, hence the absolute values. Content of 1000 in a viewport of 600 gives 400;
    // shorter content gives 0.
    return std::max(0.f, std::abs(Along(_content.Size())) - std::abs(Along(Viewport().Size())));
}

void ScrollView::ScrollTo(float position) {
    Put(std::clamp(position, 0.f, Range()));
    Stop();
}

void ScrollView::Reveal(const Object& object) {
    const Box view = Viewport().Rect();
    const Box world = object.WorldRect();
    const Box wanted{Viewport().ToLocal(Vec3(world.min, 0)), Viewport().ToLocal(Vec3(world.max, 0))};
    // Zero when the object already fits. If the view spans -300 to 300 and the object -380 to
    // -320, the shift is 80.
    const Vec2 shift = glm::max(view.min - wanted.min, 0.f) + glm::min(view.max - wanted.max, 0.f);
    ScrollTo(Position() + Along(shift));
}

void ScrollView::Put(float position) {
    _content.SetAnchoredPosition(_axis == Axis::Vertical ? Vec2(0, position) : Vec2(-position, 0));
}

void ScrollView::Approach(float position) {
    const float gap = position - Position();
    // Snaps at the end, since a step that is a share of the gap would only creep closer.
    Put(std::abs(gap) < kRestDistance ? position : Position() + gap * ShareThisFrame(kSpring));
}

void ScrollView::OnFrame() {
    if (!_held) {
        Coast();
    } else if (Time::RealDelta() > 0) {
        const float speed = (Position() - _lastPosition) / Time::RealDelta();
        // Smoothing evens out jerky readings, and holding still before release lets the speed die
        // away, so the content is not flung.
        _velocity = std::lerp(_velocity, speed, ShareThisFrame(kSpeedSmoothing));
        _lastPosition = Position();
    }
}

void ScrollView::OnPress() {
    Pressed();
    Stop();
    _held = scrollable;
    _lastPosition = Position();
    _grip = Position() - Along(Input::Pointer());
}

void ScrollView::OnDrag() {
    Dragged();
    if (!_held) return;
    const float wanted = _grip + Along(Input::Pointer());
    // Within the range both ends of the lerp are equal. With a range of 400, a wanted 500 gives
    // 435.
    Put(std::lerp(std::clamp(wanted, 0.f, Range()), wanted, kRubberBand));
}

void ScrollView::OnRelease(bool) {
    Released();
    if (std::exchange(_held, false)) OnLetGo();
}

void ScrollView::OnWheel(float notches) {
    ScrollTo(Position() - notches * kWheelStep);
}

void ScrollView::Coast() {
    const float within = std::clamp(Position(), 0.f, Range());
    // Past an end the glide's speed is dropped and the spring takes over. This also covers a range
    // that has shrunk.
    if (within != Position()) {
        Stop();
        Approach(within);
    } else if (std::abs(_velocity) > kRestSpeed) {
        Put(Position() + _velocity * Time::RealDelta());
        _velocity *= 1 - ShareThisFrame(kFriction);
    }
}

void PagedView::TurnTo(int page) {
    page = std::clamp(page, 0, _pageCount - 1);
    // The page is stored before the event, so listeners that read Page() see the new one.
    if (std::exchange(_page, page) != page) PageChanged(page);
}

void PagedView::Reveal(const Object& object) {
    TurnTo(static_cast<int>(Content().ToLocal(object.WorldPosition()).x / PageWidth()));
    ScrollTo(static_cast<float>(_page) * PageWidth());
}

void PagedView::OnEnabled() {
    SetLength(PageWidth() * static_cast<float>(_pageCount));
    ScrollTo(0);
    TurnTo(0);
}

void PagedView::OnLetGo() {
    const auto aimedAt =
        static_cast<int>(std::lround((Position() + Velocity() * kFlickSeconds) / PageWidth()));
    // One flick turns at most one page. With pages 600 wide, position 700 and speed 800 aim at
    // 940, which rounds to page 2.
    TurnTo(std::clamp(aimedAt, _page - 1, _page + 1));
}

float PagedView::PageWidth() const {
    return Viewport().Size().x;
}

}  // namespace ui
