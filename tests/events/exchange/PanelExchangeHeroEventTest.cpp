// The hero exchange: the carousel of offers, the requirement slots of the exchange popup, the
// selection it sends with 8002, and what each exchange reply does to the inventory before the 8004
// reload.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Transform.h"
#include "engine/Url.h"
#include "events/EventPanelTestSupport.h"
#include "events/GameEventData.h"
#include "events/cells/EventItemCells.h"
#include "events/cells/EventSlots.h"
#include "events/exchange/PanelExchangeHeroEvent.h"
#include "events/exchange/ScrollSnap.h"
#include "frame/popups/PopupMessage.h"
#include "frame/popups/Toast.h"
#include "requests/DataSender.h"
#include "state/context/GameContext.h"
#include "state/items/ItemEquipment.h"
#include "state/items/PlayerInventory.h"
#include "state/models/HeroModel.h"

namespace {

// The same number ends the detail URL and is expected in the claim URLs, so the two constants have
// to change together.
constexpr int kEventId = 41;
constexpr const char* kDetailUrl = "http://ev.test/events/detail/41";
constexpr int64_t kBigId = 5000000000123;  // beyond 32 bits

// The tests play the whole exchange by hand: open the popup for an offer, put heroes straight into
// its slot, press the action, read the request that went out, and answer it with a made-up reply.
// What is checked is the inventory, the popups and the requests that follow.
class PanelExchangeHeroEventTest : public eventtest::PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        UseWords({{"MSG_CHOOSE_MATERIAL", "Choose the materials"},
                  {"LBL_CLOSE", "Close"},
                  {"LBL_TITLE_REWARD", "Reward"},
                  {"MSG_NOT_ENOUGHT_RESOURCE_2", "Not enough"}});
        // The session must be set before anything is sent, since it fills a placeholder in the
        // claim URL.
        GameContext::GetIntance().m_Session = "s3cr3t";
        panel = Make<PanelExchangeHeroEvent>(PanelExchangeHeroEvent::kTemplatePath);
        ASSERT_NE(panel, nullptr);
        panel->LoadEventData(kDetailUrl, Detail(3));
        RunFrames(1);
        Flush();
    }

    // Only the offer's id is written into the URL here. The event id, the selection and the
    // session stay as placeholders, so a test can see them filled in when the request is sent.
    static ExchangeHeroItem Offer(int id, std::vector<int64_t> heroReq) {
        ExchangeHeroItem item;
        item.m_ItemId = id;
        item.m_HeroId = 7;
        item.m_LabelAction = "Exchange";
        item.m_UrlAction =
            "events/claim/{eventId}/" + std::to_string(id) + "?items={selectedItem}&sessionId={sessionId}";
        item.m_ListHeroFrom = std::move(heroReq);
        item.m_ListToItem = {1, 500};
        return item;
    }
    static std::shared_ptr<GameExchangeHeroEvent> Detail(int offers) {
        auto e = std::make_shared<GameExchangeHeroEvent>();
        e->m_EventId = kEventId;
        // The ids start at 1, so the page at index 1 holds offer 2. The seven numbers are one
        // requirement, and the leading 2 is the number of heroes it needs.
        for (int i = 0; i < offers; ++i) e->m_ListExchangeItem.push_back(Offer(i + 1, {2, 0, 0, 0, 0, 0, 0}));
        return e;
    }
    // The hero also joins the inventory, because the tests later ask whether the player still owns
    // it. The default key of -1 leaves it without a weapon.
    static std::shared_ptr<HeroModel> Hero(int64_t id, int weaponKey = -1) {
        auto hero = std::make_shared<HeroModel>();
        hero->m_HeroId = id;
        hero->m_Star = 5;
        hero->m_WeaponKey = weaponKey;
        PlayerInventory::GetInstance().AddHeroModel(hero);
        return hero;
    }
    // The search returns the first popup in the scene, so a popup left open from an earlier round
    // could be found instead of the new one. Tests that open several therefore close each before
    // the next.
    PopupRewardShelterMission* Open(const ExchangeHeroItem& item) {
        panel->OpenExchange(item);
        RunFrames(1);
        return engine::SceneObject::FindFirst<PopupRewardShelterMission>();
    }
    // Children without a slot component are passed over, so the list can be shorter than the child
    // count.
    static std::vector<SlotEchangeHero*> Slots(PopupRewardShelterMission* popup) {
        std::vector<SlotEchangeHero*> slots;
        for (int i = 0; i < popup->m_PanelReq->childCount(); ++i)
            if (auto* slot = popup->m_PanelReq->GetChild(i)->Get<SlotEchangeHero>()) slots.push_back(slot);
        return slots;
    }
    // The exchange of 900 and 901 (the second with a weapon on), sent; returns its URL.
    std::string SendExchange() {
        auto* popup = Open(Offer(1, {2, 0, 0, 0, 0, 0, 0}));
        // The ASSERT macros return nothing and cannot stand in a function that returns a string,
        // so failures are noted with EXPECT and the function leaves by hand with an empty URL.
        EXPECT_NE(popup, nullptr);
        if (!popup) return "";
        // The slot is filled directly, without going through a hero picker. The single requirement
        // of the offer gives exactly one slot, so index 0 is there.
        Slots(popup)[0]->SetHero({Hero(900), Hero(901, 11)});
        popup->ActionClick();
        std::vector<std::string> urls;
        SentIds(&urls);
        EXPECT_EQ(urls.size(), 1u);
        return urls.empty() ? "" : urls.front();
    }
    bool Owns(int64_t id) const { return PlayerInventory::GetInstance().GetHeroModelById(id) != nullptr; }

    PanelExchangeHeroEvent* panel = nullptr;
};

