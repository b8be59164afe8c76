#pragma once
// The live-stream viewer: two players' names, avatars and line-ups side by side, asked of the
// live-stream server (89), switched to another of their teams, and fought on the server (90) with the
// replay returning here. The chosen players, battle type and last profiles live across the replay.
#include <memory>
#include <string>

#include "engine/Ref.h"
#include "frame/base/BaseScene.h"

namespace engine {
class SceneObject;
}  // namespace engine
namespace pbdson {
class PbUser;
}  // namespace pbdson
class LiveSteamTeam;

class LiveStreamScene : public BaseScene {
public:
    static constexpr const char* kSceneName = "LiveStream";
    static constexpr const char* kTemplatePath = "Prefabs/LiveStream/LiveStreamScene";
    static constexpr int LIVE_STREAM_INFOR = 89;
    static constexpr int LIVE_STREAM_BATTLE = 90;

    // The scene "LiveStream" and its popup.
    static void RegisterScene();

    engine::Ref<LiveSteamTeam> team1;
    engine::Ref<LiveSteamTeam> team2;
    engine::Ref<engine::SceneObject> mode;

    static std::shared_ptr<pbdson::PbUser> pUser1;
    static std::shared_ptr<pbdson::PbUser> pUser2;
    static int currentMode;
    static int userID1;
    static int userID2;
    // Emptied by every engine shutdown.
    static void ResetStatics();

    void Start() override;
    void ShowSetting();
    void ChangeTeam(int indexTeam);
    void Fight();
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;
    void Back();
    // Action 89 once per user ([type, user]) and 90 ([type, user1, user2]) to the live-stream server.
    static void LiveStreamInfor(int type, int user1, int user2);
    static void LiveStreamBattle(int type, int user1, int user2);
    // The popup's confirm: false (nothing sent) when either id is not a number.
    bool OnSetTeam(int typeIndex, const std::string& user1, const std::string& user2);
};
