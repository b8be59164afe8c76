// Relics on their widgets: the card's and the thumbnail's quality look and affect area, the picker's
// deal (rise, turn over, blocked taps), selection and confirm by position (613), counts that do not
// match the card slots, the bag and the single relic.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LabyrinthPopupFixture.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "frame/ScreenBoxes.h"
#include "frame/utils/UtilsScene.h"
#include "modes/labyrinth/MFCardRelicThumb.h"
#include "modes/labyrinth/MFMapData.h"
#include "modes/labyrinth/PopupMFPlayerHeroes.h"
#include "modes/labyrinth/PopupMFPlayerRelics.h"
#include "modes/labyrinth/PopupMFSelectRelic.h"
#include "modes/labyrinth/PopupMFShowRelic.h"
#include "requests/DataSender.h"

namespace {

using labyrinthtest::LabyrinthPopupFixture;

// True only for an object that is set and active together with all its parents, so a part on the
// hidden side of a card counts as not shown.
bool Shown(const engine::Ref<engine::SceneObject>& go) { return go && go->activeInHierarchy(); }

// Adds three relics that differ in quality and in affect area, so a mixed-up card shows in its
// colour, name or id.
class PopupMFSelectRelicTest : public LabyrinthPopupFixture {
protected:
    void SetUp() override {
        LabyrinthPopupFixture::SetUp();
        AddRelic(11, "Sword", MFRelicInfo::RELIC_RARE, MFRelicInfo::AFFECT_ALL);
        AddRelic(12, "Shield", MFRelicInfo::RELIC_ELITE, MFRelicInfo::AFFECT_FRONT_LINE);
        AddRelic(13, "Crown", MFRelicInfo::RELIC_LEGENDARY, MFRelicInfo::AFFECT_ALL_ENEMY);
    }
    PopupMFSelectRelic* Open(const std::vector<int>& ids) {
        // Each call makes a new floor, so a test that wants relics in the bag has to fill the map
        // after opening. The closed counter is not reset and adds up over several popups in one
        // test.
        map = std::make_shared<MFMapData>();
        PopupMFSelectRelic* popup = PopupMFSelectRelic::ShowUp(ids, map, {Hero(1, 101, 40)});
        if (popup) popup->m_CloseCb = [this] { ++closed; };
        return popup;
    }
    // Deals and turns every card over, past the blocked taps.
    PopupMFSelectRelic* OpenDealt(const std::vector<int>& ids) {
        PopupMFSelectRelic* popup = Open(ids);
        // 2.2 s is past the last card's turn and the end of the block on taps. The messages sent
        // until then are dropped, so a later TakeSent returns only what the test itself caused.
        RunFor(2.2f);
        TakeSent();
        return popup;
    }
    static float Y(MFCardRelic* card) { return card->transform()->localPosition().y; }
    template <class T>
    T* ViewOf(int relicId, const char* path) {
        // Builds a card or a thumbnail outside any popup. The relic is read from the table, so
        // AddRelic must have run for that id, and a template that does not load gives null for the
        // test to report.
        engine::SceneObject* go = Utils::LoadPrefabAndInstantiate(path, nullptr);
        T* view = go ? go->Get<T>() : nullptr;
        if (view) view->SetRelicInfo(DbManager::GetInstance().GetMfRelicInfo(relicId));
        return view;
    }
    std::shared_ptr<MFMapData> map;
    int closed = 0;
};

// 0 and 4 lie just outside the known qualities on either side. Both must fall back to the
// legendary look rather than leave a card without a colour.
TEST_F(PopupMFSelectRelicTest, QualitiesOutsideRareAndEliteLookLegendary) {
    const std::pair<int, engine::Color> cases[] = {
        {0, MFRelicView::COLOR_LEGENDARY},
        {MFRelicInfo::RELIC_RARE, MFRelicView::COLOR_RARE},
        {MFRelicInfo::RELIC_ELITE, MFRelicView::COLOR_ELITE},
        {MFRelicInfo::RELIC_LEGENDARY, MFRelicView::COLOR_LEGENDARY},
        {4, MFRelicView::COLOR_LEGENDARY}};
    for (const auto& [quality, colour] : cases) {
        // Each quality gets an id of its own, 100 to 104, so no case reads a relic left by another
        // or one from SetUp.
        AddRelic(100 + quality, "Q" + std::to_string(quality), quality, MFRelicInfo::AFFECT_ALL);
        auto* card = ViewOf<MFCardRelic>(100 + quality, MFCardRelic::kTemplatePath);
        ASSERT_TRUE(card);
        const engine::Color shown = card->m_TextName->color();
        EXPECT_EQ(shown.r, colour.r) << quality;
        EXPECT_EQ(shown.g, colour.g) << quality;
        EXPECT_EQ(shown.b, colour.b) << quality;
        EXPECT_EQ(card->m_TextName->text(), "Q" + std::to_string(quality));
    }
}

// Card and thumbnail share the rule for which part to show and differ in two types only: for an
// enemy-wide relic and for any single ally the thumbnail has a text and the card has nothing. Type
// 9 is unknown and shows no part on either.
TEST_F(PopupMFSelectRelicTest, TheAffectAreaShowsOnePartByTypeAndOnlyTheThumbnailNamesEnemiesAndAllies) {
    struct Case {
        int type;
        const char* part;  // "Text", "HeroHead", "Faction", "Class" or "" for none
        std::string cardText;
        std::string thumbText;
    } cases[] = {
        {MFRelicInfo::AFFECT_ALL, "Text", "T.Cả", "T.Cả"},
        {MFRelicInfo::AFFECT_TO_HERO, "HeroHead", "", ""},
        {MFRelicInfo::AFFECT_FRONT_LINE, "Text", "H.Trước", "H.Trước"},
        {MFRelicInfo::AFFECT_BACK_LINE, "Text", "H.Sau", "H.Sau"},
        {MFRelicInfo::AFFECT_TO_FACTION, "Faction", "", ""},
        {MFRelicInfo::AFFECT_TO_CLASS, "Class", "", ""},
        {MFRelicInfo::AFFECT_ALL_ENEMY, "", "", "Q.Địch"},
        {MFRelicInfo::AFFECT_ANY_ALLY, "", "", "1.Đ.Minh"},
        {9, "", "", ""},
    };
    // Joins the names of all visible parts, so two parts shown at once give a string such as
    // "TextFaction" and fail the comparison.
    auto parts = [](MFRelicView* v) {
        std::string shown;
        if (Shown(v->m_GoAffectText)) shown += "Text";
        if (Shown(v->m_GoAffectHeroHead)) shown += "HeroHead";
        if (Shown(v->m_GoAffectFaction)) shown += "Faction";
        if (Shown(v->m_GoAffectClass)) shown += "Class";
        return shown;
    };
    for (const Case& c : cases) {
        AddRelic(200 + c.type, "A", MFRelicInfo::RELIC_RARE, c.type, "[2]");
        auto* card = ViewOf<MFCardRelic>(200 + c.type, MFCardRelic::kTemplatePath);
        auto* thumb = ViewOf<MFCardRelicThumb>(200 + c.type, MFCardRelicThumb::kTemplatePath);
        ASSERT_TRUE(card && thumb);
        // The card is turned face up first, since its parts are judged with their parents and
        // would read as hidden on a covered front.
        card->ShowCardFont(card->m_RelicInfo);
        EXPECT_EQ(parts(card), c.part) << c.type;
        if (!c.cardText.empty()) {
            EXPECT_EQ(card->m_TextAffect->text(), c.cardText) << c.type;
        }
        // A case with a text for the thumbnail expects the text part there, whatever the card
        // shows. For the enemy-wide type that means "" on the card and "Text" on the thumbnail.
        const std::string thumbPart = c.thumbText.empty() ? c.part : "Text";
        EXPECT_EQ(parts(thumb), thumbPart) << c.type;
        if (!c.thumbText.empty()) {
            EXPECT_EQ(thumb->m_TextAffect->text(), c.thumbText) << c.type;
        }
    }
}

// Follows the deal on one running clock, first the rise and then the turn, and checks all three
// cards at each moment so that a card moving too early fails as well.
TEST_F(PopupMFSelectRelicTest, CardsRiseOneAfterAnotherTurnOverAsTheyArriveAndTapsWaitOneAndAHalfSeconds) {
    PopupMFSelectRelic* popup = Open({11, 12, 13});
    ASSERT_TRUE(popup);
    ASSERT_EQ(popup->m_ListCardRelic.size(), 3u);
    std::vector<MFCardRelic*> cards;
    for (auto& c : popup->m_ListCardRelic) cards.push_back(c.get());
    // Open runs no frames, so this is still the point where the cards wait below the screen before
    // the deal.
    const float hide = Y(cards[0]);
    EXPECT_LT(hide, -800.f);
    // Each card leaves the hide point only once its own wait is over.
    const struct {
        float at;
        int rising;  // cards below this index have left the hide point
    } steps[] = {{0.07f, 0}, {0.15f, 1}, {0.35f, 2}, {0.55f, 3}};
    int frames = 0;
    // Runs whole frames from the opening up to time t.
    auto runTo = [this, &frames](float t) {
        // Counts frames from the opening and never starts over, so the times in both tables are
        // absolute and must go upwards.
        for (; static_cast<float>(frames) * kFrame < t; ++frames) RunFrames(1);
    };
    for (const auto& s : steps) {
        runTo(s.at);
        // Cards below the index have moved and the others have not. The margin of 1 keeps a
        // rounding difference from counting as movement.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Y(cards[i]) > hide + 1, i < s.rising) << "card " << i << " at " << s.at;
    }
    // Turned over 0.5 s after arriving: 1.1, 1.3 and 1.5 s.
    const struct {
        float at;
        int open;
    } turns[] = {{1.05f, 0}, {1.15f, 1}, {1.35f, 2}, {1.45f, 2}, {1.58f, 3}};
    // 1.45 s repeats the count of 1.35 s to show that the third card does not turn ahead of its
    // time.
    for (const auto& t : turns) {
        runTo(t.at);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Shown(cards[i]->m_GoCardFront), i < t.open) << "card " << i << " at " << t.at;
    }
    EXPECT_FLOAT_EQ(Y(cards[0]), 60.f) << "back at its place";
    EXPECT_EQ(cards[1]->GetRelicId(), 12);
    EXPECT_EQ(cards[2]->m_RelicInfo->m_StrName, "Crown");
}

