/*
 * Makes the developer tools reachable by running their registrations and then pointing the
 * developer hooks at them. A tool used as a popup or panel registers a template, one opened on its
 * own registers a scene, and some do both. The hooks refer to tools registered earlier in the same
 * call, so the rest of the client must use them after Register has run.
 */
#include "tools/DevTools.h"

#include "engine/SceneManager.h"
#include "frame/base/DevHooks.h"
#include "tools/BattleTest.h"
#include "tools/BattleTestV2.h"
#include "tools/CatPosePrint.h"
#include "tools/EquipScene.h"
#include "tools/HeroEditor.h"
#include "tools/LiveStreamScene.h"
#include "tools/PanelFormationTest.h"
#include "tools/PanelHeroInfoToolBattleV2.h"
#include "tools/PanelHeroListTest.h"
#include "tools/PanelImportCat.h"
#include "tools/PanelPickTeamToBattle.h"
#include "tools/PopupFormationTest.h"
#include "tools/PopupFormationTestV2.h"
#include "tools/PopupHeroInforTest.h"
#include "tools/PopupRelics.h"
#include "tools/PopupTestBattleSettings.h"
#include "tools/PopupToolBattleTestRecordV2.h"
#include "tools/PopupToolBattleViewRecord.h"
#include "tools/TestScene.h"
#include "tools/TestTeleport.h"
#include "tools/ToolFormationDynamic.h"
#include "tools/ToolFormationDynamicV2.h"
#include "tools/ToolFormationHeroListV2.h"
#include "tools/ToolGenImage.h"
#include "tools/ToolPanelFormationEnemyV2.h"
#include "tools/ToolPanelFormationV2.h"
#include "tools/battlelog/BattleLogPanels.h"

namespace DevTools {

void Register() {
    BattleTest::RegisterTemplate();
    BattleTest::RegisterScene();
    BattleTestV2::RegisterTemplate();
    BattleTestV2::RegisterScene();
    PopupTestBattleSettings::RegisterTemplate();
    PanelHeroInfoToolBattleV2::RegisterTemplate();
    PanelHeroInfoToolBattle::RegisterTemplate();
    PanelImportCat::RegisterTemplate();
    PanelPickTeamToBattle::RegisterTemplate();
    PopupRelics::RegisterTemplate();
    PopupToolBattleTestRecordV2::RegisterTemplate();
    PopupToolBattleViewRecord::RegisterTemplate();
    ToolFormationDynamic::RegisterTemplate();
    ToolFormationDynamic::RegisterScene();
    ToolFormationDynamicV2::RegisterTemplate();
    ToolFormationDynamicV2::RegisterScene();
    ToolFormationHeroListV2::RegisterTemplate();
    ToolFormationHeroList::RegisterTemplate();
    ToolPanelFormationV2::RegisterTemplate();
    ToolPanelFormation::RegisterTemplate();
    ToolPanelFormationEnemyV2::RegisterTemplate();
    ToolPanelFormationEnemy::RegisterTemplate();
    PanelFormationTest::RegisterTemplate();
    PanelHeroListTest::RegisterTemplate();
    PopupFormationTest::RegisterTemplate();
    PopupFormationTestV2::RegisterTemplate();
    PopupHeroInforTest::RegisterTemplate();
    LiveStreamScene::RegisterScene();
    PanelInfoBattleLog::RegisterTemplate();
    PanelInfoBattleLog::RegisterScene();
    // This call registers the scene's template as well as the scene, which is why no
    // RegisterTemplate line stands beside it.
    EquipScene::RegisterScene();
    ToolGenImage::RegisterScene();
    CatPosePrint::RegisterScene();
    TestTeleport::RegisterScene();
    TestScene::RegisterScene();
    // The editor sets up a hook of its own, so it has neither a template nor a scene line here.
    HeroEditor::RegisterHook();
    // The three functions set here capture nothing, so they depend on no object's lifetime, and a
    // second Register simply assigns the same behaviour again.
    DevHooks::Get().showBattleRecords = [](const DevHooks::BattleList& battles,
                                           const DevHooks::TeamList& teams) {
        PopupToolBattleTestRecordV2::ShowUp(battles, teams);
    };
    // Loads the scene by name, so BattleTest::RegisterScene above must have run by the time the
    // hook is called. It opens the BattleTest scene, not the BattleTestV2 one.
    DevHooks::Get().openBattleTest = [] { engine::SceneManager::LoadScene(BattleTest::kSceneName); };
    DevHooks::Get().openBattleTestSettings = [] { PopupTestBattleSettings::ShowUp(); };
}

}  // namespace DevTools
