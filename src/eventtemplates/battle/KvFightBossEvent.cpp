/*
 * Turns the service's JSON detail into the boss panel and sends the hit and collect requests whose
 * URLs that detail carries. Hit and collect replies do not change the health or the stock shown;
 * each schedules a reload, and the next detail reply repaints everything. The boss state is
 * remembered between replies, so the figure is loaded once per life and PlayDie is called once at
 * its end. Replies are told apart by service ids counted up from one base, taken on first use in a
 * run.
 */
#include "eventtemplates/battle/KvFightBossEvent.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "battle/record/DbBattleHeroes.h"
#include "battle/record/HeroBattleInfo.h"
#include "content/ResourceHelper.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/JsonReader.h"
#include "engine/SceneObject.h"
#include "engine/Shutdown.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "events/EventJsonReader.h"
#include "events/EventUtils.h"
#include "events/EventViews.h"
#include "events/HttpEventLoader.h"
#include "events/panels/PopupShowRewards.h"
#include "eventtemplates/KvEventHeadlineInfo.h"
#include "frame/base/Faces.h"
#include "frame/popups/PopupHelp.h"
#include "frame/popups/Toast.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/timers/DelayFunctionCalling.h"
#include "frame/timers/TextCountdown.h"
#include "frame/widgets/SpineObject.h"
#include "heroes/CanvasHero.h"
#include "net/NetworkController.h"
#include "requests/DataSender.h"
#include "state/bonus/BonusModel.h"
#include "state/items/ItemModel.h"

namespace {

// 0 means that no id block has been taken yet, and ProcessKEvent drops replies while it is 0. The
// hook below resets it, so a later run in the same process takes a new block.
int g_Starter = 0;
// The comma expression only serves to register the hook during static initialisation; the constant
// itself is always true.
const bool kResetRegistered = (engine::RegisterShutdownHook([] { g_Starter = 0; }), true);

using Json = nlohmann::json;

// True only while the controller reports the web service as the link of the current reply. Without
// a controller it is false, so the panel then parses nothing.
bool FromWebService() {
    const NetworkController* net = NetworkController::GetInstance();
    return net && net->CurrentReplyLink() == NetworkController::ReplyLink::WebService;
}

}  // namespace

// ---- Boss figure

void KvBossEvent::LoadBoss(int heroKey) {
    engine::Debug::Log("------- Load boss: " + std::to_string(heroKey));
    auto info = DbBattleHeroes::GetInstance().GetHeroInfo(heroKey, true);
    if (info && m_CanvasHero) {
        // The hero's animation type picks which of the canvas's two loaders gets the info.
        if (info->m_AnimationType == HeroAnimationType::ANIMATOR)
            m_CanvasHero->SetHeroInforUnity(info);
        else
            m_CanvasHero->SetHeroInfo(info, true);
    }
    // Scheduled outside the check above, so PlayIdle follows even when no hero info was found.
    After(kIdleDelay, [this] { PlayIdle(); });
}

void KvBossEvent::PlayIdle() { engine::Debug::Log("--------- Play boss idle"); }
void KvBossEvent::PlayHurt() { engine::Debug::Log("--------- Play boss hurt"); }
void KvBossEvent::PlayDie() { engine::Debug::Log("--------- Play boss die"); }

// ---- Panel

int KvFightBossEvent::SV_STARTER() {
    (void)kResetRegistered;
    // Later calls return the same base, which keeps the +1, +2 and +3 ids stable between sending a
    // request and matching its reply.
    if (g_Starter == 0) g_Starter = EventUtils::GenServiceEventStarter();
    return g_Starter;
}

