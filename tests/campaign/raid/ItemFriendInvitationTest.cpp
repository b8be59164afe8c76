// A friend's avatar tap opens the profile with the friend's frame, team and pets and a send-mail button.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "arena/PopupPlayerInfoNew.h"
#include "campaign/raid/ItemFriendInvitation.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "formation/PetModel.h"
#include "frame/ServerFeedbackFixture.h"
#include "heroes/HeroesLineup.h"
#include "heroes/PlayerAvatar.h"
#include "net/proto/Envelope.h"
#include "net/proto/Messages.h"
#include "state/DbFixture.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/models/FriendModel.h"
#include "state/models/HeroModel.h"

namespace {

class ItemFriendInvitationTest : public ServerFeedbackFixture {
protected:
    // The base fixture is set up first, and the templates are registered here because the test
    // instantiates the cell by its kTemplatePath.
    void SetUp() override {
        ServerFeedbackFixture::SetUp();
        dbfixture::UseKeyTexts({"LBL_SEND_MSG"});
        ItemCellTemplates::RegisterAll();
        LineUp::RegisterTemplate();
        PopupPlayerInfoNew::RegisterTemplate();
        ItemFriendInvitation::RegisterTemplate();
    }
};

TEST_F(ItemFriendInvitationTest, AvatarTapOpensTheFriendsProfile) {
    pbdson::PbUser user;
    user.set_id(501);
    // The name carries markup tags on purpose: the cell and the popup must both show them
    // literally.
    user.set_name("<b>F501</b>");
    user.set_level(44);
    user.avatar() = {1, 190};
    pbdson::CommonVector info;
    info.aLong() = {0, 0, 0};
    user.set_info(info);
    // The frame id travels as the first number of userInfo, so the 6 here is what the popup must
    // report as m_AvatarFrameId.
    pbdson::CommonVector frame;
    frame.aLong() = {6};
    user.set_userInfo(frame);
    auto model = std::make_shared<FriendModel>(user);
    for (int i = 0; i < 6; ++i) {
        auto hero = std::make_shared<HeroModel>();
        hero->genWeapon = 1;
        model->listHero.push_back(hero);
    }
    // The first argument is the pet id; the popup's first pet model must return the same 7.
    model->lstPetModel.push_back(std::make_shared<PetModel>(int64_t{7}, 2, 123, -1));

    auto* cell =
        engine::Instantiate(engine::Resources::LoadTemplate(ItemFriendInvitation::kTemplatePath), canvas)
            ->Get<ItemFriendInvitation>();
    cell->InitData(model);
    EXPECT_EQ(cell->m_NameUser->displayedText(), "<b>F501</b>");
    // A tap on the avatar picture, through the event system.
    EXPECT_EQ(engine::SceneObject::FindFirst<PopupPlayerInfoNew>(), nullptr);
    // The popup was absent just before, so finding one afterwards ties it to this tap. The press
    // is held across one frame, and two more run after the release before the popup is looked up.
    PressAt(CenterOf(cell->avatar->sceneObject()->path()));
    RunFrames(1);
    Release();
    RunFrames(2);

    auto* popup = engine::SceneObject::FindFirst<PopupPlayerInfoNew>();
    // This has to be an ASSERT, since the lines below dereference the pointer.
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->m_TextPlayername->displayedText(), "<b>F501</b>");
    EXPECT_EQ(popup->m_Data.m_AvatarFrameId, 6);
    ASSERT_EQ(popup->m_Rows.size(), 1u);
    EXPECT_EQ(popup->m_Data.GetPetModel(0)->m_PetId, 7);
    EXPECT_TRUE(popup->m_GroupAction->activeSelf());
    // The button text is expected as the key in braces, the key named in SetUp, so no translation
    // matters here.
    EXPECT_EQ(popup->m_GroupAction->GetChild(1)->GetChild(0)->Get<engine::Text>()->text(), "{LBL_SEND_MSG}");
}

}  // namespace
