/*
 * Records the last toast text and a running count in one shared state.
 */
#include "frame/Toast.h"

#include "engine/Shutdown.h"

namespace {

struct Shown {
    std::string lastText;
    int count = 0;
};

Shown& State() {
    static Shown shown;
    static const bool registered = [] {
        // The static initialiser registers this hook once, on the first use of State. It puts the
        // text and count back to empty and zero at shutdown.
        engine::RegisterShutdownHook([] { State() = Shown{}; });
        return true;
    }();
    (void)registered;
    return shown;
}

}  // namespace

engine::SceneObject* Toast::ShowToast(const std::string& text) {
    Shown& s = State();
    s.lastText = text;
    ++s.count;
    return nullptr;
}

const std::string& Toast::LastText() { return State().lastText; }

int Toast::ShownCount() { return State().count; }
