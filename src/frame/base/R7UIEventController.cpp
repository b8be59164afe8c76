/*
 * Keeps one process-wide handler list and delivers events from a copy of it. An entry and its
 * copies share one registered flag, so clearing it on removal, pruning or shutdown also reaches a
 * delivery already under way.
 */
#include "frame/base/R7UIEventController.h"

#include <algorithm>
#include <string>

#include "engine/Debug.h"
#include "engine/Shutdown.h"

R7UIEventController& R7UIEventController::Instance() {
    static R7UIEventController m_Instance;
    // A static's initialiser runs once, so the hook is added a single time however often Instance
    // is called.
    static const bool hooked = [] {
        engine::RegisterShutdownHook([] {
            for (Entry& e : m_Instance.m_ListHandler) *e.registered = false;
            m_Instance.m_ListHandler.clear();
        });
        return true;
    }();
    (void)hooked;
    return m_Instance;
}

void R7UIEventController::RegisterHandler(IR7UIEventHandler* handler) {
    if (!handler) return;
    // An entry left by a destroyed component must not stand for a new one at its address.
    std::erase_if(m_ListHandler, [](const Entry& e) {
        if (e.handler) return false;
        *e.registered = false;
        return true;
    });
    bool known = std::any_of(m_ListHandler.begin(), m_ListHandler.end(),
                             [handler](const Entry& e) { return e.key == handler; });
    if (!known) m_ListHandler.push_back({handler, handler, std::make_shared<bool>(true)});
}

void R7UIEventController::RemoveHandler(IR7UIEventHandler* handler) {
    std::erase_if(m_ListHandler, [handler](const Entry& e) {
        // Matched by the stored address, since the handle reads null once its component is
        // destroyed.
        if (e.key != handler) return false;
        *e.registered = false;
        return true;
    });
}

void R7UIEventController::SendR7Event(int eventId, std::any data) {
    const R7EventData eventData(eventId, std::move(data));
    // A handler may register or remove others while it runs, which would invalidate iterators into
    // m_ListHandler.
    const std::vector<Entry> handlers = m_ListHandler;
    for (const Entry& e : handlers) {
        if (!*e.registered || !e.handler.usable()) continue;
        IR7UIEventHandler* handler = e.handler.get();
        engine::Guarded("UI event " + std::to_string(eventId), [&] { handler->ProcessR7Event(eventData); });
    }
}
