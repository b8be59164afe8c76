#pragma once
// The feedback box: a text long enough is sent to the game server as feedback (action 115); a few
// diagnostic words typed into it are answered with a toast instead and never sent. The server's
// confirmation empties the box, thanks the player and removes the panel.
#include <string>

#include "engine/Ref.h"
#include "frame/base/MonoEventHandler.h"

namespace engine {
class InputField;
}

class PanelFeedback : public MonoEventHandler {
public:
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    // The typed text, trimmed: the first matching rule of the diagnostic words, else feedback when it
    // has at least m_MinLength characters, else the too-short toast.
    void ButtonActionClick();
    void ButtonCloseClick();

    engine::Ref<engine::InputField> m_InputText;
    int m_MinLength = 5;

private:
    // "k7:" and "w4:" probes: exactly one ":" splits the text, and the key after it is looked up.
    void ProbeTranslation(const std::string& text, bool testLookup);
};
