/*
 * Shows an arena's help text and its rank tiers on two tabs of one popup. Init only stores the
 * help key and the arena type; Start then opens the help tab, so Init must have run before it.
 * ShowTab is the single place that switches the boxes: it requests the text for help and builds
 * the rows from DbManager for tiers. The help text arrives later through ProcessKEvent, which
 * accepts it only under the stored key.
 */
#include "arena/PopupRankDetail.h"

#include <vector>

#include "arena/ArenaRecords.h"
#include "arena/CellRankDetail.h"
#include "content/DbManager.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/FrameTemplates.h"
#include "frame/pools/GridPoolGroup.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/PopupHelp.h"
#include "frame/popups/RevealTemplates.h"
#include "frame/widgets/TabManager.h"
#include "frame/widgets/TabTemplates.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "requests/DataSender.h"

namespace {

// Rows 0 and 1 are the tiers of the places 1 and 2-10, which the newbie arenas do not have.
constexpr size_t kFirstPointTier = 2;

// Gives the tier rows in database order. For a newbie arena the first two are left out, so 12 rows
// become 10; with two rows or fewer the loop does not run and the list is empty.
std::vector<PoolItem> TierRows(ArenaType arenaType) {
    const auto& rows = DbManager::GetInstance().m_ListRankData;
    size_t from = 0;
    switch (arenaType) {
        case ArenaType::CRYSTAL_CROWN:
        case ArenaType::TRIAL_OF_CHAMPION:
            break;
        case ArenaType::CRYSTAL_CROWN_NEWBIE:
        case ArenaType::TRIAL_OF_NEWBIE:
            from = kFirstPointTier;
            break;
        default:
            // Other arena types have no tiers here, and the rank tab then shows an empty list.
            return {};
    }
    std::vector<PoolItem> items;
    // Null entries are skipped, so an item's position in the list can differ from its index in the
    // table.
    for (size_t i = from; i < rows.size(); ++i)
        if (rows[i]) items.emplace_back(rows[i]);
    return items;
}

}  // namespace

PopupRankDetail* PopupRankDetail::ShowUp(const std::string& key, ArenaType arenaType) {
    auto* popup = ShowPopup<PopupRankDetail>(kTemplatePath);
    if (popup) popup->Init(key, arenaType);
    return popup;
}

void PopupRankDetail::Init(const std::string& key, ArenaType arenaType) {
    // Nothing is requested or redrawn here; a popup that is already open shows the new key and
    // type only at the next ShowTab.
    m_Key = key;
    m_ArenaType = arenaType;
}

void PopupRankDetail::Awake() {
    BasePopup::Awake();
    if (!m_GridPool) return;
    // The filler is bound once, but reads the arena type from the popup when a cell is filled,
    // because Init stores that type only after ShowPopup has returned the popup.
    m_GridPool->howToUseCellData(
        [self = engine::Ref<PopupRankDetail>(this)](engine::SceneObject* go, const PoolItem& item) {
            auto* cell = go ? go->Get<CellRankDetail>() : nullptr;
            const auto* row = item.As<std::shared_ptr<RankData>>();
            if (cell && row && *row && self) cell->SetData(**row, self->m_ArenaType);
        });
}

void PopupRankDetail::Start() {
    BasePopup::Start();
    if (m_TabManager) {
        // The listener is set before the tab is activated, so that it is in place for any notice
        // the activation sends.
        m_TabManager->m_Listener = static_cast<ITabListener*>(this);
        m_TabManager->SetTabActive(TAB_HELP);
    }
    // Called directly as well, so the help box opens and the text is requested even without a tab
    // bar.
    ShowTab(TAB_HELP);
}

void PopupRankDetail::OnTabActive(int, int buttonTabId) { ShowTab(buttonTabId); }

