#pragma once
// Currencies of the purchase dialogs.

enum class ShopCurrencyType {
    GEM = 1,
    GOLD = 2,
    PELK = 3,
};
