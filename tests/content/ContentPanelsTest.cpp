// The content loading panels: the download panel's texts, bar and hand-over; the clear-downloads popup
// with its hidden five-tap report; the pre-battle panel's tip and theme.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BundleFixture.h"
#include "content/PanelLoadingAsset.h"
#include "content/PanelPrepareScene.h"
#include "content/PopupConfirmClearAsset.h"
#include "engine/Instantiate.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Slider.h"
#include "frame/ServerFeedbackFixture.h"
#include "frame/TestWords.h"
#include "frame/popups/PopupMessage.h"
#include "frame/popups/Toast.h"
#include "startup/SplashTheme.h"
#include "state/context/StaticData.h"

namespace {

namespace fs = std::filesystem;

// These are scene paths, and the "(Clone)" suffix marks objects made from a template. kPanel and
// kMessage end in a slash so a child's name can be appended; kClear does not, because it is also
// passed whole to Shows.
const std::string kPanel = "Canvas/PanelLoadingAsset(Clone)/";
const std::string kClear = "Canvas/PopupConfirmClearAsset(Clone)";
const std::string kMessage = "Canvas/PopupMessage(Clone)/Content/";

// Opens the real panels on the fixture's canvas but replaces the login scene's two hand-over
// handlers with recorders, so a test can tell where the flow went without any login or server box
// being built.
class ContentPanelsTest : public ServerFeedbackFixture {
protected:
    // The templates are registered here because OpenPanel and the ShowUp calls in the test bodies
    // create their panels from them.
    void SetUp() override {
        ServerFeedbackFixture::SetUp();
        PanelLoadingAsset::RegisterTemplate();
        PopupConfirmClearAsset::RegisterTemplate();
        PanelPrepareScene::RegisterTemplate();
        // The {0} in the first text takes the third argument of a progress report, so "3/7"
        // becomes "Updating 3/7".
        UseWords({{"LBL_UPDATE_DATA", "Updating {0}"},
                  {"MSG_LOADING_DATA_ERROR", "Could not load the data"},
                  {"ACTION_TRY", "Try again"},
                  {"MISC_2_POPUP_PREPARE_TIP_1", "Tip one"},
                  {"MISC_2_POPUP_PREPARE_TIP_2", "Tip two"},
                  {"MISC_2_POPUP_PREPARE_TIP_3", "Tip three"}});
        // Taken by reference so that the handlers land in the manager's own login scene; set on a
        // copy, they would not be called by the panels.
        auto& login = AssetBundleManager::GetInstance().m_LoginScene;
        login.showBoxServers = [this] { calls.push_back("servers"); };
        login.showBoxLogin = [this] { calls.push_back("login"); };
    }

    // Returns a panel whose Start has already run. The tests need that frame: by then the
    // manager's callbacks reach the panel and can be fired directly.
    PanelLoadingAsset* OpenPanel() {
        auto* panel =
            engine::Instantiate(engine::Resources::LoadTemplate(PanelLoadingAsset::kTemplatePath), canvas)
                ->Get<PanelLoadingAsset>();
        RunFrames(1);  // Start
        return panel;
    }

    size_t AssetListRequests() const {
        size_t n = 0;
        // The comparison adds 0 or 1, so a request counts once however often its URL holds the
        // text, and unrelated requests add nothing.
        for (const auto& r : http->Requests()) n += r.url.find("pack5") != std::string::npos;
        return n;
    }

    // Marks (url, version) as cached without a real download.
    static void FakeCached(const std::string& url, int version) {
        // The cache itself names the folder, so the fake lies exactly where a lookup of the same
        // URL and version will search. The file in it is no real archive, which is enough for
        // tests that only need the entry to exist.
        const fs::path folder = engine::BundleCache::FolderOf(url, version);
        fs::create_directories(folder);
        std::ofstream(folder / "bundle.zip") << "x";
    }

