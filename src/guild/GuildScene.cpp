/*
 * Runs the guild home: fills the stage with random cats, keeps the red dots current and turns
 * button clicks into popups, requests or scene changes. Start sends the guild and contribution
 * requests and loads the cats; from then on Update drives the dot timer and the walking cat.
 * Replies come back through ProcessKEvent, which passes each handled event to its own parser. The
 * guild level from the guild reply is kept in m_GuildLevel, where the next timer tick reads it for
 * the war dot. The viewer's role and the guild's coin total go to shared state outside the scene.
 */
#include "guild/GuildScene.h"

#include <cmath>

#include "content/DbManager.h"
#include "engine/CanvasSkeleton.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/SkeletonData.h"
#include "engine/Time.h"
#include "engine/AnimationState.h"
#include "frame/gates/NotificationManager.h"
#include "frame/popups/Toast.h"
#include "frame/timers/ActionRepeatTimer.h"
#include "frame/utils/Utils.h"
#include "frame/utils/UtilsScene.h"
#include "guild/GuildMemberInfo.h"
#include "guild/PopupBossGuild.h"
#include "guild/PopupGuildContribute.h"
#include "guild/PopupGuildHall.h"
#include "guild/PopupGuildSkill.h"
#include "guild/PopupGuildSummon.h"
#include "guild/PopupGuildWarHistory.h"
#include "guild/PopupGuildWarLog.h"
#include "guild/PopupPrepareGuildWar.h"
#include "guild/ScrollWarMap.h"
#include "heroes/CanvasHero.h"
#include "heroes/HeroHome2.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "net/proto/Messages.h"
#include "requests/DataSender.h"
#include "state/context/GameContext.h"
#include "state/context/MiscData.h"
#include "state/context/StaticData.h"

namespace {

// White at 140/255 alpha, about 55%.
constexpr engine::Color kBackTint{1, 1, 1, 0.54901963f};
constexpr const char* kSkillLockedToast = "Unlocked when the newbie's arena ends.";
// Spots that face right, and the spots that fight.
constexpr size_t kFacingRight[] = {3, 4, 5};
// Indexes into m_ListHeroHome. Spots 4 and 5 are in both lists, 3 only faces right, and 6 fights
// in its default direction.
constexpr size_t kFighting[] = {4, 5, 6};

void SetActive(const engine::Ref<engine::SceneObject>& go, bool on) {
    if (go) go->SetActive(on);
}

// Null when the spot, its cat or the cat's skeleton is absent, so callers test one pointer instead
// of three.
engine::CanvasSkeleton* SkeletonOf(HeroHome2* spot) {
    return spot && spot->m_CanvasHero ? spot->m_CanvasHero->m_SkeletonGraphic.get() : nullptr;
}

// The parameter is a reference to exactly three entries, so a list of another length does not
// compile until this signature changes.
bool Contains(const size_t (&list)[3], size_t i) {
    for (size_t v : list)
        if (v == i) return true;
    return false;
}

}  // namespace

void GuildScene::Start() {
    DbManager::GetInstance();
    BaseScene::Start();
    // These three are statics that outlive the scene, so each visit to the guild home puts the war
    // map's scroll, its side and the war log's position back to their start values.
    ScrollWarMap::LastYScroll = 0;
    ScrollWarMap::LastNavigateWardSideAlly = true;
    PopupGuildWarLog::IndexScrollTo = 0;
    // Dots start hidden and change only when the timer calls UpdateNotification, every
    // kNotifyInterval seconds.
    SetActive(m_GoNotifyWar, false);
    SetActive(m_GoNotifyHall, false);
    SetActive(m_GoNotifyBoss, false);
    // The callback holds a Ref and tests it before use instead of relying on a bare this.
    engine::Ref<GuildScene> self(this);
    m_TimerNotification = std::make_unique<ActionRepeatTimer>(kNotifyInterval, [self] {
        if (self) self->UpdateNotification();
    });
    if (m_DataSender) {
        m_DataSender->GuildRequestInfo(GameContext::GetIntance().m_GuildId);
        m_DataSender->GuildContributeStatus();
    }
    LoadHeroHome();
}

void GuildScene::Update() {
    if (m_TimerNotification) m_TimerNotification->UpdateTimer(engine::Time::deltaTime());
    Walk(engine::Time::deltaTime());
}

