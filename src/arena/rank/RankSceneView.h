#pragma once
// The leaderboard scene's line of the player's own standing, and its back button.
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Text;
}

class RankSceneView : public engine::Behaviour {
public:
    // A position below 1 reads "-". The avatar is kept, not shown.
    void GetData(int IndexMyRank, const std::string& avatar, const std::string& myName, const std::string& sumDesc,
                 const std::string& likeRemain, const std::string& likeDesc);
    // Back to the world map with no popup to open.
    void ButtonBackHome();

    engine::Ref<engine::Text> m_TextIndex;
    engine::Ref<engine::Text> m_TextName;
    engine::Ref<engine::Text> m_TextSumDesc;
    engine::Ref<engine::Text> m_TextLikeRemain;
    engine::Ref<engine::Text> m_TextLikeDesc;
    std::string m_Avatar;
};
