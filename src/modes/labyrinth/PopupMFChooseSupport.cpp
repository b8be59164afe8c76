// A support slot's heroes; choosing one sends 612 by its position.
#include "modes/labyrinth/PopupMFChooseSupport.h"

#include <string>
#include <utility>

#include "engine/Debug.h"
#include "engine/LayoutGroup.h"
#include "engine/SceneObject.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/utils/Utils.h"
#include "frame/utils/UtilsScene.h"
#include "heroes/HeroHeadUI.h"
#include "modes/labyrinth/CellMFHeroSupport.h"
#include "modes/labyrinth/MFPopupTemplates.h"
#include "requests/DataSender.h"
#include "state/context/GameContext.h"
#include "state/models/HeroModel.h"

// The data is loaded before the popup is handed back. When no popup could be made the result is
// null and nothing is loaded.
PopupMFChooseSupport* PopupMFChooseSupport::ShowUp(std::shared_ptr<MFSlotData> mfSlotData, bool showAction) {
    auto* popup = ShowPopup<PopupMFChooseSupport>(kTemplatePath);
    if (popup) popup->LoadData(std::move(mfSlotData), showAction);
    return popup;
}

// Makes a cell for each hero that isn't null, gives it a numbered copy and a click callback, and
// leaves the choose button inactive until a cell is clicked. Without a slot or a container no
// cells are made.
void PopupMFChooseSupport::LoadData(std::shared_ptr<MFSlotData> mfSlotData, bool showAction) {
    _mfSlotData = std::move(mfSlotData);
    _showAction = showAction;
    // Both choose buttons are children of this group, so hiding it hides them whatever
    // ShowChooseButton sets.
    if (m_GroupAction) m_GroupAction->SetActive(showAction);
    _listCellSupport.clear();
    if (_mfSlotData && m_TfContainer) {
        int64_t k = 0;
        for (const auto& hero : _mfSlotData->m_ListHeroModel) {
            if (!hero) continue;
            engine::SceneObject* go =
                Utils::LoadPrefabAndInstantiate(CellMFHeroSupport::kTemplatePath, m_TfContainer.get());
            CellMFHeroSupport* cell = go ? go->Get<CellMFHeroSupport>() : nullptr;
            if (!cell) continue;
            go->SetActive(true);
            auto copy = hero->Clone();
            // The copy's m_HeroId now holds the cell's number, which OnCellClick compares with the
            // pick and ButtonChooseClick sends. k moves on only when a cell was really made, so
            // the numbers run 0, 1, 2 without gaps.
            copy->m_HeroId = k++;
            // The callback keeps a Ref and tests it instead of using a bare this, so a click
            // arriving after the popup is gone does nothing.
            engine::Ref<PopupMFChooseSupport> self(this);
            cell->m_CellClickCb = [self](int64_t idx) {
                if (self) self->OnCellClick(idx);
            };
            cell->SetHero(std::move(copy));
            _listCellSupport.emplace_back(cell);
        }
    }
    ShowChooseButton(false);
}

// Without _showAction the click is ignored and the pick stays as it was. Otherwise the number is
// stored, the checks are redrawn and the choose button becomes active. A second click on the same
// cell keeps it picked, as there is no way to unpick.
void PopupMFChooseSupport::OnCellClick(int64_t heroIdx) {
    if (!_showAction) return;
    m_HeroIndexPicked = heroIdx;
    engine::Debug::Log("--------- Hero idx click: " + std::to_string(heroIdx));
    // Goes through all the cells, not just the clicked one, so that the former pick loses its
    // check. With three heroes and a click on the second, heroIdx is 1: cell 1 is checked, cells 0
    // and 2 are not.
    for (const auto& cell : _listCellSupport)
        if (cell && cell->m_HeroHead && cell->m_HeroModel)
            cell->m_HeroHead->SetCheck(cell->m_HeroModel->m_HeroId == heroIdx);
    ShowChooseButton(true);
}

