/*
 * Keeps one faction chosen among the badges and asks the server for draws from it. Start gives the
 * badges a callback into OnFactionSelected, which stores the faction and redraws them; the summon
 * buttons read that stored faction, and ProcessKEvent turns the reply into the reveal. The
 * callbacks hold a Ref to the panel and test it before use, because they run later than Start.
 */
#include "shop/summon/BoxOrbSummon.h"

#include <string>

#include "engine/Debug.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "frame/popups/PopupBlockTouch.h"
#include "frame/popups/PopupHelp.h"
#include "frame/popups/Toast.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/timers/DelayFunctionCalling.h"
#include "requests/DataSender.h"
#include "shop/summon/SummonScrollScene.h"
#include "state/bonus/BonusModel.h"
#include "state/context/GameContext.h"

void SummonFactionSelect::SetSelected(bool select) {
    if (m_GoImageSelect) m_GoImageSelect->SetActive(select);
    if (!m_GoContent) return;
    engine::Transform* content = m_GoContent->transform();
    // Stops a move still under way; it would otherwise go on pulling the content to the select
    // point after the reset to (0, 0).
    engine::Tweens::KillAll(content);
    if (select && m_GoPointSelect)
        engine::tween::AnchoredMove(content, m_GoPointSelect->transform()->anchoredPosition(),
                                    kSelectSeconds);
    else
        content->SetAnchoredPosition({0, 0});
}

void SummonFactionSelect::OnClick() {
    if (m_SelectedCb) m_SelectedCb(m_Faction);
}

void BoxOrbSummon::Start() {
    MonoEventHandler::Start();
    engine::Ref<BoxOrbSummon> self(this);
    for (auto& badge : m_ListFactionSelect)
        if (badge)
            badge->m_SelectedCb = [self](HeroFaction f) {
                if (self) self->OnFactionSelected(f);
            };
    DelayFunctionCalling preselect(
        this,
        [self] {
            if (self) self->OnFactionSelected(HeroFaction::ABYSS);
        },
        kPreselectDelay);
    preselect.DoIt();
}

void BoxOrbSummon::OnFactionSelected(HeroFaction faction) {
    engine::Debug::Log(std::string("------ Select faction: ") + HeroFactionName(faction));
    m_FactionSelected = faction;
    // Goes over the whole list, so the badge chosen before is reset in the same pass.
    for (auto& badge : m_ListFactionSelect)
        if (badge) badge->SetSelected(badge->m_Faction == faction);
}

void BoxOrbSummon::ButtonSummon1Click() {
    engine::Debug::Log(std::string("------- Summon faction: ") + HeroFactionName(m_FactionSelected));
    Summon(1);
}

void BoxOrbSummon::ButtonSummon10Click() {
    engine::Debug::Log(std::string("------- Summon 10 faction: ") + HeroFactionName(m_FactionSelected));
    Summon(10);
}

void BoxOrbSummon::Summon(int number) {
    // The faction is UNKNOWN until the preselect fires or a badge is clicked, and no request goes
    // out before then.
    if (m_FactionSelected == HeroFaction::UNKNOWN) {
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("MISC_2_BOX_ORB_SUMMON_DESC"));
        return;
    }
    PopupBlockTouch::ShowUp(1);
    if (auto sender = GameContext::GetIntance().dataSender)
        sender->HeroProphetSummon(m_FactionSelected, number);
}

void BoxOrbSummon::ProcessKEvent(int eventId, const engine::Bytes* data) {
    MonoEventHandler::ProcessKEvent(eventId, data);
    if (eventId != DataSender::HERO_PROPHET_SUMMON) return;
    // The reveal is built from the reply alone, so picking another badge while waiting does not
    // affect it.
    SummonScrollScene::RevealOrbDraw(BonusModel::ParseBonusReceived(SummonScrollScene::Numbers(data), true));
}

void BoxOrbSummon::HelpClick() { PopupHelp::showYourselfWithKey(PopupHelp::KEY_HELP_SUMMON_ORB); }

void BoxOrbSummon::ButtonInfoClick() {
    // The title is set on the open popup; if none came up, there is nothing to set.
    if (PopupHelp* help = PopupHelp::showYourselfWithKey(PopupHelp::KEY_HELP_PROPHET_RATE))
        help->SetTitle(I2LanguagesHelper::GetTranslation("LBL_TITLE_PERCENT_DROP_HERO"));
}
