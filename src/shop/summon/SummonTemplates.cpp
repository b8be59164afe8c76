/*
 * Gathers the registration of the summon popup, scenes and small widgets into one call, so their
 * templates are known before something asks for them.
 */
#include "shop/summon/SummonTemplates.h"

#include "shop/summon/PopupSummonHeroes.h"
#include "shop/summon/ReplaceHeroScene.h"
#include "shop/summon/SummonOrbScene.h"
#include "shop/summon/SummonScrollScene.h"
#include "shop/summon/SummonWidgets.h"

void SummonTemplates::RegisterAll() {
    PopupSummonHeroes::RegisterTemplate();
    SummonScrollScene::RegisterScene();
    SummonOrbScene::RegisterScene();
    ReplaceHeroScene::RegisterScene();
    SummonWidgets::RegisterTemplates();
}
