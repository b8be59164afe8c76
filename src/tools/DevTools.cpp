#include "tools/DevTools.h"

#include "frame/base/DevHooks.h"
#include "tools/CatPosePrint.h"
#include "tools/EquipScene.h"
#include "tools/HeroEditor.h"
#include "tools/PanelHeroInfoToolBattleV2.h"
#include "tools/PanelImportCat.h"
#include "tools/PanelPickTeamToBattle.h"
#include "tools/PopupRelics.h"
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
    PanelInfoBattleLog::RegisterTemplate();
    PanelInfoBattleLog::RegisterScene();
    EquipScene::RegisterScene();
    ToolGenImage::RegisterScene();
    CatPosePrint::RegisterScene();
    TestTeleport::RegisterScene();
    TestScene::RegisterScene();
    HeroEditor::RegisterHook();
    DevHooks::Get().showBattleRecords = [](const DevHooks::BattleList& battles,
                                           const DevHooks::TeamList& teams) {
        PopupToolBattleTestRecordV2::ShowUp(battles, teams);
    };
}

}  // namespace DevTools
