#include "kestrow/Startup.h"

#include <memory>

#include "arena/AllStarsLeagueScene.h"
#include "arena/AllStarsResultScene.h"
#include "arena/ArenaLadderScene.h"
#include "arena/ArenaPanelTemplates.h"
#include "arena/ArenaScene.h"
#include "arena/PopupArenaBattleRecord.h"
#include "arena/PopupPlayerInfoNew.h"
#include "arena/rank/RankSceneController.h"
#include "battle/ui/BattleTemplates.h"
#include "campaign/CampaignShowTemplates.h"
#include "campaign/CampaignTemplates.h"
#include "campaign/CelestialScene.h"
#include "campaign/IslandScene.h"
#include "content/FigureTemplates.h"
#include "content/PanelLoadingAsset.h"
#include "content/PanelPrepareScene.h"
#include "content/PopupConfirmClearAsset.h"
#include "content/ResourceHelper.h"
#include "engine/Application.h"
#include "engine/AudioClip.h"
#include "engine/Debug.h"
#include "engine/ImageFiles.h"
#include "engine/SettingsStore.h"
#include "engine/SkeletonJson.h"
#include "engine/TextAsset.h"
#include "engine/VideoClip.h"
#include "events/EventUtils.h"
#include "events/KvTextBannerUI.h"
#include "events/Popup7Days.h"
#include "events/PopupBxhEvent.h"
#include "events/PopupGameEvents.h"
#include "events/PopupNotifyNewEvent.h"
#include "events/lunar/LunarNewYearPopup.h"
#include "events/panels/EventPanelTemplates.h"
#include "events/quiz/PopupCrossWordPuzzes.h"
#include "events/special/PopupSpecialEvent.h"
#include "eventtemplates/KvEventTemplates.h"
#include "formation/FormationTemplates.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/PopupBuyConfirm.h"
#include "frame/popups/PopupBuyItem.h"
#include "frame/popups/PopupEnemyInfo.h"
#include "frame/popups/PopupSmash.h"
#include "frame/popups/PopupSmashBoss.h"
#include "frame/popups/PopupTestKeyboard.h"
#include "frame/popups/PopupTopPlayer.h"
#include "frame/popups/PopupUseItemConsumable2.h"
#include "frame/popups/RevealTemplates.h"
#include "frame/settings/FeedbackTemplates.h"
#include "frame/settings/SettingsTemplates.h"
#include "frame/sound/SoundManager.h"
#include "frame/texts/GroupI2Langs.h"
#include "frame/texts/LanguageSources.h"
#include "frame/widgets/KvConsole.h"
#include "frame/widgets/SpriteTable.h"
#include "frame/widgets/UICurveRender.h"
#include "guild/GuildScene.h"
#include "guild/GuildWarScene.h"
#include "guild/PopupBossGuild.h"
#include "guild/PopupCreateGuild.h"
#include "guild/PopupEditGuild.h"
#include "guild/PopupGuildActivities.h"
#include "guild/PopupGuildApplication.h"
#include "guild/PopupGuildContribute.h"
#include "guild/PopupGuildHall.h"
#include "guild/PopupGuildManageMember.h"
#include "guild/PopupGuildSkill.h"
#include "guild/PopupGuildSkillUpgrade.h"
#include "guild/PopupGuildSummon.h"
#include "guild/PopupGuildWarHistory.h"
#include "guild/PopupGuildWarLog.h"
#include "guild/PopupPrepareGuildWar.h"
#include "guild/PopupSelectGuildAvatar.h"
#include "guild/ScrollWarMap.h"
#include "guild/chat/ChatItem.h"
#include "guild/chat/PopupChatNew.h"
#include "guild/friends/PanelScout.h"
#include "guild/friends/PopupAtkBossScout.h"
#include "heroes/CanvasHeroPrefab.h"
#include "heroes/HeroesLineup.h"
#include "heroes/PopupHeroBriefInfo.h"
#include "heroes/PopupSkillDetailEnemy.h"
#include "heroes/PopupUnlockHeroConfirm.h"
#include "heroes/info/HeroUpgradeTemplates.h"
#include "heroes/info/PanelHeroBreakthrough.h"
#include "heroes/info/PanelHeroEnable.h"
#include "heroes/info/PanelHeroInfo.h"
#include "heroes/info/PanelHeroMahoa.h"
#include "heroes/info/PopupHeroESkill.h"
#include "heroes/info/WornItemTemplates.h"
#include "heroes/list/HeroListNewScene.h"
#include "heroes/pickers/HeroPickerTemplates.h"
#include "home/BonusOnlineController.h"
#include "home/Home2Scene.h"
#include "home/HomeMenuTemplates.h"
#include "home/HomeScene.h"
#include "home/PopupAccountInfo.h"
#include "home/PopupMailBox.h"
#include "home/PopupNotifyNew.h"
#include "home/PopupRename.h"
#include "items/ItemTemplates.h"
#include "items/PopupUpgradeArtifact.h"
#include "items/altar/AltarScene.h"
#include "items/breeding/BreedScene.h"
#include "items/epic/PopupSpecialEquipUpgrade.h"
#include "items/forge/ForgeScene.h"
#include "items/fusion/FusingHeroScene.h"
#include "items/fusion/FusingHeroSceneNew.h"
#include "items/fusion/HeroMaterialInput.h"
#include "items/fusion/HeroMaterialReturn.h"
#include "kestrow/StoreNotice.h"
#include "lua/LuaHotFix.h"
#include "modes/VuzivadidaScene.h"
#include "modes/dungeon/DungeonScene.h"
#include "modes/labyrinth/MFPopupTemplates.h"
#include "modes/sealedland/SealedLandScene.h"
#include "modes/tower/TowerNewScene.h"
#include "modes/trial/BraveTrialScene.h"
#include "modes/trial/BraveTrialSceneNew.h"
#include "platform/PublisherPayment.h"
#include "platform/PublisherSdk.h"
#include "requests/DataSender.h"
#include "shop/LuckySpinScene.h"
#include "shop/PopupChooseSpin.h"
#include "shop/PopupHandOfMidas.h"
#include "shop/PopupSpendPelk.h"
#include "shop/PopupTopCasino.h"
#include "shop/SuperLuckySpinScene.h"
#include "shop/store/StoreTemplates.h"
#include "shop/summon/SummonTemplates.h"
#include "shop/tavern/TarvenScene.h"
#include "startup/ClientSortingLayers.h"
#include "startup/HandTutorial.h"
#include "startup/LocalNotificationManager.h"
#include "startup/LoginScene.h"
#include "startup/PanelInitData.h"
#include "startup/PanelNewFeatureIntro.h"
#include "startup/PanelTutorial.h"
#include "startup/PopupLevelUp.h"
#include "startup/PopupMasteringHero.h"
#include "startup/PopupSelectServer.h"
#include "startup/PopupSuggest.h"
#include "startup/PopupTextInput.h"
#include "startup/SdkBridgePayment.h"
#include "startup/SplashScene.h"
#include "startup/StartupPace.h"
#include "startup/TutorialStory.h"
#include "startup/VillageScene.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/context/GameContext.h"
#ifdef KESTROW_DEV_TOOLS
#include "tools/DevTools.h"
#endif

