#pragma once
// The line-up popup every battle mode opens: the player fills the teams from the hero picker, moves
// heroes on the formation panel, looks at the enemy, picks a pet per team and presses the action
// button, which hands the finished line-up (the caller's own object when one was given) to the
// caller's callback and closes the popup. It never asks the server about the line-up itself.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Types.h"
#include "formation/HeroesFormation.h"
#include "formation/ModePlay.h"
#include "formation/lineup/FormationHeroList.h"
#include "formation/lineup/PanelFormation.h"
#include "frame/base/BasePopup.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine
class AuraNew;
class BoxAuraInBattle;
class FormationButtonManeger;
class FormationEnemyData;
class HeroModel;
class HeroRuleModel;
class HeroesFormationRule;
class PanelFormationEnemy;
class PetHeadUI;

class PopupFormationDynamic : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Common/PopupFormationDynamic";
    static constexpr int32_t kStaminaNeedPerBattle = 240;
    static constexpr float kBoxShowSeconds = 0.5f;

    using HeroList = std::vector<std::shared_ptr<HeroModel>>;
    using ActionCallback = std::function<void(std::shared_ptr<HeroesFormation>)>;

    // Every argument may be null: a new line-up, no enemy, the default rule, all the player's heroes.
    // A given line-up, rule and hero list are the caller's own objects and are changed in place.
    static PopupFormationDynamic* ShowUp(std::shared_ptr<HeroesFormation> teamSaved,
                                         std::shared_ptr<FormationEnemyData> teamEnemy,
                                         std::shared_ptr<HeroesFormationRule> formationRule,
                                         std::shared_ptr<HeroList> lstHeroes);
    static PopupFormationDynamic* ShowUp(ModePlay mode, std::shared_ptr<HeroesFormation> teamSaved,
                                         std::shared_ptr<FormationEnemyData> teamEnemy,
                                         std::shared_ptr<HeroesFormationRule> formationRule,
                                         std::shared_ptr<HeroList> lstHeroes, float countdownTime);
    static PopupFormationDynamic* ShowUpForTrial(ModePlay mode, std::shared_ptr<HeroesFormation> teamSaved,
                                                 std::shared_ptr<FormationEnemyData> teamEnemy,
                                                 std::shared_ptr<HeroesFormationRule> formationRule,
                                                 std::shared_ptr<HeroList> lstHeroes, float countdownTime,
                                                 float energyBattle);
    static void RegisterTemplate();

    // Filling: the first opening's, and the mode openings' (which record the mode and the countdown).
    void Init(std::shared_ptr<HeroesFormation> teamSaved, std::shared_ptr<FormationEnemyData> teamEnemy,
              std::shared_ptr<HeroesFormationRule> formationRule, std::shared_ptr<HeroList> lstHeroes);
    void Init(ModePlay mode, std::shared_ptr<HeroesFormation> teamSaved,
              std::shared_ptr<FormationEnemyData> teamEnemy,
              std::shared_ptr<HeroesFormationRule> formationRule, std::shared_ptr<HeroList> lstHeroes,
              float countdownTime);
    // The last team's action title and the action.
    void SetActionCallback(const std::string& titleAction, ActionCallback cb);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    // The frame's closing, then cbClose; never the action callback.
    void ClosePopup() override;

    void OnTabActive(int teamIndex);
    void UpDateUI();
    void OnHeroHeadClick(std::shared_ptr<HeroModel> hero);
    void HeroRemoveFromFormation(int64_t heroId);
    void ButtonActionClick();
    void OnClikcClear();
    void OnClickShowHeroList();
    void OnClickHideHeroList();
    void OnClickDetailGuildSkill(int side);
    void OnClickPetHead();
    FormationHeroList* GetFormationHeroList() const { return m_PanelHeroList.get(); }

    // The judged hero of the id, null when the popup does not offer it.
    std::shared_ptr<HeroRuleModel> FindJudgedHero(int64_t heroId) const;
    // The maximum heroes of team t under the rule in force.
    int MaxHeroInTeam(int team) const;
    const HeroList& JudgedHeroModels() const { return m_LstJudgedHero; }
    HeroesTeam* CurrentTeam();

    std::shared_ptr<HeroesFormation> m_heroformation;
    std::shared_ptr<FormationEnemyData> m_enemy;
    std::shared_ptr<HeroesFormationRule> m_Rule;
    std::shared_ptr<HeroesFormationRule> m_FormationRule;
    std::vector<std::shared_ptr<HeroRuleModel>> m_LstAllHeroRuleModel;
    int32_t currTeam = 0;
    int64_t curPower = 0;
    uint32_t m_minHero = 1;
    ActionCallback m_ButtonActionClickCb;
    std::function<void()> cbClose;
    std::function<void()> m_LoadDataDoneCB;
    std::string str_continue;
    std::string str_lastStringAction = "Tấn công";
    float m_TimeCountdown = 0;
    float m_EnergyBattleForTrial = 0;
    int32_t m_StaminaNeedPerBattle = kStaminaNeedPerBattle;
    int32_t m_PinNeedPerBattle = 1;

    engine::Ref<FormationHeroList> m_PanelHeroList;
    engine::Ref<PanelFormation> m_PanelFormation;
    engine::Ref<PanelFormationEnemy> m_PanelFormationEnemy;
    engine::Ref<FormationButtonManeger> m_FormaitonManeger;
    engine::Ref<AuraNew> m_Aura;
    engine::Ref<BoxAuraInBattle> m_Aura2;
    engine::Ref<PetHeadUI> m_PetHeadUI;
    engine::Ref<engine::Text> m_TxtPower;
    engine::Ref<engine::Text> m_TxtAction;
    engine::Ref<engine::Text> m_TxtAction2;
    engine::Ref<engine::SceneObject> go_Attack;
    engine::Ref<engine::SceneObject> go_Next;
    engine::Ref<engine::SceneObject> go_Attack2;
    engine::Ref<engine::SceneObject> go_Next2;
    engine::Ref<engine::Image> m_ImgCostPvp;
    engine::Ref<engine::Image> m_ImgCostPvp2;
    engine::Ref<engine::SceneObject> m_GoCostPve;
    engine::Ref<engine::SceneObject> m_GoCostPve2;
    engine::Ref<engine::Text> m_TxtCost;
    engine::Ref<engine::Text> m_TxtCost2;
    engine::Ref<engine::SceneObject> m_GoBoxFormationHero;
    engine::Ref<engine::SceneObject> m_GoPointShowBoxHero;
    engine::Ref<engine::SceneObject> m_GoButtonAction;
    engine::Ref<engine::Button> m_BtnShowHero;
    engine::Ref<engine::SceneObject> m_GoTimer;
    engine::Ref<engine::Text> m_TxtTimer;
    engine::Ref<engine::SceneObject> m_GoPin;
    engine::Ref<engine::Text> m_TxtEnergy;
    engine::Ref<engine::Image> m_ImgGuildSkillLeft;
    engine::Ref<engine::Image> m_ImgGuildSkillRight;

private:
    void Fill(std::shared_ptr<HeroesFormation> teamSaved, std::shared_ptr<FormationEnemyData> teamEnemy,
              std::shared_ptr<HeroesFormationRule> formationRule, std::shared_ptr<HeroList> lstHeroes,
              bool dropTired);
    void CleanLineUp(bool dropTired);
    void SetAuraNew();
    void SetAuraEnemyNew();
    void CalculateStamina();
    void ShowTimer();
    void RequestNftHeroes();
    void ShowBoxHero();
    bool IsLastTeam() const;
    engine::Routine EndOfFirstFrame();
    static void ResetStaticMode();

    HeroList m_LstJudgedHero;
    std::unordered_map<int64_t, size_t> m_JudgedIndex;
    bool m_HasMode = false;
    // Where the hero box rests when shown, read once before any slide moves it.
    std::optional<engine::Vec3> m_BoxHome;
};
