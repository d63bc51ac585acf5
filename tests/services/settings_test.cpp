/*
 * Spoils one entry of the settings at a time and checks that Settings::Parse throws a FatalError
 * whose message names that entry.
 */
#include "services/settings.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/core/assets.h"
#include "engine/core/failure.h"

using Json = nlohmann::json;

TEST(Settings, AMalformedFileIsRefusedWithTheNameOfTheEntry) {
    const struct {
        const char* pointer;
        Json value;
        const char* named;
    } faults[]{
        {"/links", Json::object(), "\"links.supportEmail\" is missing"},
        {"/ads", 3, "\"ads\" must be an object"},
        {"/attribution/key", "", "\"attribution.key\""},
        {"/store/products/pack02/price", "cheap", "\"store.products.pack02.price\""},
        {"/store/products/pack02/id", "plinthar.coins_600", "\"store.products.pack02.id\""},
    };
    for (const auto& [pointer, value, named] : faults) {
        // The file is read anew for each fault, so that an earlier fault cannot be the one
        // reported.
        Json file = Json::parse(Assets::Read("settings.json"));
        file[Json::json_pointer(pointer)] = value;
        EXPECT_THAT([&] { Settings::Parse(file.dump()); },
                    testing::ThrowsMessage<FatalError>(testing::HasSubstr(named)));
    }
    // Text that breaks off has no entry to name, so only the type of the error is checked.
    EXPECT_THROW(Settings::Parse("{\"links\": "), FatalError);
}
