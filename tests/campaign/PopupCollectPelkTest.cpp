// The token claim: the NFT heroes by faction tab in toggle mode, the selection kept on the hero
// models, the claim request, the 1001 reply read by position and its box, toast and hero refresh.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "CampaignTestSupport.h"
#include "campaign/PopupCollectPelk.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "frame/ScreenBoxes.h"
#include "frame/TestWords.h"
#include "frame/pools/GridPoolGroup.h"
#include "frame/popups/PopupBlockTouch.h"
#include "frame/popups/PopupShowBonusEffect.h"
#include "frame/popups/Toast.h"
#include "frame/widgets/TabManager.h"
#include "heroes/list/CellHeroThumb.h"
#include "requests/DataSender.h"
#include "state/context/GameContext.h"
#include "state/items/PlayerInventory.h"
#include "state/models/HeroModel.h"

namespace {

using campaigntest::Vectors;
using Sent = std::vector<std::pair<int, std::vector<int64_t>>>;

class PopupCollectPelkTest : public campaigntest::CampaignFixture {
protected:
    // Lays out four heroes that the tests rely on by index: heroes[0] is 11 (dark), heroes[1] is
    // 12 (forest), heroes[2] is 13 (dark), and heroes[3] is 14, dark but not an NFT hero. The last
    // one is there to be left out, both from the full list and from the dark tab.
    void SetUp() override {
        CampaignFixture::SetUp();
        // A claim puts up the touch blocker, so its template has to be known before a test presses
        // a claim button.
        PopupBlockTouch::RegisterTemplate();
        struct Row {
            int64_t id;
            HeroFaction faction;
            bool nft;
        };
        for (const Row& r : {Row{11, HeroFaction::DARK, true}, Row{12, HeroFaction::FOREST, true},
                             Row{13, HeroFaction::DARK, true}, Row{14, HeroFaction::DARK, false}}) {
            auto hero = dbfixture::AddHero(static_cast<int>(r.id), 5, r.faction);
            hero->m_HeroId = r.id;
            hero->m_IsHeroNFT = r.nft;
            // All start at 100, so a changed value shows which heroes a reply has reached.
            hero->m_Stamina = 100;
            PlayerInventory::GetInstance().AddHeroModel(hero);
            // The tests read the popup's changes back through this list, so it has to hold the
            // very models that the inventory was given.
            heroes.push_back(hero);
        }
    }
    PopupCollectPelk* Open(int used = 100, int limit = 2500) {
        PopupCollectPelk* popup = PopupCollectPelk::ShowUp(used, limit, HeroFaction::DARK);
        RunFrames(2);
        // Drops the requests made while opening, so later checks see just what the test itself
        // causes.
        TakeSent();
        return popup;
    }
    // Keeps the list's order, so the comparisons check the order of the heroes as well as which
    // ones are present.
    static std::vector<int64_t> Ids(const PopupCollectPelk::HeroList& list) {
        std::vector<int64_t> ids;
        for (const auto& h : list) ids.push_back(h->m_HeroId);
        return ids;
    }
    // Hands the popup a claim reply as if the server had sent it. The first vector holds the
    // amount used, the limit and then the reward; the second holds pairs of hero id and energy. No
    // claim has to be sent first.
    void Claim(const Vectors& reply) {
        Deliver(DataSender::COLLECT_PELK, shoptest::ListBytes(reply));
        RunFrames(1);
    }
    std::vector<std::shared_ptr<HeroModel>> heroes;
};

TEST_F(PopupCollectPelkTest, OnlyNftHeroesAreListedAndATabShowsItsFactionUntilPressedAgain) {
    PopupCollectPelk* popup = Open();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->m_TextValuePelk->text(), "100/2500");
    // Open passes the dark faction, yet the forest hero 12 is listed as well: the list is narrowed
    // when a tab is pressed.
    EXPECT_EQ(Ids(popup->m_ListHeroNFTFilter), (std::vector<int64_t>{11, 12, 13}));
    popup->m_TabManager->OnTabClick(PopupCollectPelk::TAB_DARK);
    EXPECT_EQ(popup->m_CurrIdTab, PopupCollectPelk::TAB_DARK);
    // Hero 14 is dark too but is not an NFT hero, so the dark tab shows 11 and 13.
    EXPECT_EQ(Ids(popup->m_ListHeroNFTFilter), (std::vector<int64_t>{11, 13}));
    popup->m_TabManager->OnTabClick(PopupCollectPelk::TAB_DARK);
    // A second press on the same tab releases it and brings back the full list, instead of leaving
    // the filter on.
    EXPECT_EQ(popup->m_CurrIdTab, TabManager::kNoTab);
    EXPECT_EQ(Ids(popup->m_ListHeroNFTFilter), (std::vector<int64_t>{11, 12, 13}));
}

