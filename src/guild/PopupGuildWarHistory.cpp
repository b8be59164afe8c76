/*
 * Lists a guild's past wars and remembers how far the player had scrolled. ShowUp opens the popup
 * and requests the history, Start teaches the pooled list to fill its cells, and ProcessKEvent
 * turns the reply into rows or shows the empty box. A repeating timer copies the first visible row
 * into the static IndexScrollTo, which the next opening uses to scroll back.
 */
#include "guild/PopupGuildWarHistory.h"

#include "engine/SceneObject.h"
#include "engine/Shutdown.h"
#include "engine/Template.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/pools/PoolItem.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "frame/pools/VerticalPoolGroupTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "guild/GuildTemplates.h"
#include "guild/war/CellGuildWarHistory.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "requests/DataSender.h"
#include "state/context/GameContext.h"

namespace {

constexpr engine::Vec2 kContentSize{860, 600};
constexpr engine::Vec2 kCellSize{780, 110};
constexpr float kRememberSeconds = 1.0f;

}  // namespace

// The initialiser also registers the hook that puts the index back to 0 at engine shutdown, so the
// remembered row does not outlive that run.
int PopupGuildWarHistory::IndexScrollTo = [] {
    engine::RegisterShutdownHook([] { PopupGuildWarHistory::IndexScrollTo = 0; });
    return 0;
}();

PopupGuildWarHistory* PopupGuildWarHistory::ShowUp(int64_t clanId, bool showWarningNoWar) {
    auto* popup = ShowPopup<PopupGuildWarHistory>(kTemplatePath);
    if (popup) popup->LoadWarHistory(clanId, showWarningNoWar);
    return popup;
}

void PopupGuildWarHistory::LoadWarHistory(int64_t clanId, bool showWarningNoWar) {
    // The popup's own sender is preferred and the context's is the fallback. With neither, no
    // request goes out, but the notice below is still set.
    if (auto sender = m_DataSender ? m_DataSender : GameContext::GetIntance().dataSender)
        sender->GuildWarGetHistory(static_cast<int>(clanId));
    if (m_GoBoxMsgNoWar) m_GoBoxMsgNoWar->SetActive(showWarningNoWar);
}

void PopupGuildWarHistory::Start() {
    BasePopup::Start();
    // Without a list there is nothing to fill and no position to remember, so the timer is not
    // started either.
    if (!m_PoolGroup) return;
    m_PoolGroup->howToUseCellData([](engine::SceneObject* go, const PoolItem& item) {
        // Both lookups may give null: the object may lack the cell component, or the item may hold
        // another type. The cell is then left as it is.
        auto* cell = go ? go->Get<CellGuildWarHistory>() : nullptr;
        const auto* row = item.As<GuildWarHistory>();
        if (cell && row) cell->SetData(*row);
    });
    engine::Ref<PopupGuildWarHistory> self(this);
    Every(kRememberSeconds, [self] {
        if (!self) return;
        // A result of -1 means no row is visible, as before the reply arrives. Skipping it keeps
        // the position saved by an earlier opening.
        const int first = self->FirstVisibleIndex();
        if (first >= 0) IndexScrollTo = first;
    });
}

// Takes the smallest row index over the active cells, since the pool's order need not be the row
// order: cells showing 7, 5 and 6 give 5. Returns -1 when there is no list or no visible row.
int PopupGuildWarHistory::FirstVisibleIndex() const {
    int first = -1;
    if (!m_PoolGroup) return first;
    for (engine::SceneObject* go : m_PoolGroup->getListGoCellActive()) {
        auto* cell = go ? go->Get<CellGuildWarHistory>() : nullptr;
        // An inactive cell is passed over because its m_WarHistory may belong to a row no longer
        // on screen.
        if (!cell || !go->activeSelf()) continue;
        if (first < 0 || cell->m_WarHistory.m_Index < first) first = cell->m_WarHistory.m_Index;
    }
    return first;
}

