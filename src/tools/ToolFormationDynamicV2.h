#pragma once
// The developers' balancing scene: the account's tool heroes, one team of six against an enemy line-up of
// six, test battles sent to the game server (one, replayed at once, or a batch against cached teams), and
// the workspace of cached teams saved on the server. Attack replies are matched to the attacks in the
// order they were sent.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Types.h"
#include "formation/HeroesTeam.h"
#include "frame/base/BaseScene.h"
#include "state/models/HeroFaction.h"
#include "tools/DataCacheToServe.h"
#include "tools/RelicTest.h"

namespace engine {
class InputField;
class TreeBuilder;
class Toggle;
}  // namespace engine
class AuraNew;
class BoxAuraInBattle;
class HeroModel;
class PanelPickTeamToBattle;
class PopupRelics;
namespace pbdson {
class ListCommonVector;
}
class ToolFormationHeroListV2;
class ToolPanelFormationEnemyV2;
class ToolPanelFormationV2;

class ToolFormationDynamicV2 : public BaseScene {
public:
    using HeroList = std::vector<std::shared_ptr<HeroModel>>;
    static constexpr const char* kSceneName = "ToolBattleV2";
    static constexpr const char* kTemplatePath = "Prefabs/ToolBattle/ToolBattleV2";
    static constexpr const char* kRelics1 = "relics_1";
    static constexpr const char* kRelics2 = "relics_2";
    static constexpr int TYPE_BATTLE_ONE = 0;
    static constexpr int TYPE_BATTLE_ALL = 1;
    static constexpr int kSlots = 6;
    static constexpr float kRecordsDelay = 0.9f;
    static constexpr float kSlideTime = 0.5f;
    // Where the hero list box waits, from its place on screen.
    static constexpr engine::Vec2 kHeroListMarker{0, -700};
    // The scene's button rows: above and below the hero list (700 x 560 at the centre).
    static constexpr float kTopRow = 300;
    static constexpr float kBottomRow = -300;

    // The scene's layout (the team id and name fields, the lock-attribute toggle, the save box and the
    // buttons) and the scene that shows it.
    static void RegisterTemplate();
    static void RegisterScene();
    // The team a save stores, from the treasure rows of 828 (one per slot), the slots' ids, the id and
    // name fields and the tool heroes; none (logged) for a short reply or an id that is no whole number.
    static std::shared_ptr<TeamCachedInfor> BuildSavedTeam(const pbdson::ListCommonVector& rows,
                                                           const std::vector<int64_t>& slots,
                                                           std::string_view idText, const std::string& name,
                                                           const HeroList& toolHeroes);

    void Awake() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    virtual void AttackClick();
    // The tool hero panel on the first tool hero of the line-up, walking all of them.
    virtual void EquipmentClick();
    void BackClick();
    void ImportCatClick();
    void OnClickShowHeroList() { ShowHeroList(0); }
    void OnClickHideHeroList() { HideHeroList(0); }
    // The hero list box slides in from its marker (0.5 s, ease-out-back) or goes back to it and hides.
    void ShowHeroList(float delay);
    void HideHeroList(float delay);
    void OnClickShowSelectTeam();
    void OnClickSaveTeam();
    // m_CountBattle attacks of the line-up against each cached team of a group (0-4).
    void AttackAllTeam1(const std::vector<std::shared_ptr<TeamCachedInfor>>& lstTeam, int groupId);
    void GetListHeroesFormSever();
    // The team picker's "import": the cached team into the line-up, importing the ids that are not tool
    // heroes first; then its equipment and genes are asked per record and the scene reloads.
    void ImportTeamToFormation(const TeamCachedInfor& team);
    // The hero list's delete clicks, each behind a question.
    void RemoveHeroClick(int64_t heroId);
    void RemoveAllHeroesClick();
    // The workspace emptied after three confirmations.
    void OnClickClearDataSeveCached();
    // Side 1 becomes the enemy line-up and the other way round; nothing is saved.
    void OnClickSwitch();
    // A hero of the list into the first free slot, or out of the team when it is in it.
    void OnHeroHeadClick(std::shared_ptr<HeroModel> hero);
    void HeroRemoveFromFormation(int64_t heroId, int slotIndex);
    // The panels shown with the line-ups held, their callbacks installed.
    void SetUpPanels();
    virtual void UpDateUI();
    void InitDataCached(std::shared_ptr<DataCacheToServe> data) { _mDataCache = std::move(data); }
    // The team picker over the workspace.
    void OnClickPickTeam();
    // The relic popups of side 1 and side 2.
    void OnClickShowRelics1();
    void OnClickShowRelics2();
    // The tick icon follows the lock-attribute toggle.
    void OnClickShowTick();
    void OnClickClose();
    // The line-up action button: with a callback set and enough heroes, hands the team on and ends the
    // scene object; the tool sets none, so the button does nothing here.
    void ButtonActionClick();
    void SetActionCallback(const std::string& titleAction, std::function<void(const HeroesTeam&)> cb);
    static void Treat(const std::string& wood);

