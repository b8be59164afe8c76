// The client's bundle download against the stand-in server's asset list and its bundles, packed by
// the bundle tool at start and, for the script bundle, signed with the development key.
#include <gtest/gtest.h>
#include <httplib.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>

#include "BuildPaths.h"
#include "InProcessServer.h"
#include "Routes.h"
#include "content/AssetBundleManager.h"
#include "content/BundleIntegrity.h"
#include "content/ResourceHelper.h"
#include "content/ZuboResourceHelper.h"
#include "engine/Behaviour.h"
#include "engine/SceneObject.h"
#include "engine/SettingsStore.h"
#include "engine/WebRequest.h"
#include "engine/testing/EngineFixture.h"

namespace {

// Serves the asset list and bundles on its own port. signScripts decides whether the config names
// a signing key; without one the script bundle goes out unsigned and the others are served as
// before.
class BundleServer : public e2e::InProcessServer {
public:
    explicit BundleServer(bool signScripts) {
        devserver::Config config;
        config.dataDir = KESTROW_DATA_DIR;
        if (signScripts)
            config.bundleKeyFile = std::string(KESTROW_TEST_DATA) + "/bundles/dev-signing-key.pem";
        // The routes are added before Start, so they are in place when the first request arrives.
        devserver::AddAssetBundleRoutes(m_server, config);
        Start();
    }
};

// An empty behaviour: it only gives the download coroutine a scene object to run on.
class Runner : public engine::Behaviour {};

class AssetBundleE2ETest : public engine::testing::EngineFixture {
protected:
    // Stores the public half of the development key in the settings, where the bundle check looks
    // it up. Reading with >> stops at white space, so a line end in the file does not become part
    // of the key.
    void SetUp() override {
        EngineFixture::SetUp();
        std::ifstream in(std::string(KESTROW_TEST_DATA) + "/bundles/dev-public-key.hex");
        std::string hex;
        in >> hex;
        engine::SettingsStore::Current().SetString(BundleIntegrity::KEY_DEV_BUNDLE_PUBLIC_KEY, hex);
    }

    // Driven frames with short real pauses until pred holds; the limit only bounds a hang (the downloads
    // are real HTTP, however slow the machine).
    bool RunUntilReal(const std::function<bool()>& pred) { return Pump(pred, 120, 500); }

    // Fetches the list, then runs the download routine; the done callback's value.
    std::optional<bool> Download(const BundleServer& server) {
        auto request = engine::WebRequest::Get(server.url() + "/pack5");
        request->Send();
        EXPECT_TRUE(RunUntilReal([&] { return request->isDone(); }));
        auto list = ParseAssetList(request->text());
        EXPECT_TRUE(list);
        // A plain check and a return, because gtest's ASSERT macros work only in functions
        // returning void. The empty value makes the caller's comparison with false fail.
        if (!list) return std::nullopt;
        auto& manager = AssetBundleManager::GetInstance();
        // The download routine works from this list, so it is set before the coroutine starts.
        manager.m_LstAssetInfo = *list;
        // Three outcomes: empty while the callback has not run, true when it reported an error,
        // false when all went well. Hence the tests compare with false.
        std::optional<bool> done;
        manager.m_DownloadAssetDoneCallback = [&](bool hasError) { done = hasError; };
        engine::SceneObject::Create("Runner")->Add<Runner>()->StartCoroutine(
            manager.DownloadAllAssetBundle());
        EXPECT_TRUE(RunUntilReal([&] { return done.has_value(); }));
        return done;
    }
};

TEST_F(AssetBundleE2ETest, SignedFixtureBundlesServeEveryLookUp) {
    BundleServer server(true);
    ASSERT_EQ(Download(server), false);
    auto& manager = AssetBundleManager::GetInstance();
    EXPECT_TRUE(manager.IsRegistered(120));
    EXPECT_TRUE(manager.IsRegistered(201));
    EXPECT_TRUE(manager.IsRegistered(115));
    EXPECT_FALSE(manager.IsRegistered(18));
    EXPECT_TRUE(engine::SettingsStore::Current().HasKey(AssetBundleManager::KEY_URL_ASS_LOGIN_BGR));

    // The bundles hold the tables of the content folder.
    const auto sameTable = [](const std::string& served, const char* file) {
        std::ifstream in(std::string((std::string(KESTROW_DATA_DIR) + "/resources/")) + file);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return !text.empty() && nlohmann::json::parse(served, nullptr, false) == nlohmann::json::parse(text);
    };
    EXPECT_TRUE(sameTable(ResourceHelper::LoadDbTextContent("db_herospine_map_pack"),
                          "_Pack/Db_En/db_herospine_map_pack.json"));
    EXPECT_TRUE(sameTable(ZuboResourceHelper::LoadTextContentByPath("_PackCat/Db/db_gen"),
                          "_PackCat/Db/db_gen.json"));
    auto script = ResourceHelper::LoadLuaScript("main.lua");
    ASSERT_TRUE(script);
    EXPECT_NE(script->find("return \"bundle\""), std::string::npos);
    EXPECT_EQ(manager.LoadText(120, "_pack.meta"), "db_en 1\n");
}

TEST_F(AssetBundleE2ETest, ReadyContentBundlesServeTheTablesAndItemPictures) {
    BundleServer server(true);
    ASSERT_EQ(Download(server), false);
    auto& manager = AssetBundleManager::GetInstance();
    for (int id : {101, 107, 108, 109, 110}) EXPECT_TRUE(manager.IsRegistered(id)) << id;
    const auto table = ResourceHelper::LoadDbTextContentByLanguage("db_hero_skill", Language::VI);
    // The look-up by language has to give exactly the text bundle 101 holds. The search for "icon"
    // below rules out two empty texts passing as equal.
    EXPECT_EQ(manager.LoadText(101, "db_hero_skill"), table);
    EXPECT_NE(table.find("\"icon\""), std::string::npos);
    EXPECT_NE(manager.LoadSprite(108, "1"), nullptr);
}

TEST_F(AssetBundleE2ETest, UnsignedScriptBundleIsRefusedAndTheRestLoads) {
    BundleServer server(false);
    // A refused script bundle is not a download error: the routine still reports false, and the
    // missing registration of 115 is what shows the refusal.
    ASSERT_EQ(Download(server), false);
    auto& manager = AssetBundleManager::GetInstance();
    EXPECT_TRUE(manager.IsRegistered(120));
    EXPECT_FALSE(manager.IsRegistered(115));
    EXPECT_EQ(ResourceHelper::LoadLuaScript("main.lua"), std::nullopt);  // no built-in copy in tests
}

}  // namespace
