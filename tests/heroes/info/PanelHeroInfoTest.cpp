// The hero screen against the real network controller: which tabs show, the tab kept across reloads,
// the browse arrows, the requests it sends (267 at load, lock, share, reset) and its reply table.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/AnimationState.h"
#include "engine/CanvasSkeleton.h"
#include "engine/ParticleSystem.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/SkeletonData.h"
#include "engine/SkeletonJson.h"
#include "engine/Text.h"
#include "frame/ServerFeedbackFixture.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/PopupShowBonusEffect.h"
#include "frame/popups/PopupUseItemConsumable2.h"
#include "frame/popups/Toast.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "guild/ChatDataManager.h"
#include "heroes/EpicEquipment.h"
#include "heroes/info/HeroPointSlide.h"
#include "heroes/info/HeroSpineInfo.h"
#include "heroes/info/PanelHeroESkill.h"
#include "heroes/info/PanelHeroInfo.h"
#include "net/proto/Messages.h"
#include "state/DbFixture.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/context/GameContext.h"
#include "state/context/MiscData.h"
#include "state/items/ItemGem.h"
#include "state/items/PlayerInventory.h"
#include "state/models/HeroModel.h"

namespace {

// These strings build on one another, so their order matters: within one source file globals are
// initialised from top to bottom, and kContent would start from an empty kScreen if it came first.
const std::string kScreen = "Canvas/PanelHeroInfo(Clone)";
const std::string kContent = kScreen + "/Content/";
const std::string kBar = kContent + "TabBar/";
const std::string kTabs = kContent + "Tabs/";
// Entry i of this array and of kTabContents belong to the same tab, number i + 1. Both need
// kTabCount entries in the same order, because VisibleTabs and ShownContent walk them by index.
const char* const kTabButtons[] = {"TabPoint", "TabEquipment", "TabAwaken", "TabGem", "TabSpecialEquip"};
const char* const kTabContents[] = {"PanelHeroPoint", "PanelHeroEquipment", "PanelHeroAwaken", "PanelHeroGem",
                                    "PanelSpecialEquip"};

// Builds a reply body made of one vector of numbers, serialised by the controller's own code so
// that the screen has to parse it as it would a real reply.
engine::Bytes Longs(std::vector<int64_t> longs) {
    pbdson::CommonVector v;
    v.aLong() = std::move(longs);
    return NetworkController::Selialize(v);
}

// The same for replies that hold several vectors, such as 267 and 471; an inner list may be empty
// and still counts as a vector.
engine::Bytes Vectors(std::vector<std::vector<int64_t>> vectors) {
    pbdson::ListCommonVector list;
    for (auto& longs : vectors) {
        pbdson::CommonVector v;
        v.aLong() = std::move(longs);
        list.aVector().push_back(std::move(v));
    }
    return NetworkController::Selialize(list);
}

// Opens the screen on heroes made here, feeds it replies through Deliver and reads back visible
// objects, model fields and recorded requests. Frames have to run between a tap or a reply and the
// checks on what it sent.
class PanelHeroInfoTest : public ServerFeedbackFixture {
protected:
    void SetUp() override {
        ServerFeedbackFixture::SetUp();
        FrameTemplates::RegisterAll();
        ItemCellTemplates::RegisterAll();
        PopupShowBonusEffect::RegisterTemplate();
        PopupUseItemConsumable2::RegisterTemplate();
        PanelHeroInfo::RegisterTemplate();
        // The flag is static and ShowsTheTabsTheHeroHas changes it, so it is set back before each
        // test.
        MiscData::m_EpicEquimentOn = false;
    }

    // Makes a hero that is not in the inventory, which the screen treats as not owned. The key 10
    // matches the heroId that Record sends.
    static std::shared_ptr<HeroModel> Hero(int64_t id, int star = 5, int level = 10) {
        auto h = std::make_shared<HeroModel>();
        h->m_HeroId = id;
        h->m_HeroKey = 10;
        h->m_HeroName = "H" + std::to_string(id);
        h->m_Star = star;
        h->m_Level = level;
        return h;
    }
    // The same hero, but added to the inventory, which makes it an owned one.
    static std::shared_ptr<HeroModel> Owned(int64_t id, int star = 5, int level = 10) {
        auto h = Hero(id, star, level);
        PlayerInventory::GetInstance().AddHeroModel(h);
        return h;
    }

    PanelHeroInfo* Open(std::shared_ptr<HeroModel> hero,
                        std::shared_ptr<PanelHeroInfo::HeroList> list = nullptr) {
        PanelHeroInfo* screen = PanelHeroInfo::ShowUp(std::move(hero), std::move(list));
        // Gives the screen a second of run time to finish opening before a test looks at it.
        RunFor(1);
        return screen;
    }

