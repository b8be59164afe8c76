#pragma once
// Base of every component that reacts to server replies and pushes: it takes the request catalogue,
// registers with the network controller when created (or, when there was none yet, when started) and
// unregisters when destroyed. Subclasses override ProcessKEvent and run the base steps first.
#include <memory>

#include "engine/Behaviour.h"
#include "frame/base/INetEventHandler.h"

class DataSender;

class MonoEventHandler : public engine::Behaviour, public INetEventHandler {
public:
    MonoEventHandler() = default;
    // A copy starts unregistered; its own Awake registers it.
    MonoEventHandler(const MonoEventHandler& other) : engine::Behaviour(other), INetEventHandler(other) {}

    // Does nothing here; subclasses pick the ids they wait for.
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    // Creation: take the catalogue, register when a controller exists. Start: take it again, register
    // when creation did not. Destroy: unregister.
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    std::shared_ptr<DataSender> m_DataSender;
    bool m_HasAddToListEventListener = false;
};
