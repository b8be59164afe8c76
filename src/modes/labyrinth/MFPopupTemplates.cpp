#include "modes/labyrinth/MFPopupTemplates.h"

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
