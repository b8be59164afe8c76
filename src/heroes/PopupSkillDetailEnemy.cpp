/*
 * Shows another hero's details in three boxes of which one is visible at a time. Skills are
 * computed locally from the hero model whenever their tab opens, while gems are asked from the
 * server and drawn later, when the reply reaches ProcessKEvent. ShowBox does the switching, and
 * the vectors of rows, cells and texts are filled by the links of RegisterTemplate, so an index
 * into them stands for a position on screen. The template has to be registered before ShowUp can
 * instantiate it, and the hero set before Start reads it.
 */
#include "heroes/PopupSkillDetailEnemy.h"

#include <string>

#include "content/DbManager.h"
#include "engine/Debug.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/CanvasHelper.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/utils/UtilsScene.h"
#include "frame/widgets/TabManager.h"
#include "frame/widgets/TabTemplates.h"
#include "heroes/ButtonSkillInfo.h"
#include "heroes/SkillInfo.h"
#include "heroes/SkillTemplates.h"
#include "items/PopupItemInfo.h"
#include "net/NetworkController.h"
#include "net/proto/Messages.h"
#include "requests/DataSender.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/cells/ItemGemUI.h"
#include "state/items/ItemGem.h"
#include "state/models/HeroModel.h"

namespace {
constexpr int kSkillRows = 4;
constexpr int kGemCells = 4;
// Fits the 640-pixel screen: the tab bar above the boxes, the close button right of the last tab.
constexpr engine::Vec2 kContentSize{760, 620};
}  // namespace

// The hero goes in through Init right after instantiation, because Start fills the skill rows from
// it; without a hero ShowSkills returns early and AskGems sends nothing.
PopupSkillDetailEnemy* PopupSkillDetailEnemy::ShowUp(std::shared_ptr<HeroModel> heroModel) {
    engine::SceneObject* go = Utils::LoadPrefabAndInstantiate(kTemplatePath, CanvasHelper::GetCanvasNew());
    auto* popup = go ? go->Get<PopupSkillDetailEnemy>() : nullptr;
    if (popup) popup->Init(std::move(heroModel));
    return popup;
}

void PopupSkillDetailEnemy::Start() {
    BasePopup::Start();
    if (m_TabManager) {
        // This id names the tab bar itself and comes back as tabId in OnTabActive. It shares the
        // value 0 with TAP_TOTAL, which is a button id, so the two must not be compared with each
        // other.
        m_TabManager->m_TabId = TAP_MANAGER;
        m_TabManager->m_Listener = static_cast<ITabListener*>(this);
        m_TabManager->SetTabActive(TAP_SKILL_INFOR);
    }
    // Called directly so that the first page is filled even when there is no tab bar.
    ShowBox(TAP_SKILL_INFOR);
    ShowSkills();
    for (auto& cell : m_LstGemItem)
        if (cell)
            cell->SetClickCallback([](std::shared_ptr<ItemGem> gem) {
                PopupItemInfo::ShowUp(std::move(gem), HeroFaction::UNKNOWN, HeroClass::UNKNOWN);
            });
}

void PopupSkillDetailEnemy::ClosePopup() {
    BasePopup::ClosePopup();
    if (m_ClickCallback) m_ClickCallback(this);
}

// Opening the gem tab sends a new request on each call, and opening the skill tab rebuilds the
// rows, so neither page relies on what it showed before.
void PopupSkillDetailEnemy::OnTabActive(int tabId, int buttonTabId) {
    if (tabId != TAP_MANAGER) return;
    switch (buttonTabId) {
        case TAP_TOTAL:
            // The point detail panel belongs to the hero screen's tabs; the box shows without it.
            ShowBox(TAP_TOTAL);
            break;
        case TAP_SKILL_INFOR:
            ShowBox(TAP_SKILL_INFOR);
            ShowSkills();
            break;
        case TAP_GEM_INFOR:
            ShowBox(TAP_GEM_INFOR);
            AskGems();
            break;
        default:
            break;
    }
}

