// The shelter mission panel: its id block, the offers and requirement groups it reads, the pages of
// its board, the exchange popup's checks (every consumable row, a hero given once) and what an
// exchange reply does to the collection.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Canvas.h"
#include "engine/SceneObject.h"
#include "engine/SortingLayers.h"
#include "engine/Text.h"
#include "engine/Url.h"
#include "events/EventTestSupport.h"
#include "eventtemplates/KvShelterTestSupport.h"
#include "eventtemplates/shelter/KvEasterPrayEvent.h"
#include "eventtemplates/shelter/KvShelterHero.h"
#include "eventtemplates/shelter/KvShelterMissionEvent.h"
#include "eventtemplates/shelter/PopupShelterExchangeHero.h"
#include "frame/popups/PopupMessage.h"
#include "frame/timers/TextCountdown.h"
#include "frame/widgets/DotIndicator.h"
#include "frame/widgets/ToggleScript.h"
#include "frame/popups/Toast.h"
#include "heroes/CanvasHeroPrefab.h"
#include "heroes/HeroDetail.h"
#include "items/fusion/HeroMaterialInput.h"
#include "state/items/ItemEquipment.h"
#include "state/items/ItemMaterial.h"
#include "state/items/PlayerInventory.h"
#include "state/models/HeroModel.h"

namespace {

// Must agree with the 5301 written out in kDetailUrl and in the exchange URLs expected further
// down.
constexpr int kEventId = 5301;
constexpr const char* kDetailUrl = "http://ev.test/events/detail/5301?userId=42";

// One offer as the service writes it. toItem and fromItem are texts that hold JSON arrays, and
// fromItem is pasted in unescaped, so it must contain no quotes. An empty url selects the default
// exchange address, so an offer that really has no URL has to be written by hand.
std::string OfferJson(int id, const std::string& fromItem, const std::string& url = "") {
    // Only the offer id is filled in here; the three placeholders stay for the panel to replace.
    // Offer 4 gives "events/shelter/{eventId}/4?items={selectedItem}&sessionId={sessionId}".
    const std::string next = url.empty() ? "events/shelter/{eventId}/" + std::to_string(id) +
                                               "?items={selectedItem}&sessionId={sessionId}"
                                         : url;
    return R"({"id": )" + std::to_string(id) + R"(, "heroId": 3, "buttonLabel": "Shelter", "urlNext": ")" + next +
           R"(", "toItem": "[1,500]", "fromItem": ")" + fromItem + R"("})";
}
std::string DetailJson(const std::vector<std::string>& offers) {
    std::string list;
    // The comma goes before each offer except the first; no offers at all still gives a valid
    // empty list.
    for (const auto& o : offers) list += (list.empty() ? "" : ",") + o;
    return R"({"image": "", "list": [)" + list + "]}";
}
// The ids run from 1 to n, which lets the paging test tell offers apart by id. The default
// requirement is two heroes with no condition on them.
std::string Offers(int n, const std::string& fromItem = "[[2,0,0,0,0,0,0]]") {
    std::vector<std::string> offers;
    for (int i = 1; i <= n; ++i) offers.push_back(OfferJson(i, fromItem));
    return DetailJson(offers);
}

// The panel is opened once per test in SetUp. Tests then feed it replies through Detail or Reply,
// or call its click handlers directly, and read back the requests, the popup and the shared
// PlayerInventory.
class KvShelterMissionEventTest : public kvtest::ShelterFixture {
protected:
    void SetUp() override {
        ShelterFixture::SetUp();
        eventtest::AddConsumables({11, 12});
        panel = Open<KvShelterMissionEvent>(KvShelterMissionEvent::kTemplatePath, kEventId);
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use panel
        // without checking it again.
        ASSERT_NE(panel, nullptr);
        // Reading the sent requests also clears them. Those made by opening are kept in
        // sentOnOpen, and each test starts with nothing pending.
        std::vector<std::string> urls;
        SentIds(&urls);
        sentOnOpen = urls;
    }
    void Detail(const std::string& body) { Reply(KvShelterMissionEvent::SV_LOAD_EVENT_DETAIL(), body); }

