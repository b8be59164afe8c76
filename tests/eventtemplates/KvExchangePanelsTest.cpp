// The event host's exchange panels built from their templates: the clicks of the item and gem offers,
// the detail reload that refreshes the cells in place only when the offer count is unchanged, the
// equipment offer's slots and set choice, and the id blocks the panel classes take.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/DbManager.h"
#include "engine/Button.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Toggle.h"
#include "engine/Url.h"
#include "events/EventPanelTestSupport.h"
#include "events/EventUtils.h"
#include "eventtemplates/KvEventHeadlineInfo.h"
#include "eventtemplates/KvEventTemplates.h"
#include "eventtemplates/exchange/CellEquipmentSetSelect.h"
#include "eventtemplates/exchange/EquipmentSetData.h"
#include "eventtemplates/exchange/KvCellEquipmentExchange.h"
#include "eventtemplates/exchange/KvCellGemExchange.h"
#include "eventtemplates/exchange/KvCellItemExchange.h"
#include "eventtemplates/exchange/KvEquipmentExchangeEvent.h"
#include "eventtemplates/exchange/KvEquipmentSlot.h"
#include "eventtemplates/exchange/KvGemExchangeEvent.h"
#include "eventtemplates/exchange/KvItemExchangeEvent.h"
#include "eventtemplates/exchange/PopupSelectEquipmentSet.h"
#include "frame/popups/PopupBuyItem.h"
#include "frame/popups/PopupMessage.h"
#include "frame/popups/Toast.h"
#include "frame/texts/UIText.h"
#include "state/cells/ItemEquipmentUI.h"
#include "state/context/GameContext.h"
#include "state/items/ItemConsumable.h"
#include "state/items/ItemEquipment.h"
#include "state/items/PlayerInventory.h"

namespace {

// Drives the exchange panels with synthetic server replies and direct button clicks, then checks
// the texts shown, the popups opened and the request URLs sent. The helper functions assemble
// detail JSON. The fixture registers items, words and templates, opens a panel, answers its detail
// request and reads back the requests queued since the last look. Offers flow from JSON through
// ParseEventDetail into cells, whose buttons lead to a toast, a confirmation or a choice popup,
// and from there to a URL. The table-driven tests that open a panel per case must close popups and
// destroy the panel before the next case, since popups are looked up scene-wide.
constexpr int kDust = 3;
constexpr int kScroll = 14;
// {buttonPos} is filled with the offer's id, not its place in the list: the offer with id 7, first
// in its list, is expected to send swap/5201/7.
const std::string kExchangeUrl = "swap/{eventId}/{buttonPos}?times={times}&s={sessionId}";
// The position is a fixed 1 here; what varies is {selectedItem}, the number list of the pieces to
// receive, escaped as one query value.
const std::string kEquipUrl = "equip/{eventId}/1?items={selectedItem}&s={sessionId}";

// One offer of an item or gem detail.
std::string Offer(int id, int remain, const std::string& from, const std::string& to, int quantity = 0) {
    // Texts are pasted in without escaping, so from and to must hold no quotes or backslashes.
    // Both are sent as strings that contain a list, "[3,1,3,10]", not as nested arrays, because
    // the parser reads only the string form.
    return R"({"id":)" + std::to_string(id) + R"(,"remain":)" + std::to_string(remain) + R"(,"quantity":)" +
           std::to_string(quantity) + R"(,"buttonLabel":"Trade","fromItem":")" + from + R"(","toItem":")" +
           to + R"(","urlNext":")" + kExchangeUrl + R"("})";
}
// An empty vector gives "list":[], a valid detail without offers, which the reload test uses as
// its "none" case.
std::string Detail(const std::vector<std::string>& offers, const std::string& feat = "[3,1,3,1]") {
    std::string list;
    for (const auto& o : offers) list += (list.empty() ? "" : ",") + o;
    return R"({"image":"banner","imgTxt":"","itemId":")" + feat + R"(","list":[)" + list + "]}";
}
// Differs from Offer in carrying no quantity key and in using the equipment URL with its
// {selectedItem} placeholder.
std::string EquipOffer(int id, int remain, const std::string& from, const std::string& to) {
    return R"({"id":)" + std::to_string(id) + R"(,"remain":)" + std::to_string(remain) +
           R"(,"buttonLabel":"Swap","fromItem":")" + from + R"(","toItem":")" + to + R"(","urlNext":")" +
           kEquipUrl + R"("})";
}

// Four pieces as one set of the preview layout: [6, key, 1] each.
std::vector<int64_t> Set(std::initializer_list<int> keys) {
    // Three numbers per key, so four keys give the 12 numbers that SplitSets counts as one set.
    std::vector<int64_t> out;
    for (int key : keys) out.insert(out.end(), {6, key, 1});
    return out;
}
// Writes the list without spaces, {6,203,1} becoming "[6,203,1]" and an empty list "[]". The exact
// form matters: its escaped text is compared with the URL the panel sends.
std::string Text(const std::vector<int64_t>& numbers) {
    std::string out = "[";
    for (size_t i = 0; i < numbers.size(); ++i) out += (i ? "," : "") + std::to_string(numbers[i]);
    return out + "]";
}

