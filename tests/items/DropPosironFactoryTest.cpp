// Where-to-get-it entries: every source id as one table (entry class, text key, where a tap goes), the
// unknown ids, the two gated sources at their thresholds, and the source rows of the popup.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "frame/FeedbackFixture.h"
#include "frame/TestWords.h"
#include "frame/popups/Toast.h"
#include "frame/utils/Utils.h"
#include "home/HubEntries.h"
#include "items/DropPosironFactory.h"
#include "items/ItemPositionController.h"
#include "items/PopupInfoDropPosition.h"
#include "shop/PopupHandOfMidas.h"
#include "shop/PopupShop.h"
#include "shop/PopupSpendPelk.h"
#include "startup/PopupMasteringHero.h"
#include "state/context/GameContext.h"
#include "guild/PopupFriendController.h"
#include "state/context/StaticData.h"
#include "state/items/ItemConsumable.h"
#include "state/items/ItemEquipment.h"

namespace {

using engine::LogType;

// Follows drop sources from a numeric id to the place a tap leads. Tests get an entry from
// DropPosironFactory::GetDropPos, call GoPoTos and let Outcome turn the result into one string,
// such as "scene ForgeScene", which SameDestination compares. Outcome reads shared state (active
// scene, log, Canvas children, toasts), so looped cases clear the log and the looped tests that
// open popups remove them between runs. The last two tests open PopupInfoDropPosition and read or
// tap its rows. The names here become bare scenes, so a jump shows by scene name alone.
const char* const kScenes[] = {
    "StartScene",           "CampaignScene",     "ForgeScene", "LuckySpinScene", "TarvenScene",
    "TrialOfChampionScene", "SummonScrollScene", "GuildScene", "CelestialScene", "WorldScene",
    "AltarScene",           "BraveTrialScene2",  "ArenaScene", "TowerNewScene",  "KvEventScene"};

class DropPosironFactoryTest : public FeedbackFixture {
protected:
    // Templates, scenes and words are registered before StartScene loads, so whatever a tap opens
    // later is already known by name. The gate values come last and are far above the thresholds
    // tested below (70 for the campaign, 17 for the quest); a test of a gate lowers them itself.
    void SetUp() override {
        FeedbackFixture::SetUp();
        PopupMasteringHero::RegisterTemplate();
        PopupInfoDropPosition::RegisterTemplate();
        PopupShop::RegisterTemplate();
        PopupHandOfMidas::RegisterTemplate();
        PopupSpendPelk::RegisterTemplate();
        PopupFriendController::RegisterTemplate();
        for (const char* name : kScenes)
            engine::SceneManager::Register(name, [](engine::SceneBuilder&) { MakeCanvas("Canvas"); });
        UseWords({{"MSG_REQUIRE_QUEST_LEVEL", "Finish quest {0}"},
                  {"MSG_REQUIRE_CAMPAIGN_LEVEL", "Clear stage {0}-{1}"},
                  {"MISC_2_CACH_NHAN", "How to get:"},
                  {"MISC_2_DAILY_QUEST", "Daily quest"},
                  {"MISC_2_LBL_BUY_COIN", "Buy coin"}});
        engine::SceneManager::LoadScene("StartScene");
        RunFrames(1);
        canvas = engine::SceneObject::Find("Canvas");
        // Every gate open, so each entry shows where it goes.
        StaticData::m_LastCampaignLevelId = 10000;
        StaticData::m_CurrentQuestId = 10000;
        GameContext::GetIntance().m_PlayerLevel = 1000;
        GameContext::GetIntance().m_LevelVIP = 20;
        GameContext::GetIntance().m_GuildId = 7;
    }