    // Puts a hero into the global inventory. The defaults are four stars and no weapon, so it
    // meets both a free group and a four-star one. Loops that reuse an id have to remove the hero
    // after each pass.
    static std::shared_ptr<HeroModel> Hero(int64_t id, int star = 4, int weaponKey = -1) {
        auto hero = std::make_shared<HeroModel>();
        hero->m_HeroId = id;
        hero->m_Star = star;
        hero->m_WeaponKey = weaponKey;
        PlayerInventory::GetInstance().AddHeroModel(hero);
        return hero;
    }
    static bool Owns(int64_t id) { return PlayerInventory::GetInstance().GetHeroModelById(id) != nullptr; }

    // Goes through ParseOffers and the click handler without loading a board, so no detail reply
    // is needed. FindFirst returns whichever popup it meets first, so an earlier popup must be
    // closed and gone before this is called again.
    PopupShelterExchangeHero* OpenOffer(const std::string& fromItem) {
        const auto offers = KvShelterMissionEvent::ParseOffers(DetailJson({OfferJson(1, fromItem)}));
        // EXPECT rather than ASSERT, because gtest's ASSERT macros need a function that returns
        // void; the check below then leaves with null.
        EXPECT_EQ(offers.size(), 1u);
        if (offers.empty()) return nullptr;
        panel->ExchangeHeroClick(offers[0]);
        RunFrames(1);
        return engine::SceneObject::FindFirst<PopupShelterExchangeHero>();
    }
    // Takes the requests sent since the last read, so a call whose result is dropped serves to
    // clear them.
    std::vector<std::string> SentUrls() {
        std::vector<std::string> urls;
        SentIds(&urls);
        return urls;
    }
    // The page dot that is on; -1 for none.
    int DotOn() const {
        const auto& dots = panel->m_DotIndicator->m_LstDotObject;
        for (size_t i = 0; i < dots.size(); ++i)
            if (auto* toggle = dots[i] ? dots[i]->Get<ToggleScript>() : nullptr; toggle && toggle->m_IsOn)
                return static_cast<int>(i);
        return -1;
    }
    // One entry per slot, in board order; a null slot counts as hidden, so the length stays equal
    // to the number of slots.
    std::vector<bool> SlotsShown() const {
        std::vector<bool> shown;
        for (const auto& slot : panel->m_ListGoShelterHero) shown.push_back(slot && slot->sceneObject()->activeSelf());
        return shown;
    }

    KvShelterMissionEvent* panel = nullptr;
    std::vector<std::string> sentOnOpen;
};

// Ids are handed out in blocks of 100, with the class's own messages at +1 and +2. With the
// shelter block at 10100, the detail is 10101, the exchange 10102, and the Easter class, first
// asked for here, gets 10200.
TEST_F(KvShelterMissionEventTest, TheClassTakesOneIdBlockAtFirstUseAndKeepsIt) {
    const int shelter = KvShelterMissionEvent::SV_STARTER();
    EXPECT_EQ(shelter, 10100) << "the first block of the run";
    EXPECT_EQ(KvShelterMissionEvent::SV_LOAD_EVENT_DETAIL(), shelter + 1);
    EXPECT_EQ(KvShelterMissionEvent::SV_EXCHANGE_HERO(), shelter + 2);
    EXPECT_EQ(KvEasterPrayEvent::SV_STARTER(), shelter + 100) << "the next class opened";
    auto* again = Open<KvShelterMissionEvent>(KvShelterMissionEvent::kTemplatePath, kEventId);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(KvShelterMissionEvent::SV_STARTER(), shelter) << "reopening keeps the block";
}

