/*
 * Shows the player's avatars in a pooled grid and sends the picked one to the server. ShowUp
 * creates the popup and hands over to SetAvatarData, which builds item lists from GameContext,
 * wires the tabs and cells, and opens the special tab. TabClick chooses the list for the grid and
 * forgets the earlier pick; a pick sets check marks on items shared with the grid and has it
 * redrawn. Saving sends the request, and the popup closes when the matching event reaches
 * ProcessKEvent. GetListAvatar has to fill the normal lists before that tab is opened.
 */
#include "home/PopupChangeAvatar.h"

#include <algorithm>
#include <string>

#include "content/DbManager.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Mask.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/pools/GridPoolGroup.h"
#include "frame/pools/PoolItem.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/RevealTemplates.h"
#include "home/AvatarFrameControll.h"
#include "home/AvatarFrameInfo.h"
#include "home/CellAvatar.h"
#include "home/CharacterImageControl.h"
#include "requests/DataSender.h"
#include "state/context/GameContext.h"
#include "state/items/ItemAvatar.h"
#include "state/items/ItemAvatarFrame.h"

// Null when ShowPopup gives no popup. The data is loaded and the first tab opened before the
// caller gets the pointer, so callbacks the caller sets are not yet in place during that step.
PopupChangeAvatar* PopupChangeAvatar::ShowUp(int type, int currentAvatarId) {
    PopupChangeAvatar* popup = ShowPopup<PopupChangeAvatar>(kTemplatePath);
    if (popup) popup->SetAvatarData(type, currentAvatarId);
    return popup;
}

void PopupChangeAvatar::SetAvatarData(int type, int currentAvatarId) {
    GameContext& context = GameContext::GetIntance();
    m_CurrentAvatarId = currentAvatarId;
    m_CurrentType = type;
    // The special list is built once and kept over repeated calls until ButtonChangeClick clears
    // the flag. Key 1 of m_LstAvatar holds the special ids; without that key the list stays empty.
    // The item whose id equals the player's avatar starts checked.
    if (!m_isGetdata) {
        m_isGetdata = true;
        m_LstAvatarSpecial.clear();
        if (auto it = context.m_LstAvatar.find(1); it != context.m_LstAvatar.end())
            for (int id : it->second)
                m_LstAvatarSpecial.push_back(
                    std::make_shared<ItemAvatar>(id, 1, id == context.m_PlayerAvatarId));
    }
    // The callbacks below capture this Ref and test it before use, because a press comes after
    // this call has ended and the popup may be gone by then.
    engine::Ref<PopupChangeAvatar> self(this);
    if (m_TabGroup)
        for (int i = 0; i < m_TabGroup->childCount(); ++i)
            if (auto* button = m_TabGroup->GetChild(i)->Get<engine::Button>()) {
                // Old listeners go first, so a repeated call still leaves one listener per tab.
                // The child's index is the tab id.
                button->onClick.RemoveAllListeners();
                button->onClick.AddListener([self, i] {
                    if (self) self->TabClick(i);
                });
            }
    // Frames are rebuilt on each call from the owned ids in GameContext. Each owned id is also
    // erased from the locked ids, so a frame lands in one list: owned {2, 5} and locked ids {1, 2,
    // 5, 7} leave {1, 7} locked.
    m_LstAvatarFrames.clear();
    m_CurrentAvatarFrameId = context.m_AvatarFrameId;
    for (int id : context.m_LstAvatarFrame) {
        m_LstAvatarFrames.push_back(
            std::make_shared<AvatarFrameInfo>(id, id == m_CurrentAvatarFrameId, true));
        std::erase(m_ListLockAvatarFrameId, id);
    }
    m_LstLockAvatarFrames.clear();
    for (int id : m_ListLockAvatarFrameId)
        m_LstLockAvatarFrames.push_back(std::make_shared<AvatarFrameInfo>(id, false, true));
    // Cells are recycled, so the avatar and the click callback are both set each time a cell is
    // filled; otherwise a reused cell would still act for its former item. An item of another type
    // is skipped.
    if (m_PoolAvatar)
        m_PoolAvatar->howToUseCellData([self](engine::SceneObject* go, const PoolItem& item) {
            auto* cell = go ? go->Get<CellAvatar>() : nullptr;
            const auto* avatar = item.As<std::shared_ptr<ItemAvatar>>();
            if (!cell || !avatar) return;
            cell->SetAvatarInfo(*avatar, true);
            cell->m_ClickCallback = [self](const std::shared_ptr<ItemAvatar>& picked) {
                if (self) self->SpecialPicked(picked);
            };
        });
    // Comes last because it hands a list to the pool, which needs the cell hook set above. On a
    // new popup currTab is -1, so the call passes TabClick's same-tab check.
    TabClick(TAB_SPECIAL);
}

