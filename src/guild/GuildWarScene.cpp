/*
 * Runs the guild war screen, from the first status request to the two-sided map and its buttons. A
 * status reply fills m_WarData and asks for the members of both guilds; once both lists are in,
 * the totals are computed and the map is shown or refreshed. StaticData::isEnemyMap remembers
 * which side is on view and outlives the scene, while m_HasLoadWarMap separates the first display
 * from later refreshes.
 */
#include "guild/GuildWarScene.h"

#include <string>

#include "battle/record/ListBattleData.h"
#include "engine/AnimationState.h"
#include "engine/CanvasSkeleton.h"
#include "engine/Debug.h"
#include "engine/SceneObject.h"
#include "engine/Shutdown.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "frame/gates/Teleport.h"
#include "frame/popups/PopupHelp.h"
#include "frame/popups/Toast.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/utils/UtilsScene.h"
#include "guild/PopupGuildWarHistory.h"
#include "guild/PopupGuildWarLog.h"
#include "guild/war/BoxWarStatus.h"
#include "guild/war/PopupGuildWarReward.h"
#include "guild/war/ScrollWarMapNew.h"
#include "net/NetworkController.h"
#include "net/proto/BattleMessages.h"
#include "net/proto/Envelope.h"
#include "net/proto/Messages.h"
#include "requests/DataSender.h"
#include "state/context/GameContext.h"
#include "state/context/StaticData.h"

engine::Ref<GuildWarScene> GuildWarScene::Instance;

// The initialiser runs once at program start, registers the shutdown hook and yields false. The
// hook also releases Instance, so the static Ref no longer holds a scene when statics are
// destroyed.
bool GuildWarScene::m_ShowWarLogAfterLoadData = [] {
    engine::RegisterShutdownHook([] {
        GuildWarScene::m_ShowWarLogAfterLoadData = false;
        GuildWarScene::Instance = {};
    });
    return false;
}();

namespace {

// Each number is followed by a space, so 1 and 25 give "1 25 "; used for the log.
std::string Numbers(const pbdson::CommonVector& v) {
    std::string text;
    for (int64_t n : v.aLong()) text += std::to_string(n) + " ";
    return text;
}

void SetActive(const engine::Ref<engine::SceneObject>& object, bool on) {
    if (object) object->SetActive(on);
}

}  // namespace

void GuildWarScene::Start() {
    BaseScene::Start();
    Instance = engine::Ref<GuildWarScene>(this);
    if (m_TopGroup) {
        // The layout's position is saved as the slide's target before the group is moved to its
        // hidden place; in the other order the target would be lost.
        m_TopGroupShown = m_TopGroup->transform()->anchoredPosition();
        m_TopGroup->transform()->SetAnchoredPosition(m_TopGroupHidden);
    }
    if (m_ActionGroup) {
        m_ActionGroupShown = m_ActionGroup->transform()->anchoredPosition();
        m_ActionGroup->transform()->SetAnchoredPosition(m_ActionGroupHidden);
    }
    if (m_DataSender) m_DataSender->GuildWarStatus();
}

void GuildWarScene::OnDestroy() {
    // Cleared only if it still points here, so a newer scene that has already registered itself
    // keeps its entry.
    if (Instance.get() == this) Instance = {};
    BaseScene::OnDestroy();
}

void GuildWarScene::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BaseScene::ProcessKEvent(eventId, data);
    switch (eventId) {
        case DataSender::GUILD_WAR_STATUS:
            OnStatus(data);
            break;
        case DataSender::GUILD_WAR_GET_REGISTER_MEMBER:
            OnMembers(data);
            break;
        case DataSender::GUILD_WAR_ATTACK:
            OnAttack(data);
            break;
        default:
            break;
    }
}

