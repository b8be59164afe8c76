#pragma once
// A stack of one artifact key at one star, with its stat lines per star; and the artifact records
// beside it (upgrade rows per colour, material requirements).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "state/items/ItemModel.h"
#include "state/models/HeroClass.h"
#include "state/models/HeroFaction.h"
#include "state/models/PointModel.h"

class ItemArtifact : public ItemModel {
public:
    ArtifactType m_Type = ArtifactType::GREEN;
    int m_Number = -1;
    int m_Star = 1;
    int m_NumberUsed = 0;
    int m_Release = 0;  // 1 when released to players
    // Sell price per star, entry star-1. Shared by clones.
    std::shared_ptr<std::vector<int>> m_ListSellPrice = std::make_shared<std::vector<int>>();
    // Stat lines per star; null = none. Shared by clones.
    std::shared_ptr<std::map<int, std::vector<PointModel>>> lstPoint;
    HeroFaction m_FactionActiveHero = HeroFaction::UNKNOWN;

    int GetNumberUnused() const { return m_Number - m_NumberUsed; }
    // -1 when the star is below 1 or has no price entry.
    int GetSellPrice() const;
    // The number of stars that have stat lines.
    int GetMaxStar() const;
    bool IsSameType(const ItemArtifact* other) const;
    bool IsSameType(int artifactKey, int star) const { return m_ItemKey == artifactKey && m_Star == star; }
    // The last stat line of the current star decides; an unknown star is logged and changes nothing.
    void SetHeroFactionActive();
    // The current star's stat texts, one per line; empty (and logged) for an unknown star.
    std::string GetArtifactEffect(HeroFaction heroFactionEquip, HeroClass heroClassEquip) const;

    std::shared_ptr<ItemModel> Clone() const override;
    int64_t GetNumber() const override { return m_Number; }
    std::string GetFullDesc() const override { return m_ItemDesc; }

private:
    const std::vector<PointModel>* LinesOfStar() const;
};

// One row per artifact colour.
class ArtifactUpgradeInfo {
public:
    ArtifactType m_Type = ArtifactType::BLUE;
    int m_BaseValue = 20;
    int m_UpgradeCost = 40;
    int m_MaxStar = 4;
};

class ArtifactMaterial {
public:
    ArtifactMaterial(int artifactKey, int star, int number = 0)
        : m_ArtifactKey(artifactKey), m_Star(star), m_Number(number) {}

    int m_ArtifactKey;
    int m_Star;
    int m_Number;
};
