/*
 * Lets the player write a short text, choose a channel and send both through m_ActionCb. Start
 * wires the input and dropdown listeners, which keep the counter and m_PosShare up to date while
 * the popup is open. Sending does not close it: ProcessKEvent does that once a readable reply to
 * SHARE_BATTLE arrives.
 */
#include "battle/ui/PopupShareBattle.h"

#include <string_view>

#include "engine/Dropdown.h"
#include "engine/InputField.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "frame/popups/Toast.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "requests/DataSender.h"
#include "state/bonus/BonusModel.h"
#include "state/context/GameContext.h"

namespace {

// Strips ASCII blanks at both ends; a text of blanks alone becomes empty.
std::string Trim(std::string_view s) {
    const auto blank = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
    };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return std::string(s);
}

// Code points in a UTF-8 text.
size_t CountChars(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// The first max code points (a cut never splits a character).
std::string CutChars(const std::string& s, size_t max) {
    size_t n = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        // A byte of the form 10xxxxxx continues a character and is not counted. With max 2, "aéb"
        // is the bytes 61 C3 A9 62: the count reaches 2 at C3, A9 is passed over, and the cut
        // falls before 62, giving "aé".
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            if (n == max) return s.substr(0, i);
            ++n;
        }
    }
    return s;
}

}  // namespace

PopupShareBattle* PopupShareBattle::ShowUp() { return ShowPopup<PopupShareBattle>(kTemplatePath); }

void PopupShareBattle::Start() {
    BasePopup::Start();
    if (m_DropDown) {
        m_DropDown->ClearOptions();
        m_DropDown->AddOptions(
            std::vector<std::string>{I2LanguagesHelper::GetTranslation("LBL_TITLE_WORLD")});
        // The listeners hold Refs, not bare pointers, so a change raised after the popup is gone
        // is ignored.
        engine::Ref<PopupShareBattle> self(this);
        engine::Ref<engine::Dropdown> dropdown = m_DropDown;
        m_DropDown->onValueChanged.AddListener([self, dropdown](int) {
            if (self && dropdown) self->DropdownItemSelected(*dropdown);
        });
    }
    if (m_InputText) {
        engine::Ref<PopupShareBattle> self(this);
        m_InputText->onValueChanged.AddListener([self](const std::string&) {
            if (self) self->OnTextChanged();
        });
    }
    if (m_TextCharLeft) m_TextCharLeft->SetText("0/" + std::to_string(m_MaxCharAllow));
}

void PopupShareBattle::OnTextChanged() {
    if (!m_InputText) return;
    std::string text = Trim(m_InputText->text());
    // A negative limit is treated as 0, as the cast to size_t would otherwise turn it into a huge
    // number.
    const size_t max = static_cast<size_t>(m_MaxCharAllow < 0 ? 0 : m_MaxCharAllow);
    if (CountChars(text) > max) {
        text = CutChars(text, max);
        // Written back without notifying, or this handler would call itself. The field is touched
        // only when the text is too long, so a space typed between words is not removed at once.
        m_InputText->SetTextWithoutNotify(text);
    }
    if (m_TextCharLeft)
        m_TextCharLeft->SetText(std::to_string(CountChars(text)) + "/" + std::to_string(m_MaxCharAllow));
}

void PopupShareBattle::OnValueDropDownChanged() {
    if (m_DropDown) DropdownItemSelected(*m_DropDown);
}

void PopupShareBattle::DropdownItemSelected(engine::Dropdown& dropdown) {
    const int value = dropdown.value();
    // Guild ids start at 1, so a smaller one means no guild. The choice is put back to the world
    // channel and the refused value never reaches m_PosShare.
    if (value == POS_SHARE_GUILD && GameContext::GetIntance().m_GuildId < 1) {
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("MSG_GUILD_REQUIRED_JOIN_CLAN"));
        dropdown.SetValue(POS_SHARE_WORLD);
        return;
    }
    m_PosShare = value;
}

void PopupShareBattle::ButtonActionClick() {
    // A missing input field sends an empty message. The length is not tested here; that is the
    // work of OnTextChanged.
    if (m_ActionCb) m_ActionCb(Trim(m_InputText ? m_InputText->text() : std::string()), m_PosShare);
}

void PopupShareBattle::ButtonCloseClick() { ClosePopup(); }

void PopupShareBattle::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BasePopup::ProcessKEvent(eventId, data);
    if (eventId != DataSender::SHARE_BATTLE) return;
    auto reply = NetworkController::ParsePb<pbdson::CommonVector>(data);
    // An unreadable reply leaves the popup open, with no bonus and no toast.
    if (!reply) return;
    BonusModel::ParseBonusReceived(reply->aLong(), true);
    Toast::ShowToast(I2LanguagesHelper::GetTranslation("MSG_SHARE_BATTLE_2"));
    engine::Destroy(sceneObject());
}
