// The loader's hand-over to the engine worker, with a real thread (run under ThreadSanitizer): the main
// thread reads the files frame by frame, the worker parses them, the main thread polls the flags every
// 0.2 s and only then reads the tables. The progress callback only stores a target for the main thread.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <stop_token>
#include <thread>

#include "DbLoaderFixture.h"
#include "content/DbManager.h"
#include "content/HeroPackMapper.h"
#include "engine/Canvas.h"
#include "engine/GraphicRaycaster.h"
#include "engine/Worker.h"
#include "frame/popups/PopupMessage.h"
#include "frame/settings/FeedbackTemplates.h"
#include "startup/PanelInitData.h"

namespace {

class DbLoaderThreadedTest : public DbLoaderFixture {
protected:
    // The start-up panel's part: read on the main thread, then parse on the worker, polling the flags.
    void LoadWithWorker(DbManager& db) {
        ReadAll(db, [&](float v) { target.store(v, std::memory_order_relaxed); });
        ASSERT_TRUE(worker.Start([&db, this](std::stop_token) {
            db.LoadAllDb2(nullptr, 0.3f, 0.3f,
                          [this](float v) { target.store(v, std::memory_order_relaxed); });
        }));
        for (int polls = 0; polls < 500 && !db.HasInitDb() && !db.HasFailedDb(); ++polls) {
            RunFor(0.2f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        worker.Join();
    }

    // Frames with short real sleeps, so the worker gets real time to run.
    void RunWhile(const std::function<bool()>& pred) {
        for (int i = 0; i < 5000 && pred(); ++i) {
            RunFrames(1);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }

    std::atomic<float> target{0};
    engine::Worker worker{"DbLoad"};
};

TEST_F(DbLoaderThreadedTest, TablesParsedOnTheWorkerAreSeenOnceTheFlagIsSet) {
    PutAllFiles();
    dbloader::PutFile("_Pack/Db_En/db_herospine_map_pack",
                      R"([{"key":190,"pack_id":4},{"key":7,"pack_id":2}])");
    auto& db = DbManager::GetInstance();
    LoadWithWorker(db);
    ASSERT_TRUE(db.HasInitDb());
    EXPECT_FALSE(db.HasFailedDb());
    EXPECT_NEAR(target.load(), 0.6f, 1e-5);
    // Written on the worker, read here after the acquire of HasInitDb.
    EXPECT_EQ(HeroPackMapper::Instance().GetBundleIdByHeroSpineKey(190), 10004);
    EXPECT_EQ(HeroPackMapper::Instance().GetListPackId(), (std::vector<int>{4, 2}));
    EXPECT_EQ(db.dicFileDb.size(), 66u);
}

TEST_F(DbLoaderThreadedTest, AFailedStepIsReportedToTheMainThread) {
    PutAllFiles({"db_buff"});
    auto& db = DbManager::GetInstance();
    LoadWithWorker(db);
    EXPECT_FALSE(db.HasInitDb());
    ASSERT_TRUE(db.HasFailedDb());
    EXPECT_EQ(db.FailedStepName(), "DbBuff");
    RunFrames(1);  // worker log lines reach the listeners in the next frame
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Error parsing db step DbBuff"));
}

TEST_F(DbLoaderThreadedTest, StartUpPanelLoadsOnTheWorkerAndOffersARetryAfterAFailure) {
    FeedbackTemplates::RegisterAll();
    engine::SceneObject* canvas = engine::SceneObject::CreateUi("Canvas");
    canvas->Add<engine::Canvas>();
    canvas->Add<engine::GraphicRaycaster>();
    PutAllFiles({"db_buff"});
    auto* panel = engine::SceneObject::Create("PanelInitData")->Add<PanelInitData>();
    int loaded = 0;
    panel->m_OnTablesLoaded = [&] { ++loaded; };
    panel->LoadDb();
    RunWhile([] { return !engine::SceneObject::FindFirst<PopupMessage>(); });
    ASSERT_TRUE(engine::SceneObject::FindFirst<PopupMessage>());
    EXPECT_EQ(loaded, 0);
    EXPECT_TRUE(DbManager::GetInstance().HasFailedDb());

    // The file is back; the retry starts from a fresh manager and finishes.
    dbloader::PutFile("_Pack/Db_En/db_buff", "[]");
    panel->LoadDb();
    RunWhile([&] { return loaded == 0; });
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(DbManager::GetInstance().HasInitDb());
    EXPECT_FALSE(DbManager::GetInstance().HasFailedDb());
}

}  // namespace
