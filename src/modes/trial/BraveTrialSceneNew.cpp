/*
 * Runs the trial screen from network replies and in-app events. Start asks whether the trial is
 * open; an open answer sends the status request, and that reply fills the hero lists, the ladder,
 * the chests and the blessings. An in-app event can later replace the blessings and two of the
 * hero lists, after which the line-up is rebuilt and the turns are sent out again. An attack reply
 * becomes a battle and leaves the scene. Until the first status, statge is -1, stageActive is 0
 * and badgeInfo is null, and the altar button depends on these values.
 */
#include "modes/trial/BraveTrialSceneNew.h"

#include <any>
#include <string>

#include "battle/record/ListBattleData.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "formation/ModePlay.h"
#include "frame/base/R7EventId.h"
#include "frame/base/R7UIEventController.h"
#include "frame/gates/NotificationManager.h"
#include "frame/popups/PopupHelp.h"
#include "frame/popups/Toast.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/timers/ActionRepeatTimer.h"
#include "frame/utils/Utils.h"
#include "frame/utils/UtilsScene.h"
#include "frame/widgets/BoxHideAtFirst.h"
#include "modes/trial/BadgeInfo.h"
#include "modes/trial/BraveTrialReader.h"
#include "modes/trial/BraveTrialStageInfoNew.h"
#include "modes/trial/BraveTrialStageNew.h"
#include "modes/trial/PopupAlstarsOfTrial.h"
#include "modes/trial/PopupTrialChest.h"
#include "modes/trial/StageExtraReward.h"
#include "modes/trial/TrialBadges.h"
#include "net/NetworkController.h"
#include "net/proto/BattleMessages.h"
#include "net/proto/Messages.h"
#include "requests/DataSender.h"
#include "shop/PopupShop.h"
#include "state/models/HeroModel.h"

// Static, so it outlives the scene and keeps the value of the last visit until OnStatus writes it
// again.
bool BraveTrialSceneNew::isNightMode = false;
engine::Ref<BraveTrialSceneNew> BraveTrialSceneNew::Instance;

