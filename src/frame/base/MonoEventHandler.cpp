/*
 * Keeps a component on the network controller's handler list for its lifetime, trying at creation
 * and once more at start.
 */
#include "frame/base/MonoEventHandler.h"

#include "net/NetworkController.h"
#include "state/context/GameContext.h"

void MonoEventHandler::Awake() {
    // The first use of GameContext makes the network controller, so this normally registers at once.
    m_DataSender = GameContext::GetIntance().dataSender;
    if (NetworkController* controller = NetworkController::GetInstance()) {
        m_HasAddToListEventListener = true;
        controller->AddNetworkEventHandler(this);
    }
}

void MonoEventHandler::Start() {
    m_DataSender = GameContext::GetIntance().dataSender;
    NetworkController* controller = NetworkController::GetInstance();
    // Only Awake sets the flag, so a component it registered is not added a second time here.
    if (controller && !m_HasAddToListEventListener) controller->AddNetworkEventHandler(this);
}

void MonoEventHandler::OnDestroy() {
    // The flag is not consulted, because it stays false when Start did the registering.
    if (NetworkController* controller = NetworkController::GetInstance())
        controller->RemoveNetworkEventHandler(this);
}

void MonoEventHandler::ProcessKEvent(int, const engine::Bytes*) {}
