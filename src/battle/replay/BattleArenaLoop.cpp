// The replay loop of BattleArena: plays the current battle's events as timed action chains, then moves
// the match on to the next battle (through the between-battle popup) or to the result popup.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/actions/BaGenerator.h"
#include "battle/record/BattleData.h"
#include "battle/record/BattleEvent.h"
#include "battle/record/BattlePointDetail.h"
#include "battle/record/HeroBattleInfo.h"
#include "battle/record/ListBattleData.h"
#include "battle/replay/BattleArena.h"
#include "battle/screens/KvPool.h"
#include "battle/ui/PopupBattleEnd.h"
#include "battle/ui/PopupBattleNext.h"
#include "battle/units/BattleHero.h"
#include "battle/units/BlackVeilEffect.h"
#include "engine/Debug.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "frame/base/R7EventId.h"
#include "frame/base/R7UIEventController.h"
#include "frame/popups/Toast.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/utils/UtilsScene.h"
#include "state/context/Constants.h"
#include "state/context/StaticData.h"

namespace {

using Skip = BattleArena::SkipRule;

// Indexed by ModePlay value 0..28.
constexpr Skip kSkipRules[] = {
    Skip::ALWAYS,
    Skip::LEVEL_OR_REPLAY,
    Skip::REPLAY_ONLY,
    Skip::REPLAY_ONLY,  // 0-3
    Skip::REPLAY_ONLY,
    Skip::LEVEL_OR_REPLAY,
    Skip::LEVEL_OR_REPLAY,
    Skip::NONE,  // 4-7
    Skip::NONE,
    Skip::NONE,
    Skip::NONE,
    Skip::NONE,  // 8-11
    Skip::NONE,
    Skip::LEVEL_OR_REPLAY,
    Skip::LEVEL_OR_REPLAY,
    Skip::LEVEL_OR_REPLAY,  // 12-15
    Skip::REPLAY_ONLY,
    Skip::REPLAY_ONLY,
    Skip::LEVEL_OR_REPLAY,
    Skip::REPLAY_ONLY,  // 16-19
    Skip::LEVEL_OR_REPLAY,
    Skip::LEVEL_OR_REPLAY,
    Skip::LEVEL_OR_REPLAY,
    Skip::LEVEL_OR_REPLAY,  // 20-23
    Skip::ALWAYS,
    Skip::NONE,
    Skip::NONE,
    Skip::LEVEL_OR_REPLAY,  // 24-27
    Skip::LEVEL_OR_REPLAY,  // 28
};

// Compares the shared pointers, not the contents. A detail is added when its battle starts as the
// next one and offered again when that battle ends, so the second offer must be dropped here.
void AddDetailOnce(const std::shared_ptr<BattlePointDetail>& detail) {
    auto& list = StaticData::m_LstBattleDetail;
    if (std::find(list.begin(), list.end(), detail) == list.end()) list.push_back(detail);
}

}  // namespace

// A mode outside 0..28 gives NONE, so an unknown mode makes the skip button do nothing instead of
// reading past the table.
BattleArena::SkipRule BattleArena::SkipRuleOf(int mode) {
    if (mode < 0 || mode >= static_cast<int>(std::size(kSkipRules))) return Skip::NONE;
    return kSkipRules[mode];
}

// In the test configuration this leaves for the home scene at once. Otherwise the mode's rule
// decides: a refusal returns with or without a toast, and every accepted case falls through to the
// two lines at the end.
void BattleArena::SkipThisBattle() {
    if (_configTest) {
        Utils::LoadScene("Home2Scene");
        return;
    }
    switch (SkipRuleOf(m_SaveModeToCheckSkip)) {
        case Skip::NONE:
            return;
        case Skip::LEVEL_OR_REPLAY:
            if (!m_IsReplay && m_PlayerLevel < m_RequireLevelPlayerToSkip) {
                Toast::ShowToast("Level up to " + std::to_string(m_RequireLevelPlayerToSkip) +
                                 " to unlock skip function!");
                return;
            }
            break;
        case Skip::REPLAY_ONLY:
            if (!m_IsReplay) {
                m_SkipBattle = false;
                Toast::ShowToast("This battle cannot be skipped");
                return;
            }
            break;
        case Skip::ALWAYS:
            break;
    }
    // Set before the result is shown: the replay loop is still waiting on an event, and on waking
    // it sees the flag and returns without asking for the result itself.
    m_SkipBattle = true;
    CheckToShowBattleResult();
}

