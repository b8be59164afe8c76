#pragma once
// The client's UI event bus: one screen tells the others that something happened on the client side,
// without knowing who listens. Delivery is synchronous, to every registered handler in registration
// order, before SendR7Event returns. It walks a copy of the handler list taken when the event is sent:
// a handler added meanwhile hears the next event; one removed (or destroyed) meanwhile is not called
// again. Main thread only.
#include <any>
#include <memory>
#include <vector>

#include "frame/base/IR7UIEventHandler.h"
#include "frame/base/InterfaceRef.h"

class R7UIEventController {
public:
    // The bus, made on first use.
    static R7UIEventController& Instance();

    // Appends the handler unless it is registered already. Null is ignored.
    void RegisterHandler(IR7UIEventHandler* handler);
    // Nothing when it is not registered.
    void RemoveHandler(IR7UIEventHandler* handler);
    void SendR7Event(int eventId, std::any data = {});

    size_t handlerCount() const { return m_ListHandler.size(); }

private:
    struct Entry {
        InterfaceRef<IR7UIEventHandler> handler;
        IR7UIEventHandler* key = nullptr;
        // Cleared on removal, so a delivery in progress skips the handler.
        std::shared_ptr<bool> registered;
    };

    std::vector<Entry> m_ListHandler;
};
