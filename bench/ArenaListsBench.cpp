// The arena hub's last-season top list over 1,000 players (reply 347) and the arena record list over 1,000
// records (reply 329): reading each reply, binding it to its popup's recycling list (the popup's own
// reply handling and one frame) and scrolling the list (one frame per step). Goal: each within a 16.7 ms
// frame of logic; the figures are printed after the runs.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "BenchRatios.h"
#include "BenchScroll.h"
#include "arena/ArenaBattleRecord.h"
#include "arena/PopupArenaBattleRecord.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/GraphicRaycaster.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "frame/popups/PopupTopPlayer.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "net/proto/Messages.h"
#include "requests/DataSender.h"

namespace {

constexpr int kPlayers = 1000;
constexpr int kRecords = 1000;
constexpr float kFrame = 1.0f / 60;
// Also written into every third record of RecordReply, so the parsed records include both this
// user and another one.
constexpr int64_t kMyUserId = 42;

// Holds 1001 entries, the player's own row plus kPlayers others, with points falling from 5000 to
// 4000. The rank of 17 is set on the list itself, apart from the rows.
engine::Bytes TopReply() {
    pbdson::PbListUser list;
    // Entry 0 is the player's own row.
    for (int i = 0; i <= kPlayers; ++i) {
        pbdson::PbUser user;
        user.set_id(10000 + i);
        user.set_name("Player" + std::to_string(i));
        user.set_level(1 + i % 200);
        user.avatar() = {1, 1 + i % 40};
        pbdson::CommonVector points;
        points.aLong() = {5000 - i};
        user.set_info(points);
        pbdson::CommonVector frame;
        frame.aLong() = {i % 12};
        user.set_userInfo(frame);
        pbdson::CommonVector clan;
        clan.aString() = {"Guild" + std::to_string(i % 50)};
        user.set_clanInfo(clan);
        list.aUser().push_back(std::move(user));
    }
    list.set_myRank(17);
    return NetworkController::Selialize(list);
}

// Each record is eleven numbers and one string, told apart only by position, so the order must not
// change. Record 3 is {20003, 900003, 1, 4, 4, -12, 3, 180, 1, 42, 3} with the name "Rival3".
engine::Bytes RecordReply() {
    pbdson::ListCommonVector list;
    for (int i = 0; i < kRecords; ++i) {
        pbdson::CommonVector v;
        v.aLong() = {20000 + i,   900000 + i,
                     1,           1 + i % 40,
                     1 + i % 200, i % 3 == 0 ? -12 : 25,
                     i % 4,       60 * i,
                     i % 2,       i % 3 == 0 ? kMyUserId : 7,
                     i % 12};
        v.aString() = {"Rival" + std::to_string(i)};
        list.aVector().push_back(std::move(v));
    }
    return NetworkController::Selialize(list);
}

// Both openers call this before showing their popup, and the engine must already be initialized.
void MakeCanvas() {
    engine::SceneObject* canvas = engine::SceneObject::CreateUi("Canvas");
    canvas->Add<engine::Canvas>();
    canvas->Add<engine::GraphicRaycaster>();
}

// Used only while setting up, so these frames stay outside the timed loops.
void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Engine::RunFrame(kFrame);
}

// The template is registered before ShowUp asks for the popup. The last-season kind chosen here
// goes with the CRYSTAL_TOP_PLAYER_LAST_SEASON reply that the benchmarks send; change them
// together.
PopupTopPlayer* OpenTop() {
    MakeCanvas();
    PopupTopPlayer::RegisterTemplate();
    PopupTopPlayer* popup = PopupTopPlayer::ShowUp(PopupTopPlayer::TOP_CRYSTAL_CROWN_LAST_SEASON);
    Frames(3);
    return popup;
}

// Opened for the same arena type that BM_RecordsReadReply passes to FromList, so reading and
// binding cover the same kind of record.
PopupArenaBattleRecord* OpenRecords() {
    MakeCanvas();
    PopupArenaBattleRecord::RegisterTemplate();
    PopupArenaBattleRecord* popup = PopupArenaBattleRecord::ShowUp(ArenaType::CRYSTAL_CROWN);
    Frames(3);
    return popup;
}

// One frame per step of a few rows, down and back up.
void Scroll(benchmark::State& state, engine::ScrollView* scroll) {
    benchscroll::ScrollEachFrame(state, scroll, kFrame);
}

