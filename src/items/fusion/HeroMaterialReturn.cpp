/*
 * Builds and fills a small cell with a hero head above a number; Build wires the two references
 * that SetHeroMaterial later writes through.
 */
#include "items/fusion/HeroMaterialReturn.h"

#include <string>

#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/popups/DialogTemplates.h"
#include "heroes/HeroHeadUI.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/models/HeroModel.h"

void HeroMaterialReturn::RegisterTemplate() {
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) { Build(b, ""); });
}

void HeroMaterialReturn::Build(engine::TreeBuilder& b, const std::string& path) {
    // Child paths start at the template root, so a nested cell needs its own path and a slash in
    // front.
    const std::string at = path.empty() ? "" : path + "/";
    DialogTemplates::Centred(b, {0, 0}, {120, 150});
    b.Add<HeroMaterialReturn>();
    b.Child("HeroHead", [&](engine::TreeBuilder& h) {
        ItemCellTemplates::BuildHeroHeadView(h, at + "HeroHead");
        // Comes after the head view is built, so this placement is the last one applied.
        DialogTemplates::Centred(h, {0, 15}, {110, 110});
    });
    DialogTemplates::TextChild(b, "TextNumber", {0, -60}, {110, 30}, 22);
    b.Ref(&HeroMaterialReturn::m_HeroHeadUI, at + "HeroHead")
        .Ref(&HeroMaterialReturn::m_TextNumber, at + "TextNumber");
}

void HeroMaterialReturn::SetHeroMaterial(std::shared_ptr<HeroModel> hm, int number) {
    // The head gets a raw pointer, null if hm is empty; the cell itself stores no share of the
    // model.
    if (m_HeroHeadUI) m_HeroHeadUI->SetHeroModel(hm.get(), false);
    if (m_TextNumber) m_TextNumber->SetText(std::to_string(number));
}
