/*
 * Calls the RegisterTemplate of the labyrinth's heads, cards and popups from one place and gives
 * template builders two small helpers. Caption ties a text node to a translation key, and Join
 * makes the node paths that such links use.
 */
#include "modes/labyrinth/MFPopupTemplates.h"

#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "modes/labyrinth/CellMFHeroSupport.h"
#include "modes/labyrinth/MFCardRelic.h"
#include "modes/labyrinth/MFCardRelicThumb.h"
#include "modes/labyrinth/MFHeroHead.h"
#include "modes/labyrinth/PopupMFChooseDifficulty.h"
#include "modes/labyrinth/PopupMFChooseSupport.h"
#include "modes/labyrinth/PopupMFHeroHeadEffect.h"
#include "modes/labyrinth/PopupMFPlayerHeroes.h"
#include "modes/labyrinth/PopupMFPlayerRelics.h"
#include "modes/labyrinth/PopupMFSelectRelic.h"
#include "modes/labyrinth/PopupMFShowRelic.h"
#include "modes/labyrinth/PopupMFStage.h"

namespace MFPopupTemplates {

void Caption(engine::TreeBuilder& b, const std::string& path, const char* key) {
    // The lambda keeps the bare pointer and not a copy of the text, so key must still be valid
    // when a template is made later; a string literal is. A node without a Text component makes
    // the link report false.
    b.Link(path, [key](engine::SceneObject* target) {
        auto* text = target->Get<engine::Text>();
        if (!text) return false;
        text->SetText(I2LanguagesHelper::GetTranslation(key));
        return true;
    });
}

std::string Join(const std::string& at, const std::string& name) {
    // The empty case avoids a leading slash: "" and "Front" give "Front", while "Card" and "Front"
    // give "Card/Front".
    return at.empty() ? name : at + "/" + name;
}

void RegisterAll() {
    MFHeroHead::RegisterTemplate();
    CellMFHeroSupport::RegisterTemplate();
    MFCardRelic::RegisterTemplate();
    MFCardRelicThumb::RegisterTemplate();
    PopupMFPlayerHeroes::RegisterTemplate();
    PopupMFHeroHeadEffect::RegisterTemplate();
    PopupMFChooseSupport::RegisterTemplate();
    PopupMFStage::RegisterTemplate();
    PopupMFChooseDifficulty::RegisterTemplate();
    PopupMFSelectRelic::RegisterTemplate();
    PopupMFPlayerRelics::RegisterTemplate();
    PopupMFShowRelic::RegisterTemplate();
}

}  // namespace MFPopupTemplates
