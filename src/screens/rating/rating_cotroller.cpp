/*
 * Opens the store page and records the visit as 1 in the preferences, where isRated looks for it.
 */
#include "screens/rating/rating_cotroller.h"

#include "engine/core/device.h"
#include "engine/core/host.h"
#include "engine/storage/prefs.h"
#include "services/settings.h"

namespace {

constexpr std::string_view kRatedKey = "rate";

}  // namespace

void RatingCotroller::Rate() {
    RedirectRate();
    Prefs::SetInt(kRatedKey, 1);
}

bool RatingCotroller::isRated() {
    return Prefs::GetInt(kRatedKey) == 1;
}

void RatingCotroller::RedirectRate() {
    constexpr std::string_view kPlaceholder = "{0}";
    std::string link = Settings::Get().links.storePage;
    // Only the first placeholder is replaced, and a link without one is opened as it stands.
    if (const auto at = link.find(kPlaceholder); at != std::string::npos)
        link.replace(at, kPlaceholder.size(), AppInfo::kIdentifier);
    Host::Current().OpenUrl(link);
}