    // Returns tab numbers counted from 1, as in the TabCase table, not array indexes.
    std::set<int> VisibleTabs() const {
        std::set<int> tabs;
        for (int i = 0; i < PanelHeroInfo::kTabCount; ++i)
            if (Shows(kBar + kTabButtons[i])) tabs.insert(i + 1);
        return tabs;
    }
    int ShownContent() const {
        int shown = 0;
        for (int i = 0; i < PanelHeroInfo::kTabCount; ++i)
            if (Shows(kTabs + kTabContents[i])) shown = shown * 10 + i + 1;
        return shown;
    }
    // Counts from the start of the test, so a test that cares about one step takes the count
    // before it and compares the difference.
    size_t Sent(int actionId) const {
        size_t n = 0;
        for (const auto& s : SentActions()) n += s.id == actionId ? 1 : 0;
        return n;
    }
    // An empty result means that nothing was sent or that the last payload held no numbers; Sent
    // tells the two apart.
    std::vector<int64_t> LastSent(int actionId) const {
        auto payloads = SentPayloads(actionId);
        return payloads.empty() ? std::vector<int64_t>{} : payloads.back().aLong();
    }
    // The reply 207 for the hero as the server now has it.
    static engine::Bytes Record(int64_t id, int level, int star, std::vector<float> points = {}) {
        pbdson::PbListHero list;
        pbdson::PbHero hero;
        hero.set_id(id);
        hero.set_heroId(10);
        hero.set_level(level);
        hero.set_star(star);
        // Left empty by default, in which case the record brings no stat values to compare.
        hero.point() = std::move(points);
        list.aHero().push_back(std::move(hero));
        return NetworkController::Selialize(list);
    }
    static std::vector<std::string> Labels(const std::string& templateName) {
        std::vector<std::string> texts;
        engine::SceneObject* block = engine::SceneObject::Find(kContent + "HeroSpineInfo");
        if (!block) return texts;
        for (int i = 0; i < block->childCount(); ++i) {
            engine::SceneObject* child = block->GetChild(i);
            // rfind with position 0 is a prefix test, so "HeroPointSlide" matches the Up and the
            // Down labels alike. The component check leaves out children that merely share the
            // name.
            if (child->name().rfind(templateName, 0) == 0 && child->Get<HeroPointSlide>())
                texts.push_back(child->Get<engine::Text>()->text());
        }
        return texts;
    }
};

// ---- Tabs

struct TabCase {
    const char* name;
    // 0 stands for a hero the player does not own; the test then skips the inventory.
    int64_t id;
    int star;
    bool epicOn;
    std::set<int> tabs;
};

class PanelHeroInfoTabTest : public PanelHeroInfoTest, public ::testing::WithParamInterface<TabCase> {};

TEST_P(PanelHeroInfoTabTest, ShowsTheTabsTheHeroHas) {
    const TabCase& c = GetParam();
    // Has to be set before Open, since the tabs are chosen while the hero loads.
    MiscData::m_EpicEquimentOn = c.epicOn;
    auto hero = c.id > 0 ? Owned(c.id, c.star) : Hero(c.id, c.star);
    Open(hero);
    EXPECT_EQ(VisibleTabs(), c.tabs);
    EXPECT_TRUE(Shows(kContent + "TabBar"));
    // Whatever tabs are on offer, a newly opened screen starts on the first one.
    EXPECT_EQ(ShownContent(), 1);
    // The line is logged in all the cases, also in those where the special equipment tab ends up
    // visible.
    EXPECT_TRUE(log.Contains("Hide tab: TabESkill + SpecialEquip"));
}

// The cases separate three conditions: owning the hero opens tabs 2 and 4, a fifth star adds tab
// 3, and the epic flag adds tab 5. Without ownership six stars and the flag change nothing.
const TabCase kTabCases[] = {
    {"NotOwned", 0, 6, true, {1}},
    {"OwnedFourStars", 5, 4, false, {1, 2, 4}},
    {"OwnedFiveStars", 5, 5, false, {1, 2, 3, 4}},
    {"OwnedEpicOn", 5, 4, true, {1, 2, 4, 5}},
    {"OwnedFiveStarsEpicOn", 5, 5, true, {1, 2, 3, 4, 5}},
};
// The case names become part of the test names, so they have to be unique and may hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, PanelHeroInfoTabTest, ::testing::ValuesIn(kTabCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PanelHeroInfoTest, TheShownTabStaysAcrossReloadsAndFallsBackWhenTheNextHeroLacksIt) {
    auto first = Owned(5, 5);
    auto stranger = Hero(0, 5);
    // The list shares its pointers with the test, which is why the shown hero can be compared by
    // identity further down.
    auto list = std::make_shared<PanelHeroInfo::HeroList>(PanelHeroInfo::HeroList{first, stranger});
    PanelHeroInfo* screen = Open(first, list);
    ASSERT_TRUE(Click(kBar + "TabEquipment"));
    RunFrames(1);
    EXPECT_EQ(screen->m_CurrentTabActive, PanelHeroInfo::TAB_HERO_EQUIPMENT);
    EXPECT_EQ(ShownContent(), 2);

