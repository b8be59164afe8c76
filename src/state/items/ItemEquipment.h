#pragma once
// A stack of one equipment key: pieces owned and worn, forging data and stat lines.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "state/items/ItemModel.h"
#include "state/models/HeroClass.h"
#include "state/models/PointModel.h"

class ItemEquipment : public ItemModel {
public:
    int64_t m_Number = -1;  // pieces owned
    int m_Star = 1;
    int m_CostForge = -1;                               // gold cost to forge it
    int m_MaterialItemKey = -1;                         // equipment key consumed by forging
    int m_MaterialNumber = 3;                           // pieces of material needed
    int m_NumberUsed = 0;                               // pieces worn by heroes
    std::shared_ptr<std::vector<PointModel>> lstPoint;  // null = none; shared by clones
    EquipmentType m_Type = EquipmentType::ACCESSORY;
    EquipmentQuality m_Quality = EquipmentQuality::GRAY;

    int64_t GetNumberUnused() const { return m_Number - m_NumberUsed; }
    // The translated slot name for types 1-4; empty otherwise.
    std::string GetItemTypeInString() const;
    // The hero class of the first stat line restricted to a class; UNKNOWN when none is.
    HeroClass GetDedicatedHeroClass() const;

    // "Item equipment: " + key + " - number:" + number.
    std::string ToString() const override;
    std::shared_ptr<ItemModel> Clone() const override;
    int64_t GetNumber() const override { return m_Number; }
    // Stat lines, the tag line, then the equipment set's name and effect lines when a set holds the key.
    std::string GetFullDesc() const override;
};