void PopupRankDetail::ShowTab(int tab) {
    // Stored for any id, but an id other than the two below changes neither box.
    CurrentTabOpen = tab;
    if (tab == TAB_HELP) {
        if (m_BoxHelp) m_BoxHelp->SetActive(true);
        if (m_BoxRank) m_BoxRank->SetActive(false);
        // Each opening of the help tab asks again, as the text is not cached here; an empty key
        // sends nothing.
        if (!m_Key.empty() && m_DataSender) m_DataSender->RequestHelpText(m_Key);
    } else if (tab == TAB_RANK) {
        if (m_BoxRank) m_BoxRank->SetActive(true);
        if (m_BoxHelp) m_BoxHelp->SetActive(false);
        // The rows are built anew on each opening, so they follow the current arena type and
        // database content.
        if (m_GridPool) m_GridPool->setAdapter(TierRows(m_ArenaType), true);
    }
}

void PopupRankDetail::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BasePopup::ProcessKEvent(eventId, data);
    if (eventId != DataSender::REQUEST_HELP_TEXT) return;
    // [key, text]. The arena hub's own help and the start-up configuration come back on this id too.
    auto reply = NetworkController::ParsePb<pbdson::CommonVector>(data);
    // The size is tested before element 0 is read. A reply under another key belongs to some other
    // reader and must not overwrite this text.
    if (!reply || reply->aString().empty() || reply->aString()[0] != m_Key) return;
    // A reply with the key alone clears the box.
    const std::string text = reply->aString().size() > 1 ? reply->aString()[1] : "";
    if (content_lb) content_lb->SetText(PopupHelp::WithLineBreaks(text));
}

void PopupRankDetail::RegisterTemplate() {
    using namespace DialogTemplates;
    using engine::TreeBuilder;
    // Three columns of 300 with two gaps of 10 need 920, which fits the 940 wide list; a wider
    // cell or a fourth column would not.
    const engine::Vec2 cell{300, 150};
    RegisterDialog<PopupRankDetail>(
        kTemplatePath, {1000, 640},
        [](TreeBuilder& b) {
            b.Ref(&PopupRankDetail::m_TabManager, "Content/TabBar")
                .Ref(&PopupRankDetail::m_BoxHelp, "Content/BoxHelp")
                .Ref(&PopupRankDetail::content_lb, "Content/BoxHelp/TextContent")
                .Ref(&PopupRankDetail::m_BoxRank, "Content/BoxRank")
                .Ref(&PopupRankDetail::m_GridPool, "Content/BoxRank/ListRank");
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupRankDetail::ButtonCloseClick);
        },
        [cell](TreeBuilder& c) {
            // The ids given here are the ones OnTabActive passes on to ShowTab, so they must be
            // the constants tested there.
            TabTemplates::TabBarChild(c, "Content/TabBar", {0, 280}, {600, 56}, {220, 50},
                                      {{"TabHelp", TAB_HELP, -120, "LBL_HELP"},
                                       {"TabRank", TAB_RANK, 120, "LBL_ARENA_RANK_TIERS"}});
            ButtonChild(c, "ButtonClose", {470, 290}, {56, 56});
            c.Child("BoxHelp", [](TreeBuilder& box) {
                Centred(box, {0, -30}, {940, 540});
                TextChild(box, "TextContent", {0, 0}, {900, 520}, 22);
            });
            c.Child("BoxRank", [cell](TreeBuilder& box) {
                Centred(box, {0, -30}, {940, 540});
                RevealTemplates::BuildScrollView(
                    box, "Content/BoxRank/ListRank", {0, 0}, {940, 540},
                    RevealTemplates::ScrollAxis::Vertical,
                    [](TreeBuilder& content) {
                        content.Rect({0, 1}, {1, 1}, {0, 1}, {0, 0}, {0, 0});
                    },
                    [cell](TreeBuilder& list) {
                        // The cell size is captured by value at each level, since these builders
                        // can run after RegisterTemplate has returned.
                        list.Add<GridPoolGroup>([cell](GridPoolGroup& g) {
                            g.m_CellSize = cell;
                            g.m_Spacing = {10, 10};
                            g.m_ConstraintCount = 3;
                            g.m_CellPrefabs = {
                                engine::Resources::LoadTemplate(CellRankDetail::kTemplatePath)};
                        });
                        // Connects the grid to the scroll view at the same path that m_GridPool is
                        // bound to above; the two must change together.
                        list.Ref(&GridPoolGroup::m_ScrollRect, "Content/BoxRank/ListRank");
                    });
            });
        });
}