// A press on the open tab is ignored, so the current pick survives it. A real change resets the
// three picks to -1 and turns Save off, which keeps a pick made on one tab from being sent with
// the type of another.
void PopupChangeAvatar::TabClick(int idTab) {
    if (idTab == currTab) return;
    currTab = idTab;
    m_SelectedAvatarId = -1;
    m_SelectedSpineId = -1;
    m_SelectedAvatarFrameId = -1;
    ShowSave(false);
    if (m_TabGroup)
        for (int i = 0; i < m_TabGroup->childCount(); ++i)
            if (engine::SceneObject* on = m_TabGroup->GetChild(i)->FindChild("On")) on->SetActive(i == idTab);
    if (idTab == TAB_NORMAL) {
        // Type 0 goes with normal avatars and 1 with special ones; ButtonChangeClick sends it
        // beside the id.
        m_TypeAvatarSelected = 0;
        isSelectAvatarFrame = false;
        if (m_AvatarFrameControll) m_AvatarFrameControll->sceneObject()->SetActive(false);
        if (m_CharacterImageControl) m_CharacterImageControl->sceneObject()->SetActive(true);
        // Read afresh from GameContext, replacing the id given to SetAvatarData, so the preview,
        // the marks and the later Save test use the avatar the player has now. Normal items match
        // it by m_SpineId, not by m_ItemKey.
        m_CurrentAvatarId = GameContext::GetIntance().m_PlayerAvatarId;
        if (m_CharacterImageControl) m_CharacterImageControl->SetDefaultCharracter(m_CurrentAvatarId);
        for (const auto& item : m_LstAvatarNormal) item->m_Check = item->m_SpineId == m_CurrentAvatarId;
        // Owned over total: 12 owned and 30 locked give "12/42".
        if (m_Active)
            m_Active->SetText(std::to_string(m_LstAvatarNormal.size()) + "/" +
                              std::to_string(m_LstAvatarNormal.size() + m_LstLockAvatarNormal.size()));
        AvatarList all = m_LstAvatarNormal;
        all.insert(all.end(), m_LstLockAvatarNormal.begin(), m_LstLockAvatarNormal.end());
        ShowGrid(all);
    } else if (idTab == TAB_SPECIAL) {
        isSelectAvatarFrame = false;
        m_TypeAvatarSelected = 1;
        ShowGrid(m_LstAvatarSpecial);
    }
}

// Marks the picked item by pointer, which works because the grid holds the same shared items as
// m_LstAvatarSpecial. The item's m_ItemKey goes into m_SelectedSpineId, since that is the field
// ButtonChangeClick sends for both kinds of avatar.
void PopupChangeAvatar::SpecialPicked(const std::shared_ptr<ItemAvatar>& item) {
    if (!item) return;
    for (const auto& a : m_LstAvatarSpecial) a->m_Check = a == item;
    m_SelectedSpineId = item->m_ItemKey;
    ShowSave(true);
    Redraw();
}

