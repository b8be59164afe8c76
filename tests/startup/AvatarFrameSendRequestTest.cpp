/*
 * Checks how a frame list reply becomes the player's current frame and owned frames. The fixture
 * fills the frame table with ids 1, 2 and 5, and the test feeds replies to the static reader and
 * looks at the shared game context. The first long is the current frame and the rest are owned if
 * the table has them.
 */
#include <gtest/gtest.h>

#include "content/TableFixture.h"
#include "startup/AvatarFrameSendRequest.h"
#include "state/context/GameContext.h"
#include "state/items/ItemAvatarFrame.h"

namespace {

class AvatarFrameSendRequestTest : public TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        auto frames = std::make_shared<DbManager::List<ItemAvatarFrame>>();
        for (int id : {1, 2, 5}) {
            auto frame = std::make_shared<ItemAvatarFrame>();
            frame->m_ItemKey = id;
            frames->push_back(frame);
        }
        db().m_ListAvatarFrame = frames;
    }
};

TEST_F(AvatarFrameSendRequestTest, OwnedFramesAreThoseTheTableHas) {
    struct Case {
        std::vector<int64_t> reply;
        int current;
        std::vector<int> owned;
    } cases[] = {
        {{5}, 0, {0}},
        {{}, 0, {0}},
        {{5, 2, 99}, 5, {2}},
        // A row-count test would keep -1 and 0 and drop 5; ids outside 32 bits never match.
        {{2, -1, 0, 5, 1, 4294967297LL}, 2, {5, 1}},
    };
    for (const auto& c : cases) {
        GameContext& context = GameContext::GetIntance();
        context.isGetAllAvatarFrame = false;
        // The context outlives a case, so stale values go in first: a reader that appended would
        // leave the sevens in front.
        context.m_LstAvatarFrame = {7, 7};
        AvatarFrameSendRequest::ApplyFrameList(c.reply);
        EXPECT_TRUE(context.isGetAllAvatarFrame);
        EXPECT_EQ(context.m_AvatarFrameId, c.current) << c.reply.size();
        EXPECT_EQ(context.m_LstAvatarFrame, c.owned) << c.reply.size();
    }
}

}  // namespace
