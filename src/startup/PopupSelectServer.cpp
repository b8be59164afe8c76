/*
 * Lets the player pick a server from three differently sorted views of one input list. ShowUp
 * opens the popup and passes the list to ShowListServer, which builds the views and picks the
 * first tab; OnTabClick then sends the chosen view through ShowList into the shared grid. Awake
 * installs the cell binder and the tab handler. A tapped cell comes back through CellClicked,
 * which informs the opener and closes the popup.
 */
#include "startup/PopupSelectServer.h"

#include <algorithm>

#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/Mask.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Template.h"
#include "frame/base/CanvasHelper.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/pools/GridPoolGroup.h"
#include "frame/pools/PoolItem.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/RevealTemplates.h"
#include "frame/widgets/TabButton.h"
#include "frame/widgets/TabManager.h"
#include "frame/widgets/TabTemplates.h"
#include "startup/CellServer.h"
#include "state/context/ServerInfo.h"

// The opener sets its callbacks on the returned popup. That is early enough although the grid is
// already filled, because CellClicked reads them at the tap.
PopupSelectServer* PopupSelectServer::ShowUp(const ServerList& lstServer) {
    PopupSelectServer* popup = ShowPopup<PopupSelectServer>(kTemplatePath);
    if (popup) popup->ShowListServer(lstServer);
    return popup;
}

// The binder is installed here and not in Start because ShowUp fills the grid as soon as ShowPopup
// returns.
void PopupSelectServer::Awake() {
    BasePopup::Awake();
    engine::Ref<PopupSelectServer> self(this);
    if (m_PoolGroup)
        m_PoolGroup->howToUseCellData([self](engine::SceneObject* go, const PoolItem& data) {
            auto* cell = go ? go->Get<CellServer>() : nullptr;
            const auto* si = data.As<std::shared_ptr<ServerInfo>>();
            if (!cell || !si) return;
            cell->SetServerInfo(*si);
            // Set again at each binding, since a recycled cell may now stand for another server.
            cell->SetClickCallback([self](const std::shared_ptr<ServerInfo>& server) {
                if (self) self->CellClicked(server);
            });
        });
    if (m_TabMng)
        m_TabMng->m_TabClickCb = [self](int id) {
            if (self) self->OnTabClick(id);
        };
}

void PopupSelectServer::Start() {
    BasePopup::Start();
    ForceJumpSortingLayer(CanvasHelper::CANVASEXPEND);
}

void PopupSelectServer::CellClicked(const std::shared_ptr<ServerInfo>& si) {
    // Copies: the callbacks may open or close screens.
    if (auto selected = m_ServerSelectedCb) {
        selected(si);
        // Nested on purpose of order: the change callback runs after the selection callback, and
        // not at all when no selection callback is set.
        if (auto change = cbClickChangeServer) change();
    }
    ButtonCloseClick();
}

// The entries must not be null, as the sorts and the level test dereference them. The views share
// the same ServerInfo objects; just the pointers are copied.
void PopupSelectServer::ShowListServer(const ServerList& lstServer) {
    _lstInputServer = lstServer;
    _lstAllServer = lstServer;
    std::stable_sort(_lstAllServer.begin(), _lstAllServer.end(),
                     [](const auto& a, const auto& b) { return a->m_ServerId < b->m_ServerId; });
    // Highest id first, so the front of this view holds the newest servers that the top-up below
    // draws from.
    _lstRecommendServer = lstServer;
    std::stable_sort(_lstRecommendServer.begin(), _lstRecommendServer.end(),
                     [](const auto& a, const auto& b) { return a->m_ServerId > b->m_ServerId; });

    _lstHasCharacterServer.clear();
    for (const auto& s : lstServer)
        if (s->m_PlayerLevel >= 1) _lstHasCharacterServer.push_back(s);
    // The top-up needs at least one server with a character; otherwise the view stays empty, which
    // selects the recommended tab further down.
    if (!_lstHasCharacterServer.empty()) {
        // The minimum keeps the loop inside a list shorter than RECOMMEND_TOP_UP.
        const size_t top = std::min(RECOMMEND_TOP_UP, _lstRecommendServer.size());
        for (size_t i = 0; i < top; ++i) {
            const auto& s = _lstRecommendServer[i];
            // Compares pointers, which is enough to spot duplicates because both views come from
            // the same input.
            if (std::find(_lstHasCharacterServer.begin(), _lstHasCharacterServer.end(), s) ==
                _lstHasCharacterServer.end())
                _lstHasCharacterServer.push_back(s);
        }
    }
    // Servers without a character have a level below 1 and so end up last. Example: ids 1 to 6
    // with level 30 on 2 and level 10 on 5. The newest four are 6, 5, 4, 3; 5 is already in, so 6,
    // 4, 3 are added, and at level 0 the result is 2, 5, 6, 4, 3.
    std::stable_sort(_lstHasCharacterServer.begin(), _lstHasCharacterServer.end(),
                     [](const auto& a, const auto& b) {
                         if (a->m_PlayerLevel != b->m_PlayerLevel) return a->m_PlayerLevel > b->m_PlayerLevel;
                         return a->m_ServerId > b->m_ServerId;
                     });

    int tab = TAB_BTN_HAS_CHARACTER;
    if (_lstHasCharacterServer.empty()) {
        // Position 0 is the button whose id is TAB_BTN_HAS_CHARACTER = 1; HideTabButton counts
        // from 0.
        if (m_TabMng) m_TabMng->HideTabButton({0});
        tab = TAB_BTN_RECOMMEND;
    }
    if (m_TabMng) m_TabMng->SetTabActive(tab);
    // Fills the grid directly, so the list appears even without a tab bar.
    OnTabClick(tab);
}

