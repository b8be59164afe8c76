// The spin-wheel panel: its detail (prizes in the slots, level rewards, the day's gift), the spin
// routine on the driven clock stopping on the service's slot, the locks of the spin buttons, the turn
// purchase within its limit, and replies taken only for its own requests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "eventtemplates/SpecialPanelTestSupport.h"
#include "eventtemplates/special/feast/LevelReward.h"
#include "eventtemplates/special/feast/PanelEventFeast.h"
#include "eventtemplates/special/feast/PanelEventMiniGame.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "frame/popups/PopupBuyItem.h"
#include "frame/popups/Toast.h"
#include "state/cells/GameItem.h"

namespace {

const std::string kDetailUrl = "http://ev.test/events/detail/5622?userId=42";
constexpr int kTurnItem = 12;
constexpr int kGem = 10;

// Prize i is one piece of item 100 + i, so a test can tell the prizes apart. Prizes(2) gives
// [{"reward":"[3,1,100,1]"},{"reward":"[3,1,101,1]"}], and Prizes(0) gives an empty list.
std::string Prizes(int count) {
    std::string out;
    for (int i = 0; i < count; ++i)
        out += (i ? "," : "") + std::string(R"({"reward":"[3,1,)") + std::to_string(100 + i) + R"(,1]"})";
    return "[" + out + "]";
}

// The parts of the detail that the tests vary. The defaults leave 20 - 18 = 2 turns to buy.
// `daily` starts with its own comma because Detail pastes it straight after the accumulator, so an
// empty string leaves the key out and the JSON stays well formed.
struct Wheel {
    int prizes = 12;
    std::string spinUrl = "wheel/spin/{userId}?times={times}&s={sessionId}";
    std::string exchangeUrl = "wheel/buy/{eventId}/{userId}?times={times}&s={sessionId}";
    int max = 20;
    int exchanged = 18;
    std::string daily = R"(,"dailyAccumulator":{"accumulatedRewardList":[{"thresholdDesc":"Today 3/5","reward":"[3,1,11,1]"}]})";
};

// A wheel with its whole purchase limit of 20 open, for tests that ask for two turns again and
// again without meeting the limit.
Wheel OpenWheel() {
    Wheel w;
    w.exchanged = 0;
    return w;
}

// The sum of 30 is set against thresholds 10, 30 and 50, so the level list has one below it, one
// equal and one above. The last level's reward string holds two groups of four numbers and must
// show as two items, while the other two hold one group.
std::string Detail(const Wheel& w) {
    return R"({"wheel":{"desc":"Spin help","image":"wheel/left","spinUrl":")" + w.spinUrl +
           R"(","costPerSpin":"[3,1,12,1]","items":[{"exchangeUrl":")" + w.exchangeUrl +
           R"(","desc":"Buy up to 20","cost":"[3,1,10,5]","max":)" + std::to_string(w.max) +
           R"(,"exchanged":)" + std::to_string(w.exchanged) + R"(}],"prizes":)" + Prizes(w.prizes) +
           R"(},"accumulator":{"image":"wheel/right","sumDesc":"Turns: 30","accumulatedRewardList":[)"
           R"({"thresholdDesc":"10","sum":30,"threshold":10,"reward":"[3,1,11,2]"},)"
           R"({"thresholdDesc":"30","sum":30,"threshold":30,"reward":"[3,1,11,3]"},)"
           R"({"thresholdDesc":"50","sum":30,"threshold":50,"reward":"[3,1,11,4,3,1,10,1]"}]})" +
           w.daily + "}";
}

// The reward travels as a string inside `detail`, not as a nested array. In its five-number form
// the fourth number is the total owned afterwards and the fifth the amount gained: [3,1,11,6,1]
// leaves the player with 6 of item 11. A status other than 0 stands for a refusal.
std::string SpinReply(const std::string& desc, const std::string& detail = "[3,1,11,5,5]", int status = 0) {
    return R"({"status":)" + std::to_string(status) + R"(,"desc":")" + desc + R"(","detail":")" + detail + R"("})";
}

// The session value as it must appear in a URL. It contains an ampersand and a pair of braces:
// unescaped, the first would split the query, and the braces look like a placeholder that a second
// round of substitution could fill again.
const std::string kEscapedSession = "s3cr%26t%7BsessionId%7D";

class PanelEventMiniGameTest : public specialtest::SpecialPanelFixture {
protected:
    void SetUp() override {
        SpecialPanelFixture::SetUp();
        // Thirteen items for a wheel of twelve slots: the detail with 13 prizes has to be turned
        // down for its count, not because its last item is unknown.
        std::initializer_list<int> prizes = {100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112};
        eventtest::AddConsumables(prizes);
        UseWords({{"MISC_2_SPIN_UNAVAILABLE", "Cannot spin"},
                  {"MISC_2_SPIN_BAD_RESULT", "Bad spin"},
                  {"MSG_YOU_HAVE_RUN_OUT_OF_BUY", "Sold out"}},
                 "English", "spin_words");
        // These two counts come back in the assertions: 9 is the text of the coin label, and 1000
        // is the money the purchase popup starts with.
        PlayerInventory::GetInstance().SetNumberItemConsumable(kTurnItem, 9);
        PlayerInventory::GetInstance().SetNumberItemConsumable(kGem, 1000);
    }
    // Opens the panel and answers its first request. The EXPECT on Pending also proves that
    // opening sends the detail request and nothing else. Fatal ASSERTs need a void function, so
    // callers check the returned pointer themselves.
    PanelEventMiniGame* OpenWith(const Wheel& wheel = {}) {
        auto* panel = Open<PanelEventMiniGame>(5622, kDetailUrl);
        EXPECT_EQ(Pending(), std::vector<std::string>{kDetailUrl});
        Answer("/events/detail/5622", Detail(wheel));
        return panel;
    }
    // The slot the highlight sits on; -1 when on none.
    static int Highlighted(const PanelEventMiniGame* panel) {
        // Reads the position on screen, not the panel's own counters, so the spin tests judge what
        // a player would see. The comparison is exact: a highlight resting between two slots would
        // count as being on none.
        for (size_t i = 0; i < panel->lstTransformSlot.size(); ++i)
            if (panel->lstTransformSlot[i]->anchoredPosition() == panel->hightLight->anchoredPosition())
                return static_cast<int>(i);
        return -1;
    }
    static int LiveCells(const engine::SceneObject* root) {
        int n = 0;
        // Destroyed objects stay in the tree until a frame has run. Cells already marked for
        // destruction are left out, otherwise a replaced prize would be counted together with its
        // successor.
        for (GameItem* item : root->FindAllInChildren<GameItem>(true)) n += !item->sceneObject()->IsDestroying();
        return n;
    }
    static engine::Button* ButtonAt(PanelEventMiniGame* panel, const char* path) {
        engine::SceneObject* go = panel->sceneObject()->FindChild(path);
        return go ? go->Get<engine::Button>() : nullptr;
    }
    void Press(PanelEventMiniGame* panel, bool ten = false) {
        ButtonAt(panel, ten ? "Action/ButtonTenTurn" : "Action/ButtonOneTurn")->onClick.Invoke();
    }
    // The panel fills the relative template from Wheel::spinUrl and puts the host in front:
    // SpinUrl(10) has user 42 in the path, then times=10 and the escaped session.
    std::string SpinUrl(int times) {
        return "http://ev.test/wheel/spin/42?times=" + std::to_string(times) + "&s=" + kEscapedSession;
    }
    // The animation is skipped before the close click, since the popup's button is not
    // interactable when it has just opened. The frame at the end lets the close take effect, and
    // it also runs when no popup is open.
    void CloseReveal() {
        if (PopupShowBonusEffect* reveal = Reveal()) {
            reveal->SkipAnim();
            reveal->ButtonCloseClick();
        }
        RunFrames(1);
    }
};

TEST_F(PanelEventMiniGameTest, TheDetailFillsTheWheelTheLevelsAndTheCounts) {
    auto* panel = OpenWith();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->evenId, 5622);
    // 20 allowed less 18 already exchanged.
    EXPECT_EQ(panel->numberCanBuy, 2);
    EXPECT_EQ(panel->m_MaxItem, 20);
    EXPECT_EQ(panel->txtNumberCoin->text(), "9");
    EXPECT_EQ(panel->txtTotalTurn->text(), "Turns: 30");
    EXPECT_TRUE(panel->goAction->activeSelf());
    EXPECT_TRUE(panel->goBuyBadge->activeSelf());
    ASSERT_EQ(panel->lstTransformSlot.size(), 12u);
    for (const auto& slot : panel->lstTransformSlot) EXPECT_EQ(LiveCells(slot->sceneObject()), 1);
    // The level rewards in reverse order, reached by sum against threshold.
    const struct {
        const char* text;
        bool reached;
        int items;
    } levels[] = {{"50", false, 2}, {"30", true, 1}, {"10", true, 1}};
    // Index 0 of the pool is the last entry of the detail. The middle row is the boundary: a sum
    // of 30 against a threshold of 30 counts as reached, so its check mark shows and its
    // description is hidden.
    for (int i = 0; i < 3; ++i) {
        engine::SceneObject* go = panel->poolGroup->getGameObject(i);
        ASSERT_TRUE(go) << i;
        auto* cell = go->Get<LevelReward>();
        EXPECT_EQ(cell->txtLevel->text(), levels[i].text);
        EXPECT_EQ(cell->checkRecived->sceneObject()->activeSelf(), levels[i].reached) << levels[i].text;
        EXPECT_EQ(cell->goDesc->activeSelf(), !levels[i].reached) << levels[i].text;
        EXPECT_EQ(LiveCells(cell->parent.get()), levels[i].items) << levels[i].text;
    }
}

// An empty text beside a reward means the gift was already taken: the cell stays with its done
// mark and the label changes to kNoDailyText. With no accumulator, or an empty list, the label is
// the same but there is no cell.
TEST_F(PanelEventMiniGameTest, TheDaysGiftShowsItsTextOrThatItIsGone) {
    const struct {
        std::string daily;
        std::string text;
        bool cell;
        bool done;
    } cases[] = {
        {R"(,"dailyAccumulator":{"accumulatedRewardList":[{"thresholdDesc":"Today 3/5","reward":"[3,1,11,1]"}]})",
         "Today 3/5", true, false},
        {R"(,"dailyAccumulator":{"accumulatedRewardList":[{"thresholdDesc":"","reward":"[3,1,11,1]"}]})",
         PanelEventMiniGame::kNoDailyText, true, true},
        {"", PanelEventMiniGame::kNoDailyText, false, false},
        {R"(,"dailyAccumulator":{"accumulatedRewardList":[]})", PanelEventMiniGame::kNoDailyText, false, false},
    };
    for (const auto& c : cases) {
        Wheel wheel;
        wheel.daily = c.daily;
        auto* panel = OpenWith(wheel);
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->dailyDesc->text(), c.text) << c.daily;
        EXPECT_EQ(panel->objDailyReward->activeSelf(), c.cell) << c.daily;
        // Without a cell there is no done mark to look at, so `done` in the last two cases is only
        // a filler.
        if (c.cell) {
            EXPECT_EQ(panel->dailyReward->m_GroupDoneEvent->activeSelf(), c.done) << c.daily;
        }
        // Destruction completes when a frame runs. Without that frame the old panel would still be
        // in the scene when the next case opens its own.
        engine::Destroy(panel->sceneObject());
        RunFrames(1);
    }
}

