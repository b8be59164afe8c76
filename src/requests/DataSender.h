#pragma once
// The request catalogue: one method per server action, each packing its arguments into a payload and
// handing it to the network controller. This file holds the table of action ids and the two send paths
// every request method goes through. One instance per run, made by GameContext.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Ref.h"

namespace pbdson {
class Message;
}

class HttpParam;
class NetworkController;

class DataSender {
public:
    // Action ids: the numbers PbAction.actionId carries, requests and server pushes alike.
    // Web-service replies arrive under their service id; the event services use 8000 to 9999.
    static constexpr int32_t TOAST_MSG = 1;
    static constexpr int32_t POPUP_MSG = 2;
    static constexpr int32_t SLIDE_MSG = 3;
    static constexpr int32_t UPDATE_RESOURCE = 5;
    static constexpr int32_t SHOPPING_NOTIFY = 7;
    static constexpr int32_t RE_LOGIN = 8;
    static constexpr int32_t PLAYER_LEVEL_UP = 9;
    static constexpr int32_t TRACKING_REQUEST = 10;
    static constexpr int32_t REQUEST_HELP_TEXT = 96;
    static constexpr int32_t LOGIN_GAME = 100;
    static constexpr int32_t ACCOUNT_CHANGE_AVATAR = 112;
    static constexpr int32_t NOTIFY_GAME = 114;
    static constexpr int32_t FEED_BACK = 115;
    static constexpr int32_t UPDATE_BONUS = 116;
    static constexpr int32_t BONUS_ONLINE_STATUS = 117;
    static constexpr int32_t REQUEST_TOP_PLAYER = 124;
    static constexpr int32_t NOTIFY_GAME_UPDATE = 126;
    static constexpr int32_t UPDATE_HERO_SLOT = 127;
    static constexpr int32_t AVATAR_FRAME_CHOOSE = 135;
    static constexpr int32_t HERO_LIST = 200;
    static constexpr int32_t HERO_UPDATE_INFO = 207;
    static constexpr int32_t CRYSTAL_TOP_PLAYER_LAST_SEASON = 347;
    static constexpr int32_t TRIAL_CHAMP_TOP_PLAYER_LAST_SEASON = 348;
    static constexpr int32_t FRIEND_LIST = 448;
    static constexpr int32_t GEM_UPDATE_NEW = 904;
    static constexpr int32_t SYNC_HERO = 1004;
    static constexpr int32_t SERVICE_ERRROR_NETWORK = 7895;
    static constexpr int32_t CHANGE_PASS = 7893;
    static constexpr int32_t MOVE = 8007;
    static constexpr int32_t GET_LIST_SPECIAL_EVENT = 8008;

    // Makes the persistent "NetworkController" object from its stored template and keeps its
    // controller; m_NetworkController stays null when the object cannot be made.
    DataSender();
    DataSender(const DataSender&) = delete;
    DataSender& operator=(const DataSender&) = delete;

    // Queues a game action for the next batch; a null payload sends the action without data.
    void SendProtoPackage(int32_t actionId, const pbdson::Message* payload = nullptr);
    // Queues a web-service GET of url with the query built from params.
    void SendHttpRequest(int32_t serviceId, const std::string& url,
                         const std::vector<HttpParam>& params = {});

    // ---- Requests used by the inventory (the request catalogue brings the rest)
    // Action 207: fresh data of these heroes; each id is narrowed to 32 bits, in list order.
    void HeroRequestInfo(const std::vector<int64_t>& lstHeroId);

    engine::Ref<NetworkController> m_NetworkController;
};