class KvExchangePanelsTest : public eventtest::PanelFixture {
protected:
    // The base fixture is set up first, and items, words and templates are all in place before a
    // test makes a panel, since Make looks the panel up by its template path.
    void SetUp() override {
        PanelFixture::SetUp();
        eventtest::AddConsumables(
            {ItemConsumable::ITEM_KEY_GOLD, ItemConsumable::ITEM_KEY_GEM, kDust, kScroll});
        // Pieces made for classes 1..4 (200: none).
        for (int key : {200, 201, 202, 203}) {
            // clazz runs from 0 for key 200 to 3 for key 203. The set popup names a row after its
            // first piece, so a set starting with 200 reads plain "Set" and one starting with 203
            // reads "Set Priest".
            auto piece = std::make_shared<ItemEquipment>();
            piece->m_ItemKey = key;
            PointModel line;
            line.clazz = key - 200;
            piece->lstPoint = std::make_shared<std::vector<PointModel>>(std::vector<PointModel>{line});
            DbManager::GetInstance().m_ListItemEquipment.push_back(piece);
        }
        // The button words tell the confirmations apart: item offers use LBL_CHANGE, gem offers
        // LBL_BUY, equipment offers LBL_HAVE and ACTION_NO. Other texts expected below, such as
        // "Close" or "Out of stock", are not in this table.
        UseWords({{"MSG_EXCHANGE_ITEM", "Exchange?"},
                  {"LBL_CHANGE", "Exchange"},
                  {"MSG_NOTI_BUY_ITEM", "Buy?"},
                  {"LBL_BUY", "Buy"},
                  {"LBL_HAVE", "Yes"},
                  {"ACTION_NO", "No"},
                  {"MSG_REQUIRE_SELECT_EQUIPMENT_SET", "Choose a set"},
                  {"LBL_EVENT_SCENE_SET_EQUIP", "Set"},
                  {"LBL_ASSASSIN", "Assassin"},
                  {"LBL_MAGE", "Mage"},
                  {"LBL_RANGER", "Ranger"},
                  {"LBL_PRIEST", "Priest"},
                  {"LBL_WARRIOR", "Warrior"}},
                 "English", "kv_exchange_words");
        EventUtils::RegisterTemplate();
        KvEventTemplates::RegisterExchangePanels();
        headline.m_EventId = 5201;
        headline.m_UrlNext = "detail/{eventId}";
        // The '&' is deliberate: put into a URL unescaped it would end the s parameter early, so
        // the URL checks also prove that the session is escaped.
        GameContext::GetIntance().m_Session = "s3cr&t";
    }

    // Makes the panel, hands it the headline, checks the one detail request this causes and
    // answers it with the given text. Returns null when the panel can't be made, so callers assert
    // on the result before using it. The request is taken off the queue here, which lets a test's
    // first SentUrls call start from nothing.
    template <class P>
    P* Open(const std::string& detail) {
        auto* panel = Make<P>(P::kTemplatePath);
        if (!panel) return nullptr;
        panel->SetEventInfo(&headline);
        std::vector<std::string> urls;
        SentIds(&urls);
        EXPECT_EQ(urls, std::vector<std::string>{"http://ev.test/detail/5201"});
        // The reply id has to be read after Make: a panel class has no id block until its first
        // panel exists, so an id taken earlier would not be the panel's.
        Reply(P::SV_LOAD_EVENT_DETAIL, detail);
        return panel;
    }
    // An empty path means the button on the cell's own object, as with slots and set rows. The
    // click is invoked directly, without any hit test on the screen. A failed assertion leaves
    // only this helper, so the calling test runs on.
    static void Press(engine::Component* cell, const char* path) {
        engine::SceneObject* go = !cell   ? nullptr
                                  : *path ? cell->sceneObject()->FindChild(path)
                                          : cell->sceneObject();
        auto* button = go ? go->Get<engine::Button>() : nullptr;
        ASSERT_NE(button, nullptr) << path;
        button->onClick.Invoke();
    }
    // Reading empties the queue: a second call returns just what was sent since the first. An
    // emptiness check after a URL check therefore proves that no further request followed.
    std::vector<std::string> SentUrls() {
        std::vector<std::string> urls;
        SentIds(&urls);
        return urls;
    }
    // Brings the count to exactly n by adding the difference, which may be negative: with 20 held,
    // Own(key, 75) adds 55.
    static void Own(int key, int64_t n) {
        auto& inventory = PlayerInventory::GetInstance();
        inventory.AddItemConsumable(key, n - inventory.CountItemConsumable(key));
    }
    // Unlike Own, this appends a new inventory record instead of setting a total, so calling it
    // once per case would pile up records.
    static void OwnPieces(int key, int64_t n) {
        auto piece = std::make_shared<ItemEquipment>();
        piece->m_ItemKey = key;
        piece->m_Number = n;
        PlayerInventory::GetInstance().m_LstItemEquipment.push_back(piece);
    }
    // Destroys the popups outright rather than through their buttons, so no callback runs and no
    // request is sent. Callers run a frame afterwards, before the next case searches for popups.
    static void CloseAll() {
        for (auto* p : engine::SceneObject::FindAll<PopupBuyItem>()) engine::Destroy(p->sceneObject());
        for (auto* p : engine::SceneObject::FindAll<PopupMessage>()) engine::Destroy(p->sceneObject());
        for (auto* p : engine::SceneObject::FindAll<PopupSelectEquipmentSet>())
            engine::Destroy(p->sceneObject());
    }
    static std::string Session() { return "s3cr%26t"; }

    KvEventHeadlineInfo headline;
};