void BattleArena::CheckHeroAnimationTimeScale() {
    for (const auto& hero : m_LstAllHeroScript)
        if (hero) hero->CheckAnimationTimeScale();
}

// Plays events from m_BeIndex on. The loop does not wait for a chain's coroutine to finish; it
// works out the chain's length beforehand and sleeps for that long, so both must count the same
// durations.
engine::Routine BattleArena::LoopToBattleAct() {
    if (m_TextRound) m_TextRound->SetText("Round 1");
    co_await engine::WaitForSeconds{kDelayBeforeFirstEvent};
    // The banner is only for the second and later battles of a match with several; index 1 is
    // shown as number 2.
    if (m_LstBattleData.size() >= 2 && m_CurrentBattleIndex >= 1) {
        PopupFightNumber::ShowUp(I2LanguagesHelper::GetTranslation("LBL_FIGHT_NUMBER") + " " +
                                 std::to_string(m_CurrentBattleIndex + 1));
        co_await engine::WaitForSeconds{kDelayFightBanner};
    }
    // This copy of the pointer keeps the record alive across the waits, since the event reference
    // below points into it.
    std::shared_ptr<BattleData> battle = m_CurrentBattleData;
    const int eventCount = battle ? static_cast<int>(battle->m_LstBattleEvent.size()) : 0;
    int passes = 0;
    while (m_BeIndex < eventCount) {
        // The test uses the count before the increment, so exactly kMaxLoopPasses passes run.
        // Events with an empty chain use up a pass too.
        if (passes++ >= kMaxLoopPasses) {
            // A record this long never ends by itself; it ends as a finished battle does.
            engine::Debug::Log("------ TOO MUCH LOOP: BREAK IT");
            break;
        }
        // Looked at after every wait, so a skip pressed during a chain keeps the next event from
        // starting.
        if (m_SkipBattle) co_return;
        const BattleEvent& event = battle->m_LstBattleEvent[m_BeIndex];
        // m_GenChainAction, when set, replaces the standard generator for every event.
        BattleAction::ActionList chain =
            m_GenChainAction ? m_GenChainAction(*this, event) : BaGenerator().GenChainAction(*this, event);
        if (chain.empty()) {
            engine::Debug::Log("-------- EMPTY LIST BATTLE ACTION: " + std::to_string(m_BeIndex));
            // Without this step the same empty event would be generated again until the passes ran
            // out.
            ++m_BeIndex;
            continue;
        }
        // Measured here because the chain is moved away into its coroutine below, while the wait
        // at the end of the pass still needs the length.
        const float total = BattleAction::TotalDuration(chain);
        if (m_TextRound)
            m_TextRound->SetText(I2LanguagesHelper::GetTranslation("MISC_2_LBL_ROUND") + " " +
                                 std::to_string(event.m_BattleRound));
        if (m_Trace)
            Trace("battle " + std::to_string(m_CurrentBattleIndex + 1) + " event " +
                  std::to_string(m_BeIndex) + " round " + std::to_string(event.m_BattleRound) + " skill " +
                  std::to_string(event.m_SkillIndex) + " chain " + std::to_string(std::lround(total * 1000)) +
                  "ms");
        StartCoroutine(DoChainBatleAction(event.m_SkillIndex, std::move(chain)));
        // Advanced before the wait: while a chain is playing, m_BeIndex already names the event
        // after it.
        ++m_BeIndex;
        co_await engine::WaitForSeconds{total + kDelayAfterEvent};
    }
    // A skip during the last event's wait has already shown the result, so the loop must not go on
    // to do it again.
    if (m_SkipBattle) co_return;
    engine::Debug::Log("------ BATTLE ENDED -----");
    if (m_Trace) Trace("battle " + std::to_string(m_CurrentBattleIndex + 1) + " ended");
    co_await engine::WaitForSeconds{kDelayAfterBattle};
    CheckToShowBattleResult();
}