// Dealt, on the 1136 x 640 screen: the three cards, the heroes and bag buttons and the confirm button
// lie whole on the screen and apart.
TEST_F(PopupMFSelectRelicTest, TheDealtCardsAndButtonsLieOnTheScreenApart) {
    PopupMFSelectRelic* popup = OpenDealt({11, 12, 13});
    ASSERT_TRUE(popup);
    engine::SceneObject* content = popup->sceneObject()->FindChild("Content");
    ASSERT_NE(content, nullptr);
    // Pairs each object with its path below Content, so a piece can be named in the result.
    std::vector<std::pair<std::string, const engine::SceneObject*>> shown;
    for (const char* path :
         {"Cards/Card0", "Cards/Card1", "Cards/Card2", "ButtonHeroes", "ButtonBag", "ButtonConfirm"})
        shown.emplace_back(path, content->FindChild(path));
    // Comparing with an empty list instead of asking whether it is empty makes a failure print the
    // faults themselves.
    EXPECT_EQ(screenboxes::Faults(shown), std::vector<std::string>{});
}

// The same tap is tried at 1.4 s and at 1.55 s, on either side of the limit. The first must leave
// no selection behind, not even one that takes effect later.
TEST_F(PopupMFSelectRelicTest, TapsBeforeOneAndAHalfSecondsAreRefused) {
    PopupMFSelectRelic* popup = Open({11, 12, 13});
    ASSERT_TRUE(popup);
    RunFor(1.4f);
    popup->m_ListCardRelic[0]->OnClick();
    EXPECT_EQ(popup->SelectedCard(), -1);
    EXPECT_TRUE(popup->IsBlockClick());
    RunFor(0.15f);
    EXPECT_FALSE(popup->IsBlockClick());
    popup->m_ListCardRelic[0]->OnClick();
    EXPECT_EQ(popup->SelectedCard(), 0);
}

