#pragma once
// The rivals of one arena five at a time from the shared rival manager of its type; a refresh shows
// the next five and asks for a new search once they are used up.
#include "arena/ArenaType.h"
#include "engine/Ref.h"
#include "frame/base/BasePopup.h"

namespace engine {
class ScrollView;
class Text;
}  // namespace engine
class ArenaRivalManager;
class VerticalPoolGroup;

class PopupArenaRival : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Arena/PopupArenaRival";
    static constexpr float kShowDelaySeconds = 0.1f;

    // The popup for the type and ticket cost; the next rivals show 0.1 s later. The power is not used.
    static PopupArenaRival* ShowUp(ArenaType arenaType, int power, int ticketPerBattle);
    static void RegisterTemplate();

    // The same on an open popup.
    void SetData(ArenaType arenaType, int ticketPerBattle);
    void ButtonRefreshClick() { GetNextArenaRival(); }
    void ButtonCloseClick();
    void Start() override;
    // Search replies 333, 341 and 553 replace the rival manager of their own arena.
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    // The next chunk of the type's rivals, or a new search when none is left.
    void GetNextArenaRival();
    // The rival manager slot of a type: crystal crown (1), trial (2), all-stars for any other.
    static std::shared_ptr<ArenaRivalManager>& ManagerOf(ArenaType arenaType);

    ArenaType m_ArenaType = ArenaType::CRYSTAL_CROWN;
    int m_TicketPerBattle = 1;
    engine::Ref<VerticalPoolGroup> m_PoolGroup;
    engine::Ref<engine::ScrollView> m_ScrollRect;
    engine::Ref<engine::Text> m_TextPower;

private:
    void SendSearch();
    void OnSearch(int eventId, const engine::Bytes* data);
};