    // Level 11 in place of 10 proves that the reply was applied, while the open tab stays the
    // second.
    Deliver(207, Record(5, 11, 5));
    EXPECT_EQ(screen->m_CurrentTabActive, PanelHeroInfo::TAB_HERO_EQUIPMENT);
    EXPECT_EQ(ShownContent(), 2);
    EXPECT_EQ(screen->currentHeroModel->m_Level, 11);

    ASSERT_TRUE(Click(kContent + "ButtonNext"));
    RunFrames(1);
    EXPECT_EQ(screen->currentHeroModel, stranger);
    // A hero that is not owned has only the first tab, so the second cannot be kept.
    EXPECT_EQ(screen->m_CurrentTabActive, PanelHeroInfo::TAB_HERO_POINT);
    EXPECT_EQ(ShownContent(), 1);
}

// ---- Browsing

TEST_F(PanelHeroInfoTest, ArrowsFollowThePositionInTheList) {
    auto a = Owned(1), b = Owned(2), c = Owned(3);
    auto list = std::make_shared<PanelHeroInfo::HeroList>(PanelHeroInfo::HeroList{a, b, c});
    PanelHeroInfo* screen = Open(a, list);
    struct Step {
        const char* press;  // nullptr: look only
        int64_t shown;
        bool prev, next;
    };
    // Walks 1, 2, 3 and back to 1, so that each end and the middle are checked for both arrows.
    const Step steps[] = {
        {nullptr, 1, false, true},     {"ButtonNext", 2, true, true},  {"ButtonNext", 3, true, false},
        {"ButtonPrev", 2, true, true}, {"ButtonPrev", 1, false, true},
    };
    for (const Step& s : steps) {
        if (s.press) {
            ASSERT_TRUE(Click(kContent + s.press)) << s.press;
            RunFrames(1);
        }
        EXPECT_EQ(screen->currentHeroModel->m_HeroId, s.shown);
        EXPECT_EQ(Shows(kContent + "ButtonPrev"), s.prev) << s.shown;
        EXPECT_EQ(Shows(kContent + "ButtonNext"), s.next) << s.shown;
    }
    // Next on the last and previous on the first do nothing.
    screen->LoadHeroModel(c, true);
    // The arrow is hidden at the end of the list, so its handler is called directly.
    screen->ButtonNextClick();
    EXPECT_EQ(screen->currentHeroModel, c);
    screen->LoadHeroModel(a, true);
    screen->ButtonPrevClick();
    EXPECT_EQ(screen->currentHeroModel, a);
}

TEST_F(PanelHeroInfoTest, NextFromAHeroOutsideTheListOpensTheSecondEntry) {
    auto a = Owned(1), b = Owned(2), outside = Owned(9);
    PanelHeroInfo* screen =
        Open(outside, std::make_shared<PanelHeroInfo::HeroList>(PanelHeroInfo::HeroList{a, b}));
    // A hero missing from the list is treated as if it stood at index 0: there is no previous, and
    // Next goes to index 1, which is b, passing over a.
    EXPECT_FALSE(Shows(kContent + "ButtonPrev"));
    EXPECT_TRUE(Shows(kContent + "ButtonNext"));
    screen->ButtonNextClick();
    EXPECT_EQ(screen->currentHeroModel, b);
}

TEST_F(PanelHeroInfoTest, NoListOrANegativeIdHidesBothArrows) {
    PanelHeroInfo* screen = Open(Owned(1));
    EXPECT_FALSE(Shows(kContent + "ButtonPrev"));
    EXPECT_FALSE(Shows(kContent + "ButtonNext"));
    auto dictionary = Hero(-1);
    // The list has a second entry, so an arrow hidden here is due to the negative id and not to
    // the end of the list.
    screen->SetListHeroModel(
        std::make_shared<PanelHeroInfo::HeroList>(PanelHeroInfo::HeroList{dictionary, Hero(-2)}));
    screen->LoadHeroModel(dictionary, true);
    EXPECT_FALSE(Shows(kContent + "ButtonNext"));
    // Id 0 is not negative: the arrows work on its list.
    auto zero = Hero(0);
    screen->SetListHeroModel(
        std::make_shared<PanelHeroInfo::HeroList>(PanelHeroInfo::HeroList{zero, Hero(0)}));
    screen->LoadHeroModel(zero, true);
    EXPECT_TRUE(Shows(kContent + "ButtonNext"));
}

// ---- Requests at load and from the buttons