TEST_F(PanelEventMiniGameTest, ANewDetailReplacesThePrizeCells) {
    auto* panel = OpenWith();
    ASSERT_TRUE(panel);
    // The order of the cases matters because one panel goes through them all. The second 12 shows
    // that old cells are replaced and not added to, 8 fills the first slots and logs an error, 13
    // empties the wheel and logs, and the final 12 shows that the panel recovers.
    const struct {
        int prizes;
        int filled;
        bool logged;
    } cases[] = {{12, 12, false}, {12, 12, false}, {8, 8, true}, {13, 0, true}, {12, 12, false}};
    for (const auto& c : cases) {
        log.Clear();
        Wheel wheel;
        wheel.prizes = c.prizes;
        panel->ReloadEventDetail();
        Answer("/events/detail/5622", Detail(wheel));
        int filled = 0;
        for (size_t i = 0; i < panel->lstTransformSlot.size(); ++i) {
            const int n = LiveCells(panel->lstTransformSlot[i]->sceneObject());
            EXPECT_LE(n, 1) << "slot " << i << " with " << c.prizes << " prizes";
            if (n == 1) {
                // With at most one cell per slot, none at or past c.filled, and a total equal to
                // c.filled, exactly the first slots must be occupied.
                EXPECT_LT(static_cast<int>(i), c.filled) << "the first slots are filled";
            }
            filled += n;
        }
        EXPECT_EQ(filled, c.filled) << c.prizes;
        EXPECT_EQ(log.Contains(engine::LogType::Error, "---- Spin wheel: "), c.logged) << c.prizes;
    }
}