void GuildWarScene::OnStatus(const engine::Bytes* data) {
    auto reply = NetworkController::ParsePb<pbdson::ListCommonVector>(data);
    if (!reply) return;
    // The conditional yields a temporary vector, which the const reference keeps alive to the end
    // of the function. A reply without vectors gives an empty head and so status 0.
    const auto& head = reply->aVector().empty() ? std::vector<int64_t>() : reply->aVector()[0].aLong();
    const int64_t status = head.empty() ? 0 : head[0];
    if (status == WAR_ON_BATTLE) {
        m_WarStatus = WAR_ON_BATTLE;
    } else if (status == WAR_ON_PREPARE) {
        m_WarStatus = WAR_ON_PREPARE;
    } else {
        // Any other status shows the error toast and stops here: the war data held so far stays
        // and no members are requested.
        m_WarStatus = WAR_ON_PREPARE;
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("MISC_2_STAGE_ERROR"));
        return;
    }
    for (const pbdson::CommonVector& v : reply->aVector()) engine::Debug::Log("----- Long data: " + Numbers(v));
    // Must come before the member requests and the war log, which both take their guild ids from
    // it.
    m_WarData = GuildWarData::FromStatus(*reply);
    if (m_DataSender) {
        engine::Debug::Log("----- Guild flags: " + std::to_string(m_WarData.m_GuildFlagAlly) + " " +
                           std::to_string(m_WarData.m_GuildFlagEnemy));
        m_DataSender->GuildWarGetRegisterMember(static_cast<int>(m_WarData.m_ClanIdAlly));
        m_DataSender->GuildWarGetRegisterMember(static_cast<int>(m_WarData.m_ClanIdEnemy));
    }
    if (m_ShowWarLogAfterLoadData) {
        // Cleared before the click handler runs, because that handler requests the status again;
        // with the flag still set, the next reply would open the log once more.
        m_ShowWarLogAfterLoadData = false;
        ButtonWarLogClick();
    }
    SetActive(m_ButtonWarLog, m_WarStatus == WAR_ON_BATTLE);
}

void GuildWarScene::OnMembers(const engine::Bytes* data) {
    auto reply = NetworkController::ParsePb<pbdson::PbListWarClanUser>(data);
    if (!reply) return;
    std::vector<GuildWarPlayer> players = GuildWarPlayer::ListFromReply(*reply, GameContext::GetIntance().m_GuildId);
    // Any guild id other than the ally's is filed as the enemy, so the status must have set
    // m_ClanIdAlly before this reply arrives.
    if (reply->clanId() == m_WarData.m_ClanIdAlly)
        m_WarData.m_LstPlayerAlly = std::move(players);
    else
        m_WarData.m_LstPlayerEnemy = std::move(players);
    // The two replies may come in either order; until both sides are present the list is only
    // stored.
    if (!m_WarData.HasBothSides()) return;
    // Both sides' totals follow from both lists, whichever came last.
    m_WarData.ComputeTotals(NUM_ATTACK_PER_MEMBER);
    // The first complete load fills the status box, slides the groups in and sets the map. Later
    // ones update the box and the map without sliding again.
    if (!m_HasLoadWarMap) {
        m_HasLoadWarMap = true;
        if (m_BoxStatus) m_BoxStatus->SetStatus(m_WarData, m_WarStatus);
        Slide(m_TopGroup, m_TopGroupShown);
        LoadWarMap();
    } else {
        RefreshWarMap();
    }
}

// The button offered leads to the side not on view: on the enemy map it is the one to the ally.
void GuildWarScene::LoadWarMap() {
    const bool enemy = StaticData::isEnemyMap;
    if (enemy)
        ShowNavigateToAlly();
    else
        ShowNavigateToEnemy();
    if (m_ScrollWarMapNew) m_ScrollWarMapNew->SetData(m_WarData, enemy);
    SetActive(m_ActionGroup, true);
    Slide(m_ActionGroup, m_ActionGroupShown);
}

