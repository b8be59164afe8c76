/*
 * Deals the offered relics face down, raises and turns them one by one, and lets the player pick
 * one. ShowUp opens the popup and passes the relic ids to SetListRelic, which needs the cards that
 * Awake collected. A click stores the index of the card, the confirm button sends that index, and
 * the reply event closes the popup and runs m_CloseCb. The card list, the resting places and the
 * selection all share this one index.
 */
#pragma once
// The relics a won battle offers: dealt as cards, one chosen and sent by its position (613).
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "engine/Types.h"
#include "frame/base/BasePopup.h"
#include "modes/labyrinth/MFHeroInfo.h"
#include "modes/labyrinth/MFMapData.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine
class MFCardRelic;

class PopupMFSelectRelic : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Vuzivadida/PopupMFSelectRelic";
    static constexpr int kCardSlots = 3;
    // Matches the entrance of three cards: the last starts at 0.1 + 2 * 0.2 = 0.5 s, rises for 0.5
    // and turns after another 0.5, at 1.5 s. Change it along with the delays below or the number
    // of slots.
    static constexpr float kBlockSeconds = 1.5f;
    static constexpr float kFirstDelay = 0.1f;
    static constexpr float kDelayStep = 0.2f;
    static constexpr float kRiseSeconds = 0.5f;
    static constexpr float kTurnDelay = 0.5f;

    static void RegisterTemplate();
    // Under the top canvas; deals the offered relics and keeps the floor and the heroes. The caller sets
    // m_CloseCb.
    static PopupMFSelectRelic* ShowUp(const std::vector<int>& listRelicIdToSelect,
                                      std::shared_ptr<MFMapData> mapData,
                                      const std::vector<std::shared_ptr<MFHeroInfo>>& lstPlayerMfHero);

    void Awake() override;
    void Start() override;
    void ClosePopup() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    void SetExtraData(std::shared_ptr<MFMapData> mapData,
                      const std::vector<std::shared_ptr<MFHeroInfo>>& lstPlayerMfHero);
    // Deals min(offered, slots) cards in order; unused slots hide.
    void SetListRelic(const std::vector<int>& listRelicIdToSelect);
    void OnCardClick(int cardId);
    void ButtonConfirmClick();
    void ButtonHeroesClick();
    void ButtonBagClick();
    bool IsBlockClick() const { return _onBlockClick; }
    int SelectedCard() const { return _cardIdSelected; }

    // Filled by Awake; the position in it is the card id.
    std::vector<engine::Ref<MFCardRelic>> m_ListCardRelic;
    engine::Ref<engine::SceneObject> m_GoCards;
    engine::Ref<engine::SceneObject> m_GoPointHideCard;
    engine::Ref<engine::SceneObject> m_GoButtonConfirm;
    engine::Ref<engine::SceneObject> m_GoBoxDesc;
    engine::Ref<engine::Text> m_TextDesc;
    std::function<void()> m_CloseCb;
    std::vector<int> _lstRelicIdToSelect;
    std::vector<std::shared_ptr<MFHeroInfo>> _lstPlayerMfHero;
    std::shared_ptr<MFMapData> _mapDataCurrent;

private:
    void BlockClickEvent(float seconds);
    void DealCard(MFCardRelic* card, int index, int relicId);

    bool _onBlockClick = false;
    bool _closed = false;
    // Index into m_ListCardRelic, or -1 while nothing is chosen, which also keeps
    // ButtonConfirmClick from sending.
    int _cardIdSelected = -1;
    // Local resting place per card, parallel to m_ListCardRelic.
    std::vector<engine::Vec3> m_RestPositions;
};
