#pragma once

#include <array>
#include <functional>
#include <string>

namespace Kestrum::Ads {

enum class AdsType { Banner, Interstitial, RewardedVideo, NUM };

enum class BannerPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

/// One value for each format.
template <class T>
struct ByAdsType : std::array<T, static_cast<std::size_t>(AdsType::NUM)> {
    T& operator[](AdsType type) { return this->at(static_cast<std::size_t>(type)); }
    const T& operator[](AdsType type) const { return this->at(static_cast<std::size_t>(type)); }
};

/// The format's name as analytics know it.
inline std::string NameOf(AdsType type) {
    return ByAdsType<const char*>{"Banner", "Interstitial", "RewardedVideo"}[type];
}

/// Told whether an interstitial was shown, or a video's reward earned.
using AdCallback = std::function<void(bool)>;

}  // namespace Kestrum::Ads
