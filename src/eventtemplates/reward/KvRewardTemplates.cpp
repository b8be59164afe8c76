#include "eventtemplates/KvEventTemplates.h"

namespace KvEventTemplates {

void RegisterRewardPanels() {}

}  // namespace KvEventTemplates
