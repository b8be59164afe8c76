#pragma once
// One row of a floor's clear history: the player's avatar, frame and name, and a button replaying the
// battle (258 for the first tower, 584 for the second).
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "modes/tower/TowerHistoryLog.h"

namespace engine {
class Text;
class TreeBuilder;
}  // namespace engine
class PlayerAvatar;

class CellTowerHistory : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Home/CellTowerHistory";

    static void RegisterTemplate();
    // The row's widgets on b, which lies at path from the template root ("" or ending in "/").
    static void Build(engine::TreeBuilder& b, const std::string& path);

    void SetData(const TowerHistoryLog& log);
    void ButtonPlayClick();

    engine::Ref<PlayerAvatar> m_PlayerAvatar;
    engine::Ref<engine::Text> m_TextPlayerName;
    TowerHistoryLog m_Log;
};
