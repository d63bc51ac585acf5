#pragma once

#include <string>

namespace Kestrum::Ads {

struct BaseAdapterConfig {
    /// The wait before the first banner request, in seconds.
    float AdsFirstDelayTime = 10;
    float AdsRequestInterval = 30;
};

struct IronSourceAdapterConfig : BaseAdapterConfig {
    struct PlatformConfig {
        std::string AppId;
    };

    PlatformConfig Android;
    PlatformConfig iOS;

    const PlatformConfig& Platform() const { return Android; }
};

}  // namespace Kestrum::Ads