TEST_F(PanelHeroInfoTest, AtLoadAnEligibleHeroOfLevel140WithoutARecordAsksForItsSpecialEquipment) {
    struct Case {
        int level;
        int quality;
        bool hasRecord;
        bool asks;
    };
    // The first two cases meet all the conditions: level 140 or more, quality 5 or more and no
    // record yet. Each of the other three breaks exactly one of them.
    const Case cases[] = {{140, 5, false, true},
                          {141, 6, false, true},
                          {139, 5, false, false},
                          {140, 4, false, false},
                          {140, 5, true, false}};
    // Each case gets its own id, from 101 upwards, so the payload check cannot be met by an
    // earlier case's request.
    int64_t id = 100;
    for (const Case& c : cases) {
        auto hero = Owned(++id, 5, c.level);
        hero->m_Quality = c.quality;
        if (c.hasRecord) hero->epicEquipment = std::make_shared<EpicEquipment>();
        // Taken before ShowUp, because loading the hero is what sends the request.
        const size_t before = Sent(267);
        PanelHeroInfo::ShowUp(hero, nullptr);
        RunFrames(2);
        EXPECT_EQ(Sent(267) - before, c.asks ? 1u : 0u) << c.level << " " << c.quality;
        if (c.asks) {
            EXPECT_EQ(LastSent(267), std::vector<int64_t>{id});
        }
        // Counted over the whole test, so this holds from the first load on and does not prove a
        // new 900 for each case.
        EXPECT_GE(Sent(900), 1u);
    }
}

TEST_F(PanelHeroInfoTest, LockButtonsSendTheOppositeStateAndShareSendsTheHeroInPlaceOfAText) {
    auto hero = Owned(77);
    hero->m_LockedInList = true;
    Open(hero);
    EXPECT_TRUE(Shows(kContent + "ButtonLocked"));
    EXPECT_FALSE(Shows(kContent + "ButtonNoLock"));
    ASSERT_TRUE(Click(kContent + "ButtonLocked"));
    RunFrames(1);
    // The hero's id and the state wanted: the hero was locked, so 0 is sent to unlock it.
    EXPECT_EQ(LastSent(240), (std::vector<int64_t>{77, 0}));

    // The guild chat's last request time goes out as the first number of the share. It is larger
    // than 32 bits, so the payload check below also shows that it is sent whole.
    ChatDataManager::Instance().GetChatData(ChatCategory::CHAT_GUILD).m_LastReqTime = 123456789012LL;
    ASSERT_TRUE(Click(kContent + "ButtonShare"));
    EXPECT_TRUE(Shows(kContent + "BoxShare"));
    ASSERT_TRUE(Click(kContent + "BoxShare/ButtonShareGuild"));
    RunFrames(1);
    EXPECT_FALSE(Shows(kContent + "BoxShare"));
    auto payloads = SentPayloads(104);
    ASSERT_EQ(payloads.size(), 1u);
    EXPECT_EQ(payloads[0].aLong(), (std::vector<int64_t>{123456789012LL, 1, 77}));
    // The hero's id travels among the numbers, and no text goes with it.
    EXPECT_TRUE(payloads[0].aString().empty());
    // Sharing closed the box, so it has to be opened again for the second target.
    ASSERT_TRUE(Click(kContent + "ButtonShare"));
    ASSERT_TRUE(Click(kContent + "BoxShare/ButtonShareWorld"));
    RunFrames(1);
    // The first number is 0 here because the test gave only the guild chat a request time.
    EXPECT_EQ(LastSent(102), (std::vector<int64_t>{0, 1, 77}));
}

TEST_F(PanelHeroInfoTest, ResetNeedsTheResetItemAndSendsTheWholeId) {
    // 2^40 + 5 would shrink to 5 if the id were cut to 32 bits, and the last check would fail.
    const int64_t bigId = (int64_t{1} << 40) + 5;
    // Level 20, because the reset button is hidden at level 1.
    auto hero = Owned(bigId, 5, 20);
    Open(hero);
    ASSERT_TRUE(Shows(kContent + "ButtonReset"));
    const std::string popup = "Canvas/PopupUseItemConsumable2(Clone)";

    ASSERT_TRUE(Click(kContent + "ButtonReset"));
    RunFor(1);
    ASSERT_TRUE(Shows(popup));
    ASSERT_TRUE(Click(popup + "/Content/ButtonAction"));
    RunFrames(1);
    EXPECT_EQ(Toast::LastText(), "Not enough resource");
    // The missing item is noticed on the client: the player gets a toast and no request leaves.
    EXPECT_EQ(Sent(773), 0u);

    // The popup stays while the item is lacking; with one held the same confirm sends.
    dbfixture::AddConsumable(PanelHeroInfo::kDefaultItemKeyResetHero);
    // Only the amount held changes between the two taps on the same open popup, so the item alone
    // decides.
    PlayerInventory::GetInstance().SetNumberItemConsumable(PanelHeroInfo::kDefaultItemKeyResetHero, 1);
    ASSERT_TRUE(Click(popup + "/Content/ButtonAction"));
    RunFrames(1);
    EXPECT_EQ(LastSent(773), std::vector<int64_t>{bigId});
}

TEST_F(PanelHeroInfoTest, TheResetButtonShowsAboveLevelOne) {
    Open(Owned(1, 5, 1));
    EXPECT_FALSE(Shows(kContent + "ButtonReset"));
    // Loads the next hero into the open screen, which shows that the button is updated on each
    // load and not only when the screen opens.
    PanelHeroInfo::Instance->LoadHeroModel(Owned(2, 5, 2), false);
    EXPECT_TRUE(Shows(kContent + "ButtonReset"));
}

