#pragma once
// The leaderboard scene "RankScene": the leaderboard kinds (web service 7897) and one leaderboard of
// players (7898), both plain JSON, with the player's own standing. Registered under its name; the
// town home's rank button is what would load it.
#include <string>
#include <vector>

#include "arena/rank/PlayerRankInfo.h"
#include "arena/rank/RankItemInfo.h"
#include "engine/Ref.h"
#include "frame/base/BaseScene.h"

namespace engine {
class SceneObject;
}
class RankSceneFigureRank;
class RankSceneTabRank;
class RankSceneView;

// The player's own standing as the 7898 reply gives it: his position (0 when he is not in "list"),
// his own row's texts, and the reply's like counts.
struct MyRankInfo {
    int index = 0;
    std::string sumDesc;
    std::string likeDesc;
    int maxLike = 0;
    int likeRemain = 0;
    std::string likeRemainDesc;
};

class RankSceneController : public BaseScene {
public:
    static constexpr const char* kSceneName = "RankScene";
    static constexpr const char* kLayoutPath = "Prefabs/Rank/RankScene";
    static constexpr const char* kRefusedIconLog = "---- Leaderboard icon refused: ";

    static void RegisterScene();

    // Every element of "eventList"; an "image" that is no safe resource key is refused (logged once)
    // and leaves the icon empty. Text that is not a JSON object gives an empty list.
    static std::vector<RankItemInfo> ParseRankItem(const std::string& json);
    // Every element of "list" in array order, positions from 1.
    static std::vector<PlayerRankInfo> ParsePlayerRankInfo(const std::string& json);
    // The standing of userId in the reply.
    static MyRankInfo ParseMyRank(const std::string& json, int userId);

    // Sends both requests; the base scene's start steps are not run.
    void Start() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    engine::Ref<engine::SceneObject> m_GoPanelShowList;
    engine::Ref<RankSceneTabRank> m_TabRank;
    engine::Ref<RankSceneFigureRank> m_FigureRank;
    engine::Ref<RankSceneView> m_View;
};
