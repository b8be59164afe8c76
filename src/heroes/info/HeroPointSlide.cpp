#include "heroes/info/HeroPointSlide.h"

void HeroPointSlide::SetStringPoint(const std::string& /*text*/) {}
