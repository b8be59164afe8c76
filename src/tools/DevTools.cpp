#include "tools/DevTools.h"

#include "frame/base/DevHooks.h"
#include "tools/PanelImportCat.h"
#include "tools/PopupRelics.h"
#include "tools/PopupToolBattleTestRecordV2.h"

namespace DevTools {

void Register() {
    PanelImportCat::RegisterTemplate();
    PopupRelics::RegisterTemplate();
    PopupToolBattleTestRecordV2::RegisterTemplate();
    DevHooks::Get().showBattleRecords = [](const DevHooks::BattleList& battles,
                                           const DevHooks::TeamList& teams) {
        PopupToolBattleTestRecordV2::ShowUp(battles, teams);
    };
}

}  // namespace DevTools