namespace {

void SetActive(const engine::Ref<engine::SceneObject>& go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

BraveTrialSceneNew::BraveTrialSceneNew() = default;
BraveTrialSceneNew::~BraveTrialSceneNew() = default;

void BraveTrialSceneNew::Awake() {
    BaseScene::Awake();
    // Both grounds stay hidden until LayoutStages can tell which of the two to show.
    SetActive(bgrTrial, false);
    SetActive(spineTrial, false);
}

void BraveTrialSceneNew::Start() {
    BaseScene::Start();
    // The first live scene takes the slot. OnDestroy clears it only if it still points at the
    // scene being destroyed, so another one leaving does not unset it.
    if (!Instance) Instance = engine::Ref<BraveTrialSceneNew>(this);
    SetActive(m_SpineArrowFocus, false);
    if (m_DataSender) m_DataSender->BraveNewCheckOpening();
    engine::Ref<BraveTrialSceneNew> self(this);
    // The timer has no clock of its own here: Update feeds it the frame time, and its callback
    // takes one off the seconds left.
    m_ActionCountDown = std::make_unique<ActionRepeatTimer>(1.f, [self] {
        if (self) self->CountDownTick();
    });
    // Registered by plain pointer, so OnDestroy has to remove it before the object goes.
    R7UIEventController::Instance().RegisterHandler(this);
    LoadCurrentTutorial();
}

void BraveTrialSceneNew::Update() {
    if (m_ActionCountDown) m_ActionCountDown->UpdateTimer(engine::Time::deltaTime());
}

void BraveTrialSceneNew::OnDestroy() {
    R7UIEventController::Instance().RemoveHandler(this);
    if (Instance.get() == this) Instance = {};
    BaseScene::OnDestroy();
}

void BraveTrialSceneNew::CountDownTick() {
    // At zero the countdown rests. From 1 a tick writes the zero time once, and later ticks return
    // here.
    if (m_TimeCountDown <= 0) return;
    --m_TimeCountDown;
    if (m_TextCountDown) m_TextCountDown->SetText(Utils::FormatHourFromSec(m_TimeCountDown));
}

void BraveTrialSceneNew::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BaseScene::ProcessKEvent(eventId, data);
    switch (eventId) {
        case DataSender::BRAVE_NEW_CHECK_OPENING:
            OnOpening(data);
            break;
        case DataSender::BRAVE_NEW_STATUS:
            // A reply that does not parse is dropped and the scene keeps what it shows.
            if (auto status = NetworkController::ParsePb<pbdson::PbBraveTrial>(data)) OnStatus(*status);
            break;
        case DataSender::BRAVE_NEW_ATTACK:
            OnBattle(data);
            break;
        default:
            break;
    }
}

void BraveTrialSceneNew::OnOpening(const engine::Bytes* data) {
    // The first value is the state, where 1 means closed, and the second is the seconds until that
    // state ends. For 1 and 3600 the label says the trial opens in an hour, the chest button is
    // hidden and no status is requested.
    auto reply = TrialBadges::ReadReply(DataSender::BRAVE_NEW_CHECK_OPENING, data, 2);
    if (!reply) return;
    const std::vector<int64_t>& v = *reply;
    m_TimeCountDown = static_cast<int>(v[1]);
    if (m_TextCountDown) m_TextCountDown->SetText(Utils::FormatHourFromSec(m_TimeCountDown));
    const bool closed = v[0] == kStateClosed;
    if (m_TextStatus)
        m_TextStatus->SetText(
            I2LanguagesHelper::GetTranslation(closed ? "LBL_OPEN_AFTER" : "LBL_CLOSE_AFTER"));
    ShowBoxCountDown();
    if (closed) {
        SetActive(m_GoButtonChest, false);
        return;
    }
    if (m_DataSender) m_DataSender->BraveNewStatus();
    SetActive(m_GoButtonChest, true);
    NotificationManager::Instance().RemoveNotifyId(kRedDot);
}

void BraveTrialSceneNew::OnStatus(const pbdson::PbBraveTrial& status) {
    statge = status.stage();
    // Only the first night stage plays the transition: at 15 it is shown and destroyed 1.5 seconds
    // later, at 16 it stays hidden.
    if (status.stage() == kNightStart && spineLoadNightMode) {
        spineLoadNightMode->SetActive(true);
        engine::Destroy(spineLoadNightMode.get(), kNightTransitionSeconds);
    }
    // Has to be set before LayoutStages, which reads it to choose the ground and to detect the end
    // of the night ladder.
    isNightMode = status.stage() > kNightStart - 1;
    if (isNightMode && bgrBraveTrial) bgrBraveTrial->SetSprite(Utils::createSprite(kNightBackground));

    BraveTrialReader::TrialHeroes heroes = BraveTrialReader::ReadTrialHeroes(status.aHero());
    m_LstBraveHeroModelFullHp = heroes.fullHp;
    m_LstBraveHeroModelHealing = heroes.healing;
    m_LstBraveHeroModelRiveval = heroes.revival;
    ComposeLineUp();

    // The night ladder counts from zero again: 14 stays 14 by day, 15 becomes 0 and 20 becomes 5.
    const int current = status.stage() >= kNightStart ? status.stage() - kNightStart : status.stage();
    statge = current;
    LayoutStages(BraveTrialReader::ReadStages(status.aStage(), current));
    lstDataChest = BraveTrialReader::ReadMarket(status.aMarket());

    auto info = BadgeInfo::FromValues(status.badgeInfo());
    // Values that give no BadgeInfo are replaced by a default one, so badgeInfo is set after any
    // status that gets this far.
    badgeInfo = std::make_shared<BadgeInfo>(info ? *info : BadgeInfo{});
    SendTurns();
}

// Has to follow every change to the three lists it reads, since the line-up is a separate list
// built from them. The three pointers are dereferenced unchecked and must not be null; they start
// as empty lists.
void BraveTrialSceneNew::ComposeLineUp() {
    m_LstBraveHeroModel = std::make_shared<HeroList>(BraveTrialReader::ComposeLineUp(
        *m_LstBraveHeroModelFullHp, *m_LstBraveHeroModelHealing, *m_LstBraveHeroModelRiveval));
}

void BraveTrialSceneNew::SendTurns() {
    if (!badgeInfo) return;
    R7UIEventController::Instance().SendR7Event(
        R7EventId::BRAVE_NEW_NUMBER_TURN_IN_SCENE,
        std::vector<int>{static_cast<int>(badgeInfo->bless1), static_cast<int>(badgeInfo->bless2),
                         static_cast<int>(badgeInfo->bless3)});
}

// Shows the slots up to and including the enabled stage and hides the rest. With the third stage
// enabled, slots 1 to 3 are on, stageActive is 3, the first marker is on and the later ones are
// off.
void BraveTrialSceneNew::LayoutStages(const std::vector<std::shared_ptr<BraveTrialStageInfoNew>>& stages) {
    // Slots and paths are paired by index, so their counts must match. The check comes before any
    // change, so a ladder that does not fit leaves the old one standing.
    if (m_LstGoStage.size() != m_LstGroupPath.size() || stages.size() > m_LstGoStage.size()) {
        engine::Debug::LogWarning("---- Brave trial ladder of " + std::to_string(stages.size()) +
                                  " stages does not fit the layout");
        return;
    }
    stageActive = 0;
    bool currentSeen = false;
    for (size_t i = 0; i < m_LstGoStage.size(); ++i) {
        const int k = static_cast<int>(i) + 1;
        BraveTrialStageNew* slot = m_LstGoStage[i].get();
        engine::SceneObject* path = m_LstGroupPath[i].get();
        if (currentSeen || i >= stages.size()) {
            if (slot) slot->sceneObject()->SetActive(false);
            if (path) path->SetActive(false);
            continue;
        }
        const auto& stage = stages[i];
        // Every third stage has a marker: stage 3 uses index 0 and stage 15 uses index 4.
        if (k % 3 == 0) {
            const size_t marker = static_cast<size_t>(k / 3) - 1;
            if (marker < m_LstExtraReward.size() && m_LstExtraReward[marker]) {
                m_LstExtraReward[marker]->sceneObject()->SetActive(true);
                m_LstExtraReward[marker]->stage = stage;
            }
        }
        ++stageActive;
        if (path) path->SetActive(true);
        if (slot) {
            slot->sceneObject()->SetActive(true);
            slot->SetData(stage);
        }
        if (stage->m_Enable) {
            if (m_SpineArrowFocus && slot) {
                m_SpineArrowFocus->SetActive(true);
                m_SpineArrowFocus->transform()->SetPosition(slot->transform()->position());
            }
            currentSeen = true;
        } else if (k == kSlots && isNightMode) {
            // Getting to slot 15 means no earlier stage was enabled, and this one is not either,
            // so the night ladder has no stage left to play.
            endBraveTrialNightMode = true;
        }
    }
    // Markers of stages not reached stay hidden.
    for (size_t m = static_cast<size_t>(stageActive / 3); m < m_LstExtraReward.size(); ++m)
        if (m_LstExtraReward[m]) m_LstExtraReward[m]->sceneObject()->SetActive(false);
    // By day the animated ground needs seven stages shown, the same number that opens the altar;
    // by night it stays until the ladder is finished.
    const bool animated = isNightMode ? !endBraveTrialNightMode : stageActive > kAltarDayStages - 1;
    SetActive(spineTrial, animated);
    SetActive(bgrTrial, !animated);
}

void BraveTrialSceneNew::OnBattle(const engine::Bytes* data) {
    auto record = NetworkController::ParsePb<pbdson::PbListBattleResult>(data);
    if (!record) return;
    auto battle = ListBattleData::Parse(*record, true);
    if (!battle) return;
    battle->m_Mode = ModePlay::MODE_PRACTICE;
    // The scene name goes along with the battle so that the trial can be loaded again by name.
    Utils::LoadBattleScene(std::move(battle), kSceneName, PopupId::PopupNone);
}

void BraveTrialSceneNew::ProcessR7Event(const R7EventData& eventData) {
    if (eventData.m_EventId == R7EventId::BRAVE_NEW_TRIAL) {
        const auto* payload = std::any_cast<std::vector<std::any>>(&eventData.m_EventData);
        if (!payload || payload->size() < 3) {
            engine::Debug::LogError("---- Brave trial event 25 without its three objects");
            return;
        }
        // The pointer form of any_cast gives null unless the stored type matches exactly, so the
        // sender must box these very shared_ptr types in this order. All three are checked before
        // the first assignment, so a bad event never leaves the scene half updated.
        const auto* info = std::any_cast<std::shared_ptr<BadgeInfo>>(&(*payload)[0]);
        const auto* healing = std::any_cast<std::shared_ptr<HeroList>>(&(*payload)[1]);
        const auto* revival = std::any_cast<std::shared_ptr<HeroList>>(&(*payload)[2]);
        if (!info || !healing || !revival || !*info || !*healing || !*revival) {
            engine::Debug::LogError("---- Brave trial event 25 with objects of the wrong kind");
            return;
        }
        // The event carries no full-health list, so the line-up is rebuilt with the one from the
        // last status.
        badgeInfo = *info;
        m_LstBraveHeroModelHealing = *healing;
        m_LstBraveHeroModelRiveval = *revival;
        ComposeLineUp();
        SendTurns();
    } else if (eventData.m_EventId == R7EventId::BRAVE_NEW_OPEN_CHEST) {
        ApplyOpenedChest(eventData.m_EventData, lstDataChest);
    }
}

void BraveTrialSceneNew::ButtonShopClick() { PopupShop::ShowUp(PopupShop::SHOP_BRAVE_TRIAL); }

void BraveTrialSceneNew::ButtonChestClick() { PopupTrialChest::ShowUp(lstDataChest); }

void BraveTrialSceneNew::ButtonAlstarOfTrialClick() {
    // By night the altar opens until the ladder is finished, however few stages are shown; by day
    // it needs seven. Because isNightMode can be left over from an earlier visit, statge must also
    // be 0 or more, which holds only after a status; before it the toast is shown.
    if (isNightMode && statge >= 0) {
        if (endBraveTrialNightMode) return;
    } else if (stageActive < kAltarDayStages) {
        Toast::ShowToast(
            I2LanguagesHelper::GetTranslation("MSG_BRAVE_TRIAL_SCENE_CHECK_OPEN_ALSTAR_OF_TRIAL"));
        return;
    }
    if (!badgeInfo) return;
    PopupAlstarsOfTrial::ShowPopup(badgeInfo, m_LstBraveHeroModelHealing, m_LstBraveHeroModelRiveval);
}

void BraveTrialSceneNew::HelpClick() { PopupHelp::showYourselfWithKey(PopupHelp::KEY_HELP_BRAVE_TRIAL_NEW); }

void BraveTrialSceneNew::ButtonBackClick() { Utils::LoadWorldScene(PopupId::PopupNone); }

void BraveTrialSceneNew::ShowBoxCountDown() {
    if (m_BoxHideCountDown) m_BoxHideCountDown->ShowBoxObjects();
}
