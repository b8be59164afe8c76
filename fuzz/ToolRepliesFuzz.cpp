// What the game server sends the tool battle scene: the status (820), the roster (825), the treasure
// rows of a team save (828) and the stored workspace text (827). The first byte picks the reader, the
// rest is its input.
#include <string>

#include "FuzzSupport.h"
#include "battle/JSONClass.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "net/proto/Messages.h"
#include "tools/DataCacheToServe.h"
#include "tools/HeroBattleToolData.h"
#include "tools/ToolFormationDynamicV2.h"

namespace {

using Reader = void (*)(const engine::Bytes& body);

// The position in this table is part of the input format: a first byte of 6 gives 6 % 4 = 2, the
// treasure rows. Moving or adding a reader changes what saved inputs test. The lambdas capture
// nothing, which lets them convert to plain function pointers.
constexpr Reader kReaders[] = {
    [](const engine::Bytes& body) {
        auto reply = NetworkController::ParsePb<pbdson::ListCommonVector>(&body);
        // The list may parse and still be empty, so this guards the [0] below.
        if (!reply || reply->aVector().empty()) return;
        HeroBattleToolData store;
        // mStatus is followed only after SetStatus has returned true.
        if (store.SetStatus(reply->aVector()[0])) (void)store.mStatus->Price();
    },
    [](const engine::Bytes& body) {
        auto reply = NetworkController::ParsePb<pbdson::PbListHero>(&body);
        if (!reply) return;
        HeroBattleToolData store;
        // One reply serves both calls: the heroes are added first, then the equipment is updated
        // on the same store.
        store.BattleTestListAdd(*reply);
        store.UpdateEquipment(*reply);
    },
    [](const engine::Bytes& body) {
        auto reply = NetworkController::ParsePb<pbdson::ListCommonVector>(&body);
        if (!reply) return;
        HeroBattleToolData store;
        // Adding an empty roster comes before m_Heroes is dereferenced in the call below.
        store.BattleTestListAdd(pbdson::PbListHero());
        if (auto team = ToolFormationDynamicV2::BuildSavedTeam(*reply, {1, 0, 2, 0, 0, 0}, "7", "team",
                                                               *store.m_Heroes))
            (void)team->ToJSONObject().ToString();
    },
    [](const engine::Bytes& body) {
        auto reply = NetworkController::ParsePb<pbdson::CommonVector>(&body);
        if (!reply || reply->aString().empty()) return;
        if (auto workspace = DataCacheToServe::FromStoredText(reply->aString()[0]))
            (void)workspace->ToStoredText();
    },
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Leaves before Restart, so an empty input neither reads data[0] nor skips a Stop that is due.
    if (size < 1) return 0;
    fuzzsupport::Restart();
    const engine::Bytes body = fuzzsupport::Bytes(data + 1, size - 1);
    kReaders[data[0] % (sizeof(kReaders) / sizeof(kReaders[0]))](body);
    fuzzsupport::Stop();
    return 0;
}
