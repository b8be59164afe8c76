#include "heroes/list/HeroListNewScene.h"
