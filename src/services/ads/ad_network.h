#pragma once

#include <array>
#include <functional>
#include <span>
#include <string_view>

#include "engine/core/component.h"

enum class AdUnit { Rewarded, Interstitial, Banner };

enum class AdEvent {
    Loaded,
    LoadFailed,
    Available,
    Unavailable,
    Opened,
    Shown,
    ShowFailed,
    Clicked,
    Rewarded,
    Closed
};

/// The sample ad network: ads of our own making that load, show and fail as real ones do. It is called on the
/// main thread and tells what happens on another. It keeps a rewarded video loaded by itself.
class AdNetwork final : public Component {
public:
    using Listener = std::function<void(AdUnit, AdEvent)>;

    static constexpr std::string_view kVersion = "sample 1.0";

    static AdNetwork& Get();

    /// Only the units named here ever load.
    void Start(std::string_view appKey, std::span<const AdUnit> units, Listener listener);

    /// With this on, the loaded video is withdrawn while the device is offline.
    void TrackNetworkState(bool track) { _tracksNetwork = track; }
    /// While the app is paused, nothing loads.
    void SetAppPaused(bool paused) { _paused = paused; }

    bool IsReady(AdUnit unit) const { return Of(unit).ready; }
    void Load(AdUnit unit);
    /// Shows the loaded video or interstitial.
    void Show(AdUnit unit);

    void LoadBanner(bool atTop);
    void SetBannerVisible(bool visible);

private:
    struct Slot {
        bool started = false;
        bool loading = false;
        bool ready = false;
    };

    void OnFrame() override;

    Slot& Of(AdUnit unit) { return _slots[static_cast<std::size_t>(unit)]; }
    const Slot& Of(AdUnit unit) const { return _slots[static_cast<std::size_t>(unit)]; }
    Routine FinishLoading(AdUnit unit);
    void SetReady(AdUnit unit, bool ready);
    void RefreshBanner();
    void Raise(AdUnit unit, AdEvent event) const;

    Listener _listener;
    std::array<Slot, 3> _slots;
    bool _tracksNetwork = false;
    bool _paused = false;
    bool _bannerAtTop = false;
    bool _bannerVisible = false;
    Object* _banner = nullptr;
    int _adsShown = 0;
};