void GuildWarScene::RefreshWarMap() {
    if (m_BoxStatus) m_BoxStatus->SetStatus(m_WarData, m_WarStatus);
    if (m_ScrollWarMapNew) m_ScrollWarMapNew->RefeshData(m_WarData, StaticData::isEnemyMap);
}

// Moves the group in a straight, even line from wherever it stands now; a missing group is
// ignored.
void GuildWarScene::Slide(const engine::Ref<engine::SceneObject>& group, engine::Vec2 to) {
    if (!group) return;
    engine::tween::AnchoredMove(group->transform(), to, kSlideSeconds).SetEase(engine::Ease::Linear);
}

// Leaves for the battle only when both the message and the battle data parse; otherwise the scene
// stays as it is. Ownership of the battle passes to the loader.
void GuildWarScene::OnAttack(const engine::Bytes* data) {
    auto record = NetworkController::ParsePb<pbdson::PbListBattleResult>(data);
    if (!record) return;
    auto battle = ListBattleData::Parse(*record, true);
    if (!battle) return;
    Utils::LoadBattleScene(std::move(battle), kSceneName, PopupId::PopupNone);
}

void GuildWarScene::ShowNavigateToAlly() {
    SetActive(m_ButtonToAlly, true);
    SetActive(m_ButtonToEnemy, false);
}

void GuildWarScene::ShowNavigateToEnemy() {
    SetActive(m_ButtonToAlly, false);
    SetActive(m_ButtonToEnemy, true);
}

// Swaps the buttons and plays the transition once at the start, then sets the map after
// kSwitchSeconds.
void GuildWarScene::SwitchSide(bool toEnemy) {
    if (toEnemy)
        ShowNavigateToAlly();
    else
        ShowNavigateToEnemy();
    if (m_SpineOject) {
        m_SpineOject->SetActive(true);
        auto* skeleton = m_SpineOject->Get<engine::CanvasSkeleton>();
        if (auto* state = skeleton ? skeleton->state() : nullptr) state->SetAnimation(0, "animation", false);
    }
    // Written at once, not after the delay, so a refresh that arrives during the transition
    // already uses the new side.
    StaticData::isEnemyMap = toEnemy;
    engine::Ref<GuildWarScene> self(this);
    After(kSwitchSeconds, [self, toEnemy] {
        // Reads m_WarData when the delay ends, so member lists received in the meantime are
        // included.
        if (self && self->m_ScrollWarMapNew) self->m_ScrollWarMapNew->SetData(self->m_WarData, toEnemy);
    });
}

void GuildWarScene::ButtonToEnemyClick() { SwitchSide(true); }

void GuildWarScene::ButtonToAllyClick() { SwitchSide(false); }

void GuildWarScene::ButtonBackClick() {
    // The flag is static; without this reset the next visit would open on the enemy map if that
    // was the last side viewed.
    StaticData::isEnemyMap = false;
    TeleportEx::Teleport::To(TeleportEx::GateWayID::GuildScene);
}

// Opens the log at once with the guilds already held. The status request runs alongside, and a
// valid reply reloads both member lists and refreshes the map behind it.
void GuildWarScene::ButtonWarLogClick() {
    if (m_DataSender) m_DataSender->GuildWarStatus();
    PopupGuildWarLog::ShowUp(m_WarData.m_ClanIdAlly, m_WarData.m_GuildFlagAlly, m_WarData.m_ClanNameAlly,
                             m_WarData.m_ClanIdEnemy, m_WarData.m_GuildFlagEnemy, m_WarData.m_ClanNameEnemy);
}

void GuildWarScene::ButtonWarHistoryClick() { PopupGuildWarHistory::ShowUp(m_WarData.m_ClanIdAlly, false); }

void GuildWarScene::ButtonWarRewardClick() { PopupGuildWarReward::ShowUp(); }

void GuildWarScene::ButtonHelpClick() { PopupHelp::showYourselfWithKey(kHelpKey); }
