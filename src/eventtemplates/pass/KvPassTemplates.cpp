#include "eventtemplates/KvEventTemplates.h"

namespace KvEventTemplates {

void RegisterPassPanels() {}

}  // namespace KvEventTemplates
