/*
 * Fills a picker row from a LanguageInfo and keeps a copy, which OnClick later hands to the
 * callback.
 */
#include "frame/texts/ButtonLanguage.h"

#include "engine/Resources.h"
#include "engine/Sprite.h"

void ButtonLanguage::SetData(const LanguageInfo& langInfo) {
    _languageInfo = langInfo;
    // An empty path clears the flag image.
    if (m_ImageFlag)
        m_ImageFlag->SetSprite(langInfo.m_PathFlag.empty()
                                   ? nullptr
                                   : engine::Resources::Load<engine::Sprite>(langInfo.m_PathFlag));
    if (m_TextName) m_TextName->SetText(langInfo.m_Name);
}

void ButtonLanguage::SetTicked(bool tickOn) {
    if (m_GoTick) m_GoTick->SetActive(tickOn);
}

void ButtonLanguage::OnClick() {
    // Calls a copy, so the callback may replace or clear m_ClickCb while it runs.
    if (auto cb = m_ClickCb) cb(_languageInfo);
}
