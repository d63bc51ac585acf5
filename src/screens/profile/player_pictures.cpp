/*
 * Turns stored or received names into pictures: portraits are looked up in a fixed list, flags in
 * a folder of files. Neither lookup fails, as an unknown name or code gives the default picture.
 */
#include "screens/profile/player_pictures.h"

#include <algorithm>
#include <cctype>

#include "engine/core/assets.h"
#include "online/country_code.h"

namespace {

constexpr std::string_view kAvatarFolder = "avatars/";
// The names are what gets stored and posted, so renaming or removing one sends the players who
// chose it back to the first.
constexpr std::string_view kAvatars[] = {"cat",   "fox",     "panda", "frog",  "bear", "bunny",
                                         "owl",   "penguin", "koala", "chick", "lion", "octopus",
                                         "ghost", "robot",   "alien", "dragon"};

}  // namespace

std::vector<render::Sprite> AvatarController::All() {
    std::vector<render::Sprite> all;
    for (const std::string_view name : kAvatars) all.emplace_back(std::string(kAvatarFolder).append(name));
    return all;
}

std::string_view AvatarController::NameOf(render::Sprite avatar) {
    // "avatars/cat" becomes "cat". The sprite must come from All(), as the prefix is cut off by
    // length without being checked.
    return avatar.Name().substr(kAvatarFolder.size());
}

render::Sprite AvatarController::Get(std::string_view avatarName) const {
    const auto found = std::ranges::find(List, avatarName, NameOf);
    return found == List.end() ? List.front() : *found;
}

render::Sprite FlagController::GetFlag(std::string_view countryCode) const {
    // The code may be another player's, so nothing but two letters gets into the path.
    auto name = ReadCountryCode(std::string(countryCode));
    if (!name) return defaultFlag;
    // The flag files have lower-case names: "US" leads to us.png.
    for (char& letter : *name) letter = static_cast<char>(std::tolower(letter));
    const auto flag = render::Sprite::FromFile(Assets::Path("flags") / (*name + ".png"));
    // Two letters that belong to no flag file end here, with an empty sprite.
    return flag ? flag : defaultFlag;
}
