#pragma once

// The envelope of every game-server exchange and the generic payloads. The client writes only these.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "net/proto/Message.h"
#include "net/proto/SharedBytes.h"

namespace pbdson {

// One action, up or down: the service id and the serialized payload.
class PbAction final : public Message {
public:
    static constexpr int32_t kTypeKey = 19;

    // the service id: the request or event number
    int32_t actionId() const { return actionId_; }
    void set_actionId(int32_t value) { actionId_ = value; }
    // the payload: the serialized bytes of one message whose type the action id fixes; absent when the action
    // has no payload. A decoded action's payload is a slice of the reply it came in.
    const std::optional<SharedBytes>& data() const { return data_; }
    void set_data(std::optional<SharedBytes> value) { data_ = std::move(value); }

private:
    template <class>
    friend struct FieldTable;

    int32_t actionId_ = 0;
    std::optional<SharedBytes> data_;
};

// One request body: the session and the actions queued in one frame.
class RequestData final : public Message {
public:
    static constexpr int32_t kTypeKey = 50;

    // the session token of the logged-in player
    const std::string& session() const { return session_; }
    void set_session(std::string value) { session_ = std::move(value); }
    // the queued actions, in the order they were queued
    std::vector<PbAction>& actions() { return actions_; }
    const std::vector<PbAction>& actions() const { return actions_; }

private:
    template <class>
    friend struct FieldTable;

    std::string session_;
    std::vector<PbAction> actions_;
};

// One reply body: the actions to handle, replies and server pushes alike, in order.
class ResponseData final : public Message {
public:
    static constexpr int32_t kTypeKey = 51;

    // the actions the server returns, in the order they are to be handled: replies to the batch and server
    // pushes alike
    std::vector<PbAction>& aAction() { return aAction_; }
    const std::vector<PbAction>& aAction() const { return aAction_; }

private:
    template <class>
    friend struct FieldTable;

    std::vector<PbAction> aAction_;
};

// The generic payload: positional lists of numbers and texts whose meaning the action id fixes.
class CommonVector final : public Message {
public:
    static constexpr int32_t kTypeKey = 8;

    // the numbers, in positional order
    std::vector<int64_t>& aLong() { return aLong_; }
    const std::vector<int64_t>& aLong() const { return aLong_; }
    // the texts, in positional order
    std::vector<std::string>& aString() { return aString_; }
    const std::vector<std::string>& aString() const { return aString_; }

private:
    template <class>
    friend struct FieldTable;

    std::vector<int64_t> aLong_;
    std::vector<std::string> aString_;
};

// Grouped arguments or rows: one CommonVector per group.
class ListCommonVector final : public Message {
public:
    static constexpr int32_t kTypeKey = 12;

    // one CommonVector per row or per argument group
    std::vector<CommonVector>& aVector() { return aVector_; }
    const std::vector<CommonVector>& aVector() const { return aVector_; }

private:
    template <class>
    friend struct FieldTable;

    std::vector<CommonVector> aVector_;
};

// Several tables: one ListCommonVector per table.
class BigListCommonVector final : public Message {
public:
    static constexpr int32_t kTypeKey = 1;

    // one ListCommonVector per table
    std::vector<ListCommonVector>& bigVector() { return bigVector_; }
    const std::vector<ListCommonVector>& bigVector() const { return bigVector_; }

private:
    template <class>
    friend struct FieldTable;

    std::vector<ListCommonVector> bigVector_;
};

}  // namespace pbdson
