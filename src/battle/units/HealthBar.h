#pragma once
// A unit's bar on the battle canvas: it follows the unit's head and shows HP, rage in up to three
// layers with a glow when full, level, faction and one icon per active buff with its stack count.
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Types.h"
#include "state/models/HeroFaction.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine

class ActionRepeatTimer;
class BattleHero;
class ClientBuffEffectData;

class IconStatusEffect : public engine::Behaviour {
public:
    int m_EffectId = -1;
    engine::Ref<engine::Image> m_ImageIcon;
    engine::Ref<engine::Text> m_TextNumber;

    // Icons are copied from the bar's own icon object.
    std::unique_ptr<engine::Component> Clone(engine::CloneMap& map) const override;
    // The count shows from 2 on.
    void SetEffectId(int effectId, int number);
    void SetPosition(engine::Vec2 point);
};

class HealthBar : public engine::Behaviour {
public:
    static constexpr const char* PATH_PREFAB = "Prefabs/Battle/Heroes/HealthBar";
    static constexpr int SIZE_ICON = 26;
    static constexpr int SPACING_ICON = 5;

    HealthBar();
    ~HealthBar() override;

    // The bar: HP fill, three rage layers with the glow, faction, level, name, a hidden debug text,
    // the icon row and its hidden icon to copy.
    static void RegisterTemplate();

    engine::Ref<BattleHero> m_HeroScript;
    float mScreenRatio = 1;
    engine::Ref<engine::Image> m_ImageHp;
    engine::Ref<engine::Image> m_ImageRage;
    engine::Ref<engine::Image> m_ImageRage2;
    engine::Ref<engine::Image> m_ImageRage3;
    engine::Ref<engine::Image> m_ImageFaction;
    engine::Ref<engine::Text> m_TextLevel;
    engine::Ref<engine::Text> m_TextHpPoint;
    engine::Ref<engine::SceneObject> m_GoRageBar;
    engine::Ref<engine::SceneObject> m_GoGroupIconEffect;
    engine::Ref<engine::SceneObject> m_PrefabIconEffect;
    std::vector<engine::Ref<engine::SceneObject>> m_LstGoIconEffect;
    std::unique_ptr<ActionRepeatTimer> m_ActionCheckIconStatus;
    engine::Ref<engine::SceneObject> m_GoSpineRageFull;
    engine::Ref<engine::Text> m_TextHeroName;
    float m_HealthValue = 1;

    void Start() override;
    void Update() override;

    void SetHeathBarValue(float value);
    // 999 (rounded half to even) hides the rage bar, glow and faction for good.
    void SetRageBarValue(float value);
    // The label stays empty.
    void SetHeroName(const std::string& heroName);
    void SetLevelAndFaction(int level, HeroFaction faction);
    void SetListIconEffect(const std::vector<ClientBuffEffectData>& list);
    void MapHeathBarToHero();
    void SetDebugPoint(long hpPoint, long atkPoint, long armorPoint, long hpMax);
    void TestLostHealth();

private:
    void CheckIconStatus();
};
