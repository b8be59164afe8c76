#pragma once
// The parsed details of the exchange panels of the event host: item exchange (template 4), gem
// exchange (104) and equipment exchange (11). Plain records; the panels' ParseEventDetail fill them.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "state/bonus/BonusModel.h"
#include "state/items/ItemModel.h"
#include "state/models/ModelObject.h"

// One offer of the item exchange.
class KvItemExchangeElement {
public:
    int m_ItemId = 0;                       // sent back as the button position
    ModelObject m_ItemModelReward;          // the first display model of "toItem"
    std::shared_ptr<ItemModel> m_ItemCost;  // the first item model of "fromItem"
    bool m_IsLimited = false;               // "quantity" above 0
    int m_NumberRemain = 100;               // 0 = sold out
    std::string m_UrlExchange;
    std::string m_ActionName = "Exchange";
};

class KvItemExchangeEventData {
public:
    std::string m_PathBanner;
    std::string m_DataTextBanner;
    std::string m_PathIconFeat;             // kept, not shown
    std::shared_ptr<ItemModel> m_ItemFeat;  // the event currency the banner counts
    std::vector<KvItemExchangeElement> m_ListItemExchangeElement;
};

// One offer of the gem exchange.
class KvGemExchangeElement {
public:
    int m_ItemId = 0;
    BonusModel m_BonusReward;               // the whole "toItem"
    std::shared_ptr<ItemModel> m_ItemCost;  // the first item model of "fromItem"
    int m_NumberRemain = 1;                 // 0 = sold out; negative hides the remaining text
    std::string m_UrlExchange;
    std::string m_ActionName;  // the button caption
};

class KvGemExchangeEventData {
public:
    std::string m_PathBanner;
    std::string m_PathIconFeat;
    std::string m_DataTextBanner;
    std::shared_ptr<ItemModel> m_ItemFeat;
    std::vector<KvGemExchangeElement> m_ListGemExchangeElement;
};

// One offer of the equipment exchange: number lists in reward-preview form.
class KvEquipmentExchangeElement {
public:
    int m_ItemId = 0;
    std::vector<int64_t> m_ListDataRequirement;
    std::vector<int64_t> m_ListDataReward;
    int m_NumberRemain = 1;
    std::string m_UrlExchange;
    std::string m_ActionName;
    // The reward records the exchange asks for; none until the cell sets them.
    std::optional<std::vector<int64_t>> m_ListDataPlayerSelected;
};

class KvEquipmentExchangeEventData {
public:
    std::string m_PathBanner;
    std::string m_DataTextBanner;
    std::vector<KvEquipmentExchangeElement> m_ListEquipmentExchangeElement;
};
