/*
 * Declares the gem picker, which is both a popup and the listener of its own two tab bars.
 * m_LstItemGem stays the full source list, while lstGemFilterNew is rebuilt from it with the two
 * sort fields as criteria.
 */
#pragma once
// Picks one gem of the caller's list, filtered by set type and quality; a tapped gem is offered in
// the detail popup.
#include <functional>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"
#include "frame/widgets/ITabListener.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine
class GridPoolGroup;
class ItemGem;
class TabManager;

class PopupSelectGem : public BasePopup, public ITabListener {
public:
    static constexpr const char* kTemplatePath = "Prefabs/ItemInfo/PopupSelectGem";
    // Start gives these two ids to the bars and OnTabActive compares against them, so they must
    // differ.
    static constexpr int TAB_GEM_TYPE_SORT = 2;
    static constexpr int TAB_GEM_QUALITY_SORT = 3;
    static constexpr int kSetTypes = 15;
    static constexpr int kQualities = 5;
    using List = std::vector<std::shared_ptr<ItemGem>>;

    static PopupSelectGem* ShowUp(std::shared_ptr<List> lstGem);
    static void RegisterTemplate();

    void Start() override;
    // Shares the list with the caller instead of copying it; it must not be null, as OnTabActive
    // reads it unchecked.
    void Init(std::shared_ptr<List> list) { m_LstItemGem = std::move(list); }
    void SetItemDidSelectCallback(std::function<void(std::shared_ptr<ItemGem>)> cb) {
        m_ItemSelectedCb = std::move(cb);
    }
    void OnTabActive(int tabId, int buttonTabId) override;
    void ButtonCloseClick();
    void OnItemClick(std::shared_ptr<ItemGem> item);

    engine::Ref<TabManager> m_TabSortingGemType;
    engine::Ref<TabManager> m_TabSortingGemQuality;
    engine::Ref<engine::SceneObject> m_GroupItems;
    engine::Ref<engine::SceneObject> m_GroupNoItems;
    engine::Ref<GridPoolGroup> m_PoolGem;
    engine::Ref<engine::Text> m_TxtTitle;
    std::shared_ptr<List> m_LstItemGem = std::make_shared<List>();
    List lstGemFilterNew;
    int sortBySetGemType = -1;
    int sortByGemQuality = 9999;
    // Last button id reported by either bar; which bar it came from is not kept.
    int m_CurrentTabId = -1;
    std::function<void(std::shared_ptr<ItemGem>)> m_ItemSelectedCb;
};
