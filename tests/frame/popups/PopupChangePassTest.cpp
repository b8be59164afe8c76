// The password change: the local checks that send nothing, the request for a valid change, and the
// reply table: only a status of 0 or none stores the new password and closes the popup.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Ref.h"
#include "frame/SettingsFixture.h"
#include "frame/popups/PopupChangePass.h"
#include "frame/popups/Toast.h"
#include "frame/settings/SettingManager.h"

namespace {

using engine::Ref;

const std::string kPopup = "Canvas/PopupChangePassword(Clone)";
const std::string kContent = kPopup + "/Content/";
const std::string kBox = "Canvas/PopupMessage(Clone)/Content/";

class PopupChangePassTest : public SettingsFixture {
protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        // The old password field is compared with this stored value, so it must be in place before
        // a form is sent.
        SettingManager::SavePassword("oldpass");
    }

    Ref<PopupChangePass> Open() {
        Ref<PopupChangePass> popup(PopupChangePass::ShowUp());
        RunFor(0.5f);
        return popup;
    }
    // Fills all three fields and presses the change button. A failed ASSERT here leaves only this
    // helper, and the calling test goes on with its next line.
    void Fill(const std::string& old, const std::string& fresh, const std::string& confirm) {
        Type(kContent + "InputOldPass", old);
        Type(kContent + "InputNewPass", fresh);
        Type(kContent + "InputConfirm", confirm);
        ASSERT_TRUE(Click(kContent + "ButtonChange"));
    }
};

TEST_F(PopupChangePassTest, RefusesEmptyOrMismatchedFieldsWithoutSending) {
    struct Case {
        const char* name;
        const char* old;
        const char* fresh;
        const char* confirm;
        const char* toast;
    };
    // The order of the checks shows in the rows: an empty old password is also a wrong one, and an
    // empty confirmation also differs, yet both get the message about empty fields. Three blanks
    // count as empty. The old password is compared next, and the two new ones with each other.
    const Case cases[] = {
        {"old empty", "", "newpass1", "newpass1", "Fill in every field"},
        {"new blank", "oldpass", "   ", "   ", "Fill in every field"},
        {"confirm empty", "oldpass", "newpass1", "", "Fill in every field"},
        {"old not the stored one", "oldpas", "newpass1", "newpass1", "Old password wrong"},
        {"confirm differs", "oldpass", "newpass1", "newpass2", "New passwords differ"},
    };
    Open();
    // One popup serves all rows, because a refusal leaves it open and each row writes over all
    // three fields.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fill(c.old, c.fresh, c.confirm);
        EXPECT_EQ(Toast::LastText(), c.toast);
    }
    // Checked once after all rows, so a request sent by one of them would show up here.
    EXPECT_TRUE(WebRequestsTo("changePassword").empty());
    EXPECT_TRUE(Shows(kPopup));
}

TEST_F(PopupChangePassTest, ValidChangeAsksTheAccountServiceForTheLoggedInUser) {
    Open();
    // The tags are taken out before the field is compared and sent: "old<b>pass</b>" becomes
    // "oldpass", which matches the stored password and appears in the request.
    Fill("old<b>pass</b>", "newpass1", "newpass1");  // markup in a field is not part of the password
    std::vector<std::string> urls = WebRequestsTo("changePassword");
    ASSERT_EQ(urls.size(), 1u);
    EXPECT_NE(urls[0].find("username=player1"), std::string::npos) << urls[0];
    EXPECT_NE(urls[0].find("oldPassword=oldpass"), std::string::npos) << urls[0];
    EXPECT_NE(urls[0].find("newPassword=newpass1"), std::string::npos) << urls[0];
    EXPECT_EQ(SettingManager::GetPassword(), "oldpass");  // nothing stored before the reply
}

