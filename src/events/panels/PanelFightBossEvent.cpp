/*
 * Shows a boss's remaining health, sends the player's hits and reward claims, and redraws from the
 * replies. A click builds a full URL and keeps it in one of the m_Sent strings; ProcessKEvent
 * takes a reply only when its URL equals the kept one, then TakeReply acts on it. An accepted hit
 * or claim starts the m_ReloadIn countdown, which Update runs down before asking for the event
 * again. That reply comes back through LoadEvent, the same path as the first display.
 */
#include "events/panels/PanelFightBossEvent.h"

#include <cmath>

#include "content/ResourceHelper.h"
#include "engine/AnimationState.h"
#include "engine/CanvasSkeleton.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/SkeletonData.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "events/BoxGameEventInfo.h"
#include "events/GameEventData.h"
#include "events/GameEventInfo.h"
#include "events/HttpEventLoader.h"
#include "events/PopupGameEvents.h"
#include "events/cells/EventItemCells.h"
#include "events/panels/EventPanelSupport.h"
#include "events/panels/PopupShowRewards.h"
#include "frame/popups/PopupMessage.h"
#include "frame/popups/Toast.h"
#include "frame/sound/SoundManager.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "net/NetworkController.h"
#include "requests/DataSender.h"

namespace {

// The panel's animations share this one track, so setting one takes over from whatever was playing
// there.
constexpr int kTrack = 1;

// An empty url matches no reply, which is why a cleared m_Sent string means that nothing is
// awaited.
bool IsReplyTo(const std::string& url) {
    NetworkController* net = NetworkController::GetInstance();
    return !url.empty() && net && net->CurrentReplyLink() == NetworkController::ReplyLink::WebService &&
           net->CurrentReplyUrl() == url;
}

}  // namespace

// The result is not clamped: 200 in total with 50 lost gives 0.75, and more lost than the total
// gives a negative ratio, which LoadEvent treats as dead.
float PanelFightBossEvent::Ratio(int totalHp, int lostHp) {
    if (totalHp <= 0) return 0;
    return static_cast<float>(totalHp - lostHp) / static_cast<float>(totalHp);
}

std::string PanelFightBossEvent::PercentText(float ratio) {
    return std::to_string(static_cast<int>(std::lround(ratio * 100))) + "%";
}

void PanelFightBossEvent::LoadEventData(const std::string& urlEventDetail,
                                        std::shared_ptr<GameFightBossEvent> gameEvent) {
    // Kept for Update, which has no other source for the reload URL; with an empty one the
    // countdown ends without a request.
    m_UrlEventDetail = urlEventDetail;
    LoadEvent(std::move(gameEvent));
}

