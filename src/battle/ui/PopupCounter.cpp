/*
 * Fills two pooled lists with rows held by DbManager, one list for buffs and one for debuffs.
 * Awake installs the functions that turn a pool item into a cell, and SetAdapter hands over the
 * rows. Both kinds of cell end in the same FillCell.
 */
#include "battle/ui/PopupCounter.h"

#include <memory>
#include <vector>

#include "content/DbManager.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "frame/pools/PoolItem.h"
#include "frame/pools/VerticalPoolGroup.h"

namespace {

// Works for any row with imgUrl and desc, which lets two unrelated row types share it. Both take
// their icons from the one folder named in CellCounterHieuUng.
template <class Row>
void FillCell(engine::Ref<engine::Image>& icon, engine::Ref<engine::Text>& desc, const Row& data) {
    if (icon)
        icon->SetSprite(
            engine::Resources::Load<engine::Sprite>(CellCounterHieuUng::kIconFolder + data.imgUrl));
    if (desc) desc->SetText(data.desc);
}

}  // namespace

void CellCounterHieuUng::SetData(const DbBuff& data) { FillCell(m_Icon, m_Desc, data); }
void CellCouterDebuff::SetData(const DbDeBuff& data) { FillCell(m_Icon, m_Desc, data); }

PopupCounter* PopupCounter::ShowUp() {
    auto* popup = ShowPopup<PopupCounter>(kTemplatePath);
    if (popup) popup->SetAdapter();
    return popup;
}

void PopupCounter::Awake() {
    BasePopup::Awake();
    if (m_PoolGroupBuff)
        m_PoolGroupBuff->howToUseCellData([](engine::SceneObject* go, const PoolItem& item) {
            auto* cell = go ? go->Get<CellCounterHieuUng>() : nullptr;
            // The type named here must match what SetAdapter puts into the items. A missing cell,
            // another type or a null row leaves the cell as it was.
            const auto* row = item.As<std::shared_ptr<DbBuff>>();
            if (cell && row && *row) cell->SetData(**row);
        });
    if (m_PoolGroupDebuff)
        m_PoolGroupDebuff->howToUseCellData([](engine::SceneObject* go, const PoolItem& item) {
            auto* cell = go ? go->Get<CellCouterDebuff>() : nullptr;
            const auto* row = item.As<std::shared_ptr<DbDeBuff>>();
            if (cell && row && *row) cell->SetData(**row);
        });
}

void PopupCounter::Start() {
    BasePopup::Start();
    // Read once; a callback assigned after this point is not run.
    if (m_CbOnShowPopup) m_CbOnShowPopup();
}

void PopupCounter::SetAdapter() {
    DbManager& db = DbManager::GetInstance();
    if (m_PoolGroupBuff)
        m_PoolGroupBuff->setAdapter(std::vector<PoolItem>(db.lstBuff.begin(), db.lstBuff.end()), true);
    if (m_PoolGroupDebuff)
        m_PoolGroupDebuff->setAdapter(std::vector<PoolItem>(db.lstDeBuff.begin(), db.lstDeBuff.end()), true);
}

void PopupCounter::ButtonCloseClick() {
    // Runs while the popup still exists, so the callback may still use it.
    if (m_PopupCloseCb) m_PopupCloseCb();
    engine::Destroy(sceneObject());
}