TEST_F(PopupCollectPelkTest, FactionTabsAndClaimButtonsShowTheirCaptions) {
    // The words have to be in place before the popup opens, since the captions are read right
    // after that.
    UseWords({{"LBL_FORTRESS", "Fortress"},
              {"LBL_ABYSS", "Abyss"},
              {"LBL_FOREST", "Forest"},
              {"LBL_SHADOW", "Shadow"},
              {"LBL_DARK", "Dark"},
              {"LBL_LIGHT", "Light"},
              {"LBL_CLAIM_PELK_X10", "Claim x10"},
              {"LBL_CLAIM_PELK_X100", "Claim x100"},
              {"LBL_CLAIM_PELK_X1000", "Claim x1000"}});
    ASSERT_TRUE(Open());
    // The popup is an instance of its template, so its object name carries the (Clone) ending and
    // the paths have to include it.
    const std::string content = "PopupCollectPelk(Clone)/Content/";
    const std::pair<const char*, const char*> captions[] = {
        {"TabBar/TabFortress/Text", "Fortress"}, {"TabBar/TabAbyss/Text", "Abyss"},
        {"TabBar/TabForest/Text", "Forest"},     {"TabBar/TabShadow/Text", "Shadow"},
        {"TabBar/TabDark/Text", "Dark"},         {"TabBar/TabLight/Text", "Light"},
        {"ButtonClaimX10/Text", "Claim x10"},    {"ButtonClaimX100/Text", "Claim x100"},
        {"ButtonClaimX1000/Text", "Claim x1000"}};
    for (const auto& [path, caption] : captions) EXPECT_EQ(TextOf(content + path), caption) << path;
}

