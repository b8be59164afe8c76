// The item detail popup on its widgets: every item kind as one table (title, information line,
// description, set block, preview, action buttons), the hero form, the caller's actions and where the
// hero-shard detail goes, the red "Remove" button, and the where-to-get-it panel.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/DbManager.h"
#include "content/DbRows.h"
#include "engine/Image.h"
#include "engine/Outline.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "frame/FeedbackFixture.h"
#include "frame/TestWords.h"
#include "heroes/PopupHeroBriefInfo.h"
#include "items/ItemPositionController.h"
#include "items/ItemTemplates.h"
#include "items/PopupItemInfo.h"
#include "startup/TutorialManager.h"
#include "state/bonus/BonusModel.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/items/ItemArtifact.h"
#include "state/items/ItemAvatar.h"
#include "state/items/ItemAvatarFrame.h"
#include "state/items/ItemConsumable.h"
#include "state/items/ItemEquipment.h"
#include "state/items/ItemGem.h"
#include "state/items/ItemShard.h"
#include "state/models/HeroModel.h"
#include "state/models/PointModel.h"

namespace {

// Ends in a slash so that child paths can be added directly. The popup object itself is found by
// its own shorter path, without "Content/".
const std::string kPopup = "Canvas/PopupItemInfo(Clone)/Content/";

// Builds one effect line from a stat and its value, such as ATTACK and 10. Expected texts come
// from getPointDesc on such a line, so the tests do not fix its wording.
PointModel Line(std::vector<int> points) {
    PointModel p;
    p.points = std::move(points);
    return p;
}

// Fills the tables with one equipment set, one hero and one gem set; the items made below point at
// them by key.
class PopupItemInfoTest : public FeedbackFixture {
protected:
    void SetUp() override {
        FeedbackFixture::SetUp();
        DbManager::ClearInstance();
        ItemCellTemplates::RegisterAll();
        ItemTemplates::RegisterAll();
        // Needed by the hero-shard detail button, which opens this popup in place of the item
        // detail.
        PopupHeroBriefInfo::RegisterTemplate();
        // The expected texts are put together from these words. The {0} takes the shard's
        // m_RequireToMerge, so 30 gives "Collect 30 shards".
        UseWords({{"LBL_POPUP_ITEM_INFO_EQUIPMENT_SET", "Set:"},
                  {"LBL_POPUP_ITEM_INFO_HERO_RANK", "Rank:"},
                  {"MSG_POPUP_ITEM_INFO_COLLECT_SHARD", "Collect {0} shards"},
                  {"LBL_DETAIL", "Detail"},
                  {"MISC_2_DAILY_QUEST", "Daily quest"},
                  {"MISC_2_LBL_BUY_COIN", "Buy coin"}});
        DbManager& db = DbManager::GetInstance();
        auto set = std::make_shared<EquipmentSetData>();
        set->m_SetName = "Dragon";
        // Membership goes by item key: a piece with key 101 belongs to this set, and one with key
        // 900 belongs to none.
        set->m_LstEquipmentKey = {101, 102};
        set->m_LstPointEffect = {Line({PointModel::ATTACK, 10}), Line({PointModel::HP, 50})};
        db.m_ListEquipmentSet.push_back(set);
        auto hero = std::make_shared<HeroModel>();
        hero->m_HeroKey = 77;
        hero->m_HeroName = "Mira";
        // Quality 5 is what the hero shard's information line shows as "Rank: S".
        hero->m_Quality = 5;
        db.m_ListHeroModel.push_back(hero);
        db.m_ListGemSetInfor.push_back(std::make_shared<GemSetInfor>(1, "Attack"));
    }
    void TearDown() override {
        // One test puts a tutorial into this shared instance. Clearing it here also covers the
        // case where that test stops early.
        TutorialManager::GetInstance().m_CurrentTutorial.reset();
        DbManager::ClearInstance();
        FeedbackFixture::TearDown();
    }

