/*
 * Looks up the player's country and offers helpers for error reports and week starts. One
 * operation holds the lookup's state, from the request to the stored code or the fault.
 */
#include "online/firebase_server.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "framework/json_extension.h"
#include "game/data/game_data.h"
#include "online/country_code.h"
#include "services/backend/backend_link.h"
#include "services/reports/reports.h"

void FirebaseServer::GetCountryCode() {
    // A failed lookup passes this test, so calling again is the way to retry.
    if (GetCountryCodeOperation && !GetCountryCodeOperation->IsFail()) return;
    GetCountryCodeOperation.emplace();
    const auto onAnswer = [this](const BackendResult<std::string>& answer) {
        try {
            // Thrown so that a failed request and an answer without a valid code end in the same
            // catch.
            if (!answer) throw std::runtime_error(answer.Failure().message);
            TakeCountry(*answer);
        } catch (const std::runtime_error& failure) {
            Log::Error("{}", failure.what());
            GetCountryCodeOperation->Fault(failure);
        }
    };
    BackendLink::Ask(this, onAnswer, &BackendClient::ServerInfo);
}

void FirebaseServer::TakeCountry(const std::string& answer) {
    Log::Info("getUserCountryCode: {}", answer);
    const auto info = Kestrum::ExtensionMethods::JSONExtension::Parse(answer);
    const auto member = info.find("country");
    const bool isText = member != info.end() && member->is_string();
    // An answer of {"country":"de"} is stored as DE.
    const auto code = ReadCountryCode(isText ? member->get<std::string>() : "");
    if (!code) throw std::runtime_error("Null CountryCode");
    GameData::SetCountryCode(*code);
    GetCountryCodeOperation->Success(*code);
}

void FirebaseServer::LogError2(std::string_view text) {
    Log::Error("{}", text);
    CrashReporter::Log(text);
}

void FirebaseServer::LogException(const std::exception& exception) {
    LogFailure(exception);
    CrashReporter::LogException(exception);
}

DateTime FirebaseServer::StartOfWeek(DateTime dt, std::chrono::weekday startOfWeek) {
    // The difference of two chrono weekdays is 0 to 6 days, so this never goes forward: with
    // Monday as the start, a Sunday goes back 6 days and a Monday none.
    return dt - (dt.Weekday() - startOfWeek);
}