TEST_F(PanelExchangeHeroEventTest, EveryOfferIsAPageOfTheCarouselAndItsButtonOpensTheExchange) {
    engine::Transform* content = panel->m_ScrollRect->content.get();
    EXPECT_EQ(content->sceneObject()->childCount(), 3);
    auto* snap = panel->m_ScrollRect->sceneObject()->Get<ScrollSnap>();
    ASSERT_NE(snap, nullptr);
    EXPECT_TRUE(snap->IsInitialized());
    EXPECT_EQ(snap->pageCount(), 3);
    EXPECT_EQ(snap->currentPage(), 0);
    // The second page is used on purpose: offer 2 in the popup shows that a button opens its own
    // offer and not merely the first.
    auto* cell = content->sceneObject()->GetChild(1)->Get<CellExchangeHeroEvent>();
    ASSERT_NE(cell, nullptr);
    cell->ActionClick();
    RunFrames(1);
    auto* popup = engine::SceneObject::FindFirst<PopupRewardShelterMission>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->m_ExchangeItem.m_ItemId, 2);
    EXPECT_EQ(popup->numberReq, 2);
    EXPECT_EQ(Slots(popup).size(), 1u);
}

TEST_F(PanelExchangeHeroEventTest, TooFewHeroesToastsAndTwoChosenSendTheirPairs) {
    auto* popup = Open(Offer(1, {2, 0, 0, 0, 0, 0, 0}));
    ASSERT_NE(popup, nullptr);
    SlotEchangeHero* slot = Slots(popup).at(0);
    // One hero of the two needed: the popup must answer with the toast and send nothing.
    slot->SetHero({Hero(900)});
    popup->ActionClick();
    EXPECT_EQ(Toast::LastText(), "Choose the materials");
    std::vector<std::string> urls;
    SentIds(&urls);
    EXPECT_TRUE(urls.empty());

    slot->SetHero({Hero(900), Hero(901)});
    popup->ActionClick();
    // Each hero adds two numbers to the selection, a 5 and its id, while the panel keeps the bare
    // ids.
    EXPECT_EQ(popup->listItemSelect, "[5,900,5,901]");
    EXPECT_TRUE(log.Contains("listItemSelect---->[5,900,5,901]"));
    EXPECT_EQ(panel->listIdHeroSelect, (std::vector<int64_t>{900, 901}));
    SentIds(&urls);
    ASSERT_EQ(urls.size(), 1u);
    // The selection is escaped before it goes into the URL, as brackets and commas would otherwise
    // stand there raw.
    EXPECT_EQ(urls[0], "http://ev.test/events/claim/41/1?items=" + engine::EscapeURL("[5,900,5,901]") +
                           "&sessionId=s3cr3t");
}

