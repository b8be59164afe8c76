#include "eventtemplates/KvEventTemplates.h"

namespace KvEventTemplates {

void RegisterShelterPanels() {}

}  // namespace KvEventTemplates
