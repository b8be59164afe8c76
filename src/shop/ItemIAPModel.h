#pragma once
// A store product of the static data ("cfg_iap_store"): a pack or a month card with its product id,
// price text and the price shown to the player.
#include <string>

class ItemIAPModel {
public:
    static constexpr int ITEM_NORMAL = 0;
    static constexpr int ITEM_MONTH_SMALL = 1;
    static constexpr int ITEM_MONTH_BIG = 2;

    int idItem = 0;
    int valueIAP = 0;
    int typeItem = ITEM_NORMAL;
    int totalBonus = 0;
    std::string name;
    std::string productID;
    std::string desc;
    // An empty path keeps the product out of the store list.
    std::string pathIcon;
    // Empty when the table gives none.
    std::string cost;
    // The cost with the currency of the client language (" VND" or " $").
    std::string m_StrLocalizedPrice;
    // Filled by the store screens, not the table.
    int priceIAP = 0;
    std::string typePrice;
    bool isPurchased = false;
};