TEST_F(PanelHeroInfoTest, TheESkillRowOpensForOwnedHeroesOfTenStarsAndClosesAgain) {
    struct Case {
        int64_t id;
        int star;
        bool button;
    };
    // 9 and 10 stars stand on either side of the limit. The last hero has 12 stars but id 0, so
    // only the missing ownership keeps its button away.
    for (const Case& c : {Case{1, 9, false}, Case{2, 10, true}, Case{3, 12, true}, Case{0, 12, false}}) {
        SCOPED_TRACE(c.id);
        auto hero = c.id > 0 ? Owned(c.id, c.star) : Hero(c.id, c.star);
        // The first case opens the screen and the later ones load into it, so a row left open by
        // one hero would show up in the next case.
        if (PanelHeroInfo::Instance)
            PanelHeroInfo::Instance->LoadHeroModel(hero, false);
        else
            Open(hero);
        EXPECT_EQ(Shows(kContent + "ButtonESkill"), c.button);
        EXPECT_FALSE(Shows(kContent + "BoxESkill"));
        if (!c.button) continue;
        ASSERT_TRUE(Click(kContent + "ButtonESkill"));
        EXPECT_TRUE(Shows(kContent + "BoxESkill/PanelHeroESkill"));
        auto* panel =
            engine::SceneObject::Find(kContent + "BoxESkill/PanelHeroESkill")->Get<PanelHeroESkill>();
        ASSERT_NE(panel, nullptr);
        // The panel holds the very model on screen, not a copy or the hero of an earlier case.
        EXPECT_EQ(panel->m_HeroModel, hero);
        ASSERT_TRUE(Click(kContent + "BoxESkill/ButtonClose"));
        EXPECT_FALSE(Shows(kContent + "BoxESkill"));
    }
}

// ---- Replies

TEST_F(PanelHeroInfoTest, EachReplyThatAsksForTheHeroAsksOnce) {
    struct Case {
        int action;
        engine::Bytes data;
        int64_t asked;
    };
    Open(Owned(31));
    // Most replies make the screen ask for the hero it shows, 31. For 901 and 903 the first number
    // of the reply names the hero instead, so 44 and 45 are asked for.
    const Case cases[] = {
        {201, {}, 31},
        {202, {}, 31},
        {203, {}, 31},
        {208, {}, 31},
        {231, {}, 31},
        {240, {}, 31},
        {902, Longs({1, 2, 3, 4}), 31},
        {901, Longs({44, 0}), 44},
        {903, Longs({45}), 45},
    };
    for (const Case& c : cases) {
        const size_t before = Sent(207);
        // An empty body stands for a reply without data and takes the other form of Deliver.
        if (c.data.empty())
            Deliver(c.action);
        else
            Deliver(c.action, c.data);
        RunFrames(1);
        // Exactly one: a reply handled twice would ask for the record twice.
        EXPECT_EQ(Sent(207) - before, 1u) << c.action;
        EXPECT_EQ(LastSent(207), std::vector<int64_t>{c.asked}) << c.action;
    }
}

TEST_F(PanelHeroInfoTest, UnequipGemForNoHeroToastsAndShortGemRepliesAreIgnored) {
    Open(Owned(31));
    const size_t before = Sent(207);
    // A first number of 0 means that no hero wore the gem, so there is no record to ask for and a
    // toast is shown instead.
    Deliver(903, Longs({0}));
    RunFrames(1);
    EXPECT_EQ(Toast::LastText(), "This gem not equip in any hero!");
    Deliver(901, Longs({}));
    Deliver(903, Longs({}));
    RunFrames(1);
    // The count was taken before all three replies, so it covers the hero id 0 and both empty
    // replies.
    EXPECT_EQ(Sent(207), before);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "---- Short reply 901 to the hero screen"));
}