TEST_F(PanelEventMiniGameTest, TheHighlightSlowsDownOntoTheServersSlot) {
    // The last number of `desc` is the slot to stop on. The slow phase starts seven slots earlier,
    // wrapping around the twelve: 11 - 7 = 4, 5 - 7 + 12 = 10, 0 - 7 + 12 = 5 and 7 - 7 = 0.
    const struct {
        std::string desc;
        int slowFrom;
        int stop;
    } cases[] = {{"3,11", 4, 11}, {"5", 10, 5}, {"9,0", 5, 0}, {"7", 0, 7}};
    for (const auto& c : cases) {
        auto* panel = OpenWith();
        ASSERT_TRUE(panel);
        Press(panel);
        EXPECT_EQ(Pending(), std::vector<std::string>{SpinUrl(1)});
        EXPECT_FALSE(panel->isClickPlay);
        Answer("/wheel/spin/", SpinReply(c.desc));
        EXPECT_EQ(panel->finalIndex, c.slowFrom) << c.desc;
        // The detail is asked again as the wheel starts.
        EXPECT_EQ(Pending(), std::vector<std::string>{kDetailUrl});
        // Answered before the clock moves, so the prize cells are rebuilt while the wheel is
        // turning and the spin must still end on its slot.
        Answer("/events/detail/5622", Detail({}));
        int slowStart = -1;
        std::vector<int> slowSlots;
        std::vector<double> slowTimes;
        int last = Highlighted(panel);
        // The predicate doubles as a sampler. During the slow phase it notes a slot and its time
        // only when the highlight has moved since the last sample, which gives one entry per step
        // however many frames the step lasts.
        ASSERT_TRUE(RunUntil(
            [&] {
                const int now = Highlighted(panel);
                if (panel->isDecrSpeed && slowStart < 0) slowStart = now;
                if (panel->isDecrSpeed && now != last) {
                    slowSlots.push_back(now);
                    slowTimes.push_back(engine::Time::timeAsDouble());
                }
                last = now;
                return RevealOpen();
            },
            2000))
            << c.desc;
        EXPECT_EQ(slowStart, c.slowFrom) << c.desc;
        EXPECT_EQ(Highlighted(panel), c.stop) << c.desc;
        // Eight slow steps, from the slot the slow phase starts on to the prize.
        ASSERT_EQ(slowSlots.size(), 8u) << c.desc;
        EXPECT_EQ(slowSlots.front(), c.slowFrom);
        EXPECT_EQ(slowSlots.back(), c.stop);
        // Eight step times make seven gaps, and each must be longer than the one before. The loop
        // starts at 2 because comparing two gaps takes three times.
        for (size_t i = 2; i < slowTimes.size(); ++i)
            EXPECT_GT(slowTimes[i] - slowTimes[i - 1], slowTimes[i - 1] - slowTimes[i - 2]) << "slowing down";
        // The reward waits half a second on the prize.
        EXPECT_NEAR(engine::Time::timeAsDouble() - slowTimes.back(), 0.5, 0.05);
        EXPECT_FALSE(panel->isClickPlay) << "locked until the reward is closed";
        EXPECT_FALSE(Reveal()->sceneObject()->Get<engine::Button>()->interactable());
        CloseReveal();
        EXPECT_TRUE(panel->isClickPlay);
        engine::Destroy(panel->sceneObject());
        RunFrames(1);
    }
}

