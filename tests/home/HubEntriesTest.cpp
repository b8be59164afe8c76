// The way into a feature from the home menu and the hubs: a locked feature keeps its gateway's refusal,
// an open one this build lacks says so, an open one that is here loads.
#include <gtest/gtest.h>

#include <string>

#include "HomeFixture.h"
#include "engine/SceneManager.h"
#include "frame/popups/Toast.h"
#include "home/HubEntries.h"

namespace {

using TeleportEx::GateWayID;

class HubEntriesTest : public hometest::HomeFixture {};

TEST_F(HubEntriesTest, LockedMissingAndPresentFeatures) {
    // The tavern opens past campaign level 100 and has no screen in this test.
    StaticData::m_LastCampaignLevelId = 100;
    const int toasts = Toast::ShownCount();
    EXPECT_TRUE(HubEntries::Go(GateWayID::TarvenScene));
    EXPECT_EQ(Toast::ShownCount(), toasts + 1);
    EXPECT_NE(Toast::LastText(), HubEntries::ComingSoonText()) << "the gateway's own refusal";
    EXPECT_FALSE(log.Contains(engine::LogType::Warning, "---- Feature not available yet"));

    StaticData::m_LastCampaignLevelId = 101;
    EXPECT_FALSE(HubEntries::Go(GateWayID::TarvenScene));
    EXPECT_EQ(Toast::LastText(), HubEntries::ComingSoonText());
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "---- Feature not available yet: TarvenScene"));

    frametest::RegisterScene("TarvenScene");
    EXPECT_TRUE(HubEntries::Go(GateWayID::TarvenScene));
    RunFrames(2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "TarvenScene");
}

}  // namespace
