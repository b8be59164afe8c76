#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "CampaignShowFixture.h"
#include "engine/Canvas.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/Template.h"
#include "engine/Texture2D.h"
#include "engine/Time.h"
#include "engine/WorldSkeleton.h"
#include "modes/tower/TowerChatDialog.h"
#include "state/context/StaticData.h"

using campaignshow::ShowFixture;
using engine::LogType;

namespace {

class AutoCampaignTest : public ShowFixture {
protected:
    static int OrderOf(BattleHero* unit) {
        return unit && unit->m_SkeletonAnimation ? unit->m_SkeletonAnimation->sortingOrder() : -1;
    }

    // The unit drawn on top (order 10): the one acting; null between fights.
    BattleHero* Actor() const {
        for (auto* list : {&show->m_LstHero1, &show->m_LstHero2})
            for (const auto& unit : *list)
                if (OrderOf(unit.get()) == 10) return unit.get();
        return nullptr;
    }

    std::string Name(BattleHero* unit) const {
        for (size_t i = 0; i < show->m_LstHero1.size(); ++i)
            if (show->m_LstHero1[i].get() == unit) return std::to_string(i);
        return "B";
    }

    // Drives the show through one whole fight and writes each attack as "attacker>target": the acting
    // unit is the one drawn on top, its target the unit of the other side it ran up to.
    std::string WatchFight() {
        std::vector<std::string> attacks;
        BattleHero* actor = nullptr;
        engine::Vec2 start{}, furthest{};
        auto close = [&] {
            if (!actor) return;
            std::string target = "B";
            if (Name(actor) == "B") {
                float best = 1e9f;
                for (size_t i = 0; i < show->m_LstHero1.size(); ++i) {
                    const float dy = std::fabs(show->m_LstHero1[i]->GetPosition().y - furthest.y);
                    if (dy < best) best = dy, target = std::to_string(i);
                }
            }
            attacks.push_back(Name(actor) + ">" + target);
        };
        RunUntil([&] { return show->m_AutoState == AutoCampaign::STATE_FIGHT_BOSS; }, 2000);
        RunUntil(
            [&] {
                BattleHero* now = show->m_AutoState == AutoCampaign::STATE_FIGHT_BOSS ? Actor() : nullptr;
                if (now && now != actor) {
                    close();
                    actor = now;
                    start = furthest = now->GetPosition();
                } else if (actor) {
                    const engine::Vec2 p = actor->GetPosition();
                    if (std::hypot(p.x - start.x, p.y - start.y) >
                        std::hypot(furthest.x - start.x, furthest.y - start.y))
                        furthest = p;
                }
                return show->m_AutoState == AutoCampaign::STATE_REST_AFTER_FIGHT;
            },
            3000);
        close();
        std::string out;
        for (const auto& a : attacks) out += (out.empty() ? "" : " ") + a;
        return out;
    }
};

TEST_F(AutoCampaignTest, EachFightHasOneToThreeBoutsOverTheHeroesInTurn) {
    struct Case {
        int heroes;
        int bouts;
        const char* attacks;
    } cases[] = {
        {1, 1, "B>0 0>B"},
        {1, 3, "B>0 0>B B>0 0>B B>0 0>B"},
        {3, 1, "B>0 0>B"},
        {3, 3, "B>0 0>B B>1 1>B B>2 2>B"},
        {2, 3, "B>0 0>B B>1 1>B B>0 0>B"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.heroes) + " heroes, " + std::to_string(c.bouts) + " bouts");
        if (show) engine::DestroyImmediate(show->sceneObject());
        PlayerInventory::ResetInstance();
        SetUpShow(c.heroes);
        ASSERT_EQ(show->m_LstHero1.size(), static_cast<size_t>(c.heroes));
        engine::Random::Script({static_cast<double>(c.bouts)});
        EXPECT_EQ(WatchFight(), c.attacks);
        EXPECT_EQ(show->m_LstBattleEvent.size(), static_cast<size_t>(2 * c.bouts));
    }
}