    engine::Ref<engine::InputField> m_InputTeamId;
    engine::Ref<engine::InputField> m_InputTeamName;
    engine::Ref<engine::Toggle> m_ToggleLockAttribute;
    engine::Ref<engine::SceneObject> m_GoSaveBox;
    engine::Ref<engine::SceneObject> m_GoTick;
    engine::Ref<AuraNew> m_AuraOwn;
    engine::Ref<BoxAuraInBattle> m_AuraEnemy;
    engine::Ref<PanelPickTeamToBattle> m_PanelPickTeam;
    engine::Ref<PopupRelics> popupRelicsTeam_1, popupRelicsTeam_2;
    unsigned int m_minHero = 1;
    int64_t curPower = 0;
    int currTeam = 0;
    std::function<void(const HeroesTeam&)> m_ActionCallback;
    int select = -1;

    std::shared_ptr<HeroList> m_MyListHeroes = std::make_shared<HeroList>();
    engine::Ref<ToolPanelFormationV2> m_PanelFormation;
    engine::Ref<ToolPanelFormationEnemyV2> m_PanelFormationEnemy;
    engine::Ref<ToolFormationHeroListV2> m_HeroList;
    // Side 1; 0 or -1 marks an empty slot.
    std::shared_ptr<HeroesTeam> m_Team = std::make_shared<HeroesTeam>();
    std::vector<HeroFaction> lstHeroFaction1 = std::vector<HeroFaction>(6, HeroFaction::UNKNOWN);
    std::vector<HeroFaction> lstHeroFaction2 = std::vector<HeroFaction>(6, HeroFaction::UNKNOWN);
    HeroList m_EnemyHeroes;  // side 2, a null-hero model for an empty slot
    std::shared_ptr<DataCacheToServe> _mDataCache;
    std::shared_ptr<DataCacheToServe> dataCache;
    RelicTest m_Relics1, m_Relics2;
    int typeBattle = -1;
    int m_GroupId = -1;
    int m_CountBattle = 10;
    TeamCachedInfor m_CurrTeamClicked;  // the cached team last loaded
    std::vector<int64_t> m_NewListIDHero;
    int64_t IdOfHeroRemove = -1;
    std::vector<int64_t> lstHeroesRemove;

protected:
    // A captioned button of a scene template bound to a scene method.
    struct SceneButton {
        const char* name;
        engine::Vec2 position;
        const char* caption;
        void (ToolFormationDynamicV2::*click)();
        engine::Vec2 size{110, 36};
    };
    static void AddButtons(engine::TreeBuilder& b, std::span<const SceneButton> buttons);
    // The own and enemy aura boxes of a scene template.
    static void AddAuraBoxes(engine::TreeBuilder& b);
    // The scene of that name: the template's root as "Canvas".
    static void RegisterSceneOf(const char* sceneName, const char* templatePath);
    // The formation, enemy and hero list panels of the scene's kind, placed under the scene.
    void PlacePanels(const char* formation, const char* enemy, const char* heroList);
    // The older scene asks no wipe when its last hero goes.
    virtual bool AsksWipeWhenEmpty() const { return true; }
    // The hero list's canvas sorts this far above the scene's.
    virtual int HeroListOrderOffset() const { return 100; }
    void OnStatus(const engine::Bytes* data);
    void OnHeroList(const engine::Bytes* data);
    void OnRemoved();
    std::shared_ptr<HeroModel> ToolHero(int64_t id) const;
    // The tool heroes of the line-up's slots, in slot order; the toast when there is none.
    HeroList LineUpToolHeroes() const;
    std::vector<int64_t> Side1() const;
    std::vector<int64_t> Side2() const;

private:
    // One sent 824: a single attack, or a batch attack of a group.
    struct SentAttack {
        int type = TYPE_BATTLE_ONE;
        int group = -1;
    };
    // True once a workspace reply has been read; otherwise toasts, asks for the workspace again and
    // gives false.
    bool WorkspaceRead();
    void OnWorkspace(const engine::Bytes* data);
    void OnTreasures(const engine::Bytes* data);
    void OnAttack(const engine::Bytes* data);
    void OnImported(const engine::Bytes* data);
    void AddLoadTeam();
    void AskWipe(size_t step);
    // The batch record popup of the group on show, unless it is open already.
    engine::Routine ShowRecordsLater();
    engine::Routine SlideHeroList(float delay, bool show);
    void SendAttack(const std::vector<int64_t>& side1, const std::vector<int64_t>& side2, SentAttack sent);
    std::deque<SentAttack> m_SentAttacks;
    engine::Vec2 m_HeroListHome{};
};
