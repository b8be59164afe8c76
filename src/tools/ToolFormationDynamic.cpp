/*
 * Runs the older tool battle scene on top of the newer scene's class, which supplies the line-ups,
 * status handling and deletions. Awake creates the shared HeroBattleToolData, places the panels
 * and asks for the status; the inherited OnStatus then asks for the heroes, and the inherited
 * OnHeroList restores the saved line-ups and draws them. An attack needs a status, since its price
 * is quoted before anything is sent, and a readable reply loads the battle scene directly.
 */
#include "tools/ToolFormationDynamic.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/record/ListBattleData.h"
#include "engine/Canvas.h"
#include "engine/Debug.h"
#include "engine/GraphicRaycaster.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/PopupMessage.h"
#include "frame/popups/Toast.h"
#include "frame/settings/SettingManager.h"
#include "frame/utils/UtilsScene.h"
#include "net/NetworkController.h"
#include "net/proto/BattleMessages.h"
#include "net/proto/Messages.h"
#include "requests/DataSender.h"
#include "startup/TutorialManager.h"
#include "state/context/GameContext.h"
#include "state/context/StaticData.h"
#include "state/models/HeroModel.h"
#include "tools/HeroBattleToolData.h"
#include "tools/HeroesBattleTool.h"
#include "tools/PanelHeroInfoToolBattleV2.h"
#include "tools/ToolFormationHeroListV2.h"
#include "tools/ToolPanelFormationEnemyV2.h"
#include "tools/ToolPanelFormationV2.h"

namespace {

// Reply ids matched in ProcessKEvent. The newer scene's workspace and treasure ids have no case
// here, so such replies get no further than BaseScene.
constexpr int kStatus = 820, kAdd = 821, kRemove = 822, kAttack = 824, kList = 825;

// Reached through the context at each call, so the context must already hold its data sender when
// the scene wakes.
DataSender& Sender() { return *GameContext::GetIntance().dataSender; }

}  // namespace

// The handlers are named through the base class, but AttackClick and EquipmentClick are virtual,
// so a click on this scene runs the overrides below.
void ToolFormationDynamic::RegisterTemplate() {
    using namespace DialogTemplates;
    engine::Templates::Register(kTemplatePathV1, [](engine::TreeBuilder& b) {
        b.Active(false).Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        b.Add<engine::Canvas>().Add<engine::GraphicRaycaster>().Add<ToolFormationDynamic>();
        // Entries without a fifth value take the default size of SceneButton. The table is static,
        // so it outlives the builder call that reads it.
        static const SceneButton kButtons[] = {
            {"ButtonBack", {-520, kTopRow}, "Back", &ToolFormationDynamicV2::BackClick, {90, 36}},
            {"ButtonSwitch", {0, 0}, "Swap", &ToolFormationDynamicV2::OnClickSwitch},
            {"ButtonShowHeroList",
             {-440, kBottomRow},
             "Heroes",
             &ToolFormationDynamicV2::OnClickShowHeroList},
            {"ButtonHideHeroList", {-315, kBottomRow}, "Hide", &ToolFormationDynamicV2::OnClickHideHeroList},
            {"ButtonAttack", {-65, kBottomRow}, "Attack", &ToolFormationDynamicV2::AttackClick},
            {"ButtonAction", {65, kBottomRow}, "OK", &ToolFormationDynamicV2::ButtonActionClick},
            {"ButtonImportCat", {315, kBottomRow}, "Import", &ToolFormationDynamicV2::ImportCatClick},
            {"ButtonEquipment", {440, kBottomRow}, "Hero", &ToolFormationDynamicV2::EquipmentClick},
        };
        AddButtons(b, kButtons);
        AddAuraBoxes(b);
    });
}

void ToolFormationDynamic::RegisterScene() { RegisterSceneOf(kSceneNameV1, kTemplatePathV1); }

// Calls BaseScene::Awake and not the newer scene's Awake, which would also request the workspace,
// read the relic sets and place the team picker and relic popups. The inherited SetUpPanels skips
// a picker that was not placed.
void ToolFormationDynamic::Awake() {
    BaseScene::Awake();
    // Must come before the status request: the reply handlers write into this store without
    // testing it.
    StaticData::m_ToolBattle = std::make_shared<HeroBattleToolData>();
    PlacePanels(ToolPanelFormation::kTemplatePath, ToolPanelFormationEnemy::kTemplatePath,
                ToolFormationHeroList::kTemplatePath);
    Sender().ToolBattleGetStatus();
}