// Needs a slot and a pick, with -1 standing for no pick yet. The popup stays open after sending
// and is closed by ProcessKEvent when the MF_CHOOSE_SUPPORT event comes in.
void PopupMFChooseSupport::ButtonChooseClick() {
    if (!_mfSlotData || m_HeroIndexPicked < 0) return;
    engine::Debug::Log("--------- Choose support: " + std::to_string(m_HeroIndexPicked));
    if (auto sender = GameContext::GetIntance().dataSender)
        sender->MFChooseSupport(_mfSlotData->m_RowIndex, _mfSlotData->m_SlotIndex, m_HeroIndexPicked);
}

// Called by the close button and by ProcessKEvent, so m_CloseCb runs both after a choice and after
// a plain dismissal. The callback is read after Destroy, which relies on the object lasting until
// this method returns.
void PopupMFChooseSupport::ButtonCloseClick() {
    engine::Destroy(sceneObject());
    if (m_CloseCb) m_CloseCb();
}

// The arrival of the event is enough to close: its data is not looked at here. The base class sees
// the event first, while the popup is still open.
void PopupMFChooseSupport::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BasePopup::ProcessKEvent(eventId, data);
    if (eventId == DataSender::MF_CHOOSE_SUPPORT) ButtonCloseClick();
}

// The two buttons share one place and size and exactly one is shown, so the pair looks like a
// single button changing state. Only the active one has a click bound in the template.
void PopupMFChooseSupport::ShowChooseButton(bool usable) {
    if (m_GoButtonChooseActive) m_GoButtonChooseActive->SetActive(usable);
    if (m_GoButtonChooseInActive) m_GoButtonChooseInActive->SetActive(!usable);
}

void PopupMFChooseSupport::RegisterTemplate() {
    using namespace DialogTemplates;
    RegisterDialog<PopupMFChooseSupport>(
        kTemplatePath, {760, 480},
        [](engine::TreeBuilder& b) {
            b.Ref(&PopupMFChooseSupport::m_TfContainer, "Content/Container")
                .Ref(&PopupMFChooseSupport::m_GroupAction, "Content/GroupAction")
                .Ref(&PopupMFChooseSupport::m_GoButtonChooseActive, "Content/GroupAction/ButtonChoose")
                .Ref(&PopupMFChooseSupport::m_GoButtonChooseInActive,
                     "Content/GroupAction/ButtonChooseInActive");
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupMFChooseSupport::ButtonCloseClick);
            MFPopupTemplates::Caption(b, "Content/TextTitle", "LBL_MF_SUPPORT_TITLE");
            MFPopupTemplates::Caption(b, "Content/GroupAction/ButtonChoose/Text", "LBL_MF_CHOOSE");
            MFPopupTemplates::Caption(b, "Content/GroupAction/ButtonChooseInActive/Text", "LBL_MF_CHOOSE");
            FrameTemplates::BindClick(b, "Content/GroupAction/ButtonChoose",
                                      &PopupMFChooseSupport::ButtonChooseClick);
        },
        [](engine::TreeBuilder& c) {
            TextChild(c, "TextTitle", {0, 200}, {500, 44}, 30);
            c.Child("Container", [](engine::TreeBuilder& h) {
                Centred(h, {0, 30}, {700, 200});
                h.Add<engine::HorizontalLayoutGroup>();
            });
            c.Child("GroupAction", [](engine::TreeBuilder& g) {
                Centred(g, {0, -170}, {400, 80});
                ButtonChild(g, "ButtonChoose", {0, 0}, {220, 60}, "Text");
                // Shown where no hero can be chosen: the button's caption on a dimmed face.
                g.Child("ButtonChooseInActive", [](engine::TreeBuilder& off) {
                    Centred(off, {0, 0}, {220, 60});
                    Faces::Add(off, Faces::kTabOff);
                    TextChild(off, "Text", {0, 0}, {220, 60}, 24);
                });
            });
            ButtonChild(c, "ButtonClose", {350, 210}, {56, 56});
        });
}
