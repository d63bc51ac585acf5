#pragma once

#include <functional>

struct Product;
class Sheet;

/// Fills the sheet with the product, its price, Buy and Cancel. Either button closes it and then calls back.
void OfferOnSheet(Sheet& sheet, const Product& product, const std::function<void(bool bought)>& decided);