void PopupGuildWarHistory::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BasePopup::ProcessKEvent(eventId, data);
    if (eventId != DataSender::GUILD_WAR_GET_HISTORY) return;
    auto reply = NetworkController::ParsePb<pbdson::ListCommonVector>(data);
    // A failed parse keeps the current rows and boxes.
    if (!reply) return;
    m_Histories = GuildWarHistory::ListFromReply(*reply);
    const bool none = m_Histories.empty();
    if (m_GoBoxNone) m_GoBoxNone->SetActive(none);
    if (m_GoBoxScroll) m_GoBoxScroll->SetActive(!none);
    // An empty history leaves the list's adapter alone, as its box has just been hidden.
    if (none || !m_PoolGroup) return;
    m_PoolGroup->setAdapter(std::vector<PoolItem>(m_Histories.begin(), m_Histories.end()), true);
    // Row 0 needs no scrolling. The index is shared by all guilds, so it can exceed this history:
    // a remembered 12 with 8 rows is ignored.
    if (IndexScrollTo > 0 && IndexScrollTo < static_cast<int>(m_Histories.size()))
        m_PoolGroup->scrollTo(IndexScrollTo, 0, false);
}

void PopupGuildWarHistory::ButtonCloseClick() { engine::Destroy(sceneObject()); }

void PopupGuildWarHistory::RegisterTemplate() {
    using namespace DialogTemplates;
    // The cell template is registered along with the popup because the list below refers to it by
    // path.
    CellGuildWarHistory::RegisterTemplate();
    RegisterDialog<PopupGuildWarHistory>(
        kTemplatePath, kContentSize,
        [](engine::TreeBuilder& b) {
            b.Ref(&PopupGuildWarHistory::m_PoolGroup, "Content/BoxScroll/ListHistory")
                .Ref(&PopupGuildWarHistory::m_GoBoxScroll, "Content/BoxScroll")
                .Ref(&PopupGuildWarHistory::m_GoBoxNone, "Content/BoxNone")
                .Ref(&PopupGuildWarHistory::m_GoBoxMsgNoWar, "Content/BoxMsgNoWar");
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupGuildWarHistory::ButtonCloseClick);
            FrameTemplates::BindCaption(b, "Content/TextTitle", "LBL_GUILD_WAR_HISTORY");
            FrameTemplates::BindCaption(b, "Content/BoxNone/Text", "LBL_GUILD_WAR_NO_HISTORY");
            FrameTemplates::BindCaption(b, "Content/BoxMsgNoWar/Text", "LBL_GUILD_WAR_NO_WAR");
        },
        [](engine::TreeBuilder& c) {
            TextChild(c, "TextTitle", {0, 266}, {600, 44}, 30);
            c.Child("BoxScroll", [](engine::TreeBuilder& s) {
                // Stretched over the whole content, so the list inside is placed as if it sat
                // directly in Content.
                s.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
                VerticalPoolGroupTemplates::ListChild(s, "Content/BoxScroll/ListHistory", {0, -40},
                                                      {kCellSize.x, 460}, kCellSize,
                                                      CellGuildWarHistory::kTemplatePath);
            });
            c.Child("BoxNone", [](engine::TreeBuilder& n) {
                Centred(n, {0, 0}, {600, 80});
                // Hidden until a reply proves the history empty, so the message does not show
                // while the request is under way.
                n.Active(false);
                TextChild(n, "Text", {0, 0}, {600, 40}, 26);
            });
            c.Child("BoxMsgNoWar", [](engine::TreeBuilder& n) {
                Centred(n, {0, 220}, {700, 40});
                // Hidden by default; LoadWarHistory shows it when its caller asks for the warning.
                n.Active(false);
                TextChild(n, "Text", {0, 0}, {700, 36}, 24);
            });
            GuildTemplates::GlyphButton(c, "ButtonClose", {400, 270}, {56, 56}, Faces::kClose);
        });
}
