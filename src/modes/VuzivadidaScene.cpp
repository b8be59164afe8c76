#include "modes/VuzivadidaScene.h"

#include "engine/Shutdown.h"

int VuzivadidaScene::TimeCountDownClose = 0;
VuzivadidaScene* VuzivadidaScene::Instance = nullptr;

namespace {
const bool kResetRegistered =
    (engine::RegisterShutdownHook([] { VuzivadidaScene::TimeCountDownClose = 0; }), true);
}  // namespace
