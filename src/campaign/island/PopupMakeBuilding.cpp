/*
 * Lets the player put a mine in a pit or build a house, the InitPopup overload deciding which. For
 * a mine the player first picks a tab, which sets typeMine and shows the price; a building brings
 * its type along, so its panel and price appear at once. BuildClick turns the stored choice into a
 * request and leaves the models as they are. The reply comes back through ProcessKEvent, which
 * ends the popup.
 */
#include "campaign/island/PopupMakeBuilding.h"

#include <fmt/format.h>

#include "campaign/CelestialModel.h"
#include "campaign/IslandUpgradeModels.h"
#include "campaign/island/IslandPopupCommon.h"
#include "content/DbManager.h"
#include "engine/Button.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/Toast.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/widgets/TabButton.h"
#include "requests/DataSender.h"
#include "state/context/GameContext.h"

namespace {

using namespace IslandPopupCommon;
using engine::TreeBuilder;

// Indexed by tab id, so the order must follow MINE_GOLD, MINE_GEM and MINE_MAGIC_DUST: tab 2 gives
// TYPE_MINE_SHRINE.
constexpr int kMineOfTab[] = {CelestialModel::TYPE_MINE_GOLD, CelestialModel::TYPE_MINE_GEM,
                              CelestialModel::TYPE_MINE_SHRINE};

struct HelpButton {
    const char* path;
    const char* key;
};
constexpr HelpButton kMineHelp[] = {
    {"Content/GroupMine/BtnHelpCopperMine", "LBL_CELESTIAL_HELP_COPPER_MINE"},
    {"Content/GroupMine/BtnHelpGoldMine", "LBL_CELESTIAL_HELP_GOLD_MINE"},
    {"Content/GroupMine/BtnHelpShrineMine", "LBL_CELESTIAL_HELP_TEMPLE"},
};
// Ties a building type to the member that holds its panel; the pointer to member lets both
// InitPopup overloads walk one table instead of naming each panel.
struct BuildingPanel {
    int type;
    engine::Ref<engine::SceneObject> PopupMakeBuilding::*panel;
    const char* help;
};
constexpr BuildingPanel kPanels[] = {
    {CelestialModel::TYPE_BUILDING_AGI, &PopupMakeBuilding::m_PanelAGI, "LBL_CELESTIAL_HELP_RESEARCH_HOUSE"},
    {CelestialModel::TYPE_BUILDING_MILI, &PopupMakeBuilding::m_PanelMili,
     "LBL_CELESTIAL_HELP_TECHNICAL_HOUSE"},
    {CelestialModel::TYPE_BUILDING_DAFFODIL, &PopupMakeBuilding::m_PanelDaffodil,
     "LBL_CELESTIAL_HELP_MILITARY_HOUSE"},
};

// Does nothing if the root, the child or its button is missing. The lambda keeps just the key
// pointer, so key must outlive the button, as the literals in the tables do; the translation is
// looked up at the click.
void WireToast(engine::SceneObject* root, const char* path, const char* key) {
    engine::SceneObject* go = root ? root->FindChild(path) : nullptr;
    auto* button = go ? go->Get<engine::Button>() : nullptr;
    if (!button) return;
    // Old listeners go first, or setting up the same popup twice would show the toast twice per
    // click.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([key] { Toast::ShowToast(I2LanguagesHelper::GetTranslation(key)); });
}

}  // namespace

PopupMakeBuilding* PopupMakeBuilding::ShowUp(std::shared_ptr<MineModel> mine) {
    auto* popup = ShowPopup<PopupMakeBuilding>(kTemplatePath);
    if (popup) popup->InitPopup(std::move(mine));
    return popup;
}

PopupMakeBuilding* PopupMakeBuilding::ShowUp(std::shared_ptr<BuildingModel> building) {
    auto* popup = ShowPopup<PopupMakeBuilding>(kTemplatePath);
    if (popup) popup->InitPopup(std::move(building));
    return popup;
}

// Gathers the tabs in child order and leaves out children without a TabButton; the result is empty
// if the layout is unset.
std::vector<TabButton*> PopupMakeBuilding::Tabs() const {
    std::vector<TabButton*> tabs;
    if (!m_LayoutMine) return tabs;
    for (int i = 0; i < m_LayoutMine->childCount(); ++i)
        if (auto* tab = m_LayoutMine->GetChild(i)->Get<TabButton>()) tabs.push_back(tab);
    return tabs;
}

