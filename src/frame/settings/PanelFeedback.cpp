/*
 * Turns the text of the feedback box into a translation probe, a diagnostic answer or a message to
 * send. ButtonActionClick trims the text and tries these in that order, stopping at the first that
 * fits; text too short to send gets a toast with the minimum length. Sending does not close the
 * panel: that waits for the FEED_BACK event in ProcessKEvent.
 */
#include "frame/settings/PanelFeedback.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <vector>

#include "engine/Debug.h"
#include "engine/Device.h"
#include "engine/InputField.h"
#include "engine/SceneObject.h"
#include "engine/TextUtf8.h"
#include "frame/base/CanvasHelper.h"
#include "frame/popups/PopupSafeArea.h"
#include "frame/popups/Toast.h"
#include "frame/settings/SettingManager.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/utils/Utils.h"
#include "frame/utils/UtilsScene.h"
#include "requests/DataSender.h"
#include "state/context/Constants.h"
#include "state/context/GameContext.h"

namespace {

// The lambda takes unsigned char because std::tolower is undefined for negative values, which the
// bytes of non-ASCII UTF-8 text can be where char is signed.
std::string LowerAscii(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Empty parts are kept and the result has at least one part: "k7:" gives "k7" and "", "k7:a:b"
// gives three parts.
std::vector<std::string> SplitAtColons(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t colon; (colon = text.find(':', start)) != std::string::npos; start = colon + 1)
        parts.push_back(text.substr(start, colon - start));
    parts.push_back(text.substr(start));
    return parts;
}

// The diagnostic words, compared with the lower-cased text; each answers with a toast of its own.
struct DiagnosticWord {
    const char* word;
    std::function<void()> answer;
};

// The table is built once, but each answer looks up its value when it runs, so the toast shows the
// current one.
const std::vector<DiagnosticWord>& DiagnosticWords() {
    static const std::vector<DiagnosticWord> words = {
        {"vuqa", [] { Toast::ShowToast("Udid: " + GameContext::GetIntance().m_Udid); }},
        {"fralux", [] { Toast::ShowToast("Cp: " + Utils::GetCp()); }},
        {"dorvimpla",
         [] {
             SettingManager::SaveCp("test");
             Toast::ShowToast("Cp updated: test");
         }},
        {"quelbanto",
         [] {
             SettingManager::SaveCp("fk");
             Toast::ShowToast("Cp updated: fk");
         }},
        {"wopsendrika",
         [] {
             Toast::ShowToast(std::string("Direct download: ") +
                              (Constants::TAI_TRUC_TIEP ? "True" : "False"));
         }},
        {"jarkoplinth", [] { Toast::ShowToast("Device: " + engine::Device::model()); }},
        {"trabelquinz", [] { Toast::ShowToast("Network: " + Utils::GetNetworkOperatorName()); }},
        {"miltoneb",
         [] {
             if (engine::SceneObject* canvas = engine::SceneObject::Find("Canvas"))
                 PopupSafeArea::ShowUp(CanvasHelper::GetCanvasSize(canvas));
         }},
        {"brunzeloq", [] { Toast::ShowToast(Utils::GetNetworkOperatorName()); }},
    };
    return words;
}

}  // namespace

void PanelFeedback::ProcessKEvent(int eventId, const engine::Bytes* data) {
    MonoEventHandler::ProcessKEvent(eventId, data);
    if (eventId != DataSender::FEED_BACK) return;
    if (m_InputText) m_InputText->SetText("");
    Toast::ShowToast(I2LanguagesHelper::GetTranslation("MSG_FEED_BACK_SUSS"));
    engine::Destroy(sceneObject());
}

void PanelFeedback::ButtonActionClick() {
    const std::string text(Utils::TrimWhiteSpace(m_InputText ? m_InputText->text() : std::string()));
    const std::string word = LowerAscii(text);
    // The prefixes are matched against the text as typed, so "K7:" is no probe, while the words
    // below ignore ASCII case. A text with either prefix ends here and is not sent as feedback.
    if (text.starts_with("k7:")) {
        ProbeTranslation(text, false);
        return;
    }
    if (text.starts_with("w4:")) {
        ProbeTranslation(text, true);
        return;
    }
    // The whole trimmed text must equal the word, so a sentence containing one is still feedback.
    // This comes before the length check so that a short word is answered too.
    for (const DiagnosticWord& d : DiagnosticWords())
        if (word == d.word) {
            d.answer();
            return;
        }
    // Length is counted in UTF-16 units, not bytes: a precomposed "ấ" is three bytes but one unit,
    // and a character outside the basic plane counts as two. A text of exactly m_MinLength passes.
    if (static_cast<int>(engine::utf8::Utf16Length(engine::utf8::Decode(text))) >= m_MinLength) {
        if (m_DataSender) m_DataSender->SendFeedback(text);
        return;
    }
    Toast::ShowToast(I2LanguagesHelper::GetTranslation("MSG_NEED_WRITE_MIN") + " " +
                     std::to_string(m_MinLength) + " " + I2LanguagesHelper::GetTranslation("LBL_CHAR"));
}

void PanelFeedback::ProbeTranslation(const std::string& text, bool testLookup) {
    const std::vector<std::string> parts = SplitAtColons(text);
    // Exactly one colon is accepted, so a key that itself contains a colon shows no toast.
    if (parts.size() != 2) return;
    const std::string& key = parts[1];
    engine::Debug::Log(key);
    const std::string translated =
        testLookup ? I2LanguagesHelper::GetTranslationTest(key) : I2LanguagesHelper::GetTranslation(key);
    Toast::ShowToast("Text: " + translated);
}

void PanelFeedback::ButtonCloseClick() { engine::Destroy(sceneObject()); }