// Runs the actions strictly in order, each holding the chain for its m_Duration. The list is taken
// by value so that it lives in the coroutine through all the waits.
engine::Routine BattleArena::DoChainBatleAction(int skillIndex, BattleAction::ActionList lstBa) {
    // Only skill index 1 gets the veil. It is given the chain's length less 0.3 s, so a 2.5 s
    // chain passes 2.2.
    if (skillIndex == 1 && m_PoolBattleObject) {
        const float total = BattleAction::TotalDuration(lstBa);
        if (engine::SceneObject* veil = m_PoolBattleObject->GetPooledObject(kBlackVeilPath))
            if (auto* effect = veil->Get<BlackVeilEffect>()) effect->PlayAnimation(total - 0.3f);
    }
    for (const auto& action : lstBa) {
        if (!action) continue;
        action->PerformAction();
        co_await engine::WaitForSeconds{action->m_Duration};
    }
    // Written after the last action's wait, so the line shows the units as the whole chain left
    // them.
    if (m_Trace) TraceUnits();
}

// Calls m_Trace without testing it, and an empty std::function throws, so callers check it first.
// The time in front is engine time since m_TraceStart, in seconds with three decimals.
void BattleArena::Trace(const std::string& what) const {
    char at[32];
    std::snprintf(at, sizeof at, "%.3f ", engine::Time::timeAsDouble() - m_TraceStart);
    m_Trace(at + what);
}

namespace {

// A value as the record gave it, to the nearest whole number: any float, however large, prints without
// overflow ("inf" and "nan" as such).
std::string WholeText(float value) {
    // The largest float has 39 digits before the point, so sign and terminator fit too. A value
    // such as -0.4 prints as "-0", which is turned into "0" to keep the lines uniform.
    char text[64];
    std::snprintf(text, sizeof text, "%.0f", static_cast<double>(value));
    return std::string_view(text) == "-0" ? "0" : text;
}

}  // namespace

// Builds one line such as "units T1S0=1200/50 T2S3=0/25x": team, slot, HP, rage, and an x for the
// dead.
void BattleArena::TraceUnits() const {
    // By team and slot: the drawing order follows the units' heights and says nothing of the match.
    std::vector<const BattleHero*> units;
    for (const auto& hero : m_LstAllHeroScript)
        if (hero && hero->m_HeroBattleInfo) units.push_back(hero.get());
    // Team decides first and slot second, so team 1 slot 5 comes before team 2 slot 0; units with
    // equal keys keep their list order.
    std::stable_sort(units.begin(), units.end(), [](const BattleHero* a, const BattleHero* b) {
        const HeroBattleInfo &x = *a->m_HeroBattleInfo, &y = *b->m_HeroBattleInfo;
        return std::pair(x.m_TeamId, x.m_BattleSlotIndex) < std::pair(y.m_TeamId, y.m_BattleSlotIndex);
    });
    std::string line = "units";
    for (const BattleHero* hero : units) {
        const HeroBattleInfo& info = *hero->m_HeroBattleInfo;
        line += " T" + std::to_string(info.m_TeamId) + "S" + std::to_string(info.m_BattleSlotIndex) + "=" +
                WholeText(info.m_Hp) + "/" + WholeText(info.m_Rage) + (hero->IsDeath() ? "x" : "");
    }
    Trace(line);
}