TEST_F(KvExchangePanelsTest, ItemOffersConfirmOneLeftAndAskAQuantityOtherwise) {
    const struct {
        const char* name;
        int remain;
        bool toast;     // out of stock, nothing opens
        bool confirm;   // the yes/no box
        bool quantity;  // the quantity popup
    } cases[] = {
        {"sold out", 0, true, false, false},
        {"one left", 1, false, true, false},
        {"five left", 5, false, false, true},
        {"no limit", -1, false, false, true},
    };
    // 75 dust at a price of 10 pays for 7 exchanges with 5 left over, so the limit checked below
    // can't be confused with the remaining count of 5.
    Own(kDust, 75);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The price record [3,1,3,10] ends in the item key, kDust, and the amount, 10. The final 1
        // is the offer's quantity.
        auto* panel = Open<KvItemExchangeEvent>(Detail({Offer(7, c.remain, "[3,1,3,10]", "[3,1,14,2]", 1)}));
        ASSERT_NE(panel, nullptr);
        ASSERT_EQ(panel->_listGoCellItem.size(), 1u);
        KvCellItemExchange* cell = panel->_listGoCellItem[0].get();
        EXPECT_EQ(cell->m_GoOutOfStock->activeSelf(), c.remain == 0);
        // Shown for all four remaining counts, even -1, so it does not follow the remaining count.
        // The next test leaves the quantity at 0 and expects it hidden.
        EXPECT_TRUE(cell->m_GoLimited->activeSelf());
        EXPECT_EQ(cell->m_TextNumberCost->text(), "10");
        // The toast counter keeps running across cases, so the check compares the difference
        // rather than the total.
        const int toasts = Toast::ShownCount();
        Press(cell, "ButtonExchange");
        RunFrames(1);
        EXPECT_EQ(Toast::ShownCount() - toasts, c.toast ? 1 : 0);
        if (c.toast) {
            EXPECT_EQ(Toast::LastText(), "Out of stock");
        }
        auto* confirm = engine::SceneObject::FindFirst<PopupMessage>();
        auto* buy = engine::SceneObject::FindFirst<PopupBuyItem>();
        EXPECT_EQ(confirm != nullptr, c.confirm);
        EXPECT_EQ(buy != nullptr, c.quantity);
        // Opening either popup must not send anything; a request belongs to the player's
        // confirmation.
        EXPECT_TRUE(SentUrls().empty());
        if (confirm) {
            EXPECT_EQ(confirm->m_TextMessage->text(), "Exchange?");
            EXPECT_EQ(confirm->m_TextAction1->text(), "Exchange");
            EXPECT_EQ(confirm->m_TextAction2->text(), "Close");
            // The yes/no box stands for a single exchange, hence times=1 in the URL.
            confirm->ButtonAction1Click();
            EXPECT_EQ(SentUrls(),
                      std::vector<std::string>{"http://ev.test/swap/5201/7?times=1&s=" + Session()});
        }
        if (buy) {
            // Bounded by what the player can pay (75 / 10), not by the remaining count.
            EXPECT_EQ(buy->m_Limit, 7);
            // The popup gets the unit price and the player's whole holding, 75 rather than the 70
            // that could be spent.
            EXPECT_EQ(buy->m_UnitPrice, 10);
            EXPECT_EQ(buy->m_TotalMoney, 75);
            EXPECT_EQ(buy->m_TextBuy->text(), "Exchange");
            ASSERT_TRUE(buy->m_BuyClickCb);
            // Calls the popup's callback as if the player had chosen 4. The chosen number has to
            // arrive unchanged in {times}.
            buy->m_BuyClickCb(4);
            EXPECT_EQ(SentUrls(),
                      std::vector<std::string>{"http://ev.test/swap/5201/7?times=4&s=" + Session()});
        }
        // Without this, FindFirst in the next case could return this case's popup and the "nothing
        // opens" expectations would fail.
        CloseAll();
        engine::Destroy(panel->sceneObject());
        RunFrames(1);
    }
}

TEST_F(KvExchangePanelsTest, APriceThatIsNoConsumableLetsNothingBeChosen) {
    // The price [6,200,1] is an equipment record, so the cell finds no consumable to charge. Five
    // remain, so the click still takes the quantity path.
    auto* panel = Open<KvItemExchangeEvent>(Detail({Offer(2, 5, "[6,200,1]", "[1,100]")}));
    ASSERT_NE(panel, nullptr);
    KvCellItemExchange* cell = panel->_listGoCellItem.at(0).get();
    EXPECT_FALSE(cell->m_GoLimited->activeSelf());
    EXPECT_EQ(cell->m_TextNumberCost->text(), "");
    Press(cell, "ButtonExchange");
    RunFrames(1);
    auto* buy = engine::SceneObject::FindFirst<PopupBuyItem>();
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->m_UnitPrice, 0);
    EXPECT_EQ(buy->m_TotalMoney, 0);
    // A unit price of 0 must give a limit of 0, not an unlimited choice.
    EXPECT_EQ(buy->m_Limit, 0);
}

