#pragma once
// The lucky spin's ranking of Pelk-token wins, with two tabs (today and all time), each asked of the
// game server (322) when chosen; the last reply replaces the list.
#include <vector>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"
#include "shop/TopCasino.h"

namespace engine {
class SceneObject;
}
class TabManager;
class VerticalPoolGroup;

class PopupTopCasino : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Common/PopupTopCasino";
    static constexpr int TAB_TODAY = 1;
    static constexpr int TAB_TOP = 2;

    static PopupTopCasino* ShowUp();
    static void RegisterTemplate();

    void Start() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;
    void OnTabActive(int tabId);
    void ButtonCloseClick();
    // Binds the rows to the list (and the no-data box).
    void ShowRows(std::vector<TopCasino> rows);

    engine::Ref<VerticalPoolGroup> m_PoolGroup;
    engine::Ref<engine::SceneObject> m_CellTemplate;
    engine::Ref<TabManager> m_TabManager;
    engine::Ref<engine::SceneObject> m_BoxTextNullData;
    int _currentTabOpen = -1;
    std::vector<TopCasino> lstTopCasino;
};