TEST_F(PanelExchangeHeroEventTest, AnExchangeUrlOnAnotherHostSendsNothingGivesNoHeroAndSaysSoOnce) {
    // The first URL names another host. The second contains the right name but has one slash after
    // the scheme, so searching the text for the host would not be enough to refuse it.
    for (const char* url :
         {"https://evil.test/claim/{eventId}?items={selectedItem}", "http:/ev.test/claim"}) {
        SCOPED_TRACE(url);
        ExchangeHeroItem offer = Offer(1, {2, 0, 0, 0, 0, 0, 0});
        offer.m_UrlAction = url;
        auto* popup = Open(offer);
        ASSERT_NE(popup, nullptr);
        // A plain pointer could not tell whether the popup is still there after the tap; this
        // reference can, and the end of the round tests it before destroying.
        const engine::Ref<engine::SceneObject> popupObject(popup->sceneObject());  // it may close itself
        Slots(popup).at(0)->SetHero({Hero(900), Hero(901)});
        // The count is taken before the tap because the last text alone could not tell one toast
        // from two.
        const int toasts = Toast::ShownCount();
        popup->ActionClick();
        RunFrames(1);
        std::vector<std::string> urls;
        EXPECT_EQ(SentIds(&urls), std::vector<int>{});
        EXPECT_TRUE(urls.empty());
        EXPECT_EQ(Toast::ShownCount(), toasts + 1);
        EXPECT_EQ(Toast::LastText(), "Not available");
        // With no ids kept, the successful reply that follows has nothing to remove.
        EXPECT_TRUE(panel->listIdHeroSelect.empty());
        // A success of another request later takes no hero.
        Reply(DataSender::CELL_EVENT_CLICK, R"({"status": 0})", "");
        EXPECT_TRUE(Owns(900));
        EXPECT_TRUE(Owns(901));
        if (popupObject) engine::Destroy(popupObject.get());
        RunFrames(1);
    }
}

TEST_F(PanelExchangeHeroEventTest, HeroIdsKeepAllTheirBitsInTheSelection) {
    auto* popup = Open(Offer(1, {1, 0, 0, 0, 0, 0, 0}));
    ASSERT_NE(popup, nullptr);
    Slots(popup).at(0)->SetHero({Hero(kBigId)});
    popup->ActionClick();
    // Cut to 32 bits, 5000000000123 would become 658067579, so an id that passed through an int
    // anywhere on the way would not match.
    EXPECT_EQ(popup->listItemSelect, "[5," + std::to_string(kBigId) + "]");
    EXPECT_EQ(panel->listIdHeroSelect, (std::vector<int64_t>{kBigId}));
}