    // Hand-overs in the order they happened. Comparing the whole vector also catches a handler
    // that ran twice.
    std::vector<std::string> calls;
};

TEST_F(ContentPanelsTest, DownloadProgressTextsAndPercent) {
    auto* panel = OpenPanel();
    // The percentage is cut, not rounded, and capped at 100: 0.999 is 99.9 percent and shows 99,
    // while 1.5 still shows 100.
    const std::pair<float, const char*> cases[] = {
        {0.f, "Data(0%)"}, {0.999f, "Data(99%)"}, {1.f, "Data(100%)"}, {1.5f, "Data(100%)"}};
    for (const auto& [progress, text] : cases) {
        // Reported through the manager instead of the panel's own method, so the link between the
        // two is tested as well.
        AssetBundleManager::GetInstance().m_DownloadAssetProgressCallback("Data", progress, "3/7");
        EXPECT_EQ(TextOf(kPanel + "SliderProgress/TextLoading"), text);
    }
    EXPECT_EQ(TextOf(kPanel + "SliderProgress/TextUpdate"), "Updating 3/7");
    (void)panel;
}

TEST_F(ContentPanelsTest, BarRunsUpAndSnapsDownWhenANewBundleBegins) {
    auto* panel = OpenPanel();
    panel->DownloadProgress("One", 0.5f, "1/3");
    EXPECT_FLOAT_EQ(panel->m_SliderProgress->value(), 0.f);  // runs, does not jump up
    // The run up to a new value takes less than 0.2 seconds, so the bar has arrived when it is
    // read next.
    RunFor(0.2f);
    EXPECT_FLOAT_EQ(panel->m_SliderProgress->value(), 0.5f);
    panel->DownloadProgress("One", 1.f, "1/3");
    RunFor(0.2f);
    EXPECT_FLOAT_EQ(panel->m_SliderProgress->value(), 1.f);
    // No frame runs between this report and the check. A fall from 1 to 0.05 must therefore be set
    // at once, unlike the rise from 0 to 0.5 above.
    panel->DownloadProgress("Two", 0.05f, "2/3");
    EXPECT_FLOAT_EQ(panel->m_SliderProgress->value(), 0.05f);
}

TEST_F(ContentPanelsTest, BarShowsOnlyWhenSomethingIsDownloaded) {
    auto* panel = OpenPanel();
    // Opening the panel does not show the bar by itself; that waits for the manager's call below.
    EXPECT_FALSE(IsActive(kPanel + "SliderProgress"));
    AssetBundleManager::GetInstance().m_ShowProgressBar();
    EXPECT_TRUE(IsActive(kPanel + "SliderProgress"));
    panel->DownloadProgress("Artifacts", 1.f, "1/1");
    EXPECT_TRUE(IsActive(kPanel + "SliderProgress/TextLoading"));
    // The argument says whether the run failed. With false the panel hides its bar and hands over
    // to the server box.
    panel->DownloadDone(false);
    // Nothing of the panel stays over the server box: the bar and its texts are gone.
    for (const char* part : {"SliderProgress", "SliderProgress/TextLoading", "SliderProgress/TextUpdate"})
        EXPECT_FALSE(IsActive(kPanel + part)) << part;
    EXPECT_EQ(calls, (std::vector<std::string>{"servers"}));
}

TEST_F(ContentPanelsTest, AFailedRunOffersAnotherAttempt) {
    auto* panel = OpenPanel();
    // A failed run opens a message box instead of handing over, so nothing may be recorded until
    // the player answers.
    panel->DownloadDone(true);
    RunFrames(1);
    EXPECT_EQ(TextOf(kMessage + "TextMessage"), "Could not load the data");
    EXPECT_EQ(TextOf(kMessage + "ButtonAction1/TextAction1"), "Try again");
    EXPECT_TRUE(calls.empty());
    // The retry runs the routine again: with an empty list it ends without an error.
    ASSERT_TRUE(Click(kMessage + "ButtonAction1"));
    // The repeated routine needs some frames to finish, and the hand-over is recorded only at its
    // end.
    RunFor(0.3f);
    EXPECT_EQ(calls, (std::vector<std::string>{"servers"}));
}

TEST_F(ContentPanelsTest, AFailedRunsMessageClosedWithItsCloseButtonTriesAgainToo) {
    auto* panel = OpenPanel();
    panel->DownloadDone(true);
    RunFor(0.5f);  // the box's opening animation
    // Closing the box counts as a retry, so the player is not left on a panel with nothing
    // running.
    ASSERT_TRUE(Click(kMessage + "ButtonClose"));
    RunFor(0.5f);
    EXPECT_EQ(Find("Canvas/PopupMessage(Clone)"), nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"servers"})) << "the download ran again and ended";
}

