/*
 * Drives the AssetBundleManager singleton's download coroutine against a local test server and
 * checks what ends up registered, cached and logged. A test usually publishes archives through
 * Entry, puts the returned entries in m_LstAssetInfo, and calls RunDownload, which pumps the
 * engine until the done callback fires. Registrations and the bundle cache are separate state:
 * unloading drops the first and leaves the second, so tests that loop over cases reset both. The
 * remaining tests call the list parser, the integrity check or the typed loaders directly, without
 * a download.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "BundleFixture.h"
#include "engine/Behaviour.h"
#include "engine/SceneObject.h"
#include "engine/SettingsStore.h"

namespace {

using bundles::B;
using bundles::Pack;
using bundles::Texts;
using bundles::Zip;
using engine::LogType;

// An empty component: the download routine is a coroutine and needs a Behaviour in the scene to
// run on.
class Runner : public engine::Behaviour {};

class AssetBundleManagerTest : public BundleFixture {
protected:
    AssetBundleManager& Manager() { return AssetBundleManager::GetInstance(); }

    // Only the served path loses its query. For "db_en.bundle?t=5" the body is served as
    // "db_en.bundle", while the URL and m_FileName keep "?t=5". Without a '?', find gives npos and
    // substr keeps the whole name.
    AssetInfo Entry(int id, const std::string& file, int version, const std::string& body) {
        const std::string path = file.substr(0, file.find('?'));
        Serve(path, body);
        AssetInfo info(id, "Pack" + std::to_string(id), peer.url() + "/b/" + file, version);
        info.m_FileName = file;
        return info;
    }

    // Runs the download routine to its done callback; the value it got.
    std::optional<bool> RunDownload() {
        // Stays empty if the run never reports back, so callers can tell a timeout from success
        // (false) and from a download error (true). The done callback writes to this local, which
        // is why each run installs its own callbacks first.
        std::optional<bool> done;
        Manager().m_DownloadAssetDoneCallback = [&](bool hasError) { done = hasError; };
        Manager().m_ShowProgressBar = [&] { ++barShown; };
        Manager().m_DownloadAssetProgressCallback = [&](const std::string& name, float p,
                                                        const std::string& count) {
            progress.push_back({name, p, count});
        };
        // Created on the first run and reused by later runs in the same test; a test that starts
        // the coroutine itself must have done one run before.
        if (!runner) runner = engine::SceneObject::Create("Runner")->Add<Runner>();
        runner->StartCoroutine(Manager().DownloadAllAssetBundle());
        EXPECT_TRUE(RunUntilLoaded([&] { return done.has_value(); }, 6000));
        return done;
    }

    // Puts every entry in the cache by one run, then forgets the registrations and the callbacks' log.
    void WarmCache() {
        // An empty optional does not equal false, so a timeout fails here just as a download error
        // does.
        ASSERT_EQ(RunDownload(), false);
        // This drops the registrations but keeps the cached archives, which is the state the next
        // run has to start from.
        Manager().UnloadAllAssetBundle();
        barShown = 0;
        progress.clear();
    }

    // One call of the progress callback; count is a text such as "1/1".
    struct Progress {
        std::string name;
        float value;
        std::string count;
    };
    std::vector<Progress> progress;
    int barShown = 0;
    Runner* runner = nullptr;
};

TEST(AssetInfoTest, BundleNameStopsBeforeTheQueryUnlessItStartsWithOne) {
    // A '?' cuts the name only when something stands before it: "?x" stays whole, while "a?b?c" is
    // cut at the first one and gives "a".
    const std::pair<const char*, const char*> cases[] = {
        {"a.b?x", "a.b"}, {"?x", "?x"}, {"a.b", "a.b"}, {"a?b?c", "a"}, {"", ""}};
    for (const auto& [file, name] : cases) {
        AssetInfo info;
        info.m_FileName = file;
        EXPECT_EQ(info.GetBundleName(), name) << file;
    }
    AssetInfo defaults;
    EXPECT_EQ(defaults.m_BundleId, 1);
    EXPECT_EQ(defaults.m_Version, 1);
}

// Of the six items three survive, in their order. Both names that could lead outside a folder,
// "../evil.bundle" and "C:evil", are dropped, and so is the bare 7. Numbers written as strings are
// accepted ("2" gives id 2, "4" gives version 4), and a size that is empty or absent reads as 0.
TEST(AssetInfoTest, ListReaderKeepsOrderAndReadsLeniently) {
    auto list = ParseAssetList(R"({"urlPrefix":"http://cdn/","assets":[
        {"id":1,"name":"Data","file":"db.bundle?t=1","v":3,"s":1.5},
        {"id":"2","name":"Heads","file":"heads.bundle","v":"4","s":""},
        {"id":5,"name":"Pets","file":"pets.bundle","v":1},
        {"id":6,"name":"Evil","file":"../evil.bundle","v":1},
        {"id":7,"name":"Evil2","file":"C:evil","v":1},
        7
    ]})");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 3u);
    EXPECT_EQ((*list)[0].m_AssetUrl, "http://cdn/db.bundle?t=1");
    EXPECT_EQ((*list)[0].m_FileName, "db.bundle?t=1");
    EXPECT_EQ((*list)[0].m_Version, 3);
    EXPECT_FLOAT_EQ((*list)[0].m_Size, 1.5f);
    EXPECT_EQ((*list)[1].m_BundleId, 2);
    EXPECT_EQ((*list)[1].m_Version, 4);
    EXPECT_FLOAT_EQ((*list)[1].m_Size, 0);
    EXPECT_FLOAT_EQ((*list)[2].m_Size, 0);
    // Broken JSON, a root that is no object and an "assets" that is no array all give no list. An
    // empty array is different: it gives a list with no entries.
    for (const char* bad : {"", "[]", "{", R"({"assets":{}})", "null"})
        EXPECT_FALSE(ParseAssetList(bad)) << bad;
    EXPECT_TRUE(ParseAssetList(R"({"assets":[]})")->empty());
}

TEST_F(AssetBundleManagerTest, EverythingCachedLoadsFromTheCacheWithoutTheBar) {
    Manager().m_LstAssetInfo = {
        Entry(120, "db_en.bundle", 2, Pack(Texts({{"db_buff", "[1]"}}), 120, false)),
        Entry(18, "bgr.bundle", 1, Pack(Texts({{"BackgroundLogin", "x"}}), 18, false))};
    WarmCache();
    // Taken after the warming run, so an equal count at the end proves that the second run sent no
    // request.
    const size_t requests = peer.RequestCount();
    // Removed after the warming run, so that finding it absent at the end shows that a run served
    // from the cache does not write it.
    engine::SettingsStore::Current().DeleteKey(AssetBundleManager::KEY_URL_ASS_LOGIN_BGR);

    std::optional<bool> done;
    // The coroutine is started by hand because RunDownload would wait for the done callback, and
    // this test has to look at the moment between registration and that callback. The progress bar
    // callback set by the warming run is still installed, so barShown would still count.
    Manager().m_DownloadAssetDoneCallback = [&](bool e) { done = e; };
    runner->StartCoroutine(Manager().DownloadAllAssetBundle());
    ASSERT_TRUE(RunUntilLoaded([&] { return Manager().IsRegistered(120); }));
    // Registration comes first and the done callback later: at this point 120 is already
    // registered but nothing has been reported.
    EXPECT_FALSE(done);
    RunFor(0.1f);
    ASSERT_TRUE(RunUntilLoaded([&] { return done.has_value(); }, 20));
    EXPECT_EQ(*done, false);
    EXPECT_EQ(peer.RequestCount(), requests);
    EXPECT_EQ(barShown, 0);
    EXPECT_FALSE(Manager().IsRegistered(18));  // the login background stays in the cache
    EXPECT_EQ(Manager().LoadText(120, "db_buff"), "[1]");
    EXPECT_FALSE(engine::SettingsStore::Current().HasKey(AssetBundleManager::KEY_URL_ASS_LOGIN_BGR));
}

TEST_F(AssetBundleManagerTest, VersionChangeClearsTheOldVersionsByBundleName) {
    Manager().m_LstAssetInfo = {
        Entry(120, "db_en.bundle?t=5", 2, Pack(Texts({{"db_buff", "old"}}), 120, false))};
    WarmCache();
    ASSERT_EQ(engine::BundleCache::ListFolders().size(), 1u);
    // The URL and the file name stay the same and only the version goes from 2 to 3, so the
    // version alone must cause the new download.
    Manager().m_LstAssetInfo = {
        Entry(120, "db_en.bundle?t=5", 3, Pack(Texts({{"db_buff", "new"}}), 120, false))};
    ASSERT_EQ(RunDownload(), false);
    // The log names the bundle without its "?t=5", the form GetBundleName gives.
    EXPECT_TRUE(log.Contains("------- Clear cache of bundle db_en.bundle success: true"));
    EXPECT_EQ(engine::BundleCache::ListFolders().size(), 1u);  // only the new version is kept
    // WarmCache reset the counter, so this 1 belongs to the second run alone.
    EXPECT_EQ(barShown, 1);
    EXPECT_EQ(Manager().LoadText(120, "db_buff"), "new");
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back().count, "1/1");
    EXPECT_FLOAT_EQ(progress.back().value, 1.f);
}

TEST_F(AssetBundleManagerTest, TheFirstFailedDownloadEndsTheRun) {
    struct Case {
        const char* name;
        bool serveSecond;  // false: dropped connection
        std::string secondBody;
    };
    // The first case drops the connection, the second answers normally with an empty body; both
    // must count as a failed download.
    const Case cases[] = {{"error", false, ""}, {"zero bytes", true, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases use the same URLs and versions, so the first bundle would otherwise come from
        // the cache in the second case.
        engine::BundleCache::ClearAll();
        // Built by hand rather than with Entry, which cannot serve a dropped connection.
        AssetInfo second(2, "Second", peer.url() + "/b/second.bundle", 1);
        second.m_FileName = "second.bundle";
        if (c.serveSecond) {
            Serve("second.bundle", c.secondBody);
        } else {
            Serve("second.bundle", "", 200, engine::testing::LoopbackMode::Drop);
        }
        // The failing entry sits in the middle: the one before it must stay registered, and the
        // one after it must not even be requested.
        Manager().m_LstAssetInfo = {Entry(1, "first.bundle", 1, Pack(Texts({{"a", "1"}}), 1, false)), second,
                                    Entry(3, "third.bundle", 1, Pack(Texts({{"c", "3"}}), 3, false))};
        EXPECT_EQ(RunDownload(), true);
        EXPECT_TRUE(Manager().IsRegistered(1));
        EXPECT_FALSE(Manager().IsRegistered(2));
        EXPECT_FALSE(Manager().IsRegistered(3));
        EXPECT_EQ(RequestsTo("/b/third.bundle"), 0u);
        // Without this, bundle 1 would still be registered in the next case and its check would
        // prove nothing.
        Manager().UnloadAllAssetBundle();
    }
}

TEST_F(AssetBundleManagerTest, LoginBackgroundIsDownloadedRememberedAndUnloaded) {
    std::vector<std::string> calls;
    auto& login = Manager().m_LoginScene;
    // The scene hooks are replaced so that the login scene counts as current and the order of
    // background calls can be recorded.
    login.isCurrentScene = [] { return true; };
    login.unloadBackground = [&] { calls.push_back("unload"); };
    login.loadBackground = [&] { calls.push_back("load"); };
    const AssetInfo bgr = Entry(18, "bgr.bundle?t=1", 4, Pack(Texts({{"BackgroundLogin", "x"}}), 18, false));
    Manager().m_LstAssetInfo = {bgr};
    ASSERT_EQ(RunDownload(), false);
    // The background is not left registered after the run; what remains is the cached archive at
    // version 4 and the stored setting.
    EXPECT_FALSE(Manager().IsRegistered(18));
    EXPECT_TRUE(engine::BundleCache::IsCached(bgr.m_AssetUrl, 4));
    // The setting holds JSON with the full URL, query included, and the version, the same pair
    // that IsCached is asked for above.
    const auto stored = nlohmann::json::parse(
        engine::SettingsStore::Current().GetString(AssetBundleManager::KEY_URL_ASS_LOGIN_BGR));
    EXPECT_EQ(stored["url"], bgr.m_AssetUrl);
    EXPECT_EQ(stored["v"], 4);
    // The order matters as well as the number: one unload comes before both loads.
    EXPECT_EQ(calls, (std::vector<std::string>{"unload", "load", "load"}));
}

TEST_F(AssetBundleManagerTest, ScriptBundlesAreRegisteredOnlyWhenTheirSignatureHolds) {
    const auto scripts = Texts({{"main.lua", "print(1)"}});
    struct Case {
        const char* name;
        std::string body;
        bool registered;
    };
    std::string otherKey =
        bundles::ReadText(std::string(KESTROW_TEST_DATA) + "/bundles/other-signing-key.pem");
    // All four pack the same script, so only the signature decides. The third is signed with the
    // accepted key but for id 124, while the list offers it as 115, which shows that a signature
    // holds for one bundle id only.
    const Case cases[] = {
        {"signed", Pack(scripts, 115, true), true},
        {"unsigned", Pack(scripts, 115, false), false},
        {"signed for 124", Pack(scripts, 124, true), false},
        {"signed by another key", Pack(scripts, 115, true, otherKey), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::BundleCache::ClearAll();
        log.Clear();
        const AssetInfo lua =
            Entry(115, std::string("lua_") + std::to_string(&c - cases) + ".bundle", 1, c.body);
        Manager().m_LstAssetInfo = {lua};
        EXPECT_EQ(RunDownload(), false);  // a refused script bundle is no download error
        EXPECT_EQ(Manager().IsRegistered(115), c.registered);
        // A refused bundle must not stay in the cache either.
        EXPECT_EQ(engine::BundleCache::IsCached(lua.m_AssetUrl, 1), c.registered);
        EXPECT_EQ(log.Contains(LogType::Error, "---- Bundle 115 refused"), !c.registered);
        // A refused bundle gives nullopt, the answer for an id that is not registered, not an
        // empty text.
        EXPECT_EQ(Manager().LoadText(115, "main.lua"),
                  c.registered ? std::optional<std::string>("print(1)") : std::nullopt);
        Manager().UnloadAllAssetBundle();
    }
}

TEST_F(AssetBundleManagerTest, CachedScriptBundleIsCheckedAgainAndClearedWhenAltered) {
    const AssetInfo lua = Entry(124, "misc.bundle", 1, Pack(Texts({{"LuaHotFix2", "x"}}), 124, true));
    Manager().m_LstAssetInfo = {lua};
    WarmCache();
    ASSERT_EQ(RunDownload(), false);  // from the cache, checked again
    EXPECT_TRUE(Manager().IsRegistered(124));
    // The registration has to go first, or the check after the next run could be met by the bundle
    // loaded before the swap.
    Manager().UnloadAllAssetBundle();

    // Someone swaps the cached archive for an unsigned one.
    const std::string evil = Pack(Texts({{"LuaHotFix2", "evil"}}), 124, false);
    const auto folders = engine::BundleCache::ListFolders();
    ASSERT_EQ(folders.size(), 1u);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the next run reads it.
    std::ofstream(folders[0] + "/bundle.zip", std::ios::binary | std::ios::trunc) << evil;
    const size_t requests = peer.RequestCount();
    // The refusal is no download error: the run still reports false, clears the cached entry and
    // sends no request in its place.
    ASSERT_EQ(RunDownload(), false);
    EXPECT_FALSE(Manager().IsRegistered(124));
    EXPECT_FALSE(engine::BundleCache::IsCached(lua.m_AssetUrl, 1));
    EXPECT_EQ(peer.RequestCount(), requests);  // the next run downloads it again
}

TEST_F(AssetBundleManagerTest, AlteredScriptAssetFailsItsDigest) {
    // A signed manifest with one asset's bytes swapped after signing.
    bundletool::PackOptions options;
    options.bundleId = 500;
    options.signingKeyPem = bundles::DevKeyPem();
    const auto good = Texts({{"common.lua", "good"}});
    auto manifestOnly = bundletool::Pack(good, options, nullptr);
    ASSERT_TRUE(manifestOnly);
    auto signedBundle = engine::Bundle::LoadFromMemory(*manifestOnly);
    auto manifest = signedBundle->ReadEntry("manifest.json");
    auto signature = signedBundle->ReadEntry("manifest.sig");
    // The manifest and its signature are copied byte for byte, so the signature still holds and
    // only the asset's own digest can reveal the change. The asset packed as "common.lua" is
    // stored as "common.lua.txt".
    auto tampered = bundletool::ZipEntries(
        {{"manifest.json", *manifest}, {"manifest.sig", *signature}, {"common.lua.txt", bundles::B("evil")}},
        nullptr);
    ASSERT_TRUE(tampered);
    std::string why;
    EXPECT_FALSE(BundleIntegrity::Verify(*engine::Bundle::LoadFromMemory(*tampered), 500, 0, &why));
    EXPECT_EQ(why, "asset common.lua.txt altered");
    // The untouched bundle passes with the same id and version arguments, so the refusal above
    // comes from the swapped bytes alone.
    EXPECT_TRUE(BundleIntegrity::Verify(*signedBundle, 500, 0, &why));
}

TEST_F(AssetBundleManagerTest, WithoutATrustedKeyNoScriptBundleVerifies) {
    // With the setting gone, TrustedKey can only answer with a built-in key; a build that has one
    // cannot show this case and skips.
    engine::SettingsStore::Current().DeleteKey(BundleIntegrity::KEY_DEV_BUNDLE_PUBLIC_KEY);
    if (BundleIntegrity::TrustedKey()) GTEST_SKIP() << "this build has a built-in key";
    // The lambda keeps the packed string in one variable, because begin and end must come from the
    // same string; two calls to Pack would give iterators into different ones.
    auto bundle = engine::Bundle::LoadFromMemory(bundletool::Bytes([] {
        std::string s = Pack(Texts({{"main.lua", "x"}}), 115, true);
        return bundletool::Bytes(s.begin(), s.end());
    }()));
    ASSERT_TRUE(bundle);
    std::string why;
    EXPECT_FALSE(BundleIntegrity::Verify(*bundle, 115, 0, &why));  // the built-in key is empty in test builds
    EXPECT_EQ(why, "no trusted key");
    // Id 124 needs a signature and 120 does not, which is why other tests can load unsigned
    // archives as 120.
    EXPECT_TRUE(BundleIntegrity::IsScriptBundle(124));
    EXPECT_FALSE(BundleIntegrity::IsScriptBundle(120));
}

// Only a development build lets the setting replace the built-in key; a release build ignores it.
TEST_F(AssetBundleManagerTest, TheKeySettingCountsOnlyInADevelopmentBuild) {
    // Read as hex, 64 times 'a' is 32 bytes of 0xaa, the pattern looked for below.
    const std::string other(64, 'a');
    engine::SettingsStore::Current().SetString(BundleIntegrity::KEY_DEV_BUNDLE_PUBLIC_KEY, other);
    const auto key = BundleIntegrity::TrustedKey();
    const bool fromSetting =
        key && std::all_of(key->begin(), key->end(), [](uint8_t b) { return b == 0xaa; });
    // Comparing with the build kind lets one test cover both: the setting must win in a
    // development build and must not in any other.
    EXPECT_EQ(fromSetting, BundleIntegrity::IsDevelopmentBuild());
}

// Bundles as an attacker (or a broken server) serves them, each through the download run: refused with
// one error line that says why, nothing registered, no crash.
TEST_F(AssetBundleManagerTest, HostileBundlesAreRefusedWithOneLogLine) {
    // The closing brace is left off so that each case can either end the object with "}" or add a
    // further field first.
    const std::string manifest = R"({"assets":[{"name":"a","kind":"text","file":"a.txt"}])";
    const std::string deep =
        manifest + R"(,"x":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
    // The second entry gets a name of the same length and is renamed inside the finished archive,
    // which then holds two entries called manifest.json.
    std::string twoManifests = Zip({{"manifest.json", B(manifest + "}")}, {"manifesX.json", B("{}")}});
    bundles::RenameEntry(twoManifests, "manifesX.json", "manifest.json");
    std::vector<std::pair<std::string, bundletool::Bytes>> many = {{"manifest.json", B(manifest + "}")}};
    for (int i = 0; i < 5; ++i) many.emplace_back("f" + std::to_string(i), B("x"));
    std::string oversize = Zip(many);
    // Each entry really holds one byte but declares 60 MiB, so the five together declare
    // 314,572,800 bytes. The refusal must rest on the declared sum.
    for (int i = 0; i < 5; ++i) bundles::PatchDeclaredSize(oversize, "f" + std::to_string(i), 60u << 20);
    std::string bomb = Zip({{"manifest.json", B(manifest + "}")}, {"a.txt", B(std::string(4096, 'a'))}});
    bundles::PatchDeclaredSize(bomb, "a.txt", 1u << 30);
    // Signed properly, but by a manifest that names no version.
    const std::string script = "print(1)";
    // The digest is right and the manifest is signed with the development key, so the missing
    // version is the only thing left to refuse.
    const std::string unversioned =
        R"({"bundle":115,"assets":[{"name":"main","kind":"text","file":"main.lua",)"
        R"("sha256":")" +
        bundletool::Sha256Hex(B(script)) + R"("}]})";
    const std::string signedUnversioned =
        Zip({{"manifest.json", B(unversioned)},
             {"manifest.sig", bundletool::Sign(B(unversioned), bundles::DevKeyPem())},
             {"main.lua", B(script)}});
    const std::string otherKey =
        bundles::ReadText(std::string(KESTROW_TEST_DATA) + "/bundles/other-signing-key.pem");
    const auto scripts = Texts({{"main.lua", script}});
    struct Case {
        const char* name;
        int id;
        std::string body;
        // A part of the text that the single error line must contain.
        const char* why;
    };
    // Each entry is listed as version 2, so a script bundle signed for version 1 is too old. The
    // unsigned one and the one with the other key are packed as version 2, which rules out the
    // version as the reason for their refusal. The cases with id 120 show that the archive checks
    // also cover bundles that need no signature.
    const Case cases[] = {
        {"manifest nested 100,000 deep", 120, Zip({{"manifest.json", B(deep)}, {"a.txt", B("a")}}),
         "nested deeper than 64 levels"},
        {"two manifests", 120, twoManifests, "more than one manifest.json"},
        {"five entries of 60 MiB declared", 120, oversize, "bytes in all"},
        {"an entry of 1 GiB declared", 120, bomb, "bytes in all"},
        {"a name that climbs out", 120, Zip({{"manifest.json", B(manifest + "}")}, {"../x", B("x")}}),
         "unsafe entry name"},
        {"not an archive", 120, "PK but not really", "no bundle"},
        {"signed for an older version", 115, Pack(scripts, 115, true, bundles::DevKeyPem(), 1),
         "signed for version 1, older than the list's 2"},
        {"signed without a version", 115, signedUnversioned, "signed without a version"},
        {"unsigned", 115, Pack(scripts, 115, false, bundles::DevKeyPem(), 2), "no signature"},
        {"signed by another key", 115, Pack(scripts, 115, true, otherKey, 2), "bad signature"},
    };
    // Makes sure that the deep manifest stays under the size limit, so that its nesting is what
    // gets it refused.
    ASSERT_LT(deep.size(), engine::Bundle::kMaxManifestBytes);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::BundleCache::ClearAll();
        log.Clear();
        Manager().m_LstAssetInfo = {
            Entry(c.id, "hostile_" + std::to_string(&c - cases) + ".bundle", 2, c.body)};
        // Only that the run ends is checked here; whether it reports an error is left open.
        EXPECT_TRUE(RunDownload().has_value());
        EXPECT_FALSE(Manager().IsRegistered(c.id));
        std::vector<std::string> errors;
        for (const auto& line : log.Lines())
            if (line.type == LogType::Error) errors.push_back(line.text);
        // An ASSERT, because errors[0] is read next; exactly one also rules out a second error
        // line for the same refusal.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(c.why), std::string::npos) << errors[0];
        Manager().UnloadAllAssetBundle();
    }
    // A list entry signed for the list's own version still passes.
    engine::BundleCache::ClearAll();
    Manager().m_LstAssetInfo = {
        Entry(115, "fine.bundle", 2, Pack(scripts, 115, true, bundles::DevKeyPem(), 2))};
    EXPECT_EQ(RunDownload(), false);
    EXPECT_TRUE(Manager().IsRegistered(115));
}

TEST_F(AssetBundleManagerTest, TypedLoadsByRegistration) {
    auto& m = Manager();
    std::string archive = Pack(Texts({{"db_buff", "[2]"}}), 120, false);
    ASSERT_TRUE(m.RegisterBundle(
        120, engine::Bundle::LoadFromMemory(bundletool::Bytes(archive.begin(), archive.end()))));
    // A null bundle can be registered: 121 then counts as registered but holds nothing.
    ASSERT_TRUE(m.RegisterBundle(121, nullptr));  // the cache gave none
    // LoadText has three outcomes: the text, an empty string when the id is registered but the
    // asset or the bundle is missing, and nullopt when the id is not registered, as with 7.
    // LoadBinary differs and gives nullopt for a missing asset even in a registered bundle.
    EXPECT_EQ(m.LoadText(120, "db_buff"), "[2]");
    EXPECT_EQ(m.LoadText(120, "missing"), "");
    EXPECT_EQ(m.LoadText(121, "db_buff"), "");
    EXPECT_EQ(m.LoadText(7, "db_buff"), std::nullopt);
    EXPECT_EQ(m.LoadBinary(120, "missing"), std::nullopt);
    EXPECT_EQ(m.LoadBinary(120, "db_buff"), bundles::B("[2]"));
    EXPECT_EQ(m.LoadSprite(120, "db_buff"), nullptr);
    EXPECT_EQ(m.LoadPrefab(121, "x"), nullptr);
    // The id is found by the bundle object, not by its content: a second bundle loaded from the
    // same bytes is unknown and gives 0.
    EXPECT_EQ(m.GetAssetBundleId(m.GetAssetBundle(120)), 120);
    EXPECT_EQ(
        m.GetAssetBundleId(engine::Bundle::LoadFromMemory(bundletool::Bytes(archive.begin(), archive.end()))),
        0);
    // The null registration of 121 is counted too.
    EXPECT_EQ(m.GetListAssetBundle().size(), 2u);

    // A file that cannot be loaded is logged and leaves the id unregistered, unlike the null
    // bundle passed to RegisterBundle above.
    m.SetAssetBundle(9, "/no/such/file.bundle");
    EXPECT_TRUE(log.Contains(LogType::Error, "--- ERROR: Error loading asset bundle: /no/such/file.bundle"));
    EXPECT_FALSE(m.IsRegistered(9));

    // The null bundle under 121 causes the logged error, yet unloading carries on and leaves the
    // list empty.
    m.UnloadAllAssetBundle();
    EXPECT_TRUE(log.Contains(LogType::Error, "------- NULL ASSET BUNDLE CAN NOT UNLOADED"));
    EXPECT_TRUE(m.GetListAssetBundle().empty());
}

}  // namespace
