// The gift-sock panel of the special popup over its template: the detail read into its socks, the
// background it shows, the help button before and after the detail, the reload, and replies under
// the same id that answer another panel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Image.h"
#include "eventtemplates/DailyPanelsTestSupport.h"
#include "eventtemplates/special/SpEventServiceDefine.h"
#include "eventtemplates/special/daily/PanelEventXmaxGift.h"

namespace {

using P = PanelEventXmaxGift;
constexpr int kEvent = 5641;
constexpr int kDetailId = SpEventServiceDefine::SV_XMAX_GIFT;
const std::string kUrl = "http://ev.test/events/detail/5641?userId=42";
const std::string kRoot = "Canvas/Event_5641/";

// The entries cover both clean and odd input. The first sock is complete, with its rewards sent as
// text that holds a number list. The second has text that is no list, a quoted "false" and a 1 in
// place of true. The bare 7 is no object and yields no cell, so three entries give two socks.
const std::string kDetail =
    R"({"image":"Images/Ev/socks","title":"Gift socks","desc":"Hang a sock every day",)"
    R"("socks":[{"reward1Day":"[3,1,10,2]","price":"kestrow.pack.5","bought":true,"notReceivedDays":2,)"
    R"("received":false,"rewardToday":"[3,1,11,5]","buttonLabel":"Take","urlNext":"socks/1"},)"
    R"({"reward1Day":"junk","bought":"false","received":1},7]})";

class PanelEventXmaxGiftTest : public dailytest::DailyPanelFixture {
protected:
    void SetUp() override {
        DailyPanelFixture::SetUp();
        // The detail names this path as its image, so the background can show a sprite called
        // "socks" once the detail is in.
        AddSprite("Images/Ev/socks");
    }
};

TEST_F(PanelEventXmaxGiftTest, TheDetailIsReadIntoSocksThatCarryTheEventsImage) {
    const auto data = P::ReadDetail(kDetail);
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(data->title, "Gift socks");
    EXPECT_EQ(data->desc, "Hang a sock every day");
    ASSERT_EQ(data->lstCellXmaxGift.size(), 2u);
    const CellXmaxGift& first = data->lstCellXmaxGift[0];
    // The image stands at the top of the detail, not inside the sock; reading copies it into the
    // cell.
    EXPECT_EQ(first.urlImage, "Images/Ev/socks");
    EXPECT_EQ(first.lstReward1Day, (std::vector<int64_t>{3, 1, 10, 2}));
    EXPECT_EQ(first.lstRewardToday, (std::vector<int64_t>{3, 1, 11, 5}));
    EXPECT_EQ(first.price, "kestrow.pack.5");
    EXPECT_TRUE(first.bought);
    EXPECT_EQ(first.notReceivedDays, 2);
    EXPECT_FALSE(first.received);
    EXPECT_EQ(first.buttonLabel, "Take");
    EXPECT_EQ(first.urlNext, "socks/1");
    const CellXmaxGift& second = data->lstCellXmaxGift[1];
    // Unreadable reward text leaves the list empty and the sock stays, so code that draws a cell
    // has to cope with no rewards.
    EXPECT_TRUE(second.lstReward1Day.empty());
    EXPECT_FALSE(second.bought);
    EXPECT_TRUE(second.received);
    EXPECT_EQ(second.urlImage, "Images/Ev/socks");

    // Empty text, an array, a plain string and a cut-off object give no value at all, which
    // differs from a detail with no socks.
    for (const char* bad : {"", "[]", "\"text\"", "{"}) EXPECT_FALSE(P::ReadDetail(bad).has_value()) << bad;
}

TEST_F(PanelEventXmaxGiftTest, HelpShowsTheDescriptionOnlyOnceTheDetailCame) {
    P* panel = Open<P>(kEvent, kUrl);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Sent(), std::vector<std::string>{kUrl});
    // The click reaches the button, yet no help opens, as there is no description before the
    // detail.
    EXPECT_TRUE(Click(kRoot + "ButtonHelp"));
    EXPECT_EQ(HelpCount(), 0);

    Reply(kDetailId, kDetail, kUrl);
    ASSERT_NE(panel->gameEvent, nullptr);
    EXPECT_EQ(SpriteOf(panel->m_ImgBgr.get()), "socks");
    EXPECT_EQ(panel->gameEvent->lstCellXmaxGift.size(), 2u);
    EXPECT_TRUE(Click(kRoot + "ButtonHelp"));
    RunFrames(2);
    EXPECT_EQ(HelpCount(), 1);
    EXPECT_EQ(HelpText(), "Hang a sock every day");
}

TEST_F(PanelEventXmaxGiftTest, ASpinDetailUnderTheSameIdIsNotTakenAndAReloadAsksAgain) {
    P* panel = Open<P>(kEvent, kUrl);
    ASSERT_NE(panel, nullptr);
    // Takes the opening request off the list, so the check after the reload sees the reload's
    // request alone.
    Sent();
    // The spin-wheel panel's detail shares 6001.
    Reply(kDetailId, R"({"image":"Images/Ev/wheel","desc":"Spin"})", "http://ev.test/events/spin/5622?userId=42");
    // The body is a readable detail and the id matches; the URL asked for is what tells the two
    // panels apart.
    EXPECT_EQ(panel->gameEvent, nullptr);
    Reply(kDetailId, kDetail, kUrl);
    ASSERT_NE(panel->gameEvent, nullptr);
    // Answered once: the same answer again is not taken.
    Reply(kDetailId, R"({"desc":"late copy"})", kUrl);
    EXPECT_EQ(panel->gameEvent->desc, "Hang a sock every day");

    // A reload asks the same URL again, which makes the panel ready to take one more answer under
    // it.
    panel->ReloadEventDetail();
    EXPECT_EQ(Sent(), std::vector<std::string>{kUrl});
    Reply(kDetailId, R"({"desc":"fresh"})", kUrl);
    EXPECT_EQ(panel->gameEvent->desc, "fresh");
    // A reply that is no object keeps what the panel has.
    panel->ReloadEventDetail();
    Sent();
    // This answers the URL just asked, so routing lets it through and it is the failed read that
    // leaves "fresh" in place.
    Reply(kDetailId, "not json", kUrl);
    EXPECT_EQ(panel->gameEvent->desc, "fresh");
}

}  // namespace