void PopupSelectServer::OnTabClick(int btnTabId) {
    switch (btnTabId) {
        case TAB_BTN_HAS_CHARACTER:
            ShowList(_lstHasCharacterServer);
            break;
        case TAB_BTN_RECOMMEND:
            ShowList(_lstRecommendServer);
            break;
        case TAB_BTN_ALL:
            ShowList(_lstAllServer);
            break;
        default:
            break;
    }
}

void PopupSelectServer::ShowList(const ServerList& list) {
    if (!m_PoolGroup) return;
    // The items hold std::shared_ptr<ServerInfo>, the exact type the binder in Awake asks for;
    // with another type it would skip the cell.
    std::vector<PoolItem> items(list.begin(), list.end());
    m_PoolGroup->setAdapter(items, true);
}

void PopupSelectServer::ButtonCloseClick() { engine::Destroy(sceneObject()); }

void PopupSelectServer::RegisterTemplate() {
    using namespace DialogTemplates;
    using engine::TreeBuilder;
    // Comes first because the grid setup below loads the cell template by its path.
    CellServer::RegisterTemplate();
    const engine::Vec2 cell{260, 96};
    RegisterDialog<PopupSelectServer>(
        kTemplatePath, {900, 560},
        [](TreeBuilder& b) {
            b.Ref(&PopupSelectServer::m_PoolGroup, "Content/ListServer")
                .Ref(&PopupSelectServer::m_TabMng, "Content/TabBar");
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupSelectServer::ButtonCloseClick);
        },
        [cell](TreeBuilder& c) {
            ButtonChild(c, "ButtonClose", {420, 250}, {56, 56});
            TabTemplates::TabBarChild(
                c, "Content/TabBar", {0, 200}, {840, 64}, {220, 56},
                {{"TabHasCharacter", TAB_BTN_HAS_CHARACTER, -260, "LBL_SERVER_TAB_MINE"},
                 {"TabRecommend", TAB_BTN_RECOMMEND, 0, "LBL_SERVER_TAB_RECOMMEND"},
                 {"TabAll", TAB_BTN_ALL, 260, "LBL_ALL"}});
            RevealTemplates::BuildScrollView(
                c, "Content/ListServer", {0, -40}, {840, 420}, RevealTemplates::ScrollAxis::Vertical,
                [](TreeBuilder& content) {
                    content.Rect({0, 1}, {1, 1}, {0, 1}, {0, 0}, {0, 0});
                },
                [cell](TreeBuilder& list) {
                    list.Add<GridPoolGroup>([cell](GridPoolGroup& g) {
                        g.m_CellSize = cell;
                        g.m_Spacing = {10, 10};
                        // Three columns take 3 x 260 + 2 x 10 = 800 of the 840 wide list; a wider
                        // cell or gap has to keep within that.
                        g.m_ConstraintCount = 3;
                        g.m_CellPrefabs = {engine::Resources::LoadTemplate(CellServer::kTemplatePath)};
                    });
                    list.Ref(&GridPoolGroup::m_ScrollRect, "Content/ListServer");
                });
        });
}
