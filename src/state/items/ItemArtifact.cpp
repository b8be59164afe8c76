/*
 * Answers price, star and effect questions for an artifact from its per-star tables. Effect text
 * and hero faction both go through LinesOfStar, which returns null after logging when the current
 * star has no entry.
 */
#include "state/items/ItemArtifact.h"

#include "engine/Debug.h"

int ItemArtifact::GetSellPrice() const {
    // Both bounds are checked before indexing: star 3 needs at least three prices and reads entry
    // 2.
    if (m_Star <= 0 || static_cast<int>(m_ListSellPrice->size()) < m_Star) return -1;
    return (*m_ListSellPrice)[m_Star - 1];
}

int ItemArtifact::GetMaxStar() const { return lstPoint ? static_cast<int>(lstPoint->size()) : 0; }

bool ItemArtifact::IsSameType(const ItemArtifact* other) const {
    return other != nullptr && IsSameType(other->m_ItemKey, other->m_Star);
}

// The pointer leads into the map held by lstPoint, so it must not outlive that map.
const std::vector<PointModel>* ItemArtifact::LinesOfStar() const {
    if (lstPoint) {
        auto it = lstPoint->find(m_Star);
        if (it != lstPoint->end()) return &it->second;
    }
    engine::Debug::Log(m_ItemName + " ----- Invalid artifact star: " + std::to_string(m_Star));
    return nullptr;
}

void ItemArtifact::SetHeroFactionActive() {
    const auto* lines = LinesOfStar();
    if (!lines) return;
    // Each line overwrites the one before; an empty list leaves the faction unchanged.
    for (const auto& line : *lines) m_FactionActiveHero = line.GetHeroFaction();
}

std::string ItemArtifact::GetArtifactEffect(HeroFaction heroFactionEquip, HeroClass heroClassEquip) const {
    const auto* lines = LinesOfStar();
    if (!lines) return {};
    std::string text;
    for (size_t i = 0; i < lines->size(); ++i) {
        if (i > 0) text += "\n";
        text += (*lines)[i].getPointDesc(heroFactionEquip, heroClassEquip);
    }
    return text;
}

std::shared_ptr<ItemModel> ItemArtifact::Clone() const { return std::make_shared<ItemArtifact>(*this); }
