#pragma once
// The on-screen keyboard. Open gives the session of the keyboard now shown (one at a time: opening
// again ends the previous session as cancelled). The platform layer, or a test through
// testing::Keyboard(), types into the open session and closes it. Main thread only.
#include <memory>
#include <string>

namespace engine {

enum class KeyboardKind { Default, Numeric, Email };

class KeyboardSession {
public:
    enum class Status { Visible, Done, Canceled };

    explicit KeyboardSession(std::string text) : m_text(std::move(text)) {}
    const std::string& text() const { return m_text; }
    // Shown and still taking input.
    bool active() const { return m_status == Status::Visible; }
    Status status() const { return m_status; }

    // Platform side.
    void SetText(std::string text) { m_text = std::move(text); }
    void Close(Status status) { m_status = status; }

private:
    std::string m_text;
    Status m_status = Status::Visible;
};

class Keyboard {
public:
    static std::shared_ptr<KeyboardSession> Open(std::string text, KeyboardKind kind = KeyboardKind::Default,
                                                 bool secure = false);
    // The open session (null when none is shown).
    static std::shared_ptr<KeyboardSession> Current();
};

namespace testing {

// Acts on the open keyboard as a player would; each does nothing when none is open.
class KeyboardDriver {
public:
    bool open() const { return engine::Keyboard::Current() != nullptr; }
    // Replaces the typed text.
    void Type(std::string text) const;
    void Done() const;
    void Cancel() const;
};

inline KeyboardDriver Keyboard() { return {}; }

}  // namespace testing

}  // namespace engine