void GuildScene::UpdateNotification() {
    const NotificationManager& dots = NotificationManager::Instance();
    // m_GuildLevel is 0 until OnGuildInfo has run, which is below the war dot's level, so a server
    // mark alone does not light the dot before the guild reply.
    SetActive(m_GoNotifyWar,
              GuildRules::ShowsWarDot(m_GuildLevel, dots.ContainsNotifyId(NotificationManager::ID_NOTIFY_GUILD_WAR)));
    // Two separate notices share the hall dot: it goes out only when both the roll call and the
    // waiting applications are cleared.
    SetActive(m_GoNotifyHall, dots.ContainsNotifyId(NotificationManager::ID_NOTIFY_GUILD_ROLL_CALL) ||
                                  dots.ContainsNotifyId(NotificationManager::ID_NOTIFY_GUILD_APPLICATION_WAIT_APPROVAL));
    SetActive(m_GoNotifyBoss, dots.ContainsNotifyId(NotificationManager::ID_NOTIFY_BOSS_GUILD_FREE));
}

void GuildScene::LoadHeroHome() {
    // Cleared first so that a second call draws a new cast instead of appending to the old one.
    m_ListHeroModelHome.clear();
    const auto& all = DbManager::GetInstance().m_ListHeroModel;
    const int n = static_cast<int>(all.size());
    // Drawn from the whole list, the last model included; an empty list draws none.
    if (n > 0)
        for (int i = 0; i < kStageCats; ++i) {
            const auto& model = all[static_cast<size_t>(Utils::RandomInt(0, n))];
            // Null models are skipped without a redraw, so fewer than seven may be kept. With five
            // kept, spots 5 and 6 are hidden below.
            if (model) m_ListHeroModelHome.push_back(model);
        }
    for (size_t i = 0; i < m_ListHeroHome.size(); ++i) {
        HeroHome2* spot = m_ListHeroHome[i].get();
        if (!spot) continue;
        if (i >= static_cast<size_t>(kStageCats) || i >= m_ListHeroModelHome.size()) {
            spot->HideHero();
            continue;
        }
        spot->LoadHero(m_ListHeroModelHome[i]);
        if (Contains(kFacingRight, i) && spot->m_CanvasHero)
            spot->m_CanvasHero->SetFacingDirection(GameDirection::RIGHT);
        spot->HideFaction();
        spot->HideLevel();
        spot->HideName();
        engine::CanvasSkeleton* skeleton = SkeletonOf(spot);
        // Spot 0 is the one Walk moves, so it gets the looping run.
        if (i == 0 && skeleton && skeleton->state()) skeleton->state()->SetAnimation(0, "Run", true);
        if (Contains(kFighting, i) && skeleton && skeleton->skeletonData()) {
            // A scratch list, rebuilt for each fighting spot; afterwards it holds the names of the
            // last one that had skeleton data.
            lstAnimAttackNew.clear();
            for (const auto& animation : skeleton->skeletonData()->animations())
                if (animation.name.find("Attack") != std::string::npos) lstAnimAttackNew.push_back(animation.name);
            if (!lstAnimAttackNew.empty()) {
                // pick refers into lstAnimAttackNew, so the list must not change until the last
                // use of pick below.
                const std::string& pick =
                    lstAnimAttackNew[static_cast<size_t>(Utils::RandomInt(0, static_cast<int>(lstAnimAttackNew.size())))];
                // Set both as the starting animation and on the live state, because state() may
                // still be null here.
                skeleton->SetStartingAnimation(pick);
                skeleton->SetStartingLoop(true);
                if (skeleton->state()) skeleton->state()->SetAnimation(0, pick, true);
            }
        }
        // Loaded spots are switched off once they are set up; ShowAllCat then reveals them one by
        // one.
        spot->sceneObject()->SetActive(false);
    }
    ShowAllCat();
}

void GuildScene::ShowAllCat() {
    // Each loaded spot shows 300 ms after the one before it.
    size_t shown = 0;
    for (size_t i = 0; i < m_ListHeroHome.size() && i < m_ListHeroModelHome.size(); ++i) {
        engine::Ref<HeroHome2> spot = m_ListHeroHome[i];
        if (!spot) continue;
        // Counts only spots that exist, so a null entry leaves no gap in the rhythm: the first cat
        // shows at 0.3 s, the seventh at 2.1 s.
        ++shown;
        After(kRevealSeconds * static_cast<float>(shown), [spot] {
            if (spot) spot->sceneObject()->SetActive(true);
        });
    }
}

