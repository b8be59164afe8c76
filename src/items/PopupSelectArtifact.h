/*
 * Declares the artifact picker, which shares ownership of the caller's list and holds the callback
 * for the chosen artifact.
 */
#pragma once
// Picks one artifact of the caller's list; a tapped artifact is offered in the detail popup.
#include <functional>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"

namespace engine {
class SceneObject;
}
class GridPoolGroup;
class ItemArtifact;

class PopupSelectArtifact : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/ItemInfo/PopupSelectArtifact";
    using List = std::vector<std::shared_ptr<ItemArtifact>>;

    // Returns null when the popup can't be shown, so test the result before setting the callback.
    static PopupSelectArtifact* ShowUp(std::shared_ptr<List> lstArtifact);
    static void RegisterTemplate();

    void Start() override;
    void SetItemDidSelectCallback(std::function<void(std::shared_ptr<ItemArtifact>)> cb) {
        m_ItemSelectedCb = std::move(cb);
    }
    void ButtonCloseClick();
    void OnItemClick(std::shared_ptr<ItemArtifact> item);

    engine::Ref<GridPoolGroup> m_PoolEquipment;
    engine::Ref<engine::SceneObject> m_GoScrolView;
    engine::Ref<engine::SceneObject> m_GroupItems;
    engine::Ref<engine::SceneObject> m_GroupNoItems;
    std::function<void(std::shared_ptr<ItemArtifact>)> m_ItemSelectedCb;
    // Starts as an empty list, not null, so Start has a valid list even when ShowUp was given
    // none.
    std::shared_ptr<List> m_LstItemArtifact = std::make_shared<List>();
};
