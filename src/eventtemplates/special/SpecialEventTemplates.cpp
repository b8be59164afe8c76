#include "eventtemplates/KvEventTemplates.h"

namespace KvEventTemplates {

void RegisterSpecialPopup() {}

}  // namespace KvEventTemplates
