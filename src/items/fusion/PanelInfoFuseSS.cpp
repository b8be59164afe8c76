/*
 * Shows and hides the panel and fills its two readouts; each linked part is optional and is
 * skipped when its reference is empty, so a layout may leave out the countdown or the count.
 */
#include "items/fusion/PanelInfoFuseSS.h"

#include <string>

#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/timers/TextCountdown.h"
#include "items/fusion/FuseHeroSSModel.h"

void PanelInfoFuseSS::ShowPanel(bool show) { sceneObject()->SetActive(show); }

void PanelInfoFuseSS::ShowNumberInfo(bool show) {
    if (m_goNumber) m_goNumber->SetActive(show);
}

void PanelInfoFuseSS::SetTimeCountDown(int countdown) {
    if (m_countdowntime)
        m_countdowntime->SetCountdownTime(countdown, I2LanguagesHelper::GetTranslation(kRefreshKey), "");
}

void PanelInfoFuseSS::OnClickHeroFuse(const FuseHeroSSModel& info) {
    // An info holding 3 and 10 gives the text "3/10".
    if (m_number) m_number->SetText(std::to_string(info.m_number) + "/" + std::to_string(info.m_maxnumber));
    ShowNumberInfo(true);
}
