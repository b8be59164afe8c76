// Battle records replayed in the real "BattleScene" with the templates the app registers, read from the
// object tree while the battle runs: the sample record against the sample content of data/ (the units'
// health bars on the battle canvas, the first hit's damage text) and the kill-streak regression record
// against the generator's tables (the banner over the killer).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "battle/BattleRecordGenerator.h"
#include "battle/record/HeroBattleInfo.h"
#include "battle/record/ListBattleData.h"
#include "battle/replay/BattleScene.h"
#include "battle/texts/CanvasBattle.h"
#include "battle/texts/CanvasTextEffect.h"
#include "battle/texts/KillStreakEffect.h"
#include "battle/ui/BattleTemplates.h"
#include "battle/ui/PopupBattleEnd.h"
#include "battle/units/BattleHero.h"
#include "battle/units/HealthBar.h"
#include "content/DbLoaderFixture.h"
#include "engine/AnimationState.h"
#include "engine/CanvasSkeleton.h"
#include "engine/Engine.h"
#include "engine/ImageFiles.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/SkeletonJson.h"
#include "engine/Text.h"
#include "engine/TextAsset.h"
#include "frame/base/FrameTemplates.h"
#include "frame/widgets/SpineObject.h"
#include "net/proto/BattleMessages.h"
#include "net/proto/PbMethodSerializer.h"
#include "startup/ClientSortingLayers.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/context/Constants.h"
#include "state/context/StaticData.h"

namespace {

// Replays stored battle records in the battle scene and inspects the live objects after each
// frame. ReadRecord turns a file into battle data, or null when it cannot be decoded;
// PlayUntilResult hands that data to the scene through StaticData and steps frames, calling the
// test's callback after each, until the result popup exists. The fixture registers layers and
// templates before a scene is loaded, and both tests install their tables before they read their
// record.
std::shared_ptr<ListBattleData> ReadRecord(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto record = pbdson::PbMethodSerializer::DeserializeBytes<pbdson::PbListBattleResult>(bytes);
    return record ? ListBattleData::Parse(*record, false) : nullptr;
}

struct Unit {
    BattleHero* hero;
    float hp;
};

class BattleReplaySceneE2ETest : public DbLoaderFixture {
protected:
    void SetUp() override {
        DbLoaderFixture::SetUp();
        const std::string resources = (std::string(KESTROW_DATA_DIR) + "/resources");
        // Texts, images and skeletons are found by separate loaders, so the same folder is given
        // to each.
        engine::TextFiles::AddFolder(resources);
        engine::ImageFiles::AddFolder(resources);
        engine::SkeletonJson::AddFolder(resources);
        ClientSortingLayers::Define();
        FrameTemplates::RegisterAll();
        ItemCellTemplates::RegisterAll();
        BattleTemplates::RegisterAll();
        // The flag is static and outlives a test, so it is set here instead of relying on what ran
        // before.
        Constants::DEBUG_BATTLE = false;
    }
    // Clears the table singleton before taking the reference, so the sample rows go into a new
    // instance and do not mix with tables left by another test. ReadAll has to come before
    // LoadAllDb2, which works on what was read.
    void LoadSampleTables() {
        DbManager::ClearInstance();
        DbManager& db = DbManager::GetInstance();
        ReadAll(db);
        ASSERT_TRUE(db.LoadAllDb2(nullptr, 0.3f, 0.3f, {})) << db.FailedStepName();
    }
    // Plays the record until its result screen opens; each frame's tree is passed to look.
    static bool PlayUntilResult(std::shared_ptr<ListBattleData> record, const std::function<void()>& look) {
        // The record is set before the scene is loaded, since LoadScene is given only a name and
        // the record reaches the scene through this static.
        StaticData::m_ListBattleData = std::move(record);
        engine::SceneManager::LoadScene(BattleScene::kSceneName);
        // The limit of 60 * 60 * 10 = 36,000 frames keeps a battle that never ends from hanging
        // the test; reaching it returns false.
        for (int frame = 0; frame < 60 * 60 * 10; ++frame) {
            RunOneFrame();
            // Runs before the popup check, so the frame that opens the result screen is inspected
            // too.
            look();
            if (!engine::SceneObject::FindAll<PopupBattleEnd>().empty()) return true;
        }
        return false;
    }
    static void RunOneFrame() { engine::Engine::RunFrame(kFrame); }