    // The faction and class of the wearer default to UNKNOWN. Two frames pass before the widgets
    // are read; the pointer is null when ShowUp opened nothing.
    PopupItemInfo* Open(std::shared_ptr<ItemModel> item, HeroFaction f = HeroFaction::UNKNOWN,
                        HeroClass c = HeroClass::UNKNOWN) {
        PopupItemInfo* popup = PopupItemInfo::ShowUp(std::move(item), f, c);
        RunFrames(2);
        return popup;
    }
    // The text shown, or "-" when it is hidden.
    std::string Shown(const std::string& path) const {
        // Keeps hidden and empty apart: a hidden text gives "-", while a visible text with nothing
        // in it gives "".
        return Shows(kPopup + path) ? TextOf(kPopup + path) : "-";
    }
};

// The key is the one thing that differs between pieces, and it decides whether the set block
// appears. Writing through m_DropPosition relies on the item creating that list itself.
std::shared_ptr<ItemEquipment> Equipment(int key) {
    auto e = std::make_shared<ItemEquipment>();
    e->m_ItemKey = key;
    e->m_ItemName = "Blade";
    e->m_Type = EquipmentType::WEAPON;
    e->m_TagInfo = " [tag]";
    e->lstPoint =
        std::make_shared<std::vector<PointModel>>(std::vector<PointModel>{Line({PointModel::ATTACK, 5})});
    *e->m_DropPosition = {10};
    return e;
}

// The hero key 77 names the hero in the tables, and -1 is passed for artifact shards. The
// description is a parameter because an empty one must not leave a blank line before the collect
// text.
std::shared_ptr<ItemShard> Shard(int type, int heroKey, std::string desc) {
    auto s = std::make_shared<ItemShard>();
    s->m_ItemKey = 500;
    s->m_ItemName = "Shard";
    s->m_ShortDesc = "Pieces";
    s->m_ItemDesc = std::move(desc);
    s->m_ShardType = type;
    s->m_HeroKey = heroKey;
    s->m_RequireToMerge = 30;
    return s;
}

// An nft of -1 makes a plain gem. The points of the gem and of its set go into separate lists,
// which the item already owns when it is created.
std::shared_ptr<ItemGem> Gem(int64_t id, int64_t nft) {
    auto g = std::make_shared<ItemGem>();
    g->m_GemId = id;
    g->m_NftId = nft;
    g->m_SetType = 1;
    g->lstPoint->push_back(Line({PointModel::HP, 7}));
    g->lstPointSet->push_back(Line({PointModel::ATTACK, 3}));
    return g;
}

// One row for each kind of item. The "-" of Shown serves as the expected value for parts that must
// be hidden.
struct KindCase {
    const char* name;
    // Makes the item when its row runs, so each opening gets a fresh one.
    std::function<std::shared_ptr<ItemModel>()> make;
    std::string title;
    std::string info;  // "-" when the line is hidden
    // Compared as a beginning, so text that follows it in the description does not fail the row.
    std::string descStart;
    std::string setLine;  // "-" when the block is hidden
    bool preview;
    std::string button1;  // "-" when hidden
};

TEST_F(PopupItemInfoTest, EachItemKindFillsItsOwnWay) {
    const std::string attack = Line({PointModel::ATTACK, 5}).getPointDesc();
    const std::string hp = Line({PointModel::HP, 7}).getPointDesc();
    // Titles are put in capitals for most kinds, but the avatar keeps "Cat face" as written. A
    // plain gem has its in-game ID as title and no information line; with nft 77 the market ID
    // takes the title and the in-game ID moves down to the information line.
    const KindCase cases[] = {
        {"equipment of a set", [] { return Equipment(101); }, "BLADE", Equipment(101)->GetItemTypeInString(),
         attack + " [tag]", "Set: Dragon", false, "-"},
        {"equipment without a set", [] { return Equipment(900); }, "BLADE",
         Equipment(900)->GetItemTypeInString(), attack + " [tag]", "-", false, "-"},
        {"consumable with a preview",
         [] {
             auto c = std::make_shared<ItemConsumable>();
             c->m_ItemName = "Chest";
             c->m_ShortDesc = "A box";
             c->m_ItemDesc = "Opens";
             // The tag is joined to the description with nothing between, giving "Opens!". The tag
             // of the equipment brings its own leading space.
             c->m_TagInfo = "!";
             // An empty bonus is enough for the preview button, which depends on the preview being
             // there and not on what it holds.
             c->m_BonusPreview = std::make_shared<BonusModel>();
             return c;
         },
         "CHEST", "A box", "Opens!", "-", true, "-"},
        {"hero shard", [] { return Shard(ItemShard::TYPE_SHARD_HERO, 77, "Hero pieces"); }, "SHARD",
         "Pieces\nRank: S", "Hero pieces", "-", false, "Detail"},
        {"artifact shard", [] { return Shard(ItemShard::TYPE_SHARD_ARTIFACT, -1, "Old"); }, "SHARD", "Pieces",
         "Old\nCollect 30 shards", "-", false, "-"},
        {"artifact shard without a description", [] { return Shard(ItemShard::TYPE_SHARD_ARTIFACT, -1, ""); },
         "SHARD", "Pieces", "Collect 30 shards", "-", false, "-"},
        {"artifact",
         [] {
             auto a = std::make_shared<ItemArtifact>();
             a->m_ItemName = "Orb";
             // Artifact points are kept by star, unlike the single list of an equipment. The entry
             // for star 1 is the one the description words as an increase.
             a->lstPoint = std::make_shared<std::map<int, std::vector<PointModel>>>();
             (*a->lstPoint)[1] = {Line({PointModel::ATTACK, 5})};
             return a;
         },
         "ORB", "Artifact", "Increase " + attack, "-", false, "-"},
        {"plain gem", [] { return Gem(5000000000LL, -1); }, "ID Ingame: 5000000000", "-", "Attribute:\n" + hp,
         "Gem Set: Attack", false, "-"},
        {"NFT gem", [] { return Gem(5000000001LL, 77); }, "Market ID: 77", "ID Ingame: 5000000001",
         "Attribute:\n" + hp, "Gem Set: Attack", false, "-"},
        {"avatar",
         [] {
             auto a = std::make_shared<ItemAvatar>();
             a->m_ItemName = "Cat face";
             a->m_ShortDesc = "An avatar";
             a->m_ItemDesc = "Wear it";
             return a;
         },
         "Cat face", "An avatar", "Wear it", "-", false, "-"},
        {"avatar frame",
         [] {
             auto f = std::make_shared<ItemAvatarFrame>();
             f->m_ItemName = "Gold ring";
             // The frame's information line comes from its tag, while the avatar takes that line
             // from its short description.
             f->m_TagInfo = "Event";
             f->m_ItemDesc = "A frame";
             return f;
         },
         "GOLD RING", "Event", "A frame", "-", false, "-"},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(Open(c.make()), nullptr);
        EXPECT_EQ(Shown("TextTitle"), c.title);
        EXPECT_EQ(Shown("TextInfo"), c.info);
        // rfind with position 0 looks at the very start of the text, so a result of 0 means it
        // begins with descStart. The full text is printed on failure.
        EXPECT_EQ(TextOf(kPopup + "TextDesc").rfind(c.descStart, 0), 0u) << TextOf(kPopup + "TextDesc");
        EXPECT_EQ(Shown("GroupSet/TextSet"), c.setLine);
        EXPECT_EQ(Shows(kPopup + "ButtonPreview"), c.preview);
        EXPECT_EQ(Shown("PanelButton/ButtonAction1/Text"), c.button1);
        // No caller has added an action here, so even the hero shard has just its own "Detail", on
        // button one.
        EXPECT_FALSE(Shows(kPopup + "PanelButton/ButtonAction2"));
        engine::DestroyImmediate(Find("Canvas/PopupItemInfo(Clone)"));
    }
}

// Equipment and gems treat spare effect lines differently. The set has two effects, so its third
// line has empty text, while a gem with one set point hides the second line.
TEST_F(PopupItemInfoTest, SetEffectLinesFollowTheSetOrStayEmpty) {
    Open(Equipment(101));
    EXPECT_EQ(TextOf(kPopup + "GroupSet/TextEffect0"), Line({PointModel::ATTACK, 10}).getPointDesc());
    EXPECT_EQ(TextOf(kPopup + "GroupSet/TextEffect1"), Line({PointModel::HP, 50}).getPointDesc());
    EXPECT_EQ(TextOf(kPopup + "GroupSet/TextEffect2"), "");
    engine::DestroyImmediate(Find("Canvas/PopupItemInfo(Clone)"));
    // A gem shows as many lines as it has set points.
    Open(Gem(9, -1));
    EXPECT_TRUE(Shows(kPopup + "GroupSet/TextEffect0"));
    EXPECT_FALSE(Shows(kPopup + "GroupSet/TextEffect1"));
}

// The popup's own "Detail" holds button one until SetAction claims it. The move has to happen on a
// popup that is already open, as actions are added after ShowUp.
TEST_F(PopupItemInfoTest, TheHeroShardDetailMovesToButtonTwoWhenACallerAddsAnAction) {
    PopupItemInfo* popup = Open(Shard(ItemShard::TYPE_SHARD_HERO, 77, ""));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Shown("PanelButton/ButtonAction1/Text"), "Detail");
    bool summoned = false;
    popup->SetAction("Summon", [&] { summoned = true; });
    RunFrames(1);
    EXPECT_EQ(Shown("PanelButton/ButtonAction1/Text"), "Summon");
    EXPECT_EQ(Shown("PanelButton/ButtonAction2/Text"), "Detail");