// The reply is taken even by a hidden panel, but the reward has to wait. Five seconds hidden are
// more than enough for the delay after a stop, yet nothing opens and the lock stays. One frame
// after the panel is shown again the reward is there, and closing it unlocks the buttons.
TEST_F(PanelEventMiniGameTest, ASpinOfAHiddenPanelShowsItsRewardWhenTheTabOpensAgain) {
    const struct {
        bool hideBeforeReply;
    } cases[] = {{false}, {true}};
    for (const auto& c : cases) {
        auto* panel = OpenWith();
        ASSERT_TRUE(panel);
        Press(panel);
        if (c.hideBeforeReply) panel->sceneObject()->SetActive(false);
        Answer("/wheel/spin/", SpinReply("3,11"));
        RunFor(0.3f);
        // Another tab opened halfway through the spin.
        panel->sceneObject()->SetActive(false);
        RunFor(5);
        EXPECT_FALSE(RevealOpen()) << c.hideBeforeReply;
        EXPECT_FALSE(panel->isClickPlay);
        panel->sceneObject()->SetActive(true);
        RunFrames(1);
        EXPECT_TRUE(RevealOpen()) << c.hideBeforeReply;
        CloseReveal();
        EXPECT_TRUE(panel->isClickPlay) << c.hideBeforeReply;
        // The spin asked for the detail again. Answering what is left keeps a stray request out of
        // the next case, where OpenWith expects exactly one.
        for (const std::string& url : Pending()) Answer(url.substr(14), Detail({}));
        engine::Destroy(panel->sceneObject());
        RunFrames(1);
    }
}

