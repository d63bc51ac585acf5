#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Something that the store sells.
struct Product {
    /// What the game calls it, and what the store does.
    std::string key;
    std::string id;
    std::string title;
    double price = 0;
    /// The ISO code, and the price as the player reads it.
    std::string currency;
    std::string priceText;
};

/// The contents of assets/settings.json: keys, addresses and the store's catalogue.
struct Settings {
    struct {
        std::string supportEmail;
        std::string privacyPolicy;
        /// "{0}" stands for the app's identifier.
        std::string storePage;
    } links;

    struct {
        std::string androidAppId;
        std::string iosAppId;
        float firstDelaySeconds = 0;
        float requestIntervalSeconds = 0;
    } ads;

    struct {
        std::string key;
        std::string appId;
    } attribution;

    /// What the backend calls its functions, and the id of a sign-in provider that only phones have.
    struct {
        std::string postScoreFunction;
        std::string ownRankFunction;
        std::string deleteAccountFunction;
        std::string serverInfoPath;
        std::string appleProvider;
    } backend;

    /// The public time services: each one's scheme and host, and what the last of them asks for.
    struct {
        std::string worldTime;
        std::string worldClock;
        std::string timeZoneDatabase;
        std::string key;
        std::string zone;
    } time;

    std::vector<Product> products;

    /// The app's settings, read on first use. Any thread may ask.
    static const Settings& Get();

    /// Throws a FatalError that names the entry at fault.
    static Settings Parse(std::string_view json);

    /// Throws a FatalError when the catalogue lacks it.
    const Product& ProductByKey(std::string_view key) const;
    const Product* ProductById(std::string_view id) const;
};
