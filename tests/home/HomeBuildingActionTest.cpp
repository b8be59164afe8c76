// Town buildings: the name-plate gates by campaign and player level, and the gated clicks (market and
// altar levels, the event raid after campaign 220, the guild after 61).
#include <gtest/gtest.h>

#include <string>

#include "HomeFixture.h"
#include "engine/SceneObject.h"
#include "frame/popups/Toast.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/utils/Utils.h"
#include "home/HomeBuildingAction.h"
#include "home/HubEntries.h"
#include "requests/DataSender.h"
#include "shop/PopupShop.h"
#include "startup/PopupEventRaid.h"
#include "state/context/GameContext.h"
#include "state/context/StaticData.h"

namespace {

// Checks how a town building treats its name plate when it starts and how it answers a click, for
// given campaign and player levels. Each helper builds a fresh building under the fixture's
// canvas, sets its kind and runs frames, then reports the plate's state or the toast. The gates
// read shared state, StaticData and GameContext, so a test must set the levels before it calls a
// helper. Campaign starts at 300 from the fixture's SetUp unless a test changes it.
class HomeBuildingActionTest : public hometest::HomeFixture {
protected:
    // A building of that kind whose plate starts as `plateOn`; the plate's state after its start.
    bool PlateAfterStart(HomeBuilding kind, bool plateOn) {
        engine::SceneObject* go = engine::SceneObject::CreateUi("Building", canvas);
        engine::SceneObject* plate = engine::SceneObject::CreateUi("NameTag", go);
        plate->SetActive(plateOn);
        auto* b = go->Add<HomeBuildingAction>();
        // The kind and the plate must be set before the first frame, because the building's start
        // uses them.
        b->m_BuildingType = kind;
        b->m_GoNameTag = engine::Ref<engine::SceneObject>(plate);
        RunFrames(1);
        // activeSelf reads the plate's own flag, so the state of its parents can't change the
        // result.
        return plate->activeSelf();
    }
    // "toast:" and the toast a click on a building of that kind showed, or "".
    std::string ClickOn(HomeBuilding kind) {
        engine::SceneObject* go = engine::SceneObject::CreateUi("Building", canvas);
        auto* b = go->Add<HomeBuildingAction>();
        b->m_BuildingType = kind;
        // Counted before the click because LastText alone could return a toast left by an earlier
        // click; only a higher count proves this one showed something.
        const int toasts = Toast::ShownCount();
        b->OnClick();
        RunFrames(2);
        return Toast::ShownCount() > toasts ? "toast:" + Toast::LastText() : std::string();
    }
};

// Pairs of rows sit on both sides of a limit: a dungeon plate that starts on is off at campaign
// 130 and stays on at 131. The arena works the other way: at 28 a hidden plate is turned on, while
// from 29 it keeps whatever state it had.
TEST_F(HomeBuildingActionTest, NamePlatesFollowTheGateTable) {
    struct Case {
        HomeBuilding kind;
        int campaign;
        int level;
        bool plateOn;
        bool expected;
    } cases[] = {
        {HomeBuilding::ARENA, 28, 50, false, true},       {HomeBuilding::ARENA, 29, 50, false, false},
        {HomeBuilding::ARENA, 29, 50, true, true},        {HomeBuilding::TOWER, 33, 50, false, true},
        {HomeBuilding::DUNGEON, 130, 50, true, false},    {HomeBuilding::DUNGEON, 131, 50, true, true},
        {HomeBuilding::BRAVE_TRIAL, 70, 50, true, false}, {HomeBuilding::EXPLORE, 45, 50, true, false},
        {HomeBuilding::TARVEN, 100, 50, true, false},     {HomeBuilding::SEALED_LAND, 270, 50, true, false},
        {HomeBuilding::EVENT_RAID, 220, 50, true, false}, {HomeBuilding::GUILD, 61, 50, true, false},
        {HomeBuilding::GUILD, 62, 50, true, true},        {HomeBuilding::MARKET, 500, 15, true, false},
        {HomeBuilding::MARKET, 0, 16, true, true},        {HomeBuilding::ALTAR_HOUSE, 500, 20, true, false},
        {HomeBuilding::ALTAR_HOUSE, 0, 21, true, true},   {HomeBuilding::CAMPAINGN, 0, 1, false, false},
    };
    for (const Case& c : cases) {
        // Campaign values stay below 10000, so the last four digits of the trace are the campaign
        // and the rest is the kind.
        SCOPED_TRACE(static_cast<int>(c.kind) * 10000 + c.campaign);
        StaticData::m_LastCampaignLevelId = c.campaign;
        GameContext::GetIntance().m_PlayerLevel = c.level;
        EXPECT_EQ(PlateAfterStart(c.kind, c.plateOn), c.expected);
    }
}

// The click limit is inclusive, unlike the plate's: at level 15 the market opens, yet the table
// above expects its plate on only from 16.
TEST_F(HomeBuildingActionTest, MarketAndAltarOpenFromTheirLevelAndToastBelowIt) {
    PopupShop::RegisterTemplate();
    GameContext& context = GameContext::GetIntance();
    context.m_PlayerLevel = 14;
    EXPECT_EQ(ClickOn(HomeBuilding::MARKET),
              "toast:" + I2LanguagesHelper::GetTranslationFormat("MSG_REQUIRE_LEVEL_2", {"15"}));
    context.m_PlayerLevel = 15;
    EXPECT_EQ(ClickOn(HomeBuilding::MARKET), "");
    // An empty result only says that no toast appeared, so the shop itself is looked up too.
    auto* shop = engine::SceneObject::FindFirst<PopupShop>();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->m_ShopId, PopupShop::SHOP_PELK);
    context.m_PlayerLevel = 19;
    EXPECT_EQ(ClickOn(HomeBuilding::ALTAR_HOUSE),
              "toast:" + I2LanguagesHelper::GetTranslationFormat("MSG_REQUIRE_LEVEL_2", {"20"}));
}