TEST_F(PanelEventMiniGameTest, PressesBeforeTheReplySendOneSpin) {
    auto* panel = OpenWith();
    ASSERT_TRUE(panel);
    // The first press locks both buttons, so the later single press is dropped as well. It must
    // not touch NumberTurnRoll either, which still holds the ten-turn value when the reward opens.
    Press(panel, true);
    Press(panel, true);
    Press(panel);
    EXPECT_EQ(Pending(), std::vector<std::string>{SpinUrl(10)});
    Answer("/wheel/spin/", SpinReply("2,6"));
    Answer("/events/detail/5622", Detail({}));
    Press(panel);
    EXPECT_TRUE(Pending().empty()) << "no spin while the wheel turns";
    ASSERT_TRUE(RunUntil([] { return RevealOpen(); }, 2000));
    EXPECT_EQ(panel->NumberTurnRoll, PanelEventMiniGame::TEN_TURN_ROLL);
    CloseReveal();
    Press(panel);
    EXPECT_EQ(Pending(), std::vector<std::string>{SpinUrl(1)});
}

TEST_F(PanelEventMiniGameTest, ASpinThatCannotBeShownToastsAndUnlocks) {
    // A bad slot does not cost the player the reward: those three cases toast "Bad spin" and still
    // book item 11. An empty or refused reward books nothing, although the refused reply carries a
    // total of 9.
    const struct {
        const char* name;
        bool emptyUrl;
        bool fail;
        std::string reply;
        std::string toast;
        int64_t turnsAfter;  // the reward's total of item 11, -1: untouched
    } cases[] = {
        {"empty spin URL", true, false, "", "Cannot spin", -1},
        {"slot past the wheel", false, false, SpinReply("3,12", "[3,1,11,5,5]"), "Bad spin", 5},
        {"negative slot", false, false, SpinReply("-1", "[3,1,11,6,1]"), "Bad spin", 6},
        {"no slot", false, false, SpinReply("x", "[3,1,11,7,1]"), "Bad spin", 7},
        {"empty reward", false, false, SpinReply("4", "[]"), "Bad spin", -1},
        {"refused", false, false, SpinReply("No turns left", "[3,1,11,9,9]", 2), "No turns left", -1},
        {"network failure", false, true, "", "", -1},
    };
    for (const auto& c : cases) {
        Wheel wheel;
        if (c.emptyUrl) wheel.spinUrl = "";
        auto* panel = OpenWith(wheel);
        ASSERT_TRUE(panel);
        // Read again in each case, because the totals booked by earlier cases stay in the
        // inventory.
        const int64_t before = Owned(11);
        const int toasts = Toast::ShownCount();
        Press(panel);
        if (c.emptyUrl) {
            EXPECT_TRUE(Pending().empty()) << c.name;
        } else {
            EXPECT_FALSE(panel->isClickPlay) << c.name;
            if (c.fail)
                Fail("/wheel/spin/");
            else
                Answer("/wheel/spin/", c.reply);
        }
        EXPECT_TRUE(panel->isClickPlay) << c.name;
        EXPECT_EQ(Toast::ShownCount(), toasts + 1) << c.name;
        if (!c.toast.empty()) {
            EXPECT_EQ(Toast::LastText(), c.toast) << c.name;
        }
        EXPECT_EQ(Owned(11), c.turnsAfter < 0 ? before : c.turnsAfter) << c.name;
        const int at = Highlighted(panel);
        RunFor(1.5f);
        EXPECT_EQ(Highlighted(panel), at) << c.name << ": the wheel does not move";
        EXPECT_FALSE(RevealOpen()) << c.name;
        // Some of these replies may have led to a new detail request. It is answered here so that
        // the next press can be checked against a list holding the spin alone.
        for (const std::string& url : Pending()) Answer(url.substr(14), Detail(wheel));
        if (!c.emptyUrl) {
            Press(panel);
            EXPECT_EQ(Pending(), std::vector<std::string>{SpinUrl(1)}) << c.name << ": unlocked";
            Fail("/wheel/spin/");
        }
        engine::Destroy(panel->sceneObject());
        RunFrames(1);
    }
}

