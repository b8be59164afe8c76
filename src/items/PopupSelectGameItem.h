#pragma once
// Picks one reward of a choice box: a tapped open entry is offered in the detail popup with "LBL_SELECT",
// which ticks it; OK hands the picked index to the caller.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine
class GameItemTickData;
class GridPoolGroup;

class PopupSelectGameItem : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/ItemInfo/PopupSelectGameItem";
    using List = std::vector<std::shared_ptr<GameItemTickData>>;

    static PopupSelectGameItem* ShowUp(const List& lstItemObject, int number);
    static void RegisterTemplate();

    void Awake() override;
    void Start() override;
    // A fresh entry per given one, indexed 0, 1, 2 ... in order, none picked.
    void LoadItems(const List& lstItemObject, int number);
    void SetTitle(const std::string& title);
    void ItemPickChanged(int index);
    void ButtonOkClick();
    void ButtonCloseClick();

    engine::Ref<GridPoolGroup> m_PoolGrid;
    engine::Ref<engine::SceneObject> m_GoScrollView;
    std::function<void(int)> m_ItemPickedCb;
    engine::Ref<engine::SceneObject> m_PrefabItem;
    List m_LstGameItemTick;
    engine::Ref<engine::Text> m_TextTitle;
    int number = -1;
    int m_ItemIndexPicked = -1;
};