TEST_F(PopupChangePassTest, OnlyStatusZeroOrNoneIsASuccess) {
    struct Case {
        const char* name;
        const char* reply;
        bool success;
        const char* message;  // the refusal's message box text
    };
    // Success needs a numeric status of 0, or a status that is absent or null. The text "0" is not
    // the number 0 and counts as a refusal. A refusal shows the reply's desc, or a general message
    // when there is none or the reply is not a JSON object. On success the desc is not used, and
    // the popup shows its own toast.
    const Case cases[] = {
        {"status absent", R"({"desc":"done"})", true, ""},
        {"status null, as absent", R"({"status":null,"desc":"done"})", true, ""},
        {"status 0", R"({"status":0,"desc":"done"})", true, ""},
        {"status 1", R"({"status":1,"desc":"Wrong password"})", false, "Wrong password"},
        {"status 2", R"({"status":2,"desc":"Account locked"})", false, "Account locked"},
        {"status 2 without desc", R"({"status":2})", false, "Could not change the password"},
        {"status as text", R"({"status":"0","desc":"Odd reply"})", false, "Odd reply"},
        {"garbage", "<html>502</html>", false, "Could not change the password"},
        {"not an object", "[0]", false, "Could not change the password"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A successful row leaves "newpass1" in the store. Without this reset the next row's old
        // password would be refused before a request is made.
        SettingManager::SavePassword("oldpass");
        Ref<PopupChangePass> popup = Open();
        Fill("oldpass", "newpass1", "newpass1");
        // Counted after the form is sent, so that a difference can only come from the reply.
        const int toasts = Toast::ShownCount();

        Deliver(DataSender::CHANGE_PASS, c.reply);
        RunFor(0.5f);  // a closing popup's tween ends
        if (c.success) {
            EXPECT_EQ(SettingManager::GetPassword(), "newpass1");
            EXPECT_EQ(Toast::ShownCount(), toasts + 1);
            EXPECT_EQ(Toast::LastText(), "Password changed");
            EXPECT_FALSE(popup);
            EXPECT_EQ(Find("Canvas/PopupMessage(Clone)"), nullptr);
        } else {
            EXPECT_EQ(SettingManager::GetPassword(), "oldpass");
            EXPECT_EQ(Toast::ShownCount(), toasts);
            // A refusal keeps the form open under the message box, so the player can correct the
            // fields and try again.
            EXPECT_TRUE(popup);
            EXPECT_EQ(TextOf(kBox + "TextMessage"), c.message);
            EXPECT_EQ(TextOf(kBox + "ButtonAction1/TextAction1"), "Close");
            EXPECT_FALSE(IsActive(kBox + "ButtonAction2"));
            ASSERT_TRUE(Click(kBox + "ButtonAction1"));
            EXPECT_EQ(Find("Canvas/PopupMessage(Clone)"), nullptr);
        }
        // A refused row still has its popup open, and the next row's paths must lead to the new
        // one alone.
        if (popup) engine::Destroy(popup->sceneObject());
        RunFrames(1);
    }
}

TEST_F(PopupChangePassTest, ShowsAboveTheWindowThatOpenedItAndItsCloseHidesIt) {
    Open();
    const std::optional<int> first = SortingOrderOf(kPopup);
    // The order is missing if the popup is not found, so this has to hold before the value is read
    // below.
    ASSERT_TRUE(first);
    Ref<PopupChangePass> second(PopupChangePass::ShowUp());
    ASSERT_TRUE(second);
    // Both popups have the same path, so the second one's order is read from its own canvas and
    // not looked up by name.
    EXPECT_GT(second->sceneObject()->Get<engine::Canvas>()->sortingOrder(), *first);
    // With the second popup gone, the path of the close button can only mean the first.
    engine::Destroy(second->sceneObject());
    RunFrames(1);

    ASSERT_TRUE(Click(kContent + "ButtonClose"));
    RunFor(0.5f);
    EXPECT_EQ(Find(kPopup), nullptr);
}

}  // namespace