TEST_F(ContentPanelsTest, FiveTapsWithinThreeSecondsSendOneListRequest) {
    PopupConfirmClearAsset::ShowUp();
    RunFor(0.5f);  // the popup's open animation
    const std::string hidden = kClear + "/Content/ButtonHidden";
    // Four taps leave the count one short of the report.
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(Click(hidden));
    RunFor(3.1f);  // every count reset has run
    // This is the fifth tap in all, but the earlier four have expired, so it counts as the first
    // and sends nothing.
    ASSERT_TRUE(Click(hidden));
    RunFrames(1);
    EXPECT_EQ(AssetListRequests(), 0u);
    // Lets that single tap expire too. Otherwise the fourth of the next five would already
    // complete the count.
    RunFor(3.1f);
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(Click(hidden));
    RunFrames(1);
    EXPECT_EQ(AssetListRequests(), 1u);
    auto* popup = engine::SceneObject::FindFirst<PopupConfirmClearAsset>();
    ASSERT_TRUE(popup);
    // Sending the request puts the count back to zero, so another report needs five new taps.
    EXPECT_EQ(popup->_countTapMade, 0);
}

TEST_F(ContentPanelsTest, DebugReportListsCacheFoldersAndEachEntry) {
    const std::string base = "http://cdn.test/b/";
    // The query belongs to the cached URL and must match the list entry below, yet the report
    // prints the name without it.
    FakeCached(base + "db.bundle?t=1", 2);
    FakeCached(base + "heads.bundle", 1);
    const std::string archive =
        bundles::Pack({{"_pack.meta", "text", "_pack.meta", bundles::B("db v2")}}, 120, false);
    // Only bundle 120 is loaded, so only its line can show the text of its "_pack.meta". Heads is
    // cached but not loaded and reads NA; Pets is not cached and reads Not found.
    AssetBundleManager::GetInstance().RegisterBundle(
        120, engine::Bundle::LoadFromMemory(engine::Bytes(archive.begin(), archive.end())));
    PopupConfirmClearAsset::ShowUp();
    RunFrames(1);
    // The prefix is joined directly to each file name, so base needs its closing slash for the
    // result to equal the URLs given to FakeCached.
    const std::string list = R"({"urlPrefix":")" + base + R"(","assets":[
        {"id":120,"name":"Data","file":"db.bundle?t=1","v":2},
        {"id":2,"name":"Heads","file":"heads.bundle","v":1},
        {"id":5,"name":"Pets","file":"pets.bundle","v":1}]})";
    Deliver(DataSender::REQUEST_LIST_ASSEST_BUNLDE_TO_DEBUG, engine::Bytes(list.begin(), list.end()));
    RunFrames(2);
    const std::string report = TextOf("Canvas/PopupHelp(Clone)/Content/TextContent");
    // The folder names and their order are asked from the cache, and the report has to follow that
    // same order.
    const auto folders = engine::BundleCache::ListFolders();
    ASSERT_EQ(folders.size(), 2u);
    const std::string rule(34, '=');
    EXPECT_EQ(report, rule + "\n           PATH CACHE\n-" + folders[0] + "\n-" + folders[1] + "\n" + rule +
                          "\n1. db.bundle (db v2)\n2. heads.bundle (NA)\n3. pets.bundle (Not found)\n");
    // The number counts the entries of the delivered list, not the two cached folders.
    EXPECT_TRUE(log.Contains("------ NUM ASSET PACK INFO: 3"));
}

TEST_F(ContentPanelsTest, DebugReplyWithoutDataOrUnparsableShowsAMessage) {
    PopupConfirmClearAsset::ShowUp();
    RunFrames(1);
    Deliver(DataSender::REQUEST_LIST_ASSEST_BUNLDE_TO_DEBUG);
    RunFrames(1);
    EXPECT_EQ(TextOf(kMessage + "TextMessage"), "Error in loading asset list!");
    // The first box is removed at once because the second one will have the same path, and TextOf
    // could otherwise read the old message.
    for (auto* box : engine::SceneObject::FindAll<PopupMessage>())
        engine::DestroyImmediate(box->sceneObject());
    // Text that is present but cannot be parsed takes a different path from a missing reply:
    // another message, plus an error log that quotes the raw text.
    const std::string junk = "{not json";
    Deliver(DataSender::REQUEST_LIST_ASSEST_BUNLDE_TO_DEBUG, engine::Bytes(junk.begin(), junk.end()));
    RunFrames(1);
    EXPECT_EQ(TextOf(kMessage + "TextMessage"), "ERROR PARSING ASSET BUNLDE DATA");
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "---- Error Data asset: {not json"));
}

