// The tool relic popup through its rows: counts typed into a row land in the side's relic set, the
// search folds names as typed, the in-use filter, and the quality colours.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ToolsFixture.h"
#include "content/DbManager.h"
#include "engine/InputField.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/Toggle.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "modes/MFRelicInfo.h"
#include "tools/PopupRelics.h"
#include "tools/RelicItem.h"
#include "tools/RelicTest.h"

namespace {

// Creates a relic and adds it to the shared database list, so the order of the calls is the order
// in which the popup lists them.
std::shared_ptr<MFRelicInfo> Relic(int id, const std::string& name, int quality = MFRelicInfo::RELIC_RARE,
                                   int affect = MFRelicInfo::AFFECT_ALL) {
    auto r = std::make_shared<MFRelicInfo>();
    r->m_RelicId = id;
    r->m_StrName = name;
    r->m_RelicQuality = quality;
    r->m_AffectType = affect;
    r->m_StrDesc = "desc " + std::to_string(id);
    DbManager::GetInstance().m_ListMfRelicInfo.push_back(r);
    return r;
}

// Fills the database with four relics and opens the popup on them. Tests type counts into the rows
// or search, then read the relic set, the listed ids or the row's texts.
class PopupRelicsTest : public ToolsFixture {
protected:
    void SetUp() override {
        ToolsFixture::SetUp();
        Relic(12, "Đá Lửa");
        Relic(112, "Khiên", MFRelicInfo::RELIC_ELITE, MFRelicInfo::AFFECT_FRONT_LINE);
        // The name holds the digits 12 while the id is 5, so a search for "12" has to find this
        // one through its name.
        Relic(5, "Gươm 12", MFRelicInfo::RELIC_LEGENDARY, MFRelicInfo::AFFECT_ALL_ENEMY);
        // Quality 9 is none of the named ones, which covers the fallback, and the class target
        // covers the row that shows a class in place of a text.
        Relic(7, "Mũ", 9, MFRelicInfo::AFFECT_TO_CLASS);
        popup = engine::Instantiate(engine::Resources::LoadTemplate(PopupRelics::kTemplatePath), canvas)
                    ->Get<PopupRelics>();
        // Showing the popup fills its list, so the relics must be registered before this. The
        // frame after it lets the rows be made.
        popup->show(true);
        RunFrames(1);
    }

    // Reads the data behind the pool and not the row objects, so a relic counts as listed even if
    // no row is drawn for it. An item of another type is skipped.
    std::vector<int> Listed() const {
        std::vector<int> ids;
        for (const PoolItem& item : popup->m_PoolRelics->adapter)
            if (const auto* row = item.As<std::shared_ptr<const MFRelicInfo>>())
                ids.push_back((*row)->m_RelicId);
        return ids;
    }
    // Gives null when the pool has no object for the index. The index is the place in the current
    // list, so it can mean another relic after a search.
    RelicItem* Row(int index) const {
        engine::SceneObject* go = popup->m_PoolRelics->getGameObject(index);
        return go ? go->Get<RelicItem>() : nullptr;
    }
    // An edit of the row's count field, ended as the developer leaves it.
    void Type(int index, const std::string& count) {
        engine::InputField* field = Row(index)->mInput.get();
        // The text is set between activating and deactivating the field, because a count is taken
        // over when the edit ends.
        field->ActivateInputField();
        field->SetText(count);
        field->DeactivateInputField();
    }

    PopupRelics* popup = nullptr;
};

// A relic missing from the set shows the count 0. Showing the rows must not add it to the set,
// which is why relicId is still empty at the end.
TEST_F(PopupRelicsTest, ShowingListsEveryRelicWithItsCountAndTarget) {
    EXPECT_EQ(Listed(), (std::vector<int>{12, 112, 5, 7}));
    RelicItem* first = Row(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->m_TextName->text(), "12 Đá Lửa");
    EXPECT_EQ(first->m_TextDesc->text(), "desc 12");
    EXPECT_EQ(first->mInput->text(), "0");
    EXPECT_EQ(first->m_TextAffect->text(), "T.Cả");
    EXPECT_EQ(Row(1)->m_TextAffect->text(), "H.Trước");
    EXPECT_EQ(Row(2)->m_TextAffect->text(), "Q.Địch");
    EXPECT_TRUE(Row(2)->m_GoAffectText->activeSelf());
    EXPECT_FALSE(Row(3)->m_GoAffectText->activeSelf());
    EXPECT_TRUE(Row(3)->m_GoAffectClass->activeSelf());
    EXPECT_TRUE(popup->relics->relicId.empty());
}

// relicId and number are parallel lists: the count at an index belongs to the id at the same
// index. Typing 3 twice for relic 12 updates one entry, a typed 0 still adds relic 112, and "x"
// adds nothing for relic 5, which gives {12, 112} and {3, 0}.
TEST_F(PopupRelicsTest, TypedCountsLandInTheSetOnceAndZeroStaysButIsFilteredOut) {
    Type(0, "3");
    Type(0, "3");
    Type(1, "0");
    Type(2, "x");  // not a number: nothing changes
    EXPECT_EQ(popup->relics->relicId, (std::vector<int32_t>{12, 112}));
    EXPECT_EQ(popup->relics->number, (std::vector<int32_t>{3, 0}));
    // The in-use filter looks at the count and not at presence in the set, so relic 112 with its 0
    // drops out and only 12 is left.
    popup->toggRelicUse->SetIsOn(true);
    popup->searchRelic("");
    EXPECT_EQ(Listed(), (std::vector<int>{12}));
    // The count shown comes back from the set when the popup is shown again.
    popup->show(false);
    popup->show(true);
    EXPECT_EQ(Row(0)->mInput->text(), "3");
}

// Names are lowered and stripped of accents, but the typed text is used as it is. So "da lua"
// finds "Đá Lửa", while "Đá" and "KHIEN" find nothing.
TEST_F(PopupRelicsTest, SearchesMatchFoldedNamesAndIdsAsTyped) {
    struct Case {
        const char* text;
        std::vector<int> ids;
    };
    const Case cases[] = {
        {"12", {12, 112, 5}},  // ids 12 and 112, and the name holding 12
        {"da lua", {12}},      // lowered and folded
        {"Đá", {}},            // the typed text is not folded
        {"KHIEN", {}},         // names are lowered, so capitals find nothing
        {"", {12, 112, 5, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        popup->mSearch->SetText(c.text);
        popup->searchRelic();
        EXPECT_EQ(Listed(), c.ids);
    }
}

// Row 3 has the unnamed quality 9 and must draw like a legendary one. The tag is checked through
// the static function and the colour on the row itself, so the two choices have to agree.
TEST_F(PopupRelicsTest, QualitiesDrawTheirTagAndColourWithAnyOtherAsLegendary) {
    struct Case {
        int index;
        const char* tag;
        engine::Color colour;
    };
    const Case cases[] = {{0, "tag_rare", RelicItem::COLOR_RARE},
                          {1, "tag_elite", RelicItem::COLOR_ELITE},
                          {2, "tag_legendary", RelicItem::COLOR_LEGENDARY},
                          {3, "tag_legendary", RelicItem::COLOR_LEGENDARY}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_STREQ(RelicItem::QualityTag(Row(c.index)->m_RelicInfo->m_RelicQuality), c.tag);
        EXPECT_EQ(Row(c.index)->m_TextName->color(), c.colour);
    }
}

}  // namespace
