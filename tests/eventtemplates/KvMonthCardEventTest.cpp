// The month card panel over its template: the price and the button hidden until the detail, the
// button grey and disabled without a link, the Pelk-token popup it opens, and no reload on 116.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "eventtemplates/KvPackTestSupport.h"
#include "eventtemplates/packs/KvMonthCardEvent.h"
#include "eventtemplates/packs/KvOnePackEvent.h"
#include "eventtemplates/packs/KvPackValueEvent.h"
#include "net/NetTestSupport.h"

namespace {

using P = KvMonthCardEvent;

// Checks what a detail's link does to the button and how the month card differs from the two pack
// panels on a 116. Each case opens a fresh panel and destroys it at the end, so the cases share
// nothing but the fixture. SetUp adds both button sprites, because the first test tells the
// button's state by the sprite's name.
class KvMonthCardEventTest : public kvpacktest::PackFixture {
protected:
    void SetUp() override {
        PackFixture::SetUp();
        AddSprite(P::kButtonOn);
        AddSprite(P::kButtonOff);
    }
    static bool PelkOpen() {
        // Searches the whole scene. A popup already being destroyed may still be found there, so
        // it does not count as open.
        for (auto* popup : engine::SceneObject::FindAll<PopupSpendPelk>())
            if (!popup->sceneObject()->IsDestroying()) return true;
        return false;
    }
};

TEST_F(KvMonthCardEventTest, TheButtonIsGreyAndDisabledWithoutALinkAndOpensThePelkPopupWithOne) {
    const struct {
        const char* link;
        bool enabled;
        const char* sprite;
    } cases[] = {{"", false, "btn_gray_md"}, {"pelk", true, "btn_yellow_md"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        P* panel = Open<P>(P::kTemplatePath, 5503, 10);
        ASSERT_NE(panel, nullptr);
        EXPECT_FALSE(panel->m_GoButtonAction->activeSelf());
        EXPECT_FALSE(panel->m_GoBoxPrice->activeSelf());
        // Only the link differs between the cases. Price 10 leads to the product kestrow.mc.10
        // that the fixture lists at $9.99, and the caption comes from buttonLabel.
        Reply(P::SV_LOAD_EVENT_DETAIL(), std::string(R"({"image":"","imgTxt":"","price":10,"buttonLabel":"Swap","link":")") +
                                             c.link + R"("})");
        EXPECT_TRUE(panel->m_GoButtonAction->activeSelf());
        EXPECT_TRUE(panel->m_GoBoxPrice->activeSelf());
        EXPECT_EQ(panel->m_TextPrice->text(), "$9.99");
        EXPECT_EQ(panel->m_TextAction->text(), "Swap");
        EXPECT_EQ(panel->m_GoButtonAction->Get<engine::Button>()->IsInteractable(), c.enabled);
        EXPECT_EQ(SpriteOf(panel->m_ImageButton.get()), c.sprite);
        // Press does not invoke a disabled button, so without a link the popup stays closed.
        Press(panel->m_GoButtonAction.get());
        RunFrames(1);
        EXPECT_EQ(PelkOpen(), c.enabled);
        // Removes the popup along with the panel, so that PelkOpen cannot find it in a later case.
        for (auto* popup : engine::SceneObject::FindAll<PopupSpendPelk>()) engine::Destroy(popup->sceneObject());
        engine::Destroy(panel->sceneObject());
        RunFrames(1);
    }
}

TEST_F(KvMonthCardEventTest, A116ReloadsThePackPanelsButNotTheMonthCard) {
    const struct {
        const char* name;
        int eventId;
        bool reloads;
    } cases[] = {{"pack value", 5501, true}, {"one pack", 5502, true}, {"month card", 5503, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The panels have different types, so only their scene object is kept for the common steps
        // below.
        engine::SceneObject* go = nullptr;
        if (c.eventId == 5501) go = Open<KvPackValueEvent>(KvPackValueEvent::kTemplatePath, c.eventId, 9)->sceneObject();
        if (c.eventId == 5502) go = Open<KvOnePackEvent>(KvOnePackEvent::kTemplatePath, c.eventId, 109)->sceneObject();
        if (c.eventId == 5503) go = Open<P>(P::kTemplatePath, c.eventId, 10)->sceneObject();
        ASSERT_NE(go, nullptr);
        // The 116 arrives as a game action with an empty body, not as a reply of the web service.
        sender->m_NetworkController->QueueReceivedAction(nettest::Action(KvGameEventBehavior::kUpdateBonusAction, {}));
        RunFrames(1);
        const std::vector<std::string> urls = Urls();
        // The count covers the reload alone; the request made on opening is not in it.
        EXPECT_EQ(urls.size(), c.reloads ? 1u : 0u);
        if (c.reloads) {
            EXPECT_EQ(urls[0], "http://ev.test/events/detail/" + std::to_string(c.eventId) + "?userId=77");
        }
        // A pack panel left open would answer the next case's 116 too and add a second address to
        // its list.
        engine::Destroy(go);
        RunFrames(1);
    }
}

}  // namespace
