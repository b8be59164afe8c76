/*
 * Keeps the one aura collection in a function-local pointer: first use creates it, a reset drops
 * it, and a later use starts a new empty one, with the shutdown hook registered just once.
 */
#include "heroes/LineupAuraInfo.h"

#include "engine/Shutdown.h"

namespace {

std::unique_ptr<CollectionAura>& Instance() {
    static std::unique_ptr<CollectionAura> instance;
    return instance;
}

}  // namespace

CollectionAura& CollectionAura::GetInstance() {
    auto& instance = Instance();
    if (!instance) {
        static const bool registered = [] {
            engine::RegisterShutdownHook([] { ResetInstance(); });
            return true;
        }();
        (void)registered;
        instance = std::make_unique<CollectionAura>();
    }
    return *instance;
}

void CollectionAura::ResetInstance() { Instance().reset(); }

std::shared_ptr<LineupAuraInfo> CollectionAura::GetAura(int auraId) const {
    // Null rows are skipped.
    for (const auto& aura : m_LstAuraInfo) {
        if (aura && aura->m_AuraId == auraId) return aura;
    }
    return nullptr;
}
