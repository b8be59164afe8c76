/*
 * Registers the event host's and the special-event popup's templates by calling each group's
 * function once, in a fixed order.
 */
#include "eventtemplates/KvEventTemplates.h"

namespace KvEventTemplates {

void RegisterAll() {
    RegisterHost();
    RegisterRewardPanels();
    RegisterExchangePanels();
    RegisterShelterPanels();
    RegisterBattlePanels();
    RegisterPassPanels();
    RegisterPackPanels();
    RegisterSpecialPopup();
    RegisterFeastPanels();
    RegisterDailyPanels();
}

}  // namespace KvEventTemplates
