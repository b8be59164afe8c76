#pragma once
// Raises a 4-star hero to 5 stars or a 5-star hero to 6 by consuming heroes: the next-star recipe as
// material slots, the first one filled at once, and the fusion request (230) with the hero first.
// Nothing in the client hands it a hero: Open puts the built-in panel on the canvas for a script.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/MonoEventHandler.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine
class HeroMaterialSlot;
class HeroModel;
class HeroStars;
class ItemModel;

class PanelHeroBreakthrough : public MonoEventHandler {
public:
    static constexpr const char* kTemplatePath = "Prefabs/HeroInfo/PanelHeroBreakthrough";
    static constexpr int kSlotCount = 3;

    static void RegisterTemplate();
    // The panel under parent (the top canvas when null); null when the template is missing.
    static PanelHeroBreakthrough* Open(engine::SceneObject* parent = nullptr);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void SetHeroModel(std::shared_ptr<HeroModel> model);
    void ButtonBreakthroughClick();
    void ButtonCloseClick();
    std::vector<int64_t> GetListHeroIdFillInSlots(int slotIndexNotCountIn) const;
    void SetShowNameTag(bool show);
    void AutoFillHeroToAllSlot();
    std::vector<std::shared_ptr<ItemModel>> DeleteMaterialHeroFromInventory();

    static engine::Ref<PanelHeroBreakthrough> Instance;

    engine::Ref<HeroStars> m_HeroStarCurrent;
    engine::Ref<HeroStars> m_HeroStarNext;
    engine::Ref<engine::Text> m_TextLevelMax;
    engine::Ref<engine::Text> m_TextSkill;
    std::vector<engine::Ref<HeroMaterialSlot>> m_LstHeroMaterialSlot;
    engine::Ref<engine::SceneObject> m_LayoutSlots;
    std::shared_ptr<HeroModel> m_HeroModel;
};
