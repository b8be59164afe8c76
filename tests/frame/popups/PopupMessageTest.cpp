// The message box: which buttons, captions, cost icon and close control show for the arguments; the
// buttons and the close control clicked as a player would; the accept/cancel set-ups.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/SpriteAtlas.h"
#include "engine/Text.h"
#include "frame/FeedbackFixture.h"
#include "frame/TestWords.h"
#include "frame/popups/PopupMessage.h"
#include "frame/widgets/SpriteTable.h"

namespace {

using engine::Ref;

const std::string kBox = "Canvas/PopupMessage(Clone)";
const std::string kContent = kBox + "/Content/";

// The name is all that is set, since the tests tell sprites apart by name and never by their
// picture.
std::shared_ptr<engine::Sprite> NamedSprite(const std::string& name) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->SetName(name);
    return sprite;
}

class PopupMessageTest : public FeedbackFixture {
protected:
    // Both resources must be registered before a box opens, because ShowUp looks up its icon and
    // skin by path. The eight skins are named after their index, so a sprite called "skin_4" on a
    // button shows that entry 4 was taken.
    void SetUp() override {
        FeedbackFixture::SetUp();
        auto atlas = std::make_shared<engine::SpriteAtlas>("IconCurrency");
        atlas->Add(NamedSprite("icon_gem"));
        engine::Resources::Register("SpriteAtlas/IconCurrency", atlas);
        auto skins = std::make_shared<SpriteTable>();
        for (int i = 0; i < 8; ++i) skins->dictSprite.push_back(NamedSprite("skin_" + std::to_string(i)));
        engine::Resources::Register(PopupMessage::kButtonSkinsPath, skins);
        UseWords({{"ACTION_ACCEPT", "Accept"}, {"LBL_CANCEL", "Cancel"}});
    }

    // Lets the box start and slide in, so its buttons sit where a player taps.
    void Open() { RunFor(0.5f); }
};

