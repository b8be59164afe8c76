/*
 * Passes a click on the cell to the hero's head and then redraws the tick from the hero's mark.
 * The cell stores no selection of its own: hm->m_ExtraTag decides, so ShowTick has to run again
 * whenever that mark changes.
 */
#include "modes/trial/HeroRevival.h"

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "heroes/HeroHeadUI.h"
#include "modes/trial/IdolHeroList.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/models/HeroModel.h"

void HeroRevival::OnHeroClick() {
    // The head goes first because its click can change the mark that ShowTick reads.
    if (heroHeadClickable) heroHeadClickable->OnHeroClick();
    ShowTick();
}

void HeroRevival::ShowTick() {
    // A cell without a hero hides its tick.
    if (imgTick) imgTick->SetActive(hm && hm->m_ExtraTag == IdolHeroList::kSelected);
}

void HeroRevival::RegisterTemplate() {
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        DialogTemplates::Centred(b, {0, 0}, {110, 110});
        b.Add<engine::Image>().Add<engine::Button>().Add<HeroRevival>();
        b.Child("Head", [](engine::TreeBuilder& h) {
            DialogTemplates::Centred(h, {0, 0}, {100, 100});
            ItemCellTemplates::BuildHeroHeadView(h, "Head");
        });
        DialogTemplates::ImageChild(b, "ImageTick", {30, -30}, {40, 40});
        b.Ref(&HeroRevival::heroHeadClickable, "Head").Ref(&HeroRevival::imgTick, "ImageTick");
        // The Button sits on the root itself, hence the empty path.
        FrameTemplates::BindClick(b, "", &HeroRevival::OnHeroClick);
    });
}
