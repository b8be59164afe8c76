#pragma once
// An opposing team's row of hero heads with its caption ("{word} {index + 1}"), used by the line-up
// editor for the enemy side and for the dragged team.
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
    // The caption word becomes the translated "LBL_LINEUP".
    void Awake() override;
    // Head i shows entry i (not greyed); an absent entry (null or past the list) hides its head.
    void SetUp(const std::vector<std::shared_ptr<HeroModel>>& lstHeroModel);
    // Every head in the hidden-hero look, the same caption, the row shown.
    void HideLineUp();

    int indexteam = 0;
    std::vector<engine::Ref<HeroHeadUI>> m_lsthead;
    engine::Ref<engine::Text> m_lableteam;
    std::string srtTeamindex;

private:
    void WriteLabel();
};
