/*
 * Edits a line of text under the rules of its content type. Text that is set or typed is decoded
 * to code points, passed through Filter one character at a time, and stored by Apply, which
 * refreshes the label before it reports a change. Typing needs focus, which a left click or
 * ActivateInputField gives; a newline, a press elsewhere or disabling the field takes it away and
 * fires onEndEdit.
 */
#include "engine/InputField.h"

#include "engine/EventSystem.h"
#include "engine/Graphic.h"
#include "engine/Input.h"
#include "engine/Text.h"
#include "engine/TextUtf8.h"

namespace engine {

namespace {

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsAsciiLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }
// Letters beyond ASCII are taken as letters (names in any script).
bool IsLetter(char32_t c) { return IsAsciiLetter(c) || c >= 0xC0; }
// Changes ASCII letters only; other letters keep the case they came in.
char32_t Upper(char32_t c) { return c >= U'a' && c <= U'z' ? c - 32 : c; }
char32_t Lower(char32_t c) { return c >= U'A' && c <= U'Z' ? c + 32 : c; }

constexpr std::u32string_view kEmailSymbols = U"!#$%&'*+-/=?^_`{|}~";

}  // namespace

// The focus flag and the events are not copied. The label and placeholder references still point
// at the original's objects until Clone remaps them.
InputField::InputField(const InputField& other)
    : Selectable(other),
      textComponent(other.textComponent),
      placeholder(other.placeholder),
      m_text(other.m_text),
      m_contentType(other.m_contentType),
      m_characterLimit(other.m_characterLimit) {}

// Judges c as the next character after t, the text accepted so far, so the outcome depends on
// order: "1.2.3" as a decimal number becomes "1.23".
bool InputField::Accepts(const std::u32string& t, char32_t c) const {
    char32_t prev = t.empty() ? 0 : t.back();
    switch (m_contentType) {
        case ContentType::Standard:
        case ContentType::Autocorrected:
        case ContentType::Password:
            // Control characters are refused, tabs and newlines among them.
            return c >= 0x20 && c != 0x7F;
        case ContentType::IntegerNumber:
            return IsDigit(c) || (c == U'-' && t.empty());
        case ContentType::DecimalNumber:
            return IsDigit(c) || (c == U'-' && t.empty()) ||
                   (c == U'.' && t.find(U'.') == std::u32string::npos);
        case ContentType::Alphanumeric:
            return IsDigit(c) || IsAsciiLetter(c);
        case ContentType::Pin:
            return IsDigit(c);
        case ContentType::Name:
            if (IsLetter(c)) return true;
            // A space or apostrophe must follow a letter, so "  ann  lee" comes out as "Ann Lee"
            // once Filter has set the capitals.
            return (c == U' ' || c == U'\'') && !t.empty() && prev != U' ' && prev != U'\'';
        case ContentType::EmailAddress:
            if (IsDigit(c) || IsAsciiLetter(c)) return true;
            if (c == U'@') return t.find(U'@') == std::u32string::npos;
            // A dot can neither come first nor follow another dot.
            if (c == U'.') return !t.empty() && prev != U'.';
            return kEmailSymbols.find(c) != std::u32string_view::npos;
    }
    return false;
}

// Appends to t what the rules let through; t itself is taken as it is and not checked again.
std::u32string InputField::Filter(std::u32string t, std::u32string_view input) const {
    for (char32_t c : input) {
        if (!Accepts(t, c)) continue;
        if (m_contentType == ContentType::Name) {
            // Capitals start words; the rest is lower case.
            bool wordStart = t.empty() || t.back() == U' ';
            c = wordStart ? Upper(c) : Lower(c);
        }
        // The limit counts UTF-16 units, so a character above U+FFFF costs 2. With a limit of 3
        // and "ab" held, such a character is skipped (2 + 2 > 3), but a plain letter after it
        // still fits.
        size_t units = c > 0xFFFF ? 2 : 1;
        if (m_characterLimit > 0 && utf8::Utf16Length(t) + units > static_cast<size_t>(m_characterLimit))
            continue;
        t.push_back(c);
    }
    return t;
}

void InputField::Apply(std::u32string text, bool notify) {
    std::string encoded = utf8::Encode(text);
    bool changed = encoded != m_text;
    m_text = std::move(encoded);
    // The label is refreshed even when the text is unchanged, and before the event, so listeners
    // find the field up to date.
    ForceLabelUpdate();
    if (changed && notify) onValueChanged.Invoke(m_text);
}

void InputField::SetText(std::string_view text) { Apply(Filter({}, utf8::Decode(text)), true); }

void InputField::SetTextWithoutNotify(std::string_view text) { Apply(Filter({}, utf8::Decode(text)), false); }

void InputField::SetContentType(ContentType t) {
    // Text already held is not filtered again here; the label is refreshed because masking depends
    // on the type.
    m_contentType = t;
    ForceLabelUpdate();
}

void InputField::SetCharacterLimit(int limit) {
    m_characterLimit = limit < 0 ? 0 : limit;
    // Filtering the held text again cuts it to the new limit, and listeners hear of it if it
    // changed. A limit of 0 means none.
    Apply(Filter({}, utf8::Decode(m_text)), true);
}

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    m_focused = true;
}

void InputField::DeactivateInputField() {
    if (!m_focused) return;
    // Cleared before the event, so a listener that deactivates the field again does not fire
    // onEndEdit twice.
    m_focused = false;
    onEndEdit.Invoke(m_text);
}

void InputField::Type(std::string_view input) {
    if (!m_focused) return;
    std::u32string typed = utf8::Decode(input);
    size_t newline = typed.find(U'\n');
    // Only the part before the first newline is typed: "ab\ncd" adds "ab", ends the edit and drops
    // "cd". Without a newline, npos makes substr take everything.
    Apply(Filter(utf8::Decode(m_text), std::u32string_view(typed).substr(0, newline)), true);
    if (newline != std::u32string::npos) DeactivateInputField();
}

void InputField::ForceLabelUpdate() {
    bool masked = m_contentType == ContentType::Password || m_contentType == ContentType::Pin;
    // Masks with one star per code point, not per byte, so a two-byte letter shows as one star.
    if (Text* label = textComponent.get())
        label->SetText(masked ? std::string(utf8::Decode(m_text).size(), '*') : m_text);
    if (Graphic* p = placeholder.get()) p->SetEnabled(m_text.empty());
}

void InputField::OnPointerClick(const PointerEvent& e) {
    if (e.button == PointerButton::Left) ActivateInputField();
}

void InputField::OnEnable() { ForceLabelUpdate(); }

void InputField::OnDisable() { DeactivateInputField(); }

void InputField::Update() {
    if (!m_focused || !Input::PrimaryDown()) return;
    // A press outside the field ends the edit.
    auto hits = EventSystem::RaycastAll(Input::PressPosition());
    // Only the first hit counts. A press on the field's own children, such as its label, keeps the
    // focus; a press that hits nothing ends the edit.
    SceneObject* hit = hits.empty() ? nullptr : hits.front().object;
    if (!hit || !(hit == sceneObject() || hit->IsChildOf(sceneObject()))) DeactivateInputField();
}

std::unique_ptr<Component> InputField::Clone(CloneMap& map) const {
    auto copy = std::make_unique<InputField>(*this);
    // Without the remapping, the copy would go on writing to the original's label and placeholder.
    map.Remap(copy->targetGraphic);
    map.Remap(copy->textComponent);
    map.Remap(copy->placeholder);
    return copy;
}

}  // namespace engine