// The last attack ends in a 0.1 s wait and the boss's 2 s death: the coins fall at the wait's end, from
// 100 above the boss's point on "Canvas", and the rest with the bubble follows the death and 0.5 s.
TEST_F(AutoCampaignTest, TheBossDiesAfterTheLastAttackAndDropsItsCoinsFromItsPlace) {
    SetUpShow(1);
    // One bout; two coins, the first thrown right at 50 and 300, the second left at 250 and 315.
    engine::Random::Script({1, 2, 50, 0, 200, 250, 80, 210});
    RunUntil([&] { return show->m_AutoState == AutoCampaign::STATE_FIGHT_BOSS; }, 2000);
    BattleHero* boss = show->m_LstHero2[0].get();
    ASSERT_TRUE(RunUntil([&] { return OrderOf(show->m_LstHero1[0].get()) == 10; }, 1000));
    const float lastAttack = engine::Time::time();
    EXPECT_FALSE(IsActive("AutoCampaign(Clone)/CanvasChat/DialogChat"));

    ASSERT_TRUE(RunUntil([&] { return !ActiveCoins().empty(); }, 1000));
    // The attack's list (run in, cast, run back: 1.56 s) and the 0.1 s wait; each of the seven waits
    // ends on a frame.
    EXPECT_NEAR(engine::Time::time() - lastAttack, 1.66f, 7 * kFrame);
    // The boss at (2.5, 0) is 250 right of the canvas centre.
    ItemLootDrop* first = ActiveCoins()[0];
    EXPECT_NEAR(first->transform()->anchoredPosition().x, 250, 0.5f);
    EXPECT_NEAR(first->transform()->anchoredPosition().y, 100, 0.5f);
    EXPECT_NEAR(first->m_YGround, -20, 1e-3f);
    EXPECT_FLOAT_EQ(first->m_Vx, 50);
    EXPECT_FLOAT_EQ(first->m_Vy, 300);
    RunFrames(1);
    ASSERT_EQ(ActiveCoins().size(), 2u);
    EXPECT_FLOAT_EQ(ActiveCoins()[1]->m_InitVx, -250);

    ASSERT_TRUE(RunUntil([&] { return show->m_AutoState == AutoCampaign::STATE_REST_AFTER_FIGHT; }, 1000));
    EXPECT_NEAR(engine::Time::time() - lastAttack, 1.56f + 0.1f + 2 + 0.5f, 9 * kFrame);
    EXPECT_TRUE(IsActive("AutoCampaign(Clone)/CanvasChat/DialogChat"));
    EXPECT_TRUE(show->m_BattleFinished);

    // 3 s of rest, a new boss (the same unit, alive again), the bubble gone 3 s later.
    const float rest = engine::Time::time();
    ASSERT_TRUE(RunUntil([&] { return show->m_AutoState == AutoCampaign::STATE_REST_BEFORE_FIGHT; }, 1000));
    EXPECT_NEAR(engine::Time::time() - rest, 3, 0.05f);
    EXPECT_EQ(show->m_LstHero2.size(), 1u);
    EXPECT_EQ(show->m_LstHero2[0].get(), boss);
    EXPECT_FALSE(boss->m_Death);
    RunFor(2.9f);
    EXPECT_TRUE(IsActive("AutoCampaign(Clone)/CanvasChat/DialogChat"));
    RunFor(0.2f);
    EXPECT_FALSE(IsActive("AutoCampaign(Clone)/CanvasChat/DialogChat"));
}

// The next boss is the dead one, hidden by its death: shown again before it takes its new look, so its
// figure can start dressing (a hidden one cannot start the routine).
TEST_F(AutoCampaignTest, TheNextBossIsShownBeforeItTakesItsNewLook) {
    SetUpShow(1);
    BattleHero* boss = show->m_LstHero2[0].get();
    ASSERT_TRUE(boss);
    boss->HideHero();
    show->GenBossForNextFight();
    EXPECT_TRUE(boss->m_GoMesh->activeSelf());
    EXPECT_FALSE(log.Contains(LogType::Warning, "StartCoroutine"));
}

