/*
 * Opens the event raid popup from the mill and shows a coming-soon toast for the other named
 * buildings.
 */
#include "startup/VillageBuildingAction.h"

#include "frame/popups/Toast.h"
#include "home/HubEntries.h"
#include "startup/PopupEventRaid.h"

void VillageBuildingAction::OnClick() {
    switch (m_Building) {
        case VillageBuilding::MILL:
            PopupEventRaid::ShowUp();
            break;
        case VillageBuilding::THE_LAND:
        case VillageBuilding::SCHOOL:
        case VillageBuilding::LAND_WAR:
        case VillageBuilding::MASTER_ZUBO:
            Toast::ShowToast(HubEntries::ComingSoonText());
            break;
        // The default of m_Building: a building never configured ignores the click.
        case VillageBuilding::UNKNOW:
            break;
    }
}
