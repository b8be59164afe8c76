#pragma once
// The shelter mission panel (template 12): the player gives heroes of the collection, and possibly
// consumables, for a reward. Offers are hero figures on a paged board of fixed slots; an offer opens
// PopupShelterExchangeHero, and the heroes the server accepts leave the collection with their gear
// back in the bag.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "eventtemplates/KvGameEventBehavior.h"
#include "items/fusion/HeroMaterialRequirement.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class DotIndicator;
class KvShelterHero;
class TextCountdown;

// One offer of the board.
class KvHeroExchangeElement {
public:
    int m_ItemId = 0;
    int m_HeroKey = 0;
    std::vector<int64_t> m_ListDataReward;
    std::vector<int64_t> m_ListDataHeroRequire;  // groups of 7: count, then three (type, value) pairs
    std::vector<int64_t> m_ListDataItemRequire;  // consumables, reward-preview layout
    std::string m_StrAction;
    std::string m_UrlNext;  // empty: the offer cannot be taken
};

class KvShelterMissionEvent : public KvGameEventBehavior {
public:
    static constexpr const char* kTemplatePath = "Prefabs/KvEvent/KvShelterMissionEvent";
    static constexpr size_t kRequirementSize = 7;
    static constexpr int64_t kHeroKind = 5;  // the hero kind of a reward list

    // The class's id block, taken at first use in a run.
    static int SV_STARTER();
    static int SV_LOAD_EVENT_DETAIL() { return SV_STARTER() + 1; }
    static int SV_EXCHANGE_HERO() { return SV_STARTER() + 2; }

    // The offers of a detail reply, in board order; none for a text that is not a JSON object.
    static std::vector<KvHeroExchangeElement> ParseOffers(const std::string& strJson);
    // One requirement per whole group of 7 numbers; a shorter rest is ignored.
    static std::vector<HeroMaterialRequirement> ReadHeroRequirements(const std::vector<int64_t>& numbers);
    // [5, id, 5, id, ...] as JSON array text, every id at its full width.
    static std::string SelectionOf(const std::vector<int64_t>& heroIds);

    void SetEventInfo(KvEventHeadlineInfo* eventHeadlineInfo) override;
    void ProcessKEvent(int serviceId, const engine::Bytes* data) override;

    void ClearContent();
    void ReloadEvent();
    void ParseEventDetail(const std::string& strJson);
    void LoadPage(int pageIdx);
    void ButtonNextClick();
    void ButtonPrevClick();
    void ExchangeHeroClick(const KvHeroExchangeElement& offer);
    // The popup's submit: sends the exchange of these heroes for the offer.
    void SendExchange(const KvHeroExchangeElement& offer, const std::vector<int64_t>& heroIds);

    int PageSize() const { return static_cast<int>(m_ListGoShelterHero.size()); }

    engine::Ref<engine::SceneObject> m_GoContent;
    engine::Ref<engine::Image> m_ImageBgr;
    engine::Ref<engine::Text> m_TextTimeCaption;
    engine::Ref<TextCountdown> m_CountdownText;
    engine::Ref<DotIndicator> m_DotIndicator;
    engine::Ref<engine::SceneObject> m_GoButtonNext;
    engine::Ref<engine::SceneObject> m_GoButtonPrev;
    std::vector<engine::Ref<KvShelterHero>> m_ListGoShelterHero;
    std::vector<KvHeroExchangeElement> _listExchangeHeroElement;
    int _totalPage = 0;
    int _currentPageIdx = 0;
    std::vector<int64_t> _listSendHeroId;

private:
    void OnExchangeReply(const std::string& body);
};
