#include "guild/GuildWarScene.h"

#include "engine/Shutdown.h"

bool GuildWarScene::m_ShowWarLogAfterLoadData = [] {
    engine::RegisterShutdownHook([] { GuildWarScene::m_ShowWarLogAfterLoadData = false; });
    return false;
}();