TEST_F(PanelEventMiniGameTest, ATurnPurchaseSendsWhatIsLeftToBuy) {
    // The amount sent is the smaller of the chosen number and what is left: 5 chosen with 20 - 18
    // = 2 left sends 2, and 5 chosen with 20 left sends 5. With nothing left the popup still
    // opens, but buying ends in the "Sold out" toast. An empty URL gives that toast without a
    // popup.
    const struct {
        int max;
        int exchanged;
        int chosen;
        int sent;  // 0: nothing sent
        bool emptyUrl;
    } cases[] = {{20, 18, 5, 2, false}, {20, 0, 5, 5, false}, {20, 20, 3, 0, false}, {20, 0, 1, 0, true}};
    for (const auto& c : cases) {
        Wheel wheel;
        wheel.max = c.max;
        wheel.exchanged = c.exchanged;
        if (c.emptyUrl) wheel.exchangeUrl = "";
        auto* panel = OpenWith(wheel);
        ASSERT_TRUE(panel);
        const int toasts = Toast::ShownCount();
        ButtonAt(panel, "BuyBadge/ButtonBuy")->onClick.Invoke();
        RunFrames(1);
        PopupBuyItem* popup = BuyPopup();
        EXPECT_EQ(popup == nullptr, c.emptyUrl);
        if (popup) {
            // The unit price is the last number of the cost "[3,1,10,5]", and the money is the
            // player's stock of item 10.
            EXPECT_EQ(popup->m_UnitPrice, 5);
            EXPECT_EQ(popup->m_TotalMoney, 1000);
            popup->SetNumberPurchase(c.chosen);
            popup->ButtonBuyClick();
        }
        if (c.sent > 0) {
            EXPECT_EQ(Pending(), std::vector<std::string>{"http://ev.test/wheel/buy/5622/42?times=" +
                                                          std::to_string(c.sent) + "&s=" + kEscapedSession});
            Fail("/wheel/buy/");
        } else {
            EXPECT_TRUE(Pending().empty());
            EXPECT_EQ(Toast::ShownCount(), toasts + 1);
            EXPECT_EQ(Toast::LastText(), "Sold out");
        }
        engine::Destroy(panel->sceneObject());
        RunFrames(1);
    }
}