// The relics are offered as 13, 11, 12, so position and id cannot be confused: the card at
// position 1 holds relic 11.
TEST_F(PopupMFSelectRelicTest, SelectingSwitchingAndConfirmingSendsTheCardsPositionAndTheReplyCloses) {
    PopupMFSelectRelic* popup = OpenDealt({13, 11, 12});
    ASSERT_TRUE(popup);
    EXPECT_FALSE(Shown(popup->m_GoButtonConfirm));
    EXPECT_FALSE(Shown(popup->m_GoBoxDesc));
    // The button is hidden at this point, but its handler can still be called and has to refuse by
    // itself.
    popup->ButtonConfirmClick();
    RunFrames(2);
    EXPECT_TRUE(TakeSent().empty()) << "nothing chosen";

    auto& cards = popup->m_ListCardRelic;
    cards[0]->OnClick();
    // The selection plays out before the card settles into its loop, so the clock runs before the
    // animation is read.
    RunFor(0.2f);
    EXPECT_EQ(Playing(cards[0]->m_SpineCard), "Loop");
    cards[0]->OnClick();
    EXPECT_EQ(popup->SelectedCard(), 0) << "the selected card again changes nothing";
    cards[1]->OnClick();
    RunFor(0.2f);
    EXPECT_EQ(popup->SelectedCard(), 1);
    EXPECT_EQ(Playing(cards[0]->m_SpineCard), "Loop_opened") << "the first card rests again";
    EXPECT_EQ(Playing(cards[1]->m_SpineCard), "Loop");
    EXPECT_TRUE(Shown(popup->m_GoButtonConfirm));
    // There is one confirm button for all cards, and it moves to the x of the selected one.
    EXPECT_FLOAT_EQ(popup->m_GoButtonConfirm->transform()->position().x, cards[1]->transform()->position().x);
    EXPECT_EQ(popup->m_TextDesc->text(), "Desc Sword");

    popup->ButtonConfirmClick();
    RunFrames(2);
    EXPECT_EQ(TakeSent(), (Sent{{DataSender::MF_CHOOSE_RELIC, {1}}})) << "the position, not the relic id 11";
    // The second reply arrives while the popup is still hiding. Without a guard the close callback
    // would run twice.
    Deliver(DataSender::MF_CHOOSE_RELIC, shoptest::NumbersBytes({11}));
    Deliver(DataSender::MF_CHOOSE_RELIC, shoptest::NumbersBytes({11}));
    RunFor(1.f);
    EXPECT_EQ(closed, 1) << "a second reply while hiding closes nothing more";
    EXPECT_FALSE(engine::SceneObject::FindFirst<PopupMFSelectRelic>());
}