// Takes a frame or a normal avatar, told apart by m_IsAvatarFrame. A locked item still goes to the
// preview control, but Save needs an owned item that differs from the current one: with 5 current,
// an owned 7 turns Save on, while 5 itself or a locked 9 turns it off.
void PopupChangeAvatar::SetAvatarSelected(const std::shared_ptr<ItemAvatar>& item, bool isOwned) {
    if (!item) return;
    if (item->m_IsAvatarFrame) {
        m_SelectedAvatarFrameId = item->m_ItemKey;
        for (const auto& f : m_LstAvatarFrames) f->m_Check = f->m_ItemKey == item->m_ItemKey;
        Redraw();
        if (m_AvatarFrameControll) {
            m_AvatarFrameControll->m_IsOwned = isOwned;
            m_AvatarFrameControll->SetAvatarFrameID(item->m_ItemKey);
        }
        ShowSave(isOwned && item->m_ItemKey != m_CurrentAvatarFrameId);
        return;
    }
    m_SelectedAvatarId = item->m_ItemKey;
    m_SelectedSpineId = item->m_SpineId;
    if (m_CharacterImageControl) m_CharacterImageControl->UpdateCharacterChoose(*item, isOwned);
    // Marks go by m_SpineId, so owned items that share one are checked together.
    for (const auto& a : m_LstAvatarNormal) a->m_Check = a->m_SpineId == item->m_SpineId;
    Redraw();
    ShowSave(isOwned && item->m_SpineId != m_CurrentAvatarId);
}

// Splits the avatar table into owned and locked items. The lists are cleared first, so it can run
// again after the owned ids change. An owned id without a table row does not appear.
void PopupChangeAvatar::GetListAvatar() {
    const GameContext& context = GameContext::GetIntance();
    std::vector<int> owned;
    if (auto it = context.m_LstAvatar.find(0); it != context.m_LstAvatar.end()) owned = it->second;
    m_ListLockAvatarId.clear();
    m_LstLockAvatarNormal.clear();
    m_LstAvatarNormal.clear();
    for (const auto& [key, row] : DbManager::GetInstance().m_DstAllAvatarItem) {
        if (!row) continue;
        // A copy, so that the mark and the requirement set for this popup leave the table's own
        // row unchanged.
        auto item = row->ShallowCopy();
        if (std::find(owned.begin(), owned.end(), key) != owned.end()) {
            m_LstAvatarNormal.push_back(item);
            continue;
        }
        // A flat list in groups of four: an avatar key, then three requirement values, so {12, 1,
        // 30, 5} gives avatar 12 the requirement {1, 30, 5}. The i + 3 test drops an incomplete
        // last group, and a later group for the same key replaces an earlier one.
        const auto& req = context.m_LstResAvatarRequire;
        for (size_t i = 0; i + 3 < req.size(); i += 4)
            if (req[i] == key) item->m_Require = {req[i + 1], req[i + 2], req[i + 3]};
        m_LstLockAvatarNormal.push_back(item);
        m_ListLockAvatarId.push_back(key);
    }
}

// Enters the table's frame ids as locked; SetAvatarData then takes out the owned ones, so this has
// to run before it.
void PopupChangeAvatar::GetAllAvatarFrameInfor() {
    if (const auto& frames = DbManager::GetInstance().m_ListAvatarFrame)
        for (const auto& frame : *frames)
            if (frame) m_ListLockAvatarFrameId.push_back(frame->m_ItemKey);
}

// Clearing m_isGetdata makes the next SetAvatarData rebuild the special list, with the mark on the
// avatar then in use. The tests are >= 0 because -1 means no pick, while 0 counts as an id.
void PopupChangeAvatar::ButtonChangeClick() {
    m_isGetdata = false;
    if (isSelectAvatarFrame) {
        if (m_SelectedAvatarFrameId >= 0) ChangAvatarFrameSender();
        return;
    }
    if (m_SelectedSpineId >= 0 && m_DataSender)
        m_DataSender->AccountChangeAvatar(m_TypeAvatarSelected, m_SelectedSpineId);
}

void PopupChangeAvatar::ChangAvatarFrameSender() {
    if (m_DataSender) m_DataSender->AccountChangAvatarFrame(m_SelectedAvatarFrameId);
}

