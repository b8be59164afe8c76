#include "eventtemplates/KvEventTemplates.h"

namespace KvEventTemplates {

void RegisterExchangePanels() {}

}  // namespace KvEventTemplates