TEST_F(PanelEventMiniGameTest, OnlyAnAcceptedPurchaseBooksItsTurns) {
    // `turns` runs on through the cases, as they share one panel and inventory: 9 becomes 11,
    // stays 11 through two refusals, then becomes 14. The third reply has no status at all and
    // must be treated as a refusal, not as status 0.
    const struct {
        std::string reply;
        int64_t turns;
        bool toast;
    } cases[] = {
        {R"({"status":0,"desc":"","detail":"[3,1,12,11,2]"})", 11, false},
        {R"({"status":2,"desc":"Limit reached","detail":"[3,1,12,30,19]"})", 11, true},
        {R"({"desc":"Limit reached","detail":"[3,1,12,30,19]"})", 11, true},
        {R"({"status":0,"desc":"","detail":"[3,1,12,14,3]"})", 14, false},
    };
    auto* panel = OpenWith(OpenWheel());
    ASSERT_TRUE(panel);
    for (const auto& c : cases) {
        const int toasts = Toast::ShownCount();
        panel->ResquestBuyTurn(2);
        Answer("/wheel/buy/", c.reply);
        EXPECT_EQ(Owned(kTurnItem), c.turns) << c.reply;
        EXPECT_EQ(panel->txtNumberCoin->text(), std::to_string(c.turns)) << c.reply;
        EXPECT_EQ(Toast::ShownCount() - toasts, c.toast ? 1 : 0) << c.reply;
        EXPECT_TRUE(Pending().empty()) << "a purchase does not reload the detail";
    }
}

TEST_F(PanelEventMiniGameTest, RepliesUnderASharedIdReachOnlyThePanelThatAsked) {
    auto* wheel = OpenWith(OpenWheel());
    ASSERT_TRUE(wheel);
    auto* feast = Open<PanelEventFeast>(5621, "http://ev.test/events/detail/5621");
    // Both wait on 6004: the feast's detail and the wheel's turn purchase.
    wheel->ResquestBuyTurn(2);
    EXPECT_EQ(Pending().size(), 2u);
    const int toasts = Toast::ShownCount();
    // The feast's reply comes first, while the wheel still waits under the same id. A panel that
    // matched by id alone would take it as the answer to its purchase; the unchanged toast count
    // and the one request left show that it did not.
    Answer("/events/detail/5621",
           R"({"title":"Feast","itemId":"[3,1,10,1]","list":[{"id":1,"remain":2,"quantity":1,"urlNext":"x"}]})");
    EXPECT_EQ(feast->listItem.size(), 1u);
    EXPECT_EQ(Toast::ShownCount(), toasts) << "the wheel took no purchase reply";
    EXPECT_EQ(Pending().size(), 1u);
    Answer("/wheel/buy/", R"({"status":0,"desc":"","detail":"[3,1,12,20,11]"})");
    EXPECT_EQ(wheel->txtNumberCoin->text(), "20");
    EXPECT_EQ(feast->listItem.size(), 1u) << "the feast took no purchase reply as its detail";
    EXPECT_EQ(feast->m_TextTiltle->text(), "Feast");
    // A spin (6002) and the wheel's own detail (6001) are the wheel's alone.
    Press(wheel);
    Answer("/wheel/spin/", SpinReply("1,3"));
    // The last number of "1,3" is the slot, as in the highlight test.
    EXPECT_EQ(wheel->inputIndex, 3);
    EXPECT_EQ(feast->listItem.size(), 1u);
}

}  // namespace
