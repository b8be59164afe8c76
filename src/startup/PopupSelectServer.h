#pragma once
// The server list: three tabs (servers with the player's characters topped up with the newest ones,
// recommended, all) over one recycling grid of CellServer cells. A tapped cell hands its server to the
// opener and closes the list.
#include <functional>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"

class GridPoolGroup;
class ServerInfo;
class TabManager;

class PopupSelectServer : public BasePopup {
public:
    using ServerList = std::vector<std::shared_ptr<ServerInfo>>;
    static constexpr const char* kTemplatePath = "Prefabs/Misc/PopupSelectServer";
    static constexpr int TAB_BTN_HAS_CHARACTER = 1;
    static constexpr int TAB_BTN_RECOMMEND = 2;
    static constexpr int TAB_BTN_ALL = 3;
    // How many of the newest servers top up the has-character tab.
    static constexpr size_t RECOMMEND_TOP_UP = 4;

    // Under the top canvas, showing lstServer; null when the template is missing.
    static PopupSelectServer* ShowUp(const ServerList& lstServer);
    // The popup, its cell and the tab looks.
    static void RegisterTemplate();

    void Awake() override;
    void Start() override;

    // Builds the three lists and opens the has-character tab, or the recommended one when it is empty
    // (its tab button then hidden).
    void ShowListServer(const ServerList& lstServer);
    // 1, 2 or 3 fill the grid with that tab's list; other ids change nothing.
    void OnTabClick(int btnTabId);
    void ButtonCloseClick();

    engine::Ref<GridPoolGroup> m_PoolGroup;
    engine::Ref<TabManager> m_TabMng;
    std::function<void(const std::shared_ptr<ServerInfo>&)> m_ServerSelectedCb;
    std::function<void()> cbClickChangeServer;

    ServerList _lstInputServer;
    ServerList _lstAllServer;
    ServerList _lstRecommendServer;
    ServerList _lstHasCharacterServer;

private:
    void ShowList(const ServerList& list);
    void CellClicked(const std::shared_ptr<ServerInfo>& si);
};
