#pragma once
// Where an item can be obtained: its name and one row per source id of the item.
#include <memory>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"

namespace engine {
class SceneObject;
class Template;
class Text;
class Transform;
}  // namespace engine
class ItemModel;

class PopupInfoDropPosition : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Common/PopupInfoDropPosition";

    // On the top canvas, filled with the item; null without an item or the template.
    static PopupInfoDropPosition* ShowUp(std::shared_ptr<ItemModel> item);
    static void RegisterTemplate();

    void SetData(std::shared_ptr<ItemModel> item);
    void ButtonCloseClick() { ClosePopup(); }

    engine::Ref<engine::Text> m_Title;
    engine::Ref<engine::SceneObject> m_PanelDrop;
    engine::Ref<engine::Transform> m_LayoutElementPosition;
    std::shared_ptr<const engine::Template> m_ItemPositon;
    std::shared_ptr<ItemModel> m_ItemData;
};
