#pragma once
// A hero stone: its type, stars, prices and up to three effects, with the per-faction costs of its epic
// upgrade and conversion.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "state/models/HeroFaction.h"
#include "state/models/PointModel.h"

// One effect of a stone: its stat lines.
class EffectStone {
public:
    std::vector<PointModel> m_PointModels;
};

// The costs of the epic upgrade and conversion of a stone for one faction (reward previews).
class HeroUpgradeStoneFactionData {
public:
    HeroUpgradeStoneFactionData() = default;
    HeroUpgradeStoneFactionData(HeroFaction heroFaction, std::vector<int64_t> lstDataUpgrade,
                                std::vector<int64_t> lstDataConvert)
        : m_HeroFaction(heroFaction),
          m_ListDataUpgrade(std::move(lstDataUpgrade)),
          m_ListDataConvert(std::move(lstDataConvert)) {}

    HeroFaction m_HeroFaction = HeroFaction::UNKNOWN;
    std::vector<int64_t> m_ListDataUpgrade;
    std::vector<int64_t> m_ListDataConvert;
};

class HeroStoneModel {
public:
    HeroStoneModel() = default;
    HeroStoneModel(int stoneId, std::string stoneName, int stoneType, int star)
        : m_StoneId(stoneId), m_StoneName(std::move(stoneName)), m_StoneType(stoneType), m_Star(star) {}

    int m_StoneId = -1;  // the next stone of an upgrade has id + 1
    std::string m_StoneName = "Twilight";
    int m_StoneType = 1;  // picks the picture and the frame
    int m_Star = 1;
    int m_UpgradePelkCost = 1;
    int m_ConvertPelkCost = 1;
    int m_RetainAttributeGemCost = 1;
    int m_LevelMax = 10;
    // Shared by clones.
    std::shared_ptr<std::vector<EffectStone>> m_Effects = std::make_shared<std::vector<EffectStone>>();
    std::string m_DescEffect;
    std::shared_ptr<std::vector<HeroUpgradeStoneFactionData>> m_LstDataEpic =
        std::make_shared<std::vector<HeroUpgradeStoneFactionData>>();

    // The epic upgrade (conversion) cost of the first entry of the faction; a new empty list when none.
    std::vector<int64_t> GetListLongUpgradeEpic(HeroFaction faction) const;
    std::vector<int64_t> GetListLongConvertEpic(HeroFaction faction) const;
    // An effect in the server's form, one object {"clazz", "faction", "point": [type, value, ...]}, as
    // its readable line followed by " "; any other text unchanged.
    static std::string parseDesc(const std::string& desc);

    // Member-wise copy: the lists stay shared.
    std::shared_ptr<HeroStoneModel> Clone() const { return std::make_shared<HeroStoneModel>(*this); }
};
