#pragma once
// How the kept-state tests ask the stand-in server's player state and read its replies.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "PlayerState.h"
#include "net/proto/Envelope.h"
#include "net/proto/Messages.h"
#include "net/proto/PbMethodSerializer.h"

namespace e2e {

// The request payload of these numbers.
inline std::vector<uint8_t> Ask(std::vector<int64_t> numbers) {
    pbdson::CommonVector v;
    v.aLong() = std::move(numbers);
    auto bytes = pbdson::PbMethodSerializer::SerializeToBytes(v);
    return std::vector<uint8_t>(bytes->begin(), bytes->end());
}

// The numbers of a reply read as a CommonVector; none when it is not one.
template <class Reply>
std::vector<int64_t> Numbers(const Reply& reply) {
    auto v = pbdson::PbMethodSerializer::DeserializeBytes<pbdson::CommonVector>(std::span(reply.payload));
    return v ? v->aLong() : std::vector<int64_t>{};
}

// The vectors of a reply read as a ListCommonVector; none when it is not one.
template <class Reply>
pbdson::ListCommonVector List(const Reply& reply) {
    auto list =
        pbdson::PbMethodSerializer::DeserializeBytes<pbdson::ListCommonVector>(std::span(reply.payload));
    return list ? *list : pbdson::ListCommonVector{};
}

// A fresh sample player's kept state for each test, and one step of it that must be answered.
class KeptStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        m_State = devserver::PlayerState::Load(KESTROW_DATA_DIR, "player.json", &error);
        ASSERT_NE(m_State, nullptr) << error;
    }
    devserver::PlayerState::Reply Step(int action, std::vector<int64_t> numbers = {}) {
        auto reply =
            m_State->Answer(action, numbers.empty() ? std::vector<uint8_t>{} : Ask(std::move(numbers)));
        EXPECT_TRUE(reply.has_value()) << action;
        return reply ? std::move(*reply) : devserver::PlayerState::Reply{};
    }
    std::shared_ptr<devserver::PlayerState> m_State;
};

}  // namespace e2e
