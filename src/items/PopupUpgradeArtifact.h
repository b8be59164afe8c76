#pragma once
// Raises the star of the artifact a hero wears with material artifacts from the bag: materials move
// into slots, their worth fills the bar against the next star's cost, and the upgrade (255) sends every
// slot's materials. After each success the next star is offered, up to the type's highest.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"

namespace engine {
class SceneObject;
class Slider;
class Text;
}  // namespace engine
class GridPoolGroup;
class ItemArtifact;
class ItemArtifactUI;
class PopupItemInfo;
class SlotArtifactMaterial;
class SpineObject;

class PopupUpgradeArtifact : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/ItemInfo/PopupUpgradeArtifact";
    static constexpr const char* kEffectPath = "Spine/Misc2/Upgrade_item2";
    static constexpr int ITEM_ARTIFACT_UPGRADE = 255;
    static constexpr int kSlots = 4;
    // A material of this item key is worth a fixed amount a piece.
    static constexpr int kFixedWorthKey = 1;
    static constexpr int kFixedWorth = 10;

    static PopupUpgradeArtifact* ShowUp(int64_t heroId, std::shared_ptr<ItemArtifact> itemArtifact);
    static void RegisterTemplate();

    void Awake() override;
    void Start() override;
    void SetArtifactToUpgrade(int64_t heroId, std::shared_ptr<ItemArtifact> artifact);
    // Offers count of the material (at most what is left) to the slots.
    void AddMaterial(const std::shared_ptr<ItemArtifact>& material, int count);
    void ReturnMaterial(SlotArtifactMaterial& slot);
    // The slots' worth; also shows it against the cost.
    int CalculateFilledMaterialValue();
    void ButtonUpgradeClick();
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;
    void ClosePopup() override;

    engine::Ref<engine::SceneObject> m_GoScrollArtifact;
    engine::Ref<GridPoolGroup> m_PoolArtifact;
    std::vector<engine::Ref<SlotArtifactMaterial>> m_LstSlotMaterial;
    std::vector<std::shared_ptr<ItemArtifact>> m_ListItemArtifact;
    engine::Ref<ItemArtifactUI> m_ArtifactUI_1;
    engine::Ref<ItemArtifactUI> m_ArtifactUI_2;
    engine::Ref<engine::Text> m_TextMaterialFill;
    engine::Ref<engine::Slider> m_SliderMaterialFill;
    std::function<void()> m_UpgradeSuccessCallback;
    int m_ValueMaterialCost = 100;
    bool m_ArtifactUpgraded = false;
    int64_t m_HeroId = -1;
    int m_ArtifactKeyUpgrade = 1;
    int m_ArtifactStarUpgrade = 1;
    engine::Ref<SpineObject> m_SpineEffectUp;

private:
    void RebuildMaterialList();
    void OpenAddDialog(std::shared_ptr<ItemArtifact> material);
    // True when a slot took the copy.
    bool OfferToSlots(std::shared_ptr<ItemArtifact> copy);
    void SendUpgrade();

    engine::Ref<PopupItemInfo> m_AddDialog;
};
