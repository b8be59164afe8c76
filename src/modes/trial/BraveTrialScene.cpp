/*
 * Runs the older trial's scene from server replies. Start hides the ladder and asks whether the
 * trial is open; the answer either starts the countdown or leads to a status request, whose reply
 * sets the chest, the heroes and the ladder. ProcessKEvent routes the replies to their handlers,
 * and a reply that does not decode changes nothing. The current stage and the reward flag kept
 * from the status decide what a tap on the chest does.
 */
#include "modes/trial/BraveTrialScene.h"

#include <string>

#include "battle/record/ListBattleData.h"
#include "engine/Animator.h"
#include "engine/Debug.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "frame/gates/NotificationManager.h"
#include "frame/popups/PopupHelp.h"
#include "frame/timers/ActionRepeatTimer.h"
#include "frame/utils/Utils.h"
#include "frame/utils/UtilsScene.h"
#include "frame/widgets/BoxHideAtFirst.h"
#include "modes/trial/BraveTrialReader.h"
#include "modes/trial/BraveTrialStage.h"
#include "modes/trial/BraveTrialStageInfo.h"
#include "modes/trial/PopupBraveReward.h"
#include "modes/trial/TrialBadges.h"
#include "net/NetworkController.h"
#include "net/proto/BattleMessages.h"
#include "net/proto/Messages.h"
#include "requests/DataSender.h"
#include "shop/PopupShop.h"
#include "state/bonus/BonusModel.h"
#include "state/models/HeroModel.h"

engine::Ref<BraveTrialScene> BraveTrialScene::Instance;

namespace {

constexpr int kStateClosed = 1;
constexpr int kRedDot = 3;

}  // namespace

BraveTrialScene::BraveTrialScene() = default;
BraveTrialScene::~BraveTrialScene() = default;

void BraveTrialScene::Start() {
    BaseScene::Start();
    // The first scene to start keeps the slot; a second one does not replace it.
    if (!Instance) Instance = engine::Ref<BraveTrialScene>(this);
    if (m_SpineArrowFocus) m_SpineArrowFocus->SetActive(false);
    if (m_GoButtonChest) m_GoButtonChest->SetActive(false);
    // Slots and paths stay hidden until a status lays them out, so no unfilled stage is shown.
    for (auto& slot : m_LstGoStage)
        if (slot) slot->sceneObject()->SetActive(false);
    for (auto& path : m_LstGroupPath)
        if (path) path->SetActive(false);
    if (m_DataSender) m_DataSender->BraveCheckOpening();
    engine::Ref<BraveTrialScene> self(this);
    // Ticks once a second, driven from Update. The count stops at 0, and nothing is shown or sent
    // from then on.
    m_ActionCountDown = std::make_unique<ActionRepeatTimer>(1.f, [self] {
        if (!self || self->m_TimeCountDown <= 0) return;
        --self->m_TimeCountDown;
        if (self->m_TextCountDown)
            self->m_TextCountDown->SetText(Utils::FormatHourFromSec(self->m_TimeCountDown));
    });
}

void BraveTrialScene::Update() {
    if (m_ActionCountDown) m_ActionCountDown->UpdateTimer(engine::Time::deltaTime());
}

void BraveTrialScene::OnDestroy() {
    // Cleared only by the scene that holds it, so the end of another one leaves the current
    // Instance in place.
    if (Instance.get() == this) Instance = {};
    BaseScene::OnDestroy();
}

void BraveTrialScene::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BaseScene::ProcessKEvent(eventId, data);
    switch (eventId) {
        case DataSender::BRAVE_CHECK_OPENING:
            OnOpening(data);
            break;
        case DataSender::BRAVE_STATUS:
            if (auto status = NetworkController::ParsePb<pbdson::PbBraveTrial>(data)) OnStatus(*status);
            break;
        case DataSender::BRAVE_OPEN_CHEST:
            OnOpenChest(data);
            break;
        case DataSender::BRAVE_ATTACK:
            OnBattle(data);
            break;
        default:
            break;
    }
}

void BraveTrialScene::OnOpening(const engine::Bytes* data) {
    // The handler reads two values: the state, then the seconds to count down, which are used only
    // when the state is closed.
    auto v = TrialBadges::ReadReply(DataSender::BRAVE_CHECK_OPENING, data, 2);
    if (!v) return;
    if ((*v)[0] == kStateClosed) {
        m_TimeCountDown = static_cast<int>((*v)[1]);
        if (m_TextCountDown) m_TextCountDown->SetText(Utils::FormatHourFromSec(m_TimeCountDown));
        ShowBoxCountDown();
        if (m_GoButtonChest) m_GoButtonChest->SetActive(false);
        return;
    }
    // Only an open trial asks for its status, so a closed one keeps its ladder hidden.
    if (m_DataSender) m_DataSender->BraveStatus();
    if (m_GoButtonChest) m_GoButtonChest->SetActive(true);
    NotificationManager::Instance().RemoveNotifyId(kRedDot);
}

