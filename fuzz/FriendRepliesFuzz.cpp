// What the game server sends the friends popup and the hub's friend status: 430, 432-438, 440-442, 445,
// 447 and 448. The first byte picks the reply, the rest is its payload. The friend list (448) is read
// into the friend book as the push handling does, so the cells are built from the fuzzed records; the
// other replies reach every handler of the popup's tree (the popup and its panels), on the tab that
// reads them, and a few frames run the cells and the stamina tick.
#include "FuzzSupport.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/PopupMessage.h"
#include "frame/popups/PopupShowBonusEffect.h"
#include "frame/popups/PopupShowGameItems.h"
#include "frame/settings/FeedbackTemplates.h"
#include "guild/PopupFriendController.h"
#include "guild/friends/PanelScout.h"
#include "guild/friends/PopupAtkBossScout.h"
#include "home/PanelHome2Groups.h"
#include "net/NetworkController.h"
#include "net/proto/Messages.h"
#include "requests/DataSender.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/context/GameContext.h"
#include "state/models/FriendModel.h"
#include "state/models/UserFriendModel.h"

namespace {

struct Pick {
    int reply;
    int tab;
};

constexpr Pick kPicks[] = {
    {DataSender::FRIEND_LIST, PopupFriendController::TAB_FRIEND_LIST},
    {DataSender::FRIEND_APPLY_LIST, PopupFriendController::TAB_APPLY_LIST},
    {DataSender::FRIEND_RECOMMEND, PopupFriendController::TAB_APPLY},
    {DataSender::FRIEND_APPLY, PopupFriendController::TAB_APPLY},
    {DataSender::FRIEND_RESPONES_APPLY, PopupFriendController::TAB_APPLY_LIST},
    {DataSender::FRIEND_DELETE, PopupFriendController::TAB_FRIEND_LIST},
    {DataSender::FRIEND_SEND_MAIL, PopupFriendController::TAB_FRIEND_LIST},
    {DataSender::FRIEND_FIGHT, PopupFriendController::TAB_FRIEND_LIST},
    {DataSender::FRIEND_SEND_FRIENDSHIP, PopupFriendController::TAB_FRIEND_LIST},
    {DataSender::FRIEND_RECEIVED_FRIENDSHIP, PopupFriendController::TAB_FRIEND_LIST},
    {DataSender::FRIEND_HELP_FIGHT, PopupFriendController::TAB_FRIEND_LIST},
    {DataSender::FRIEND_SEND_AND_RECEIVE, PopupFriendController::TAB_FRIEND_LIST},
    {DataSender::SMASH_HELP_FIGT_BOSS, PopupFriendController::TAB_FRIEND_LIST},
    {DataSender::FRIEND_STATUS, -1},  // the hub's reader
};

void Dispatch(engine::SceneObject* go, int id, const engine::Bytes& body) {
    for (auto* handler : go->GetAll<MonoEventHandler>()) handler->ProcessKEvent(id, &body);
    for (int i = 0; i < go->childCount(); ++i) Dispatch(go->GetChild(i), id, body);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    fuzzsupport::Restart();
    FrameTemplates::RegisterAll();
    FeedbackTemplates::RegisterAll();
    ItemCellTemplates::RegisterAll();
    PopupMessage::RegisterTemplate();
    PopupShowBonusEffect::RegisterTemplate();
    PopupShowGameItems::RegisterTemplate();
    PanelScout::RegisterTemplate();
    PopupAtkBossScout::RegisterTemplate();
    PopupFriendController::RegisterTemplate();
    const Pick& pick = kPicks[data[0] % (sizeof kPicks / sizeof kPicks[0])];
    const engine::Bytes body = fuzzsupport::Bytes(data + 1, size - 1);
    GameContext& context = GameContext::GetIntance();
    context.m_UserFriend = std::make_shared<UserFriendModel>();
    context.m_PlayerLevel = 40;
    engine::SceneObject* canvas = engine::SceneObject::CreateUi("Canvas");
    if (pick.tab < 0) {
        engine::SceneObject* hub = engine::SceneObject::CreateUi("PanelBottom");
        hub->Add<PanelHome2BottomLeft>()->ProcessKEvent(pick.reply, &body);
        engine::Engine::RunFrame(1.0f / 4);
    } else if (PopupFriendController* popup = PopupFriendController::ShowYourself(pick.tab)) {
        engine::Engine::RunFrame(1.0f / 4);
        if (pick.reply == DataSender::FRIEND_LIST)
            if (auto list = NetworkController::ParsePb<pbdson::PbListUser>(&body))
                for (const auto& user : list->aUser())
                    context.m_UserFriend->AddFriend(std::make_shared<FriendModel>(user));
        Dispatch(popup->sceneObject(), pick.reply, body);
        for (int i = 0; i < 8; ++i) engine::Engine::RunFrame(1.0f / 4);
    }
    (void)canvas;
    fuzzsupport::Stop();
    return 0;
}