// The builtin reports an overflow where a plain signed subtraction would be undefined. The result
// may be negative: 100 health and 130 damage give -30, which ParseEventDetail counts as dead, like
// 0.
int64_t KvFightBossEvent::HpLeft(int64_t hp, int64_t totalHit) {
    int64_t left = 0;
    if (!__builtin_sub_overflow(hp, totalHit, &left)) return left;
    // Only a hit of the other sign overflows: a negative one heals past the top, a positive one
    // drains past the bottom.
    return totalHit < 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

// For 200 health, 50 damage gives 150 / 200 = 0.75. 250 damage gives -0.25, held to 0, and a
// negative total gives more than 1, held to 1.
double KvFightBossEvent::HpFraction(int64_t hp, int64_t totalHit) {
    // Also keeps zero out of the divisor below.
    if (hp < 1) return 1;
    const double fraction = static_cast<double>(HpLeft(hp, totalHit)) / static_cast<double>(hp);
    return std::clamp(fraction, 0.0, 1.0);
}

// Truncating means "100%" appears only at full health: 0.999 reads "99%". At the other end 5 of
// 1000 left reads "0%" while the boss is still alive.
std::string KvFightBossEvent::PercentText(double fraction) {
    return std::to_string(static_cast<int64_t>(std::trunc(fraction * 100))) + "%";
}

// The whole text must be consumed: "12" gives 12, while "12a" stops early and gives 0, as does a
// number too large for int. A minus sign is accepted, so the caller still checks for a key of at
// least 1.
int KvFightBossEvent::BossKeyOf(const std::string& imgMonster) {
    int key = 0;
    const auto [end, ec] = std::from_chars(imgMonster.data(), imgMonster.data() + imgMonster.size(), key);
    if (imgMonster.empty() || ec != std::errc() || end != imgMonster.data() + imgMonster.size()) return 0;
    return key;
}

// Taking the id block here makes g_Starter nonzero before a reply has to be matched.
void KvFightBossEvent::Awake() {
    SV_STARTER();
    KvGameEventBehavior::Awake();
}

void KvFightBossEvent::Start() {
    KvGameEventBehavior::Start();
    // Hidden until OnHitReply shows it.
    if (m_HitEffect) m_HitEffect->sceneObject()->SetActive(false);
}

// The panel is reset before the request goes out, so the reply is judged from a fresh BOSS_DEATH
// state.
void KvFightBossEvent::SetEventInfo(KvEventHeadlineInfo* eventHeadlineInfo) {
    KvGameEventBehavior::SetEventInfo(eventHeadlineInfo);
    InitContent();
    ReloadEvent();
}

// The content stays hidden until a usable detail arrives. Going back to BOSS_DEATH makes the next
// detail with health left count as a new life; without it, a panel reused while its boss was alive
// would keep the old figure.
void KvFightBossEvent::InitContent() {
    if (m_GoContent) m_GoContent->SetActive(false);
    m_BossState = BOSS_DEATH;
    if (m_CountdownTime)
        m_CountdownTime->SetCountdownTime(_eventHeadlineInfo ? _eventHeadlineInfo->m_TimeLeftInSec : 0, "",
                                          "");
    if (m_TextTimeDesc) m_TextTimeDesc->SetText(I2LanguagesHelper::GetTranslation("LBL_END"));
}

void KvFightBossEvent::ReloadEvent() { RequestEventDetail(SV_LOAD_EVENT_DETAIL()); }

void KvFightBossEvent::DelayReloadEvent(float delay) {
    // The panel may be gone when the delay ends, so the reference is tested again inside the
    // callback.
    engine::Ref<KvFightBossEvent> self(this);
    DelayFunctionCalling(
        this,
        [self] {
            if (self) self->ReloadEvent();
        },
        delay)
        .DoIt();
}

void KvFightBossEvent::ProcessKEvent(int serviceId, const engine::Bytes* data) {
    KvGameEventBehavior::ProcessKEvent(serviceId, data);
    // Reads g_Starter directly, because calling SV_STARTER() would take an id block just to
    // compare against it.
    if (g_Starter == 0 || !data || !FromWebService()) return;
    const std::string text(data->begin(), data->end());
    if (serviceId == SV_LOAD_EVENT_DETAIL()) {
        ParseEventDetail(text);
    } else if (serviceId == SV_HIT_BOSS()) {
        OnHitReply(text);
    } else if (serviceId == SV_COLLECT_REWARDS()) {
        UpdateAndShowEventReward(text);
        DelayReloadEvent(kReloadAfterCollect);
    }
}

void KvFightBossEvent::OnHitReply(const std::string& text) {
    const Json root = engine::ReadJson(text);
    // The rewards of a hit go to the inventory without a reveal.
    if (EventJsonReader::Succeeded(root))
        BonusModel::ParseBonusReceived(EventUtils::ParseListJSONLong(EventJsonReader::Text(root, "detail")),
                                       true);
    // From here on the steps do not depend on the status: a refused hit also plays the effect and
    // reloads, which brings the panel back in step with the service.
    if (m_HitEffect) {
        m_HitEffect->ShowObject();
        m_HitEffect->PlayAnimationOnce(kHitAnimation, "");
    }
    if (m_BossEvent) m_BossEvent->PlayHurt();
    DelayReloadEvent(kReloadAfterHit);
}

void KvFightBossEvent::ParseEventDetail(const std::string& strJson) {
    const Json root = engine::ReadJson(strJson);
    // Leaving before any field is touched keeps the last good detail on screen, with its URLs and
    // rewards.
    if (!root.is_object()) {
        engine::Debug::LogWarning("---- Boss detail that is no JSON object: ignored");
        return;
    }
    m_HasDetail = true;
    if (m_GoContent) m_GoContent->SetActive(true);
    const std::string bgr = EventJsonReader::Text(root, "image");
    EventViews::ShowEventPicture(m_ImageBgr, bgr, ResourceHelper::LoadEventSpriteForNewEvent(bgr),
                                 Faces::kPanel);
    _strHelp = EventJsonReader::Text(root, "desc");
    _currentFeatValue = EventJsonReader::Long(root, "sum");
    if (m_TextFeatValue) m_TextFeatValue->SetText(std::to_string(_currentFeatValue));
    _costPerHit = EventJsonReader::Long(root, "oneHit");
    const std::string hitIcon = EventJsonReader::Text(root, "imgType");
    EventViews::ShowEventPicture(m_ImageFeatHit, hitIcon, ResourceHelper::LoadEventSprite(hitIcon, true));

    const int bossKey = BossKeyOf(EventJsonReader::Text(root, "imgMonster"));

    _bonusFixedReward = BonusModel::ParseBonusPreview(EventJsonReader::LongArrayText(root, "reward"));
    // Each reload parses the list again, so without clearing it the rewards would pile up.
    _listPossibleReward.clear();
    if (const Json* specials = EventJsonReader::Array(root, "specialRewardList"))
        for (const Json& entry : *specials) {
            KvBossPossibleReward reward;
            // An entry that is no string still takes its place, as an empty text, because the
            // percentages are matched by index. Dropping the second of three entries would give
            // the third one the second's chance.
            reward.m_BonusModel = BonusModel::ParseBonusPreview(EventJsonReader::LongArrayOfText(
                entry.is_string() ? entry.get<std::string>() : std::string()));
            _listPossibleReward.push_back(std::move(reward));
        }
    // Stops at the shorter list: with three rewards and two percentages the third reward keeps its
    // default "0%", and surplus percentages are ignored.
    if (const Json* percents = EventJsonReader::Array(root, "specialRewardPercentList"))
        for (size_t i = 0; i < percents->size() && i < _listPossibleReward.size(); ++i)
            _listPossibleReward[i].m_StrPercent =
                std::to_string(EventJsonReader::IntOf((*percents)[i])) + "%";

    const int64_t hp = EventJsonReader::Long(root, "monsterHP");
    const int64_t totalHit = EventJsonReader::Long(root, "totalHit");
    const int64_t left = HpLeft(hp, totalHit);
    engine::Debug::LogError("------ Boss hp " + std::to_string(left) + "/" + std::to_string(hp));
    _urlHitBoss = EventJsonReader::Text(root, "urlHit");
    _urlGetReward = EventJsonReader::Text(root, "urlNext");

    // Held to 0..1: damage above the full health shows an empty bar and "0%".
    const double fraction = HpFraction(hp, totalHit);
    if (m_SliderHp) m_SliderHp->SetValue(static_cast<float>(fraction));
    if (m_TextPercentHp) m_TextPercentHp->SetText(PercentText(fraction));

    engine::Debug::LogError("------ Boss state: " + std::to_string(m_BossState));
    // Acts only on a change; a reply that confirms the state leaves the figure alone. With 500
    // health, a total of 480 leaves 20 and loads the boss, then a total of 510 leaves -10 and ends
    // its life. A boss already dead in the first detail is neither loaded nor played as dying.
    if (m_BossState == BOSS_DEATH) {
        if (left >= 1) {
            m_BossState = BOSS_ALIVE;
            if (bossKey >= 1 && m_BossEvent) m_BossEvent->LoadBoss(bossKey);
        }
    } else if (m_BossState == BOSS_ALIVE && left <= 0) {
        m_BossState = BOSS_DEATH;
        if (m_BossEvent) m_BossEvent->PlayDie();
    }

    // One text drives both buttons, so exactly one of them is active: collect when the detail
    // carries "urlNext", otherwise hit.
    if (m_GoButtonHit) m_GoButtonHit->SetActive(_urlGetReward.empty());
    if (m_GoButtonGetReward) m_GoButtonGetReward->SetActive(!_urlGetReward.empty());
}

void KvFightBossEvent::ButtonHitClick() {
    if (_urlHitBoss.empty()) return;
    // Stock and price both come from the last detail; a hit does not lower the stock here, the
    // reload brings the new value.
    if (_currentFeatValue < _costPerHit) {
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("MSG_NOT_ENOUGHT_RESOURCE_2"));
        return;
    }
    // Event id -1 stands in when there is no headline info.
    const std::string url = HttpEventLoader::GetUrlEventHitBoss(
        _urlHitBoss, _eventHeadlineInfo ? _eventHeadlineInfo->m_EventId : -1);
    if (m_DataSender && !url.empty()) m_DataSender->RequestEvent(SV_HIT_BOSS(), url);
}

