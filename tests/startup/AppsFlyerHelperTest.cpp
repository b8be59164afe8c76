// The attribution facade: one persistent instance under its own name, every operation handed on to the
// platform's attribution service, the install id from the device.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/testing/EngineFixture.h"
#include "platform/InstallAttribution.h"
#include "startup/AppsFlyerHelper.h"

namespace {

using platform::RecordingInstallAttribution;
using Call = RecordingInstallAttribution::Call;

class AppsFlyerHelperTest : public engine::testing::EngineFixture {
protected:
    // Hands back a reference to the live list, so a test sees the calls in the order they were
    // made. With a reference there is no null to return, so a failed cast has to throw.
    std::vector<Call>& Recorded() {
        auto* recording =
            dynamic_cast<RecordingInstallAttribution*>(&platform::InstallAttribution::Current());
        if (!recording) throw std::runtime_error("the desktop form records");
        return recording->calls;
    }
};

TEST_F(AppsFlyerHelperTest, OneInstanceOnItsOwnObjectSurvivesSceneLoads) {
    engine::SceneManager::Register("First", [](engine::SceneBuilder&) {});
    engine::SceneManager::Register("Second", [](engine::SceneBuilder&) {});
    engine::SceneManager::LoadScene("First");
    RunFrames(1);
    AppsFlyerHelper* helper = AppsFlyerHelper::Instance();
    ASSERT_NE(helper, nullptr);
    EXPECT_EQ(helper->sceneObject()->name(), "AppsFlyerHelper");
    EXPECT_EQ(AppsFlyerHelper::Instance(), helper);

    // The second load is the real check: an instance tied to the first scene would go with it.
    // Comparing the pointer shows that no replacement was made, and the lookup by name shows that
    // its object is still in the scene tree.
    engine::SceneManager::LoadScene("Second");
    RunFrames(2);
    EXPECT_EQ(AppsFlyerHelper::Instance(), helper);
    EXPECT_NE(engine::SceneObject::Find("AppsFlyerHelper"), nullptr);
}

TEST_F(AppsFlyerHelperTest, EveryOperationReachesTheAttributionService) {
    AppsFlyerHelper* helper = AppsFlyerHelper::Instance();
    helper->InitSDK();
    helper->TrackAppLaunched();
    helper->TrackLogin("kit");
    helper->TrackEnterGame("42");
    helper->TrackLevelAchieved("42", 12);
    helper->TrackMilestoneLevelAchieved("42", 10);
    helper->TrackPurchasing("42", "kestrow.pack.5", "0.99");
    helper->AFLogEvent("af_open", {"a", "b"});
    // The whole list is compared, so a missing, repeated or reordered call fails as well. The
    // account or player id goes into the text field and the level into the number. A purchase puts
    // product and price in the trailing list, while a logged event leaves the text empty and puts
    // its name first in that list, ahead of its values.
    EXPECT_EQ(Recorded(), (std::vector<Call>{{"InitSDK", "", 0},
                                             {"TrackAppLaunched", "", 0},
                                             {"TrackLogin", "kit", 0},
                                             {"TrackEnterGame", "42", 0},
                                             {"TrackLevelAchieved", "42", 12},
                                             {"TrackMilestoneLevelAchieved", "42", 10},
                                             {"TrackPurchasing", "42", 0, {"kestrow.pack.5", "0.99"}},
                                             {"LogEvent", "", 0, {"af_open", "a", "b"}}}));
}

TEST_F(AppsFlyerHelperTest, TheUidIsTheDevicesAndTheKeyComesFromTheSettings) {
    // Must run before the uid is read; the second argument is the id expected back.
    SetDevice("Pixel 7", "device-abc", "Android");
    EXPECT_EQ(AppsFlyerHelper::Instance()->GetAppsFlyerUID(), "device-abc");
    EXPECT_EQ(AppsFlyerHelper::DEV_KEY(), "");
    EXPECT_EQ(AppsFlyerHelper::ARR_MILESTONE_LEVEL, (std::array<int, 5>{5, 10, 20, 30, 40}));
    EXPECT_STREQ(AppsFlyerHelper::TRACK_ENTER_GAME, "ft_enter_game");
}

}  // namespace