TEST_F(KvShelterMissionEventTest, TheHeadlineHidesTheContentAndAsksForTheDetail) {
    EXPECT_EQ(sentOnOpen, (std::vector<std::string>{kDetailUrl}));
    EXPECT_FALSE(panel->m_GoContent->activeSelf());
    Detail(Offers(2));
    EXPECT_TRUE(panel->m_GoContent->activeSelf());
    EXPECT_EQ(panel->m_TextTimeCaption->text(), "Ends in");
    EXPECT_EQ(panel->m_CountdownText->GetTimeLeft(), 3661);
    // The number of offers is logged at Error level, and the check matches the level as well as
    // the text.
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "--------- Total hero exchange: 2"));
}

// The bodies are unparsable text, an array, a string and nothing. None is an object, so the
// content stays hidden; "{}" has to come last because it shows the content.
TEST_F(KvShelterMissionEventTest, ADetailThatIsNoObjectChangesNothing) {
    for (const char* body : {"not json", "[1,2]", "\"list\"", ""}) {
        SCOPED_TRACE(body);
        Detail(body);
        EXPECT_FALSE(panel->m_GoContent->activeSelf());
        EXPECT_TRUE(panel->_listExchangeHeroElement.empty());
    }
    Detail("{}");
    EXPECT_TRUE(panel->m_GoContent->activeSelf()) << "an object without a list is an empty board";
    EXPECT_EQ(SlotsShown(), (std::vector<bool>{false, false, false}));
}

TEST_F(KvShelterMissionEventTest, OddlyTypedOffersReadAsEmptyValues) {
    // A list that is an object gives no offers, while three entries that are not objects still
    // give three blank ones. The last row puts the largest 64-bit value, negatives and a number
    // beyond 32 bits into one hero group.
    const struct {
        const char* body;
        size_t offers;
    } cases[] = {
        {R"({"list": {"id": 1}})", 0},
        {R"({"list": [1, "two", null]})", 3},
        {R"({"list": [{"id": "7", "heroId": [], "fromItem": 5, "toItem": {}, "urlNext": 9}]})", 1},
        {R"({"list": [{"fromItem": "[[9223372036854775807,1,-5,2,-1,3,99999999999]]"}]})", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        Detail(c.body);
        EXPECT_EQ(panel->_listExchangeHeroElement.size(), c.offers);
        for (const auto& offer : panel->_listExchangeHeroElement) {
            EXPECT_TRUE(offer.m_UrlNext.empty());
            EXPECT_TRUE(offer.m_ListDataReward.empty());
        }
        for (size_t i = 0; i < panel->_listExchangeHeroElement.size(); ++i) {
            // Calls the panel's handler directly: a slot's button refuses an offer without a URL,
            // but this path opens the popup even for the blank ones.
            panel->ExchangeHeroClick(panel->_listExchangeHeroElement[i]);
            RunFrames(1);
            auto* popup = engine::SceneObject::FindFirst<PopupShelterExchangeHero>();
            ASSERT_NE(popup, nullptr);
            // No result is checked here; the submit only has to survive requirements that are
            // empty or out of range.
            popup->ButtonSubmitClick();
            popup->ButtonCloseClick();
            RunFor(1);
        }
    }
    // The panel still holds the last case. All seven numbers were kept as read, odd values
    // included, since parsing does not filter them.
    EXPECT_EQ(panel->_listExchangeHeroElement[0].m_ListDataHeroRequire.size(), 7u);
}

TEST_F(KvShelterMissionEventTest, HeroRequirementsAreReadInWholeGroupsOfSeven) {
    // Casts for 999, the value a requirement carries when it asks for no faction or class.
    const auto faction = [](int v) { return static_cast<HeroFaction>(v); };
    const auto clazz = [](int v) { return static_cast<HeroClass>(v); };
    // A group is a count followed by three pairs of type and value, where type 1 is the star, 2
    // the faction and 3 the class. So 2,1,5,2,3,3,4 asks for two heroes with star 5, faction 3 and
    // class 4. Leftover numbers are dropped: 14 give two groups, 13 give one, 6 give none.
    const struct {
        std::vector<int64_t> numbers;
        size_t groups;
        int count, star;
        HeroFaction faction;
        HeroClass clazz;
    } cases[] = {
        {{2, 1, 5, 2, 3, 3, 4}, 1, 2, 5, HeroFaction::FORTRESS, HeroClass::RANGER},
        {{1, 0, 0, 0, 0, 0, 0}, 1, 1, -1, faction(999), clazz(999)},
        {{1, 1, 3, 9, 9, 1, 6}, 1, 1, 6, faction(999), clazz(999)},  // unknown type ignored, later star wins
        {{3, 2, 0, 3, 0, 0, 0}, 1, 3, -1, faction(999), clazz(999)}, // 0 asks for no faction nor class
        {std::vector<int64_t>(14, 1), 2, 1, 1, faction(999), clazz(999)},
        {std::vector<int64_t>(13, 1), 1, 1, 1, faction(999), clazz(999)},
        {std::vector<int64_t>(6, 1), 0, 0, 0, faction(999), clazz(999)},
        {{}, 0, 0, 0, faction(999), clazz(999)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.numbers));
        const auto reqs = KvShelterMissionEvent::ReadHeroRequirements(c.numbers);
        ASSERT_EQ(reqs.size(), c.groups);
        // The rows with no groups leave nothing to compare, so their count and star of 0 are only
        // fillers.
        if (reqs.empty()) continue;
        // The seven numbers have no place for a particular hero, so the key stays at -1.
        EXPECT_EQ(reqs[0].m_HeroKey, -1);
        EXPECT_EQ(reqs[0].m_Number, c.count);
        EXPECT_EQ(reqs[0].m_HeroStar, c.star);
        EXPECT_EQ(reqs[0].m_HeroFaction, c.faction);
        EXPECT_EQ(reqs[0].m_HeroClazz, c.clazz);
    }
}

