#include "eventtemplates/KvEventTemplates.h"

namespace KvEventTemplates {

void RegisterHost() {}

}  // namespace KvEventTemplates
