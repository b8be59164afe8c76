/*
 * Declares a tabbed popup whose static ShowUp takes the event data and the statue to open on, with
 * handlers for a tab change and for the close button.
 */
#pragma once
// The possible rewards of every Easter statue, one tab per statue.
#include <memory>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"

namespace engine {
class SceneObject;
}  // namespace engine
class GridPoolGroup;
class KvEasterPrayEventData;
class TabManager;

class PopupEasterPrayRewards : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/KvEvent/PopupEasterPrayRewards";

    static PopupEasterPrayRewards* ShowUp(std::shared_ptr<KvEasterPrayEventData> eventData, int statueIdActive);

    void Awake() override;
    void LoadEventData(std::shared_ptr<KvEasterPrayEventData> eventData, int indexActive);
    void OnTabActive(int buttonTabId);
    void ButtonCloseClick();

    engine::Ref<TabManager> m_TabManager;
    engine::Ref<engine::SceneObject> m_GoPrefabTabButton;
    engine::Ref<engine::SceneObject> m_TfTabContainer;
    engine::Ref<GridPoolGroup> m_PoolRewards;
    // Shared ownership: the data stays alive while the popup holds it, even after the caller lets
    // its own pointer go.
    std::shared_ptr<KvEasterPrayEventData> _eventData;
};
