// The text-entry popup: the trimmed text to the callback before it closes, the minimum length in the
// build language, command words in any letter case as the whole text, and links opened as typed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Ref.h"
#include "engine/testing/LogCapture.h"
#include "frame/SettingsFixture.h"
#include "frame/popups/Toast.h"
#include "frame/utils/UtilsScene.h"
#include "startup/PopupTextInput.h"
#include "state/context/Constants.h"

namespace {

using engine::LogType;
using engine::Ref;
using Texts = std::vector<std::string>;

const std::string kPopup = "Canvas/PopupTextInput(Clone)";
const std::string kContent = kPopup + "/Content/";

class PopupTextInputTest : public SettingsFixture {
protected:
    Ref<PopupTextInput> Open(int minLength) {
        Ref<PopupTextInput> popup(PopupTextInput::ShowUp(minLength));
        EXPECT_TRUE(popup);
        if (!popup) return popup;
        popup->SetActionCallback("Write to us", "Go", [this, popup](const std::string& text) {
            received.push_back(text);
            // The popup is still there while its callback runs.
            openDuringCallback = popup && !popup.IsDestroying();
        });
        RunFor(0.5f);
        return popup;
    }
    // Types the text and taps the action; the toast it showed, or "" when none.
    std::string Submit(const std::string& text) {
        const int toasts = Toast::ShownCount();
        Type(kContent + "InputText", text);
        EXPECT_TRUE(Click(kContent + "ButtonAction"));
        return Toast::ShownCount() > toasts ? Toast::LastText() : std::string();
    }

    Texts received;
    bool openDuringCallback = false;
};

TEST_F(PopupTextInputTest, ShowsTheCallersTitleAndCaption) {
    Open(10);
    EXPECT_EQ(TextOf(kContent + "TextTitle"), "Write to us");
    EXPECT_EQ(TextOf(kContent + "ButtonAction/TextAction"), "Go");
}

TEST_F(PopupTextInputTest, AcceptedTextReachesTheCallbackTrimmedThenThePopupCloses) {
    Ref<PopupTextInput> popup = Open(10);
    EXPECT_EQ(Submit("   hello world \n"), "");
    EXPECT_EQ(received, Texts{"hello world"});
    EXPECT_TRUE(openDuringCallback);
    EXPECT_FALSE(popup);
}

TEST_F(PopupTextInputTest, ShorterTextIsRefusedInTheBuildLanguageAndThePopupStays) {
    struct Case {
        Language language;
        const char* typed;
        std::string toast;
    };
    const Case cases[] = {
        {Language::EN, " abc ", "Mail must be at least 10 characters"},
        {Language::EN, "123456789", "Mail must be at least 10 characters"},
        {Language::VI, "abc", "Cần nhập ít nhất 10 kí tự"},
    };
    Ref<PopupTextInput> popup = Open(10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Constants::DEFAULT_LANGUAGE = c.language;
        EXPECT_EQ(Submit(c.typed), c.toast);
        EXPECT_TRUE(popup);
    }
    EXPECT_EQ(received, Texts{});
    Constants::DEFAULT_LANGUAGE = Language::EN;
    EXPECT_EQ(Submit("1234567890"), "");  // exactly the minimum
    EXPECT_EQ(received, Texts{"1234567890"});
}

TEST_F(PopupTextInputTest, CommandWordsAnswerInAnyCaseAndNeverReachTheCallback) {
    GameContext::GetIntance().m_Udid = "udid-7";
    const std::string network = Utils::GetNetworkOperatorName();
    Ref<PopupTextInput> popup = Open(5);
    struct Case {
        const char* typed;
        std::string toast;
    };
    const Case cases[] = {
        {"plomwext", "DeviceId:udid-7"},
        {" PlomWext ", "DeviceId:udid-7"},
        {"TRABELQUINZ", "Network:" + network},
        {"Gablinure", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(Submit(c.typed), c.toast);
        EXPECT_TRUE(popup);
    }
    EXPECT_EQ(Submit("Miltoneb"), "");
    EXPECT_TRUE(Shows("Canvas/PopupSafeArea(Clone)"));
    EXPECT_EQ(received, Texts{});

    // Only the whole text is a command word.
    EXPECT_EQ(Submit("plomwext please"), "");
    EXPECT_EQ(received, Texts{"plomwext please"});
}

TEST_F(PopupTextInputTest, LinksAreOpenedAsTypedAndThePopupStays) {
    engine::Application::AllowUrlScheme("fb");
    Ref<PopupTextInput> popup = Open(5);
    EXPECT_EQ(Submit("  HTTPS://Example.com/Page?a=B  "), "");
    EXPECT_EQ(Submit("fb:PageName"), "");
    EXPECT_EQ(Submit("FB://profile/42"), "");
    EXPECT_EQ(Submit("http://me:secret@example.com/x"), "");
    EXPECT_EQ(engine::Application::OpenedUrls(), (Texts{"HTTPS://Example.com/Page?a=B", "fb:PageName",
                                                        "FB://profile/42", "http://me:secret@example.com/x"}));
    EXPECT_TRUE(log.Contains(LogType::Info, "-- Open url: HTTPS://Example.com/Page?a=B"));
    // The log never shows a password typed into a link.
    EXPECT_TRUE(log.Contains(LogType::Info, "-- Open url: http://example.com/x"));
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find("secret"), std::string::npos) << line.text;
    EXPECT_TRUE(popup);
    EXPECT_EQ(received, Texts{});
}

TEST_F(PopupTextInputTest, ALinkOfAnotherSchemeIsNeitherOpenedNorPassedOn) {
    engine::Application::AllowUrlScheme("fb");
    Ref<PopupTextInput> popup = Open(5);
    // Begins like a link, so it never reaches the callback; the system refuses its scheme.
    EXPECT_EQ(Submit("httpx://example.com"), "");
    EXPECT_EQ(Submit("http-evil:run"), "");
    EXPECT_EQ(engine::Application::OpenedUrls(), Texts{});
    EXPECT_EQ(received, Texts{});
    EXPECT_TRUE(popup);
}

TEST_F(PopupTextInputTest, CloseRemovesItWithoutTheCallback) {
    Open(5);
    Type(kContent + "InputText", "a long enough text");
    ASSERT_TRUE(Click(kContent + "ButtonClose"));
    EXPECT_EQ(Find(kPopup), nullptr);
    EXPECT_EQ(received, Texts{});
}

}  // namespace
