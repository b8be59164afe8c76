// The kept player's side of the broken-space battles and the event service's hero exchange.
#include <span>

#include "PlayerState.h"
#include "net/proto/Envelope.h"
#include "net/proto/PbMethodSerializer.h"

namespace devserver {

// Broken-space requests are decoded into rows of numbers and passed to m_brokenSpace with the kept
// consumables and a callback into GrantPreview, so their rewards land in the player's own totals.
// That path takes no lock here, while the stage query and the hero exchange lock m_mutex
// themselves.
PlayerState::Reply PlayerState::BrokenSpaceAnswer(int actionId, const std::vector<uint8_t>& request) {
    std::vector<std::vector<int64_t>> asked;
    if (!request.empty())
        if (auto list = pbdson::PbMethodSerializer::DeserializeBytes<pbdson::ListCommonVector>(
                std::span(request.data(), request.size())))
            for (const auto& v : list->aVector()) asked.push_back(v.aLong());
    BagState::Reply reply = m_brokenSpace.Answer(
        actionId, asked, m_consumables,
        [this](const std::vector<int64_t>& goods, int64_t times) { return GrantPreview(goods, times); });
    return Reply{reply.actionId, std::move(reply.payload)};
}

int PlayerState::BrokenSpaceStage(int eventId) const {
    std::lock_guard lock(m_mutex);
    return m_brokenSpace.CurrentStage(eventId);
}

bool PlayerState::GiveEventHeroes(const std::vector<int64_t>& heroIds) {
    std::lock_guard lock(m_mutex);
    // Ownership is checked for the whole list before the first removal, so one hero not owned
    // leaves heroes and bag as they were.
    for (int64_t id : heroIds)
        if (!m_heroes.Find(id)) return false;
    for (int64_t id : heroIds) {
        m_heroes.RemoveGear(id, m_bag);
        m_heroes.Remove(id);
    }
    return true;
}

}  // namespace devserver
