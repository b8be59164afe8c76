#include "eventtemplates/KvEventTemplates.h"

namespace KvEventTemplates {

void RegisterDailyPanels() {}

}  // namespace KvEventTemplates