TEST_F(PanelHeroInfoTest, ShortSpecialEquipmentRepliesChangeNothing) {
    auto hero = Owned(33, 6, 150);
    Open(hero);
    const size_t before = Sent(207);
    const int toasts = Toast::ShownCount();
    // Nine vectors are the least a full record has; vector 0 of a full record holds twelve numbers.
    Deliver(267, Vectors({{1, 2, 3}}));
    // Vector 0 has its full twelve numbers here, but two vectors in all are still too few, so a
    // check of the first vector alone would not be enough.
    Deliver(264, Vectors({{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {1}}));
    RunFrames(1);
    // No half-filled record may be left behind, as the screen reads a present record as loaded and
    // would not ask for 267 again.
    EXPECT_FALSE(hero->epicEquipment);
    EXPECT_EQ(Sent(207), before);
    EXPECT_EQ(Toast::ShownCount(), toasts);
}

TEST_F(PanelHeroInfoTest, TierUpAppliesTheRewardsFromIndexTwoAndPlaysTheEffect) {
    Open(Owned(8));
    // The gold starts at a known 0, so the amount checked below can only come from the reply.
    GameContext::GetIntance().m_Gold = 0;
    Deliver(205, Longs({1, 999, 1, 4200, 200}));
    RunFrames(1);
    // The first two numbers are not a reward: 1, 999 would have read as 999 gold.
    EXPECT_EQ(GameContext::GetIntance().m_Gold, 4200);
    EXPECT_EQ(LastSent(207), std::vector<int64_t>{8});
    engine::SceneObject* fx = Find(kContent + "EffectUpgrade");
    ASSERT_NE(fx, nullptr);
    EXPECT_TRUE(fx->activeSelf());
    // The count shows that the effect was started once; an active object alone would not prove
    // that it played.
    EXPECT_EQ(fx->Get<engine::ParticleSystem>()->playCount(), 1);
}

// A level-up refused (a toast) or answered with a short or unreadable 470: the hero's record is asked
// again and the level buttons answer the next tap.
TEST_F(PanelHeroInfoTest, AnUnansweredLevelUpAsksTheRecordAgainAndFreesTheButtons) {
    const struct {
        const char* name;
        int id;
        engine::Bytes reply;
    } cases[] = {
        {"a refusal", DataSender::TOAST_MSG, {}},
        {"a short reply", DataSender::HERO_UPGRADE_LEVEL_NEW, Longs({11, 1, 1, 0, 1})},
        {"an empty reply", DataSender::HERO_UPGRADE_LEVEL_NEW, Longs({})},
        {"an unreadable reply", DataSender::HERO_UPGRADE_LEVEL_NEW, engine::Bytes{0xff, 0xff, 0xff}},
    };
    const std::string button = kTabs + "PanelHeroPoint/BoxUpgradeCost/ButtonLevelUp";
    // Plenty of both resources, so that the cost never blocks a tap and only the request in flight
    // can.
    GameContext::GetIntance().m_Spirit = 1000000;
    GameContext::GetIntance().m_Gold = 1000000;
    Open(Owned(12, 5, 10));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both counts are taken anew for each case, since the requests of the earlier cases stay
        // in the record.
        const size_t levelUps = Sent(DataSender::HERO_UPGRADE_LEVEL_NEW);
        const size_t records = Sent(DataSender::HERO_UPDATE_INFO);
        ASSERT_TRUE(Click(button));
        RunFrames(1);
        ASSERT_EQ(Sent(DataSender::HERO_UPGRADE_LEVEL_NEW), levelUps + 1);
        // The second tap comes before any answer and must send nothing, or the hero could be
        // levelled twice.
        ASSERT_TRUE(Click(button));
        RunFrames(1);
        EXPECT_EQ(Sent(DataSender::HERO_UPGRADE_LEVEL_NEW), levelUps + 1) << "one level-up in flight";
        Deliver(c.id, c.reply);
        RunFrames(1);
        EXPECT_EQ(Sent(DataSender::HERO_UPDATE_INFO), records + 1);
        EXPECT_EQ(LastSent(DataSender::HERO_UPDATE_INFO), std::vector<int64_t>{12});
        // The record asked for has not arrived yet, so it is the failed answer itself that frees
        // the button.
        ASSERT_TRUE(Click(button));
        RunFrames(1);
        EXPECT_EQ(Sent(DataSender::HERO_UPGRADE_LEVEL_NEW), levelUps + 2);
        // The record frees the buttons for the next case.
        Deliver(DataSender::HERO_UPDATE_INFO, engine::Bytes{});
        RunFrames(1);
    }
}

TEST_F(PanelHeroInfoTest, LevelUpReadsExactlySixNumbersAndIgnoresShortReplies) {
    auto hero = Owned(12, 5, 10);
    // The four flags are stored in this object, so it has to exist for them to be checked.
    hero->epicEquipment = std::make_shared<EpicEquipment>();
    Open(hero);
    GameContext::GetIntance().m_Gold = 50;

    const size_t before = Sent(207);
    // No level-up was tapped in this test, so a short reply is only logged and dropped. After a
    // tap the same five numbers make the screen ask for the record again.
    Deliver(470, Longs({11, 1, 1, 0}));
    Deliver(470, Longs({11, 1, 1, 0, 1}));
    RunFrames(1);
    EXPECT_EQ(Sent(207), before);
    EXPECT_EQ(hero->m_Level, 10);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "---- Short reply 470: 5 numbers"));

    // Six numbers: no reward, the four flags still read.
    Deliver(470, Longs({11, 1, 1, 0, 1, 0}));
    RunFrames(1);
    // The reply splits into level 11, tier 1 and the last four numbers 1, 0, 1, 0 as flags;
    // nothing is left between them for a reward.
    EXPECT_EQ(hero->m_Level, 11);
    EXPECT_EQ(hero->m_Tier, 1);
    EXPECT_EQ(GameContext::GetIntance().m_Gold, 50);
    EXPECT_EQ(Sent(207), before + 1);
    // The flags run in the order enhance attack, upgrade attack, enhance armor, upgrade armor. The
    // reference is read again after the next reply, so it relies on the flags being written into
    // this same object.
    const EpicEquipment& epic = *hero->epicEquipment;
    EXPECT_TRUE(epic.haveNotifyEnhanceATK);
    EXPECT_FALSE(epic.haveNotifyUpgradeATK);
    EXPECT_TRUE(epic.haveNotifyEnhanceArmor);
    EXPECT_FALSE(epic.haveNotifyUpgradeArmor);

    // A reward between the level and the flags.
    Deliver(470, Longs({12, 1, 1, 700, -100, 0, 0, 0, 1}));
    RunFrames(1);
    // Nine numbers split into 12, 1 for level and tier, then the reward 1, 700, -100, then the
    // flags 0, 0, 0, 1. The flags are thus found from the end, not at a fixed index.
    EXPECT_EQ(hero->m_Level, 12);
    // The gold goes from 50 to 700, so 700 is the new total and -100 is not applied on top of it.
    EXPECT_EQ(GameContext::GetIntance().m_Gold, 700);
    EXPECT_TRUE(epic.haveNotifyUpgradeArmor);
    EXPECT_FALSE(epic.haveNotifyEnhanceATK);
}

