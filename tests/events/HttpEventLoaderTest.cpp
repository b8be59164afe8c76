#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Url.h"
#include "engine/testing/EngineFixture.h"
#include "events/EventUtils.h"
#include "events/HttpEventLoader.h"
#include "events/LibEvent.h"
#include "state/context/GameContext.h"
#include "state/context/ServerInfo.h"

namespace {

constexpr const char* kSession = "S3ss/ion&x";
const std::string kSessionEscaped = engine::EscapeURL(kSession);

class HttpEventLoaderTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameContext& context = GameContext::GetIntance();
        context.m_UserId = 42;
        context.m_Session = kSession;
        context.m_ServerGame = std::make_shared<ServerInfo>(5, "S5", "http://game.test");
        context.m_IdServer = "5";
        context.m_UrlBase = "https://ev.test:8443/api";
        HttpEventLoader::URL_BASE = "https://ev.test:8443/api";
        HttpEventLoader::URL_EVENT_LIST = "https://ev.test:8443/list/{serverId}/{userId}/{type}";
    }
};

// Builder, the relative URL it is given (the same for all), and what it must give.
struct BuilderCase {
    const char* name;
    std::function<std::string(const std::string&)> build;
    const char* expected;  // with "S" for the escaped session
};

std::string WithSession(std::string text) {
    for (size_t pos = text.find("<S>"); pos != std::string::npos; pos = text.find("<S>"))
        text.replace(pos, 3, kSessionEscaped);
    return text;
}

TEST_F(HttpEventLoaderTest, EveryBuilderFillsItsOwnPlaceholdersOnTheRoot) {
    const std::string tpl =
        "/e/{userId}/{eventId}/{serverId}/{sessionId}/{buttonPos}/{times}/{selectedItem}/{userId}";
    const BuilderCase cases[] = {
        {"detail", [](const std::string& u) { return HttpEventLoader::GetUrlEventDetail(u, 7); },
         "/e/42/7/5/{sessionId}/{buttonPos}/{times}/{selectedItem}/42"},
        {"common row",
         [](const std::string& u) { return HttpEventLoader::GetUrlGetRewardEventCommon(u, 7, 3); },
         "/e/42/7/{serverId}/<S>/3/{times}/{selectedItem}/42"},
        {"seven days",
         [](const std::string& u) { return HttpEventLoader::GetUrlGetReward7DaysLoginEvent(u, 7, 3); },
         "/e/42/7/{serverId}/<S>/3/{times}/{selectedItem}/42"},
        {"accumulated",
         [](const std::string& u) { return HttpEventLoader::GetUrlGetRewardAccumulatedEvent(u, 7, 3); },
         "/e/42/7/{serverId}/<S>/3/{times}/{selectedItem}/42"},
        {"growth fund",
         [](const std::string& u) { return HttpEventLoader::GetUrlGetRewardGrowthFundEvent(u, 7, 3); },
         "/e/42/7/{serverId}/<S>/3/{times}/{selectedItem}/42"},
        {"strike camp",
         [](const std::string& u) { return HttpEventLoader::GetUrlStrikeBattlegroundEvent(u, 7, 2); },
         "/e/42/7/{serverId}/<S>/2/{times}/{selectedItem}/42"},
        {"exchange",
         [](const std::string& u) { return HttpEventLoader::GetUrlGetRewardExchangeItemEvent(u, 7, 3, 9); },
         "/e/42/7/{serverId}/<S>/3/9/{selectedItem}/42"},
        {"hit boss", [](const std::string& u) { return HttpEventLoader::GetUrlEventHitBoss(u, 7); },
         "/e/42/7/{serverId}/<S>/{buttonPos}/{times}/{selectedItem}/42"},
        {"exchange items",
         [](const std::string& u) { return HttpEventLoader::GetUrlExchangeItemEvent(u, 7, "[5,900]&a=/b"); },
         "/e/42/7/{serverId}/<S>/{buttonPos}/{times}/%5B5%2C900%5D%26a%3D%2Fb/42"},
        {"ranking", [](const std::string& u) { return HttpEventLoader::GetUrlBXHBattlegroundEvent(u); },
         "/e/42/{eventId}/5/{sessionId}/{buttonPos}/{times}/{selectedItem}/42"},
        {"camp rewards",
         [](const std::string& u) { return HttpEventLoader::GetUrlAccumulatedRewardsBattlegroundEvent(u); },
         "/e/42/{eventId}/{serverId}/{sessionId}/{buttonPos}/{times}/{selectedItem}/42"},
        {"trip", [](const std::string& u) { return HttpEventLoader::GetUrlTripDetail(u, 7); },
         "/e/42/7/{serverId}/{sessionId}/{buttonPos}/{times}/{selectedItem}/42"},
        {"move", [](const std::string& u) { return HttpEventLoader::GetUrlMove(u); },
         "/e/{userId}/{eventId}/{serverId}/<S>/{buttonPos}/{times}/{selectedItem}/{userId}"},
        {"node reward", [](const std::string& u) { return HttpEventLoader::GetRewardNodeTrip(u); },
         "/e/{userId}/{eventId}/{serverId}/<S>/{buttonPos}/{times}/{selectedItem}/{userId}"},
        {"mission info",
         [](const std::string& u) { return HttpEventLoader::GetUrlInfoMission7DaysEvents(u); },
         "/e/42/{eventId}/5/{sessionId}/{buttonPos}/{times}/{selectedItem}/42"},
        {"discount list", [](const std::string& u) { return HttpEventLoader::GetUrlDiscountEvents(u, 7); },
         "/e/42/7/{serverId}/{sessionId}/{buttonPos}/{times}/{selectedItem}/42"},
        {"buy discount", [](const std::string& u) { return HttpEventLoader::GetUrlBuyDiscount(u, 7, 3); },
         "/e/42/7/{serverId}/<S>/3/{times}/{selectedItem}/42"},
        {"statue", [](const std::string& u) { return HttpEventLoader::GetUrlEasterPray(u); },
         "/e/{userId}/{eventId}/{serverId}/<S>/{buttonPos}/{times}/{selectedItem}/{userId}"},
    };
    for (const BuilderCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.build(tpl), HttpEventLoader::URL_BASE + WithSession(c.expected));
        // Without placeholders: root + template; an empty relative URL: the root alone.
        EXPECT_EQ(c.build("/plain/path?a=1"), HttpEventLoader::URL_BASE + "/plain/path?a=1");
        EXPECT_EQ(c.build(""), HttpEventLoader::URL_BASE);
        // The U3 rule, through every builder.
        EXPECT_EQ(c.build("HTTPS://EV.TEST:8443/x?a=1"), "HTTPS://EV.TEST:8443/x?a=1");
        EXPECT_EQ(c.build("https://evil.test/x/{sessionId}"), "");
    }
}

