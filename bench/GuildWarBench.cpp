// A guild war of 100 registered members a side: both member replies (2103) read by the war scene, which
// works out the totals, fills the status box and draws the fixed map; and the paged two-side map over 100
// bases a side scrolled top to bottom, one step a frame, its parts and buildings recycled from the pools.
// Goal: each within a 16.7 ms frame of logic; the figures are printed after the runs.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "BenchRatios.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/GraphicRaycaster.h"
#include "engine/Instantiate.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "guild/GuildWarScene.h"
#include "guild/ScrollWarMap.h"
#include "guild/war/GuildWarData.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "net/proto/Messages.h"
#include "requests/DataSender.h"
#include "state/cells/ItemCellTemplates.h"

namespace {

constexpr int kMembers = 100;
constexpr int kAlly = 11, kEnemy = 22;
constexpr float kFrame = 1.0f / 60;

// The clan id sets both the list's clanId and the user ids: clan 11 gets 11000 to 11099, clan 22
// gets 22000 to 22099. The two sides cannot share an id while kMembers stays at 1000 or below.
engine::Bytes MemberReply(int clan) {
    pbdson::PbListWarClanUser list;
    list.set_clanId(clan);
    for (int i = 0; i < kMembers; ++i) {
        pbdson::PbWarClanUser user;
        user.set_userId(clan * 1000 + i);
        user.set_name("Member " + std::to_string(i));
        user.set_level(30 + i % 50);
        user.set_status(1);
        // Member 0 gets position 3, members 1 and 2 get position 2, and the other 97 get 0.
        user.set_clanPosition(i == 0 ? 3 : i < 3 ? 2 : 0);
        user.avatar() = {0, 1 + i % 10, 1};
        for (int h = 0; h < 5; ++h) {
            pbdson::PbTeamHeroInfo hero;
            hero.set_heroId(1 + h);
            hero.set_level(50);
            user.aHero().push_back(std::move(hero));
        }
        pbdson::CommonVector defence;
        defence.aLong() = {i % 4};
        defence.aString() = {"Raider"};
        user.set_mostAtk(defence);
        user.bonusAtk() = {1, 5000, 2, 20};
        list.aUser().push_back(std::move(user));
    }
    return NetworkController::Selialize(list);
}

engine::Bytes StatusReply() {
    pbdson::ListCommonVector list;
    list.aVector().emplace_back().aLong() = {2, 3600, kMembers};
    // Fill this entry completely before the next emplace_back: growing the list may move its
    // entries, and the reference would then dangle. The enemy entry is added only once the ally's
    // numbers and name are set.
    auto& ally = list.aVector().emplace_back();
    ally.aLong() = {kAlly, 1, 40, 30, 1};
    ally.aString() = {"Ours"};
    auto& enemy = list.aVector().emplace_back();
    enemy.aLong() = {kEnemy, 1, 50, 35, 2};
    enemy.aString() = {"Theirs"};
    return NetworkController::Selialize(list);
}

engine::SceneObject* MakeCanvas() {
    engine::SceneObject* canvas = engine::SceneObject::CreateUi("Canvas");
    canvas->Add<engine::Canvas>();
    canvas->Add<engine::GraphicRaycaster>();
    return canvas;
}

void BM_WarMembersAndMap(benchmark::State& state) {
    engine::Engine::Init();
    ItemCellTemplates::RegisterAll();
    GuildWarScene::RegisterScene();
    // The layout is found by its path, so RegisterScene has to come first. The scene is
    // instantiated directly here, and its root serves as the canvas, which is why MakeCanvas is
    // not used.
    engine::SceneObject* root = engine::Instantiate(engine::Templates::Find(GuildWarScene::kLayoutPath));
    root->SetName("Canvas");
    root->SetActive(true);
    engine::Engine::RunFrame(kFrame);
    auto* scene = root->Get<GuildWarScene>();
    const engine::Bytes status = StatusReply(), allies = MemberReply(kAlly), enemies = MemberReply(kEnemy);
    // Sent once, before any member reply, so the scene has the status with both clan ids in hand
    // and its reading is not timed.
    scene->ProcessKEvent(DataSender::GUILD_WAR_STATUS, &status);
    for (auto _ : state) {
        // Both replies come under the same command and differ in their clan and user ids. A pass
        // reads the two and then runs a single frame, so the figure covers both sides together.
        scene->ProcessKEvent(DataSender::GUILD_WAR_GET_REGISTER_MEMBER, &allies);
        scene->ProcessKEvent(DataSender::GUILD_WAR_GET_REGISTER_MEMBER, &enemies);
        engine::Engine::RunFrame(kFrame);
    }
    state.counters["bases_drawn"] = static_cast<double>(scene->m_WarData.m_LstPlayerAlly.size());
    engine::Engine::Shutdown();
}
BENCHMARK(BM_WarMembersAndMap)->Unit(benchmark::kMillisecond);

void BM_PagedMapScroll(benchmark::State& state) {
    engine::Engine::Init();
    GuildWarScene::RegisterScene();
    ScrollWarMap::RegisterTemplate();
    // These two are static and so outlive the map and the engine run. Setting them before Create
    // gives each run the same starting scroll and side, whatever an earlier run left behind.
    ScrollWarMap::LastYScroll = 0;
    ScrollWarMap::LastNavigateWardSideAlly = true;
    ScrollWarMap* map = ScrollWarMap::Create(MakeCanvas());
    engine::Engine::RunFrame(kFrame);
    GuildWarData war;
    // Building and parsing the replies happens before the loop, so the scroll figure holds
    // neither.
    const engine::Bytes allies = MemberReply(kAlly), enemies = MemberReply(kEnemy);
    war.m_LstPlayerAlly = GuildWarPlayer::ListFromReply(*NetworkController::ParsePb<pbdson::PbListWarClanUser>(&allies), kAlly);
    war.m_LstPlayerEnemy = GuildWarPlayer::ListFromReply(*NetworkController::ParsePb<pbdson::PbListWarClanUser>(&enemies), kAlly);
    map->SetWarData(war);
    engine::Engine::RunFrame(kFrame);
    float y = 0;
    for (auto _ : state) {
        y += 40;
        // Past the end the map jumps back to the top, so any number of passes keeps scrolling.
        // With a MaxY of 100 the positions would be 40, 80, 0, 40; the jump itself is timed as a
        // step too.
        if (y > map->MaxY()) y = 0;
        map->m_Content->SetAnchoredPosition({0, y});
        engine::Engine::RunFrame(kFrame);
    }
    state.counters["parts"] = static_cast<double>(map->m_LstMapPartInfo.size());
    engine::Engine::Shutdown();
}
BENCHMARK(BM_PagedMapScroll)->Unit(benchmark::kMillisecond);

}  // namespace

// The strings passed to PrintAgainstFrame are the names under which BENCHMARK registered the
// functions, so renaming a benchmark means changing its string here as well. The command line is
// passed on to the runner.
int main(int argc, char** argv) {
    return benchratios::RunAndCompare(argc, argv, [](const benchratios::Recorder& r) {
        std::printf("A guild war of %d members a side, one frame of logic each:\n", kMembers);
        r.PrintAgainstFrame("both member replies (2103), totals, status box and fixed map", "BM_WarMembersAndMap");
        r.PrintAgainstFrame("one scroll step of the paged map over 100 bases a side", "BM_PagedMapScroll");
    });
}
