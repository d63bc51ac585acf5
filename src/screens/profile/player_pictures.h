#pragma once

#include <string_view>
#include <vector>

#include "engine/render/sprite.h"
#include "framework/singleton.h"

/// The portraits that players choose from.
class AvatarController final : public Kestrum::SingletonMono<AvatarController> {
public:
    /// The first is the default. For layouts, which may not ask for a manager.
    static std::vector<render::Sprite> All();
    /// The name by which a portrait is stored and posted.
    static std::string_view NameOf(render::Sprite avatar);

    const std::vector<render::Sprite> List = All();

    /// The default for a name that is no portrait's.
    render::Sprite Get(std::string_view avatarName) const;
};

/// The countries' flags.
class FlagController final : public Kestrum::SingletonMono<FlagController> {
public:
    const render::Sprite defaultFlag{"flag_unknown"};

    /// The default for a code that is no country's.
    render::Sprite GetFlag(std::string_view countryCode) const;
};
