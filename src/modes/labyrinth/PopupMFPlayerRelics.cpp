// The relics the player holds, as a grid of thumbnails.
#include "modes/labyrinth/PopupMFPlayerRelics.h"

#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "frame/base/FrameTemplates.h"
#include "frame/pools/GridPoolGroup.h"
#include "frame/pools/PoolItem.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/RevealTemplates.h"
#include "modes/labyrinth/MFCardRelicThumb.h"
#include "modes/labyrinth/MFPopupTemplates.h"

namespace {

using Row = std::shared_ptr<MFRelicInfo>;

}  // namespace

PopupMFPlayerRelics* PopupMFPlayerRelics::ShowUp(
    const std::vector<std::shared_ptr<MFRelicInfo>>& lstRelicInfo) {
    auto* popup = ShowPopup<PopupMFPlayerRelics>(kTemplatePath);
    if (popup) popup->ShowListRelic(lstRelicInfo);
    return popup;
}

// Tells the pool how to fill a cell, which has to be in place before ShowListRelic makes it load
// rows. Without a pool there is nothing to set up.
void PopupMFPlayerRelics::Awake() {
    BasePopup::Awake();
    if (!m_PoolCard) return;
    m_PoolCard->howToUseCellData([](engine::SceneObject* go, const PoolItem& data) {
        // The type asked for has to be the one ShowListRelic stored, a shared_ptr to MFRelicInfo.
        // Changing the element type in one place means changing it in the other.
        const Row* row = data.As<Row>();
        auto* thumb = go ? go->Get<MFCardRelicThumb>() : nullptr;
        // A row of another type, a null relic or a cell without the thumbnail component leaves the
        // cell as it is.
        if (!row || !*row || !thumb) return;
        thumb->_relicInfo = *row;
        thumb->SetRelicInfo(*row);
    });
}

// Shows exactly one of the two boxes: the notice for an empty list, the grid otherwise. An empty
// list returns before the pool is touched, so the pool keeps the rows it had, out of sight in the
// hidden box.
void PopupMFPlayerRelics::ShowListRelic(const std::vector<std::shared_ptr<MFRelicInfo>>& lstRelicInfo) {
    const bool empty = lstRelicInfo.empty();
    if (m_GoBoxNoRelics) m_GoBoxNoRelics->SetActive(empty);
    if (m_GoBoxRelics) m_GoBoxRelics->SetActive(!empty);
    if (empty || !m_PoolCard) return;
    // Wraps each shared_ptr in a PoolItem, so the rows share the relics with the caller and do not
    // copy them.
    m_PoolCard->setAdapter(std::vector<PoolItem>(lstRelicInfo.begin(), lstRelicInfo.end()), true);
    m_PoolCard->reloadDataToVisibleCell();
}

// The callback is read after ClosePopup, so the popup object has to outlast that call.
void PopupMFPlayerRelics::ButtonCloseClick() {
    ClosePopup();
    if (m_CloseCb) m_CloseCb();
}

void PopupMFPlayerRelics::RegisterTemplate() {
    using namespace DialogTemplates;
    using engine::TreeBuilder;
    // The list's path is written out in the bindings, in the scroll view call and in the pool's
    // own reference. All of them must change together if ListRelic is renamed or moved.
    RegisterDialog<PopupMFPlayerRelics>(
        kTemplatePath, {900, 620},
        [](TreeBuilder& b) {
            b.Ref(&PopupMFPlayerRelics::m_GoBoxRelics, "Content/BoxRelics")
                .Ref(&PopupMFPlayerRelics::m_GoBoxNoRelics, "Content/BoxNoRelics")
                .Ref(&PopupMFPlayerRelics::m_PoolCard, "Content/BoxRelics/ListRelic");
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupMFPlayerRelics::ButtonCloseClick);
            MFPopupTemplates::Caption(b, "Content/TextTitle", "LBL_MF_RELICS_TITLE");
            MFPopupTemplates::Caption(b, "Content/BoxNoRelics/Text", "LBL_MF_NO_RELICS");
        },
        [](TreeBuilder& c) {
            TextChild(c, "TextTitle", {0, 280}, {500, 44}, 30);
            c.Child("BoxRelics", [](TreeBuilder& box) {
                Centred(box, {0, -20}, {860, 520});
                RevealTemplates::BuildScrollView(
                    box, "Content/BoxRelics/ListRelic", {0, 0}, {860, 520},
                    RevealTemplates::ScrollAxis::Vertical,
                    [](TreeBuilder& content) {
                        content.Rect({0, 1}, {1, 1}, {0, 1}, {0, 0}, {0, 0});
                    },
                    [](TreeBuilder& list) {
                        // Cells are 340 tall with no spacing, so the 520 high view shows one full
                        // row and 180 of the next. Ten relics at four to a row make three rows,
                        // 1020 in all, and need scrolling.
                        list.Add<GridPoolGroup>([](GridPoolGroup& g) {
                            g.m_CellSize = {220, 340};
                            g.m_Spacing = {0, 0};
                            g.m_ConstraintCount = 4;
                            g.m_CellPrefabs = {
                                engine::Resources::LoadTemplate(MFCardRelicThumb::kTemplatePath)};
                        });
                        // The pool sits on ListRelic itself and takes its scroll component from
                        // that same node.
                        list.Ref(&GridPoolGroup::m_ScrollRect, "Content/BoxRelics/ListRelic");
                    });
            });
            // Lies beside BoxRelics and not inside it, so it can be shown while the grid's box is
            // hidden.
            c.Child("BoxNoRelics", [](TreeBuilder& box) {
                Centred(box, {0, 0}, {600, 100});
                TextChild(box, "Text", {0, 0}, {600, 60}, 26);
            });
            ButtonChild(c, "ButtonClose", {420, 280}, {56, 56});
        });
}