void PopupMakeBuilding::InitPopup(std::shared_ptr<MineModel> mine) {
    mineModel = std::move(mine);
    SetActive(m_GroupMine, true);
    for (const auto& panel : kPanels) SetActive(this->*panel.panel, false);
    engine::Ref<PopupMakeBuilding> self(this);
    for (TabButton* tab : Tabs()) {
        // The click passes on the tab's own id, not its place among the children, so reordering
        // the layout does not change which mine a tab selects.
        const int id = tab->m_ButtonTabId;
        if (auto* button = tab->sceneObject()->Get<engine::Button>()) {
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener([self, id] {
                if (self) self->MineSelectClick(id);
            });
        }
    }
    for (const HelpButton& help : kMineHelp) WireToast(sceneObject(), help.path, help.key);
}

void PopupMakeBuilding::MineSelectClick(int tabId) {
    if (tabId == currTab) return;
    // Also the bounds check for kMineOfTab, whose last index is MINE_MAGIC_DUST.
    if (tabId < 0 || tabId > MINE_MAGIC_DUST) return;
    currTab = tabId;
    for (TabButton* tab : Tabs()) tab->SetOn(tab->m_ButtonTabId == tabId);
    typeMine = kMineOfTab[tabId];
    // The mine kinds share this row, so another tab changes typeMine but not the price.
    if (auto row = Row(DbManager::GetInstance().listConfigMineUpgrade, 0))
        ShowPrice(m_ReqGold.get(), m_ReqStone.get(), row->m_ReqGold, row->m_ReqStone, true, isOkToBuild);
}

void PopupMakeBuilding::InitPopup(std::shared_ptr<BuildingModel> building) {
    buildingModel = std::move(building);
    SetActive(m_GroupMine, false);
    if (!buildingModel) return;
    const int type = buildingModel->m_TypeBuilding;
    for (const auto& panel : kPanels) {
        SetActive(this->*panel.panel, panel.type == type);
        if (panel.type == type && (this->*panel.panel))
            WireToast((this->*panel.panel).get(), "BtnHelp", panel.help);
    }
    const DbManager& db = DbManager::GetInstance();
    std::shared_ptr<IslandUpgradeModel> row;
    if (type == CelestialModel::TYPE_BUILDING_AGI || type == CelestialModel::TYPE_BUILDING_MILI)
        row = Row(db.listConfigTechBuildUpgrade, 0);
    else
        row = Row(db.listConfigDaffodilUpgrade, 0);
    if (row) ShowPrice(m_ReqGold.get(), m_ReqStone.get(), row->m_ReqGold, row->m_ReqStone, true, isOkToBuild);
}

void PopupMakeBuilding::BuildClick() {
    if (!m_DataSender) return;
    // Tested first because a building needs no tab: its type is part of the model.
    if (buildingModel) {
        m_DataSender->MakeMineField(buildingModel->m_Id, buildingModel->m_TypeBuilding);
        return;
    }
    if (!mineModel) return;
    // currTab and typeMine stay at -1 until a tab is clicked, so there is no kind to send yet.
    if (currTab < 0) {
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("MSG_CELESTIAL_CHOOSE_CONSTRUCTION"));
        return;
    }
    // With a limit of 2, a second mine of the kind passes (1 >= 2 is false) and a third is
    // refused.
    if (Island().CountMine(typeMine) >= kMineLimit) {
        // The pattern is a translation known only at run time, so fmt::runtime is needed in place
        // of the compile-time format check.
        Toast::ShowToast(
            fmt::format(fmt::runtime(I2LanguagesHelper::GetTranslation("MSG_CELESTIAL_CAN_LIMIT_MINE")),
                        kMineLimit, CelestialModel::GetMineName(typeMine)));
        return;
    }
    m_DataSender->MakeMineField(mineModel->m_IdMine, typeMine);
}

void PopupMakeBuilding::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BasePopup::ProcessKEvent(eventId, data);
    if (eventId != DataSender::CELESTIAL_MAKE_CONSTRUCTION) return;
    ApplyRewards(Longs(data), 0);
    // The new building or mine comes with the next island status: ask for it at once.
    if (m_DataSender) m_DataSender->GetCelestialStatus();
    ClosePopup();
}

void PopupMakeBuilding::Update() { SetActive(m_ButtonGray, !isOkToBuild); }

void PopupMakeBuilding::CloseClick() { ClosePopup(); }
