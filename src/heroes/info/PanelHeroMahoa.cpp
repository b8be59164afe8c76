/*
 * Builds and opens a small panel for one hero, whose regression button checks the stars and the
 * lock and then goes to the replacement scene. The caller opens the panel and hands it a hero with
 * SetHeroModel; until then that button does nothing. Closing destroys the panel, so the next Open
 * makes a new one.
 */
#include "heroes/info/PanelHeroMahoa.h"

#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "frame/base/FrameTemplates.h"
#include "frame/gates/GateWayID.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/Toast.h"
#include "heroes/info/HeroMaterialPanels.h"
#include "home/HubEntries.h"
#include "state/context/StaticData.h"
#include "state/models/HeroModel.h"

void PanelHeroMahoa::RegisterTemplate() {
    using namespace DialogTemplates;
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        Centred(b, {0, 0}, {420, 240});
        b.Add<engine::Image>().Add<PanelHeroMahoa>();
        ButtonChild(b, "ButtonRegress", {-100, -40}, {180, 64}, "Text");
        ButtonChild(b, "ButtonMahoa", {100, -40}, {180, 64}, "Text");
        ButtonChild(b, "ButtonClose", {190, 100}, {56, 56});
        FrameTemplates::BindClick(b, "ButtonRegress", &PanelHeroMahoa::ButtonRegressClick);
        FrameTemplates::BindClick(b, "ButtonMahoa", &PanelHeroMahoa::ButtonMahoaClick);
        FrameTemplates::BindClick(b, "ButtonClose", &PanelHeroMahoa::ButtonCloseClick);
    });
}

PanelHeroMahoa* PanelHeroMahoa::Open(engine::SceneObject* parent) {
    engine::SceneObject* go = HeroMaterialPanels::InstantiatePanel(kTemplatePath, parent);
    return go ? go->Get<PanelHeroMahoa>() : nullptr;
}

void PanelHeroMahoa::ButtonRegressClick() {
    if (!m_HeroModel) return;
    // Go takes just the gateway id, so the hero is passed on through this static field.
    StaticData::m_HeroIdToReplace = m_HeroModel->m_HeroId;
    // The star test comes first, so a locked hero of 9 stars gets the star message; 10 stars pass.
    if (m_HeroModel->m_Star < 10) {
        Toast::ShowToast(kBelowTenStarsToast);
    } else if (m_HeroModel->IsHeroLock()) {
        Toast::ShowToast(m_HeroModel->GetLockDescription());
    } else {
        HubEntries::Go(TeleportEx::GateWayID::ReplaceHeroScene);
    }
}

void PanelHeroMahoa::ButtonMahoaClick() { Toast::ShowToast(kNotYetToast); }

void PanelHeroMahoa::ButtonCloseClick() { engine::Destroy(sceneObject()); }
