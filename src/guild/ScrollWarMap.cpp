#include "guild/ScrollWarMap.h"

float ScrollWarMap::LastYScroll = 0.0f;
bool ScrollWarMap::LastNavigateWardSideAlly = true;
