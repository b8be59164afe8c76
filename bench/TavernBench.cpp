// The tavern's busiest logic over large data: 5,000 heroes and a board of 50 quests, 99 of the heroes
// on quests. The board's status reply (222: read, sorted, listed) in its frame; the quest popup's
// candidates (the sorted heroes less those on quests and in its slots); a two-press auto-fill of a
// three-slot quest (emptied first, each press with its frame). Goal: each within one 16.7 ms frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "BenchHeroCardArt.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/GraphicRaycaster.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/RevealTemplates.h"
#include "frame/settings/FeedbackTemplates.h"
#include "heroes/pickers/HeroPickerTemplates.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "requests/DataSender.h"
#include "shop/tavern/PopupTarvenQuest.h"
#include "shop/tavern/QuestRequirement.h"
#include "shop/tavern/SlotHeroQuest.h"
#include "shop/tavern/TarvenQuestInfo.h"
#include "shop/tavern/TarvenScene.h"
#include "startup/HandTutorial.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/items/PlayerInventory.h"
#include "state/models/HeroModel.h"

namespace {

constexpr int kHeroes = 5000;
constexpr int kQuests = 50;
constexpr float kFrame = 1.f / 60;
// Indexed by i % 6 when the roster is built, so the table has to keep its six entries.
constexpr HeroFaction kFactions[] = {HeroFaction::LIGHT,  HeroFaction::DARK,  HeroFaction::SHADOW,
                                     HeroFaction::FOREST, HeroFaction::ABYSS, HeroFaction::FORTRESS};

// 50 quests of every state and rank, three slots each; the running ones hold three heroes apiece.
engine::Bytes Status() {
    // The reply is a flat list of 101 vectors: the head, then two per quest, its own numbers
    // followed by its demands. Nothing but position ties the two together, so the order of the
    // push_backs matters.
    pbdson::ListCommonVector list;
    pbdson::CommonVector head;
    head.aLong() = {5, 2, 7200, 5};
    list.aVector().push_back(head);
    // Starts at the first id Tavern gives its roster, so each hero sent on a quest is one the
    // inventory holds.
    int64_t nextHero = 1'000'000;
    for (int i = 0; i < kQuests; ++i) {
        // Over 50 quests this gives 17 in state 0, 17 in state 1 and 16 in state 2. The last two
        // groups hold heroes: 33 x 3 = 99, ids 1,000,000 to 1,000,098.
        const int state = i % 3;
        pbdson::CommonVector quest;
        quest.aLong() = {i + 1, 1 + i % 5, state, i % 4 == 0 ? 1 : 0, 3600, state == 1 ? 1800 : 0, 30, 2, 50};
        pbdson::CommonVector demands;
        // For i = 1 the finished vector reads 3, then the pairs 1, 1000000, 2, 1000001, 3,
        // 1000002, then 1, 2, 2, 2, 4, 0. For i = 0 the three middle pairs are all -1.
        demands.aLong() = {3};
        for (int s = 0; s < 3; ++s) {
            const bool sent = state != 0;
            demands.aLong().push_back(sent ? 1 + s : -1);
            // The id advances only when a hero is sent, so no hero stands on two quests.
            demands.aLong().push_back(sent ? nextHero++ : -1);
        }
        demands.aLong().insert(demands.aLong().end(), {1, 1 + i % 6, 2, 1 + i % 6, 4, 0});
        list.aVector().push_back(std::move(quest));
        list.aVector().push_back(std::move(demands));
    }
    return NetworkController::Selialize(list);
}

// Set-up shared by the three benchmarks, built before their timed loops. Templates and the scene
// are registered first, then the roster is filled, the scene loaded, the board filled and the
// popup opened.
struct Tavern {
    Tavern() {
        benchcards::InitWithHeroCardArt();
        FrameTemplates::RegisterAll();
        FeedbackTemplates::RegisterAll();
        RevealTemplates::RegisterAll();
        ItemCellTemplates::RegisterAll();
        HandTutorial::RegisterTemplates();
        HeroPickerTemplates::RegisterAll();
        TarvenScene::RegisterScene();
        PlayerInventory& inventory = PlayerInventory::GetInstance();
        for (int i = 0; i < kHeroes; ++i) {
            auto hero = std::make_shared<HeroModel>();
            hero->m_HeroId = 1'000'000 + i;
            hero->m_HeroKey = 1 + i % 6;
            hero->m_Faction = kFactions[i % 6];
            hero->m_Level = 1 + i % 140;
            // Star and faction move together: 12 is a multiple of 6, so each faction has just two
            // star values, for example 5 and 11 for ABYSS.
            hero->m_Star = 1 + i % 12;
            inventory.m_LstHeroModel.push_back(hero);
        }
        engine::SceneManager::LoadScene(TarvenScene::kSceneName);
        for (int i = 0; i < 3; ++i) engine::Engine::RunFrame(kFrame);
        scene = TarvenScene::Instance.get();
        // Leaves scene and popup null, which each benchmark checks before its loop.
        if (!scene) return;
        status = Status();
        scene->ProcessKEvent(DataSender::TARVEN_STATUS, &status);
        engine::Engine::RunFrame(kFrame);
        // A quest apart from the board, whose ids run from 1 to 50. It opens after the status
        // reply, so the board's busy heroes are already known.
        auto quest = std::make_shared<TarvenQuestInfo>(
            9999, 5, TarvenQuestInfo::STATE_WAITING,
            std::vector<QuestRequirement>{QuestRequirement(10), QuestRequirement(HeroFaction::ABYSS),
                                          QuestRequirement()},
            3600, 0);
        popup = PopupTarvenQuest::ShowUp(0, quest);
        engine::Engine::RunFrame(kFrame);
    }
    ~Tavern() { engine::Engine::Shutdown(); }
    TarvenScene* scene = nullptr;
    PopupTarvenQuest* popup = nullptr;
    engine::Bytes status;
};

void BM_TavernBoardSortAfterStatus(benchmark::State& state) {
    Tavern t;
    if (!t.scene) return state.SkipWithError("no tavern");
    for (auto _ : state) {
        // The constructor has already sent this same reply once, so even the first timed pass
        // meets a board that has received it.
        t.scene->ProcessKEvent(DataSender::TARVEN_STATUS, &t.status);
        engine::Engine::RunFrame(kFrame);
    }
    state.counters["quests"] = static_cast<double>(t.scene->m_LstQuestInfo.size());
    state.counters["busy_heroes"] = static_cast<double>(t.scene->GetListHeroIdDoingQuest().size());
}

void BM_TavernQuestPopupCandidates(benchmark::State& state) {
    Tavern t;
    if (!t.popup) return state.SkipWithError("no quest popup");
    size_t candidates = 0;
    for (auto _ : state) {
        // No frame is run here, so the figure is the cost of building the list alone.
        candidates = t.popup->AvailableHeroes(nullptr).size();
        benchmark::DoNotOptimize(candidates);
    }
    state.counters["candidates"] = static_cast<double>(candidates);
}

void BM_TavernTwoPressAutoFill(benchmark::State& state) {
    Tavern t;
    if (!t.popup) return state.SkipWithError("no quest popup");
    for (auto _ : state) {
        // Without emptying the slots, passes after the first would start from those the previous
        // pass filled.
        t.popup->ButtonRemoveHeroClick();
        t.popup->ButtonAutoFillClick();
        engine::Engine::RunFrame(kFrame);
        t.popup->ButtonAutoFillClick();
        engine::Engine::RunFrame(kFrame);
    }
    int filled = 0;
    // Counts what the last pass left; a null slot adds 0.
    for (const auto& slot : t.popup->m_LstGoSlotQuest) filled += slot && slot->m_HasFilled;
    state.counters["filled_slots"] = filled;
}

}  // namespace

// Milliseconds, to be read directly against the 16.7 ms goal.
BENCHMARK(BM_TavernBoardSortAfterStatus)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TavernQuestPopupCandidates)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TavernTwoPressAutoFill)->Unit(benchmark::kMillisecond);