TEST_F(AutoCampaignTest, TheHeroesTakeTheirSpotsAndTheActionGeneratorFindsThem) {
    SetUpShow(4);
    // Three spots: the fourth hero stays out.
    ASSERT_EQ(show->m_LstHero1.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        const engine::Vec3 spot = show->m_ListTfPointHero[i]->transform()->position();
        EXPECT_FLOAT_EQ(show->m_LstHero1[i]->GetPosition().x, spot.x);
        EXPECT_FLOAT_EQ(show->m_LstHero1[i]->GetPosition().y, spot.y);
        EXPECT_FALSE(show->m_ListTfPointHero[i]->activeSelf());
    }
    EXPECT_TRUE(log.Contains("------ Point hero start :"));
    EXPECT_EQ(show->GetHeroScript(1, 5), show->m_LstHero1[0].get());
    EXPECT_EQ(show->GetHeroScript(1, 2), show->m_LstHero1[2].get());
    EXPECT_EQ(show->GetHeroScript(2, 3), show->m_LstHero2[0].get());
    EXPECT_EQ(show->GetHeroScript(7, 0), show->m_LstHero2[0].get());
    // The boss faces the heroes, at its spot; it is the stage's monster's hero.
    BattleHero* boss = show->m_LstHero2[0].get();
    EXPECT_FLOAT_EQ(boss->GetPosition().x, show->m_TfPointBoss->transform()->position().x);
    EXPECT_EQ(boss->GetFacingDirection(), GameDirection::RIGHT);
    ASSERT_EQ(show->m_LstBossModel.size(), 1u);
    EXPECT_EQ(show->m_LstBossModel[0]->m_HeroKey, campaignshow::kBossKey);
    // The boss rests after its making, bubble shown with a campaign line 2 above the first hero.
    EXPECT_EQ(show->m_AutoState, AutoCampaign::STATE_REST_AFTER_FIGHT);
    EXPECT_TRUE(IsActive("AutoCampaign(Clone)/CanvasChat/DialogChat"));
    TowerChatDialog* chat = show->m_GoDialogChat.get();
    ASSERT_TRUE(chat->m_TextChat);
    const engine::Vec2 hero0 = show->m_LstHero1[0]->GetPosition();
    EXPECT_FLOAT_EQ(chat->m_PointWordToMap.x, hero0.x);
    EXPECT_FLOAT_EQ(chat->m_PointWordToMap.y, hero0.y + 2);
    // It follows the hero.
    show->m_LstHero1[0]->transform()->SetPosition({-1, 0.5f, 0});
    RunFrames(1);
    EXPECT_FLOAT_EQ(chat->m_PointWordToMap.x, -1);
    EXPECT_FLOAT_EQ(chat->m_PointWordToMap.y, 2.5f);
    EXPECT_EQ(AutoCampaign::m_Instance.get(), show);
}

// Under a scene's canvas, as the campaign screen places it, the bubble's canvas is centred on the show,
// not on the screen's top right corner where the template's own fitting left it.
TEST_F(AutoCampaignTest, UnderASceneCanvasTheBubbleIsCentredOnTheShow) {
    engine::SceneObject* canvas = engine::SceneObject::CreateUi("Canvas");
    canvas->Add<engine::Canvas>()->SetReferenceResolution({1136, 640});
    SetUpShow(1, {campaignshow::kMonsterId}, canvas);
    ASSERT_TRUE(IsActive("Canvas/AutoCampaign(Clone)/CanvasChat/DialogChat"));
    RunFor(0.5f);  // grown to its size
    const engine::Vec3 at = show->transform()->position();
    const engine::Vec3 chatCanvas = Find("Canvas/AutoCampaign(Clone)/CanvasChat")->transform()->position();
    EXPECT_NEAR(chatCanvas.x, at.x, 0.5f);
    EXPECT_NEAR(chatCanvas.y, at.y, 0.5f);
}

