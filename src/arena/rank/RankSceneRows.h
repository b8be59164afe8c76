#pragma once
// The rows of the leaderboard scene's two lists: a leaderboard kind (icon and title) and a player
// (position, name, score and likes).
#include "arena/rank/PlayerRankInfo.h"
#include "arena/rank/RankItemInfo.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class RankSceneRankItem : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Rank/RankSceneRankItem";
    static void RegisterTemplate();

    // The icon from the built-in resources at the kind's path (none when it names no sprite); a click
    // on the row does nothing.
    void SetData(const RankItemInfo& info);

    engine::Ref<engine::Image> m_ImageIcon;
    engine::Ref<engine::Text> m_TextTitle;
    RankItemInfo m_Info;
};

class RankSceneFigureRankItem : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Rank/RankSceneFigureRankItem";
    static void RegisterTemplate();

    // The avatar image is left as it is.
    void SetData(const PlayerRankInfo& info);

    engine::Ref<engine::Text> m_TextIndex;
    engine::Ref<engine::Text> m_TextName;
    engine::Ref<engine::Text> m_TextSumDesc;
    engine::Ref<engine::Text> m_TextLikeDesc;
    engine::Ref<engine::Image> m_ImageAvatar;
};
