#pragma once
// The special-equipment tab: the epic weapon and armor with their levels, bonuses and tiers.
#include <memory>
#include <string>

#include "engine/Ref.h"
#include "frame/base/MonoEventHandler.h"

namespace engine {
class Image;
class SceneObject;
class Text;
class TreeBuilder;
}  // namespace engine
class CurvedItem;
class HeroModel;
enum class HeroClass : int;
enum class HeroFaction : int;

class PanelSpecialEquip : public MonoEventHandler {
public:
    static constexpr const char* kAtlas = "HeroSpecialEquip";
    static constexpr const char* kHelpKey = "key_help_special_equip";
    static constexpr int TYPE_ATTACK = 0;
    static constexpr int TYPE_ARMOR = 1;

    // Builds the tab's widgets under the object being built and adds this component to it; the hero
    // screen's template calls it for the tab's content object.
    static void BuildTab(engine::TreeBuilder& b);

    void SetHeroModel(std::shared_ptr<HeroModel> model);
    void SetDataPanel(std::shared_ptr<HeroModel> heroModel);
    void ReLoadData();

    void OnUpgradeAttackClick();
    void OnUpgradeHpClik();
    // 264 for the kept hero; the hero screen handles the reply.
    void RequestUnLockData();
    void OnButtonHelpClick();
    // Handles the re-roll reply 268.
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    // Sprite names of the atlas and the faction's name; empty outside the table.
    static std::string ClassSpriteName(HeroClass heroClass);
    static std::string FactionSpriteName(HeroFaction faction);
    static std::string GetFactionName(HeroFaction faction);
    void LoadImgClass(HeroClass heroClass);
    void LoadImgFaction(HeroFaction faction);

    std::shared_ptr<HeroModel> heroModel;

    // Weapon.
    engine::Ref<engine::Text> m_TextLevelAttack;
    engine::Ref<engine::Text> m_TextAttackNormal;
    engine::Ref<engine::Text> m_TextAttackPercent;
    engine::Ref<engine::SceneObject> m_GoLockAttack;
    engine::Ref<engine::Image> m_ImgClass;
    engine::Ref<engine::SceneObject> m_GoStarAttack;
    engine::Ref<CurvedItem> m_StarAttack;
    engine::Ref<engine::SceneObject> m_GoNotifyAttack;
    engine::Ref<engine::Text> m_TextClassName;
    // Armor.
    engine::Ref<engine::Text> m_TextLevelArmor;
    engine::Ref<engine::Text> m_TextArmorNormal;
    engine::Ref<engine::Text> m_TextArmorPercent;
    engine::Ref<engine::SceneObject> m_GoNotifyArmor;
    engine::Ref<engine::SceneObject> m_GoLockArmor;
    engine::Ref<engine::Image> m_ImgFaction;
    engine::Ref<engine::SceneObject> m_GoStarArmor;
    engine::Ref<CurvedItem> m_StarArmor;
    engine::Ref<engine::Text> m_TextFactionName;
    // The re-roll popup's object, while one is open.
    engine::Ref<engine::SceneObject> m_GoPopupReroll;

private:
    void OpenUpgrade(int type);
};
