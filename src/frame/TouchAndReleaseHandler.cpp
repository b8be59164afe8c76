#include "frame/TouchAndReleaseHandler.h"
