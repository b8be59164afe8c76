// What the servers send the client, through the network controller as the frame dispatches it: pushes
// (protocol payloads), web-service JSON replies with their status and reward bookkeeping, and the
// account service's password reply. The first two bytes pick the action id, the rest is its data.
#include "FuzzSupport.h"
#include "engine/SceneObject.h"
#include "frame/popups/PopupChangePass.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "requests/DataSender.h"
#include "state/context/GameContext.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    fuzzsupport::Restart();
    NetworkController* net = GameContext::GetIntance().dataSender->m_NetworkController.get();
    if (!net) return 0;
    const int pick = data[0] << 8 | data[1];
    // Game actions and pushes lie below 8000, web-service replies from 8000 on.
    const int id = pick < 0x8000 ? pick % 8000 : 8000 + pick % 2000;
    const engine::Bytes payload = fuzzsupport::Bytes(data + 2, size - 2);

    pbdson::PbAction action;
    action.set_actionId(id);
    action.set_data(payload);
    net->QueueReceivedAction(std::move(action));
    net->ProcessPackageEvent(id, &payload);
    engine::SceneObject::Create("ChangePass")
        ->Add<PopupChangePass>()
        ->ProcessKEvent(DataSender::CHANGE_PASS, &payload);
    engine::Engine::RunFrame(1.0f / 64);
    fuzzsupport::Stop();
    return 0;
}
