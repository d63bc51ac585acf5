/*
 * Ties the game's screens to AdsManager: buttons that follow the availability of a rewarded video,
 * and wrappers that run a screen's action once an ad has been dealt with. AdsManager holds the ad
 * state; what is kept here is a button's watcher and the captured callbacks.
 */
#include "ads/ad_placements.h"

#include "ads/ads_manager.h"
#include "engine/storage/prefs.h"
#include "engine/ui/canvas.h"
#include "framework/ui/state_manager.h"
#include "screens/rating/state_rating.h"

namespace {

class VideoWatcher final : public Component {
public:
    explicit VideoWatcher(ui::Button& button) : _button(button) {}

private:
    void OnCreate() override { _canvas = GetObject().FindAbove<ui::Canvas>(); }
    void OnFrame() override {
        // The flag behind this is written on the network's thread; polling it keeps the change to
        // the button in the game's own frame.
        if (_canvas->IsLive()) _button.SetInteractable(AdsManager::I().IsRewardAvailable());
    }

    ui::Button& _button;
    const ui::Canvas* _canvas = nullptr;
};

}  // namespace

ui::Button& AddVideoButton(Object& parent, kit::Spot spot, std::string_view text) {
    return NeedsVideo(kit::Button(parent, spot, palette::Blue, text, "icons/video"));
}

ui::Button& NeedsVideo(ui::Button& button) {
    button.GetObject().Add<VideoWatcher>(button);
    return button;
}

void WatchVideo(std::string reason, std::function<void()> reward) {
    const auto callback = [reward = std::move(reward)](bool earned) {
        if (earned) reward();
    };
    AdsManager::I().ShowRewardVideo(callback, std::move(reason));
}

void AfterInterstitial(bool wanted, std::string reason, std::function<void()> action, bool force) {
    if (!wanted) return action();
    // The result is ignored, so a refused or failed ad still leads to the action.
    AdsManager::I().ShowInterstitial([action = std::move(action)](bool) { action(); }, std::move(reason),
                                     false, "LOADING...", force);
}

bool MayInterruptPlayer() {
    return Prefs::Has(StateRating::key) && StateManager::I().CanShowInterGeneral();
}

std::function<void()> WhileInFront(const GameState& screen, std::function<void()> action) {
    // The screen is captured by reference, so it must outlive the returned function.
    return [&screen, action = std::move(action)] {
        if (screen.IsInFront() && !StateManager::I().Shield->IsEnabled()) action();
    };
}
