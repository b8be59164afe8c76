#include "eventtemplates/KvEventTemplates.h"

namespace KvEventTemplates {

void RegisterBattlePanels() {}

}  // namespace KvEventTemplates