// The callbacks get the ids held in GameContext, not the local pick, so GameContext must carry the
// new values by the time they are read here.
void PopupChangeAvatar::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BasePopup::ProcessKEvent(eventId, data);
    const GameContext& context = GameContext::GetIntance();
    if (eventId == DataSender::AVATAR_FRAME_CHOOSE) {
        // Called through a copy, so the function stays alive even if the callback replaces the
        // member.
        if (auto cb = m_ChangeAvatarFrameSuccessCb) cb(context.m_AvatarFrameId);
        Close();
    } else if (eventId == DataSender::ACCOUNT_CHANGE_AVATAR) {
        if (auto cb = m_ChangeAvatarSuccessCb) cb(context.m_TypeAvatar, context.m_PlayerAvatarId);
        Close();
    }
}

void PopupChangeAvatar::ButtonCloseClick() { Close(); }

// Shared by the close button and both replies, so the callback runs after a save as well as after
// a cancel. It comes before Destroy, while the popup still exists.
void PopupChangeAvatar::Close() {
    if (auto cb = m_CloseChangeAvatarPopup) cb();
    engine::Destroy(sceneObject());
}

// Wraps each shared pointer in a PoolItem, which the cell hook set in SetAvatarData unwraps again.
// The items are not copied, so a changed m_Check needs no new list.
void PopupChangeAvatar::ShowGrid(const AvatarList& list) {
    if (m_PoolAvatar) m_PoolAvatar->setAdapter(std::vector<PoolItem>(list.begin(), list.end()), true);
}

// The two buttons lie on the same spot and one of them is active at a time. The click is bound to
// ButtonSave alone, so the other sends nothing.
void PopupChangeAvatar::ShowSave(bool on) {
    if (m_GoButtonSave) m_GoButtonSave->SetActive(on);
    if (m_GoButtonSaveDis) m_GoButtonSaveDis->SetActive(!on);
}

void PopupChangeAvatar::Redraw() {
    if (m_PoolAvatar) m_PoolAvatar->reloadDataToVisibleCell();
}

