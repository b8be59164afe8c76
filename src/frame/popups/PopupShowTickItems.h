#pragma once
// A titled list of tick cells (entries the player may or may not pick), one row high for fewer than
// 7 entries, taller for more.
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"

namespace engine {
class LayoutElement;
class Text;
class Transform;
}  // namespace engine
class GameItemTick;
class GameItemTickData;

class PopupShowGameItemSpecial : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Common/PopupShowGameItemsSpecial";
    // The tick cell, stored on its own so that each entry gets a fresh one.
    static constexpr const char* kTickCellPath = "Prefabs/ItemInfo/GameItemTick";
    static constexpr float kHeightOneRow = 140;
    static constexpr float kHeightRows = 350;
    static constexpr int kRowsFrom = 7;

    // Opens the popup filled by Init; nothing when the template is missing (logged).
    static void ShowUp(const std::string& title,
                       const std::vector<std::shared_ptr<GameItemTickData>>& lstItem);
    // The popup and its tick cell.
    static void RegisterTemplate();

    void Init(const std::string& title, const std::vector<std::shared_ptr<GameItemTickData>>& lstItem);

    engine::Ref<engine::LayoutElement> m_layout;
    // The template's own tick cell, hidden; each entry gets a cell of the same build (kTickCellPath).
    engine::Ref<GameItemTick> m_GameItem;
    engine::Ref<engine::Transform> m_tfRewards;
    engine::Ref<engine::Text> m_title;
};
