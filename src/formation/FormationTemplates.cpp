#include "formation/FormationTemplates.h"

#include "formation/pets/PetTemplates.h"

namespace FormationTemplates {

void RegisterAll() { PetTemplates::RegisterAll(); }

}  // namespace FormationTemplates