namespace kestrow {

void StartClient(const StartOptions& options) {
    StartupPace::SetQuick(options.quickStart);
    if (options.quickStart) engine::Debug::Log(kQuickStartLine);
    ClientSortingLayers::Define();
    SplashScene::RegisterScene();
    LoginScene::RegisterScene();
    PopupSelectServer::RegisterTemplate();
    FrameTemplates::RegisterAll();
    FeedbackTemplates::RegisterAll();
    PopupCreateGuild::RegisterTemplate();
    GroupI2Langs::RegisterTemplate();
    UICurveRender::RegisterTemplate();
    KvConsole::RegisterTemplate();
    PopupBuyConfirm::RegisterTemplate();
    PopupBuyItem::RegisterTemplate();
    PopupSmash::RegisterTemplate();
    PopupSmashBoss::RegisterTemplate();
    PopupEnemyInfo::RegisterTemplate();
    PopupUseItemConsumable2::RegisterTemplate();
    PopupTestKeyboard::RegisterTemplate();
    ResourceHelper::RegisterBuiltInMaterials();
    ItemCellTemplates::RegisterAll();
    BattleTemplates::RegisterAll();
    CanvasHeroPrefab::RegisterTemplate();
    HeroPrefabDragDrop::RegisterTemplate();
    RevealTemplates::RegisterAll();
    PopupTopPlayer::RegisterTemplate();
    SettingsTemplates::RegisterAll();
    LuaTemplates::RegisterAll();
    PopupTextInput::RegisterTemplate();
    PanelLoadingAsset::RegisterTemplate();
    PopupConfirmClearAsset::RegisterTemplate();
    PanelPrepareScene::RegisterTemplate();
    PanelTutorial::RegisterTemplate();
    HandTutorial::RegisterTemplates();
    PanelNewFeatureIntro::RegisterTemplate();
    VillageScene::RegisterScene();
    Home2Scene::RegisterScene();
    PopupCrossWordPuzzes::RegisterTemplate();
    PopupMailBox::RegisterTemplate();
    PopupAccountInfo::RegisterTemplate();
    PopupNotifyNew::RegisterTemplate();
    HomeScene::RegisterScene();
    PopupLevelUp::RegisterTemplate();
    BonusOnlineController::RegisterTemplate();
    HomeMenuTemplates::RegisterAll();
    // The popups the hubs, their menus and the item sources reach (least forms answer "not available").
    PopupSpendPelk::RegisterTemplate();
    PopupHandOfMidas::RegisterTemplate();
    PopupTopCasino::RegisterTemplate();
    PopupChooseSpin::RegisterTemplate();
    LuckySpinScene::RegisterScene();
    SuperLuckySpinScene::RegisterScene();
    // Summoning (the hub's summon button, gateway 23), the orb scene (the hub's orb button, gateway 22)
    // and the awakened-hero conversion, loaded by its name only.
    SummonTemplates::RegisterAll();
    PopupBossGuild::RegisterTemplate();
    PopupGuildContribute::RegisterTemplate();
    // The guild home with its creation, hall and member screens.
    GuildScene::RegisterScene();
    PopupSelectGuildAvatar::RegisterTemplate();
    PopupGuildApplication::RegisterTemplate();
    PopupGuildHall::RegisterTemplate();
    PopupGuildManageMember::RegisterTemplate();
    PopupGuildPromote::RegisterTemplate();
    PopupEditGuild::RegisterTemplate();
    PopupGuildRename::RegisterTemplate();
    PopupGuildActivities::RegisterTemplate();
    PopupGuildSkill::RegisterTemplate();
    PopupGuildSkillUpgrade::RegisterTemplate();
    PopupGuildSummon::RegisterTemplate();
    PopupPrepareGuildWar::RegisterTemplate();
    PopupGuildWarHistory::RegisterTemplate();
    PopupGuildWarLog::RegisterTemplate();
    GuildWarScene::RegisterScene();
    ScrollWarMap::RegisterTemplate();
    PopupUnlockHeroConfirm::RegisterTemplate();
    PopupHeroBriefInfo::RegisterTemplate();
    // The hero screen (its tabs build themselves inside it).
    PanelHeroInfo::RegisterTemplate();
    PopupSkillDetailEnemy::RegisterTemplate();
    PopupHeroESkill::RegisterTemplate();
    HeroUpgradeTemplates::RegisterAll();
    LineUp::RegisterTemplate();
#ifdef KESTROW_DEV_TOOLS
    // Developer-tools builds only: the tools' templates and the hooks the client reaches them by.
    DevTools::Register();
#endif
    PopupRename::RegisterTemplate();
    TutorialStory::RegisterTemplate();
    PopupSuggest::RegisterTemplate();
    PopupMasteringHero::RegisterTemplate();
    PanelInitData::RegisterTemplate();
    FormationTemplates::RegisterAll();
    // The bag, the item popups and pickers, and where items come from.
    ItemTemplates::RegisterAll();
    // The hero list, from the hub's hero button and gateway 15.
    HeroListNewScene::RegisterScene();
    // Hero fusion, from the hub's two fusion buttons and gateway 12.
    FusingHeroScene::RegisterScene();
    // The altar (the hub's altar button, gateway 3) and breeding (the hub's breed button, gateway 35).
    AltarScene::RegisterScene();
    BreedScene::RegisterScene();
    // The hero screen's stone, worn equipment and gem popups.
    WornItemTemplates::RegisterAll();
    // The hero and shard pickers, the material widgets, the breakthrough, enable and Mahoa panels (entry
    // points for scripts), and the shard fusion scene, loaded by its name only.
    HeroPickerTemplates::RegisterAll();
    HeroMaterialInput::RegisterTemplate();
    HeroMaterialReturn::RegisterTemplate();
    PanelHeroBreakthrough::RegisterTemplate();
    PanelHeroEnable::RegisterTemplate();
    PanelHeroMahoa::RegisterTemplate();
    FusingHeroSceneNew::RegisterScene();
    // The tower screen and its popups, from the world map's tower and gateway 30.
    TowerNewScene::RegisterScene();
    // The labyrinth screen, from the Zirurer hub's card and gateway 19.
    VuzivadidaScene::RegisterScene();
    // The labyrinth's heads, relic cards and popups.
    MFPopupTemplates::RegisterAll();
    // The brave trial from the Zirurer hub's trial card and gateway 6, with its altar and chests; the
    // older trial, loaded by its name only.
    BraveTrialSceneNew::RegisterScene();
    BraveTrialScene::RegisterScene();
    DungeonScene::RegisterScene();
    // The crystal crown and trial arenas with their newbie forms, from the arena hub's boxes.
    ArenaLadderScene::RegisterScenes();
    AllStarsLeagueScene::RegisterScene();
    AllStarsResultScene::RegisterScene();
    // The sealed land from the world map and gateway 25.
    SealedLandScene::RegisterScene();
    // The island's raid zone popups (the boss and its assist list) and the player card they open.
    IslandScene::RegisterTemplates();
    PopupPlayerInfoNew::RegisterTemplate();
    CelestialScene::RegisterScene();
    // The forge (hub's forge buttons, gateway 11).
    ForgeScene::RegisterScene();
    // The epic equipment upgrade (the special-equipment tab's upgrade buttons).
    PopupSpecialEquipUpgrade::RegisterTemplate();
    // The artifact upgrade: no screen opens it; a script or a test reaches it through its ShowUp.
    PopupUpgradeArtifact::RegisterTemplate();
    // The campaign screen from the hub's campaign entries and gateway 7, with its popups.
    CampaignTemplates::RegisterAll();
    // Links the player types into the text box: the fan page ("fb:") besides the web.
    engine::Application::AllowUrlScheme("fb");
    // The campaign's idle shows and their companions; the event cells' item wrapper.
    CampaignShowTemplates::RegisterAll();
    EventUtils::RegisterTemplate();
    // The event banners' caption line.
    KvEvent::KvTextBannerUI::RegisterTemplate();
    // The event centre (scene "EventScene" and the script-opened popup) and the hub's new-event notice.
    PopupGameEvents::RegisterTemplates();
    PopupNotifyNewEvent::RegisterTemplate();
    // The tavern and its quest popup, from the world map's tavern, the daily quests and gateway 29.
    TarvenScene::RegisterScene();
    // The arena panels, top-list rows, tier popup and all-stars reward tables.
    ArenaPanelTemplates::RegisterAll();
    // The arena hub from the world map's arena button and gateway 4, and the arenas' record popup.
    ArenaScene::RegisterScene();
    RankSceneController::RegisterScene();
    PopupArenaBattleRecord::RegisterTemplate();
    // The event header, tabs, rows and list panels (with their rows of the event centre's template
    // table) and the check-in popup the homes open.
    EventPanelTemplates::RegisterAll();
    KvEventTemplates::RegisterAll();
    // The script-opened seven-day and event ranking popups.
    Popup7Days::RegisterTemplates();
    PopupBxhEvent::RegisterTemplate();
    PopupSpecialEvent::RegisterTemplates();
    LunarNewYearPopup::RegisterTemplates();
    // Chat rows; the friends popup's scouting tab and boss attack popup.
    ChatItem::RegisterTemplates();
    PopupChatNew::RegisterTemplate();
    PanelScout::RegisterTemplate();
    PopupAtkBossScout::RegisterTemplate();
    // The stand-in or development account service; its server list names the game servers.
    if (!options.server.empty())
        engine::SettingsStore::Current().SetString(DataSender::KEY_ACCOUNT_SERVICE, options.server);
    if (!options.sdkScript.empty())
        engine::SettingsStore::Current().SetString(platform::PublisherSdk::KEY_SCRIPT_FILE,
                                                   options.sdkScript);
    // Purchases go to the publisher SDK through its bridge; the game server hears of each paid one.
    InstallDesktopPayment();
    // The in-app store and the pack shop over it (after the script's path is stored).
    InstallDesktopStore();
    StoreTemplates::RegisterAll();
    // Lives for the whole run, from the first scene on.
    LocalNotificationManager::CreateHolder();
    SoundManager::CreateHolder();
    if (!options.data.empty()) {
        engine::Debug::Log("data: " + options.data);
        const std::string resources = options.data + "/resources";
        engine::ImageFiles::AddFolder(resources);
        engine::SkeletonJson::AddFolder(resources);
        engine::AudioClip::AddFolder(resources);
        engine::VideoClip::AddFolder(resources);
        engine::TextFiles::AddFolder(resources);
        FigureTemplates::RegisterShipped(resources);
        SpriteTable::InstallLoader();
        LanguageSources::SetFolder(options.data + "/texts");
    }
}

}  // namespace kestrow