TEST_F(HttpEventLoaderTest, TheListUrlHasNoRootAndIsEmptyBeforeALogin) {
    EXPECT_EQ(HttpEventLoader::GetUrlListEvents(3), "https://ev.test:8443/list/5/42/3");
    HttpEventLoader::URL_EVENT_LIST.clear();
    EXPECT_EQ(HttpEventLoader::GetUrlListEvents(3), "");
}

TEST_F(HttpEventLoaderTest, AbsoluteUrlsAreUsedOnlyOnTheRootsOrigin) {
    const std::string root = "https://ev.test:8443/api";
    const struct {
        const char* url;
        const char* expected;
    } cases[] = {
        {"/rel", "https://ev.test:8443/api/rel"},
        {"rel", "https://ev.test:8443/apirel"},
        {"https://ev.test:8443/other", "https://ev.test:8443/other"},
        {"HTTPS://Ev.Test:8443/other", "HTTPS://Ev.Test:8443/other"},
        {"http://ev.test:8443/other", ""},         // another scheme
        {"https://ev.test/other", ""},             // another port (443)
        {"https://ev.test.evil:8443/other", ""},   // another host
        {"https://ev.test:8443@evil.test/x", ""},  // user information posing as the host
        {"httpfoo", ""},
        {"http:relative", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(HttpEventLoader::ResolveUrl(root, c.url), c.expected) << c.url;
    EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                             "---- Refused event URL outside the event service: https://ev.test.evil:8443"));
    // Default ports count as written.
    EXPECT_EQ(HttpEventLoader::ResolveUrl("https://ev.test/api", "https://EV.test:443/x"),
              "https://EV.test:443/x");
    // Without a root nothing absolute is trusted.
    EXPECT_EQ(HttpEventLoader::ResolveUrl("", "https://ev.test/x"), "");
}

