#include <gtest/gtest.h>

#include <thread>

#include "engine/Debug.h"
#include "engine/Event.h"
#include "engine/testing/LogCapture.h"

using namespace engine;

TEST(Debug, MinLevelDropsLowerLines) {
    engine::testing::LogCapture log;
    Debug::SetMinLevel(LogType::Warning);
    Debug::Log("quiet");
    Debug::LogWarning("loud");
    Debug::LogError("louder");
    Debug::Reset();
    EXPECT_FALSE(log.Contains("quiet"));
    EXPECT_TRUE(log.Contains(LogType::Warning, "loud"));
    EXPECT_TRUE(log.Contains(LogType::Error, "louder"));
}

TEST(Debug, DebugLinesShowOnlyBelowTheDefaultLevel) {
    engine::testing::LogCapture log;
    Debug::LogDebug("detail");
    Debug::Log("info");
    EXPECT_FALSE(log.Contains("detail"));
    EXPECT_TRUE(log.Contains(LogType::Info, "info"));
    Debug::SetMinLevel(LogType::Debug);
    Debug::LogDebug("detail shown");
    Debug::Reset();
    EXPECT_TRUE(log.Contains(LogType::Debug, "detail shown"));
    EXPECT_STREQ(LogTypeName(LogType::Debug), "Debug");
}

TEST(Debug, OtherThreadLinesArriveOnDelivery) {
    engine::testing::LogCapture log;
    std::thread([] { Debug::Log("from worker"); }).join();
    EXPECT_FALSE(log.Contains("from worker"));
    Debug::DeliverPending();
    EXPECT_TRUE(log.Contains(LogType::Info, "from worker"));
}

TEST(Event, ListenerRemovedDuringInvokeStillGetsThisCallAndThrowingOneIsLogged) {
    engine::testing::LogCapture log;
    Event<int> ev;
    int seen = 0;
    Event<int>::Id second = 0;
    ev.AddListener([&](int) {
        ev.RemoveListener(second);
        throw std::runtime_error("boom");
    });
    second = ev.AddListener([&](int v) { seen += v; });
    ev.Invoke(3);
    EXPECT_EQ(seen, 3);
    EXPECT_TRUE(log.Contains(LogType::Exception, "boom"));
    ev.Invoke(3);
    EXPECT_EQ(seen, 3);
}

TEST(Debug, AnExcerptHoldsTheSizeAndTheFirstBytesEscaped) {
    struct Case {
        std::string data;
        size_t first;
        const char* excerpt;
    };
    const Case cases[] = {
        {"", 8, "0 bytes: \"\""},
        {"{\"a\":1}", 64, "7 bytes: \"{\\\"a\\\":1}\""},
        {std::string("a\0b\nc\xff\\", 7), 64, "7 bytes: \"a\\x00b\\x0ac\\xff\\\\\""},
        {std::string(100u << 20, 'x'), 4, "104857600 bytes: \"xxxx...\""},
    };
    for (const Case& c : cases) EXPECT_EQ(Debug::Excerpt(c.data, c.first), c.excerpt);
}