// Two rules are kept apart here. The toast tests stock first and gems second, so 0 left with 40
// gems says "Out of stock". The red cost depends on gems alone, so that same case is still red.
TEST_F(KvExchangePanelsTest, GemOffersToastSoldOutBeforeShortageAndElseConfirmOne) {
    const struct {
        const char* name;
        int remain;
        int64_t gems;
        const char* remainText;
        bool red;
        const char* toast;  // nullptr: the confirmation opens
    } cases[] = {
        {"no limit", -1, 500, "", false, nullptr},
        {"sold out with enough gems", 0, 500, "Limit: 0", false, "Out of stock"},
        {"too few gems", 3, 40, "Limit: 3", true, "Not enough gems"},
        {"sold out and too few", 0, 40, "Limit: 0", true, "Out of stock"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the panel opens, because the cost's colour is checked straight after the cell
        // is filled, with no later refresh.
        GameContext::GetIntance().m_Gem = c.gems;
        auto* panel = Open<KvGemExchangeEvent>(Detail({Offer(3, c.remain, "[2,50]", "[3,1,14,2,1,1000]")}));
        ASSERT_NE(panel, nullptr);
        ASSERT_EQ(panel->_listGoCellItem.size(), 1u);
        KvCellGemExchange* cell = panel->_listGoCellItem[0].get();
        // A remaining count of -1 means no limit and leaves the text empty, while 0 is a real
        // limit and is shown.
        EXPECT_EQ(cell->m_TextRemain->text(), c.remainText);
        EXPECT_EQ(cell->m_TextAction->text(), "Trade");
        EXPECT_EQ(cell->m_TextCost->text(), c.red ? UIText::StringColor("50", "#FF3131FF") : "50");
        // The reward list holds records of different lengths: [3,1,14,2] and [1,1000] make two
        // reward cells out of six numbers.
        EXPECT_EQ(cell->m_TfRewards->childCount(), 2);
        const int toasts = Toast::ShownCount();
        Press(cell, "ButtonAction");
        RunFrames(1);
        auto* confirm = engine::SceneObject::FindFirst<PopupMessage>();
        if (c.toast) {
            EXPECT_EQ(Toast::ShownCount() - toasts, 1);
            EXPECT_EQ(Toast::LastText(), c.toast);
            EXPECT_EQ(confirm, nullptr);
        } else {
            ASSERT_NE(confirm, nullptr);
            EXPECT_EQ(confirm->m_TextMessage->text(), "Buy?");
            EXPECT_EQ(confirm->m_TextAction1->text(), "Buy");
            EXPECT_EQ(confirm->m_TextAction2->text(), "Close");
            confirm->ButtonAction1Click();
            EXPECT_EQ(SentUrls(),
                      std::vector<std::string>{"http://ev.test/swap/5201/3?times=1&s=" + Session()});
        }
        // In the toast cases nothing may have been sent; in the confirmed case the one request was
        // already taken above, so this rules out a second.
        EXPECT_TRUE(SentUrls().empty());
        CloseAll();
        engine::Destroy(panel->sceneObject());
        RunFrames(1);
    }
}

TEST_F(KvExchangePanelsTest, AReloadRefreshesTheCellsInPlaceOnlyWhenTheOfferCountIsUnchanged) {
    auto* panel = Open<KvItemExchangeEvent>(
        Detail({Offer(1, 1, "[3,1,3,10]", "[3,1,14,1]"), Offer(2, 5, "[3,1,3,5]", "[1,500]")}));
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->_listGoCellItem.size(), 2u);
    // A copy of the list, not a reference: it keeps the first cells for comparison, so a panel
    // that swapped in new cells would be noticed.
    const std::vector<engine::Ref<KvCellItemExchange>> cells = panel->_listGoCellItem;
    EXPECT_FALSE(cells[0]->m_GoOutOfStock->activeSelf());

    // An exchange: its reply, then the reload the panel asks for.
    panel->RequestExchangeItem(cells[0]->_itemExchange, 1);
    EXPECT_EQ(SentUrls(), std::vector<std::string>{"http://ev.test/swap/5201/1?times=1&s=" + Session()});
    // A status other than 0 still leads to both steps: the description is shown with its markup
    // untouched, and the detail is requested again.
    Reply(KvItemExchangeEvent::SV_EXCHANGE_ITEM, R"({"status":2,"desc":"Not <b>now</b>"})");
    auto* message = engine::SceneObject::FindFirst<PopupMessage>();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->m_TextMessage->text(), "Not <b>now</b>");
    EXPECT_EQ(SentUrls(), std::vector<std::string>{"http://ev.test/detail/5201"});

    // The order counts. The matching reload comes first, and the three that follow carry other
    // prices and must leave its values standing.
    const struct {
        const char* name;
        std::vector<std::string> offers;
        bool refreshed;
    } cases[] = {
        {"same count", {Offer(1, 0, "[3,1,3,10]", "[3,1,14,1]"), Offer(2, 4, "[3,1,3,7]", "[1,500]")}, true},
        {"one more",
         {Offer(1, 5, "[3,1,3,1]", "[1,5]"), Offer(2, 5, "[3,1,3,1]", "[1,5]"),
          Offer(3, 5, "[3,1,3,1]", "[1,5]")},
         false},
        {"one fewer", {Offer(1, 5, "[3,1,3,1]", "[1,5]")}, false},
        {"none", {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reply(KvItemExchangeEvent::SV_LOAD_EVENT_DETAIL, Detail(c.offers));
        // Replies with 3, 1 and 0 offers all leave the two cells alone: none is added, removed or
        // refilled.
        ASSERT_EQ(panel->_listGoCellItem.size(), 2u);
        EXPECT_EQ(panel->_listGoCellItem[0].get(), cells[0].get());
        EXPECT_EQ(panel->_listGoCellItem[1].get(), cells[1].get());
        if (c.refreshed) {
            // The first offer went from 1 left to 0, so the same cell object now shows its
            // sold-out mark.
            EXPECT_TRUE(cells[0]->m_GoOutOfStock->activeSelf());
            EXPECT_EQ(cells[1]->m_TextNumberCost->text(), "7");
            EXPECT_EQ(cells[1]->_itemExchange.m_NumberRemain, 4);
        }
    }
    // The cells kept the data of the last reload of the same count.
    EXPECT_EQ(cells[1]->m_TextNumberCost->text(), "7");
    // Counted over the whole scene, to catch cells that were created but never entered in the
    // panel's list.
    EXPECT_EQ(engine::SceneObject::FindAll<KvCellItemExchange>().size(), 2u);
}

TEST_F(KvExchangePanelsTest, ADetailThatIsNoObjectChangesNothing) {
    // An empty body, an array, a bare string and a cut-off object must each fail to parse for all
    // three panel types.
    for (const char* body : {"", "[1,2]", "\"text\"", "{\"list\":"}) {
        SCOPED_TRACE(body);
        EXPECT_FALSE(KvItemExchangeEvent::ParseEventDetail(body));
        EXPECT_FALSE(KvGemExchangeEvent::ParseEventDetail(body));
        EXPECT_FALSE(KvEquipmentExchangeEvent::ParseEventDetail(body));
    }
    auto* panel = Open<KvGemExchangeEvent>("[]");
    ASSERT_NE(panel, nullptr);
    // A rejected reply does not use up the first load; the flag turns false once a usable detail
    // arrives, as the id block test shows.
    EXPECT_TRUE(panel->_firstLoad);
    EXPECT_TRUE(panel->_listGoCellItem.empty());
    // Missing keys read as empty; a list inside the string is read, a nested array is not.
    auto data = KvItemExchangeEvent::ParseEventDetail(
        R"({"list":[{"id":4,"toItem":[1,5]},7,{"remain":"3","fromItem":"[3,1,3,2]"}]})");
    ASSERT_TRUE(data);
    // The bare 7 in the list is not skipped. It becomes an element with default values, so the
    // later offers keep their positions.
    ASSERT_EQ(data->m_ListItemExchangeElement.size(), 3u);
    EXPECT_EQ(data->m_ListItemExchangeElement[0].m_ItemId, 4);
    EXPECT_FALSE(data->m_ListItemExchangeElement[0].m_ItemModelReward);
    // A missing remaining count reads as 0, which counts as sold out, and not as -1, which would
    // mean no limit.
    EXPECT_EQ(data->m_ListItemExchangeElement[1].m_NumberRemain, 0);
    // A number sent as text, "3", is accepted as 3.
    EXPECT_EQ(data->m_ListItemExchangeElement[2].m_NumberRemain, 3);
    EXPECT_TRUE(data->m_ListItemExchangeElement[2].m_ItemCost);
    EXPECT_FALSE(data->m_ItemFeat);
}

// Only whole groups of 12 count: 11 numbers give no set, and 30 give two with the last six
// dropped.
TEST_F(KvExchangePanelsTest, RewardsAreCutIntoSetsOfTwelveNumbers) {
    const struct {
        size_t numbers;
        size_t sets;
    } cases[] = {{0, 0}, {11, 0}, {12, 1}, {24, 2}, {30, 2}, {36, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.numbers);
        std::vector<int64_t> reward;
        // Ascending values make each slice recognisable: set 1 must hold exactly 12 to 23, so an
        // overlap or a shift would show.
        for (size_t i = 0; i < c.numbers; ++i) reward.push_back(static_cast<int64_t>(i));
        const auto sets = KvEvent::EquipmentSetData::SplitSets(reward);
        ASSERT_EQ(sets.size(), c.sets);
        for (size_t k = 0; k < sets.size(); ++k) {
            EXPECT_EQ(sets[k].m_SetId, static_cast<int>(k));
            EXPECT_EQ(sets[k].m_ListSetData,
                      std::vector<int64_t>(reward.begin() + static_cast<long>(12 * k),
                                           reward.begin() + static_cast<long>(12 * k + 12)));
        }
    }
    // The set's pieces are its equipment records; others are dropped.
    KvEvent::EquipmentSetData mixed(0, {6, 200, 1, 1, 500, 6, 201, 2, 3, 1, 3, 4});
    // The 12 numbers split into [6,200,1], [1,500], [6,201,2] and [3,1,3,4]. Records differ in
    // length, so a walk in steps of three would misread what follows [1,500]. Two of the four are
    // equipment.
    ASSERT_EQ(mixed.GetListItemEquipment().size(), 2u);
    EXPECT_EQ(mixed.GetListItemEquipment()[1]->m_ItemKey, 201);
    EXPECT_EQ(mixed.GetListItemEquipment()[1]->m_Number, 2);
}

TEST_F(KvExchangePanelsTest, TheEquipmentOfferShowsFixedPiecesOrWaitsForAChosenSet) {
    const std::vector<int64_t> setA = Set({200, 201, 202, 203});
    // The same pieces in reverse order, so the two sets differ in every slot and a mix-up can be
    // seen.
    const std::vector<int64_t> setB = Set({203, 202, 201, 200});
    std::vector<int64_t> two = setA;
    two.insert(two.end(), setB.begin(), setB.end());
    std::vector<int64_t> twoAndRest = two;
    // Six further numbers, half a set, bring the total to 30; they must not produce a third row.
    twoAndRest.insert(twoAndRest.end(), {6, 200, 1, 6, 201, 1});
    const struct {
        const char* name;
        std::vector<int64_t> reward;
        bool fixed;   // shown at once, exchangeable without a choice
        size_t sets;  // offered by the output slots' popup
    } cases[] = {
        {"12 numbers: the four pieces", setA, true, 0},
        {"24 numbers: two sets", two, false, 2},
        {"30 numbers: two sets, the rest ignored", twoAndRest, false, 2},
    };
    // Outside the loop because each call adds a record; one piece of key 200 is what makes the
    // first input read "1/2" in every case.
    OwnPieces(200, 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* panel = Open<KvEquipmentExchangeEvent>(
            Detail({EquipOffer(1, 2, "[6,200,2,6,201,1,3,1,3,5,1,300]", Text(c.reward))}));
        ASSERT_NE(panel, nullptr);
        ASSERT_EQ(panel->_listGoCellItem.size(), 1u);
        KvCellEquipmentExchange* cell = panel->_listGoCellItem[0].get();
        // The cost holds two equipment records, which fill the two input slots; the dust and the
        // [1,300] record do not take slots.
        ASSERT_EQ(cell->m_ListSlotInput.size(), 2u);
        ASSERT_EQ(cell->m_ListSlotOutput.size(), 4u);
        EXPECT_EQ(cell->m_TextLimit->text(), "Limit: 2");
        EXPECT_EQ(cell->m_TextAction->text(), "Swap");
        // One owned of two needed: red; none owned of one: red too.
        EXPECT_EQ(cell->m_ListSlotInput[0]->m_TextNumber->text(), UIText::StringColor("1/2", "#FF3131FF"));
        EXPECT_EQ(cell->m_ListSlotInput[1]->m_TextNumber->text(), UIText::StringColor("0/1", "#FF3131FF"));
        EXPECT_TRUE(cell->m_ListSlotInput[0]->m_GoEquipment->activeSelf());
        for (const auto& slot : cell->m_ListSlotOutput) {
            EXPECT_EQ(slot->m_GoEquipment->activeSelf(), c.fixed);
            EXPECT_EQ(slot->m_TextNumber->text(), c.fixed ? UIText::StringColor("1", "#67C347") : "");
        }
        // This optional list is what the exchange sends. A reward of exactly one set fills it at
        // once; with two sets it stays empty until the player chooses.
        EXPECT_EQ(cell->_equipExchangeElm.m_ListDataPlayerSelected.has_value(), c.fixed);
        if (c.fixed) {
            EXPECT_EQ(*cell->_equipExchangeElm.m_ListDataPlayerSelected, c.reward);
        }

        Press(cell->m_ListSlotOutput[2].get(), "");
        RunFrames(1);
        auto* popup = engine::SceneObject::FindFirst<PopupSelectEquipmentSet>();
        // With a fixed reward there is nothing to choose, so tapping an output slot opens no
        // popup.
        EXPECT_EQ(popup != nullptr, !c.fixed);
        if (popup) {
            EXPECT_EQ(popup->_lstGoCell.size(), c.sets);
        }

        // The exchange: a confirmation, then the chosen pieces or a toast.
        Press(cell, "ButtonAction");
        RunFrames(1);
        auto* confirm = engine::SceneObject::FindFirst<PopupMessage>();
        // The confirmation opens even when no set has been chosen; the choice is tested after the
        // player agrees.
        ASSERT_NE(confirm, nullptr);
        EXPECT_EQ(confirm->m_TextMessage->text(), "Buy?");
        EXPECT_EQ(confirm->m_TextAction1->text(), "Yes");
        EXPECT_EQ(confirm->m_TextAction2->text(), "No");
        const int toasts = Toast::ShownCount();
        confirm->ButtonAction1Click();
        const std::vector<std::string> sent = SentUrls();
        if (c.fixed) {
            EXPECT_EQ(sent, std::vector<std::string>{"http://ev.test/equip/5201/1?items=" +
                                                     engine::EscapeURL(Text(c.reward)) + "&s=" + Session()});
        } else {
            // Confirming without a choice must end in the toast alone, never in a request with an
            // empty item list.
            EXPECT_TRUE(sent.empty());
            EXPECT_EQ(Toast::ShownCount() - toasts, 1);
            EXPECT_EQ(Toast::LastText(), "Choose a set");
        }
        CloseAll();
        engine::Destroy(panel->sceneObject());
        RunFrames(1);
    }
}

TEST_F(KvExchangePanelsTest, TheChosenSetIsShownAndSentAsOneEscapedValue) {
    const std::vector<int64_t> setA = Set({200, 201, 202, 203});
    const std::vector<int64_t> setB = Set({203, 202, 201, 200});
    std::vector<int64_t> two = setA;
    two.insert(two.end(), setB.begin(), setB.end());
    // Two offers with the same sets: the first has 2 left and takes the choice, the second is sold
    // out and is pressed at the end.
    auto* panel = Open<KvEquipmentExchangeEvent>(Detail({EquipOffer(1, 2, "[6,200,1,6,201,1]", Text(two)),
                                                         EquipOffer(2, 0, "[6,200,1,6,201,1]", Text(two))}));
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->_listGoCellItem.size(), 2u);
    KvCellEquipmentExchange* cell = panel->_listGoCellItem[0].get();
    Press(cell->m_ListSlotOutput[0].get(), "");
    RunFrames(1);
    auto* popup = engine::SceneObject::FindFirst<PopupSelectEquipmentSet>();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->_lstGoCell.size(), 2u);
    // Rows name the set by the class of its first piece (200: any class; 203: point class 3, support).
    EXPECT_EQ(popup->_lstGoCell[0]->m_TextSetName->text(), "Set");
    EXPECT_EQ(popup->_lstGoCell[1]->m_TextSetName->text(), "Set Priest");
    // Nothing chosen: the select button toasts and the popup stays.
    popup->ButtonSelectClick();
    EXPECT_EQ(Toast::LastText(), "Choose a set");
    RunFrames(2);
    ASSERT_EQ(engine::SceneObject::FindFirst<PopupSelectEquipmentSet>(), popup);
    // A row's tap checks it alone; select hands it to the cell and closes.
    Press(popup->_lstGoCell[1].get(), "");
    EXPECT_FALSE(popup->_lstGoCell[0]->m_ToggleCheck->isOn());
    EXPECT_TRUE(popup->_lstGoCell[1]->m_ToggleCheck->isOn());
    // A tap on one of a row's pieces chooses that row as well.
    popup->_lstGoCell[0]->m_ListEquipmentUI[2]->OnItemClick();
    EXPECT_TRUE(popup->_lstGoCell[0]->m_ToggleCheck->isOn());
    EXPECT_FALSE(popup->_lstGoCell[1]->m_ToggleCheck->isOn());
    Press(popup->_lstGoCell[1].get(), "");
    popup->ButtonSelectClick();
    // Gives the popup time to finish closing before its absence is checked.
    RunFor(1.0f);
    EXPECT_EQ(engine::SceneObject::FindFirst<PopupSelectEquipmentSet>(), nullptr);
    ASSERT_TRUE(cell->_equipExchangeElm.m_ListDataPlayerSelected);
    EXPECT_EQ(*cell->_equipExchangeElm.m_ListDataPlayerSelected, setB);
    // The output slots take the set's order: set B starts with 203, so slot 0 shows 203.
    EXPECT_EQ(cell->m_ListSlotOutput[0]->m_ItemEquipment->m_ItemEquipment->m_ItemKey, 203);
    EXPECT_TRUE(cell->m_ListSlotOutput[3]->m_GoEquipment->activeSelf());

    // A choice closed with the close button leaves the cell as it was.
    Press(cell->m_ListSlotOutput[1].get(), "");
    RunFrames(1);
    popup = engine::SceneObject::FindFirst<PopupSelectEquipmentSet>();
    ASSERT_NE(popup, nullptr);
    Press(popup->_lstGoCell[0].get(), "");
    // Row 0 was checked just before, so this proves that a tap in the popup changes nothing in the
    // cell until the select button is used.
    popup->ButtonCloseClick();
    RunFor(1.0f);
    EXPECT_EQ(*cell->_equipExchangeElm.m_ListDataPlayerSelected, setB);

    Press(cell, "ButtonAction");
    RunFrames(1);
    auto* confirm = engine::SceneObject::FindFirst<PopupMessage>();
    ASSERT_NE(confirm, nullptr);
    confirm->ButtonAction1Click();
    const std::vector<std::string> sent = SentUrls();
    ASSERT_EQ(sent.size(), 1u);
    // Brackets and commas are escaped (%5B, %2C, %5D), so all 12 numbers travel as a single items
    // value.
    EXPECT_EQ(
        sent[0],
        "http://ev.test/equip/5201/1?items=%5B6%2C203%2C1%2C6%2C202%2C1%2C6%2C201%2C1%2C6%2C200%2C1%5D&s=" +
            Session());
    EXPECT_TRUE(
        log.Contains(engine::LogType::Info, "------ Data json player: [6,203,1,6,202,1,6,201,1,6,200,1]"));

    // The reload refills the cells with fresh offers: the choice does not outlive the exchange.
    Reply(KvEquipmentExchangeEvent::SV_EXCHANGE_EQUIPMENT, R"({"status":0,"detail":"[]"})");
    EXPECT_EQ(SentUrls(), std::vector<std::string>{"http://ev.test/detail/5201"});
    Reply(KvEquipmentExchangeEvent::SV_LOAD_EVENT_DETAIL,
          Detail({EquipOffer(1, 1, "[6,200,1,6,201,1]", Text(two)),
                  EquipOffer(2, 0, "[6,200,1,6,201,1]", Text(two))}));
    // The count is still two, so the reload refills the existing cells; it is the new offer data,
    // not a new cell, that clears the choice.
    EXPECT_EQ(panel->_listGoCellItem[0].get(), cell);
    EXPECT_FALSE(cell->_equipExchangeElm.m_ListDataPlayerSelected);
    EXPECT_EQ(cell->m_TextLimit->text(), "Limit: 1");

    // A sold-out offer only toasts.
    Press(panel->_listGoCellItem[1].get(), "ButtonAction");
    RunFrames(1);
    EXPECT_EQ(Toast::LastText(), "Out of stock");
    // Stock is tested before the confirmation opens, unlike the missing choice, which is found
    // after it.
    EXPECT_EQ(engine::SceneObject::FindFirst<PopupMessage>(), nullptr);
}

