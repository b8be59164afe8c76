// One hero a support slot offers: its head, its power and its table hero's detail.
#include "modes/labyrinth/CellMFHeroSupport.h"

#include <utility>

#include "content/DbManager.h"
#include "engine/Image.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/utils/Utils.h"
#include "heroes/HeroHeadUI.h"
#include "heroes/info/PanelHeroInfo.h"
#include "modes/labyrinth/MFPopupTemplates.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/models/HeroModel.h"

// A null hero is stored but the head and power are not touched; from then on neither the head's
// click nor the info button does anything.
void CellMFHeroSupport::SetHero(std::shared_ptr<HeroModel> hm) {
    m_HeroModel = std::move(hm);
    if (!m_HeroModel) return;
    if (m_HeroHead) {
        m_HeroHead->SetHeroModel(m_HeroModel, false);
        engine::Ref<CellMFHeroSupport> self(this);
        // The hero and the callback are read at click time, so m_CellClickCb may be assigned after
        // SetHero, and the id reported is that of the hero held at that moment.
        m_HeroHead->SetClickCallback([self](HeroHeadClickable*) {
            if (self && self->m_HeroModel && self->m_CellClickCb)
                self->m_CellClickCb(self->m_HeroModel->m_HeroId);
        });
    }
    if (m_TextPower) m_TextPower->SetText(Utils::FormatThreeDot(m_HeroModel->GetPower()));
}

void CellMFHeroSupport::ButtonViewInfoClick() {
    if (!m_HeroModel) return;
    // The detail panel gets the model looked up by m_HeroKey, not the offered hero, so it does not
    // show that hero's own state. An unknown key opens nothing.
    auto model = DbManager::GetInstance().GetHeroModelCopy(m_HeroModel->m_HeroKey);
    if (!model) return;
    // The id is set on the looked-up model, leaving the offered hero's m_HeroId as the click
    // callback needs it.
    model->m_HeroId = -1;
    PanelHeroInfo::ShowUp(model, nullptr);
}

void CellMFHeroSupport::RegisterTemplate() {
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        DialogTemplates::Centred(b, {0, 0}, {140, 190});
        b.Add<CellMFHeroSupport>();
        // This cell is the template root, so its paths are bare child names without a Content
        // prefix.
        b.Ref(&CellMFHeroSupport::m_HeroHead, "Head").Ref(&CellMFHeroSupport::m_TextPower, "TextPower");
        b.Child("Head", [](engine::TreeBuilder& h) {
            DialogTemplates::Centred(h, {0, 30}, {110, 110});
            ItemCellTemplates::BuildHeroHeadView(h, "Head");
        });
        DialogTemplates::TextChild(b, "TextPower", {0, -45}, {140, 30}, 22);
        DialogTemplates::ButtonChild(b, "ButtonViewInfo", {0, -80}, {120, 36}, "Text");
        FrameTemplates::BindClick(b, "ButtonViewInfo", &CellMFHeroSupport::ButtonViewInfoClick);
        MFPopupTemplates::Caption(b, "ButtonViewInfo/Text", "LBL_MF_VIEW_INFO");
    });
}
