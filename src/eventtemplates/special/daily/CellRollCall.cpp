/*
 * Fills one roll-call day: its title, two reward lists, and the covers and lock marks over them.
 * Covers and marks are set on or off at each call, so a reused cell keeps none from the day
 * before.
 */
#include "eventtemplates/special/daily/CellRollCall.h"

#include "engine/Layout.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "events/EventUtils.h"
#include "eventtemplates/special/daily/RollCallEventData.h"
#include "frame/popups/Toast.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "state/cells/GameItem.h"

namespace {

void Show(const engine::Ref<engine::SceneObject>& go, bool on) {
    // An object the template leaves unbound is skipped.
    if (go) go->SetActive(on);
}

}  // namespace

void CellRollCall::SetCellData(const RollCallItem& day) {
    if (m_TextTitle) m_TextTitle->SetText(day.m_ItemName);
    EventUtils::FillListItemModelToListGameItem(day.m_Bonus1.ToListModelObject(false), m_LstGoGameItemBonus1,
                                                m_TfBonusContainer1.get(), kRewardScale);
    EventUtils::FillListItemModelToListGameItem(day.m_BonusExtra.ToListModelObject(false), m_LstGoGameItemBonus2,
                                                m_TfBonusContainer2.get(), kRewardScale);
    Show(m_GoCoverReceived1, day.m_HasReceivedBonus1);
    Show(m_GoCoverReceived2, day.m_HasReceivedBonusExtra);
    Show(m_GoLockBonus2, day.m_BonusExtraLocked);
    Show(m_GoTagLockBonus2, day.m_BonusExtraLocked);
    // Comes last so that the layout takes in the reward cells and the visibility set above.
    if (m_TfRewardContainer2) engine::Layout::RebuildNow(m_TfRewardContainer2->transform());
}

void CellRollCall::Bonus2LockedCoverClick() {
    Toast::ShowToast(I2LanguagesHelper::GetTranslation("MISC_2_BUY_TO_UNLOCK"));
}