TEST_F(KvShelterMissionEventTest, FromItemGivesTheHeroesThenTheConsumables) {
    // The first inner list is the heroes and the second the consumables; a third, like [9,9], is
    // ignored. Text that is no JSON, or a flat [1,2,3], leaves both empty.
    const struct {
        const char* fromItem;
        std::vector<int64_t> heroes, items;
    } cases[] = {
        {"[[2,0,0,0,0,0,0]]", {2, 0, 0, 0, 0, 0, 0}, {}},
        {"[[1,1,5,0,0,0,0],[3,1,11,50]]", {1, 1, 5, 0, 0, 0, 0}, {3, 1, 11, 50}},
        {"[[1,0,0,0,0,0,0],[3,1,11,5],[9,9]]", {1, 0, 0, 0, 0, 0, 0}, {3, 1, 11, 5}},
        {"[]", {}, {}},
        {"oops", {}, {}},
        {"[1,2,3]", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fromItem);
        const auto offers = KvShelterMissionEvent::ParseOffers(DetailJson({OfferJson(1, c.fromItem)}));
        ASSERT_EQ(offers.size(), 1u);
        EXPECT_EQ(offers[0].m_ListDataHeroRequire, c.heroes);
        EXPECT_EQ(offers[0].m_ListDataItemRequire, c.items);
        // The reward and label are the ones OfferJson wrote, so a bad fromItem spoils neither the
        // offer nor its other fields.
        EXPECT_EQ(offers[0].m_ListDataReward, (std::vector<int64_t>{1, 500}));
        EXPECT_EQ(offers[0].m_StrAction, "Shelter");
    }
    // A real array in place of the text holding one reads as nothing.
    const auto nested = KvShelterMissionEvent::ParseOffers(R"({"list": [{"id": 1, "fromItem": [[2,0,0,0,0,0,0]]}]})");
    ASSERT_EQ(nested.size(), 1u);
    EXPECT_TRUE(nested[0].m_ListDataHeroRequire.empty());
}

