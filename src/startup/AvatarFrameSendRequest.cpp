#include "startup/AvatarFrameSendRequest.h"

#include "content/DbManager.h"
#include "net/NetworkController.h"
#include "requests/DataSender.h"
#include "state/context/GameContext.h"
#include "state/items/ItemAvatarFrame.h"

namespace {

bool FrameTableHas(int id) {
    const auto& frames = DbManager::GetInstance().m_ListAvatarFrame;
    if (!frames) return false;
    for (const auto& frame : *frames)
        if (frame && frame->m_ItemKey == id) return true;
    return false;
}

}  // namespace

void AvatarFrameSendRequest::Start() {
    MonoEventHandler::Start();
    if (!GameContext::GetIntance().isGetAllAvatarFrame && m_DataSender)
        m_DataSender->GetAccountAvatarFrameList();
}

void AvatarFrameSendRequest::ProcessKEvent(int eventId, const engine::Bytes* data) {
    MonoEventHandler::ProcessKEvent(eventId, data);
    if (eventId != DataSender::AVATAR_FRAME_LIST) return;
    auto reply = NetworkController::ParsePb<pbdson::CommonVector>(data);
    ApplyFrameList(reply ? reply->aLong() : std::vector<int64_t>());
}

void AvatarFrameSendRequest::ApplyFrameList(const std::vector<int64_t>& numbers) {
    GameContext& context = GameContext::GetIntance();
    context.isGetAllAvatarFrame = true;
    context.m_LstAvatarFrame.clear();
    if (!numbers.empty()) context.m_AvatarFrameId = static_cast<int>(numbers[0]);
    if (numbers.size() > 1) {
        for (size_t i = 1; i < numbers.size(); ++i) {
            const int64_t id = numbers[i];
            if (id < 0 || id > INT32_MAX) continue;
            if (FrameTableHas(static_cast<int>(id))) context.m_LstAvatarFrame.push_back(static_cast<int>(id));
        }
    } else {
        context.m_AvatarFrameId = 0;
        context.m_LstAvatarFrame = {0};
    }
}
