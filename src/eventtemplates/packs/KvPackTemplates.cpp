#include "eventtemplates/KvEventTemplates.h"

namespace KvEventTemplates {

void RegisterPackPanels() {}

}  // namespace KvEventTemplates
