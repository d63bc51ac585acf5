#pragma once

#include <initializer_list>

#include "framework/singleton.h"

/// Shows only the remove-ads buttons of the screen in front, and none once ads are removed.
class RemoveAdButtonController final : public Kestrum::SingletonMono<RemoveAdButtonController> {
public:
    using Role = Object* RemoveAdButtonController::*;

    /// In a screen's layout: makes a purchase button one of those below.
    static void Enrol(Role role, const Component& button);

    Object* removeHome = nullptr;
    Object* removeShop = nullptr;
    Object* removeShopSpecial = nullptr;
    Object* removeSpecialState = nullptr;
    Object* removeGame = nullptr;
    Object* removeStartFrom = nullptr;
    Object* specialShop = nullptr;
    Object* specialSpecialState = nullptr;

    void EnterHome() { Offer({removeHome}); }
    void OnEnterStarFrom() { Offer({removeStartFrom}); }
    void EnterGame() { Offer({removeGame}); }
    void OnOpenSpecialOffer();
    void OnOpenShop();
    void OfferNone() { Offer({}); }

private:
    void Offer(std::initializer_list<const Object*> offered);
    void ShowSpecial(const Object* shown);
};
