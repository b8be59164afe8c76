/*
 * Holds the one current keyboard session in a shared pointer that opening replaces and the test
 * driver acts through. Callers share ownership, so they can still read the text and status after
 * the session is closed or replaced.
 */
#include "engine/Keyboard.h"

#include <utility>

#include "engine/Shutdown.h"

namespace engine {

namespace {

std::shared_ptr<KeyboardSession>& OpenSession() {
    static std::shared_ptr<KeyboardSession> session;
    // The static initializer registers the hook once, on first use.
    static const bool hooked = [] {
        RegisterShutdownHook([] { session.reset(); });
        return true;
    }();
    (void)hooked;
    return session;
}

}  // namespace

std::shared_ptr<KeyboardSession> Keyboard::Open(std::string text, KeyboardKind, bool) {
    auto& current = OpenSession();
    // A session already closed as Done keeps that status.
    if (current && current->active()) current->Close(KeyboardSession::Status::Canceled);
    current = std::make_shared<KeyboardSession>(std::move(text));
    return current;
}

std::shared_ptr<KeyboardSession> Keyboard::Current() {
    auto& current = OpenSession();
    // A closed session is dropped at the next query, so later driver calls find null and do
    // nothing.
    if (current && !current->active()) current.reset();
    return current;
}

namespace testing {

void KeyboardDriver::Type(std::string text) const {
    if (auto s = engine::Keyboard::Current()) s->SetText(std::move(text));
}

void KeyboardDriver::Done() const {
    if (auto s = engine::Keyboard::Current()) s->Close(KeyboardSession::Status::Done);
}

void KeyboardDriver::Cancel() const {
    if (auto s = engine::Keyboard::Current()) s->Close(KeyboardSession::Status::Canceled);
}

}  // namespace testing

}  // namespace engine
