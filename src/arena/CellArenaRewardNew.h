#pragma once
// A row of an arena's server reward table: the rank band with its medal or tier badge, and its reward.
#include <memory>
#include <string>
#include <vector>

#include "arena/ArenaType.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class SceneObject;
class Text;
class TreeBuilder;
}  // namespace engine
class ArenaRewardData;
class GameItemWrapper;
class SpriteTable;

class CellArenaRewardNew : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Arena/CellArenaRewardNew";
    static constexpr const char* kFrameTablePath = "TableObj/CellRank";
    static constexpr const char* kTagTablePath = "TableObj/TagRank";
    static constexpr int kDefaultFrame = 3;
    static constexpr float kNewbieBadgeScale = 0.35f;
    static constexpr const char* kNoRankText = "No Rank";

    static void RegisterTemplate();
    // A band's rank text: the worst rank alone when the best is 1 to 5, else "best - worst".
    static std::string RankText(int min, int max);

    // Takes the sprite tables from their built-in paths unless the layout gave them.
    void Awake() override;
    // Crystal crown and trial rows.
    void SetData(const ArenaRewardData& row);
    // Newbie rows: row n stands for rank tier n + 2.
    void SetDataNewbie(ArenaType type, const ArenaRewardData& row);

    engine::Ref<engine::Text> m_TextRank;
    engine::Ref<engine::Image> m_ImageTagRank;
    engine::Ref<engine::SceneObject> m_TagRankDefault;
    engine::Ref<engine::Image> m_Background;
    engine::Ref<engine::SceneObject> m_TransformRewards;
    std::shared_ptr<const SpriteTable> m_TagRank;
    std::shared_ptr<const SpriteTable> m_FrameRank;
    int numNoRank = 11;
    std::vector<engine::Ref<GameItemWrapper>> m_Items;

private:
    void SetFrame(int index);
    void FillRewards(const ArenaRewardData& row);
};
