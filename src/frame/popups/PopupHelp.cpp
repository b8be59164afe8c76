/*
 * Shows a help text that the caller supplies or the server sends for a key. showYourself writes
 * its text at once. showYourselfWithKey only stores the key: Start sends the request, and the
 * reply arrives later through ProcessKEvent. Both ways end in ShowContentHelp, which makes the
 * line breaks real and sets the default title unless the caller chose one.
 */
#include "frame/popups/PopupHelp.h"

#include "engine/Button.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/settings/FeedbackTemplates.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "requests/DataSender.h"

// Turns a backslash followed by the letter n, two characters in the text, into one newline: the
// eight characters of one\ntwo become seven. Any other backslash is copied unchanged, including
// one at the very end, where the length test stops the look ahead. The result is never longer than
// the input, so one reserve is enough.
std::string PopupHelp::WithLineBreaks(const std::string& content) {
    std::string out;
    out.reserve(content.size());
    for (size_t i = 0; i < content.size(); ++i) {
        if (content[i] == '\\' && i + 1 < content.size() && content[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += content[i];
        }
    }
    return out;
}

PopupHelp* PopupHelp::showYourself(const std::string& content) {
    PopupHelp* popup = ShowPopup<PopupHelp>(kTemplatePath);
    if (popup) popup->ShowContentHelp(content);
    return popup;
}

PopupHelp* PopupHelp::showYourselfWithKey(const std::string& keyHelp) {
    PopupHelp* popup = ShowPopup<PopupHelp>(kTemplatePath);
    if (!popup) return nullptr;
    // The key has to be in place before Start runs, because Start is where it is turned into a
    // request.
    popup->Init(keyHelp);
    engine::Debug::Log("----- Request help:" + keyHelp);
    return popup;
}

void PopupHelp::ShowContentHelp(const std::string& content) {
    if (content_lb) content_lb->SetText(WithLineBreaks(content));
    // The flag protects a caller's title: the reply comes after SetTitle and would otherwise
    // replace it with the default.
    if (!m_TitleSetByCaller && m_TextTitle)
        m_TextTitle->SetText(I2LanguagesHelper::GetTranslation("LBL_HELP"));
}

void PopupHelp::SetTitle(const std::string& title) {
    m_TitleSetByCaller = true;
    if (m_TextTitle) m_TextTitle->SetText(title);
}

void PopupHelp::Init(const std::string& key) { m_key = key; }

void PopupHelp::RequestHelpContent(const std::string& keyHelp) {
    if (m_DataSender) m_DataSender->RequestHelpText(keyHelp);
}

void PopupHelp::Start() {
    BasePopup::Start();
    // An empty key means the text was supplied directly, so nothing is requested.
    if (!m_key.empty()) RequestHelpContent(m_key);
}

void PopupHelp::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BasePopup::ProcessKEvent(eventId, data);
    if (eventId != DataSender::REQUEST_HELP_TEXT) return;
    // [key, text]. A keyed popup takes only the answer to its own key: other features' help replies
    // and the start-up "client_config" reply share this event.
    auto reply = NetworkController::ParsePb<pbdson::CommonVector>(data);
    if (!m_key.empty() && (!reply || reply->aString().empty() || reply->aString()[0] != m_key)) return;
    std::string text;
    // A reply that carries the key but no second string shows an empty text; the title is still
    // set.
    if (reply && reply->aString().size() > 1) text = reply->aString()[1];
    ShowContentHelp(text);
}

void PopupHelp::RegisterTemplate() {
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        FrameTemplates::FullScreenImage(b, {0, 0, 0, 0.6f});
        b.Add<PopupHelp>();
        b.Ref(&PopupHelp::m_GoContent, "Content")
            .Ref(&PopupHelp::m_TextTitle, "Content/TextTitle")
            .Ref(&PopupHelp::content_lb, "Content/TextContent");
        FeedbackTemplates::BindClickToRoot(b, "Content/ButtonClose", &PopupHelp::ClosePopup);
        b.Child("Content", [](engine::TreeBuilder& content) {
            content.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {760, 520});
            Faces::Add(content, Faces::kPanel, true);
            content.Child("TextTitle", [](engine::TreeBuilder& t) {
                t.Rect({0, 1}, {1, 1}, {0.5f, 1}, {0, -16}, {-48, 48});
                t.Add<engine::Text>([](engine::Text& text) {
                    text.SetFontSize(30);
                    text.SetAlignment(engine::TextAnchor::MiddleCenter);
                    text.SetRaycastTarget(false);
                });
            });
            content.Child("TextContent", [](engine::TreeBuilder& t) {
                // Stretched to the panel with margins: 760 × 520 less 64 and 112 leaves 696 × 408.
                // Moved down by 24, it starts 80 below the panel's top, clear of the title that
                // ends at 64, and stops 32 above the bottom.
                t.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -24}, {-64, -112});
                t.Add<engine::Text>([](engine::Text& text) {
                    text.SetFontSize(22);
                    text.SetRaycastTarget(false);
                });
            });
            content.Child("ButtonClose", [](engine::TreeBuilder& close) {
                close.Rect({1, 1}, {1, 1}, {0.5f, 0.5f}, {-8, -8}, {56, 56});
                close.Add<engine::Image>().Add<engine::Button>();
            });
        });
    });
}
