#pragma once
// The store-product part of the static data: the product table, the ids the server reported active
// and the purchase prefixes, with the look-ups the publisher payment makes. Main thread only.
#include <memory>
#include <string>
#include <vector>

class ItemIAPModel;

class DbIapProducts {
public:
    // The single store, made empty on first use (engine shutdown drops it).
    static DbIapProducts& GetInstance();

    // "" for an empty id; else the month-card prefix (ids containing "thethang", "mc", "mon" or
    // "month") or the pack prefix, ".", and the id's last dot-separated part.
    std::string MapProductIdToPurchase(const std::string& inputProductId) const;
    // Whether the server reported the id active.
    bool IsProductIapValid(const std::string& productId) const;
    // The first product of that id, or null.
    std::shared_ptr<ItemIAPModel> GetInfoIAPByProductId(const std::string& productId) const;

    std::vector<std::shared_ptr<ItemIAPModel>> m_ListIAP;
    std::vector<std::string> m_ListActiveIapProducts;
    std::string m_PrefixMonthProductId;
    std::string m_PrefixPackProductId;
};
