/*
 * Passes registration on to the pet templates, the aura and rule popups, the line-up templates and
 * finally the line-up panel; the function itself keeps no state.
 */
#include "formation/FormationTemplates.h"

#include "formation/lineup/LineUpTemplates.h"
#include "formation/lineup/PanelLineUp.h"
#include "formation/lineup/PopupInformationAuraNew.h"
#include "formation/lineup/RuleInfomation.h"
#include "formation/pets/PetTemplates.h"

namespace FormationTemplates {

void RegisterAll() {
    PetTemplates::RegisterAll();
    PopupInformationAuraNew::RegisterTemplate();
    RuleInfomation::RegisterTemplate();
    LineUpTemplates::RegisterAll();
    PanelLineUp::RegisterTemplate();
}

}  // namespace FormationTemplates
