#include "formation/FormationTemplates.h"

#include "formation/lineup/PopupInformationAuraNew.h"
#include "formation/pets/PetTemplates.h"

namespace FormationTemplates {

void RegisterAll() {
    PetTemplates::RegisterAll();
    PopupInformationAuraNew::RegisterTemplate();
}

}  // namespace FormationTemplates
