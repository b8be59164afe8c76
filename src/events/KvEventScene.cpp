/*
 * Sets the resume tab to week, at start-up and at shutdown.
 */
#include "events/KvEventScene.h"

#include "engine/Shutdown.h"

int KvEventScene::ResumeTabId = [] {
    engine::RegisterShutdownHook([] { KvEventScene::ResumeTabId = KvEventScene::TAB_EVENT_WEEK; });
    return TAB_EVENT_WEEK;
}();
