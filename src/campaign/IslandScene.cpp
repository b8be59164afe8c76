// The raid zone of the home island.
#include "campaign/IslandScene.h"

#include "engine/Template.h"

void IslandScene::BuildLayout(engine::TreeBuilder& b) { (void)b; }
