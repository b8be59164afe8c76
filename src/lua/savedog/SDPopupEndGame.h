#pragma once
// The draw-a-line game's end popup: "WIN" or "LOSE", close (the popup stays), replay and, after a
// win, the next level.
#include <functional>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class SDPopupEndGame : public engine::Behaviour {
public:
    static constexpr const char* kTemplate = "_GLua/SaveDog/Prefabs/cshapprefabs/SDPopupEndgame";
    static constexpr const char* kTemplateUnfilled = "_GLua/SaveDog/Prefabs/SDPopupEndgame";

    using Action = std::function<void()>;

    // The popup under the top canvas, filled; null when the template is missing.
    static SDPopupEndGame* ShowUp(bool isWin, Action funcClose, Action funcRefresh, Action funcNext);
    // The popup from the second template, for a script to fill.
    static SDPopupEndGame* ShowUp();

    void SetData(bool isWin, Action funcClose, Action funcRefresh, Action funcNext);
    void SetButtonAction(Action funcClose, Action funcRefresh, Action funcNext);

    engine::Ref<engine::Button> buttonClose;
    engine::Ref<engine::Button> buttonReplay;
    engine::Ref<engine::Button> buttonNextLevel;
    engine::Ref<engine::Text> textState;
};