// Moves in local space but measures the distance to the turning points in world space. Only the
// point ahead is tested, so a cat that has just turned at PointB and is still within the threshold
// does not turn again.
void GuildScene::Walk(float deltaTime) {
    if (m_ListHeroHome.empty() || !m_ListHeroHome[0] || !PointA || !PointB) return;
    HeroHome2* spot = m_ListHeroHome[0].get();
    engine::Transform* t = spot->transform();
    engine::Vec3 p = t->localPosition();
    p.x += (m_FromAToB ? speed : -speed) * deltaTime;
    t->SetLocalPosition(p);
    const float x = t->position().x;
    if (m_FromAToB) {
        if (std::fabs(x - PointB->transform()->position().x) <= m_ThresholdOffset) {
            m_FromAToB = false;
            if (spot->m_CanvasHero) spot->m_CanvasHero->SetFacingDirection(GameDirection::RIGHT);
        }
    } else if (std::fabs(x - PointA->transform()->position().x) <= m_ThresholdOffset) {
        m_FromAToB = true;
        if (spot->m_CanvasHero) spot->m_CanvasHero->SetFacingDirection(GameDirection::LEFT);
    }
}

void GuildScene::GuildHallClick() { PopupGuildHall::ShowUp(); }
void GuildScene::GuildContributionClick() { PopupGuildContribute::ShowUp(); }
void GuildScene::GuildSummonClick() { PopupGuildSummon::ShowUp(); }

void GuildScene::GuildSkillClick() {
    if (MiscData::m_IsOpenGuildSkill)
        PopupGuildSkill::ShowUp();
    else
        Toast::ShowToast(kSkillLockedToast);
}

void GuildScene::GuildRaidClick() { PopupBossGuild::ShowUp(); }

// Opens nothing itself; OnWarStatus chooses the screen when the reply arrives.
void GuildScene::GuildWarClick() {
    if (m_DataSender) m_DataSender->GuildWarStatus();
}

void GuildScene::ButtonBackClick() {
    if (iconBack) iconBack->SetColor(kBackTint);
    Utils::LoadWorldScene(PopupId::PopupNone);
}

void GuildScene::ProcessKEvent(int eventId, const engine::Bytes* data) {
    // The base class sees every event first, including those the switch ignores.
    BaseScene::ProcessKEvent(eventId, data);
    switch (eventId) {
        case DataSender::GUILD_REQUEST_INFO:
            OnGuildInfo(data);
            break;
        case DataSender::GUILD_WAR_STATUS:
            OnWarStatus(data);
            break;
        case DataSender::GUILD_CONTRIBUTE_STATUS:
            OnContributeStatus(data);
            break;
        default:
            break;
    }
}

void GuildScene::OnGuildInfo(const engine::Bytes* data) {
    auto clan = NetworkController::ParsePb<pbdson::ClanInfor>(data);
    if (!clan) return;
    m_GuildLevel = clan->level();
    GameContext& context = GameContext::GetIntance();
    // Only the viewer's own entry matters. If it is not in the list, the role already in the
    // context stays.
    for (const auto& member : clan->member())
        if (member.id() == context.m_UserId) {
            context.m_GuildRole = Utils::GetGuildRoleFromServerPosition(member.position());
            break;
        }
}

void GuildScene::OnWarStatus(const engine::Bytes* data) {
    auto status = NetworkController::ParsePb<pbdson::ListCommonVector>(data);
    if (!status) return;
    // The first number of the first vector is the war state, and a reply without vectors counts as
    // 0. State 1 opens the preparation popup with the whole reply, 0 the war history, and any
    // other value loads the war scene.
    const int64_t state =
        status->aVector().empty() ? 0 : Utils::GetListValue(status->aVector()[0].aLong(), 0);
    if (state == 1)
        PopupPrepareGuildWar::ShowUp(*status);
    else if (state == 0)
        PopupGuildWarHistory::ShowUp(GameContext::GetIntance().m_GuildId, true);
    else
        Utils::LoadScene("GuildWarScene");
}

void GuildScene::OnContributeStatus(const engine::Bytes* data) {
    auto v = NetworkController::ParsePb<pbdson::CommonVector>(data);
    if (!v) return;
    const int64_t total = Utils::GetListValue(v->aLong(), 0);
    // Stored before the popup is looked up, so that Init runs with the new total already in place.
    StaticData::m_TotalGuildCoinOfYourGuild = static_cast<int>(total);
    // The contribution popup is found by its object name; when it is not open, only the stored
    // total changes.
    if (engine::SceneObject* go = engine::SceneObject::Find(kContributePopupName))
        if (auto* popup = go->Get<PopupGuildContribute>()) popup->Init();
    engine::Debug::Log("================== Guild Coin: " + std::to_string(total));
}
