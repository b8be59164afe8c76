#pragma once
// An opposing team's row of hero heads with its caption ("{label} {index + 1}"). The arena screens
// give it its full form; the older line-up editor fills it through SetUp.
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Text;
}
class HeroHeadUI;
class HeroModel;

class CellTeamOpp : public engine::Behaviour {
public:
    // Head i shows entry i without a health bar; an absent entry (null or past the list) hides its head.
    void SetUp(const std::vector<std::shared_ptr<HeroModel>>& lstHeroModel);

    engine::Ref<engine::Text> m_TextCaption;
    std::vector<engine::Ref<HeroHeadUI>> m_ListHeadUI;
    std::string m_Label = "Team";
    int m_TeamIndex = 0;
};