    ASSERT_TRUE(Click(kPopup + "PanelButton/ButtonAction2"));
    RunFor(0.5f);
    // Button two must have taken over the detail handler and not just its label: the caller's
    // action does not run, the hero popup opens and the item detail closes.
    EXPECT_FALSE(summoned);
    EXPECT_TRUE(Shows("Canvas/PopupHeroBriefInfo(Clone)"));
    EXPECT_FALSE(Shows("Canvas/PopupItemInfo(Clone)"));
}

TEST_F(PopupItemInfoTest, AnActionRunsItsCallbackAndClosesUnlessAskedToStay) {
    for (bool closes : {true, false}) {
        SCOPED_TRACE(closes);
        PopupItemInfo* popup = Open(Equipment(900));
        int runs = 0;
        // The last argument decides whether the popup closes after the callback. The callback runs
        // once in both cases.
        popup->SetAction(
            "Use", [&] { ++runs; }, "", {}, closes);
        RunFrames(1);
        EXPECT_TRUE(Shows(kPopup + "PanelButton"));
        ASSERT_TRUE(Click(kPopup + "PanelButton/ButtonAction1"));
        RunFor(0.5f);
        EXPECT_EQ(runs, 1);
        EXPECT_EQ(Shows("Canvas/PopupItemInfo(Clone)"), !closes);
        // The popup is still there when it was asked to stay. Removing it keeps the next opening
        // alone and also drops the callback while the counter it refers to is alive.
        if (auto* left = Find("Canvas/PopupItemInfo(Clone)")) engine::DestroyImmediate(left);
    }
}

