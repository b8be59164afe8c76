// The send paths: actions leave through the controller found when the kept one is gone, a missing
// controller drops the request with a line naming only its id, and the inventory's hero refresh keeps
// 64-bit ids whole.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/SceneObject.h"
#include "requests/DataSender.h"
#include "requests/RequestTestSupport.h"

using namespace requesttest;

namespace {

class DataSenderTest : public RequestFixture {};

TEST_F(DataSenderTest, TheHeroRefreshSendsEveryIdWholeAndAnEmptyListAsAnEmptyVector) {
    const int64_t big = (int64_t{1} << 33) + 5;
    sender->HeroRequestInfo(std::vector<int64_t>{big, -3, 7});
    EXPECT_TRUE(Matches(SentOne(), {DataSender::HERO_UPDATE_INFO, Payload::Common, {big, -3, 7}}));
    sender->HeroRequestInfo(std::vector<int64_t>{});
    EXPECT_TRUE(Matches(SentOne(), {DataSender::HERO_UPDATE_INFO, Payload::Common}));
}

TEST_F(DataSenderTest, NoPayloadIsNotAnEmptyPayload) {
    sender->SendProtoPackage(DataSender::HERO_LIST);
    const pbdson::CommonVector empty;
    sender->SendProtoPackage(DataSender::HERO_LIST, &empty);
    SentRequests sent = Flush();
    ASSERT_EQ(sent.actions.size(), 2u);
    EXPECT_TRUE(Matches(sent.actions[0], {DataSender::HERO_LIST, Payload::None}));
    EXPECT_FALSE(Matches(sent.actions[0], {DataSender::HERO_LIST, Payload::Common}));
    EXPECT_TRUE(Matches(sent.actions[1], {DataSender::HERO_LIST, Payload::Common}));
}

TEST_F(DataSenderTest, AGoneControllerIsReplacedByTheCurrentOneOrTheRequestIsDroppedWithItsIdOnly) {
    // A network object made later (a new run of the template) takes over once the first is destroyed.
    engine::SceneObject* first = sender->m_NetworkController->sceneObject();
    engine::Destroy(first);
    RunFrames(1);
    EXPECT_FALSE(sender->m_NetworkController);
    sender->LoginByAccount("kit", "Pw-9xq2");
    EXPECT_TRUE(
        log.Contains(engine::LogType::Error, "----- ERROR: no network controller, service dropped: 7891"));
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find("Pw-9xq2"), std::string::npos);
    sender->SendProtoPackage(DataSender::HERO_LIST);
    EXPECT_TRUE(
        log.Contains(engine::LogType::Error, "----- ERROR: no network controller, action dropped: 200"));

    engine::SceneObject* second = engine::SceneObject::Create("NetworkController");
    second->Add<NetworkController>()->m_UrlGameServer = "http://game.test";
    sender->SendProtoPackage(DataSender::HERO_LIST);
    EXPECT_EQ(sender->m_NetworkController.get(), second->Get<NetworkController>());
    EXPECT_TRUE(Matches(SentOne(), {DataSender::HERO_LIST, Payload::None}));
}

}  // namespace