void BraveTrialScene::PlayChest(const char* state) {
    m_ChestState = state;
    if (m_AnimatorChest) m_AnimatorChest->Play(state);
}

void BraveTrialScene::OnStatus(const pbdson::PbBraveTrial& status) {
    m_CurrentStageIdx = status.stage();
    // Set before the animation is chosen, since it picks between the zooming and the idle chest.
    m_HasReward = status.chestAward() == 1;
    PlayChest(m_HasReward ? kChestZoom : kChestIdle);
    m_LstBraveHeroModel = BraveTrialReader::ReadHeroesSorted(status.aHero());
    LayoutStages(BraveTrialReader::ReadOlderStages(status.aStage(), status.stage()));
}

void BraveTrialScene::LayoutStages(const std::vector<std::shared_ptr<BraveTrialStageInfo>>& stages) {
    // Slot i and path i are shown and hidden together, so both lists must have the same length. On
    // this or the next failure the earlier layout stays as it was.
    if (m_LstGoStage.size() != m_LstGroupPath.size()) {
        engine::Debug::Log("------- System error");
        return;
    }
    if (stages.size() > m_LstGoStage.size()) {
        engine::Debug::Log("------- Invalid stage number: " + std::to_string(stages.size()));
        return;
    }
    bool currentSeen = false;
    for (size_t i = 0; i < m_LstGoStage.size(); ++i) {
        BraveTrialStage* slot = m_LstGoStage[i].get();
        engine::SceneObject* path = m_LstGroupPath[i].get();
        // Stages show up to and including the current one: with 15 slots and stage 4 enabled,
        // slots 0 to 4 appear and the rest are hidden. If none is enabled, all the stages given
        // are shown and the arrow is not moved.
        const bool shown = !currentSeen && i < stages.size();
        if (slot) slot->sceneObject()->SetActive(shown);
        if (path) path->SetActive(shown);
        // Past this point i is within stages; the loop itself runs over the slots, which can be
        // more.
        if (!shown) continue;
        if (slot) slot->SetData(stages[i]);
        if (stages[i]->m_Enable) {
            if (m_SpineArrowFocus && slot) {
                m_SpineArrowFocus->SetActive(true);
                m_SpineArrowFocus->transform()->SetPosition(slot->transform()->position());
            }
            currentSeen = true;
        }
    }
}

void BraveTrialScene::ButtonChestClick() {
    if (m_HasReward) {
        if (m_DataSender) m_DataSender->BraveOpenChest();
        return;
    }
    // Integer division: stage index 7 gives 2, and 9 is the first to give 3.
    PopupBraveReward::ShowUpNoReward(m_CurrentStageIdx / 3, m_CurrentStageIdx);
}

void BraveTrialScene::OnOpenChest(const engine::Bytes* data) {
    auto v = TrialBadges::ReadReply(DataSender::BRAVE_OPEN_CHEST, data, 2);
    if (!v) return;
    // Cleared as soon as the chest is opened, so the next tap shows the popup without a reward.
    m_HasReward = false;
    PlayChest(kChestIdle);
    std::shared_ptr<BonusModel> bonus;
    // The rewards start at the third value. A reply of exactly two passes a null bonus to the
    // popup.
    if (v->size() > 2)
        bonus = BonusModel::ParseBonusReceived(std::vector<int64_t>(v->begin() + 2, v->end()), true);
    PopupBraveReward::ShowUpWithReward((*v)[0], (*v)[1], std::move(bonus), m_CurrentStageIdx);
}

// The scene is left only when the record both decodes and parses into a battle; otherwise the
// player stays here.
void BraveTrialScene::OnBattle(const engine::Bytes* data) {
    auto record = NetworkController::ParsePb<pbdson::PbListBattleResult>(data);
    if (!record) return;
    auto battle = ListBattleData::Parse(*record, true);
    if (!battle) return;
    Utils::LoadBattleScene(std::move(battle), kSceneName, PopupId::PopupNone);
}

void BraveTrialScene::ButtonShopClick() { PopupShop::ShowUp(PopupShop::SHOP_BRAVE_TRIAL); }

void BraveTrialScene::HelpClick() { PopupHelp::showYourselfWithKey(PopupHelp::KEY_HELP_BRAVE_TRIAL); }

void BraveTrialScene::ButtonBackClick() { Utils::LoadWorldScene(PopupId::PopupNone); }

void BraveTrialScene::ShowBoxCountDown() {
    if (m_BoxHideCountDown) m_BoxHideCountDown->ShowBoxObjects();
}