TEST_F(PopupItemInfoTest, OnlyACaseSensitiveRemoveTurnsButtonOneRed) {
    auto red = std::make_shared<engine::Sprite>();
    // Registered under the path the popup loads, so the check below can compare pointers and tell
    // this sprite from whatever the button had before.
    engine::Resources::Register<engine::Sprite>(PopupItemInfo::kRedButtonSprite, red);
    for (const char* title : {"Remove", "remove"}) {
        SCOPED_TRACE(title);
        PopupItemInfo* popup = Open(Equipment(900));
        // An action without a callback is enough, since the colour follows the title alone.
        popup->SetAction(title, {});
        RunFrames(1);
        // The comparison is exact, so "remove" in small letters keeps the ordinary look.
        const bool isRed = std::string(title) == "Remove";
        auto* image = Find(kPopup + "PanelButton/ButtonAction1")->Get<engine::Image>();
        EXPECT_EQ(image->sprite() == red, isRed);
        auto* outline = Find(kPopup + "PanelButton/ButtonAction1/Text")->Get<engine::Outline>();
        ASSERT_NE(outline, nullptr);
        // The colour parts run from 0 to 1, so 207 becomes about 0.81. The ordinary case is read
        // from a new Outline, which makes the check follow the engine's default.
        const engine::Color expected =
            isRed ? engine::Color{207 / 255.f, 25 / 255.f, 49 / 255.f, 1} : engine::Outline().effectColor();
        EXPECT_FLOAT_EQ(outline->effectColor().r, expected.r);
        EXPECT_FLOAT_EQ(outline->effectColor().g, expected.g);
        engine::DestroyImmediate(Find("Canvas/PopupItemInfo(Clone)"));
    }
}

// The popup stores the faction and class it was opened with. An opening that names neither must
// hold UNKNOWN and not the values of the opening before it.
TEST_F(PopupItemInfoTest, ArtifactsKeepTheWearerTheyAreWordedFor) {
    auto orb = std::make_shared<ItemArtifact>();
    PopupItemInfo* worn = Open(orb, HeroFaction::DARK, HeroClass::MAGE);
    EXPECT_EQ(worn->m_HeroFactionEquipItem, HeroFaction::DARK);
    EXPECT_EQ(worn->m_HeroClassEquipItem, HeroClass::MAGE);
    PopupItemInfo* neutral = Open(orb);
    EXPECT_EQ(neutral->m_HeroFactionEquipItem, HeroFaction::UNKNOWN);
    EXPECT_EQ(neutral->m_HeroClassEquipItem, HeroClass::UNKNOWN);
}

