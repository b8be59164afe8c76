/*
 * Registers the host's banner, headline button, lottery cell, lottery panel and scene, which has
 * to happen before the scene is loaded by name.
 */
#include "eventtemplates/KvBannerEvent.h"
#include "eventtemplates/KvEventTemplates.h"
#include "eventtemplates/host/KvButtonHeadlineEvent.h"
#include "eventtemplates/host/KvEventScene.h"
#include "eventtemplates/host/KvHeroLotteryEvent.h"

namespace KvEventTemplates {

void RegisterHost() {
    KvBannerEvent::RegisterTemplate();
    KvButtonHeadlineEvent::RegisterTemplate();
    KvCellHeroLottery::RegisterTemplate();
    KvHeroLotteryEvent::RegisterTemplate();
    KvEventScene::RegisterScene();
}

}  // namespace KvEventTemplates
