// The unlock confirmation: its texts, the unlock request with the 64-bit hero id, the success call on
// any reply and the close control.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "frame/ServerFeedbackFixture.h"
#include "heroes/PopupUnlockHeroConfirm.h"
#include "net/NetworkController.h"
#include "net/proto/Messages.h"

namespace {

const std::string kPopup = "Canvas/PopupUnlockHeroConfirm(Clone)";
// Cut to 32 bits this would be 0x567890AB, so both the stored id and the sent one show whether the
// full width was kept.
constexpr int64_t kHeroId = 0x1234567890ABLL;  // beyond 32 bits

class PopupUnlockHeroConfirmTest : public ServerFeedbackFixture {
protected:
    void SetUp() override {
        ServerFeedbackFixture::SetUp();
        PopupUnlockHeroConfirm::RegisterTemplate();
    }
    // Gives a bare pointer, which is enough while the popup stays open. Tests that go on after it
    // closes wrap the result in a Ref.
    PopupUnlockHeroConfirm* Open() {
        auto* popup = PopupUnlockHeroConfirm::ShowUp("Unlock Mina from every team?", kHeroId);
        RunFrames(2);
        return popup;
    }
};

TEST_F(PopupUnlockHeroConfirmTest, ShowsTheOpenersTexts) {
    auto* popup = Open();
    ASSERT_NE(popup, nullptr);
    // The title is set apart from the opening call, which takes only the message and the hero id.
    popup->SetTitle("Unlock hero");
    EXPECT_EQ(TextOf(kPopup + "/Content/TextMessage"), "Unlock Mina from every team?");
    EXPECT_EQ(TextOf(kPopup + "/Content/TextTitle"), "Unlock hero");
    EXPECT_EQ(popup->m_HeroIdUnlock, kHeroId);
    // An open popup can be given new data: message and hero id are replaced together, so an unlock
    // would then act on the new hero.
    popup->SetData("Another", 7);
    EXPECT_EQ(TextOf(kPopup + "/Content/TextMessage"), "Another");
    EXPECT_EQ(popup->m_HeroIdUnlock, 7);
}

TEST_F(PopupUnlockHeroConfirmTest, UnlockSendsTheHeroAndAnyReplyCountsAsSuccess) {
    engine::Ref<PopupUnlockHeroConfirm> popup(Open());
    ASSERT_TRUE(popup);
    std::vector<int64_t> unlocked;
    popup->SetUnlockSuccessCallback([&](int64_t id) { unlocked.push_back(id); });
    ASSERT_TRUE(Click(kPopup + "/Content/ButtonUnlock"));
    RunFrames(2);
    const auto payloads = SentPayloads(DataSender::HERO_UNLOCK_ALL);
    ASSERT_EQ(payloads.size(), 1u);
    EXPECT_EQ(payloads[0].aLong(), (std::vector<int64_t>{kHeroId}));
    // Sending the request does not count as success; the callback waits for the reply.
    EXPECT_TRUE(unlocked.empty());

    // The reply's content is not looked at: an empty one does as well.
    Deliver(DataSender::HERO_UNLOCK_ALL, NetworkController::Selialize(pbdson::CommonVector{}));
    // The delivered reply is empty, so the id handed to the callback can only be the one the popup
    // kept from its opening.
    EXPECT_EQ(unlocked, (std::vector<int64_t>{kHeroId}));
    RunFor(2);
    // After a successful unlock the popup closes by itself, with no tap on the close button.
    EXPECT_FALSE(popup);
}

TEST_F(PopupUnlockHeroConfirmTest, OtherRepliesAreIgnoredAndCloseSendsNothing) {
    engine::Ref<PopupUnlockHeroConfirm> popup(Open());
    bool called = false;
    popup->SetUnlockSuccessCallback([&](int64_t) { called = true; });
    // This reply belongs to another command. It must neither call the callback nor close the
    // popup.
    Deliver(DataSender::HERO_UNLOCK_STONE, NetworkController::Selialize(pbdson::CommonVector{}));
    EXPECT_FALSE(called);
    EXPECT_TRUE(popup);
    ASSERT_TRUE(Click(kPopup + "/Content/ButtonClose"));
    RunFrames(1);
    EXPECT_FALSE(popup);
    EXPECT_TRUE(SentPayloads(DataSender::HERO_UNLOCK_ALL).empty());
}

}  // namespace
