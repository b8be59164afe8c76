/*
 * Publishes the starting scene through Instance before the shared ladder start runs.
 */
#include "arena/CrystalCrownScene.h"

engine::Ref<CrystalCrownScene> CrystalCrownScene::Instance;

void CrystalCrownScene::Start() {
    Instance = engine::Ref<CrystalCrownScene>(this);
    ArenaLadderScene::Start();
}
