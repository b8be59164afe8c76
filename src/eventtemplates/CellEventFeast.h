#pragma once
// One exchange row: what is paid (a plus mark between several paid items) and what is received, the
// limit text and the exchange button, grey once nothing is left. The children are found by name when
// the cell wakes, so rows laid out elsewhere work too.
#include <functional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Button;
class Image;
class Outline;
class SceneObject;
class Text;
}  // namespace engine
class DefineDataType2;
class GameItem;

class CellEventFeast : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/SpecialEvent2/CellEventFeast";
    static constexpr const char* kButtonOn = "Images/Common/btn_yellow_md";
    static constexpr const char* kButtonGrey = "Images/Common/button_gray";

    void Awake() override;
    void SetData(const DefineDataType2& data);
    // The owner's action with (row id, quantity mode) while exchanges are left; else the out-of-stock toast.
    void ExchangeButtonClick();

    engine::Ref<engine::Text> m_TextButton;         // "ButtonExchange/Text"
    engine::Ref<engine::Text> m_TextRemain;         // "TextRemain" (rows that show the count)
    engine::Ref<engine::Text> m_TextLimit;          // "TextLimit"
    engine::Ref<engine::Button> m_Button;           // "ButtonExchange"
    engine::Ref<engine::Image> m_ImgButtonAttack;   // "ButtonExchange"
    engine::Ref<engine::Outline> m_OutlineButton;   // "ButtonExchange/Text"
    engine::Ref<engine::SceneObject> m_ImgPlus;     // "ImgPlus"
    engine::Ref<engine::SceneObject> m_GoParentFrom;  // "GroupFrom"
    engine::Ref<engine::SceneObject> m_GoParentTo;    // "GroupTo"

    int m_id = 0;
    int limit = 1;
    int m_Remain = 0;
    std::function<void(int id, int limit)> m_TabItemClick;
    std::vector<engine::Ref<GameItem>> m_ListGoGameItemFrom;
    std::vector<engine::Ref<GameItem>> m_ListGoGameItemTo;

private:
    bool m_ClickBound = false;
};
