#pragma once
// One pack of the pack panels (templates 9 and 109): its id, content, purchases left, the number its
// store product is found by, the VIP experience it gives, the purchase data handed to the store and
// the store product id.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

class KvPackItemInfo {
public:
    int m_ItemId = 0;
    // The content in reward-preview form.
    std::vector<int64_t> m_RewardData;
    // Purchases left: 0 sold out, below 0 no limit shown.
    int m_quantity = -1;
    int m_Price = 0;
    int m_VipExp = 0;
    std::string m_Data;
    std::string m_ProductId;

    // A pack of a detail's "packBuyingList", read leniently; its product id looked up in the store
    // table by its price (empty when the table has no such pack).
    static KvPackItemInfo Read(const nlohmann::json& pack);
    // Every pack of the detail's "packBuyingList", in order; none for a root that is no object.
    static std::vector<KvPackItemInfo> ReadList(const nlohmann::json& root);
    // The first pack product of the store table whose id ends with the price's digits; empty when none.
    static std::string ProductOf(int price);
};
