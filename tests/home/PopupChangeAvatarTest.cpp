// The avatar picker: tabs, the special pick (always saveable), the normal tab's count text and its
// owned/locked lists, frames, no send without a pick, the replies closing it, and the condition text.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HomeFixture.h"
#include "content/DbManager.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "home/AvatarFrameInfo.h"
#include "home/CharacterImageControl.h"
#include "home/PopupChangeAvatar.h"
#include "requests/DataSender.h"
#include "state/context/GameContext.h"
#include "state/items/ItemAvatar.h"

namespace {

// The trailing slash lets a child path be appended directly, as in kPicker + "ButtonSave".
const std::string kPicker = "Canvas/PopupChangeAvatar(Clone)/Content/";

// The callbacks installed by Open capture this fixture and write to closed and changed, so a test
// can tell a picker that merely vanished from one that also told its owner.
class PopupChangeAvatarTest : public hometest::HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        PopupChangeAvatar::RegisterTemplate();
    }
    // The context is filled before ShowUp so the picker opens on known data, with type 1 and id 5
    // both as its arguments and as the player's current avatar. An ASSERT in this helper leaves
    // only the helper; the calling test would carry on.
    void Open(std::vector<int> special) {
        GameContext& c = GameContext::GetIntance();
        c.m_LstAvatar[1] = std::move(special);
        c.m_PlayerAvatarId = 5;
        c.m_TypeAvatar = 1;
        // The Ref turns false once the popup is destroyed, which is how the tests see that it
        // closed.
        picker = engine::Ref<PopupChangeAvatar>(PopupChangeAvatar::ShowUp(1, 5));
        ASSERT_TRUE(picker);
        // Both callbacks are set after ShowUp, so they count only what happens from here on.
        picker->m_CloseChangeAvatarPopup = [this] { ++closed; };
        picker->m_ChangeAvatarSuccessCb = [this](int type, int id) { changed.push_back({type, id}); };
        // Half a second on the test clock gives the popup time to open before a test clicks in it.
        RunFor(0.5f);
    }
    // The index is the cell's zero-based place in the list, not an avatar id: after Open({3, 5,
    // 8}), Cell(1) shows avatar 5.
    std::string Cell(int i) const {
        return kPicker + "ListAvatar/Viewport/Content/item_" + std::to_string(i);
    }
    engine::Ref<PopupChangeAvatar> picker;
    int closed = 0;
    // One {type, id} pair per success callback, in the order they arrived.
    std::vector<std::vector<int>> changed;
};

TEST_F(PopupChangeAvatarTest, OpensOnTheSpecialAvatarsWithTheCurrentOneTickedAndNoSave) {
    Open({3, 5, 8});
    EXPECT_EQ(picker->currTab, PopupChangeAvatar::TAB_SPECIAL);
    EXPECT_TRUE(IsActive(kPicker + "TabGroup/Tab1/On"));
    EXPECT_FALSE(IsActive(kPicker + "TabGroup/Tab0/On"));
    // The last of three cells being active shows that the whole list {3, 5, 8} was laid out.
    EXPECT_TRUE(IsActive(Cell(2)));
    EXPECT_FALSE(IsActive(Cell(0) + "/Check"));
    // Cell(1) holds id 5, which equals m_PlayerAvatarId, so the tick comes from the context and
    // not from a pick.
    EXPECT_TRUE(IsActive(Cell(1) + "/Check"));
    EXPECT_FALSE(IsActive(kPicker + "ButtonSave"));
    // Nothing picked: saving sends nothing.
    picker->ButtonChangeClick();
    RunFrames(2);
    EXPECT_EQ(CountSent(DataSender::ACCOUNT_CHANGE_AVATAR), 0);
}

