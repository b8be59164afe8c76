#pragma once
// A top-players panel: the arena's top list in a recycling list and a countdown with its caption.
#include <memory>
#include <string>
#include <vector>

#include "arena/ArenaType.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine
class ArenaPlayer;
class TextCountdown;
class VerticalPoolGroup;

class PanelTopArenaPlayer : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Arena/PanelTopArenaPlayer";

    // Binds the list's cells to the rows.
    void Awake() override;
    // Hides the cell template.
    void Start() override;
    void ShowTopPlayer(const std::vector<std::shared_ptr<ArenaPlayer>>& players);
    void SetCountDown(int seconds);
    void SetCountDown(const std::string& title, int seconds);
    static void RegisterTemplate();

    engine::Ref<VerticalPoolGroup> m_PoolTopPlayer;
    engine::Ref<engine::SceneObject> m_CellTemplate;
    engine::Ref<TextCountdown> m_TextCountdown;
    engine::Ref<engine::Text> m_TextTitle;
    // The arena whose badge rule the rows follow.
    ArenaType m_ArenaType = ArenaType::UNKNOW;
};