void KvFightBossEvent::ButtonCollectRewardClick() {
    if (_urlGetReward.empty()) return;
    // Collecting uses the same URL builder as hitting, only with the other base URL.
    const std::string url = HttpEventLoader::GetUrlEventHitBoss(
        _urlGetReward, _eventHeadlineInfo ? _eventHeadlineInfo->m_EventId : -1);
    if (m_DataSender && !url.empty()) m_DataSender->RequestEvent(SV_COLLECT_REWARDS(), url);
}

void KvFightBossEvent::ButtonInfoClick() {
    // Before the first detail both reward lists would be empty, so no popup is opened.
    if (!m_HasDetail) return;
    std::vector<std::shared_ptr<ItemModel>> fixed;
    if (_bonusFixedReward) fixed = _bonusFixedReward->ToListItemModelByOrder();
    std::vector<std::shared_ptr<ItemModel>> special;
    for (const KvBossPossibleReward& reward : _listPossibleReward) {
        if (!reward.m_BonusModel) continue;
        for (auto& model : reward.m_BonusModel->ToListItemModelByOrder()) {
            if (!model) continue;
            // Every item of one bonus gets that bonus's percentage, since the chance belongs to
            // the bonus as a whole.
            model->m_Note = reward.m_StrPercent;
            special.push_back(std::move(model));
        }
    }
    PopupShowRewards::ShowYourSelf(fixed, special);
}

void KvFightBossEvent::ButtonHelpClick() { PopupHelp::showYourself(_strHelp); }