TEST_F(PanelHeroInfoTest, LevelUpToATargetReadsThreeVectors) {
    auto hero = Owned(13, 5, 10);
    hero->epicEquipment = std::make_shared<EpicEquipment>();
    Open(hero);
    GameContext::GetIntance().m_Gold = 0;
    struct Case {
        const char* name;
        std::vector<std::vector<int64_t>> vectors;
    };
    // Each case breaks one length: three vectors are needed, with two numbers in the first and
    // four in the last.
    const Case shortOnes[] = {
        {"two vectors", {{20, 2}, {1, 300, 300}}},
        {"short level", {{20}, {}, {0, 0, 0, 0}}},
        {"short flags", {{20, 2}, {}, {0, 0, 0}}},
    };
    const size_t before = Sent(207);
    for (const Case& c : shortOnes) {
        Deliver(471, Vectors(c.vectors));
        RunFrames(1);
        EXPECT_EQ(hero->m_Level, 10) << c.name;
    }
    EXPECT_EQ(Sent(207), before);

    // Level and tier, then the reward, then the four flags in the same order as in reply 470.
    Deliver(471, Vectors({{20, 2}, {1, 300, 300}, {0, 1, 0, 1}}));
    RunFrames(1);
    EXPECT_EQ(hero->m_Level, 20);
    EXPECT_EQ(hero->m_Tier, 2);
    EXPECT_EQ(GameContext::GetIntance().m_Gold, 300);
    EXPECT_EQ(Sent(207), before + 1);
    EXPECT_TRUE(hero->epicEquipment->haveNotifyUpgradeATK);
    EXPECT_TRUE(hero->epicEquipment->haveNotifyUpgradeArmor);
    // The log joins the numbers with commas and the vectors with bars, so a short or wrongly split
    // reply can be seen there.
    EXPECT_TRUE(log.Contains("------ Data MAX:20,2 | 1,300,300 | 0,1,0,1"));
}

TEST_F(PanelHeroInfoTest, ARefreshShowsTheChangedStatsAndAStarRisePlaysTheAwakening) {
    // The effect finds its skeleton by this path and suffix, so it has to be registered before the
    // screen opens. A single bone and an animation named Cast are enough for it to play.
    engine::Resources::Register<engine::SkeletonData>(
        std::string(HeroSpineInfo::kEffectAwakenPath) + "_SkeletonData",
        engine::SkeletonJson::Read(
            R"({"bones":[{"name":"root"}],"animations":[{"name":"Cast","duration":1}]})", "Awaken"));
    auto hero = Owned(21, 5, 10);
    hero->mp_Attack = 100;
    hero->mp_Armor = 50;
    hero->mp_Hp = 1000;
    hero->mp_Speed = 90;
    // Critical and block are held in tenths of a percent: 50 to 75 is shown as +2.5%, and 30 to 20
    // as -1%.
    hero->mp_Crit = 50;
    hero->mp_Block = 30;
    Open(hero);

    // attack +25, armor same, HP -40, speed same, rage ignored, crit +2.5 %, block -1 %
    Deliver(207, Record(21, 10, 6, {125, 50, 960, 90, 999, 0, 0, 20, 75}));
    RunFrames(1);
    // The expected labels are built from the same translations as the screen's, so the test does
    // not depend on the wording of a language.
    auto tr = [](const char* key) { return I2LanguagesHelper::GetTranslation(key); };
    EXPECT_EQ(Labels(std::string("HeroPointSlideUp")),
              (std::vector<std::string>{tr("LBL_ATTACK") + " +25", tr("LBL_CRITICAL") + " +2.5%"}));
    // Speed and armor are unchanged and appear in neither list, and the 999 at index 4 of the
    // record gives no label either.
    EXPECT_EQ(Labels(std::string("HeroPointSlideDown")),
              (std::vector<std::string>{tr("LBL_BLOOD") + " -40", tr("LBL_BLOCK") + " -1%"}));
    engine::SceneObject* fx = Find(kContent + "HeroSpineInfo/EffectAwaken");
    ASSERT_TRUE(fx && fx->activeSelf());
    auto* state = fx->Get<engine::CanvasSkeleton>()->state();
    ASSERT_TRUE(state && state->GetCurrent(0));
    // The star went from 5 to 6 in the record, which is what starts the awakening on track 0.
    EXPECT_EQ(state->GetCurrent(0)->animationName(), "Cast");
}