// Reached from the loop's end, a skip, a battle without events and the developer's end button, so
// it may be called more than once for a battle. One-shot flags make the repeats harmless on both
// paths below.
void BattleArena::CheckToShowBattleResult() {
    engine::Time::SetTimeScale(1);
    if (!m_CurrentBattleData) return;
    if (m_LstBattleData.size() == 1) {
        ShowPopupBattleEnd(m_CurrentBattleData->m_PointDetail);
        return;
    }
    // A second pass would advance the match index again and record the same win twice.
    if (m_HasShowPopupNextBattle) return;
    m_HasShowPopupNextBattle = true;
    ++m_CurrentBattleIndex;
    engine::Debug::Log("--------------- INCREASE MATCH INDEX :" + std::to_string(m_CurrentBattleIndex));
    AddDetailOnce(m_CurrentBattleData->m_PointDetail);
    StaticData::m_LstIsTeam1Win.push_back(m_CurrentBattleData->m_TeamIdWin == 1);
    // Tested after the increment. With three battles the index is 1 after the first, so one
    // follows; after the third it is 3 and none does.
    const bool hasNext = m_CurrentBattleIndex < static_cast<int>(m_LstBattleData.size());
    PopupBattleNextVoid* pause = PopupBattleNextVoid::ShowUp(m_CurrentBattleData->m_TeamIdWin == 1,
                                                             m_CurrentBattleData->m_PointDetail);
    // The popup may close after the arena is gone; the callback then finds the reference empty and
    // does nothing.
    engine::Ref<BattleArena> self(this);
    auto step = [self, hasNext] {
        if (self) self->OnBetweenBattlesClosed(hasNext);
    };
    if (pause)
        pause->m_PopupClosedCallback = step;
    else
        step();  // without the popup the match still moves on
}

// Either loads the next battle or ends the match. m_CurrentBattleIndex was already advanced when
// the previous battle ended, so it names the battle to load.
void BattleArena::OnBetweenBattlesClosed(bool hasNextBattle) {
    R7UIEventController::Instance().SendR7Event(R7EventId::CLOSE_AURA_NEW);
    const int count = static_cast<int>(m_LstBattleData.size());
    bool next = hasNextBattle;
    // Checked again because the list is indexed below and the answer was worked out before the
    // popup opened.
    if (next && m_CurrentBattleIndex >= count) {
        engine::Debug::Log("------- ERROR: Error in interating battle index " +
                           std::to_string(m_CurrentBattleIndex) + "/" + std::to_string(count));
        next = false;
    }
    if (next) {
        m_CurrentBattleData = m_LstBattleData[m_CurrentBattleIndex];
        if (m_CurrentBattleData) AddDetailOnce(m_CurrentBattleData->m_PointDetail);
        // The previous battle's loop and chains end with its units.
        StopAllCoroutines();
        // Must come after StopAllCoroutines, which would otherwise end the new loading as well.
        StartCoroutine(DelayLoadBattle(m_CurrentBattleData));
        return;
    }
    // Only the branch above replaces m_CurrentBattleData, so here it is still the battle that was
    // just played.
    std::shared_ptr<BattlePointDetail> last =
        m_CurrentBattleData ? m_CurrentBattleData->m_PointDetail : nullptr;
    if (last) AddDetailOnce(last);
    ShowPopupBattleEnd(last);
}

void BattleArena::ShowPopupBattleEnd(std::shared_ptr<BattlePointDetail> battlePointDetail) {
    if (m_HasShowPopupBattleEnd) return;
    // Set before the language test, so later calls return early even when no popup was shown.
    m_HasShowPopupBattleEnd = true;
    if (StaticData::m_IsFkGame && Constants::DEFAULT_LANGUAGE == Language::EN) return;
    PopupBattleEnd::ShowUp(m_BattleResultInfo, std::move(battlePointDetail));
}

void BattleArena::ResumeBattleAfterTutorial() {
    // The m_LoopStarted test keeps a repeated resume from running a second loop over the same
    // m_BeIndex.
    if (!m_CurrentBattleData || m_LoopStarted) return;
    StartLoopOrEnd();
}

// Needs m_CurrentBattleData to be set, as it is read here without a test.
void BattleArena::StartLoopOrEnd() {
    m_LoopStarted = true;
    if (m_CurrentBattleData->m_LstBattleEvent.empty()) {
        engine::Debug::Log("----- Count battle event = 0");
        // A battle without events ends as a played one does, so no mode leaves the player stuck.
        StartCoroutine(EndBattleWithoutEvents());
        return;
    }
    StartCoroutine(LoopToBattleAct());
}

engine::Routine BattleArena::EndBattleWithoutEvents() {
    co_await engine::WaitForSeconds{kDelayAfterBattle};
    CheckToShowBattleResult();
}