    // Where the last tap went: the scene loaded, a popup opened, the feature the client answered
    // "not available" for, or the toast shown.
    std::string Outcome() {
        // The checks run from strongest to weakest sign: a scene change hides everything else, and
        // an open popup wins over a toast. A toast left from an earlier case therefore cannot mask
        // a popup that did open.
        RunFrames(2);
        const std::string scene(engine::SceneManager::GetActiveScene().name());
        if (scene != "StartScene") return "scene " + scene;
        const std::string notAvailable = HubEntries::kNotAvailableLog;
        // rfind with position 0 is a prefix test, and what follows the prefix is the feature's
        // name. The first matching line wins, so a line left from an earlier case would be
        // reported again unless the log is cleared.
        for (const auto& line : log.Lines())
            if (line.text.rfind(notAvailable, 0) == 0)
                return "missing " + line.text.substr(notAvailable.size());
        if (engine::SceneObject* c = engine::SceneObject::Find("Canvas"))
            for (int i = 0; i < c->childCount(); ++i) {
                const std::string name = c->GetChild(i)->name();
                // Instances are recognised by the "(Clone)" suffix, which is cut off:
                // "PopupShop(Clone)" gives "popup PopupShop". Toast clones are passed over here so
                // that the last line can report them by their text.
                if (name.find("(Clone)") != std::string::npos && name.rfind("Toast", 0) != 0)
                    return "popup " + name.substr(0, name.find("(Clone)"));
            }
        return Toast::ShownCount() > 0 ? "toast " + Toast::LastText() : "nothing";
    }
};

// Gives each entry class a test with the same plain signature, so the source table can hold it as
// a function pointer. A null entry gives false.
template <class Entry>
bool IsA(const DropPositon* entry) {
    return dynamic_cast<const Entry*>(entry) != nullptr;
}

// One row of the source table. goesTo has the form Outcome returns: a kind, a space, then a name.
struct SourceCase {
    int id;
    bool (*isEntry)(const DropPositon*);
    const char* key;
    const char* goesTo;
};

// The popups and shops that are not in this client yet answer "missing"; once they are, "popup".
bool SameDestination(const std::string& outcome, const std::string& expected) {
    if (outcome == expected) return true;
    // Everything after the first space is the name, so "popup PopupShop" gives "PopupShop" and an
    // outcome of "missing PopupShop" is accepted too. The kind is dropped, which means a row
    // written as "scene" also accepts "popup" or "missing" with the same name.
    const std::string name = expected.substr(expected.find(' ') + 1);
    return outcome == "missing " + name || outcome == "popup " + name;
}

// Several ids share a destination: 2, 7, 17 and 18 all open PopupShop, and 2 and 7 share their
// text key as well. The entry class is what tells those two apart. The ids jump from 24 to 30, 35
// and 37; the gaps belong to the unknown-id test.
const SourceCase kSources[] = {
    {1, &IsA<PosCampaign>, "MISC_2_LBL_CAMPAIGN_2", "scene CampaignScene"},
    {2, &IsA<PosMarket>, "LBL_HOME_2_SCENE_SHOP", "popup PopupShop"},
    {3, &IsA<PosChallenge>, "LBL_HOME_2_SCENE_ACHIEVEMENT", "popup PopupMasteringHero"},
    {4, &IsA<PosForge>, "LBL_HOME_2_SCENE_STORE", "scene ForgeScene"},
    {5, &IsA<PosCasino>, "LBL_HOME_2_SCENE_LUCKY_ROUND", "scene LuckySpinScene"},
    {6, &IsA<PosTavern>, "LBL_WORLD_SCENE_TARVEN", "scene TarvenScene"},
    {7, &IsA<PosBraveTrialStore>, "LBL_HOME_2_SCENE_SHOP", "popup PopupShop"},
    {8, &IsA<PosTrialofChampionStore>, "MISC_2_CHAMPION_STORE", "scene TrialOfChampionScene"},
    {9, &IsA<PosPurchase>, "LBL_HOME_2_SCENE_EVENT", "popup PopupSpendPelk"},
    {10, &IsA<PosDailyQuest>, "MISC_2_DAILY_QUEST", "popup PopupMasteringHero"},
    {11, &IsA<PosSummonHero>, "LBL_HOME_2_SCENE_SPECIAL_RECRUIT", "scene SummonScrollScene"},
    {12, &IsA<PosGuild>, "MSG_LABEL_GUILD", "scene GuildScene"},
    {13, &IsA<PosCelestial>, "LBL_WORLD_SCENE_ISLAND", "scene CelestialScene"},
    {14, &IsA<PosEventRaid>, "MISC_2_LBL_CAMPAIGN", "scene WorldScene"},
    {15, &IsA<PosAltar>, "MSG_LABEL_ALTAR", "scene AltarScene"},
    {16, &IsA<PosGuildStore>, "LBL_GUILD_STORE", "scene GuildScene"},
    {17, &IsA<PosCasinoStore>, "MISC_2_LBL_CASINO_STORE", "popup PopupShop"},
    {18, &IsA<PosAltarStore>, "MISC_2_LBL_ALTAR_STORE", "popup PopupShop"},
    {19, &IsA<PosBraveTrial>, "LBL_WORLD_SCENE_BRAVE_TRIAL", "scene BraveTrialScene2"},
    {20, &IsA<PosTrialofChampion>, "LBL_WORLD_SCENE_ARENA", "scene ArenaScene"},
    {21, &IsA<PosFriend>, "LBL_FRIEND", "popup PopupFriend"},
    {22, &IsA<PosTowerofOblivion>, "MISC_2_MSG_LABEL_TOWER_OF_OBLIVION", "scene TowerNewScene"},
    {23, &IsA<PosArena>, "LBL_ARENA", "scene ArenaScene"},
    {24, &IsA<PosBuyCoin>, "MISC_2_LBL_BUY_COIN", "popup PopupHandOfMidas"},
    {30, &IsA<PosEndowEvent>, "LBL_HOME_2_SCENE_EVENT", "scene KvEventScene"},
    // The event host's scene name is not in this client.
    {35, &IsA<PosWeekEvent>, "LBL_WEEK_EVENT", "missing KvEventSCene"},
    {37, &IsA<PosCoolEvent>, "MISC_2_UTILS_LBL_COOL_EVENT", "missing KvEventSCene"},
};

TEST_F(DropPosironFactoryTest, EverySourceIdGivesItsEntryTextAndDestination) {
    for (const SourceCase& c : kSources) {
        SCOPED_TRACE(c.id);
        // Outcome and the error check below both search the log, so lines of the previous id must
        // be gone first.
        log.Clear();
        auto entry = DropPosironFactory::GetDropPos(c.id);
        ASSERT_NE(entry, nullptr);
        EXPECT_TRUE(c.isEntry(entry.get()));
        // The factory hands back the base type, while the text key is read through PosSource,
        // hence the cast. An entry that is not a PosSource stops the test here.
        auto* source = dynamic_cast<PosSource*>(entry.get());
        ASSERT_NE(source, nullptr);
        EXPECT_STREQ(source->DescKey(), c.key);
        EXPECT_FALSE(log.Contains(LogType::Error, "Invail type of positon"));
        entry->GoPoTos();
        const std::string outcome = Outcome();
        EXPECT_TRUE(SameDestination(outcome, c.goesTo)) << outcome;
        // Back where the next entry starts.
        for (auto* popup : engine::SceneObject::FindAll<BasePopup>())
            engine::DestroyImmediate(popup->sceneObject());
        // Outcome reports whichever scene is active if it is not StartScene, so the next id has to
        // begin there with no popup left open.
        engine::SceneManager::LoadScene("StartScene");
        RunFrames(1);
    }
}

TEST_F(DropPosironFactoryTest, IdsWithoutASourceGiveTheUnknownEntryAndLogIt) {
    // Covers the gaps in the source table, zero, negatives, and ids just past and far past its
    // last one, 37.
    for (int id : {0, -1, 25, 26, 27, 28, 29, 31, 32, 33, 34, 36, 38, 1000, -57}) {
        SCOPED_TRACE(id);
        log.Clear();
        auto entry = DropPosironFactory::GetDropPos(id);
        ASSERT_NE(entry, nullptr);
        EXPECT_TRUE(IsA<PosUnknow>(entry.get()));
        EXPECT_EQ(entry->GetDesc(), "Unknow");
        EXPECT_TRUE(log.Contains(LogType::Error, "Invail type of positon"));
        // The unknown entry must accept a tap and do nothing. "nothing" is returned only if the
        // scene is unchanged, no feature was logged as unavailable, no popup is open and no toast
        // has been shown.
        entry->GoPoTos();
        EXPECT_EQ(Outcome(), "nothing");
    }
}

// The two gates count differently. The store stays shut at campaign 70 and opens at 71, so the
// value must exceed 70; the challenge opens at quest 17 itself and still answers with a toast at
// 16.
TEST_F(DropPosironFactoryTest, GatedSourcesAnswerWithTheirToastUntilTheirThreshold) {
    struct Case {
        DropPositionType type;
        int campaign;
        int quest;
        std::string outcome;
    };
    // The store asks for campaign 70 cleared, worded as the campaign requirements are.
    const Case cases[] = {
        {DropPositionType::BRAVE_TRIAL_STORE, 70, 10000, "toast " + Utils::GetTextRequireClearCampagin(70)},
        {DropPositionType::BRAVE_TRIAL_STORE, 71, 10000, "popup PopupShop"},
        {DropPositionType::CHALLENGE, 10000, 16, "toast Finish quest 17"},
        {DropPositionType::CHALLENGE, 10000, 17, "popup PopupMasteringHero"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + " at " + std::to_string(c.campaign) + "/" +
                     std::to_string(c.quest));
        log.Clear();
        // Both values are set for each case, and the one not under test stays at 10000, so just
        // one gate can be closed at a time.
        StaticData::m_LastCampaignLevelId = c.campaign;
        StaticData::m_CurrentQuestId = c.quest;
        DropPosironFactory::GetDropPos(c.type)->GoPoTos();
        const std::string outcome = Outcome();
        EXPECT_TRUE(SameDestination(outcome, c.outcome)) << outcome;
        for (auto* popup : engine::SceneObject::FindAll<BasePopup>())
            engine::DestroyImmediate(popup->sceneObject());
        for (auto* toast : engine::SceneObject::FindAll<Toast>())
            engine::DestroyImmediate(toast->sceneObject());
    }
}

// Builds an item that carries nothing but a key, a name and its source ids. The list is written
// through m_DropPosition, which a new item already holds.
std::shared_ptr<ItemConsumable> ItemWithSources(std::string name, std::vector<int> sources) {
    auto item = std::make_shared<ItemConsumable>();
    item->m_ItemKey = 3;
    item->m_ItemName = std::move(name);
    *item->m_DropPosition = std::move(sources);
    return item;
}

const std::string kRows = "Canvas/PopupInfoDropPosition(Clone)/Content/PanelDrop/ScrollView/Viewport/Content";

TEST_F(DropPosironFactoryTest, ThePopupShowsOneRowPerSourceAndIsRebuiltForASecondItem) {
    // Source 10 appears twice and 26 has no source behind it. Rows are neither merged nor dropped:
    // four ids give four rows, in the order listed.
    auto* popup = PopupInfoDropPosition::ShowUp(ItemWithSources("Dust", {10, 26, 24, 10}));
    ASSERT_NE(popup, nullptr);
    RunFrames(2);
    EXPECT_EQ(TextOf("Canvas/PopupInfoDropPosition(Clone)/Content/TextTitle"), "How to get: Dust");
    // The container is looked up on each call, so the same lambda reads the rows again after a
    // rebuild. Children without an ItemPositionController are skipped, and a row without a title
    // counts as an empty text.
    auto rows = [this] {
        std::vector<std::string> texts;
        engine::SceneObject* container = Find(kRows);
        for (int i = 0; container && i < container->childCount(); ++i)
            if (auto* row = container->GetChild(i)->Get<ItemPositionController>())
                texts.push_back(row->m_Title ? row->m_Title->text() : "");
        return texts;
    };
    EXPECT_EQ(rows(), (std::vector<std::string>{"Daily quest", "Unknow", "Buy coin", "Daily quest"}));

    // The same open popup takes the second item. Going from four rows to one shows whether old
    // rows are cleared, which a longer second list would make harder to see.
    popup->SetData(ItemWithSources("Gold", {24}));
    RunFrames(1);
    EXPECT_EQ(TextOf("Canvas/PopupInfoDropPosition(Clone)/Content/TextTitle"), "How to get: Gold");
    EXPECT_EQ(rows(), (std::vector<std::string>{"Buy coin"}));

    // An item without sources must remove the last row too.
    popup->SetData(ItemWithSources("Nothing", {}));
    RunFrames(1);
    EXPECT_TRUE(rows().empty());
}

TEST_F(DropPosironFactoryTest, ARowTapGoesToItsSourceAndEquipmentRowsKeepThePiece) {
    auto piece = std::make_shared<ItemEquipment>();
    piece->m_ItemName = "Blade";
    piece->m_Star = 4;
    piece->m_Quality = EquipmentQuality::PURPLE;
    *piece->m_DropPosition = {3};
    PopupInfoDropPosition::ShowUp(piece);
    // The popup gets a full second before its row is read and tapped.
    RunFor(1);
    engine::SceneObject* container = Find(kRows);
    ASSERT_NE(container, nullptr);
    ASSERT_EQ(container->childCount(), 1);
    auto* row = container->GetChild(0)->Get<ItemPositionController>();
    ASSERT_NE(row, nullptr);
    // Star and quality travel from the piece to the row along with the source type, so the row
    // still knows which piece it was opened for.
    EXPECT_EQ(row->starEqui, 4);
    EXPECT_EQ(row->quality, EquipmentQuality::PURPLE);
    EXPECT_EQ(row->m_TypePosition, DropPositionType::CHALLENGE);
    // Source 3 is gated by quest, and the fixture's 10000 keeps that gate open. The tap therefore
    // leads to the popup and not to a toast.
    ASSERT_TRUE(Click(row->sceneObject()->path()));
    RunFrames(2);
    EXPECT_TRUE(Shows("Canvas/PopupMasteringHero(Clone)"));
}

}  // namespace
