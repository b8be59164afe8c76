/*
 * Draws one entry of a pick-one list and turns its state into a mark and a click. SetItem stores
 * the entry, which the click handlers read later. Both handlers go through OpenPreview, so a
 * closed entry ends in a toast and yields no popup, and OnClick alone hangs the select action on
 * the popup it gets.
 */
#include "state/cells/GameItemTick.h"

#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "frame/popups/Toast.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/utils/UtilsScene.h"
#include "items/PopupItemInfo.h"
#include "state/cells/GameItem.h"
#include "state/cells/GameItemTickData.h"

void GameItemTick::SetItem(std::shared_ptr<GameItemTickData> item, int /*number*/) {
    m_GameItemTickData = std::move(item);
    if (!m_GameItemTickData) return;
    const GameItemTickData& data = *m_GameItemTickData;
    if (m_GameItemUI) m_GameItemUI->SetItem(data.m_ItemObject, false);
    if (!m_GoTick) return;
    // A closed entry shows the lock even when marked picked.
    const bool show = !data.m_isOpen || data.m_Picked;
    m_GoTick->SetActive(show);
    // GetChild(0) needs a child; a mark object without one is just switched on.
    if (!show || m_GoTick->childCount() == 0) return;
    if (auto* image = m_GoTick->GetChild(0)->Get<engine::Image>()) {
        image->SetSprite(Utils::LoadSprite("Common", data.m_isOpen ? "stick_green_4" : "icon_lock_3"));
        image->SetNativeSize();
    }
}

PopupItemInfo* GameItemTick::OpenPreview() {
    if (!m_GameItemTickData) return nullptr;
    const GameItemTickData& data = *m_GameItemTickData;
    if (!data.m_isOpen) {
        Toast::ShowToast(data.m_log);
        return nullptr;
    }
    if (auto hero = data.m_ItemObject.Hero()) return PopupItemInfo::ShowUp(hero);
    if (auto item = data.m_ItemObject.Item())
        return PopupItemInfo::ShowUp(item, HeroFaction::UNKNOWN, HeroClass::UNKNOWN);
    return nullptr;
}

void GameItemTick::OnClickPreview() { OpenPreview(); }

void GameItemTick::OnClick() {
    PopupItemInfo* popup = OpenPreview();
    if (!popup) return;
    engine::Ref<GameItemTick> self(this);
    // The index is read when the action runs, not when the popup opens, so a cell given another
    // entry meanwhile reports the new one's index.
    popup->SetAction(I2LanguagesHelper::GetTranslation("LBL_SELECT"), [self] {
        if (self && self->m_ClickCb && self->m_GameItemTickData)
            self->m_ClickCb(self->m_GameItemTickData->m_ItemIndex);
    });
}
