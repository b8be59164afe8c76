#pragma once
// The broken-space events: horns (the event item) pay for battles with monster line-ups, fought as a
// replayed battle or swept several turns at once; more horns are bought with gems (8013). Template 13
// (PanelBrokenSpaceEvent) shows a row of missions and fights with 600; template 113
// (PanelBrokenSpaceEvent2) a path of stages of which only the current one can be fought, with 602.
// A battle returns to the event centre on tab 1 with this event; a sweep stays and reloads the event.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "events/GameEventData.h"
#include "frame/base/MonoEventHandler.h"
#include "frame/timers/TimeStruct.h"

namespace engine {
class Image;
class SceneObject;
class Sprite;
class Text;
}  // namespace engine
class HeroesFormation;
class ItemMissionBrokenSpace;
class PopupEnemyInfo;
class PopupFormationDynamic;

class StageBroken : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/GameEvent/StageBroken";
    static constexpr const char* kIconAttack = "Images/BrokenSpaceNew/icon_attack";
    static constexpr const char* kLine = "Images/BrokenSpaceNew/line";
    static constexpr const char* kIconLightAttack = "Images/BrokenSpaceNew/icon_light_attack";
    static constexpr const char* kLightLine = "Images/BrokenSpaceNew/light_line";

    void InitData(const StageBrokenSpace& data);
    void AtkClick();

    engine::Ref<engine::Image> imgIcon;
    engine::Ref<engine::Image> imgPath;
    engine::Ref<engine::SceneObject> m_Marker;
    std::function<void(const StageBrokenSpace&)> clickCb;
    StageBrokenSpace m_Data;
};

// What both templates share: the horn count, countdown, enemy view, battle, sweep and horn purchase.
class BrokenSpacePanel : public MonoEventHandler {
public:
    // The stage or mission on the enemy view: monsters, reward, health, title and the mission id sent.
    struct Target {
        int missionId = 0;
        std::vector<std::shared_ptr<MonsterModel>> monsters;
        BonusModel reward;
        float percentHp = 0;
        bool allowAttack = true;
        bool attackForm = false;  // the 113 form, with the attack switch and the stage name
        std::string title;
    };

    void HelpClick();
    void BuyClick();
    void Update() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;
    int64_t HornsOwned() const;

    engine::Ref<engine::Text> m_NumberMaterial;
    engine::Ref<engine::Image> m_ImgMaterial;
    engine::Ref<engine::Text> m_TimeCountdown;
    engine::Ref<engine::Text> m_TimeLabel;
    bool isSmash = false;
    int evenId = -1;
    std::string exchangeUrl;
    int m_MaxItem = 0;
    std::string m_textNumberHornBuy;
    // The enemy view and line-up popup of the sweep in progress, destroyed on its confirm.
    engine::Ref<PopupEnemyInfo> m_EnemyView;
    engine::Ref<PopupFormationDynamic> m_Formation;

protected:
    // Fills the shared part from the detail (steps 1-4 of the fill).
    template <class Detail>
    void FillCommon(const Detail& detail, bool shortHorns);
    void OpenEnemyView(const Target& target);
    virtual int BattleAction() const = 0;
    virtual HeroesFormation SavedFormation() const = 0;
    virtual void SaveFormation(const HeroesFormation& formation) const = 0;

    int m_RequireLevel = -1;
    BonusModel m_Horn;
    std::shared_ptr<engine::Sprite> m_HornSprite;
    std::string m_Desc;
    TimeStruct m_TimeLeft;

private:
    void StartBattle(const Target& target);
    void StartSweep(const Target& target, int64_t owned);
    void SendBattle(int missionId, int turns, const HeroesFormation& formation);
    void OnBattleReply(const engine::Bytes* data);
    void ShowTime();
};

class PanelBrokenSpaceEvent : public BrokenSpacePanel {
public:
    static constexpr const char* kTemplatePath = "Prefabs/GameEvent/PanelBrokenSpaceEvent";

    void LoadEventData(std::shared_ptr<GameBrokenSpaceEvent> gameEvent);
    void BattleClick(const ItemBrokenSpace& data);

    std::shared_ptr<GameBrokenSpaceEvent> m_GameEvent;
    static constexpr int kRows = 3;
    std::vector<engine::Ref<ItemMissionBrokenSpace>> m_Mission;
    engine::Ref<engine::SceneObject> m_BgrPopup;
    engine::Ref<engine::SceneObject> m_MissionGroup;  // where the rows are made on the first fill

protected:
    int BattleAction() const override;
    HeroesFormation SavedFormation() const override;
    void SaveFormation(const HeroesFormation& formation) const override;
};

class PanelBrokenSpaceEvent2 : public BrokenSpacePanel {
public:
    static constexpr const char* kTemplatePath = "Prefabs/GameEvent/PanelBrokenSpaceEvent2";

    void LoadEventData(std::shared_ptr<GameBrokenSpaceEventNew> gameEvent);
    void BattleClick(const StageBrokenSpace& data);
    void OnBattleClick();

    std::shared_ptr<GameBrokenSpaceEventNew> m_GameEvent;
    static constexpr int kNodes = 5;
    std::vector<engine::Ref<StageBroken>> lstStage;
    engine::Ref<engine::Image> m_BgrPopup;
    engine::Ref<engine::SceneObject> m_StageGroup;  // where the nodes are made on the first fill

protected:
    int BattleAction() const override;
    HeroesFormation SavedFormation() const override;
    void SaveFormation(const HeroesFormation& formation) const override;
};

namespace BrokenSpaceTemplates {
// The panels, their stage node, and the template table's rows of templates 13 and 113.
void RegisterAll();
}  // namespace BrokenSpaceTemplates
