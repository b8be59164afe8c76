#pragma once
// The right half of the hero fusion screen: the target's figure, one material slot per recipe entry,
// auto-fill from the player's heroes, the fusion request (230 normal, 811 SS), the removal of the
// consumed heroes when the reply comes, and the flight of the material pictures into the target.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "state/models/FusingHeroSlotData.h"
#include "state/models/HeroFaction.h"
#include "state/models/ModelObject.h"

namespace engine {
class SceneObject;
class TreeBuilder;
}  // namespace engine
class CanvasHero;
class FusingHeroSet;
class HeroMaterialSlot;
class HeroModel;
class PanelLegendFusing;
class SpineObject;

class FusingStage : public engine::Behaviour {
public:
    static constexpr int FUSE_NORMAL = 100;
    static constexpr int FUSE_SS = 101;
    // Auto-fill serves at most this many slots, as a normal recipe has.
    static constexpr int kAutoFillSlots = 3;
    static constexpr float kFigureScale = 1.4f;
    static constexpr float kFlyDuration = 0.3f;
    static constexpr float kEmergeDelay = 0.8f;
    static constexpr float kEndDelay = 0.5f;
    static constexpr const char* kEmergeSpine = "Spine/Summoning/ShowUp/Show_up";
    static constexpr const char* kNotFilledKey = "MSG_FUSING_HERO_SCENE_NOT_FILL_FUSION";
    using HeroList = std::vector<std::shared_ptr<HeroModel>>;
    using IdList = std::vector<int64_t>;

    // The stage on b (path: b's path from the template root): figure, three slots, centre point, effect
    // container, emerge skeleton, detail and legend buttons, legend panel and the Fuse button.
    static void Build(engine::TreeBuilder& b, const std::string& path);

    // The ids auto-fill gives each of the first kAutoFillSlots requirements (null: a slot without one):
    // candidates are the unlocked heroes of faction in list order; the first slot takes the highest
    // levels, later ones the lowest, and no hero goes twice.
    static std::vector<IdList> PlanAutoFill(const HeroList& heroes, HeroFaction faction,
                                            const std::vector<const FusingHeroSlotData*>& requirements);

    void Awake() override;

    void SetFusingSet(std::shared_ptr<HeroModel> heroFusing, std::shared_ptr<FusingHeroSet> fusingSet);
    void ClearFusingStage();
    void AutoFillHeroToAllSlot();
    // Null without a recipe or while a slot is not full.
    std::optional<IdList> GetListMaterialHeroId() const;
    // The same over the recipe's first entries only.
    std::optional<IdList> GetListMaterialHeroIdSS() const;
    // The placed ids of every other slot, in slot order.
    IdList GetListHeroIdFillInSlots(int slotIndexNotCountIn) const;
    void ButtonFuseClick();
    // Takes the gear off every remembered hero but the first, removes them all from the inventory and
    // returns the gear records.
    std::vector<ModelObject> RemoveMaterialHeroFromInventory();
    engine::Routine DelayMakeFusingAnimation();
    void MakeFusingAnimation();
    void ButtonDetailClick();
    void ButtonLegendClick();

    int64_t TargetKey() const;

    std::vector<engine::Ref<HeroMaterialSlot>> m_LstHeroMaterialSlot;
    engine::Ref<CanvasHero> m_CanvasHero;
    engine::Ref<engine::SceneObject> m_GoPointCenter;
    engine::Ref<engine::SceneObject> m_GoEffectContainer;
    std::shared_ptr<FusingHeroSet> m_FusingSet;
    std::shared_ptr<HeroModel> m_HeroFusing;
    engine::Ref<SpineObject> m_SpineEmerge;
    engine::Ref<engine::SceneObject> m_GroupButtonDetail;
    IdList m_LstLastMaterialHeroId;
    engine::Ref<PanelLegendFusing> m_PanelLegend;
    engine::Ref<engine::SceneObject> m_SpineHero;
    int m_TypeFuse = FUSE_NORMAL;
    // The target key sent with the last request, for the screen's SS count on the reply.
    int64_t m_LastFusedHeroKey = 0;
    // The recipe entry each slot was given, by slot position (none for a slot the recipe does not reach):
    // what auto-fill and the flying pictures go by.
    std::vector<std::optional<FusingHeroSlotData>> m_SlotRequirement;

private:
    std::optional<IdList> CollectSlots(size_t count) const;
};
