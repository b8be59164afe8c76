// The island's sweep-all button, which belongs to the raid zone.
#include "campaign/CelestialScene.h"

void CelestialScene::SmashClick() {}