TEST_F(KvShelterMissionEventTest, SevenOffersOnThreeSlotsMakeThreePages) {
    Detail(Offers(7));
    // The page size is the number of slots on the board. Seven offers on three slots round up to
    // three pages, the last holding one.
    ASSERT_EQ(panel->PageSize(), 3);
    EXPECT_EQ(panel->_totalPage, 3);
    // The first offer of a page is page * 3 + 1, which gives 1, 4 and 7. The previous button is
    // off on the first page and the next button on the last.
    const struct {
        int page;
        std::vector<bool> slots;
        bool prev, next;
        int firstOffer;
    } pages[] = {{0, {true, true, true}, false, true, 1},
                 {1, {true, true, true}, true, true, 4},
                 {2, {true, false, false}, true, false, 7}};
    for (const auto& p : pages) {
        SCOPED_TRACE(p.page);
        EXPECT_EQ(panel->_currentPageIdx, p.page);
        EXPECT_EQ(panel->m_DotIndicator->m_LstDotObject.size(), 3u);
        EXPECT_EQ(DotOn(), p.page);
        EXPECT_EQ(SlotsShown(), p.slots);
        EXPECT_EQ(panel->m_GoButtonPrev->activeSelf(), p.prev);
        EXPECT_EQ(panel->m_GoButtonNext->activeSelf(), p.next);
        EXPECT_EQ(panel->m_ListGoShelterHero[0]->_heroExchangeElm.m_ItemId, p.firstOffer);
        // Pressed on the last page too, so the third press must be refused; the check after the
        // loop confirms it.
        panel->ButtonNextClick();
    }
    EXPECT_EQ(panel->_currentPageIdx, 2) << "no page after the last";

    // A reload with fewer pages keeps the index: an empty board with the previous button only.
    Detail(Offers(2));
    EXPECT_EQ(panel->_currentPageIdx, 2);
    EXPECT_EQ(SlotsShown(), (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(panel->m_GoButtonPrev->activeSelf());
    EXPECT_FALSE(panel->m_GoButtonNext->activeSelf());
    // Two offers make one page but the index is still 2, so it takes two presses to get back to
    // the page that has them.
    panel->ButtonPrevClick();
    panel->ButtonPrevClick();
    EXPECT_EQ(panel->_currentPageIdx, 0);
    EXPECT_EQ(SlotsShown(), (std::vector<bool>{true, true, false}));
    // Already on the first page, so the press must leave the index at 0 rather than make it
    // negative.
    panel->ButtonPrevClick();
    EXPECT_EQ(panel->_currentPageIdx, 0);
}

TEST_F(KvShelterMissionEventTest, TheFiguresAreDrawnInTheBoardsCanvasLayerUnderThePopups) {
    // The layer names used below have to be defined before a canvas is put on them.
    engine::SortingLayers::Define({"Default", "Character", "Canvas", "CanvasExpend"});
    for (const char* layer : {"Default", "Canvas"}) {
        SCOPED_TRACE(layer);
        // The second pass finds the canvas added by the first and only changes its layer.
        auto* board = canvas->Get<engine::Canvas>() ? canvas->Get<engine::Canvas>() : canvas->Add<engine::Canvas>();
        board->SetSortingLayer(layer);
        // The detail is sent again after each layer change, since the figure takes its layer from
        // the board when the slot is filled.
        Detail(Offers(1));
        auto* figure = panel->m_ListGoShelterHero[0]->m_CanvasHeroPrefab.get();
        ASSERT_NE(figure, nullptr);
        auto* figureCanvas = figure->sceneObject()->Get<engine::Canvas>();
        ASSERT_NE(figureCanvas, nullptr);
        EXPECT_EQ(figureCanvas->sortingLayer(), layer);
        EXPECT_EQ(figureCanvas->sortingOrder(), 1);
        // Passes both when the figure has no detail object and when that object is switched off.
        EXPECT_FALSE(figure->heroDetail && figure->heroDetail->sceneObject()->activeSelf()) << "no name label";
    }
}

TEST_F(KvShelterMissionEventTest, AnOfferWithoutUrlShowsTheInactiveButtonAndCannotBeTaken) {
    // The second offer is written out because OfferJson would replace its empty URL with the
    // default one.
    Detail(DetailJson({OfferJson(1, "[[1,0,0,0,0,0,0]]"),
                       R"({"id": 2, "heroId": 4, "buttonLabel": "Closed", "urlNext": "", "toItem": "[1,5]", "fromItem": "[[1,0,0,0,0,0,0]]"})"}));
    KvShelterHero* open = panel->m_ListGoShelterHero[0].get();
    KvShelterHero* closed = panel->m_ListGoShelterHero[1].get();
    EXPECT_TRUE(open->m_GoButtonAction->activeSelf());
    EXPECT_FALSE(open->m_GoButtonActionIa->activeSelf());
    EXPECT_FALSE(closed->m_GoButtonAction->activeSelf());
    EXPECT_TRUE(closed->m_GoButtonActionIa->activeSelf());
    EXPECT_EQ(closed->m_TextActionIa->text(), "Closed");
    // Calls the handler although its button is hidden, which proves that the handler itself
    // refuses an offer without a URL.
    closed->ButtonActionClick();
    RunFrames(1);
    EXPECT_EQ(engine::SceneObject::FindFirst<PopupShelterExchangeHero>(), nullptr);
    open->ButtonActionClick();
    RunFrames(1);
    auto* popup = engine::SceneObject::FindFirst<PopupShelterExchangeHero>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->m_ActionLabel->text(), "Shelter");
    EXPECT_EQ(popup->m_TitleReward->text(), "Reward");
    EXPECT_EQ(popup->_listHeroMaterialInput.size(), 1u);
}

TEST_F(KvShelterMissionEventTest, OneInputPerGroupAndOneRowPerConsumable) {
    // Fourteen numbers make two inputs; of thirteen, the last six are dropped and one input
    // remains. Consumables come in fours, so eight numbers make two rows, and in 3,1,11,5 the key
    // is 11 and the amount 5.
    const struct {
        const char* fromItem;
        size_t inputs, rows;
    } cases[] = {{"[[1,1,1,1,1,1,1,1,1,1,1,1,1,1]]", 2, 0},
                 {"[[1,1,1,1,1,1,1,1,1,1,1,1,1]]", 1, 0},
                 {"[[1,0,0,0,0,0,0],[3,1,11,5,3,1,12,5]]", 1, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fromItem);
        auto* popup = OpenOffer(c.fromItem);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->_listHeroMaterialInput.size(), c.inputs);
        EXPECT_EQ(popup->_listItemMaterial.size(), c.rows);
        popup->ButtonCloseClick();
        RunFor(1);
    }
}