TEST_F(HomeBuildingActionTest, EventRaidAfterCampaign220GuildAfter61) {
    StaticData::m_LastCampaignLevelId = 220;
    EXPECT_EQ(ClickOn(HomeBuilding::EVENT_RAID), "toast:" + Utils::GetTextRequireClearCampagin(220));
    // With no popup after the refused click, the one found later must come from the click at 221.
    EXPECT_EQ(engine::SceneObject::FindFirst<PopupEventRaid>(), nullptr);
    StaticData::m_LastCampaignLevelId = 221;
    ClickOn(HomeBuilding::EVENT_RAID);
    EXPECT_NE(engine::SceneObject::FindFirst<PopupEventRaid>(), nullptr);

    StaticData::m_LastCampaignLevelId = 61;
    EXPECT_EQ(ClickOn(HomeBuilding::GUILD), "toast:" + Utils::GetTextRequireClearCampagin(61));
    EXPECT_EQ(CountSent(DataSender::GUILD_STATUS), 0);
    StaticData::m_LastCampaignLevelId = 62;
    EXPECT_EQ(ClickOn(HomeBuilding::GUILD), "");
    // CountSent covers the whole test, so going from 0 to 1 means the allowed click sent exactly
    // one request.
    EXPECT_EQ(CountSent(DataSender::GUILD_STATUS), 1);
}

TEST_F(HomeBuildingActionTest, TheSummoningHouseAndTheCampaignSayWhenTheirScreensAreNotHere) {
    // The summon screens are not built: the error line of the house and the not-available answer.
    EXPECT_EQ(ClickOn(HomeBuilding::SUMMONING_HOUSE), "toast:" + HubEntries::ComingSoonText());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Scene không tồn tại !"));
    // The campaign's gate is open and its scene is not in this test: the one entry says so.
    EXPECT_EQ(ClickOn(HomeBuilding::CAMPAINGN), "toast:" + HubEntries::ComingSoonText());
    // Both clicks show the same toast, so the scene name in the log is what identifies this path.
    EXPECT_TRUE(
        log.Contains(engine::LogType::Warning, std::string(HubEntries::kNotAvailableLog) + "CampaignScene"));
}

}  // namespace
