#pragma once
// A row of the rank-detail popup: tier name, point range, the top-place note and the badge.
#include "arena/ArenaType.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class RankData;

class CellRankDetail : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Common/CellRankDetail";
    // The tier shown without a badge.
    static constexpr int kNoBadgeTierId = 11;

    void SetData(const RankData& rank, ArenaType arenaType);
    static void RegisterTemplate();

    engine::Ref<engine::Text> m_TextNameRank;
    engine::Ref<engine::Text> m_TextPointValue;
    engine::Ref<engine::Text> m_TextDetail;
    engine::Ref<engine::Image> m_IconRank;
};
