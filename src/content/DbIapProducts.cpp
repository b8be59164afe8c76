/*
 * Holds one shared store object and answers product-id questions by text rules or by scanning two
 * separate lists, so an id may be active yet have no product.
 */
#include "content/DbIapProducts.h"

#include <algorithm>

#include "engine/Shutdown.h"
#include "shop/ItemIAPModel.h"

DbIapProducts& DbIapProducts::GetInstance() {
    static DbIapProducts instance;
    // Set once, after instance exists, so a single hook is registered however often this is
    // called.
    static const bool registered = [] {
        engine::RegisterShutdownHook([] { instance = DbIapProducts(); });
        return true;
    }();
    (void)registered;
    return instance;
}

std::string DbIapProducts::MapProductIdToPurchase(const std::string& inputProductId) const {
    if (inputProductId.empty()) return "";
    bool monthCard = false;
    for (const char* mark : {"thethang", "mc", "mon", "month"})
        monthCard = monthCard || inputProductId.find(mark) != std::string::npos;
    // With no dot the whole id is kept: "shop.mc.p5" gives the month prefix + ".p5", "p5" the pack
    // prefix + ".p5".
    size_t dot = inputProductId.rfind('.');
    std::string last = dot == std::string::npos ? inputProductId : inputProductId.substr(dot + 1);
    return (monthCard ? m_PrefixMonthProductId : m_PrefixPackProductId) + "." + last;
}

bool DbIapProducts::IsProductIapValid(const std::string& productId) const {
    return std::find(m_ListActiveIapProducts.begin(), m_ListActiveIapProducts.end(), productId) !=
           m_ListActiveIapProducts.end();
}

std::shared_ptr<ItemIAPModel> DbIapProducts::GetInfoIAPByProductId(const std::string& productId) const {
    for (const auto& product : m_ListIAP)
        if (product && product->productID == productId) return product;
    return nullptr;
}
