// The campaign's busiest logic over large data: the token claim with 5,000 heroes of which 2,000 are NFT
// (its opening, a faction tab, a hero toggled, the refresh after a 1001 reply that names every NFT
// hero), and a campaign status reply (300) against a table of 3,000 stages. Each step with the frame it
// runs in. Goal: each within one 16.7 ms frame of logic.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "BenchHeroCardArt.h"
#include "campaign/CampaignScene.h"
#include "campaign/CampaignTemplates.h"
#include "campaign/PopupCollectPelk.h"
#include "content/DbManager.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/GraphicRaycaster.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/RevealTemplates.h"
#include "frame/settings/FeedbackTemplates.h"
#include "frame/widgets/TabManager.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "requests/DataSender.h"
#include "startup/HandTutorial.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/context/StaticData.h"
#include "state/items/PlayerInventory.h"
#include "state/models/CampaignLevelInfo.h"
#include "state/models/HeroModel.h"

namespace {

// Times popup and scene logic by calling the handlers directly and then running one engine frame,
// so a pass holds both the handler and the frame work it causes. The four token claim benchmarks
// each build a Claim, which fills the inventory, opens the popup and shuts the engine down when it
// goes out of scope. The campaign status benchmark fills the stage table itself, loads the scene
// and shuts down by hand. Replies are serialized before the loops, so building them is not timed.
constexpr int kHeroes = 5000;
constexpr int kStages = 3000;
constexpr float kFrame = 1.f / 60;
constexpr HeroFaction kFactions[] = {HeroFaction::LIGHT,  HeroFaction::DARK,  HeroFaction::SHADOW,
                                     HeroFaction::FOREST, HeroFaction::ABYSS, HeroFaction::FORTRESS};

// Each inner list becomes one CommonVector in the same order. An empty list still adds its vector,
// so the ones after it keep their positions.
engine::Bytes Reply(const std::vector<std::vector<int64_t>>& vectors) {
    pbdson::ListCommonVector list;
    for (const auto& numbers : vectors) {
        pbdson::CommonVector v;
        v.aLong() = numbers;
        list.aVector().push_back(std::move(v));
    }
    return NetworkController::Selialize(list);
}

// Runs before any popup is shown or scene loaded, since those are built from the templates
// registered here.
void Setup() {
    benchcards::InitWithHeroCardArt();
    FrameTemplates::RegisterAll();
    FeedbackTemplates::RegisterAll();
    RevealTemplates::RegisterAll();
    ItemCellTemplates::RegisterAll();
    HandTutorial::RegisterTemplates();
    CampaignTemplates::RegisterAll();
    StaticData::m_PlayerLevelCache = 1000;
}

struct Claim {
    Claim() {
        Setup();
        engine::SceneObject* canvas = engine::SceneObject::CreateUi("Canvas");
        canvas->Add<engine::Canvas>();
        canvas->Add<engine::GraphicRaycaster>();
        PlayerInventory& inventory = PlayerInventory::GetInstance();
        for (int i = 0; i < kHeroes; ++i) {
            auto hero = std::make_shared<HeroModel>();
            hero->m_HeroId = 1'000'000 + i;
            // Key and faction both follow i % 6, so heroes that share a key share a faction: key 1
            // is LIGHT, key 6 is FORTRESS.
            hero->m_HeroKey = 1 + i % 6;
            hero->m_HeroName = "Hero " + std::to_string(i);
            hero->m_Faction = kFactions[i % 6];
            hero->m_Level = 1 + i % 140;
            hero->m_Star = 1 + i % 12;
            // Two of every five heroes are NFT, 2,000 of the 5,000. As 5 and 6 have no common
            // factor, they spread over the factions almost evenly, about 333 to each.
            hero->m_IsHeroNFT = i % 5 < 2;
            hero->m_Stamina = 1000;
            inventory.m_LstHeroModel.push_back(hero);
        }
        popup = Open();
    }
    // Runs on the early returns of SkipWithError too, because each benchmark holds its Claim as a
    // local.
    ~Claim() { engine::Engine::Shutdown(); }
    static PopupCollectPelk* Open() {
        PopupCollectPelk* p = PopupCollectPelk::ShowUp(100, 2500, HeroFaction::DARK);
        engine::Engine::RunFrame(kFrame);
        return p;
    }
    PopupCollectPelk* popup = nullptr;
};

void BM_TokenClaimOpen(benchmark::State& state) {
    Claim c;
    for (auto _ : state) {
        // The first pass destroys the popup the constructor opened, later ones that of the pass
        // before, so popups don't pile up. The timed span is therefore one teardown, one ShowUp
        // and one frame.
        if (c.popup) engine::Destroy(c.popup->sceneObject());
        c.popup = Claim::Open();
    }
    if (!c.popup) return state.SkipWithError("no token claim");
    state.counters["nft_heroes"] = static_cast<double>(c.popup->m_ListHeroNFTInventory.size());
}

void BM_TokenClaimTab(benchmark::State& state) {
    Claim c;
    if (!c.popup) return state.SkipWithError("no token claim");
    int i = 0;
    for (auto _ : state) {
        // Goes through tabs 1 to 6 and round again, so consecutive passes always switch to a
        // different tab. The "shown" counter below holds the list of the last tab clicked only.
        c.popup->m_TabManager->OnTabClick(1 + i++ % 6);
        engine::Engine::RunFrame(kFrame);
    }
    state.counters["shown"] = static_cast<double>(c.popup->m_ListHeroNFTFilter.size());
}

void BM_TokenClaimToggle(benchmark::State& state) {
    Claim c;
    if (!c.popup) return state.SkipWithError("no token claim");
    // A copy taken before the loop, so the click order stays fixed whatever a click does to the
    // popup's own lists.
    const auto heroes = c.popup->m_ListHeroNFTInventory;
    size_t i = 0;
    for (auto _ : state) {
        // The first 2,000 passes click each NFT hero once; pass 2,001 returns to the first. The
        // "selected" counter thus depends on how many passes were run.
        c.popup->OnHeroClick(heroes[i++ % heroes.size()]);
        engine::Engine::RunFrame(kFrame);
    }
    state.counters["selected"] = static_cast<double>(c.popup->m_ListHeroIdClaim.size());
}

void BM_TokenClaimRefreshAfter1001(benchmark::State& state) {
    Claim c;
    if (!c.popup) return state.SkipWithError("no token claim");
    std::vector<int64_t> pairs;
    for (const auto& hero : c.popup->m_ListHeroNFTInventory) {
        c.popup->OnHeroClick(hero);
        // Id and value alternate in one flat list, so 2,000 heroes give 4,000 numbers. The clicks
        // happen here, ahead of the loop, so they stay out of the timing.
        pairs.insert(pairs.end(), {hero->m_HeroId, 40});
    }
    // Energy over the limit: the box stays closed and the reward shows no popup, so only the refresh
    // is measured.
    const engine::Bytes reply = Reply({{2600, 2500, 12, 500, 0}, pairs});
    for (auto _ : state) {
        c.popup->ProcessKEvent(DataSender::COLLECT_PELK, &reply);
        engine::Engine::RunFrame(kFrame);
    }
    state.counters["selected"] = static_cast<double>(c.popup->m_ListHeroIdClaim.size());
}

void BM_CampaignStatusOver3000Stages(benchmark::State& state) {
    Setup();
    auto& table = DbManager::GetInstance().m_ListCampaignLevelInfo;
    for (int id = 1; id <= kStages; ++id) {
        auto row = std::make_shared<CampaignLevelInfo>();
        row->m_LevelId = id;
        row->m_RequireLevel = id;
        // Ten stages to a chapter: id 10 gives "1-10", id 11 gives "2-1" and id 3000 gives
        // "300-10".
        row->m_StageName = std::to_string((id - 1) / 10 + 1) + "-" + std::to_string((id - 1) % 10 + 1);
        table.push_back(row);
    }
    // The table is filled before the scene loads, and three untimed frames run before the scene is
    // looked up.
    engine::SceneManager::LoadScene(CampaignScene::kSceneName);
    for (int i = 0; i < 3; ++i) engine::Engine::RunFrame(kFrame);
    auto scenes = engine::SceneObject::FindAll<CampaignScene>();
    if (scenes.empty()) {
        // There is no Claim here to clean up, so each way out after Setup has to shut the engine
        // down itself.
        engine::Engine::Shutdown();
        return state.SkipWithError("no campaign scene");
    }
    CampaignScene* scene = scenes[0];
    const engine::Bytes reply =
        Reply({{0, 2999, 10, 2999, 0, 123456, 7654321, 3600, 43200}, {}, {0, 2500, 5}});
    for (auto _ : state) {
        scene->ProcessKEvent(DataSender::CAMPAIGN_STATUS, &reply);
        engine::Engine::RunFrame(kFrame);
    }
    state.counters["stages"] = static_cast<double>(scene->m_LstStageInfo.size());
    engine::Engine::Shutdown();
}

}  // namespace

BENCHMARK(BM_TokenClaimOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TokenClaimTab)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TokenClaimToggle)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TokenClaimRefreshAfter1001)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CampaignStatusOver3000Stages)->Unit(benchmark::kMillisecond);
