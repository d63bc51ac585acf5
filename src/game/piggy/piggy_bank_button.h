#pragma once

#include "engine/tween/tween.h"
#include "theme/kit.h"

/// The piggy bank in small, with what it holds. It glows once it can be bought.
class PiggyBankButton final : public Component {
public:
    /// Adds a piggy button that the state manager keeps up to date. Its ui::Button is for the caller to wire.
    static PiggyBankButton& Add(Object& parent, kit::Spot spot);

    ui::Button& Button() const { return *GetObject().Get<ui::Button>(); }

    void UpdateProgress();

    render::Label* Progress = nullptr;

private:
    void Layout();
    void OnCanBuy() { Glow(*CanBuyAddictive); }
    void OnFull() { Glow(*FullAddictive); }
    void Glow(render::Drawable& glow);

    Object* Full = nullptr;
    Object* CanBuy = nullptr;
    Object* CanNotBuy = nullptr;
    render::Picture* CanBuyAddictive = nullptr;
    render::Picture* FullAddictive = nullptr;
    tween::Tween mySequence;
};
