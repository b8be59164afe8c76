#pragma once
// A titled list of item cells, one per item model object: a single row for fewer than 7 items (the
// first template), a grid for more (the second). Asked to, it centres a row narrower than its view.
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"
#include "state/models/ModelObject.h"

namespace engine {
class SceneObject;
class Text;
class Transform;
}  // namespace engine

class PopupShowGameItems : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Common/PopupShowGameItems";
    static constexpr const char* kTemplatePathLarge = "Prefabs/Common/PopupShowGameItems2";
    // From this many items on, the second template.
    static constexpr int kLargeFrom = 7;

    // The popup (null when the template is missing) filled by LoadItem.
    static PopupShowGameItems* ShowUp(const std::string& title,
                                      const std::vector<ModelObject>& lstObjectItemModel,
                                      bool forceContentCenter = false);
    // Both templates.
    static void RegisterTemplate();

    void LoadItem(const std::string& title, const std::vector<ModelObject>& lstObjectItemModel,
                  bool forceContentCenter);

    engine::Ref<engine::Text> m_TextTitle;
    engine::Ref<engine::Transform> m_TransformContainer;
    engine::Ref<engine::SceneObject> m_GoScrollView;
};