// A value that matches none of the three tabs hides all the boxes.
void PopupSkillDetailEnemy::ShowBox(int tab) {
    if (m_BoxTotalPointDetail) m_BoxTotalPointDetail->SetActive(tab == TAP_TOTAL);
    if (m_BoxSkillDetail) m_BoxSkillDetail->SetActive(tab == TAP_SKILL_INFOR);
    if (m_BoxGemDetail) m_BoxGemDetail->SetActive(tab == TAP_GEM_INFOR);
}

// Loading also rewrites the hero's own skill id list, so this is not a pure read of the model.
void PopupSkillDetailEnemy::ShowSkills() {
    if (!m_HeroModel) return;
    auto skills = SkillInfo::LoadHeroSkills(*m_HeroModel);
    for (size_t i = 0; i < m_LstSkillButton.size(); ++i) {
        SkillInfor* row = m_LstSkillButton[i].get();
        if (!row) continue;
        // Rows beyond the list and rows whose record is empty are both hidden: with three records,
        // row 3 goes dark. The test also guards the dereference below.
        const bool shown = i < skills.size() && skills[i];
        row->sceneObject()->SetActive(shown);
        if (shown) row->SetSkillInfo(*skills[i]);
    }
}

// Everything is hidden before asking, so gems of an earlier reply don't linger while the new one
// is on its way, and cells the reply doesn't fill stay hidden.
void PopupSkillDetailEnemy::AskGems() {
    for (auto& cell : m_LstGemItem)
        if (cell) cell->sceneObject()->SetActive(false);
    for (auto& text : m_LstTxtGemDetail)
        if (text) text->sceneObject()->SetActive(false);
    if (!m_HeroModel || !m_DataSender) return;
    // An unset slot is sent as 0 rather than dropped, which keeps four keys in slot order: slots
    // 5, -1, 0, 9 go out as 5, 0, 0, 9.
    auto key = [](int64_t slot) { return slot > 0 ? slot : int64_t{0}; };
    m_DataSender->GetEnemyGemInfor({key(m_HeroModel->m_GemSlot1Key), key(m_HeroModel->m_GemSlot2Key),
                                    key(m_HeroModel->m_GemSlot3Key), key(m_HeroModel->m_GemSlot4Key)});
}

void PopupSkillDetailEnemy::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BasePopup::ProcessKEvent(eventId, data);
    if (eventId != DataSender::GEM_ENEMEY_INFOR) return;
    auto msg = NetworkController::ParsePb<pbdson::ListCommonVector>(data);
    // An unreadable reply leaves the cells as AskGems left them, hidden.
    if (!msg) return;
    const auto& records = msg->aVector();
    for (size_t i = 0; i < records.size(); ++i) {
        // Checked before the record is parsed, so surplus records cost one warning in total and
        // not one apiece.
        if (i >= m_LstGemItem.size()) {
            engine::Debug::LogWarning("---- Gem reply holds more gems than the popup has cells");
            break;
        }
        auto gem = ItemGem::FromRecord(records[i]);
        if (!gem) {
            engine::Debug::LogWarning("---- Malformed gem " + std::to_string(i) + " in reply 906");
            // Skipping keeps the index of the later gems: if record 1 is malformed, record 2 still
            // lands in cell 2 and cell 1 stays hidden.
            continue;
        }
        if (ItemGemUI* cell = m_LstGemItem[i].get()) {
            cell->sceneObject()->SetActive(true);
            cell->SetItemGem(gem);
        }
        // The texts are a separate list from the cells, so their length is checked on its own.
        if (i < m_LstTxtGemDetail.size())
            if (engine::Text* text = m_LstTxtGemDetail[i].get()) {
                text->sceneObject()->SetActive(true);
                text->SetText("Gem Set: " + DbManager::GetInstance().GetSetGemNameById(gem->m_SetType));
            }
    }
}

