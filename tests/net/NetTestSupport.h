#pragma once
// Shared helpers of the network tests: a controller whose push hooks record the pass, a handler that
// records what it is handed, and envelope helpers.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Types.h"
#include "frame/base/MonoEventHandler.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"

namespace nettest {

// One line per call, in call order: "pre 8000", "package 8000", "<label> 8000".
inline std::vector<std::string>& Events() {
    static std::vector<std::string> events;
    return events;
}

class SpyController : public NetworkController {
public:
    void PreProcessKEvent(int eventId, const engine::Bytes*) override {
        Events().push_back("pre " + std::to_string(eventId));
    }
    void ProcessPackageEvent(int action, const engine::Bytes*) override {
        Events().push_back("package " + std::to_string(action));
    }
};

struct Received {
    int id;
    std::optional<engine::Bytes> data;
};

class Recorder : public MonoEventHandler {
public:
    void ProcessKEvent(int eventId, const engine::Bytes* data) override {
        got.push_back({eventId, data ? std::optional<engine::Bytes>(*data) : std::nullopt});
        Events().push_back(label + " " + std::to_string(eventId));
        if (onEvent) onEvent(eventId);
    }
    std::vector<int> ids() const {
        std::vector<int> out;
        for (const auto& r : got) out.push_back(r.id);
        return out;
    }

    std::string label = "h";
    std::vector<Received> got;
    std::function<void(int)> onEvent;
};

inline pbdson::PbAction Action(int id, std::optional<engine::Bytes> data = std::nullopt) {
    pbdson::PbAction a;
    a.set_actionId(id);
    a.set_data(std::move(data));
    return a;
}

inline pbdson::CommonVector Longs(std::vector<int64_t> values) {
    pbdson::CommonVector v;
    v.aLong() = std::move(values);
    return v;
}

// A ListCommonVector of number vectors in order, as a reply's data.
inline engine::Bytes LongLists(std::vector<std::vector<int64_t>> vectors) {
    pbdson::ListCommonVector list;
    for (auto& v : vectors) list.aVector().push_back(Longs(std::move(v)));
    return NetworkController::Selialize(list);
}

inline engine::Bytes ResponseBytes(std::vector<pbdson::PbAction> actions) {
    pbdson::ResponseData response;
    response.aAction() = std::move(actions);
    return NetworkController::Selialize(response);
}

}  // namespace nettest
