/*
 * Registers the templates the hero and shard pickers are made from: two head cells under their own
 * paths, then the three popups through their own RegisterTemplate. The popups refer to their cells
 * by path, so a cell path has to stay the same in both places.
 */
#include "heroes/pickers/HeroPickerTemplates.h"

#include "engine/Image.h"
#include "heroes/HeroHeadUI.h"
#include "heroes/pickers/PopupSelectHero.h"
#include "heroes/pickers/PopupSelectItemShard.h"
#include "heroes/pickers/PopupShowListHero.h"
#include "state/cells/ItemCellTemplates.h"

namespace HeroPickerTemplates {

void BuildSimpleHead(engine::TreeBuilder& b) {
    using namespace DialogTemplates;
    Centred(b, {0, 0}, {110, 110});
    b.Add<HeroHeadSimpleUI>();
    ImageChild(b, "ImageBackground", {0, 0}, {110, 110});
    // The 88 head centred on the 110 background leaves a rim of 11 on each side.
    ImageChild(b, "ImageHead", {0, 0}, {88, 88});
    ImageChild(b, "ImageFaction", {-34, 34}, {30, 30});
    // These paths have no prefix, so b has to be the root of its template.
    b.Ref(&HeroHeadSimpleUI::m_ImageBackground, "ImageBackground")
        .Ref(&HeroHeadSimpleUI::m_ImageHead, "ImageHead")
        .Ref(&HeroHeadSimpleUI::m_ImageFaction, "ImageFaction");
}

void RegisterAll() {
    engine::Templates::Register(kHeadCellPath,
                                [](engine::TreeBuilder& b) { ItemCellTemplates::BuildHeroHeadView(b, ""); });
    engine::Templates::Register(kSimpleHeadCellPath, &BuildSimpleHead);
    PopupSelectHero::RegisterTemplate();
    PopupSelectItemShard::RegisterTemplate();
    PopupShowListHero::RegisterTemplate();
}

}  // namespace HeroPickerTemplates
