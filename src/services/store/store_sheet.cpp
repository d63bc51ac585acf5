/*
 * Lays out the product's row, a notice and two buttons on a panel of the sheet, then returns
 * without waiting. The answer comes later, when a button runs the shared handler with true for Buy
 * or false for Cancel.
 */
#include "services/store/store_sheet.h"

#include "services/settings.h"
#include "services/sheet.h"
#include "theme/kit.h"

void OfferOnSheet(Sheet& sheet, const Product& product, const std::function<void(bool bought)>& decided) {
    Object& panel = sheet.AddPanel("Test store", 540);

    Object& row =
        kit::Plate(panel, {At::Top, {0, -204}, {640, 152}}, palette::Lilac.Lighter(0.75f)).GetObject();
    kit::Art(row, {At::Left, {80, 0}, {108, 108}}, "app_icon");
    kit::PlainText(row, {At::Left, {304, 0}, {300, 60}}, 32, palette::Ink, At::Left).SetText(product.title);
    kit::PlainText(row, {At::Right, {-100, 0}, {152, 60}}, type::Heading, palette::Green, At::Right)
        .SetText(product.priceText);
    kit::IconText(panel, {At::Top, {0, -328}, {640, 44}}, "icons/info", "Test purchase: no money is charged",
                  26, palette::SoftInk);

    // Runs after this function has returned, so it keeps its own copy of the callback but only a
    // reference to the sheet. The sheet is closed before the callback hears the answer.
    const auto decide = [&sheet, decided](bool bought) {
        sheet.Close();
        decided(bought);
    };
    sheet.Wire(kit::Button(panel, {At::Bottom, {-166, 100}, {308, 108}}, palette::Slate, "Cancel"), "Cancel",
               [decide] { decide(false); });
    sheet.Wire(kit::Button(panel, {At::Bottom, {166, 100}, {308, 108}}, palette::Green, "Buy"), "Buy",
               [decide] { decide(true); });
}
