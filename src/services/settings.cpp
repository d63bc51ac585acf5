/*
 * Reads the settings file into a Settings value and stops at the first entry that does not fit.
 * Parse walks the JSON through Entry, whose lookups and conversions check presence, type and
 * range, and Reject turns a complaint into a FatalError with the entry's path. Get does this once
 * for the whole program, and the two product lookups then search the finished catalogue.
 */
#include "services/settings.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/assets.h"
#include "engine/core/failure.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view kFile = "settings.json";

[[noreturn]] void Reject(std::string_view entry, std::string_view complaint) {
    throw FatalError(fmt::format("{}: \"{}\" {}", kFile, entry, complaint));
}

/// A node of the file that knows its own path, so that a complaint can name it.
struct Entry {
    // Refers into the parsed document, which has to outlive the entry.
    const Json& json;
    std::string path;

    Entry operator[](const std::string& name) const {
        // The root has an empty path, so "ads" stays "ads", and "iosAppId" below it becomes
        // "ads.iosAppId".
        const std::string child = path.empty() ? name : path + "." + name;
        // Must come before the lookup: on a const object, operator[] with an absent key is
        // undefined behaviour.
        if (!Members().contains(name)) Reject(child, "is missing");
        return {json[name], child};
    }

    const Json& Members() const {
        if (!json.is_object()) Reject(path.empty() ? "the whole file" : path, "must be an object");
        return json;
    }

    std::string Text() const {
        if (!json.is_string() || json == "") Reject(path, "must be a text that is not empty");
        return json;
    }

    double Number() const {
        constexpr double kLargest = 1e9;
        // The type is tested first, because JSON values of different types also compare, by an
        // order of their types. Both 0 and 1000000000 are accepted.
        if (!json.is_number() || json < 0 || json > kLargest)
            Reject(path, "must be a number from 0 to 1000000000");
        return json;
    }
};

// A member's name becomes the product's key, and the list keeps the order of the file. The
// currency and its sign belong to the store as a whole, so each product gets the same ones.
std::vector<Product> ReadProducts(const Entry& store) {
    std::vector<Product> products;
    const Entry catalogue = store["products"];
    for (const auto& member : catalogue.Members().items()) {
        const Entry entry = catalogue[member.key()];
        const std::string id = entry["id"].Text();
        // Ids have to be unique, since ProductById returns the first match and could never reach a
        // second one.
        if (std::ranges::count(products, id, &Product::id) > 0)
            Reject(entry["id"].path, "is another product's id");
        const double price = entry["price"].Number();
        // With the sign "$", a price of 1.5 reads "$1.50".
        products.push_back({member.key(), id, entry["title"].Text(), price, store["currency"].Text(),
                            fmt::format("{}{:.2f}", store["currencySign"].Text(), price)});
    }
    return products;
}

}  // namespace

const Settings& Settings::Get() {
    // The language runs this initialisation once even when several threads ask together. If Parse
    // throws, nothing is stored and the next call tries again. The value is const and lasts until
    // the program ends, so references to its products can be kept.
    static const Settings settings = Parse(Assets::Read(kFile));
    return settings;
}

Settings Settings::Parse(std::string_view json) {
    Json document;
    try {
        document = Json::parse(json);
    } catch (const Json::exception& failure) {
        // A syntax error is turned into the same exception type as a bad entry, so callers have
        // one type to expect.
        throw FatalError(fmt::format("{} is not JSON: {}", kFile, failure.what()));
    }
    const Entry root{document, {}};

    Settings settings;
    const Entry links = root["links"];
    settings.links = {links["supportEmail"].Text(), links["privacyPolicy"].Text(), links["storePage"].Text()};
    const Entry ads = root["ads"];
    settings.ads = {ads["androidAppId"].Text(), ads["iosAppId"].Text(),
                    static_cast<float>(ads["firstDelaySeconds"].Number()),
                    static_cast<float>(ads["requestIntervalSeconds"].Number())};
    settings.attribution = {root["attribution"]["key"].Text(), root["attribution"]["appId"].Text()};
    const Entry backend = root["backend"];
    settings.backend = {backend["postScoreFunction"].Text(), backend["ownRankFunction"].Text(),
                        backend["deleteAccountFunction"].Text(), backend["serverInfoPath"].Text(),
                        backend["appleProvider"].Text()};
    const Entry time = root["time"];
    settings.time = {time["worldTime"].Text(), time["worldClock"].Text(), time["timeZoneDatabase"].Text(),
                     time["key"].Text(), time["zone"].Text()};
    settings.products = ReadProducts(root["store"]);
    return settings;
}

const Product& Settings::ProductByKey(std::string_view key) const {
    const auto found = std::ranges::find(products, key, &Product::key);
    if (found == products.end()) Reject(fmt::format("store.products.{}", key), "is missing");
    return *found;
}

// An unknown id is an ordinary outcome here and gives null, unlike an unknown key, which is fatal.
const Product* Settings::ProductById(std::string_view id) const {
    const auto found = std::ranges::find(products, id, &Product::id);
    return found == products.end() ? nullptr : &*found;
}
