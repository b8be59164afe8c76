#pragma once
// One saved artifact-amulet pair of the tool equipment tab: its artifact and amulet slots (each opens its
// picker), the workspace record shown, and a save button that stores the pair in the workspace under the
// slot's number and applies it to the hero shown.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Types.h"
#include "tools/DataCacheToServe.h"

namespace engine {
class TreeBuilder;
}
class HeroSlotArtifact;
class HeroSlotStone;

class SlotAA : public engine::Behaviour {
public:
    static constexpr const char* kToastIncomplete = "Chọn bảo vật à amulet đi!!!";

    // A slot child of the node being built, its save button passing slotIndex.
    static void BuildChild(engine::TreeBuilder& parent, const std::string& name, engine::Vec2 position,
                           int slotIndex);

    void Start() override;
    void Init(const SlotAACachedData& record);
    void SaveHeroId(int64_t heroId) { m_HeroId = heroId; }
    void OnSlotArtifactClickV2();
    void ShowAllAmuletV2();
    void OnClickSaveData(int slotIndex);
    void OnClickSave() { OnClickSaveData(m_SlotIndex); }

    engine::Ref<HeroSlotArtifact> m_HeroSlotArtifact;
    engine::Ref<HeroSlotStone> m_HeroSlotStone;
    std::shared_ptr<SlotAACachedData> m_SlotAACachedData;
    int m_AmuletId = -1;
    int m_AmuletIndex = -1;
    int m_AmuletEffect = -1;
    int m_ArtifactId = -1;
    // The whole 64-bit id, so the saved pair equips the hero it names.
    int64_t m_HeroId = -1;
    int m_SlotIndex = 0;
};
