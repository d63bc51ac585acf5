#include "online/firebase_remote_config_mgr.h"

#include <nlohmann/json.hpp>

#include "engine/core/dispatcher.h"
#include "engine/core/log.h"
#include "engine/core/scenes.h"
#include "engine/storage/prefs.h"
#include "framework/json_extension.h"
#include "online/firebase_instance.h"
#include "services/backend/backend_link.h"

using namespace Kestrum::ExtensionMethods::JSONExtension;

namespace {

/// The texts of the last fetch that succeeded, in this run or an earlier one.
constexpr std::string_view kActiveValues = "RemoteConfig";

void Activate(const std::map<std::string, std::string>& values) {
    Prefs::SetText(kActiveValues, Json(values).dump());
}

}  // namespace

// The fetch belongs to the run: a slow answer still counts when the splash screen has gone.
void FirebaseRemoteConfigMgr::OnStart() {
    Kestrum::FirebaseService::FirebaseInstance::ChecAndTryInit(
        [run = Owner(Scenes::Survivors())] { Dispatcher::Post(run, DoThing); });
}

void FirebaseRemoteConfigMgr::DoThing() {
    const auto onFetched = [](const auto& values) {
        Log::Warning("Load Config {}.", values ? "Completed" : "Failed");
        if (values) Activate(*values);
        ReadActiveValues();
        *isFinish = true;
    };
    BackendLink::Ask(Scenes::Survivors(), onFetched, &BackendClient::FetchConfig);
}

void FirebaseRemoteConfigMgr::ReadActiveValues() {
    Json texts{{TIME_BETWEEN_2_INTERS_GAMEPLAY, fmt::to_string(*timeBetween2IntersGameplay)},
               {TIME_BETWEEN_2_INTERS_GENERAL, fmt::to_string(*timeBetween2IntersGeneral)}};
    if (const Json active = Parse(Prefs::GetText(kActiveValues)); active.is_object()) texts.update(active);

    Json values;
    for (const auto& [key, text] : texts.items()) {
        if (!text.is_string()) continue;
        Log::Info("RemoteConfig {}={}", key, text.get<std::string>());
        values[key] = Parse(text.get<std::string>());
    }

    // What is not a number leaves a cool-down as it is, rather than switching it off.
    const auto readSeconds = [&values](std::string_view key, float& seconds) {
        seconds = static_cast<float>(GetInt(values, key, static_cast<int>(seconds)));
    };
    const auto isOn = [&values](std::string_view key) {
        return GetBool(values, key, GetInt(values, key, 0) == 1);
    };
    readSeconds(TIME_BETWEEN_2_INTERS_GAMEPLAY, *timeBetween2IntersGameplay);
    readSeconds(TIME_BETWEEN_2_INTERS_GENERAL, *timeBetween2IntersGeneral);
    *adbreak = isOn(ADBREAK);
    *disableNormalInterstitial = isOn(DISABLENORMAL_INTERSTITIAL);
}