// A relative URL is checked once joined: after a root without a final "/" it may name another host.
TEST_F(HttpEventLoaderTest, ARelativeUrlIsUsedOnlyWhenTheJoinedUrlStaysOnTheRootsOrigin) {
    const struct {
        const char* root;
        const char* url;
        const char* expected;
    } cases[] = {
        {"https://ev.test", "/x", "https://ev.test/x"},
        {"https://ev.test", "?a=1", "https://ev.test?a=1"},
        {"https://ev.test", "@evil.test/x", ""},
        {"https://ev.test", ".evil.test/x", ""},
        {"https://ev.test", ":8443/x", ""},
        {"https://ev.test:8443", "0/x", ""},
        {"https://ev.test/", "@evil.test/x", "https://ev.test/@evil.test/x"},
        {"https://ev.test/api", "@evil.test/x", "https://ev.test/api@evil.test/x"},
        {"", "events/x", ""},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.root) + " + " + c.url);
        EXPECT_EQ(HttpEventLoader::ResolveUrl(c.root, c.url), c.expected);
    }
    // The builders refuse it too, and the log names only the host it would have reached.
    HttpEventLoader::URL_BASE = "https://ev.test";
    EXPECT_EQ(HttpEventLoader::GetUrlEasterPray("@evil.test/x?s={sessionId}"), "");
    EXPECT_EQ(HttpEventLoader::GetUrlGetRewardEventCommon(".evil.test/claim", 1, 2), "");
    EXPECT_FALSE(log.Contains("evil.test/x"));
}

TEST_F(HttpEventLoaderTest, PlaceholdersAreFilledEveryTimeAndValuesAreEscapedOnce) {
    const struct {
        const char* tpl;
        std::string value;
        const char* expected;
    } cases[] = {
        {"a={code}", "AB C&d#1", "a=AB%20C%26d%231"},
        {"{code}-{code}", "x/y", "x%2Fy-x%2Fy"},
        {"none", "v", "none"},
        {"a={code}&b={wishItem}", "{wishItem}", "a=%7BwishItem%7D&b={wishItem}"},
        {"n={code}", "12345", "n=12345"},
    };
    for (const auto& c : cases) {
        std::string url = c.tpl;
        HttpEventLoader::FillPlaceholders(url, {{"{code}", c.value}});
        EXPECT_EQ(url, c.expected) << c.tpl;
    }
}

TEST_F(HttpEventLoaderTest, TheLibraryFillsInItsOrderAndFollowsANewRoot) {
    // A value cannot bring in a placeholder that is filled after it.
    const std::string url = LibEvent::ConvertUrlAllEvents(
        "/x?t={times}&u={userId}&e={eventId}&s={serverId}&k={sessionId}&ty={type}&p={buttonPos}&w={wishItem}&"
        "h={heroId}",
        "7", "{heroId}", "a b", "3", "[1,2]", "h&1");
    EXPECT_EQ(url, "https://ev.test:8443/api/x?t=%7BheroId%7D&u=42&e=7&s=5&k=" + kSessionEscaped +
                       "&ty=a%20b&p=3&w=%5B1%2C2%5D&h=h%261");
    EXPECT_EQ(LibEvent::ConvertUrlAllEvents("/{times}{type}", "", "", "", "", "", ""),
              "https://ev.test:8443/api/");
    // A second login with another root is followed at the next build.
    GameContext::GetIntance().m_UrlBase = "https://other.test/v2";
    EXPECT_EQ(LibEvent::ConvertUrlAllEvents("/a", "", "", "", "", "", ""), "https://other.test/v2/a");
    EXPECT_EQ(LibEvent::ConvertUrlAllEvents("https://ev.test:8443/a", "", "", "", "", "", ""), "");
}

