#include "eventtemplates/KvEventTemplates.h"

namespace KvEventTemplates {

void RegisterFeastPanels() {}

}  // namespace KvEventTemplates