void PopupChangeAvatar::RegisterTemplate() {
    using namespace DialogTemplates;
    using engine::TreeBuilder;
    // The grid below loads the cell template by its path, so that template has to be registered by
    // the time the grid is built.
    CellAvatar::RegisterTemplate();
    const engine::Vec2 cell{110, 110};
    RegisterDialog<PopupChangeAvatar>(
        kTemplatePath, {980, 600},
        [](TreeBuilder& b) {
            // Paths start at the popup's root and must match the child names given below. The
            // nested builders use full paths too, so renaming a child means changing its path
            // wherever it is used.
            b.Ref(&PopupChangeAvatar::m_TextTitle, "Content/TextTitle")
                .Ref(&PopupChangeAvatar::m_Active, "Content/TextActive")
                .Ref(&PopupChangeAvatar::m_UnActive, "Content/TextUnActive")
                .Ref(&PopupChangeAvatar::m_PoolAvatar, "Content/ListAvatar")
                .Ref(&PopupChangeAvatar::m_GoButtonSave, "Content/ButtonSave")
                .Ref(&PopupChangeAvatar::m_GoButtonSaveDis, "Content/ButtonSaveDis")
                .Ref(&PopupChangeAvatar::m_TabGroup, "Content/TabGroup")
                .Ref(&PopupChangeAvatar::m_CharacterImageControl, "Content/CharacterImage")
                .Ref(&PopupChangeAvatar::m_AvatarFrameControll, "Content/AvatarFrame");
            FrameTemplates::BindClick(b, "Content/ButtonSave", &PopupChangeAvatar::ButtonChangeClick);
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupChangeAvatar::ButtonCloseClick);
        },
        [cell](TreeBuilder& c) {
            TextChild(c, "TextTitle", {0, 270}, {600, 44}, 30);
            TextChild(c, "TextActive", {-200, 220}, {200, 36}, 22);
            TextChild(c, "TextUnActive", {0, 220}, {200, 36}, 22);
            ButtonChild(c, "ButtonClose", {460, 270}, {56, 56});
            ButtonChild(c, "ButtonSave", {300, -250}, {200, 64}, "TextSave");
            ButtonChild(c, "ButtonSaveDis", {300, -250}, {200, 64}, "TextSave");
            FrameTemplates::BindCaption(c, "Content/ButtonSave/TextSave", "LBL_SAVE");
            FrameTemplates::BindCaption(c, "Content/ButtonSaveDis/TextSave", "LBL_SAVE");
            c.Child("TabGroup", [](TreeBuilder& tabs) {
                tabs.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-200, 170}, {560, 56});
                static constexpr const char* kTabCaptions[] = {
                    "LBL_AVATAR_TAB_NORMAL", "LBL_AVATAR_TAB_SPECIAL", "LBL_AVATAR_TAB_FRAME"};
                // Creation order fixes the tab ids, because SetAvatarData and TabClick go by child
                // index. The centres fall at -180, 0 and 180, so tabs 170 wide leave gaps of 10.
                for (int i = 0; i < 3; ++i) {
                    const std::string name = "Tab" + std::to_string(i);
                    tabs.Child(name, [i](TreeBuilder& t) {
                        t.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-180.f + 180.f * i, 0}, {170, 56});
                        Faces::Add(t, Faces::kTabOff, true);
                        t.Add<engine::Button>();
                        // TabClick looks this child up by name to mark the open tab.
                        t.Child("On", [](TreeBuilder& on) {
                            on.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
                            Faces::Add(on, Faces::kTabOn);
                        });
                        TextChild(t, "Text", {0, 0}, {160, 56}, 22);
                    });
                    FrameTemplates::BindCaption(tabs, "Content/TabGroup/" + name + "/Text", kTabCaptions[i]);
                }
            });
            c.Child("CharacterImage", [](TreeBuilder& ch) {
                ch.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 20}, {320, 400});
                ch.Add<CharacterImageControl>();
                ch.Ref(&CharacterImageControl::m_RequireText, "Content/CharacterImage/TextRequire")
                    .Ref(&CharacterImageControl::m_HeroNameText, "Content/CharacterImage/TextHeroName");
                TextChild(ch, "TextHeroName", {0, 150}, {300, 40}, 24);
                TextChild(ch, "TextRequire", {0, -100}, {300, 160}, 20);
            });
            // Takes the same place as CharacterImage, and so starts inactive.
            c.Child("AvatarFrame", [](TreeBuilder& f) {
                f.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 20}, {320, 400}).Active(false);
                f.Add<AvatarFrameControll>();
                f.Ref(&AvatarFrameControll::m_FrameName, "Content/AvatarFrame/TextFrameName")
                    .Ref(&AvatarFrameControll::m_RequireText, "Content/AvatarFrame/TextRequire")
                    .Ref(&AvatarFrameControll::m_AvatarFrameImg, "Content/AvatarFrame/ImageFrame")
                    .Ref(&AvatarFrameControll::m_AvatarFrameBgr, "Content/AvatarFrame/ImageFrameBgr")
                    .Ref(&AvatarFrameControll::m_AvatarImg, "Content/AvatarFrame/ImageAvatar");
                ImageChild(f, "ImageFrameBgr", {0, 60}, {160, 160});
                ImageChild(f, "ImageAvatar", {0, 60}, {140, 140});
                ImageChild(f, "ImageFrame", {0, 60}, {170, 170});
                TextChild(f, "TextFrameName", {0, -60}, {300, 40}, 24);
                TextChild(f, "TextRequire", {0, -130}, {300, 90}, 20);
            });
            RevealTemplates::BuildScrollView(
                c, "Content/ListAvatar", {-200, -70}, {560, 400}, RevealTemplates::ScrollAxis::Vertical,
                [](TreeBuilder& content) {
                    content.Rect({0, 1}, {1, 1}, {0, 1}, {0, 0}, {0, 0});
                },
                [cell](TreeBuilder& list) {
                    // Five cells of 110 without spacing take 550 of the list's width of 560.
                    list.Add<GridPoolGroup>([cell](GridPoolGroup& g) {
                        g.m_CellSize = cell;
                        g.m_Spacing = {0, 0};
                        g.m_ConstraintCount = 5;
                        g.m_CellPrefabs = {engine::Resources::LoadTemplate(CellAvatar::kTemplatePath)};
                    });
                    list.Ref(&GridPoolGroup::m_ScrollRect, "Content/ListAvatar");
                });
        });
}
