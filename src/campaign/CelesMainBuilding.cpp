/*
 * Writes the translated tower name on the label at start, if there is a label.
 */
#include "campaign/CelesMainBuilding.h"

#include "engine/Text.h"
#include "frame/texts/I2LanguagesHelper.h"

void CelesMainBuilding::Start() {
    if (m_TextName) m_TextName->SetText(I2LanguagesHelper::GetTranslation("LBL_MAIN_HOME"));
}

void CelesMainBuilding::LoadBuildingSpine(int /*level*/) {}