TEST_F(PopupChangeAvatarTest, PickingEvenTheAvatarInUseSavesAndTheReplyCloses) {
    Open({3, 5});
    // Cell(1) is avatar 5, the one already in use. On the special tab even this pick brings up the
    // save button.
    EXPECT_TRUE(Click(Cell(1)));
    RunFrames(2);
    EXPECT_TRUE(IsActive(kPicker + "ButtonSave"));
    // The second pick replaces the first: the tick moves from Cell(1) to Cell(0), and the save
    // below must send the later choice.
    EXPECT_TRUE(Click(Cell(0)));
    RunFrames(2);
    EXPECT_TRUE(IsActive(Cell(0) + "/Check"));
    EXPECT_FALSE(IsActive(Cell(1) + "/Check"));
    EXPECT_TRUE(Click(kPicker + "ButtonSave"));
    RunFrames(2);
    auto sent = SentPayloads(DataSender::ACCOUNT_CHANGE_AVATAR);
    ASSERT_EQ(sent.size(), 1u);
    // The payload is {type, id}: 1 for the special list and 3 for the avatar in Cell(0).
    EXPECT_EQ(sent[0].aLong(), (std::vector<int64_t>{1, 3}));
    // The global handling has stored the new avatar before the picker sees the reply.
    GameContext::GetIntance().m_PlayerAvatarId = 3;
    Deliver(DataSender::ACCOUNT_CHANGE_AVATAR);
    RunFrames(2);
    // The reply was delivered without a payload, so the {1, 3} handed to the callback comes from
    // what the client already holds.
    EXPECT_EQ(changed, (std::vector<std::vector<int>>{{1, 3}}));
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(picker);
}

TEST_F(PopupChangeAvatarTest, RepliesCloseThePickerEvenWithoutCallbacks) {
    // Each pass opens a new picker, because the previous reply has closed the last one. Both the
    // avatar reply and the frame reply must close it.
    for (int reply : {DataSender::ACCOUNT_CHANGE_AVATAR, DataSender::AVATAR_FRAME_CHOOSE}) {
        Open({});
        // With both callbacks empty, the reply handling has to skip them and still reach the
        // close.
        picker->m_CloseChangeAvatarPopup = nullptr;
        picker->m_ChangeAvatarSuccessCb = nullptr;
        Deliver(reply);
        RunFrames(2);
        EXPECT_FALSE(picker) << reply;
    }
}

TEST_F(PopupChangeAvatarTest, NormalTabCountsOwnedOverAllAndLockedAvatarsGetTheirRequirement) {
    Open({});
    EXPECT_TRUE(Click(kPicker + "TabGroup/Tab0"));
    RunFrames(2);
    // No avatar rows and no owned ids give "0/0" and no visible cell, so an empty table is a valid
    // state.
    EXPECT_EQ(TextOf(kPicker + "TextActive"), "0/0");
    EXPECT_FALSE(IsActive(Cell(0)));

    auto& table = DbManager::GetInstance().m_DstAllAvatarItem;
    for (int key : {10, 11, 12}) {
        auto row = std::make_shared<ItemAvatar>();
        row->m_ItemKey = key;
        // The spine id is kept different from the key (key 11 has spine id 111), so the payload
        // checked at the end shows which of the two was sent.
        row->m_SpineId = key + 100;
        table[key] = row;
    }
    GameContext& c = GameContext::GetIntance();
    c.m_LstAvatar[0] = {11};
    // A flat list in groups of four, the avatar key followed by its three requirement numbers: 10
    // gets {5, 2, 0} and 12 gets {1, 1, 1}. Key 11 needs no group because it is owned.
    c.m_LstResAvatarRequire = {10, 5, 2, 0, 12, 1, 1, 1};
    // The picker was opened before the rows existed, so its lists are rebuilt by hand. Leaving the
    // tab and coming back then refreshes the count text.
    picker->GetListAvatar();
    EXPECT_TRUE(Click(kPicker + "TabGroup/Tab1"));
    RunFrames(1);
    EXPECT_TRUE(Click(kPicker + "TabGroup/Tab0"));
    RunFrames(2);
    // One owned avatar (11) over the three rows 10, 11 and 12.
    EXPECT_EQ(TextOf(kPicker + "TextActive"), "1/3");
    ASSERT_EQ(picker->m_LstAvatarNormal.size(), 1u);
    EXPECT_EQ(picker->m_LstAvatarNormal[0]->m_ItemKey, 11);
    std::vector<std::vector<int>> requirements;
    for (const auto& locked : picker->m_LstLockAvatarNormal) requirements.push_back(locked->m_Require);
    // Sorted so that the check does not depend on the order of the locked list.
    std::sort(requirements.begin(), requirements.end());
    EXPECT_EQ(requirements, (std::vector<std::vector<int>>{{1, 1, 1}, {5, 2, 0}}));

    // Selecting an owned avatar other than the current one saves its picture key; a locked one never.
    picker->SetAvatarSelected(picker->m_LstLockAvatarNormal[0], false);
    EXPECT_FALSE(IsActive(kPicker + "ButtonSave"));
    picker->SetAvatarSelected(picker->m_LstAvatarNormal[0], true);
    EXPECT_TRUE(IsActive(kPicker + "ButtonSave"));
    picker->ButtonChangeClick();
    RunFrames(2);
    auto sent = SentPayloads(DataSender::ACCOUNT_CHANGE_AVATAR);
    ASSERT_EQ(sent.size(), 1u);
    // Type 0 is the normal list, and 111 is m_SpineId (11 + 100) rather than m_ItemKey.
    EXPECT_EQ(sent[0].aLong(), (std::vector<int64_t>{0, 111}));
}