TEST_F(KvShelterMissionEventTest, EveryConsumableRowMustBeSufficient) {
    // The offer needs 5 of item 11 and 5 of item 12. Having the short row first in one case and
    // last in another catches a check that looks at one row only.
    const struct {
        int64_t own11, own12;
        bool sent;
    } cases[] = {{1, 10, false}, {10, 1, false}, {1, 1, false}, {10, 10, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.own11 << "/" << c.own12);
        PlayerInventory::GetInstance().SetItemConsumable(11, c.own11);
        PlayerInventory::GetInstance().SetItemConsumable(12, c.own12);
        Hero(900);
        auto* popup = OpenOffer("[[1,0,0,0,0,0,0],[3,1,11,5,3,1,12,5]]");
        ASSERT_NE(popup, nullptr);
        // The hero requirement is met in each case, so the consumables alone decide whether the
        // request goes out.
        popup->_listHeroMaterialInput[0]->SetListHeroIdMaterial({900});
        popup->ButtonSubmitClick();
        const auto urls = SentUrls();
        EXPECT_EQ(urls.size(), c.sent ? 1u : 0u);
        if (!c.sent) {
            EXPECT_EQ(Toast::LastText(), "Not enough");
            // A refused submit leaves the popup open, so it is closed by hand here; a sent one
            // closes by itself.
            popup->ButtonCloseClick();
        }
        RunFor(1);
        PlayerInventory::GetInstance().RemoveHeroModels({900});
    }
}

