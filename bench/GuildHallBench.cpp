// The guild hall and the member manager over a guild of 200 members (the guild reply read, sorted and
// listed in one frame; the hall list scrolled one frame per step), and the activity log of 2,000 texts
// (read alone, and the activities popup opened with them). Goal: each within a 16.7 ms frame of logic;
// the counter frame_time gives the figure of one pass ("m" = ms).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchScroll.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/GraphicRaycaster.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "guild/GuildActivity.h"
#include "guild/PopupGuildActivities.h"
#include "guild/PopupGuildHall.h"
#include "guild/PopupGuildManageMember.h"
#include "net/NetworkController.h"
#include "net/proto/Messages.h"
#include "requests/DataSender.h"
#include "state/context/GameContext.h"

namespace {

constexpr int kMembers = 200;
constexpr int kActivities = 2000;
constexpr float kFrame = 1.0f / 60;
constexpr int64_t kFirstMs = 1700000000000;

// Every field follows from the index, so each run lists the same guild. Member 5 gets id 10005,
// level 1 + 185 % 180 = 6, position 1 and last action 300. As 37 shares no divisor with 180, the
// first 180 levels all differ and arrive unsorted.
pbdson::ClanInfor Guild() {
    pbdson::ClanInfor clan;
    clan.set_id(7001);
    clan.set_name("Whisker Legion");
    clan.set_numberMember(kMembers);
    clan.set_maxMember(kMembers);
    clan.set_level(12);
    clan.set_exp(3400);
    clan.set_maxExp(8000);
    for (int i = 0; i < kMembers; ++i) {
        pbdson::ClanMember m;
        m.set_id(10000 + i);
        m.set_name("Member" + std::to_string(i));
        m.set_level(1 + (i * 37) % 180);
        m.set_position(i == 0 ? 3 : i % 4);
        m.avatar() = {1, 1 + i % 40};
        m.avatarFrame() = {1};
        m.set_lastAction(i % 3 == 0 ? -1 : 60 * i);
        clan.member().push_back(std::move(m));
    }
    return clan;
}

// Each text is a millisecond stamp, an underscore and a sentence, with the stamps rising by one
// minute. Text 201 is stamped 1700012060000 and names Member1, since 201 % 200 = 1.
std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    texts.reserve(kActivities);
    for (int i = 0; i < kActivities; ++i)
        texts.push_back(std::to_string(kFirstMs + 60000LL * i) + "_Member" + std::to_string(i % kMembers) +
                        " donated to the guild");
    return texts;
}

// Each benchmark pairs this with Engine::Shutdown, because the library may call a benchmark
// function several times while it settles the iteration count. It stays outside the timed loop,
// and the canvas and templates exist before a popup is shown.
void Setup() {
    engine::Engine::Init();
    // This is the id of member 5 in Guild, so the player is among the members listed.
    GameContext::GetIntance().m_UserId = 10005;
    GameContext::GetIntance().m_GuildRole = GuildRole::LEADER;
    engine::SceneObject* canvas = engine::SceneObject::CreateUi("Canvas");
    canvas->Add<engine::Canvas>();
    canvas->Add<engine::GraphicRaycaster>();
    PopupGuildHall::RegisterTemplate();
    PopupGuildManageMember::RegisterTemplate();
    PopupGuildActivities::RegisterTemplate();
}

// The rate flag divides the iterations by the measured seconds and the invert flag turns that
// over, leaving seconds per pass: 100 passes in 0.8 s give 125, then 0.008, printed as 8m. Call it
// after the loop, when the iteration count is final.
void FrameCounter(benchmark::State& state) {
    state.counters["frame_time"] = benchmark::Counter(
        static_cast<double>(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_HallShowsTheGuild(benchmark::State& state) {
    Setup();
    PopupGuildHall* hall = PopupGuildHall::ShowUp();
    for (int i = 0; i < 3; ++i) engine::Engine::RunFrame(kFrame);
    const pbdson::ClanInfor clan = Guild();
    // The hall stays open and takes the same guild on every pass, so the figure is a refill plus
    // one frame, without the popup's opening.
    for (auto _ : state) {
        hall->ShowGuild(clan);
        engine::Engine::RunFrame(kFrame);
        benchmark::DoNotOptimize(hall->m_LstMemberInfo.size());
    }
    FrameCounter(state);
    engine::Engine::Shutdown();
}
BENCHMARK(BM_HallShowsTheGuild)->Unit(benchmark::kMillisecond);

void BM_HallScroll(benchmark::State& state) {
    Setup();
    PopupGuildHall* hall = PopupGuildHall::ShowUp();
    for (int i = 0; i < 3; ++i) engine::Engine::RunFrame(kFrame);
    hall->ShowGuild(Guild());
    for (int i = 0; i < 3; ++i) engine::Engine::RunFrame(kFrame);
    // The state is handed over because the timed loop is the helper's. The list is filled
    // beforehand to keep that cost out of the figure.
    benchscroll::ScrollEachFrame(state, hall->m_PoolMembers->m_ScrollRect.get(), kFrame);
    FrameCounter(state);
    engine::Engine::Shutdown();
}
BENCHMARK(BM_HallScroll)->Unit(benchmark::kMillisecond);

void BM_ManagerReadsTheGuild(benchmark::State& state) {
    Setup();
    PopupGuildManageMember* manager = PopupGuildManageMember::ShowUp({});
    for (int i = 0; i < 3; ++i) engine::Engine::RunFrame(kFrame);
    // Serialised once ahead of the loop, so a pass does not pay for building the reply. The event
    // takes its address, so it must outlive the loop.
    const engine::Bytes reply = NetworkController::Selialize(Guild());
    for (auto _ : state) {
        manager->ProcessKEvent(DataSender::GUILD_REQUEST_INFO, &reply);
        engine::Engine::RunFrame(kFrame);
        benchmark::DoNotOptimize(manager->m_LstMemberInfo.size());
    }
    FrameCounter(state);
    engine::Engine::Shutdown();
}
BENCHMARK(BM_ManagerReadsTheGuild)->Unit(benchmark::kMillisecond);

void BM_ActivityTexts(benchmark::State& state) {
    Setup();
    const std::vector<std::string> texts = Texts();
    for (auto _ : state) benchmark::DoNotOptimize(GuildActivity::FromTexts(texts).size());
    FrameCounter(state);
    engine::Engine::Shutdown();
}
BENCHMARK(BM_ActivityTexts)->Unit(benchmark::kMillisecond);

void BM_ActivitiesPopup(benchmark::State& state) {
    Setup();
    const std::vector<GuildActivity> activities = GuildActivity::FromTexts(Texts());
    for (auto _ : state) {
        PopupGuildActivities* popup = PopupGuildActivities::ShowUp(activities);
        engine::Engine::RunFrame(kFrame);
        benchmark::DoNotOptimize(popup);
        // The closing and the frame after it run with the clock stopped, so a pass counts the
        // opening and first frame only, and popups do not pile up from pass to pass.
        state.PauseTiming();
        engine::Destroy(popup->sceneObject());
        engine::Engine::RunFrame(kFrame);
        state.ResumeTiming();
    }
    FrameCounter(state);
    engine::Engine::Shutdown();
}
BENCHMARK(BM_ActivitiesPopup)->Unit(benchmark::kMillisecond);

}  // namespace
