#pragma once
// One gem (gems are never stacked by key), and the name of a gem set.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "state/items/ItemModel.h"
#include "state/models/HeroClass.h"
#include "state/models/PointModel.h"

namespace pbdson {
class CommonVector;
class ListCommonVector;
}  // namespace pbdson

class ItemGem : public ItemModel {
public:
    // The server's whole gem id; m_ItemKey keeps its low 32 bits for the screens that show it.
    int64_t m_GemId = -1;
    int64_t m_NftId = -1;  // above 0 marks an NFT gem
    int m_SetType = -1;
    HeroClass m_Class = HeroClass::UNKNOWN;
    EquipmentQuality m_Quality = EquipmentQuality::UNKNOWN;
    int m_Number = -1;      // read directly: GetNumber stays the base 0
    int64_t m_HeroId = -1;  // the hero wearing it, -1 for none
    int m_NumberUsed = 0;
    int m_Selected = -1;
    std::shared_ptr<std::vector<PointModel>> lstPoint = std::make_shared<std::vector<PointModel>>();
    std::shared_ptr<std::vector<PointModel>> lstPointSet = std::make_shared<std::vector<PointModel>>();

    int GetNumberUnused() const { return m_Number - m_NumberUsed; }
    // The whole id when the server gave one, else the item key (gems made from static rows).
    int64_t GemId() const { return m_GemId >= 0 ? m_GemId : m_ItemKey; }

    // How a gem record's flaws are met. Strict (pushes and replies): null for fewer than six numbers
    // or two texts, or a points text that is not whole pairs of numbers. Lenient (the initial load):
    // missing numbers and texts read as 0 and empty, pairs are read while both members exist, and a
    // word that is no number ends its list with a warning.
    enum class RecordForm { Strict, Lenient };

    // The gem record of the server's gem lists: numbers [0] gem id, [1] NFT id, [2] wearing hero id,
    // [3] set type, [4] server class code, [5] quality; texts [0] points, [1] set points, each
    // "type,value,..." in pairs. Worn (used) when the hero id is above 0.
    static std::shared_ptr<ItemGem> FromRecord(const pbdson::CommonVector& record,
                                               RecordForm form = RecordForm::Strict);

    // The gems of a gem-list reply (900), one record a vector; a malformed record is logged and left out.
    static std::vector<std::shared_ptr<ItemGem>> FromGemList(const pbdson::ListCommonVector& reply);

    std::shared_ptr<ItemModel> Clone() const override;
    // A gem has no composed description; its own text stands in.
    std::string GetFullDesc() const override { return m_ItemDesc; }
};

class GemSetInfor {
public:
    GemSetInfor() = default;
    GemSetInfor(int setId, std::string setName) : m_SetId(setId), m_SetName(std::move(setName)) {}

    int m_SetId = -1;
    std::string m_SetName;
};
