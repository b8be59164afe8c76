/*
 * Fills a hub card from its data object and reports the card's id on a tap.
 */
#include "home/CardZirurer.h"

#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/timers/TextCountdown.h"
#include "frame/utils/Utils.h"
#include "frame/utils/UtilsScene.h"
#include "home/CardZirurerData.h"
#include "state/context/StaticData.h"

void CardZirurer::SetCardData(std::shared_ptr<const CardZirurerData> cardData) {
    _cardData = std::move(cardData);
    // Null is stored too: the card's look stays as it was and OnClick reports nothing.
    if (!_cardData) return;
    const CardZirurerData& d = *_cardData;
    if (m_ImageCard) m_ImageCard->SetSprite(Utils::LoadSprite(d.m_NameAtlas, d.m_NameImg));
    const bool open = !d.m_Locked;
    for (auto* go : {m_GoTitle.get(), m_GoOpenClose.get(), m_GoRequireLv.get()})
        if (go) go->SetActive(open);
    if (m_GoLocked) m_GoLocked->SetActive(!open);
    // A locked card stops here, so its title and times are not refreshed.
    if (!open) {
        if (m_TextLocked) m_TextLocked->SetText(I2LanguagesHelper::GetTranslation("MISC_2_LBL_NOT_OPEN"));
        return;
    }
    if (m_TextTitle) m_TextTitle->SetText(d.m_StrTitle);
    // Equality counts as not yet met: with a requirement of 11 the line shows while the last level
    // id is 11 and disappears at 12.
    const bool required = d.m_LvRequire >= StaticData::m_LastCampaignLevelId;
    if (m_TextRequireLv) {
        m_TextRequireLv->sceneObject()->SetActive(required);
        if (required) m_TextRequireLv->SetText(Utils::GetTextRequireClearCampagin(d.m_LvRequire));
    }
    if (m_TextTimeCaption) m_TextTimeCaption->SetText(d.m_StrTimeCaption);
    if (m_TextCountdown) m_TextCountdown->SetCountdownTime(d.m_TimeCountDown);
    if (m_TextTime) m_TextTime->SetText(Utils::FormatHourFromSec(d.m_TimeCountDown));
}

void CardZirurer::OnClick() {
    // A locked card reports its id as well; the lock is not tested here.
    if (_cardData && m_ClickCb) m_ClickCb(_cardData->m_CardId);
}