// The first function wires references and clicks by path, the second builds the children those
// paths name. A child renamed in one has to be renamed in the other.
void PopupSkillDetailEnemy::RegisterTemplate() {
    using namespace DialogTemplates;
    RegisterDialog<PopupSkillDetailEnemy>(
        kTemplatePath, kContentSize,
        [](engine::TreeBuilder& b) {
            b.Ref(&PopupSkillDetailEnemy::m_TabManager, "Content/TabBar")
                .Ref(&PopupSkillDetailEnemy::m_BoxTotalPointDetail, "Content/BoxTotal")
                .Ref(&PopupSkillDetailEnemy::m_BoxSkillDetail, "Content/BoxSkill")
                .Ref(&PopupSkillDetailEnemy::m_BoxGemDetail, "Content/BoxGem");
            engine::SceneObject* root = b.object();
            // Looks the popup up when a link runs instead of keeping a pointer taken here; a link
            // that finds no component reports false.
            auto popupOf = [root] { return root->Get<PopupSkillDetailEnemy>(); };
            for (int i = 0; i < kSkillRows; ++i)
                b.Link("Content/BoxSkill/Skill" + std::to_string(i), [popupOf](engine::SceneObject* t) {
                    auto* popup = popupOf();
                    auto* row = t->Get<SkillInfor>();
                    if (!popup || !row) return false;
                    // Entries are appended, not placed by index, so the links must run in loop
                    // order for entry i to be the widget numbered i.
                    popup->m_LstSkillButton.emplace_back(row);
                    return true;
                });
            for (int i = 0; i < kGemCells; ++i) {
                b.Link("Content/BoxGem/Gem" + std::to_string(i), [popupOf](engine::SceneObject* t) {
                    auto* popup = popupOf();
                    auto* cell = t->Get<ItemGemUI>();
                    if (!popup || !cell) return false;
                    popup->m_LstGemItem.emplace_back(cell);
                    return true;
                });
                b.Link("Content/BoxGem/TextGem" + std::to_string(i), [popupOf](engine::SceneObject* t) {
                    auto* popup = popupOf();
                    auto* text = t->Get<engine::Text>();
                    if (!popup || !text) return false;
                    popup->m_LstTxtGemDetail.emplace_back(text);
                    return true;
                });
            }
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupSkillDetailEnemy::ClosePopup);
        },
        [](engine::TreeBuilder& c) {
            // The last tab is centred at 220 and 200 wide, so it ends at 320; the close button
            // spans 322 to 378, inside the content's half width of 380.
            TabTemplates::TabBarChild(c, "Content/TabBar", {0, 255}, {720, 64}, {200, 56},
                                      {{"TabTotal", TAP_TOTAL, -220, "LBL_ENEMY_TAB_TOTAL"},
                                       {"TabSkill", TAP_SKILL_INFOR, 0, "LBL_ENEMY_TAB_SKILLS"},
                                       {"TabGem", TAP_GEM_INFOR, 220, "LBL_ENEMY_TAB_GEMS"}});
            c.Child("BoxTotal", [](engine::TreeBuilder& box) { Centred(box, {0, -35}, {720, 500}); });
            c.Child("BoxSkill", [](engine::TreeBuilder& box) {
                Centred(box, {0, -35}, {720, 500});
                // Row centres fall at 180, 60, -60 and -180. With rows 110 high the step of 120
                // leaves a gap of 10, and the outer edges at 235 and -235 fit the 500-high box.
                for (int i = 0; i < kSkillRows; ++i)
                    SkillTemplates::SkillInforChild(box, "Content/BoxSkill/Skill" + std::to_string(i),
                                                    {0, 180 - 120.f * i});
            });
            c.Child("BoxGem", [](engine::TreeBuilder& box) {
                Centred(box, {0, -35}, {720, 500});
                for (int i = 0; i < kGemCells; ++i) {
                    const std::string gem = "Gem" + std::to_string(i);
                    box.Child(gem, [&](engine::TreeBuilder& g) {
                        ItemCellTemplates::BuildGemView(g, "Content/BoxGem/" + gem);
                        Centred(g, {-250, 180 - 120.f * i}, {110, 110});
                    });
                    // Shares the row height of its gem cell; it starts at x -160, clear of the
                    // cell's right edge at -195.
                    TextChild(box, "TextGem" + std::to_string(i), {80, 180 - 120.f * i}, {480, 40}, 22);
                }
            });
            ButtonChild(c, "ButtonClose", {350, 255}, {56, 56});
        });
}