TEST_F(KvShelterMissionEventTest, AHeroChosenForOneRequirementIsNotOfferedToAnother) {
    Hero(900);
    Hero(901);
    Hero(902);
    // One four-star hero in the first group and two in the second. The three heroes made above
    // have four stars by default, so each fits both inputs.
    auto* popup = OpenOffer("[[1,1,4,0,0,0,0,2,1,4,0,0,0,0]]");
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->_listHeroMaterialInput.size(), 2u);
    HeroMaterialInput* first = popup->_listHeroMaterialInput[0].get();
    HeroMaterialInput* second = popup->_listHeroMaterialInput[1].get();
    auto ids = [](const HeroMaterialInput::HeroList& heroes) {
        std::vector<int64_t> out;
        for (const auto& h : heroes) out.push_back(h->m_HeroId);
        // Sorted so that the checks do not depend on the order in which candidates are listed.
        std::sort(out.begin(), out.end());
        return out;
    };
    EXPECT_EQ(ids(second->GetCandidates()), (std::vector<int64_t>{900, 901, 902}));
    first->SetListHeroIdMaterial({901});
    EXPECT_EQ(ids(second->GetCandidates()), (std::vector<int64_t>{900, 902}));
    second->SetListHeroIdMaterial({900, 902});
    // An input still offers its own choice: 901 stays a candidate for the first, while 900 and
    // 902, held by the second, are gone.
    EXPECT_EQ(ids(first->GetCandidates()), (std::vector<int64_t>{901}));

    // Filled around the filter, the same hero twice is refused.
    second->SetListHeroIdMaterial({901, 902});
    // Both inputs have the right number of heroes, one and two, so the repeated 901 is the only
    // reason for the refusal.
    popup->ButtonSubmitClick();
    EXPECT_EQ(Toast::LastText(), "Choose the materials");
    EXPECT_TRUE(SentUrls().empty());
}

TEST_F(KvShelterMissionEventTest, AnUnfilledInputKeepsThePopupAndAFilledOneSendsTheHeroesInOrder) {
    Hero(900);
    Hero(901);
    Hero(5000000000123);  // beyond 32 bits
    auto* popup = OpenOffer("[[1,0,0,0,0,0,0,2,0,0,0,0,0,0]]");
    ASSERT_NE(popup, nullptr);
    popup->_listHeroMaterialInput[0]->SetListHeroIdMaterial({5000000000123});
    popup->_listHeroMaterialInput[1]->SetListHeroIdMaterial({900});
    // The second group wants two heroes and has one, so nothing may be sent although the first
    // group is complete.
    popup->ButtonSubmitClick();
    EXPECT_EQ(Toast::LastText(), "Choose the materials");
    EXPECT_TRUE(SentUrls().empty());
    RunFrames(1);
    EXPECT_NE(engine::SceneObject::FindFirst<PopupShelterExchangeHero>(), nullptr) << "the popup stays open";

    popup->_listHeroMaterialInput[1]->SetListHeroIdMaterial({900, 901});
    popup->ButtonSubmitClick();
    // The order is that of the inputs, then of the choice inside each input. The id beyond 32 bits
    // must come through whole.
    EXPECT_EQ(panel->_listSendHeroId, (std::vector<int64_t>{5000000000123, 900, 901}));
    const auto urls = SentUrls();
    ASSERT_EQ(urls.size(), 1u);
    // Each hero id is preceded by a 5, giving one flat list of pairs. The list is escaped as a
    // whole, so its brackets and commas cannot break up the query.
    EXPECT_EQ(urls[0], "http://ev.test/events/shelter/5301/1?items=" +
                           engine::EscapeURL("[5,5000000000123,5,900,5,901]") + "&sessionId=s3cr3t");
    EXPECT_TRUE(log.Contains("--------- Lst hero input"));
    RunFor(1);
    EXPECT_EQ(engine::SceneObject::FindFirst<PopupShelterExchangeHero>(), nullptr) << "closed after sending";
}

