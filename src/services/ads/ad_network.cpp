/*
 * Plays the part of an ad network with sample ads. Load starts a short wait that ends with the
 * unit ready or failed, Show uses up a ready ad on a sheet, and the listener hears of each step
 * through ServiceLine. Rewarded videos are reloaded by OnFrame, and a banner appears once it is
 * loaded and wanted.
 */
#include "services/ads/ad_network.h"

#include "engine/core/host.h"
#include "engine/core/per_run.h"
#include "engine/core/scenes.h"
#include "services/ads/sample_ads.h"
#include "services/service_line.h"
#include "services/sheet.h"

namespace {

constexpr double kLoadSeconds = 0.3;

PerRun<Handle<AdNetwork>> network;

}  // namespace

AdNetwork& AdNetwork::Get() {
    // Created on first use, and again whenever the handle no longer holds one.
    if (!*network) *network = Scenes::System().AddChild("AdNetwork").Add<AdNetwork>();
    return **network;
}

void AdNetwork::Start(std::string_view appKey, std::span<const AdUnit> units, Listener listener) {
    _listener = std::move(listener);
    // With an empty key the units stay unstarted, so their loads end in LoadFailed.
    for (const AdUnit unit : units) Of(unit).started = !appKey.empty();
}

void AdNetwork::Load(AdUnit unit) {
    // A load under way swallows further calls, which lets OnFrame ask on every frame.
    // FinishLoading clears the mark.
    if (!std::exchange(Of(unit).loading, true)) Run(FinishLoading(unit));
}

void AdNetwork::Show(AdUnit unit) {
    // Read before the next line clears it. The ad is used up even if no sheet opens, so a failed
    // Show needs a new load.
    const bool canShow = IsReady(unit) && ServiceLine::Ads().IsUp();
    SetReady(unit, false);
    Sheet* sheet = canShow ? Sheet::Open(Sheet::Kind::Ad) : nullptr;
    if (!sheet) return Raise(unit, AdEvent::ShowFailed);

    Raise(unit, AdEvent::Opened);
    Raise(unit, AdEvent::Shown);
    SampleAds::Play(*sheet, _adsShown++, unit == AdUnit::Rewarded,
                    {.clicked = [this, unit] { Raise(unit, AdEvent::Clicked); },
                     .rewarded = [this, unit] { Raise(unit, AdEvent::Rewarded); },
                     .closed = [this, unit] { Raise(unit, AdEvent::Closed); }});
}

void AdNetwork::LoadBanner(bool atTop) {
    _bannerAtTop = atTop;
    Load(AdUnit::Banner);
}

void AdNetwork::SetBannerVisible(bool visible) {
    _bannerVisible = visible;
    RefreshBanner();
}

void AdNetwork::OnFrame() {
    const Slot& video = Of(AdUnit::Rewarded);
    if (video.ready && _tracksNetwork && !Host::Current().IsOnline()) SetReady(AdUnit::Rewarded, false);
    // Waits for the ad's sheet to go before loading the next video.
    if (video.started && !video.ready && ServiceLine::Ads().IsUp() && Sheet::Showing() != Sheet::Kind::Ad) {
        Load(AdUnit::Rewarded);
    }
}

Routine AdNetwork::FinishLoading(AdUnit unit) {
    co_await RealSeconds(kLoadSeconds);
    while (_paused) co_await NextFrame();
    // Whether the load succeeds is decided here, after the wait, not when it was asked for. For a
    // video, Available is raised before Loaded.
    Of(unit).loading = false;
    SetReady(unit, Of(unit).started && ServiceLine::Ads().IsUp());
    Raise(unit, IsReady(unit) ? AdEvent::Loaded : AdEvent::LoadFailed);
    RefreshBanner();
}

void AdNetwork::SetReady(AdUnit unit, bool ready) {
    // Just a change is reported, and just for the rewarded video: setting false twice raises
    // Unavailable once.
    if (std::exchange(Of(unit).ready, ready) != ready && unit == AdUnit::Rewarded) {
        Raise(unit, ready ? AdEvent::Available : AdEvent::Unavailable);
    }
}

void AdNetwork::RefreshBanner() {
    // Made once, when the first banner is ready; after that it is only shown or hidden.
    if (IsReady(AdUnit::Banner) && !_banner) {
        _banner = &SampleAds::Banner(GetObject(), _bannerAtTop,
                                     [this] { Raise(AdUnit::Banner, AdEvent::Clicked); });
    }
    if (_banner) _banner->SetActive(_bannerVisible && IsReady(AdUnit::Banner));
}

void AdNetwork::Raise(AdUnit unit, AdEvent event) const {
    // The listener is copied into the message, so a message on its way keeps its own even if Start
    // sets another.
    if (_listener) ServiceLine::Ads().Send([listener = _listener, unit, event] { listener(unit, event); });
}