TEST_F(ContentPanelsTest, ClearingTheCacheClosesAndReturnsToTheLogin) {
    FakeCached("http://cdn.test/b/db.bundle", 1);
    PopupConfirmClearAsset::ShowUp();
    RunFrames(1);
    ASSERT_TRUE(Click(kClear + "/Content/ButtonClear"));
    RunFrames(1);
    // The cache is already empty one frame after the click, before the popup has finished closing.
    EXPECT_TRUE(engine::BundleCache::ListFolders().empty());
    RunFor(0.5f);  // the close animation
    EXPECT_FALSE(Shows(kClear));
    EXPECT_EQ(TextOf("Canvas/Toast(Clone)"), "Clear downloaded resources!");
    EXPECT_EQ(engine::SceneObject::FindAll<Toast>().size(), 1u);
    // Clearing leads back to the login box and not to the server box, and does so once.
    EXPECT_EQ(calls, (std::vector<std::string>{"login"}));
}

TEST_F(ContentPanelsTest, ACacheThatCannotBeClearedKeepsThePopup) {
    FakeCached("http://cdn.test/b/db.bundle", 1);
    // A bundle held open elsewhere keeps the cache busy.
    const std::string archive = bundles::Pack(bundles::Texts({{"a", "1"}}), 9, false);
    // Kept in a local until the test ends, because the clearing attempt fails only while this
    // bundle is open.
    auto held = engine::Bundle::LoadFromMemory(engine::Bytes(archive.begin(), archive.end()));
    PopupConfirmClearAsset::ShowUp();
    RunFrames(1);
    ASSERT_TRUE(Click(kClear + "/Content/ButtonClear"));
    RunFrames(1);
    EXPECT_TRUE(Shows(kClear));
    EXPECT_EQ(TextOf("Canvas/Toast(Clone)"), "Unable to clear download resources!");
    EXPECT_EQ(engine::SceneObject::FindAll<Toast>().size(), 1u);
    // The failed attempt leaves the cached folder in place, and the popup stays open without
    // returning to the login.
    EXPECT_EQ(engine::BundleCache::ListFolders().size(), 1u);
    EXPECT_TRUE(calls.empty());
}

TEST_F(ContentPanelsTest, PrepareSceneTipIsEachOfTheThreeOrEmptyForTheFakeGame) {
    const char* tips[] = {"Tip one", "Tip two", "Tip three"};
    for (int index = 0; index < 3; ++index) {
        // Scripts the next random draw so the tip is known: a draw of 0 must give "Tip one", and 2
        // gives "Tip three".
        engine::Random::Script({static_cast<double>(index)});
        auto* panel = PanelPrepareScene::ShowUp();
        RunFrames(1);
        EXPECT_EQ(panel->m_TextTip->text(), tips[index]);
        EXPECT_TRUE(panel->m_GroupThemeReal->activeSelf());
        EXPECT_FALSE(panel->m_GroupThemeFk->activeSelf());
        EXPECT_TRUE(panel->m_Theme->m_ImageLogo->sceneObject()->activeSelf());
        EXPECT_FLOAT_EQ(panel->m_SliderLoading->value(), 0.f);
        panel->RunToValue(0.4f);
        RunFor(0.2f);
        EXPECT_FLOAT_EQ(panel->m_SliderLoading->value(), 0.4f);
        // The panel is closed and a frame run before the next pass, which expects a new panel with
        // its slider back at 0.
        panel->ClosePanel();
        RunFrames(1);
    }
    EXPECT_TRUE(log.Contains("------------ Load theme: "));
    // With this flag set the panel swaps its theme group and leaves the tip empty, so no random
    // draw is scripted here.
    StaticData::m_IsFkGame = true;
    auto* panel = PanelPrepareScene::ShowUp();
    RunFrames(1);
    EXPECT_EQ(panel->m_TextTip->text(), "");
    EXPECT_TRUE(panel->m_GroupThemeFk->activeSelf());
    EXPECT_FALSE(panel->m_GroupThemeReal->activeSelf());
    // The flag is static and would otherwise carry over into later tests.
    StaticData::m_IsFkGame = false;
}

}  // namespace
