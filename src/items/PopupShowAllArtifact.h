#pragma once
// The artifact catalogue: every released artifact at 1 star, by type, without counts; a tapped one
// opens its detail.
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine
class GridPoolGroup;
class ItemArtifact;

class PopupShowAllArtifact : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Common/PopupShowAllArtifact";
    using List = std::vector<std::shared_ptr<ItemArtifact>>;

    static PopupShowAllArtifact* ShowUp();
    static void RegisterTemplate();
    // Type descending (NONE counted as 0, so last); equal types by the second line's faction
    // descending then the first value ascending when both have two lines or more, else more lines first.
    static void SortListItemByLevel(List& list);

    void Start() override;
    void OnItemArtifactClick(std::shared_ptr<ItemArtifact> artifact);
    void ButtonCloseClick() { ClosePopup(); }

    engine::Ref<engine::SceneObject> m_ScrollView;
    engine::Ref<engine::Text> m_TextTitle;
    engine::Ref<GridPoolGroup> m_PoolGroup;
    List m_LstArtifactMax;
};
