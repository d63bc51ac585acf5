/*
 * Loads the twelve trophy pictures and makes the grey look of an unearned one.
 */
#include "screens/trophy/trophy_controller.h"

#include <fmt/format.h>

#include "engine/core/object.h"

TrophyController::TrophyController() {
    for (int month = 1; month <= kMonths; ++month) {
        // Two digits: March is "trophies/month_03", at index 2.
        TrophySpriteList[month - 1] = render::Sprite(fmt::format("trophies/month_{:02}", month));
    }
}

ui::Group& AddUnearnedLook(render::Picture& trophy) {
    auto& look = trophy.GetObject().Add<ui::Group>();
    look.grey = 1;
    look.opacity = 0.8f;
    return look;
}