// Its six tabs, the help and the close stand apart: none lies over another.
TEST_F(PopupCollectPelkTest, ItsTabsHelpAndCloseLieApart) {
    PopupCollectPelk* popup = Open();
    ASSERT_NE(popup, nullptr);
    engine::SceneObject* content = popup->sceneObject()->FindChild("Content");
    ASSERT_NE(content, nullptr);
    std::vector<std::pair<std::string, screenboxes::Box>> controls;
    // The tabs sit one level deeper than the help and close buttons, inside TabBar. BoxOf gives
    // boxes that can be compared across these different parents.
    for (const char* tab : {"TabFortress", "TabAbyss", "TabForest", "TabShadow", "TabDark", "TabLight"})
        controls.emplace_back(tab, screenboxes::BoxOf(*content->FindChild("TabBar")->FindChild(tab)));
    controls.emplace_back("help", screenboxes::BoxOf(*content->FindChild("ButtonHelp")));
    controls.emplace_back("close", screenboxes::BoxOf(*content->FindChild("ButtonClose")));
    // j stays below i, so each pair is compared once and no control with itself: 8 controls make
    // 28 pairs.
    for (size_t i = 0; i < controls.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            EXPECT_FALSE(screenboxes::Overlap(controls[i].second, controls[j].second))
                << controls[i].first << " " << controls[i].second << " over " << controls[j].first << " "
                << controls[j].second;
}

// The last two cases, 0 and 7, belong to no tab and fall back to the abyss instead of failing.
TEST_F(PopupCollectPelkTest, TabsMapToFactionsAndOtherTabsToTheAbyss) {
    const std::pair<int, HeroFaction> cases[] = {{PopupCollectPelk::TAB_FORTRESS, HeroFaction::FORTRESS},
                                                 {PopupCollectPelk::TAB_ABYSS, HeroFaction::ABYSS},
                                                 {PopupCollectPelk::TAB_FOREST, HeroFaction::FOREST},
                                                 {PopupCollectPelk::TAB_SHADOW, HeroFaction::SHADOW},
                                                 {PopupCollectPelk::TAB_DARK, HeroFaction::DARK},
                                                 {PopupCollectPelk::TAB_LIGHT, HeroFaction::LIGHT},
                                                 {0, HeroFaction::ABYSS},
                                                 {7, HeroFaction::ABYSS}};
    for (const auto& [tab, faction] : cases) EXPECT_EQ(PopupCollectPelk::TabFaction(tab), faction) << tab;
}

TEST_F(PopupCollectPelkTest, APressTogglesTheHeroAndTheClaimSendsTheSelectionInOrder) {
    PopupCollectPelk* popup = Open();
    ASSERT_TRUE(popup);
    // Nothing is selected yet, so the press ends in a toast and sends nothing. The two frames that
    // follow give a wrongly sent request time to show up.
    popup->ButtonClaimX100();
    EXPECT_EQ(Toast::LastText(), "Please select any zubo");
    RunFrames(2);
    EXPECT_TRUE(TakeSent().empty());
    popup->OnHeroClick(heroes[0]);
    popup->OnHeroClick(heroes[2]);
    // Hero 13 is pressed twice, so it leaves the selection again. The presses 11, 13, 13, 12 leave
    // 11 and 12, in the order they were chosen.
    popup->OnHeroClick(heroes[2]);
    popup->OnHeroClick(heroes[1]);
    EXPECT_EQ(heroes[2]->m_Selected, -1) << "a second press unselects";
    EXPECT_EQ(popup->m_ListHeroIdClaim, (std::vector<int64_t>{11, 12}));
    popup->ButtonClaimX100();
    // The blocker is up as soon as the button handler returns, before a frame has run, so a second
    // press cannot slip in between.
    EXPECT_TRUE(engine::SceneObject::FindFirst<PopupBlockTouch>());
    RunFrames(2);
    // The request carries the amount of the pressed button first and then the ids in the order of
    // selection.
    EXPECT_EQ(TakeSent(), (Sent{{DataSender::COLLECT_PELK, {100, 11, 12}}}));
}

TEST_F(PopupCollectPelkTest, TheReplySetsEachHerosEnergyAndKeepsTheSelection) {
    PopupCollectPelk* popup = Open();
    ASSERT_TRUE(popup);
    popup->OnHeroClick(heroes[0]);
    popup->OnHeroClick(heroes[1]);
    // Hero 12 is selected and then hidden by the dark tab. It still belongs to the claim, so the
    // reply has to reach heroes that the filter does not show.
    popup->m_TabManager->OnTabClick(PopupCollectPelk::TAB_DARK);
    // Read by position: 300 used, a limit of 2500, then the reward {12, 40, 4}, where 40 is the
    // new token balance. The 12 in the first vector is part of the reward and has nothing to do
    // with hero 12. The second vector sets hero 11 to 40 and hero 12 to 0.
    Claim({{300, 2500, 12, 40, 4}, {11, 40, 12, 0}});
    EXPECT_EQ(heroes[0]->m_Stamina, 40);
    EXPECT_EQ(heroes[1]->m_Stamina, 0);
    EXPECT_EQ(heroes[2]->m_Stamina, 100) << "not selected";
    // The used amount is also kept in shared static data, outside the popup.
    EXPECT_EQ(StaticData::m_StaminaClaimed, 300);
    EXPECT_EQ(popup->m_TextValuePelk->text(), "300/2500");
    EXPECT_EQ(Ids(popup->m_ListHeroNFTFilter), (std::vector<int64_t>{11, 13})) << "the tab's filter stays";
    EXPECT_EQ(GameContext::GetIntance().m_PelkToken, 40);
    EXPECT_EQ(popup->m_ListHeroIdClaim, (std::vector<int64_t>{11, 12}));
    RunFrames(2);
    // The refresh covers both claimed heroes, including the one hidden by the tab.
    EXPECT_EQ(TakeSent(), (Sent{{DataSender::HERO_UPDATE_INFO, {11, 12}}}));
}

// One claim reply and what should follow: box tells whether the reward box appears, toast whether
// the limit message is shown, and reward whether the bonus popup opens after the delay.
struct BoxCase {
    const char* name;
    Vectors reply;
    bool box;
    bool toast;
    bool reward;
};

// Adds a table of replies to the fixture above, so each row runs as its own test with new heroes
// and a new popup.
class PopupCollectPelkBoxTable : public PopupCollectPelkTest,
                                 public ::testing::WithParamInterface<BoxCase> {};

TEST_P(PopupCollectPelkBoxTable, TheBoxOpensOnlyWithinTheLimitAndAnEmptyClaimToasts) {
    const BoxCase& c = GetParam();
    PopupCollectPelk* popup = Open();
    ASSERT_TRUE(popup);
    popup->OnHeroClick(heroes[0]);
    // The number of toasts shown runs on, so the reply is judged by the difference.
    const int toasts = Toast::ShownCount();
    Claim(c.reply);
    EXPECT_EQ(popup->m_SpineBoxReward->sceneObject()->activeSelf(), c.box);
    EXPECT_EQ(Toast::ShownCount() - toasts, c.toast ? 1 : 0);
    if (c.toast) {
        EXPECT_EQ(Toast::LastText(), "The amount of stamina claimed is over the limit");
    }
    RunFor(1.0f);
    EXPECT_FALSE(engine::SceneObject::FindFirst<PopupShowBonusEffect>()) << "not before 1.5 s";
    // Together with the second before it this makes 1.6 s, just past the 1.5 s delay after which
    // the bonus popup opens.
    RunFor(0.6f);
    EXPECT_EQ(engine::SceneObject::FindFirst<PopupShowBonusEffect>() != nullptr, c.reward);
    // Every claim reply asks the claimed heroes' records again, whatever its reward part.
    EXPECT_EQ(TakeSent(), (Sent{{DataSender::HERO_UPDATE_INFO, {11}}}));
}

// Equal to the limit still counts as within it: 2500 of 2500 opens the box, while 2600 of 2500
// skips the box but still shows the reward. The limit toast depends on the last reward number, the
// amount granted: at 0 it appears, even though 2500 is not above the limit. Rewards that are
// absent or too short to hold an amount bring neither box, toast nor bonus popup.
INSTANTIATE_TEST_SUITE_P(
    Replies, PopupCollectPelkBoxTable,
    ::testing::Values(BoxCase{"at_the_limit", {{2500, 2500, 12, 40, 4}, {11, 0}}, true, false, true},
                      BoxCase{"over_the_limit", {{2600, 2500, 12, 40, 4}, {11, 0}}, false, false, true},
                      BoxCase{"nothing_granted", {{2500, 2500, 12, 36, 0}, {11, 0}}, false, true, false},
                      BoxCase{"no_reward_part", {{2500, 2500}, {11, 0}}, false, false, false},
                      BoxCase{"a_one_number_reward", {{2500, 2500, 12}, {11, 0}}, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A reply without its reward part still leaves the cells showing each hero's state: the claimed
// heroes ticked, with their new energies.
TEST_F(PopupCollectPelkTest, AShortReplyRefreshesTheCells) {
    PopupCollectPelk* popup = Open();
    ASSERT_TRUE(popup);
    popup->OnHeroClick(heroes[0]);
    popup->OnHeroClick(heroes[1]);
    // The first vector ends after the limit, so the popup has no reward to handle but still has
    // the energies to apply.
    Claim({{2500, 2500}, {11, 40, 12, 0}});
    std::map<int64_t, std::pair<bool, int>> shown;  // hero id: ticked, energy
    // Reads the cells that are in use in the pooled grid, which shows what the player sees and not
    // just what the models hold.
    for (engine::SceneObject* go : popup->m_PoolGrid->getListGoCellActive()) {
        auto* cell = go->Get<CellHeroThumb>();
        ASSERT_TRUE(cell && cell->m_HeroModel && cell->m_GoTick);
        shown[cell->m_HeroModel->m_HeroId] = {cell->m_GoTick->activeSelf(), cell->m_HeroModel->m_Stamina};
    }
    // Hero 13 was not chosen, so its cell has no tick and keeps the 100 from the setup.
    EXPECT_EQ(shown, (std::map<int64_t, std::pair<bool, int>>{
                         {11, {true, 40}}, {12, {true, 0}}, {13, {false, 100}}}));
}

TEST_F(PopupCollectPelkTest, ClosingClearsTheSelectionOnTheHeroes) {
    PopupCollectPelk* popup = Open();
    ASSERT_TRUE(popup);
    popup->OnHeroClick(heroes[0]);
    popup->OnHeroClick(heroes[1]);
    // The popup is destroyed directly, without its close button, so the clearing has to be part of
    // its destruction. The selection is stored on hero models that live longer than the popup, and
    // it would otherwise still be there at the next opening.
    engine::Destroy(popup->sceneObject());
    RunFrames(2);
    EXPECT_EQ(heroes[0]->m_Selected, -1);
    EXPECT_EQ(heroes[1]->m_Selected, -1);
}

TEST_F(PopupCollectPelkTest, TheReaderTakesMissingNumbersAsZeroAndDropsAnOddLastNumber) {
    pbdson::ListCommonVector reply;
    pbdson::CommonVector head, pairs;
    // A head with one number gives the used amount alone: the limit reads as 0 and the reward
    // stays empty.
    head.aLong() = {7};
    // 11 and 40 form a pair; the trailing 12 has no energy beside it, so it is dropped and hero 12
    // is not set to some made-up value.
    pairs.aLong() = {11, 40, 12};
    reply.aVector() = {head, pairs};
    const auto read = PopupCollectPelk::ReadClaim(reply);
    EXPECT_EQ(read.used, 7);
    EXPECT_EQ(read.limit, 0);
    EXPECT_TRUE(read.reward.empty());
    EXPECT_EQ(read.energies, (std::vector<std::pair<int64_t, int64_t>>{{11, 40}}));
    // With no vectors at all the reader must not index into the reply; it returns zeros.
    EXPECT_EQ(PopupCollectPelk::ReadClaim(pbdson::ListCommonVector{}).used, 0);
}

}  // namespace
