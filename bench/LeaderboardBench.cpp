// The leaderboard scene over a board of 10,000 players (reply 7898): reading the JSON reply, binding it
// to the scene's player list (the scene's own reply handling and one frame) and scrolling the list (one
// frame per step). Goal: each within a 16.7 ms frame of logic; the figures are printed after the runs.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "BenchRatios.h"
#include "BenchScroll.h"
#include "arena/rank/RankSceneController.h"
#include "arena/rank/RankSceneLists.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/SettingsStore.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "requests/DataSender.h"
#include "state/context/GameContext.h"

namespace {

// Ids in the reply run from 100000 to 100000 + kPlayers - 1, here 109999; the read case derives
// its own player's id from the same constant.
constexpr int kPlayers = 10000;
constexpr float kFrame = 1.0f / 60;

// Entries are written best first: sumDesc falls from "900000" to "890001", one point a place. Ids
// are JSON numbers, while avatar, sumDesc and likeDesc are strings. The avatar repeats every 40
// players.
std::string BoardReply() {
    nlohmann::json list = nlohmann::json::array();
    for (int i = 0; i < kPlayers; ++i)
        list.push_back({{"id", 100000 + i},
                        {"name", "Player" + std::to_string(i)},
                        {"avatar", std::to_string(i % 40)},
                        {"sumDesc", std::to_string(900000 - i)},
                        {"likeDesc", std::to_string(i % 97)}});
    return nlohmann::json{{"list", list}, {"maxLike", 5}, {"likeRemain", 3}, {"likeRemainDesc", "3 left"}}.dump();
}

void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Engine::RunFrame(kFrame);
}

// The scene loaded by name; its two requests go to a closed loopback port.
RankSceneController* OpenScene() {
    // The address must be in place before LoadScene below, as the scene sends its requests once it
    // is loaded.
    engine::SettingsStore::Current().SetString(DataSender::KEY_ACCOUNT_SERVICE, "http://127.0.0.1:9");
    GameContext::GetIntance().dataSender->ResetUrlToMainNet();
    RankSceneController::RegisterScene();
    engine::SceneManager::LoadScene(RankSceneController::kSceneName);
    // These frames run before the caller's timed loop, so the scene's loading is not part of the
    // figures.
    Frames(3);
    return engine::SceneObject::FindFirst<RankSceneController>();
}

// Needs no engine: both parse functions are static and work on the text. Each iteration hands the
// whole reply to both, so the figure is the sum of the two.
void BM_LeaderboardReadReply(benchmark::State& state) {
    const std::string reply = BoardReply();
    for (auto _ : state) {
        auto players = RankSceneController::ParsePlayerRankInfo(reply);
        // The id is 109999, the last entry of the list, so a search from the front has to pass
        // every other player first.
        auto mine = RankSceneController::ParseMyRank(reply, 100000 + kPlayers - 1);
        benchmark::DoNotOptimize(players.data());
        benchmark::DoNotOptimize(mine.index);
    }
}
BENCHMARK(BM_LeaderboardReadReply)->Unit(benchmark::kMillisecond);

// The world is built and torn down outside the loop. One scene takes every iteration's reply, so
// from the second iteration on a list that is already filled is bound again.
void BM_LeaderboardBind(benchmark::State& state) {
    engine::Engine::Init();
    RankSceneController* scene = OpenScene();
    const std::string text = BoardReply();
    const engine::Bytes reply(text.begin(), text.end());
    for (auto _ : state) {
        scene->ProcessKEvent(DataSender::GET_LIST_PLAYER_RATINGS, &reply);
        // The frame belongs to the measured work: whatever the handler leaves for the next frame
        // would otherwise go uncounted.
        engine::Engine::RunFrame(kFrame);
    }
    engine::Engine::Shutdown();
}
BENCHMARK(BM_LeaderboardBind)->Unit(benchmark::kMillisecond);

void BM_LeaderboardScroll(benchmark::State& state) {
    engine::Engine::Init();
    RankSceneController* scene = OpenScene();
    const std::string text = BoardReply();
    const engine::Bytes reply(text.begin(), text.end());
    // The list is bound once and given a frame before scrolling starts, which keeps the cost of
    // binding out of the scroll figure.
    scene->ProcessKEvent(DataSender::GET_LIST_PLAYER_RATINGS, &reply);
    engine::Engine::RunFrame(kFrame);
    benchscroll::ScrollEachFrame(state, scene->m_FigureRank->m_PoolGroup->m_ScrollRect.get(), kFrame);
    // Shutdown has to follow the scrolling, which works through a raw pointer into the scene.
    engine::Engine::Shutdown();
}
BENCHMARK(BM_LeaderboardScroll)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return benchratios::RunAndCompare(argc, argv, [](const benchratios::Recorder& r) {
        std::printf("Leaderboard of %d players, one frame of logic each:\n", kPlayers);
        // The second argument must match the name of a benchmark function above, since BENCHMARK
        // registers each under its function's name.
        r.PrintAgainstFrame("reading reply 7898 (list, then own line)", "BM_LeaderboardReadReply");
        r.PrintAgainstFrame("binding the rows (reply and one frame)", "BM_LeaderboardBind");
        r.PrintAgainstFrame("one scroll step", "BM_LeaderboardScroll");
    });
}
