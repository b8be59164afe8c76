#include "heroes/LineupAuraInfo.h"

#include "engine/Shutdown.h"

CollectionAura& CollectionAura::GetInstance() {
    auto& instance = engine::InstanceSlot<CollectionAura>();
    if (!instance) instance = std::make_unique<CollectionAura>();
    return *instance;
}

void CollectionAura::ResetInstance() { engine::InstanceSlot<CollectionAura>().reset(); }

std::shared_ptr<LineupAuraInfo> CollectionAura::GetAura(int auraId) const {
    for (const auto& aura : m_LstAuraInfo) {
        if (aura && aura->m_AuraId == auraId) return aura;
    }
    return nullptr;
}
