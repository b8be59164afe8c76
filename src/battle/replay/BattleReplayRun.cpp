#include "battle/replay/BattleReplayRun.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <thread>
#include <utility>

#include "battle/actions/BaGenerator.h"
#include "battle/record/BattleData.h"
#include "battle/record/HeroBattleInfo.h"
#include "battle/record/ListBattleData.h"
#include "battle/replay/BattleArena.h"
#include "battle/replay/BattleScene.h"
#include "battle/skills/BaseSkill.h"
#include "battle/ui/PopupBattleEnd.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "state/context/StaticData.h"

namespace BattleReplayRun {
namespace {

// Runs frames until the result screen opens, the application quits or nextStep gives no step.
// nextStep returns the step of the frame about to run, or a negative value to stop.
Result Run(std::shared_ptr<ListBattleData> record, const std::function<float()>& nextStep,
           const std::function<void()>& afterFrame) {
    Result result;
    // A record without battles leaves the scene on the empty field: nothing to play.
    if (!record || record->m_LstBattleData.empty()) {
        result.lines.push_back("no battle to play");
        result.finished = true;
        return result;
    }
    StaticData::m_ListBattleData = std::move(record);
    StaticData::m_SceneBackAfterBattle.clear();
    engine::SceneManager::LoadScene(BattleScene::kSceneName);
    const auto started = std::chrono::steady_clock::now();
    bool traced = false;
    engine::Ref<PopupBattleEnd> popup;
    const auto shown = PopupBattleEnd::Shown().AddListener([&popup](PopupBattleEnd* p) {
        if (!popup) popup = p;
    });
    for (;;) {
        if (engine::Engine::QuitRequested()) {
            result.quit = true;
            break;
        }
        const float step = nextStep();
        if (step < 0) break;
        engine::Engine::RunFrame(step);
        ++result.frames;
        if (afterFrame) afterFrame();
        // The arena exists once the scene is built; its loading starts with the scene's first update.
        if (!traced && BattleArena::m_Instance) {
            traced = true;
            BattleArena::m_Instance->m_TraceStart = engine::Time::timeAsDouble();
            BattleArena::m_Instance->m_Trace = [&result](const std::string& line) {
                result.lines.push_back(line);
            };
        }
        if (popup) break;
    }
    PopupBattleEnd::Shown().RemoveListener(shown);
    result.logicSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    if (BattleArena::m_Instance) BattleArena::m_Instance->m_Trace = nullptr;
    if (!popup) {
        if (!result.quit)
            result.lines.push_back("unfinished after " + std::to_string(result.frames) + " frames");
        return result;
    }
    result.finished = true;
    auto text = [](const engine::Ref<engine::Text>& t) { return t ? t->text() : std::string(); };
    result.lines.push_back("result " + text(popup->m_TextBatleId) + " | damage " +
                           text(popup->m_TextTotalDamage) + " | power " + text(popup->m_TextPower1) + " vs " +
                           text(popup->m_TextPower2) + " | mvp " + text(popup->m_HeroMVPName));
    return result;
}

// Seconds of play the arena's own timings allow, generously: the scene's start, each battle's
// loading, banners and closing pause, and each event's chain of moves, casts and waits.
constexpr double kStartSeconds = 30;
constexpr double kBattleSeconds = 20 + BattleArena::kDelayBeforeFirstEvent + BattleArena::kDelayFightBanner +
                                  BattleArena::kDelayAfterBattle;
constexpr double kEventSeconds = BattleArena::kDelayAfterEvent + BaGenerator::DURATION_WAIT_BEFORE_PET_CAST +
                                 BaGenerator::DURATION_WAIT_AFTER_PET_CAST +
                                 4 * BaGenerator::DURATION_MOVE_IN_BATTLE;
constexpr double kChainSeconds =
    BaGenerator::DURATION_PER_CHAIN_EFFECT + BaGenerator::DURATION_IDLE_BETWEEN_ACTION;
constexpr double kStreakSeconds =
    BaGenerator::DURATION_WAIT_BEFORE_STREAK + BaGenerator::DURATION_KILL_STREAK;
// A cast shorter than this is counted as this long (pets' casts are not in the record); a longer one
// than the maximum, which no skill has, as the maximum.
constexpr double kShortestCast = 2;
constexpr double kLongestCast = 60;

double LongestCast(const BattleData& battle) {
    double cast = kShortestCast;
    for (const auto* team : {&battle.m_LstHeroInfo_T1, &battle.m_LstHeroInfo_T2})
        for (const auto& unit : *team)
            if (unit && unit->m_ListHeroSkill)
                for (const auto& skill : *unit->m_ListHeroSkill)
                    if (skill && std::isfinite(skill->GetDurationCast()))
                        cast = std::max(cast, static_cast<double>(skill->GetDurationCast()));
    return std::min(cast, kLongestCast);
}

}  // namespace

long FrameCap(const ListBattleData& record, float step) {
    double seconds = kStartSeconds;
    for (const auto& battle : record.m_LstBattleData) {
        if (!battle) continue;
        const double cast = LongestCast(*battle);
        seconds += kBattleSeconds;
        // The arena plays at most kMaxLoopPasses events of a battle.
        const size_t events =
            std::min(battle->m_LstBattleEvent.size(), static_cast<size_t>(BattleArena::kMaxLoopPasses));
        for (size_t i = 0; i < events; ++i) {
            const BattleEvent& event = battle->m_LstBattleEvent[i];
            seconds += kEventSeconds +
                       (event.m_ChainListEffect.CountNumOfListEffect() + 2) * (cast + kChainSeconds) +
                       static_cast<double>(event.m_LstKillStreakData.size()) * kStreakSeconds;
        }
    }
    // Twice that, in frames.
    const double frames = std::ceil(2 * seconds / std::max(step, 1e-4f));
    return frames >= static_cast<double>(LONG_MAX) ? LONG_MAX : static_cast<long>(frames);
}

Result Play(std::shared_ptr<ListBattleData> record, float step, long maxFrames) {
    if (maxFrames <= 0) maxFrames = record ? FrameCap(*record, step) : 1;
    long frames = 0;
    return Run(
        std::move(record), [&] { return frames++ < maxFrames ? step : -1.f; }, nullptr);
}

Pacing RealClock() {
    Pacing pacing;
    const auto origin = std::chrono::steady_clock::now();
    pacing.now = [origin] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - origin).count();
    };
    pacing.waitUntil = [origin](double t) {
        std::this_thread::sleep_until(origin +
                                      std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                          std::chrono::duration<double>(t)));
    };
    return pacing;
}

