// The install-attribution service: one instance for the run, the desktop form recording every report,
// the install id from the device, the developer key only from the settings store, and the level
// tracking through the reward list.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/SettingsStore.h"
#include "engine/testing/EngineFixture.h"
#include "platform/InstallAttribution.h"
#include "state/bonus/BonusModel.h"
#include "state/context/GameContext.h"

using platform::InstallAttribution;
using platform::RecordingInstallAttribution;
using Call = RecordingInstallAttribution::Call;

namespace {

// Gives the tests the recorded calls of the service in use. The tests that compare whole call
// lists need the record to be empty at their start.
class InstallAttributionTest : public engine::testing::EngineFixture {
protected:
    RecordingInstallAttribution& Recorded() {
        // The service is asked for anew on each call, because Set can put another one in its
        // place. The cast fails for a form that does not record.
        auto* recording = dynamic_cast<RecordingInstallAttribution*>(&InstallAttribution::Current());
        EXPECT_NE(recording, nullptr) << "the desktop form records";
        return *recording;
    }
};

TEST_F(InstallAttributionTest, OneInstanceRecordsEveryReportInCallOrder) {
    InstallAttribution& service = InstallAttribution::Current();
    EXPECT_EQ(&service, &InstallAttribution::Current());
    service.InitSDK();
    service.TrackAppLaunched();
    service.TrackLogin("kit");
    service.TrackEnterGame("42");
    service.TrackPurchasing("42", "kestrow.pack.5", "0.99");
    // For events the user field stays empty, and the event name leads the argument list, followed
    // by the values. An event without values still records its name.
    service.LogEvent("af_purchase", {"a", "b"});
    service.LogEvent("af_open", {});
    // The full list is compared, so a missing, additional or reordered report fails. Each entry
    // holds the method name, the user, the level and then any further arguments.
    EXPECT_EQ(Recorded().calls, (std::vector<Call>{{"InitSDK", "", 0},
                                                   {"TrackAppLaunched", "", 0},
                                                   {"TrackLogin", "kit", 0},
                                                   {"TrackEnterGame", "42", 0},
                                                   {"TrackPurchasing", "42", 0, {"kestrow.pack.5", "0.99"}},
                                                   {"LogEvent", "", 0, {"af_purchase", "a", "b"}},
                                                   {"LogEvent", "", 0, {"af_open"}}}));
}

TEST_F(InstallAttributionTest, TheInstallIdIsTheDevicesUniqueIdentifier) {
    // The three texts differ, so the check below shows that the second one, the identifier, is
    // what comes back.
    SetDevice("Pixel 7", "device-abc", "Android");
    EXPECT_EQ(InstallAttribution::Current().GetInstallId(), "device-abc");
}

TEST_F(InstallAttributionTest, TheDeveloperKeyIsEmptyUntilTheSettingsHoldOne) {
    EXPECT_EQ(InstallAttribution::DevKey(), "");
    // The key was already read once as empty. The next read must see the stored value, so DevKey
    // may not hold on to its first answer.
    engine::SettingsStore::Current().SetString(InstallAttribution::KEY_DEV_KEY, "k3y");
    EXPECT_EQ(InstallAttribution::DevKey(), "k3y");
}

TEST_F(InstallAttributionTest, ALevelJumpTracksTheNewLevelOnceThenEachPassedMilestone) {
    // The user id is a number here and reaches the service as the text "7".
    GameContext::GetIntance().m_UserId = 7;
    struct Row {
        int from, to;
        std::vector<Call> calls;
    };
    // The milestones that count are those above the old level and up to the new one. From 4 to 12
    // these are 5 and 10, in rising order after the single report for level 12; the levels in
    // between get no report. From 39 to 40 the new level is itself a milestone and gives both
    // reports. No change and a drop report nothing.
    const std::vector<Row> rows = {
        {4,
         12,
         {{"TrackLevelAchieved", "7", 12},
          {"TrackMilestoneLevelAchieved", "7", 5},
          {"TrackMilestoneLevelAchieved", "7", 10}}},
        {5, 6, {{"TrackLevelAchieved", "7", 6}}},  // the milestone it starts on is not passed again
        {39, 40, {{"TrackLevelAchieved", "7", 40}, {"TrackMilestoneLevelAchieved", "7", 40}}},
        {12, 12, {}},
        {12, 4, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.from) + " -> " + std::to_string(row.to));
        // One instance records for all rows, so the calls of the row before have to go first.
        Recorded().calls.clear();
        BonusModel::TrackingLevelAchieved(row.from, row.to);
        EXPECT_EQ(Recorded().calls, row.calls);
    }
}

TEST_F(InstallAttributionTest, AReplacedServiceIsTheOneInUseUntilReset) {
    // The test keeps its own reference, so the object outlives the reset. Its address cannot be
    // reused, which makes the comparison at the end meaningful.
    auto own = std::make_shared<RecordingInstallAttribution>();
    InstallAttribution::Set(own);
    InstallAttribution::Current().TrackLogin("kit");
    EXPECT_EQ(own->calls.size(), 1u);
    // Null does not leave the service empty: Current still returns an instance afterwards, and it
    // is a different one.
    InstallAttribution::Set(nullptr);
    EXPECT_NE(&InstallAttribution::Current(), own.get());
}

}  // namespace