TEST_F(PanelHeroInfoTest, ARefreshWithoutChangesOrForAnotherHeroShowsNoLabels) {
    auto hero = Owned(22, 5, 10);
    hero->mp_Attack = 100;
    Open(hero);
    // An attack of 500 against the shown hero's 100 would give a label if the screen did not
    // compare the ids first.
    Deliver(207, Record(99, 10, 5, {500}));
    RunFrames(1);
    EXPECT_TRUE(Labels("HeroPointSlide").empty());

    // A copy, so the comparison has a fixed starting point that later replies cannot change.
    const HeroModel before = *hero;
    pbdson::PbHero same;
    same.set_id(22);
    // Only the first four points are sent. They equal the old values, and the stats left out must
    // not count as a fall.
    same.point() = {static_cast<float>(before.mp_Attack), static_cast<float>(before.mp_Armor),
                    static_cast<float>(before.mp_Hp), static_cast<float>(before.mp_Speed)};
    auto change = PanelHeroInfo::ComputePointChange(before, same);
    EXPECT_TRUE(change.rising.empty());
    EXPECT_TRUE(change.falling.empty());
}

TEST_F(PanelHeroInfoTest, TheGemListIsStoredWithoutRewritingWhoWearsWhat) {
    auto hero = Owned(40);
    hero->m_GemSlot1Key = 501;
    Open(hero);
    pbdson::ListCommonVector list;
    // Each pair is a gem and the hero who wears it: 500 is worn by hero 99, who is not in this
    // inventory, 501 by the shown hero, and 502 by nobody.
    for (auto [gemId, wearer] : {std::pair<int64_t, int64_t>{500, 99}, {501, 40}, {502, 0}}) {
        pbdson::CommonVector v;
        // The third number is the wearer, and a value other than 0 is what marks the gem as used.
        v.aLong() = {gemId, 0, wearer, 1, 1, 3};
        v.aString() = {"1,10", "2,5"};
        list.aVector().push_back(std::move(v));
    }
    Deliver(900, NetworkController::Selialize(list));
    RunFrames(1);
    // Loading another hero leaves the server's marks: the gem worn by hero 99 stays used.
    PanelHeroInfo::Instance->LoadHeroModel(Owned(41), false);
    PlayerInventory& inventory = PlayerInventory::GetInstance();
    // Stops the test if a gem was not stored, since the lookups below are dereferenced without a
    // check.
    ASSERT_EQ(inventory.m_LstItemGem.size(), 3u);
    EXPECT_EQ(inventory.GetItemGem(500)->m_NumberUsed, 1);
    EXPECT_EQ(inventory.GetItemGem(501)->m_NumberUsed, 1);
    EXPECT_EQ(inventory.GetItemGem(502)->m_NumberUsed, 0);
}

TEST_F(PanelHeroInfoTest, BackCallsTheCallbackWithTheAwakeningFlagAndDestroysOrHides) {
    auto hero = Owned(50);
    PanelHeroInfo* screen = Open(hero);
    std::vector<bool> calls;
    // The lambda refers to the local vector, so no callback may run after the test ends; the
    // screen is destroyed before that.
    screen->m_ClickBackCallback = [&calls](bool awakened) { calls.push_back(awakened); };
    // The reply carries no numbers, yet its arrival is enough to set the awakening flag.
    Deliver(206, Longs({}));
    RunFrames(1);
    EXPECT_TRUE(screen->m_HasAwakenHero);
    screen->m_DestroyWhenClickBack = false;
    ASSERT_TRUE(Click(kContent + "ButtonBack"));
    RunFrames(1);
    EXPECT_EQ(calls, std::vector<bool>{true});
    // The flag is cleared once it has been handed over, so the second call below gets false.
    EXPECT_FALSE(screen->m_HasAwakenHero);
    // Hiding keeps the object, which can still be found although it is inactive.
    ASSERT_NE(Find(kScreen), nullptr);
    EXPECT_FALSE(Find(kScreen)->activeSelf());

    Find(kScreen)->SetActive(true);
    screen->m_DestroyWhenClickBack = true;
    screen->OnButtonBackClick();
    RunFrames(1);
    EXPECT_EQ(calls, (std::vector<bool>{true, false}));
    EXPECT_EQ(Find(kScreen), nullptr);
    // The static pointer is cleared along with the screen, so that later code does not reach a
    // destroyed object through it.
    EXPECT_EQ(PanelHeroInfo::Instance, nullptr);
}

}  // namespace