TEST_F(KvShelterMissionEventTest, TheSelectionIsOneValueThatCannotReachTheSession) {
    // A template that puts the selection before the session: the escaped selection brings no brace in.
    KvHeroExchangeElement offer;
    // The selection stands both before and after the session, so the test also shows that each
    // occurrence is replaced.
    offer.m_UrlNext = "events/shelter/{eventId}/1?items={selectedItem}&s={sessionId}#{selectedItem}";
    panel->SendExchange(offer, {7});
    const auto urls = SentUrls();
    ASSERT_EQ(urls.size(), 1u);
    const std::string items = engine::EscapeURL("[5,7]");
    EXPECT_EQ(urls[0], "http://ev.test/events/shelter/5301/1?items=" + items + "&s=s3cr3t#" + items);
}

TEST_F(KvShelterMissionEventTest, OnlyAnAcceptedExchangeTakesTheHeroesAndEveryReplyReloads) {
    // Only status 0 takes the heroes, with or without a detail. Status 2 shows its text; a reply
    // without a status, or one that cannot be parsed, does neither, so a missing status must not
    // be read as 0.
    const struct {
        const char* reply;
        bool gone, message;
    } cases[] = {
        {R"({"status": 0, "desc": "", "detail": "[1,500]"})", true, false},
        {R"({"status": 0})", true, false},
        {R"({"status": 2, "desc": "Not those heroes"})", false, true},
        {R"({"desc": "no status"})", false, false},
        {"not json", false, false},
    };
    Detail(Offers(7));
    panel->ButtonNextClick();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        // One weapon with key 11, counted as in use because hero 901 below wears it. Taking that
        // hero must bring m_NumberUsed from 1 to 0.
        auto worn = std::make_shared<ItemEquipment>();
        worn->m_ItemKey = 11;
        worn->m_Number = 1;
        worn->m_NumberUsed = 1;
        PlayerInventory::GetInstance().m_LstItemEquipment.push_back(worn);
        Hero(900);
        Hero(901, 4, 11);
        // Index 3 is offer 4, the first one on the page that was just opened.
        panel->SendExchange(panel->_listExchangeHeroElement[3], {900, 901});
        // Drops the exchange request itself, so the check after the reply sees only the reload.
        SentUrls();
        Reply(KvShelterMissionEvent::SV_EXCHANGE_HERO(), c.reply);
        EXPECT_EQ(!Owns(900) && !Owns(901), c.gone);
        // Together with the line above this rules out a half-done exchange: if one hero of the two
        // were taken, one of the checks would fail.
        EXPECT_EQ(Owns(900) && Owns(901), !c.gone);
        EXPECT_EQ(worn->m_NumberUsed, c.gone ? 0 : 1) << "the weapon of 901 back in the bag";
        auto* message = engine::SceneObject::FindFirst<PopupMessage>();
        EXPECT_EQ(message != nullptr, c.message);
        EXPECT_EQ(SentUrls(), (std::vector<std::string>{kDetailUrl})) << "the detail again";
        Detail(Offers(7));
        // The reload has the same seven offers, so index 1 is still a real page.
        EXPECT_EQ(panel->_currentPageIdx, 1) << "the same page after the reload";
        if (message) engine::Destroy(message->sceneObject());
        // Refused exchanges leave the heroes in the inventory. Clearing them and the weapon lets
        // the next reply start from the same state.
        PlayerInventory::GetInstance().RemoveHeroModels({900, 901});
        PlayerInventory::GetInstance().m_LstItemEquipment.clear();
        RunFrames(1);
    }
}

}  // namespace