void ToolFormationDynamic::ProcessKEvent(int eventId, const engine::Bytes* data) {
    // Goes to BaseScene directly. Passing the event through the newer scene's ProcessKEvent would
    // handle the shared replies twice.
    BaseScene::ProcessKEvent(eventId, data);
    switch (eventId) {
        case kStatus:
            OnStatus(data);
            break;
        case kList:
            OnHeroList(data);
            break;
        case kAdd:
            // Not the inherited OnImported, which ends in AddLoadTeam and so would load the newer
            // scene.
            OnImportedOnly(data);
            break;
        case kRemove:
            OnRemoved();
            break;
        case kAttack:
            OnReplay(data);
            break;
        default:
            break;
    }
}

// Passes the new heroes to the shared store, takes the store's list again and redraws the hero
// list from it. Both line-ups stay as they are, and an unreadable reply changes nothing.
void ToolFormationDynamic::OnImportedOnly(const engine::Bytes* data) {
    auto list = NetworkController::ParsePb<pbdson::PbListHero>(data);
    if (!list) return;
    StaticData::m_ToolBattle->BattleTestListAdd(*list);
    m_MyListHeroes = StaticData::m_ToolBattle->m_Heroes;
    if (m_HeroList) {
        m_HeroList->m_Heroes = m_MyListHeroes;
        m_HeroList->LoadListHero();
    }
}

void ToolFormationDynamic::AttackClick() {
    // Before the first status there is no price to ask with.
    auto status = StaticData::m_ToolBattle ? StaticData::m_ToolBattle->mStatus : nullptr;
    if (!status) return;
    // The question can still be open when the scene is gone, so the callback holds a Ref and tests
    // it.
    engine::Ref<ToolFormationDynamic> self(this);
    PopupMessage::ShowUp(fmt::format("You will need {0} pelk to enter the battle ", status->Price()), "OK",
                         [self] {
                             if (!self) return;
                             // The sides are read when OK is pressed, not when the question opens.
                             // They are kept in locals so that the line-ups sent and the line-ups
                             // saved are the same.
                             const std::vector<int64_t> side1 = self->Side1(), side2 = self->Side2();
                             Sender().ToolBattleAttack(side1, side2);
                             HeroesBattleTool saved;
                             saved.team_1.m_LineUpHeroID = side1;
                             saved.team_2.m_LineUpHeroID = side2;
                             SettingManager::SaveHeroesBattleTool(saved);
                         },
                         "Cancel", {});
}

// An unreadable reply is logged and the scene stays. Otherwise the battle is loaded with this
// scene's name, where the newer scene passes its own.
void ToolFormationDynamic::OnReplay(const engine::Bytes* data) {
    auto record = NetworkController::ParsePb<pbdson::PbListBattleResult>(data);
    if (!record) {
        engine::Debug::LogError("Tool battle: an attack reply that is no battle record");
        return;
    }
    Utils::LoadBattleScene(ListBattleData::Parse(*record, true), kSceneNameV1);
}

// LineUpToolHeroes shows the toast for an empty line-up itself, so an empty result just ends the
// click. Otherwise the panel opens on the first hero found.
void ToolFormationDynamic::EquipmentClick() {
    const HeroList heroes = LineUpToolHeroes();
    if (!heroes.empty()) PanelHeroInfoToolBattle::ShowUp(heroes.front(), heroes);
}

void ToolFormationDynamic::UpDateUI() {
    // Must run first: it refills lstHeroFaction1, which the test below reads. An empty slot and an
    // id missing from the hero list both come out as UNKNOWN.
    ToolFormationDynamicV2::UpDateUI();
    const bool noToolHero = std::all_of(lstHeroFaction1.begin(), lstHeroFaction1.end(),
                                        [](HeroFaction f) { return f == HeroFaction::UNKNOWN; });
    if (noToolHero && !TutorialManager::GetInstance().GetCurrentTutorialAction()) ShowHeroList(0);
}
