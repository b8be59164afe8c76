#pragma once
// The player's recent battles in one arena, with replay, the opponent's profile and the revenge offer.
#include <cstdint>
#include <vector>

#include "arena/ArenaBattleRecord.h"
#include "arena/ArenaType.h"
#include "engine/Ref.h"
#include "frame/base/BasePopup.h"

namespace engine {
class ScrollView;
}
class VerticalPoolGroup;

class PopupArenaBattleRecord : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Arena/PopupArenaBattleRecord";
    static constexpr float kLoadDelaySeconds = 0.1f;
    static constexpr const char* kProfilePopupName = "PopupPlayerInfoNew(Clone)";

    // Sets the type and asks the records 0.1 s later.
    static PopupArenaBattleRecord* ShowUp(ArenaType arenaType);
    static void RegisterTemplate();

    // The same on an open popup.
    void LoadRecord(ArenaType arenaType);
    void ButtonCloseClick();

    void Start() override;
    // The record reply of the popup's own type; 97, the replay; 119 while no profile is open, the
    // revenge offer.
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    // The record reply id the popup's type asks for: 329, 337, 1021, 1041, or 551 for any other type.
    static int RecordReplyOf(ArenaType arenaType);
    // The battle mode and return scene of a replay from this type's popup.
    static const ArenaTypeInfo& ReplayRowOf(ArenaType arenaType);

    ArenaType m_ArenaType = ArenaType::CRYSTAL_CROWN;
    std::vector<ArenaBattleRecord> m_Records;
    engine::Ref<VerticalPoolGroup> m_PoolGroup;
    engine::Ref<engine::ScrollView> m_ScrollRect;
    // The opponent of a revenge; no screen sets it.
    int m_idOppToBattle = -1;

private:
    void RequestRecords();
    void OnRecords(const engine::Bytes* data);
    void OnReplay(const engine::Bytes* data);
    void OfferRevenge(const engine::Bytes* data);
};
