#pragma once
// Upgrades a worn stone to the next id or converts it (rolls a candidate effect kept only on save),
// paid in Pelk tokens and, by the hero's faction, epic materials. Box 1 shows the current stone, box 2
// the next one or the candidate.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "frame/base/BasePopup.h"
#include "state/models/HeroFaction.h"

namespace engine {
class Image;
class SceneObject;
class Text;
class Transform;
}  // namespace engine
class AutoWarningResource;
class BoxStoneInfo;
class HeroStoneModel;
class SpineObject;

class PopupUpgradeHeroStone : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/HeroInfo/PopupUpgradeHeroStone";
    static constexpr const char* kEffectSpine = "Spine/Misc2/Upgrade_item1";
    static constexpr int MODE_UPGRADE = 1;
    static constexpr int MODE_CONVERT = 2;
    static constexpr const char* STONE_ATTRIBUTE_UNKOWN = "????";
    static constexpr const char* STONE_MAXED = "Maxed";

    static PopupUpgradeHeroStone* ShowUp(int64_t heroId, int stoneId, int mode);
    static void RegisterTemplate();

    void Start() override;
    void SetHeroStone(int64_t heroId, int stoneId, int mode);
    void SetStone1(std::shared_ptr<HeroStoneModel> stone);
    void ButtonUpgradeClick();
    void ButtonConvertClick();
    void ButtonSaveClick();
    // Closes as a popup does, then reloads the open hero screen.
    void ClosePopup() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    int m_Mode = MODE_UPGRADE;
    int64_t m_HeroId = -1;
    HeroFaction m_HeroFaction = HeroFaction::UNKNOWN;
    int m_InitStoneId = -1;
    std::shared_ptr<HeroStoneModel> m_stone1;
    engine::Ref<BoxStoneInfo> m_BoxStone1;
    engine::Ref<BoxStoneInfo> m_BoxStone2;
    engine::Ref<engine::Text> m_TextPelkCost;
    engine::Ref<AutoWarningResource> m_WarningPelk;
    engine::Ref<engine::Text> m_TextTitle;
    engine::Ref<engine::SceneObject> m_GroupActionUpgrade;
    engine::Ref<engine::SceneObject> m_GroupActionConvert;
    engine::Ref<engine::SceneObject> m_GoButtonSave;
    engine::Ref<engine::SceneObject> m_GoButtonSaveDisable;
    engine::Ref<engine::SceneObject> m_GoButtonUpgrade;
    engine::Ref<engine::SceneObject> m_GoArrowConvert;
    engine::Ref<engine::SceneObject> m_GoBoxMaxLevel;
    engine::Ref<engine::SceneObject> m_ParrentEpicUpgrade;
    engine::Ref<engine::SceneObject> m_ParrentEpicConvert;
    std::vector<engine::Ref<engine::SceneObject>> lstGoItemEpicUpgrade;
    std::vector<engine::Ref<engine::SceneObject>> lstGoItemEpicConvert;
    engine::Ref<engine::Image> m_GoBgrUpgrade;
    engine::Ref<engine::Transform> m_GoBgrField;
    engine::Ref<engine::Transform> m_GoBoxField;
    engine::Ref<engine::Transform> m_GoBoxContainer;
    engine::Ref<engine::Text> m_TxtEffStone1;
    engine::Ref<SpineObject> m_SpineEffectBox1;
    engine::Ref<SpineObject> m_SpineEffectBox2;

private:
    // A copy of the table's stone with that effect text; null when the table lacks it.
    static std::shared_ptr<HeroStoneModel> StoneWithEffect(int stoneId, const std::string& effect);
    void ShowBox2(const std::shared_ptr<HeroStoneModel>& stone);
    void ShowEpicMaterials(const std::vector<int64_t>& cost, engine::SceneObject* parent,
                           std::vector<engine::Ref<engine::SceneObject>>& cells);
    // True (and the toast) when the player holds fewer Pelk tokens than cost.
    static bool ShortOfPelk(int cost);
    void PlayUpgradeEffect(const engine::Ref<SpineObject>& effect);
    engine::Routine LoadEffectsLater();
};