// Times parsing alone; turning users into rows is left to the bind benchmark, unlike the records
// benchmark, which also converts.
void BM_TopListReadReply(benchmark::State& state) {
    engine::Engine::Init();
    const engine::Bytes reply = TopReply();
    for (auto _ : state) {
        auto list = NetworkController::ParsePb<pbdson::PbListUser>(&reply);
        // Uses the parsed data so that the compiler cannot discard the parse as unused.
        benchmark::DoNotOptimize(list->aUser().data());
    }
    engine::Engine::Shutdown();
}
BENCHMARK(BM_TopListReadReply)->Unit(benchmark::kMillisecond);

// Opening the popup and building the reply happen once before the loop. Each pass then handles the
// whole reply again and runs one frame, so both costs land in the figure.
void BM_TopListBind(benchmark::State& state) {
    engine::Engine::Init();
    PopupTopPlayer* popup = OpenTop();
    const engine::Bytes reply = TopReply();
    for (auto _ : state) {
        popup->ProcessKEvent(DataSender::CRYSTAL_TOP_PLAYER_LAST_SEASON, &reply);
        engine::Engine::RunFrame(kFrame);
    }
    engine::Engine::Shutdown();
}
BENCHMARK(BM_TopListBind)->Unit(benchmark::kMillisecond);

void BM_TopListScroll(benchmark::State& state) {
    engine::Engine::Init();
    PopupTopPlayer* popup = OpenTop();
    const engine::Bytes reply = TopReply();
    // Fills the list and runs a frame first, so that there are rows to scroll and binding them is
    // not timed.
    popup->ProcessKEvent(DataSender::CRYSTAL_TOP_PLAYER_LAST_SEASON, &reply);
    engine::Engine::RunFrame(kFrame);
    Scroll(state, popup->m_PoolGroup->m_ScrollRect.get());
    engine::Engine::Shutdown();
}
BENCHMARK(BM_TopListScroll)->Unit(benchmark::kMillisecond);

void BM_RecordsReadReply(benchmark::State& state) {
    engine::Engine::Init();
    const engine::Bytes reply = RecordReply();
    for (auto _ : state) {
        auto list = NetworkController::ParsePb<pbdson::ListCommonVector>(&reply);
        // Conversion gets the user id as an argument, so this benchmark needs no popup or
        // logged-in player.
        auto records = ArenaBattleRecord::FromList(*list, false, ArenaType::CRYSTAL_CROWN, kMyUserId);
        benchmark::DoNotOptimize(records.data());
    }
    engine::Engine::Shutdown();
}
BENCHMARK(BM_RecordsReadReply)->Unit(benchmark::kMillisecond);

// Sends identical bytes on every pass; only the first one meets a popup that has not yet handled a
// reply.
void BM_RecordsBind(benchmark::State& state) {
    engine::Engine::Init();
    PopupArenaBattleRecord* popup = OpenRecords();
    const engine::Bytes reply = RecordReply();
    for (auto _ : state) {
        popup->ProcessKEvent(DataSender::CRYSTAL_BATTLE_RECORD, &reply);
        engine::Engine::RunFrame(kFrame);
    }
    engine::Engine::Shutdown();
}
BENCHMARK(BM_RecordsBind)->Unit(benchmark::kMillisecond);

void BM_RecordsScroll(benchmark::State& state) {
    engine::Engine::Init();
    PopupArenaBattleRecord* popup = OpenRecords();
    const engine::Bytes reply = RecordReply();
    // As in the top list, the reply is handled before timing, and the scroll view is taken from
    // the popup after that.
    popup->ProcessKEvent(DataSender::CRYSTAL_BATTLE_RECORD, &reply);
    engine::Engine::RunFrame(kFrame);
    Scroll(state, popup->m_PoolGroup->m_ScrollRect.get());
    engine::Engine::Shutdown();
}
BENCHMARK(BM_RecordsScroll)->Unit(benchmark::kMillisecond);

}  // namespace

// The names given to PrintAgainstFrame must match the registered functions exactly, since they are
// plain text the compiler cannot check. The printed counts come from the constants, so they follow
// a change of list size.
int main(int argc, char** argv) {
    return benchratios::RunAndCompare(argc, argv, [](const benchratios::Recorder& r) {
        std::printf("Last-season top list of %d players, one frame of logic each:\n", kPlayers);
        r.PrintAgainstFrame("reading reply 347", "BM_TopListReadReply");
        r.PrintAgainstFrame("binding the rows (reply and one frame)", "BM_TopListBind");
        r.PrintAgainstFrame("one scroll step", "BM_TopListScroll");
        std::printf("Arena records, %d of them, one frame of logic each:\n", kRecords);
        r.PrintAgainstFrame("reading reply 329", "BM_RecordsReadReply");
        r.PrintAgainstFrame("binding the rows (reply and one frame)", "BM_RecordsBind");
        r.PrintAgainstFrame("one scroll step", "BM_RecordsScroll");
    });
}