// The builders wire the show and the loot panel wherever a scene's template puts them.
TEST_F(AutoCampaignTest, TheBuildersWireTheShowUnderAnyPath) {
    engine::Templates::Register("Test/CampaignScene", [](engine::TreeBuilder& b) {
        b.Child("World", [](engine::TreeBuilder& w) {
            w.Child("Show", [](engine::TreeBuilder& s) { AutoCampaign::Build(s, "World/Show"); });
        });
        b.Child("Canvas", [](engine::TreeBuilder& c) {
            c.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
            c.Add<engine::Canvas>();
            c.Child("Loot", [](engine::TreeBuilder& l) { PanelLootDrop::Build(l, "Canvas/Loot"); });
        });
    });
    engine::SceneObject* scene = engine::Instantiate(engine::Resources::LoadTemplate("Test/CampaignScene"));
    RunFrames(1);
    auto* built = scene->FindChild("World/Show")->Get<AutoCampaign>();
    ASSERT_TRUE(built);
    EXPECT_EQ(built->m_TransformGroupHero.get(), scene->FindChild("World/Show/GroupHero"));
    EXPECT_EQ(built->m_TfPointBoss.get(), scene->FindChild("World/Show/GroupHero/PointBoss"));
    ASSERT_EQ(built->m_ListTfPointHero.size(), 3u);
    EXPECT_EQ(built->m_ListTfPointHero[2].get(), scene->FindChild("World/Show/GroupHero/PointHero2"));
    EXPECT_TRUE(built->m_PoolObject);
    EXPECT_TRUE(built->m_BgrSpriteRenderer);
    EXPECT_TRUE(built->m_GoDialogChat);
    EXPECT_EQ(AutoCampaign::m_Instance.get(), built);
    auto* panel = scene->FindChild("Canvas/Loot")->Get<PanelLootDrop>();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->m_GoPointCollect.get(), scene->FindChild("Canvas/Loot/PointCollect"));
    EXPECT_EQ(PanelLootDrop::Instance.get(), panel);
    EXPECT_FALSE(log.Contains(LogType::Warning, "World/Show"));
}

TEST_F(AutoCampaignTest, BossCandidatesComeFromTheFirstTeamAndFallBackToHero11) {
    struct Case {
        const char* name;
        std::vector<int> monsters;
        size_t candidates;
        bool logged;
    } cases[] = {
        {"one known monster", {campaignshow::kMonsterId}, 1, false},
        {"unknown monster and link skipped", {77, campaignshow::kMonsterId}, 1, false},
        {"none known", {77}, 0, true},
        {"empty team", {}, 0, true},
    };
    PlaceShow(0);
    for (const Case& c : cases) {
        log.Clear();
        auto candidates = AutoCampaign::CampaignBossCandidates(Stage(c.monsters).get());
        EXPECT_EQ(candidates.size(), c.candidates) << c.name;
        show->m_LstBossModel = candidates;
        auto boss = show->GetRandomCampaignBoss();
        ASSERT_TRUE(boss) << c.name;
        EXPECT_EQ(boss->m_HeroKey, c.candidates ? campaignshow::kBossKey : AutoCampaign::DEFAULT_BOSS_KEY)
            << c.name;
        EXPECT_EQ(log.Contains(LogType::Error, "No boss in campaign. Get default hero"), c.logged) << c.name;
    }
    EXPECT_TRUE(AutoCampaign::CampaignBossCandidates(nullptr).empty());
}

// RandomInt(0, count - 1) never draws the last candidate: two give the first only, three the first two.
TEST_F(AutoCampaignTest, TheLastBossCandidateIsNeverDrawn) {
    PlaceShow(0);
    for (int count : {2, 3}) {
        show->m_LstBossModel.clear();
        for (int i = 0; i < count; ++i) {
            auto hero = std::make_shared<HeroModel>();
            hero->m_HeroKey = 20 + i;
            show->m_LstBossModel.push_back(hero);
        }
        std::vector<bool> seen(static_cast<size_t>(count), false);
        for (int draw = 0; draw < 200; ++draw)
            seen[static_cast<size_t>(show->GetRandomCampaignBoss()->m_HeroKey - 20)] = true;
        EXPECT_TRUE(seen[0]);
        EXPECT_FALSE(seen[static_cast<size_t>(count - 1)]) << count;
        if (count == 3) {
            EXPECT_TRUE(seen[1]);
        }
    }
}