TEST_F(PanelExchangeHeroEventTest, OnlyStatusZeroTakesTheHeroesAndEveryReplyReloads) {
    // The status as the reply writes it; only exactly 0 is an exchange.
    const struct {
        // The text is pasted into the JSON unchanged, quotes included. 4294967296 and its negative
        // are multiples of 2 to the 32nd and would turn into 0 if cut to an int, and 0.0 equals
        // zero but is not written as a whole number; all three must count as refusals.
        const char* status;
        bool heroesGone, message;
    } cases[] = {{"0", true, false},           {"1", false, true},         {"3", false, true},
                 {"4294967296", false, true},  {"\"error\"", false, true}, {"null", false, true},
                 {"-4294967296", false, true}, {"0.0", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        auto worn = std::make_shared<ItemEquipment>();
        worn->m_ItemKey = 11;
        worn->m_Number = 1;
        // The one copy is marked as in use, and its key 11 is the weapon hero 901 wears. After a
        // success the mark must be 0 again, since the wearer is gone.
        worn->m_NumberUsed = 1;
        PlayerInventory::GetInstance().m_LstItemEquipment.push_back(worn);
        const std::string url = SendExchange();
        const std::string body = R"({"status": )" + std::string(c.status) + R"(, "desc": "Server says"})";
        // The reply carries the URL that was really sent, because the panel matches replies to its
        // exchange by URL.
        Reply(DataSender::CELL_EVENT_CLICK, body, url);
        EXPECT_EQ(!Owns(900) && !Owns(901), c.heroesGone);
        // The pair of checks also catches half a removal: if only one hero were gone, both
        // conditions would be false and one of the two checks would fail in any case.
        EXPECT_EQ(Owns(900) && Owns(901), !c.heroesGone);
        EXPECT_EQ(worn->m_NumberUsed, c.heroesGone ? 0 : 1) << "the weapon of 901 back in the bag";
        auto* message = engine::SceneObject::FindFirst<PopupMessage>();
        // A refusal opens a message popup, while a success opens none.
        EXPECT_EQ(message != nullptr, c.message);
        std::vector<std::string> urls;
        const std::vector<int> ids = SentIds(&urls);
        // Exactly one request follows whatever the status was, so the panel shows the server's
        // state again after a refusal too.
        EXPECT_EQ(urls, (std::vector<std::string>{kDetailUrl})) << "8004 to the detail URL";
        if (message) engine::Destroy(message->sceneObject());
        // Refused rounds leave both heroes in the inventory, and the next round adds the same ids
        // again, so they are removed here together with the weapon.
        PlayerInventory::GetInstance().RemoveHeroModels({900, 901});
        PlayerInventory::GetInstance().m_LstItemEquipment.clear();
        RunFrames(1);
    }
}

TEST_F(PanelExchangeHeroEventTest, AReplyOfAnotherUrlIsNotTheExchangesAndTakesNoHero) {
    SendExchange();
    // The request id and the status are those of a success; only the URL, that of event 99,
    // differs. The reply must neither take heroes nor start a reload.
    Reply(DataSender::CELL_EVENT_CLICK, R"({"status": 0, "desc": ""})", "http://ev.test/events/claim/99/1");
    EXPECT_TRUE(Owns(900));
    EXPECT_TRUE(Owns(901));
    std::vector<std::string> urls;
    SentIds(&urls);
    EXPECT_TRUE(urls.empty());
}

TEST_F(PanelExchangeHeroEventTest, MalformedRequirementsShowNoSlotAndStillSendAnEmptySelection) {
    // Requirements come in blocks of seven, and thirteen numbers are one block and six left over.
    // The whole list is refused, so not even the first block gets a slot.
    auto* popup = Open(Offer(1, std::vector<int64_t>(13, 1)));
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "data invalid"));
    EXPECT_TRUE(Slots(popup).empty());
    EXPECT_EQ(popup->numberReq, 0);
    // With nothing required, nothing chosen is already enough, so the tap passes the count check
    // and sends an empty list.
    popup->ActionClick();
    EXPECT_EQ(popup->listItemSelect, "[]");
    std::vector<std::string> urls;
    SentIds(&urls);
    ASSERT_EQ(urls.size(), 1u);
    EXPECT_NE(urls[0].find("items=" + engine::EscapeURL("[]")), std::string::npos);
}

TEST_F(PanelExchangeHeroEventTest,
       TheReloadRefillsTheCarouselWithTheEventsIdAndAnUnreadableOneChangesNothing) {
    // The reply holds one offer in place of three and no event id. Its item lists are themselves
    // strings that hold JSON.
    const std::string reload = R"({"status": 0, "image": "", "list": [
        {"id": 1, "heroId": 7, "buttonLabel": "Go", "urlNext": "x", "toItem": "[1,5]", "fromItem": "[[1,0,0,0,0,0,0]]"}]})";
    Reply(DataSender::RELOAD_EVENT, reload, kDetailUrl);
    RunFrames(1);
    EXPECT_EQ(panel->m_ScrollRect->content->sceneObject()->childCount(), 1);
    ASSERT_TRUE(panel->m_GameEvent);
    // The id is carried over from the event shown before, as the reply does not name it; without
    // it the next claim URL could not be filled.
    EXPECT_EQ(panel->m_GameEvent->m_EventId, kEventId);
    // An unreadable body leaves the single page from the good reload in place instead of emptying
    // the carousel.
    Reply(DataSender::RELOAD_EVENT, "not json", kDetailUrl);
    RunFrames(1);
    EXPECT_EQ(panel->m_ScrollRect->content->sceneObject()->childCount(), 1);
    // The body is the valid one again, but the URL is the detail of event 7, and the panel must
    // still hold event 41 afterwards.
    Reply(DataSender::RELOAD_EVENT, reload, "http://ev.test/events/detail/7");
    EXPECT_EQ(panel->m_GameEvent->m_EventId, kEventId);
}

}  // namespace