TEST_F(PopupItemInfoTest, TheHeroFormShowsTheNameTwiceAndNoActions) {
    auto hero = std::make_shared<HeroModel>();
    hero->m_HeroKey = 77;
    hero->m_HeroName = "Mira";
    // Called directly because Open takes items; this is the form of ShowUp for a hero. It shows
    // the name both as title and as information line.
    ASSERT_NE(PopupItemInfo::ShowUp(hero), nullptr);
    RunFrames(2);
    EXPECT_EQ(Shown("TextTitle"), "Mira");
    EXPECT_EQ(Shown("TextInfo"), "Mira");
    // The empty text, not "-", is expected: the description stays visible with nothing in it,
    // while the drop button, action panel and set block are hidden.
    EXPECT_EQ(Shown("TextDesc"), "");
    EXPECT_FALSE(Shows(kPopup + "ButtonDrop"));
    EXPECT_FALSE(Shows(kPopup + "PanelButton"));
    EXPECT_FALSE(Shows(kPopup + "GroupSet"));
}

TEST_F(PopupItemInfoTest, NoItemOpensNothing) {
    // The null pointer has to carry its type, because ShowUp also takes a hero and a bare nullptr
    // would not say which form is meant.
    EXPECT_EQ(PopupItemInfo::ShowUp(std::shared_ptr<ItemModel>()), nullptr);
    RunFrames(1);
    EXPECT_FALSE(Shows("Canvas/PopupItemInfo(Clone)"));
}

// Three presses on one popup: open with two rows, close, then open again after the item's list has
// changed.
TEST_F(PopupItemInfoTest, TheSourcePanelTogglesAndIsRebuiltOnEveryOpening) {
    auto item = Equipment(900);
    *item->m_DropPosition = {10, 24};
    Open(item);
    RunFor(0.5f);
    ASSERT_TRUE(Shows(kPopup + "ButtonDrop"));
    EXPECT_FALSE(Shows(kPopup + "PanelDrop"));
    // Reads the titles of the rows now in the panel, top to bottom, and gives an empty list when
    // the panel's container is not found. Old rows marked for destruction may still be children
    // after a rebuild, so they are skipped.
    auto rows = [this] {
        std::vector<std::string> texts;
        engine::SceneObject* container = Find(kPopup + "PanelDrop/ScrollView/Viewport/Content");
        for (int i = 0; container && i < container->childCount(); ++i)
            if (auto* row = container->GetChild(i)->Get<ItemPositionController>())
                if (!row->sceneObject()->IsDestroying()) texts.push_back(row->m_Title->text());
        return texts;
    };
    ASSERT_TRUE(Click(kPopup + "ButtonDrop"));
    RunFor(0.5f);
    EXPECT_TRUE(Shows(kPopup + "PanelDrop"));
    // The rows follow the order of the drop list: 10 gives "Daily quest" and 24 gives "Buy coin".
    EXPECT_EQ(rows(), (std::vector<std::string>{"Daily quest", "Buy coin"}));

    ASSERT_TRUE(Click(kPopup + "ButtonDrop"));
    RunFrames(1);
    EXPECT_FALSE(Shows(kPopup + "PanelDrop"));

    // The list changed meanwhile: the third press shows the new rows only.
    *item->m_DropPosition = {24};
    ASSERT_TRUE(Click(kPopup + "ButtonDrop"));
    RunFor(0.5f);
    EXPECT_TRUE(Shows(kPopup + "PanelDrop"));
    // The change was made in the item after the popup had opened, so the rows must come from the
    // item's current list and not from a copy taken at the start.
    EXPECT_EQ(rows(), (std::vector<std::string>{"Buy coin"}));
}

TEST_F(PopupItemInfoTest, NoDropButtonForAnEmptyListAndNoPanelDuringATutorial) {
    auto none = Equipment(900);
    // Emptied, not set to null: a list with no places hides the button altogether.
    none->m_DropPosition->clear();
    Open(none);
    EXPECT_FALSE(Shows(kPopup + "ButtonDrop"));
    engine::DestroyImmediate(Find("Canvas/PopupItemInfo(Clone)"));

    // A step list with nothing in it is enough, because what counts is that a current tutorial
    // exists.
    TutorialManager::GetInstance().m_CurrentTutorial = std::make_shared<TutorialManager::StepList>();
    PopupItemInfo* popup = Open(Equipment(900));
    // Calls the handler itself, so the refusal is tested there whether or not the button can be
    // pressed. The item has one place in its list, so a panel would have had a row to show.
    popup->ButtonInfoDropClick();
    RunFor(0.5f);
    EXPECT_FALSE(Shows(kPopup + "PanelDrop"));
}

}  // namespace