// The number of cards dealt is the smaller of the offer and the three card places. Two relics
// leave the third card switched off, a fourth relic is dropped, and an empty offer still opens the
// popup with no card.
TEST_F(PopupMFSelectRelicTest, OfferedAndSlotCountsThatDifferDealTheFewerAndLogIt) {
    struct Case {
        std::vector<int> ids;
        size_t dealt;
    } cases[] = {{{12, 13}, 2}, {{11, 12, 13, 11}, 3}, {{}, 0}};
    for (const Case& c : cases) {
        // The log is shared by the cases, so an old line could otherwise satisfy the check of the
        // next one.
        log.Clear();
        PopupMFSelectRelic* popup = Open(c.ids);
        ASSERT_TRUE(popup);
        RunFor(2.2f);
        // None of the cases offers exactly three relics, so the error is expected each time, for
        // example "2/3" for the first.
        EXPECT_EQ(log.Contains(engine::LogType::Error,
                               "Count relic and card not match " + std::to_string(c.ids.size()) + "/3"),
                  c.ids.size() != 3);
        for (size_t i = 0; i < 3; ++i) {
            MFCardRelic* card = popup->m_ListCardRelic[i].get();
            EXPECT_EQ(card->sceneObject()->activeSelf(), i < c.dealt) << i;
            if (i < c.dealt) {
                EXPECT_EQ(card->GetRelicId(), c.ids[i]);
            }
        }
        // A deal of the wrong size must still be usable: the second card can be chosen, and its
        // position is sent as usual.
        if (c.dealt > 1) {
            TakeSent();
            popup->m_ListCardRelic[1]->OnClick();
            popup->ButtonConfirmClick();
            RunFrames(2);
            EXPECT_EQ(TakeSent(), (Sent{{DataSender::MF_CHOOSE_RELIC, {1}}}));
        }
        // Removes the popup and lets a frame pass, so the next case does not run beside it.
        engine::Destroy(popup->sceneObject());
        RunFrames(1);
    }
}

