#pragma once
// The first battle test editor's record popup: the hero's head, name and slot, star, tier and level,
// the seventeen statistics (or the full figure in picture mode) and the skill buttons. Typed values go
// into the record with changeValue. It belongs to its editor and is shown and hidden.
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class InputField;
class SceneObject;
class Text;
}  // namespace engine
class BattleHeroTest;
class ButtonSkillInforTest;
class CanvasHero;
class HeroModel;
class PopupFormationTest;

class PopupHeroStat : public engine::Behaviour {
public:
    // Statistics inputs: "Detail/InputField" + n.
    static constexpr int kInputCount = 17;

    engine::Ref<engine::Image> iconHero;
    engine::Ref<engine::Text> labelName;
    engine::Ref<engine::InputField> star;
    engine::Ref<engine::InputField> tier;
    engine::Ref<engine::InputField> level;
    std::shared_ptr<BattleHeroTest> mHero;
    engine::Ref<PopupFormationTest> currentFormation;
    std::vector<engine::Ref<ButtonSkillInforTest>> m_LstSkillButton;
    engine::Ref<engine::SceneObject> layoutGrp;
    engine::Ref<engine::SceneObject> goDetail;
    engine::Ref<engine::SceneObject> goPreview;
    engine::Ref<CanvasHero> m_CanvasHero;
    engine::Ref<engine::SceneObject> goToggle;
    bool modeAvatar = false;

    void setData(std::shared_ptr<BattleHeroTest> hero);
    void setStar();
    void changeMode();
    // Stops at the first input that is not a number; what was applied before it stays.
    void changeValue();
    void removeHero();
    void Show(bool on);

    // The statistics inputs of a popup under root ("Detail/InputField" + n), numbered by point index:
    // BASE_ATTACK and BASE_ARMOR share inputs 0 and 1.
    static engine::InputField* StatInput(engine::SceneObject* root, int pointIndex);
    // point[i] written into its input, i = 0..16.
    static void ShowStats(engine::SceneObject* root, const BattleHeroTest& hero);
    // The inputs read back into point[i], i = 0..16; values of i above 4 below 0 become 0 (and are
    // rewritten). False at the first input that is not a number.
    static bool ReadStats(engine::SceneObject* root, BattleHeroTest& hero);
    // The static model's skills on the buttons: found ones shown with their texts, the rest hidden.
    static void ShowSkills(const std::vector<engine::Ref<ButtonSkillInforTest>>& buttons,
                           const engine::Ref<engine::SceneObject>& layout, const HeroModel& model);
    // A copy of the static model of the record's key (blank when the table has none); a record of key 0
    // made from text shows its own model.
    static std::shared_ptr<HeroModel> ModelOf(const BattleHeroTest& hero);
    // "ID: " key + sep + name + " - Pos " pos.
    static std::string Label(const BattleHeroTest& hero, const std::string& name, const char* sep);
};