// The whole table is checked without running a frame: texts, visible controls and icon are settled
// by the time ShowUp returns.
TEST_F(PopupMessageTest, ArgumentsDecideWhatTheBoxShows) {
    struct Case {
        const char* name;
        const char* action1;
        const char* action2;
        const char* iconName;
        bool isOffButtonClose;
        const char* button1;  // null: hidden
        const char* button2;  // null: hidden
        bool icon;
        bool close;
    };
    // The default "OK" appears only when both captions are blank. With a second caption alone, the
    // first button is hidden instead, so "Cancel" does not get an unwanted "OK" next to it.
    // Captions and icon names made of spaces or tabs count as blank.
    const Case cases[] = {
        {"message only", "", "", "", false, "OK", nullptr, false, true},
        {"blank captions count as empty", "   ", " \t ", "", false, "OK", nullptr, false, true},
        {"second only", "", "Cancel", "", false, nullptr, "Cancel", false, true},
        {"blank first, second given", "  ", "Cancel", "", false, nullptr, "Cancel", false, true},
        {"first only", "Buy", "", "", false, "Buy", nullptr, false, true},
        {"both", "Yes", "No", "", false, "Yes", "No", false, true},
        {"close switched off", "Yes", "No", "", true, "Yes", "No", false, false},
        {"cost icon", "Buy", "", "icon_gem", false, "Buy", nullptr, true, true},
        {"blank icon name", "Buy", "", "  ", false, "Buy", nullptr, false, true},
        {"icon on a hidden first button keeps its template state", "", "Cancel", "icon_gem", false, nullptr,
         "Cancel", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ref<PopupMessage> box(PopupMessage::ShowUp("Body", c.action1, {}, c.action2, {}, "Title", "50",
                                                   c.iconName, false, c.isOffButtonClose));
        ASSERT_TRUE(box);
        EXPECT_EQ(TextOf(kContent + "TextTitle"), "Title");
        EXPECT_EQ(TextOf(kContent + "TextMessage"), "Body");
        EXPECT_EQ(IsActive(kContent + "ButtonAction1"), c.button1 != nullptr);
        // The caption is compared only for a shown button; a null expectation has no text to
        // compare with.
        if (c.button1) {
            EXPECT_EQ(TextOf(kContent + "ButtonAction1/TextAction1"), c.button1);
        }
        EXPECT_EQ(IsActive(kContent + "ButtonAction2"), c.button2 != nullptr);
        if (c.button2) {
            EXPECT_EQ(TextOf(kContent + "ButtonAction2/TextAction2"), c.button2);
        }
        EXPECT_EQ(IsActive(kContent + "ButtonAction1/IconItem"), c.icon);
        if (c.icon) {
            // The assertion stops the test before a null sprite's name would be read. The cost
            // text, "50", is passed in every case but checked only where the icon shows.
            ASSERT_TRUE(box->m_ImageIconItem->sprite());
            EXPECT_EQ(box->m_ImageIconItem->sprite()->name(), c.iconName);
            EXPECT_EQ(TextOf(kContent + "ButtonAction1/IconItem/TextIconNum"), "50");
        }
        EXPECT_EQ(IsActive(kContent + "ButtonClose"), c.close);
        // The box goes at once, not at the end of a frame. Every box has the same path, so one
        // left over could be found in place of the next case's.
        engine::DestroyImmediate(box->sceneObject());
    }
}

TEST_F(PopupMessageTest, OkOfAMessageOnlyBoxJustClosesIt) {
    PopupMessage::ShowUp("Saved");
    Open();
    // The box is gone as soon as the click returns, with no frame run between. The action buttons
    // skip the hide animation that the close control plays.
    ASSERT_TRUE(Click(kContent + "ButtonAction1"));
    EXPECT_EQ(Find(kBox), nullptr);
}

TEST_F(PopupMessageTest, EachButtonRunsItsOwnCallbackBeforeTheBoxGoes) {
    struct Case {
        const char* button;
        int first;
        int second;
    };
    // Both counters are checked in each case, so a button that ran the other's callback, or both,
    // would fail.
    const Case cases[] = {{"ButtonAction1", 1, 0}, {"ButtonAction2", 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        int first = 0, second = 0;
        bool aliveDuringCallback = false;
        // The Ref is declared before ShowUp because the callbacks capture it by reference and read
        // it at click time, when it has long been assigned.
        Ref<PopupMessage> box;
        // A live Ref is not enough: the object must also not be marked for destruction yet. A
        // callback can therefore still use the box it was called from.
        auto check = [&] { aliveDuringCallback = box && !box.IsDestroying(); };
        box = PopupMessage::ShowUp(
            "Sell?", "Sell",
            [&] {
                ++first;
                check();
            },
            "Keep",
            [&] {
                ++second;
                check();
            });
        Open();
        ASSERT_TRUE(Click(kContent + c.button));
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(second, c.second);
        EXPECT_TRUE(aliveDuringCallback);
        EXPECT_FALSE(box);
    }
}

TEST_F(PopupMessageTest, CancelAloneRunsItsCallback) {
    int cancelled = 0;
    PopupMessage::ShowUp("Leave?", "", {}, "Cancel", [&] { ++cancelled; });
    Open();
    // An empty first caption hides the first button, yet the second keeps its own callback and
    // does not move into the first one's place.
    EXPECT_FALSE(IsActive(kContent + "ButtonAction1"));
    ASSERT_TRUE(Click(kContent + "ButtonAction2"));
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(Find(kBox), nullptr);
}

TEST_F(PopupMessageTest, ACallbackMayOpenTheNextBox) {
    // The second box opens from within the first one's click, while the first still exists.
    // Closing the first must not take the new one with it, though both share one path.
    PopupMessage::ShowUp("Step one", "Next", [] { PopupMessage::ShowUp("Step two"); });
    Open();
    ASSERT_TRUE(Click(kContent + "ButtonAction1"));
    // After this frame the path can only lead to the second box, which the message text confirms.
    RunFrames(1);
    ASSERT_NE(Find(kBox), nullptr);
    EXPECT_EQ(TextOf(kContent + "TextMessage"), "Step two");
}

TEST_F(PopupMessageTest, CloseControlClosesWithoutRunningACallback) {
    int runs = 0;
    Ref<PopupMessage> box(PopupMessage::ShowUp(
        "Quit?", "Yes", [&] { ++runs; }, "No", [&] { ++runs; }));
    Open();
    ASSERT_TRUE(Click(kContent + "ButtonClose"));
    RunFor(0.5f);  // the popup base's hide animation
    EXPECT_FALSE(box);
    EXPECT_EQ(runs, 0);
}

TEST_F(PopupMessageTest, ACloseCallbackRunsOnceOnCloseAndNeverAfterAButton) {
    // Closing by the control or by calling ClosePopup counts as a close; pressing an action button
    // does not, as the player has then made a choice.
    const struct {
        const char* how;
        int closes;
    } cases[] = {{"ButtonClose", 1}, {"ButtonAction1", 0}, {"code", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        int closes = 0, retries = 0;
        Ref<PopupMessage> box(PopupMessage::ShowUp("Failed", "Retry", [&] { ++retries; }));
        // The close callback is a field set after ShowUp and is separate from the button callbacks
        // passed as arguments.
        box->m_CloseCb = [&] { ++closes; };
        Open();
        if (std::string(c.how) == "code") {
            box->ClosePopup();
            box->ClosePopup();  // a second close (the hide animation still runs) runs nothing more
        } else {
            ASSERT_TRUE(Click(kContent + c.how));
        }
        // The wait covers the hide animation of the two closing routes. The button route has no
        // need of it, but the wait would also expose a late close callback.
        RunFor(0.5f);
        EXPECT_FALSE(box);
        EXPECT_EQ(closes, c.closes);
        // Exactly one of the two callbacks runs in each case: for ButtonAction1, closes is 0 and
        // retries 1; for the other two it is the reverse.
        EXPECT_EQ(retries, 1 - c.closes);
    }
}

TEST_F(PopupMessageTest, WithoutCloseControlOnlyTheButtonsClose) {
    // The last argument, true, switches the close control off.
    Ref<PopupMessage> box(PopupMessage::ShowUp("Update now", "Update", {}, "", {}, "", "", "", false, true));
    Open();
    // Click reports false for a hidden control, so the box has to survive this line and go only by
    // its action button.
    EXPECT_FALSE(Click(kContent + "ButtonClose"));
    EXPECT_TRUE(box);
    ASSERT_TRUE(Click(kContent + "ButtonAction1"));
    EXPECT_FALSE(box);
}

TEST_F(PopupMessageTest, BoxesStackAboveOneAnother) {
    Ref<PopupMessage> first(PopupMessage::ShowUp("one"));
    Ref<PopupMessage> second(PopupMessage::ShowUp("two"));
    ASSERT_TRUE(first && second);
    // The second box sorts 100 above the first, so a later box covers an earlier one.
    EXPECT_EQ(first->m_CanvasOverride->sortingOrder(), 101);
    EXPECT_EQ(second->m_CanvasOverride->sortingOrder(), 201);
}

TEST_F(PopupMessageTest, AcceptCancelSetUpsSkinTheFirstButtonAndRunOnlyOnAccept) {
    struct Case {
        const char* name;
        // Both set-ups have the same signature, so a function pointer lets one loop run them
        // through identical checks.
        PopupMessage* (*show)(const std::string&, PopupMessage::Callback);
        const char* skin;
        engine::Color caption;
        const char* button;
        int runs;
    };
    // Colour channels run from 0 to 1, so the 0 to 255 values are divided by a float; an integer
    // division, such as 36 / 255, would give 0.
    const engine::Color blue{36 / 255.f, 65 / 255.f, 93 / 255.f, 1};
    const engine::Color red{84 / 255.f, 27 / 255.f, 27 / 255.f, 1};
    // Each set-up appears twice, once accepted and once cancelled. Skin and caption colour depend
    // on the set-up alone, while the number of runs depends on the button alone.
    const Case cases[] = {
        {"confirm, accepted", &PopupMessage::ShowUpConfirm, "skin_4", blue, "ButtonAction1", 1},
        {"confirm, cancelled", &PopupMessage::ShowUpConfirm, "skin_4", blue, "ButtonAction2", 0},
        {"warning, accepted", &PopupMessage::ShowUpWarning, "skin_6", red, "ButtonAction1", 1},
        {"warning, cancelled", &PopupMessage::ShowUpWarning, "skin_6", red, "ButtonAction2", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int runs = 0;
        Ref<PopupMessage> box(c.show("Spend 100 gems?", [&] { ++runs; }));
        ASSERT_TRUE(box);
        EXPECT_EQ(TextOf(kContent + "TextTitle"), "");
        EXPECT_EQ(TextOf(kContent + "TextMessage"), "Spend 100 gems?");
        EXPECT_EQ(TextOf(kContent + "ButtonAction1/TextAction1"), "Accept");
        EXPECT_EQ(TextOf(kContent + "ButtonAction2/TextAction2"), "Cancel");
        auto* skin = box->m_ButtonAction1->Get<engine::Image>()->sprite().get();
        // The assertion guards the name read that follows: with no skin applied, the pointer would
        // be null.
        ASSERT_NE(skin, nullptr);
        EXPECT_EQ(skin->name(), c.skin);
        EXPECT_EQ(box->m_TextAction1->color(), c.caption);
        EXPECT_TRUE(IsActive(kContent + "ButtonClose"));
        EXPECT_FALSE(IsActive(kContent + "ButtonAction1/IconItem"));
        Open();
        ASSERT_TRUE(Click(kContent + c.button));
        EXPECT_EQ(runs, c.runs);
        EXPECT_FALSE(box);
    }
}

TEST_F(PopupMessageTest, MissingSkinTableLeavesTheButtonAsItIs) {
    // This drops the skin table registered in SetUp. The confirm box must still open and show its
    // message, with the button's sprite left unset.
    engine::Resources::Reset();
    Ref<PopupMessage> box(PopupMessage::ShowUpConfirm("Sure?", {}));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->m_ButtonAction1->Get<engine::Image>()->sprite(), nullptr);
    EXPECT_EQ(TextOf(kContent + "TextMessage"), "Sure?");
}

}  // namespace