// The unknown relic keeps its place and its id and only borrows the default name. Leaving it out
// would shift relic 12 to position 1, and the position is what a confirm sends.
TEST_F(PopupMFSelectRelicTest, AnOfferedIdWithoutARowShowsADefaultRelicWithThatId) {
    PopupMFSelectRelic* popup = OpenDealt({11, 77, 12});
    ASSERT_TRUE(popup);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Relic id not found: 77"));
    EXPECT_EQ(popup->m_ListCardRelic[1]->GetRelicId(), 77);
    EXPECT_EQ(popup->m_ListCardRelic[1]->m_RelicInfo->m_StrName, "Relic name");
}

TEST_F(PopupMFSelectRelicTest, TheBagListsTheFloorsKnownRelicsOrTheEmptyBox) {
    PopupMFPlayerRelics* empty = PopupMFPlayerRelics::ShowUp({});
    ASSERT_TRUE(empty);
    RunFrames(2);
    EXPECT_TRUE(Shown(empty->m_GoBoxNoRelics));
    EXPECT_FALSE(Shown(empty->m_GoBoxRelics));
    // The empty bag has to be gone before the button opens another one, because FindFirst could
    // return either.
    engine::Destroy(empty->sceneObject());
    RunFrames(1);

    PopupMFSelectRelic* popup = OpenDealt({11, 12, 13});
    ASSERT_TRUE(popup);
    // Set after the popup is open: it holds the same map object and reads the list when the button
    // is clicked.
    map->m_ListRelicId = {13, 99, 11};
    popup->ButtonBagClick();
    RunFrames(3);
    auto* bag = engine::SceneObject::FindFirst<PopupMFPlayerRelics>();
    ASSERT_TRUE(bag);
    EXPECT_TRUE(Shown(bag->m_GoBoxRelics));
    EXPECT_FALSE(Shown(bag->m_GoBoxNoRelics));
    std::vector<int> shown;
    // A thumbnail without a relic is left out, so only filled ones count. They follow the floor's
    // own order, 13 before 11, not the order of ids.
    for (auto* thumb : bag->sceneObject()->FindAllInChildren<MFCardRelicThumb>())
        if (thumb->m_RelicInfo) shown.push_back(thumb->GetRelicId());
    EXPECT_EQ(shown, (std::vector<int>{13, 11})) << "the unknown id is skipped";
}

// Nothing is dealt here, so the card must be face up with its description from the start, already
// in the resting loop of an opened card.
TEST_F(PopupMFSelectRelicTest, AThumbnailOpensTheRelicFaceUpWithItsDescription) {
    auto* thumb = ViewOf<MFCardRelicThumb>(13, MFCardRelicThumb::kTemplatePath);
    ASSERT_TRUE(thumb);
    thumb->OnClick();
    RunFrames(2);
    auto* single = engine::SceneObject::FindFirst<PopupMFShowRelic>();
    ASSERT_TRUE(single);
    EXPECT_TRUE(Shown(single->m_CardRelic->m_GoCardFront));
    EXPECT_FALSE(Shown(single->m_CardRelic->m_GoCardBack));
    EXPECT_TRUE(Shown(single->m_GoBoxDesc));
    EXPECT_EQ(single->m_TextDesc->text(), "Desc Crown");
    EXPECT_EQ(Playing(single->m_CardRelic->m_SpineCard), "Loop_opened");
    int closedSingle = 0;
    single->m_CloseCb = [&closedSingle] { ++closedSingle; };
    // No frame runs between the call and the check, so closing has to report back at once.
    single->ClosePopup();
    EXPECT_EQ(closedSingle, 1);
}

// The heroes given to the picker are passed on, here the single one from Open. The list is opened
// for viewing, so it comes without the revive group.
TEST_F(PopupMFSelectRelicTest, TheHeroesButtonListsTheHeroesWithoutTheReviveGroup) {
    PopupMFSelectRelic* popup = OpenDealt({11, 12, 13});
    ASSERT_TRUE(popup);
    popup->ButtonHeroesClick();
    RunFrames(2);
    auto* heroes = engine::SceneObject::FindFirst<PopupMFPlayerHeroes>();
    ASSERT_TRUE(heroes);
    EXPECT_EQ(heroes->_listMFHeroHead.size(), 1u);
    EXPECT_FALSE(Shown(heroes->m_GroupRevine));
}

}  // namespace
