#pragma once
// The roll-call event's detail: one row per day with a free reward and an extra reward that the
// event's pack unlocks, and what the purchase button needs.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "eventtemplates/special/SpEventDataBase.h"
#include "state/bonus/BonusModel.h"

class RollCallItem {
public:
    RollCallItem() = default;
    RollCallItem(int itemId, std::string itemName, BonusModel bonus1, BonusModel bonusExtra, bool hasReceivedBonus1,
                 bool hasReceivedBonusExtra)
        : m_ItemId(itemId),
          m_Bonus1(std::move(bonus1)),
          m_BonusExtra(std::move(bonusExtra)),
          m_ItemName(std::move(itemName)),
          m_HasReceivedBonus1(hasReceivedBonus1),
          m_HasReceivedBonusExtra(hasReceivedBonusExtra) {}

    int m_ItemId = 0;
    BonusModel m_Bonus1;
    BonusModel m_BonusExtra;
    std::string m_ItemName;
    bool m_HasReceivedBonus1 = false;
    bool m_HasReceivedBonusExtra = false;
    bool m_BonusExtraLocked = false;
};

class RollCallEventData : public SpEventDataBase {
public:
    RollCallEventData() = default;
    RollCallEventData(std::string name, std::string desc, std::string pathImageBanner)
        : SpEventDataBase(std::move(name), std::move(desc), std::move(pathImageBanner)) {}

    // The days, shared with the list's rows.
    std::vector<std::shared_ptr<const RollCallItem>> m_ListRollCallItem;
    std::string m_ActionPurchaseTitle;
    // The pack can still be bought ("quUrlNext" not empty).
    bool m_IapEnable = true;
    int m_VipExpGet = 10;
    std::string m_IapProductId;
    std::string m_IapData;
};