void PanelFightBossEvent::LoadEvent(std::shared_ptr<GameFightBossEvent> gameEvent) {
    if (!gameEvent) return;
    // The reference e points into the object owned by m_GameEvent, so m_GameEvent must not be
    // replaced while the rest of this method uses e.
    m_GameEvent = std::move(gameEvent);
    const GameFightBossEvent& e = *m_GameEvent;
    if (m_BoxEventInfo) {
        m_BoxEventInfo->SetShowGoFeat(false);
        m_BoxEventInfo->SetInfo(e.m_EventTitle, e.m_TimeLeft.time, e.m_DescTimeLeft, e.m_FeatDesc,
                                e.m_PathImageFeat, e.m_Desc, e.isSub);
        engine::Ref<PanelFightBossEvent> self(this);
        // The rewards are read from m_GameEvent at the click, so after a reload the popup shows
        // the newer lists.
        m_BoxEventInfo->SetRewardClickCallback([self] {
            if (self && self->m_GameEvent)
                PopupShowRewards::ShowYourSelf(self->m_GameEvent->m_LstReward,
                                               self->m_GameEvent->m_LstSpecialReward);
        });
    }
    if (m_ImageHit) m_ImageHit->SetSprite(PopupGameEvents::LoadEventSprite(e.m_PathImageFeat));
    if (m_ImageBossBgr) m_ImageBossBgr->SetSprite(PopupGameEvents::LoadEventSprite(e.m_PathImageBgr));
    if (m_TextItemCost) m_TextItemCost->SetText(std::to_string(e.m_CurrentFeatValue));
    const float ratio = Ratio(e.m_TotalHp, e.m_LostHp);
    if (m_SliderHp) m_SliderHp->SetValue(ratio);
    if (m_TextHpPercent) m_TextHpPercent->SetText(PercentText(ratio));
    // The two buttons exclude each other: a non-empty m_UrlGetReward hides the hit and shows the
    // claim.
    if (m_GoButtonHit) m_GoButtonHit->SetActive(e.m_UrlGetReward.empty());
    if (m_GoButtonGetReward) m_GoButtonGetReward->SetActive(!e.m_UrlGetReward.empty());
    // A reload keeps the skeleton already on screen. The flag is used up here, so the next
    // ordinary load builds the boss again.
    if (reload) {
        reload = false;
    } else if (m_Boss) {
        // An m_IdBoss of -1 means the skeleton comes from m_PathBoss; other values are passed on
        // as a hero id.
        if (e.m_IdBoss == -1)
            PopupGameEvents::LoadEventSkeleton(m_Boss.get(), e.m_PathBoss);
        else
            ResourceHelper::LoadHeroSpineCanvas(*m_Boss, e.m_IdBoss);
    }
    // The early return keeps the idle loop from replacing the death animation.
    if (ratio <= 0) {
        isDead = true;
        PlayAniBossDie();
        return;
    }
    // The revival sound needs an earlier load that found the boss dead, so a boss first seen alive
    // makes no sound.
    if (isDead) {
        isDead = false;
        SoundManager::GetInstance().PlaySound(assetSoundRevival);
    }
    PlayAniBossIdle();
}

// A non-null then is queued behind name and loops, so "damage" plays once and falls back to
// "idling".
void PanelFightBossEvent::PlayOnTrack(const char* name, bool loop, const char* then) {
    engine::AnimationState* state = m_Boss ? m_Boss->state() : nullptr;
    if (!state) return;
    state->SetAnimation(kTrack, name, loop);
    if (then) state->AddAnimation(kTrack, then, true, 0);
}

void PanelFightBossEvent::PlayAniBossDie() { PlayOnTrack("dead", false, nullptr); }
void PanelFightBossEvent::PlayAniBossIdle() { PlayOnTrack("idling", true, nullptr); }
void PanelFightBossEvent::PlayAniBossBeHit() { PlayOnTrack("damage", false, "idling"); }

void PanelFightBossEvent::ButtonHitBossClick() {
    if (!m_GameEvent) return;
    // The hit URL is relative and carries no session until it is filled.
    engine::Debug::Log("----- URL hit boss:" + m_GameEvent->m_UrlHitBoss);
    if (m_GameEvent->m_CurrentFeatValue < m_GameEvent->m_FeatCostPerHit) {
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("MSG_NOT_ENOUGHT_RESOURCE_2"));
        return;
    }
    if (m_GameEvent->m_UrlHitBoss.empty() || !m_DataSender) return;
    // m_SentHit must hold exactly the string that is sent, because the reply is recognised by
    // comparing URLs.
    m_SentHit = HttpEventLoader::GetUrlEventHitBoss(m_GameEvent->m_UrlHitBoss, m_GameEvent->m_EventId);
    if (!m_SentHit.empty()) m_DataSender->RequestEvent(DataSender::HIT_BOSS, m_SentHit);
}

void PanelFightBossEvent::ButtonRequestRewardClick() {
    if (!m_GameEvent || m_GameEvent->m_UrlGetReward.empty() || !m_DataSender) return;
    m_SentClaim = HttpEventLoader::GetUrlEventHitBoss(m_GameEvent->m_UrlGetReward, m_GameEvent->m_EventId);
    if (!m_SentClaim.empty()) m_DataSender->RequestEvent(DataSender::CELL_EVENT_CLICK, m_SentClaim);
}

