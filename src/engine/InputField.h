#pragma once
// A one-line text field. A click focuses it; while focused, Type() enters characters, each checked
// against the content type and kept while the character limit (in UTF-16 code units, 0 = none)
// allows. SetText goes through the same checks. A press elsewhere, Deactivate or disabling ends the
// edit (onEndEdit). The text component shows the text (asterisks for Password and Pin); the
// placeholder shows while the text is empty.
#include <string>
#include <string_view>

#include "engine/Event.h"
#include "engine/PointerEvents.h"
#include "engine/Selectable.h"

namespace engine {

class Graphic;
class Text;

class InputField : public Selectable, public ClickReceiver {
public:
    enum class ContentType {
        Standard,
        Autocorrected,
        IntegerNumber,
        DecimalNumber,
        Alphanumeric,
        Name,
        EmailAddress,
        Password,
        Pin
    };

    InputField() = default;
    InputField(const InputField& other);

    const std::string& text() const { return m_text; }
    // onValueChanged(text) runs when the (checked) text differs.
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    ContentType contentType() const { return m_contentType; }
    void SetContentType(ContentType t);
    int characterLimit() const { return m_characterLimit; }
    // Cuts the text to the new limit at once.
    void SetCharacterLimit(int limit);

    bool isFocused() const { return m_focused; }
    void ActivateInputField();
    void DeactivateInputField();
    // Characters typed while focused (ignored otherwise); '\n' ends the edit.
    void Type(std::string_view utf8);
    // Shows the current text on the text component and the placeholder now.
    void ForceLabelUpdate();

    Ref<Text> textComponent;
    Ref<Graphic> placeholder;

    void OnPointerClick(const PointerEvent& e) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    std::unique_ptr<Component> Clone(CloneMap& map) const override;

private:
    // The text that results from entering input after current: rejected characters dropped.
    std::u32string Filter(std::u32string current, std::u32string_view input) const;
    bool Accepts(const std::u32string& current, char32_t c) const;
    void Apply(std::u32string text, bool notify);

    std::string m_text;
    ContentType m_contentType = ContentType::Standard;
    int m_characterLimit = 0;
    bool m_focused = false;
};

}  // namespace engine