    // Active floating texts on the battle canvas.
    static std::vector<CanvasTextEffect*> ShownTexts() {
        std::vector<CanvasTextEffect*> out;
        engine::SceneObject* canvas = engine::SceneObject::Find("CanvasBattle");
        if (!canvas) return out;
        // Texts that are hidden or sit under another canvas are passed over. Before the canvas
        // exists the list is empty, which callers read as nothing shown yet.
        for (auto* text : engine::SceneObject::FindAll<CanvasTextEffect>())
            if (text->sceneObject()->activeInHierarchy() && text->sceneObject()->IsChildOf(canvas))
                out.push_back(text);
        return out;
    }
};

TEST_F(BattleReplaySceneE2ETest, TheSampleRecordShowsEveryUnitsBarAndTheFirstHitsNumber) {
    LoadSampleTables();
    auto record = ReadRecord((std::string(KESTROW_DATA_DIR) + "/devserver/battles/sample-2v2.pb"));
    ASSERT_TRUE(record);
    std::map<BattleHero*, float> hpBefore;
    bool hit = false, sawText = false;
    const bool finished = PlayUntilResult(record, [&] {
        std::vector<BattleHero*> heroes = engine::SceneObject::FindAll<BattleHero>();
        const std::vector<CanvasTextEffect*> texts = ShownTexts();
        // These checks run once, on the first frame with a text. They must stay above the HP
        // bookkeeping at the end of the callback, so that hpBefore still holds the values from
        // before the hit even when the HP fell in this same frame.
        if (!sawText && !texts.empty()) {
            sawText = true;
            // Every unit on the field carries its bar on the battle canvas.
            engine::SceneObject* battleCanvas = engine::SceneObject::Find("CanvasBattle");
            // A failed ASSERT in the callback leaves only this call; the replay goes on and the
            // test is still marked as failed.
            ASSERT_EQ(heroes.size(), 4u);
            for (BattleHero* hero : heroes) {
                ASSERT_TRUE(hero->m_HealthBar) << hero->sceneObject()->name();
                EXPECT_TRUE(hero->m_HealthBar->sceneObject()->activeInHierarchy());
                EXPECT_TRUE(hero->m_HealthBar->sceneObject()->IsChildOf(battleCanvas));
            }
            // The first text is the first hit's damage: a unit's HP fell by it (once per piece).
            ASSERT_EQ(texts.size(), 1u);
            const std::string shown = texts[0]->m_TextValue->text();
            // strtol stops at the first character that is not part of the number and gives 0 when
            // there is none, which the next check rejects.
            const long value = std::strtol(shown.c_str(), nullptr, 10);
            ASSERT_LT(value, 0) << shown;
            bool matched = false;
            for (BattleHero* hero : heroes) {
                const float fell = hpBefore[hero] - hero->m_HeroBattleInfo->m_Hp;
                if (fell <= 0) continue;
                // A hit may be split into pieces with the text showing one of them, so the loss
                // must be near a whole multiple of the number. With a text of -100 and a loss of
                // 301, pieces is 3 and the difference 1 is below 3, a match. A loss of 350 gives 4
                // pieces and a difference of 50, no match. The tolerance grows with the pieces
                // because each may be off by a fraction.
                const double pieces = std::round(fell / static_cast<float>(-value));
                matched =
                    matched || (pieces >= 1 && std::abs(fell + static_cast<double>(value) * pieces) < pieces);
            }
            EXPECT_TRUE(matched) << "no unit lost " << shown;
        }
        // The HP of each unit until the first hit lands.
        for (BattleHero* hero : heroes)
            if (hpBefore.count(hero) && hero->m_HeroBattleInfo->m_Hp < hpBefore[hero]) hit = true;
        // The values are refreshed each frame until the first loss and then frozen, so they stay
        // those of the last frame before the hit.
        if (!hit)
            for (BattleHero* hero : heroes) hpBefore[hero] = hero->m_HeroBattleInfo->m_Hp;
    });
    // Without this, a replay that never showed a text would skip the checks in the callback and
    // still pass.
    EXPECT_TRUE(sawText);
    EXPECT_TRUE(finished);
}

TEST_F(BattleReplaySceneE2ETest, AKillStreakShowsItsBannerOverTheKiller) {
    battlegen::InstallTables();
    auto record = ReadRecord((std::string(KESTROW_TEST_DATA) + "/battles/edge_kill_streaks.pb"));
    ASSERT_TRUE(record);
    std::vector<std::string> streaks;
    const bool finished = PlayUntilResult(record, [&] {
        for (auto* banner : engine::SceneObject::FindAll<KillStreakEffect>()) {
            if (!banner->sceneObject()->activeInHierarchy()) continue;
            // A visible banner with no running animation is recorded as "none", so it breaks the
            // comparison at the end instead of going unnoticed.
            std::string playing = "none";
            if (banner->m_SpineStreak && banner->m_SpineStreak->m_SkeletonGraphic &&
                banner->m_SpineStreak->m_SkeletonGraphic->state())
                if (auto* track = banner->m_SpineStreak->m_SkeletonGraphic->state()->GetCurrent(0))
                    playing = track->animation().name;
            // A banner stays up for many frames, so only changes are kept: 2, 2, 6, 6, 3 becomes
            // 2, 6, 3. Two equal streaks in a row would count as one.
            if (streaks.empty() || streaks.back() != playing) streaks.push_back(playing);
        }
    });
    EXPECT_TRUE(finished);
    // The record's streaks 2, 6 and 3, each playing its own label.
    EXPECT_EQ(streaks, (std::vector<std::string>{"2", "6", "3"}));
}

}  // namespace
