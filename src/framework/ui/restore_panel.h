#pragma once

#include <string>
#include <string_view>

#include "framework/singleton.h"

namespace render {
class Image;
class Label;
}  // namespace render

/// The busy overlay: a spinner and a status text over everything. It takes every touch and stops game time.
class RestorePanel final : public Kestrum::SingletonMono<RestorePanel> {
public:
    /// Shows the overlay until a result comes or it times out. The text "LOADING" marks a purchase.
    void Show(std::string_view text);
    /// Shows a result for two seconds, then closes. Does nothing unless a result is awaited. Every result
    /// that comes this way is a failure, and shows a mark for one in place of the spinner.
    void Hide(std::string_view status);
    void InstantHide();
    void UpdateStatus(std::string_view status);

    /// Whether a result is awaited.
    bool IsStarted() const { return isStarted; }
    /// The status text, or null while the overlay is hidden.
    const std::string* ShownStatus() const;

private:
    void OnCreate() override;
    void OnFrame() override;

    Routine CRDelayedClose();
    void Close();
    /// The spinner while a result is awaited, the failure mark once one has come.
    void ShowWaiting(bool waiting);

    render::Image* imgLoading = nullptr;
    render::Label* txtRestoreStatus = nullptr;
    /// The spinner's turn, in degrees for each unit of `timeOut`. Negative is clockwise.
    float speed = -300;
    float waitingTime = 2;
    float timeOut = 0;
    Object* _overlay = nullptr;
    Object* _failureMark = nullptr;
    bool isStarted = false;
    RoutineId _delayedClose;
};