// The campaign's battle picture is scaled to cover the main camera's view (6.4 high, 11.36 wide).
TEST_F(AutoCampaignTest, TheBackgroundCoversTheCameraView) {
    struct Case {
        float width, height;  // pixels at 100 a unit
        float scale;
    } cases[] = {{1000, 500, 6.4f / 5}, {2000, 300, 6.4f / 3}, {500, 1000, 11.36f / 5}};
    auto stage = Stage({});
    stage->m_Background = "7";
    DbManager::GetInstance().m_ListCampaignLevelInfo.push_back(stage);
    StaticData::m_LastCampaignLevelId = stage->m_LevelId;
    for (const Case& c : cases) {
        auto texture =
            std::make_shared<engine::Texture2D>(static_cast<int>(c.width), static_cast<int>(c.height));
        engine::Resources::Register<engine::Sprite>(
            "_Pack/Battle/Background/BattleArena7",
            engine::Sprite::Create(texture, {0, 0, c.width, c.height}, {0.5f, 0.5f}));
        if (show) engine::DestroyImmediate(show->sceneObject());
        PlaceShow(0);
        ASSERT_TRUE(show->m_BgrSpriteRenderer->sprite());
        EXPECT_NEAR(show->m_BgrSpriteRenderer->transform()->localScale().x, c.scale, 1e-4f) << c.width;
        EXPECT_NEAR(show->m_BgrSpriteRenderer->transform()->localScale().y, c.scale, 1e-4f) << c.width;
    }
}

// Without heroes a fight has no attack: it is over at once, the boss never dies and the cycle turns.
TEST_F(AutoCampaignTest, WithoutHeroesTheCycleTurnsAndNoCoinFalls) {
    SetUpShow(0);
    std::vector<int> states;
    for (int frame = 0; frame < 64 * 20; ++frame) {
        RunFrames(1);
        if (states.empty() || states.back() != show->m_AutoState) states.push_back(show->m_AutoState);
        EXPECT_TRUE(ActiveCoins().empty());
    }
    ASSERT_GE(states.size(), 5u);
    const std::vector<int> cycle{AutoCampaign::STATE_REST_AFTER_FIGHT, AutoCampaign::STATE_MOVE_TO_NEXT_BOSS,
                                 AutoCampaign::STATE_REST_BEFORE_FIGHT, AutoCampaign::STATE_FIGHT_BOSS,
                                 AutoCampaign::STATE_REST_AFTER_FIGHT};
    EXPECT_EQ(std::vector<int>(states.begin(), states.begin() + 5), cycle);
    EXPECT_TRUE(show->m_LstBattleEvent.empty());
    EXPECT_FALSE(show->m_LstHero2[0]->m_Death);
}

// The campaign screen runs at time scale 1.5: the show's 3 s rests pass in 2 real seconds.
TEST_F(AutoCampaignTest, AtTheCampaignTimeScaleARestLastsTwoRealSeconds) {
    SetUpShow(1);
    // After the fixture's scene started, which sets its own scale.
    engine::Time::SetTimeScale(AutoCampaign::TIME_SCALE_FACTOR);
    ASSERT_TRUE(RunUntil([&] { return show->m_AutoState == AutoCampaign::STATE_REST_BEFORE_FIGHT; }, 1000));
    const float rest = engine::Time::unscaledTime();
    ASSERT_TRUE(RunUntil([&] { return show->m_AutoState == AutoCampaign::STATE_FIGHT_BOSS; }, 1000));
    EXPECT_NEAR(engine::Time::unscaledTime() - rest, 2, 2 * kFrame);
}

// The show's statics go with their objects, and so do its routines: a fight cut short drops nothing.
TEST_F(AutoCampaignTest, StaticsAndRoutinesEndWithTheirObjects) {
    SetUpShow(1);
    ASSERT_TRUE(AutoCampaign::m_Instance);
    ASSERT_TRUE(PanelLootDrop::Instance);
    engine::Random::Script({1});
    RunUntil([&] { return show->m_AutoState == AutoCampaign::STATE_FIGHT_BOSS; }, 2000);
    PanelLootDrop* panel = PanelLootDrop::Instance.get();
    engine::Destroy(show);
    RunFrames(1);
    EXPECT_FALSE(AutoCampaign::m_Instance);
    RunFor(6);
    EXPECT_TRUE(ActiveCoins().empty());
    EXPECT_EQ(PanelLootDrop::Instance.get(), panel);
    engine::Destroy(panel->sceneObject());
    RunFrames(1);
    EXPECT_FALSE(PanelLootDrop::Instance);
}

}  // namespace
