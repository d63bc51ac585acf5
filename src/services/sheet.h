#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/core/component.h"

namespace ui {
class Button;
}

/// What a phone would put over the game: an ad, the store's dialog or the sign-in. A sheet takes all input,
/// and one shows at a time. Behind the store and the sign-in, the game's frames stand still.
class Sheet final : public Component {
public:
    enum class Kind { Ad, Store, Account };

    /// The banner lies above every screen of the game, and the sheets above the banner.
    static constexpr int kBannerOrder = 9000;
    static constexpr int kSortingOrder = 10000;

    explicit Sheet(Kind kind) : _kind(kind) {}

    /// A new sheet over a dimmed game, or null while another is open. Put its contents below its object.
    static Sheet* Open(Kind kind);
    static std::optional<Kind> Showing();

    /// A white panel along the bottom edge, with a heading.
    Object& AddPanel(std::string_view heading, float height);

    /// Names a button of this sheet, and gives it its action and its answer to a press.
    ui::Button& Wire(ui::Button& button, std::string_view name, std::function<void()> action);

    void Close();

private:
    Kind _kind;
};