Result PlayPaced(std::shared_ptr<ListBattleData> record, const Pacing& pacing) {
    const double maxSeconds =
        pacing.maxSeconds > 0
            ? pacing.maxSeconds
            : (record ? static_cast<double>(FrameCap(*record, static_cast<float>(pacing.frameTime))) : 1) *
                  pacing.frameTime;
    const double start = pacing.now();
    double last = start;
    double frameStart = start;
    // The first frame builds the scene: it takes one frame's time.
    bool first = true;
    auto nextStep = [&]() -> float {
        const double now = pacing.now();
        if (now - start > maxSeconds) return -1.f;
        double step = first ? pacing.frameTime : now - last;
        first = false;
        last = now;
        frameStart = now;
        return static_cast<float>(std::clamp(step, 0.0, pacing.maxStep));
    };
    auto afterFrame = [&] { pacing.waitUntil(frameStart + pacing.frameTime); };
    Result result = Run(std::move(record), nextStep, afterFrame);
    if (!result.finished || pacing.holdResult <= 0) return result;
    // The result screen stays up a while, still drawn and still taking the window's events.
    const double until = pacing.now() + pacing.holdResult;
    while (pacing.now() < until && !engine::Engine::QuitRequested()) {
        const double now = pacing.now();
        engine::Engine::RunFrame(static_cast<float>(std::clamp(now - last, 0.0, pacing.maxStep)));
        last = now;
        pacing.waitUntil(now + pacing.frameTime);
    }
    return result;
}

}  // namespace BattleReplayRun
