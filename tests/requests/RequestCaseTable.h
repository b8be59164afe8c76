#pragma once
// Table-driven request tests: each row calls one DataSender method and names the single action it must
// put on the wire (through the real controller, see RequestTestSupport.h) and the log lines the call
// writes, exactly and in order (none for most requests).
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Debug.h"
#include "requests/RequestTestSupport.h"

namespace requesttest {

struct RequestCase {
    std::string name;
    std::function<void(DataSender&)> send;
    ExpectedAction expected;
    std::vector<std::string> logLines = {};
};

inline ExpectedAction NoPayload(int32_t id) {
    ExpectedAction expected;
    expected.id = id;
    return expected;
}

inline ExpectedAction Longs(int32_t id, std::vector<int64_t> aLong, std::vector<std::string> aString = {}) {
    ExpectedAction expected;
    expected.id = id;
    expected.kind = Payload::Common;
    expected.aLong = std::move(aLong);
    expected.aString = std::move(aString);
    return expected;
}

inline ExpectedAction Vectors(int32_t id, std::vector<pbdson::CommonVector> aVector) {
    ExpectedAction expected;
    expected.id = id;
    expected.kind = Payload::List;
    expected.aVector = std::move(aVector);
    return expected;
}

// head followed by tail: the numbers of a request whose list argument comes after its others.
inline std::vector<int64_t> Then(std::vector<int64_t> head, const std::vector<int64_t>& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

class RequestTableTest : public RequestFixture {
protected:
    // Runs the rows one frame each, so every row's batch holds its action alone.
    void ExpectEach(const std::vector<RequestCase>& cases) {
        for (const RequestCase& c : cases) {
            SCOPED_TRACE(c.name);
            log.Clear();
            c.send(*sender);
            std::vector<std::string> written;
            for (const auto& line : log.Lines()) written.push_back(line.text);
            EXPECT_EQ(written, c.logLines) << "log lines of the call";
            EXPECT_TRUE(Matches(SentOne(), c.expected));
        }
    }
};

}  // namespace requesttest