TEST_F(PopupChangeAvatarTest, OwnedFramesLeaveTheLockedList) {
    GameContext& c = GameContext::GetIntance();
    c.m_LstAvatarFrame = {0, 2};
    c.m_AvatarFrameId = 2;
    Open({});
    // Owned ids are put in the locked list on purpose. SetAvatarData must take them out: {0, 1, 2,
    // 3} without the owned {0, 2} leaves {1, 3}.
    picker->m_ListLockAvatarFrameId = {0, 1, 2, 3};
    picker->SetAvatarData(1, 5);
    std::vector<int> owned, locked;
    std::vector<bool> ticks;
    for (const auto& f : picker->m_LstAvatarFrames) {
        owned.push_back(f->m_ItemKey);
        ticks.push_back(f->m_Check);
    }
    for (const auto& f : picker->m_LstLockAvatarFrames) locked.push_back(f->m_ItemKey);
    EXPECT_EQ(owned, (std::vector<int>{0, 2}));
    // The tick follows m_AvatarFrameId, which is 2, the second owned frame.
    EXPECT_EQ(ticks, (std::vector<bool>{false, true}));
    EXPECT_EQ(locked, (std::vector<int>{1, 3}));
    // The current frame again offers no save; another owned one does.
    picker->isSelectAvatarFrame = true;
    // With isSelectAvatarFrame set, the selection is handled as a frame, and saving it goes out as
    // AVATAR_FRAME_CHOOSE instead of the avatar request.
    picker->SetAvatarSelected(picker->m_LstAvatarFrames[1], true);
    EXPECT_FALSE(IsActive(kPicker + "ButtonSave"));
    picker->SetAvatarSelected(picker->m_LstAvatarFrames[0], true);
    EXPECT_TRUE(IsActive(kPicker + "ButtonSave"));
    picker->ButtonChangeClick();
    RunFrames(2);
    auto sent = SentPayloads(DataSender::AVATAR_FRAME_CHOOSE);
    ASSERT_EQ(sent.size(), 1u);
    // A frame is sent as its id alone, without the type that precedes an avatar's id. Id 0 is a
    // real frame here, not "none".
    EXPECT_EQ(sent[0].aLong(), (std::vector<int64_t>{0}));
}

// RequirementText is static and works from the item alone, so no fixture or popup is needed.
TEST(CharacterImageControlText, RequirementTextOfAnAvatarNotOwned) {
    ItemAvatar item;
    item.m_ItemName = "Kira";
    item.m_ItemDesc = "Own Kira at 5 stars";
    // With m_Require empty, the text is just the description with a fixed (0/1).
    EXPECT_EQ(CharacterImageControl::RequirementText(item), "Own Kira at 5 stars <color=green>(0/1)</color>");
    // The heading is looked up the same way as in the code under test, so the expected text holds
    // whichever language is loaded.
    const std::string head = I2LanguagesHelper::GetTranslation("LBL_AVATAR_HERO_RES_CONDITIONS");
    // The numbers are read as needed, reached and owned: {5, 2, 0} gives (0/1) after the name and
    // (2/5) after the description.
    item.m_Require = {5, 2, 0};
    EXPECT_EQ(CharacterImageControl::RequirementText(item),
              head + " Kira <color=green>(0/1)</color>\n- Own Kira at 5 stars <color=green>(2/5)</color>");
    // Now 5 of 5 is reached and the last number is 1, so the two counters become (1/1) and (5/5).
    item.m_Require = {5, 5, 1};
    EXPECT_EQ(CharacterImageControl::RequirementText(item),
              head + " Kira <color=green>(1/1)</color>\n- Own Kira at 5 stars <color=green>(5/5)</color>");
}

}  // namespace
