#pragma once
// The battle scene's statistics panel: one frame a unit of each team, listing its battle attributes.
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine
class BattleData;
class HeroBattleInfo;

class FrameHeroPoint : public engine::Behaviour {
public:
    // The 13 lines SetHero writes, in order.
    static std::vector<std::string> PointLines(const HeroBattleInfo& heroInfo);

    void SetHero(const HeroBattleInfo& heroInfo);

    engine::Ref<engine::Text> m_TextHeroName;
    std::vector<engine::Ref<engine::Text>> m_ListTextPoint;
};

class PanelDebugPoint : public engine::Behaviour {
public:
    void SetBattleData(const BattleData& battleData);
    void ShowPanel();
    void HidePanel();

    std::vector<engine::Ref<engine::SceneObject>> m_ListGoPointTeam1;
    std::vector<engine::Ref<engine::SceneObject>> m_ListGoPointTeam2;
};
