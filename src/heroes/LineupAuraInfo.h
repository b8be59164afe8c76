#pragma once
// The line-up auras: one row of the aura table, and the single collection the table loader fills.
#include <memory>
#include <string>
#include <utility>
#include <vector>

class LineupAuraInfo {
public:
    LineupAuraInfo() = default;
    LineupAuraInfo(int auraId, std::string auraName, std::string auraDesc, int numFortress, int numAbyss,
                   int numForest, int numShadow, int numDark, int numLight)
        : m_AuraId(auraId),
          m_AuraDesc(std::move(auraDesc)),
          m_AuraName(std::move(auraName)),
          m_NumFortress(numFortress),
          m_NumAbyss(numAbyss),
          m_NumForest(numForest),
          m_NumShadow(numShadow),
          m_NumDark(numDark),
          m_NumLight(numLight) {}

    int m_AuraId = -1;
    std::string m_AuraDesc;
    std::string m_AuraName;
    // Heroes of each faction the aura needs.
    int m_NumFortress = 0;
    int m_NumAbyss = 0;
    int m_NumForest = 0;
    int m_NumShadow = 0;
    int m_NumDark = 0;
    int m_NumLight = 0;
};

class CollectionAura {
public:
    // The single collection, made empty on first use; engine shutdown drops it.
    static CollectionAura& GetInstance();
    static void ResetInstance();

    std::vector<std::shared_ptr<LineupAuraInfo>> m_LstAuraInfo;

    // The first aura with the id; null when none.
    std::shared_ptr<LineupAuraInfo> GetAura(int auraId) const;
};
