#pragma once
// The rank badge of a tavern quest: the sprite "tarven_rank_<rank>" of the sprite set "Tarven".
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Image;
}

class TarvenQuestStar : public engine::Behaviour {
public:
    static constexpr const char* kAtlas = "Tarven";
    static constexpr const char* kRankPrefix = "tarven_rank_";

    void SetQuestStar(int level);

    engine::Ref<engine::Image> m_ImageBackground;
    // The rank shown last.
    int m_Level = 0;
};
