/*
 * Turns the "packBuyingList" of an event detail into pack records, each completed with a store
 * product id that the JSON does not carry but the price leads to.
 */
#include "eventtemplates/packs/KvPackItemInfo.h"

#include <nlohmann/json.hpp>

#include "content/DbManager.h"
#include "events/EventJsonReader.h"
#include "shop/ItemIAPModel.h"

KvPackItemInfo KvPackItemInfo::Read(const nlohmann::json& pack) {
    KvPackItemInfo info;
    info.m_ItemId = EventJsonReader::Int(pack, "id");
    info.m_quantity = EventJsonReader::Int(pack, "quantity");
    info.m_Price = EventJsonReader::Int(pack, "price");
    info.m_VipExp = EventJsonReader::Int(pack, "vipExp");
    info.m_Data = EventJsonReader::Text(pack, "data");
    info.m_RewardData = EventJsonReader::LongArrayText(pack, "item");
    // Must come after m_Price is read, since the product id is derived from it.
    info.m_ProductId = ProductOf(info.m_Price);
    return info;
}

std::vector<KvPackItemInfo> KvPackItemInfo::ReadList(const nlohmann::json& root) {
    std::vector<KvPackItemInfo> packs;
    // A missing list gives an empty vector. Entries are neither filtered nor merged, so packs with
    // equal ids both stay.
    if (const nlohmann::json* list = EventJsonReader::Array(root, "packBuyingList"))
        for (const nlohmann::json& pack : *list) packs.push_back(Read(pack));
    return packs;
}

std::string KvPackItemInfo::ProductOf(int price) {
    auto item = DbManager::GetInstance().GetIAPItem(std::to_string(price));
    // An empty id marks a price the store table does not know.
    return item ? item->productID : std::string();
}