TEST_F(HttpEventLoaderTest, SnowFlakeHeroIdsAreJoinedByCommas) {
    const struct {
        std::vector<int64_t> ids;
        const char* expected;
    } cases[] = {
        {{5, 9, 12}, "https://ev.test:8443/api/s?k=<S>&h=5,9,12&again=5,9,12"},
        {{}, "https://ev.test:8443/api/s?k=<S>&h=&again="},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LibEvent::CovertUrlForSnowFlake("/s?k={sessionId}&h={heroIds}&again={heroIds}", c.ids),
                  WithSession(c.expected));
}

TEST_F(HttpEventLoaderTest, EventUtilsPutsTheRootOnlyBeforeRelativeUrls) {
    const struct {
        const char* url;
        int eventId;
        const char* expected;
    } cases[] = {
        {"/d/{userId}/{serverId}/{eventId}", 9, "https://ev.test:8443/api/d/42/5/9"},
        {"https://ev.test:8443/d/{userId}", 9, "https://ev.test:8443/d/42"},
        {"HTTPS://EV.TEST:8443/d/{userId}", 9, "HTTPS://EV.TEST:8443/d/42"},
        {"https://elsewhere.test/d/{userId}", 9, ""},
        {"", 9, "https://ev.test:8443/api"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EventUtils::ReplaceUrlEventParametersWithEventId(c.url, c.eventId), c.expected) << c.url;
    EXPECT_EQ(EventUtils::ReplaceUrlEventCommonParameters("/c/{userId}/{eventId}"),
              "https://ev.test:8443/api/c/42/{eventId}");
}

TEST_F(HttpEventLoaderTest, NoBuilderWritesTheSessionToTheLog) {
    const std::string tpl = "/x/{sessionId}/{userId}/{eventId}/{buttonPos}/{times}";
    const std::vector<std::function<std::string()>> builders = {
        [&] { return HttpEventLoader::GetUrlEventDetail(tpl, 1); },
        [&] { return HttpEventLoader::GetUrlGetRewardEventCommon(tpl, 1, 2); },
        [&] { return HttpEventLoader::GetUrlGetReward7DaysLoginEvent(tpl, 1, 2); },
        [&] { return HttpEventLoader::GetUrlGetRewardAccumulatedEvent(tpl, 1, 2); },
        [&] { return HttpEventLoader::GetUrlGetRewardGrowthFundEvent(tpl, 1, 2); },
        [&] { return HttpEventLoader::GetUrlStrikeBattlegroundEvent(tpl, 1, 2); },
        [&] { return HttpEventLoader::GetUrlGetRewardExchangeItemEvent(tpl, 1, 2, 3); },
        [&] { return HttpEventLoader::GetUrlEventHitBoss(tpl, 1); },
        [&] { return HttpEventLoader::GetUrlExchangeItemEvent(tpl, 1, "[1]"); },
        [&] { return HttpEventLoader::GetUrlBXHBattlegroundEvent(tpl); },
        [&] { return HttpEventLoader::GetUrlAccumulatedRewardsBattlegroundEvent(tpl); },
        [&] { return HttpEventLoader::GetUrlTripDetail(tpl, 1); },
        [&] { return HttpEventLoader::GetUrlMove(tpl); },
        [&] { return HttpEventLoader::GetRewardNodeTrip(tpl); },
        [&] { return HttpEventLoader::GetUrlInfoMission7DaysEvents(tpl); },
        [&] { return HttpEventLoader::GetUrlDiscountEvents(tpl, 1); },
        [&] { return HttpEventLoader::GetUrlBuyDiscount(tpl, 1, 2); },
        [&] { return HttpEventLoader::GetUrlEasterPray(tpl); },
        [&] { return HttpEventLoader::GetUrlListEvents(1); },
        [&] { return EventUtils::ReplaceUrlEventParametersWithEventId(tpl, 1); },
        [&] { return LibEvent::ConvertUrlAllEvents(tpl, "1", "2", "3", "4", "5", "6"); },
        [&] {
            return LibEvent::CovertUrlForSnowFlake(tpl, {1, 2});
        },
        [&] { return HttpEventLoader::GetUrlMove("https://evil.test/{sessionId}"); },
    };
    for (const auto& build : builders) build();
    ASSERT_FALSE(log.Lines().empty());  // the exchange count and the refusal are logged
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.text.find(kSession), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find(kSessionEscaped), std::string::npos) << line.text;
    }
}

}  // namespace