// Negative values mean no countdown, so a negative delay becomes 0 and fires on the next Update. A
// new call replaces a running countdown.
void PanelFightBossEvent::DelayReloadEventData(float delay) { m_ReloadIn = delay < 0 ? 0 : delay; }

void PanelFightBossEvent::Update() {
    if (m_ReloadIn < 0) return;
    m_ReloadIn -= engine::Time::deltaTime();
    if (m_ReloadIn > 0) return;
    // Reset before the checks below, so that one countdown fires once even when nothing can be
    // sent.
    m_ReloadIn = -1;
    if (m_UrlEventDetail.empty() || !m_DataSender) return;
    m_SentReload = m_UrlEventDetail;
    m_DataSender->RequestEvent(DataSender::RELOAD_EVENT, m_UrlEventDetail);
    // Tells LoadEvent to keep the skeleton when the reply comes; TakeReply clears it if the reply
    // cannot be used.
    reload = true;
}

void PanelFightBossEvent::ProcessKEvent(int eventId, const engine::Bytes* data) {
    MonoEventHandler::ProcessKEvent(eventId, data);
    std::string* sent = eventId == DataSender::HIT_BOSS           ? &m_SentHit
                        : eventId == DataSender::CELL_EVENT_CLICK ? &m_SentClaim
                        : eventId == DataSender::RELOAD_EVENT     ? &m_SentReload
                                                                  : nullptr;
    if (!sent || !IsReplyTo(*sent)) return;
    // Cleared before the reply is handled, so a second delivery of the same reply is ignored.
    sent->clear();
    TakeReply(eventId, data);
}

void PanelFightBossEvent::TakeReply(int eventId, const engine::Bytes* data) {
    if (eventId == DataSender::RELOAD_EVENT) {
        const std::string text = data ? std::string(data->begin(), data->end()) : std::string();
        auto detail = std::dynamic_pointer_cast<GameFightBossEvent>(
            HttpEventLoader::ParseEventData(GameEventInfo::EVENT_FIGHT_BOSS, text));
        if (!detail || !m_GameEvent) {
            reload = false;
            return;
        }
        // The new detail takes its id and sub flag from the old event, and its time from the box,
        // so LoadEvent gives the box back its own time.
        detail->m_EventId = m_GameEvent->m_EventId;
        detail->isSub = m_GameEvent->isSub;
        if (m_BoxEventInfo) detail->m_TimeLeft = m_BoxEventInfo->m_TimeLeft;
        LoadEvent(std::move(detail));
        return;
    }
    const EventPanelSupport::WebReply reply = EventPanelSupport::ReadReply(data);
    // A refused hit or claim only shows the message: no guess is drawn and no reload is started.
    if (reply.status != 0) {
        PopupMessage::ShowUp(reply.desc, I2LanguagesHelper::GetTranslation("LBL_CLOSE"));
        return;
    }
    if (eventId == DataSender::CELL_EVENT_CLICK) {
        DelayReloadEventData(0);
        return;
    }
    if (m_EffectHitBoss) m_EffectHitBoss->PlayEffect();
    PlayAniBossBeHit();
    SoundManager::GetInstance().PlaySound(assetSoundHit);
    if (m_SliderHp) {
        // The text is read back from the slider so both agree: 0.75 drops to 0.70 and shows "70%".
        m_SliderHp->SetValue(m_SliderHp->value() - kHitGuess);
        if (m_TextHpPercent) m_TextHpPercent->SetText(PercentText(m_SliderHp->value()));
    }
    // Only the label changes; with 10 held and a cost of 3 it shows 7 while m_CurrentFeatValue
    // stays 10 until the reload.
    if (m_TextItemCost && m_GameEvent)
        m_TextItemCost->SetText(
            std::to_string(m_GameEvent->m_CurrentFeatValue - m_GameEvent->m_FeatCostPerHit));
    DelayReloadEventData(kReloadAfterHit);
}