// The cell needs exactly two cost pieces for its two input slots. Any other number is logged as
// invalid and the displayed price stays. A cost with fewer than two consumables is valid but
// leaves the price texts as they were.
TEST_F(KvExchangePanelsTest, AnOfferThatDoesNotFitTheSlotsIsLoggedAndKeepsWhatItShowed) {
    auto* panel = Open<KvEquipmentExchangeEvent>(
        Detail({EquipOffer(1, 2, "[6,200,2,6,201,1,3,1,3,5,1,300]", Text(Set({200, 201, 202, 203})))}));
    ASSERT_NE(panel, nullptr);
    KvCellEquipmentExchange* cell = panel->_listGoCellItem.at(0).get();
    const std::string cost1 = cell->m_TextInputConsume1->text();
    // The price is 5 dust and the player holds none, hence red. This text is the mark that must
    // survive the cases below.
    EXPECT_EQ(cost1, UIText::StringColor("5", "#FF3131FF"));
    const struct {
        const char* name;
        std::string from;
        bool invalid;
    } cases[] = {
        {"three pieces for two slots", "[6,200,1,6,201,1,6,202,1]", true},
        {"one piece", "[6,200,1]", true},
        {"one consumable only: the price slots stay", "[6,200,1,6,201,1,3,1,3,9]", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without clearing, an error logged by an earlier case would still be found in the last
        // one, which expects none.
        log.Clear();
        // The parsed detail is a temporary that ends with this statement, so nothing in the cell
        // may point into it afterwards.
        cell->SetCellData(KvEquipmentExchangeEvent::ParseEventDetail(
                              Detail({EquipOffer(1, 2, c.from, Text(Set({200, 201, 202, 203})))}))
                              ->m_ListEquipmentExchangeElement.at(0));
        EXPECT_EQ(log.Contains(engine::LogType::Error, "----------- Data invalid!"), c.invalid);
        // Holds for the valid case too: its single consumable asks for 9, yet the text still reads
        // 5.
        EXPECT_EQ(cell->m_TextInputConsume1->text(), cost1);
        // The reward is one whole set each time, so a valid offer presets the choice, while an
        // invalid one leaves it empty and so has nothing to send.
        EXPECT_EQ(cell->_equipExchangeElm.m_ListDataPlayerSelected.has_value(), !c.invalid);
    }
}

TEST_F(KvExchangePanelsTest, SetNamesFollowTheClass) {
    const struct {
        HeroClass heroClass;
        const char* name;
    } cases[] = {{HeroClass::ASSASSIN, "Set Assassin"}, {HeroClass::MAGE, "Set Mage"},
                 {HeroClass::RANGER, "Set Ranger"},     {HeroClass::SUPPORT, "Set Priest"},
                 {HeroClass::WARRIOR, "Set Warrior"},   {HeroClass::UNKNOWN, "Set"}};
    // The name is the set word followed by the class word. SUPPORT is shown as "Priest", and an
    // unknown class adds nothing, not even a trailing space.
    for (const auto& c : cases) EXPECT_EQ(CellEquipmentSetSelect::GetNameSet(c.heroClass), c.name);
}

TEST_F(KvExchangePanelsTest, EachPanelClassTakesItsBlockAtFirstUseAndKeepsIt) {
    // Expects no block before the first panel is made. When the tests share one process, this
    // holds only if the ids start afresh for each test.
    EXPECT_EQ(KvGemExchangeEvent::SV_STARTER, 0);
    auto* gem = Make<KvGemExchangeEvent>(KvGemExchangeEvent::kTemplatePath);
    auto* item = Make<KvItemExchangeEvent>(KvItemExchangeEvent::kTemplatePath);
    ASSERT_TRUE(gem && item);
    // Blocks are 100 apart and handed out in the order classes are first made: gem 10100, item
    // 10200. Within a block the detail reply is +1 and the exchange reply +2.
    EXPECT_EQ(KvGemExchangeEvent::SV_STARTER, 10100);
    EXPECT_EQ(KvGemExchangeEvent::SV_LOAD_EVENT_DETAIL, 10101);
    EXPECT_EQ(KvGemExchangeEvent::SV_EXCHANGE_ITEM, 10102);
    EXPECT_EQ(KvItemExchangeEvent::SV_STARTER, 10200);
    engine::Destroy(gem->sceneObject());
    RunFrames(1);
    // Reopened, a class keeps its block; the next new class takes the next one.
    ASSERT_TRUE(Make<KvGemExchangeEvent>(KvGemExchangeEvent::kTemplatePath));
    ASSERT_TRUE(Make<KvEquipmentExchangeEvent>(KvEquipmentExchangeEvent::kTemplatePath));
    EXPECT_EQ(KvGemExchangeEvent::SV_STARTER, 10100);
    // Neither destroying nor reopening the gem panel consumed or released a block, so the third
    // class gets 10300.
    EXPECT_EQ(KvEquipmentExchangeEvent::SV_STARTER, 10300);
    EXPECT_EQ(KvEquipmentExchangeEvent::SV_EXCHANGE_EQUIPMENT, 10302);
    // Replies to another block are not the panel's.
    item->SetEventInfo(&headline);
    Flush();
    Reply(KvGemExchangeEvent::SV_LOAD_EVENT_DETAIL, Detail({Offer(1, 1, "[3,1,3,1]", "[1,5]")}));
    // The gem reply carried a detail the item panel could have parsed, so the id alone is what
    // keeps it out.
    EXPECT_TRUE(item->_firstLoad);
    Reply(KvItemExchangeEvent::SV_LOAD_EVENT_DETAIL, Detail({Offer(1, 1, "[3,1,3,1]", "[1,5]")}));
    EXPECT_FALSE(item->_firstLoad);
    EXPECT_EQ(item->_listGoCellItem.size(), 1u);
}

}  // namespace
