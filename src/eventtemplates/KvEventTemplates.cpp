#include "eventtemplates/KvEventTemplates.h"

namespace KvEventTemplates {

void RegisterAll() {
    RegisterHost();
    RegisterRewardPanels();
    RegisterExchangePanels();
    RegisterShelterPanels();
}

}  // namespace KvEventTemplates
