// The all-stars league tables over 1,000 players, by rank (reply 555) and by points (reply 561): reading
// each reply into rows, binding it to the tables panel's recycling list (the panel's own reply handling
// and one frame) and scrolling the list (one frame per step). Goal: each within a 16.7 ms frame of
// logic; the figures are printed after the runs.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "BenchRatios.h"
#include "BenchScroll.h"
#include "arena/CellTopArena.h"
#include "arena/PanelTopAllStarsPlayer.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/GraphicRaycaster.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Template.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "frame/popups/DialogTemplates.h"
#include "net/NetworkController.h"
#include "net/proto/Messages.h"
#include "requests/DataSender.h"

namespace {

constexpr int kPlayers = 1000;
// The time step handed to the engine for each simulated frame, not a measured duration.
constexpr float kFrame = 1.0f / 60;
constexpr const char* kPanelPath = "Bench/PanelTopAllStarsPlayer";

// Builds the serialized reply that all three kinds of run use. Names, ids and values follow from
// the index, so runs are repeatable, while the remainders spread levels over 1 to 200, avatars
// over 1 to 6 and guilds over 50 names of 20 players each.
engine::Bytes TableReply(bool byRank) {
    pbdson::PbListUser list;
    for (int i = 0; i < kPlayers; ++i) {
        pbdson::PbUser user;
        user.set_id(30000 + i);
        user.set_name("Player" + std::to_string(i));
        user.set_level(1 + i % 200);
        user.set_power(900000 - i * 300);
        user.avatar() = {0, 1 + i % 6};
        pbdson::CommonVector info;
        // Both tables carry the same two numbers in opposite order: player 0 has {5000, 1} by rank
        // and {1, 5000} by points.
        info.aLong() = byRank ? std::vector<int64_t>{5000 - i, i + 1} : std::vector<int64_t>{i + 1, 5000 - i};
        user.set_info(info);
        pbdson::CommonVector frame;
        frame.aLong() = {i % 12};
        user.set_userInfo(frame);
        pbdson::CommonVector clan;
        clan.aString() = {"Guild" + std::to_string(i % 50)};
        user.set_clanInfo(clan);
        list.aUser().push_back(std::move(user));
    }
    return NetworkController::Selialize(list);
}

// Needs a running engine, so callers run Init first. The cell and panel templates are registered
// before the panel is instantiated.
PanelTopAllStarsPlayer* OpenPanel() {
    engine::SceneObject* canvas = engine::SceneObject::CreateUi("Canvas");
    canvas->Add<engine::Canvas>();
    canvas->Add<engine::GraphicRaycaster>();
    CellTopArena::RegisterTemplate();
    engine::Templates::Register(kPanelPath, [](engine::TreeBuilder& b) {
        DialogTemplates::Centred(b, {0, 0}, {560, 580});
        PanelTopAllStarsPlayer::Build(b, "");
    });
    engine::SceneObject* go = engine::Instantiate(engine::Resources::LoadTemplate(kPanelPath), canvas);
    // These frames run before the caller's timed loop, which keeps the panel's first frames out of
    // the figures.
    for (int i = 0; i < 3; ++i) engine::Engine::RunFrame(kFrame);
    return go ? go->Get<PanelTopAllStarsPlayer>() : nullptr;
}

// Must get the same flag as TableReply, so that the id and the order of the values in the reply
// belong together.
int ReplyId(bool byRank) {
    return byRank ? DataSender::ALL_STARS_LEAGUE_TOP_PLAYER_BY_RANK
                  : DataSender::ALL_STARS_LEAGUE_TOP_PLAYER_BY_POINT;
}

// Times parsing and row building together; the reply is serialized once, outside the loop.
void ReadReply(benchmark::State& state, bool byRank) {
    engine::Engine::Init();
    const engine::Bytes reply = TableReply(byRank);
    for (auto _ : state) {
        auto list = NetworkController::ParsePb<pbdson::PbListUser>(&reply);
        auto rows = PanelTopAllStarsPlayer::ReadTop(*list, byRank ? 0 : 1,
                                                    byRank ? "LBL_RANK_NO_CO_LON" : "LBL_POINT", "");
        // Keeps the compiler from dropping rows that nothing else reads.
        benchmark::DoNotOptimize(rows.data());
    }
    engine::Engine::Shutdown();
}

// Every pass sends the same bytes again, so from the second pass on the panel has already handled
// this reply. The frame is timed too, to include work the panel leaves for it.
void Bind(benchmark::State& state, bool byRank) {
    engine::Engine::Init();
    PanelTopAllStarsPlayer* panel = OpenPanel();
    const engine::Bytes reply = TableReply(byRank);
    for (auto _ : state) {
        panel->ProcessKEvent(ReplyId(byRank), &reply);
        engine::Engine::RunFrame(kFrame);
    }
    // The benchmark library may call the function several times while it settles the iteration
    // count, so each call starts and ends its own engine.
    engine::Engine::Shutdown();
}

void Scroll(benchmark::State& state, bool byRank) {
    engine::Engine::Init();
    PanelTopAllStarsPlayer* panel = OpenPanel();
    const engine::Bytes reply = TableReply(byRank);
    // The rows are bound and given a frame before timing starts, so the loop measures scrolling
    // alone.
    panel->ProcessKEvent(ReplyId(byRank), &reply);
    engine::Engine::RunFrame(kFrame);
    benchscroll::ScrollEachFrame(state, panel->m_PoolGroup->m_ScrollRect.get(), kFrame);
    engine::Engine::Shutdown();
}

// These function names become the benchmark names that main looks up as text, so a rename has to
// be made in both places.
void BM_RankTableReadReply(benchmark::State& state) { ReadReply(state, true); }
void BM_RankTableBind(benchmark::State& state) { Bind(state, true); }
void BM_RankTableScroll(benchmark::State& state) { Scroll(state, true); }
void BM_PointTableReadReply(benchmark::State& state) { ReadReply(state, false); }
void BM_PointTableBind(benchmark::State& state) { Bind(state, false); }
void BM_PointTableScroll(benchmark::State& state) { Scroll(state, false); }
BENCHMARK(BM_RankTableReadReply)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RankTableBind)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RankTableScroll)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PointTableReadReply)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PointTableBind)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PointTableScroll)->Unit(benchmark::kMillisecond);

}  // namespace

// The report runs through the callback, which gets the recorded results. Each PrintAgainstFrame
// call picks its result by the registered name, and the labels repeat the reply numbers by hand.
int main(int argc, char** argv) {
    return benchratios::RunAndCompare(argc, argv, [](const benchratios::Recorder& r) {
        std::printf("All-stars table by rank, %d players, one frame of logic each:\n", kPlayers);
        r.PrintAgainstFrame("reading reply 555", "BM_RankTableReadReply");
        r.PrintAgainstFrame("binding the rows (reply and one frame)", "BM_RankTableBind");
        r.PrintAgainstFrame("one scroll step", "BM_RankTableScroll");
        std::printf("All-stars table by points, %d players, one frame of logic each:\n", kPlayers);
        r.PrintAgainstFrame("reading reply 561", "BM_PointTableReadReply");
        r.PrintAgainstFrame("binding the rows (reply and one frame)", "BM_PointTableBind");
        r.PrintAgainstFrame("one scroll step", "BM_PointTableScroll");
    });
}
