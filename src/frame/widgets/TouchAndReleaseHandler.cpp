#include "frame/widgets/TouchAndReleaseHandler.h"
