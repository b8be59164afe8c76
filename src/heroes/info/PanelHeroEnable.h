#pragma once
// The panel of heroes of 10 stars and more: what one more star would need (promotion stones and
// material heroes by condition) with the e-skill it unlocks, the regression button, or the embedded
// Lua upgrade panel. Its enable button checks the materials and sends nothing. Nothing in the client
// hands it a hero: Open puts the built-in panel on the canvas for a script.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/MonoEventHandler.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine
class AutoWarningResource;
class AwakenConditionSet;
class BoxSkillDesc;
class HeroMaterialSlot;
class HeroModel;
class HeroStars;
class ItemModel;
class TouchAndReleaseHandler;

class PanelHeroEnable : public MonoEventHandler {
public:
    static constexpr const char* kTemplatePath = "Prefabs/HeroInfo/PanelHeroEnable";
    static constexpr const char* kPanelEpSaoPath = "_Pack2/EventLua/EventEpSao/Prefabs/PanelEpSao";
    static constexpr const char* kBuiltInEpSaoScript = "_Pack2/EventLua/EventEpSao/LuaScript/PanelEpSao";
    static constexpr const char* kUnlockColor = "#E32C2C";
    static constexpr int kSlotCount = 4;
    using ConditionSetSource = std::function<const AwakenConditionSet*(int star)>;

    // The panel and the built-in copy of the Lua panel.
    static void RegisterTemplate();
    // The panel under parent (the top canvas when null); null when the template is missing.
    static PanelHeroEnable* Open(engine::SceneObject* parent = nullptr);

    void Start() override;

    void SetHeroModel(std::shared_ptr<HeroModel> model);
    void ButtonAwakenClick();
    void ButtonRegressClick();
    void ButtonBeyondMaxSkillClick();
    void ButtonCloseClick();
    void LoadEnableBox();
    void LoadMaxStarBox();
    void LoadBeyondMaxStarBox();
    void LoadPanelEpSao();
    bool IsGermaEnable() const;
    static bool RequestConfigVoid();
    void SetBgrBoxImage();
    std::vector<int64_t> GetListHeroIdFillInSlots(int slotIndexNotCountIn) const;
    void AutoFillHeroToAllSlot();
    std::vector<std::shared_ptr<ItemModel>> DeleteMaterialHeroFromInventory();

    std::shared_ptr<HeroModel> m_HeroModel;
    engine::Ref<HeroStars> m_StarNext;
    std::vector<engine::Ref<HeroMaterialSlot>> m_LstHeroMaterialSlot;
    engine::Ref<engine::SceneObject> m_LayoutSlots;
    engine::Ref<engine::Text> m_TextLevelMax;
    engine::Ref<engine::Text> m_TextPromotionStone;
    engine::Ref<AutoWarningResource> m_WarningPromotionStone;
    engine::Ref<engine::Image> m_ImageESkill;
    engine::Ref<TouchAndReleaseHandler> m_TouchESkill;
    engine::Ref<BoxSkillDesc> m_BoxSkillDesc;
    engine::Ref<engine::SceneObject> m_GoMaterialText;
    engine::Ref<engine::SceneObject> m_GoEnableBox;
    engine::Ref<engine::SceneObject> m_GoMaxStarBox;
    engine::Ref<engine::SceneObject> m_GoBeyondMaxStarBox;
    engine::Ref<engine::SceneObject> m_GoPanelEpSaoParent;
    engine::Ref<engine::SceneObject> m_GoPanelEpSao;
    std::vector<engine::Ref<engine::SceneObject>> m_LstGoButtonRegress;
    engine::Ref<engine::Image> m_ImageBoxBgr;
    // Where the condition sets come from: the built-in awakening data unless a caller gives more.
    ConditionSetSource m_ConditionSetOf;

private:
    const AwakenConditionSet* ConditionSetOf(int star) const;
    void ShowOnly(const engine::Ref<engine::SceneObject>& box);
    void OpenReplaceScene();
};
