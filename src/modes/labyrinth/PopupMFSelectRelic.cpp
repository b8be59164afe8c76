// The relics a won battle offers: dealt as cards, one chosen and sent by its position (613).
#include "modes/labyrinth/PopupMFSelectRelic.h"

#include <algorithm>
#include <string>
#include <utility>

#include "content/DbManager.h"
#include "engine/Debug.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/sound/SoundManager.h"
#include "modes/labyrinth/MFCardRelic.h"
#include "modes/labyrinth/MFPopupTemplates.h"
#include "modes/labyrinth/PopupMFPlayerHeroes.h"
#include "modes/labyrinth/PopupMFPlayerRelics.h"
#include "requests/DataSender.h"
#include "state/context/GameContext.h"

namespace {

// Relic id as the table has it, or a default record carrying the id.
std::shared_ptr<MFRelicInfo> RelicOrDefault(int relicId) {
    // A table row wins. The fallback record carries the asked id with its other fields at their
    // defaults, so the caller can pass the result on without a null check.
    if (auto row = DbManager::GetInstance().GetMfRelicInfo(relicId)) return row;
    engine::Debug::LogError("---------- Relic id not found: " + std::to_string(relicId));
    auto relic = std::make_shared<MFRelicInfo>();
    relic->m_RelicId = relicId;
    return relic;
}

// Brings one card up from its hidden place, then turns it face up. It is a coroutine that outlives
// the call in DealCard, so its arguments are taken by value. The card at index 1 gets a delay of
// 0.3 s: it starts to rise at 0.3, rests at 0.8 and turns at 1.3.
engine::Routine RiseAndTurn(engine::Ref<MFCardRelic> card, float delay, engine::Vec3 rest, int relicId) {
    co_await engine::WaitForSeconds{delay};
    // The popup and its cards can be destroyed during a wait, so the reference is tested again
    // after each one.
    if (!card) co_return;
    engine::tween::LocalMove(card->transform(), rest, PopupMFSelectRelic::kRiseSeconds)
        .SetEase(engine::Ease::OutBack);
    // The move is started but not awaited, so this wait covers the 0.5 s rise itself plus a 0.5 s
    // pause before the turn.
    co_await engine::WaitForSeconds{PopupMFSelectRelic::kRiseSeconds + PopupMFSelectRelic::kTurnDelay};
    if (!card) co_return;
    // The relic is looked up at the turn, not at the deal, so a missing id is logged when its card
    // opens.
    card->PlayOpenCard(RelicOrDefault(relicId));
    SoundManager::GetInstance().PlaySound("_Sfx/flag_settle");
}

}  // namespace

// Opens the popup and hands it its data, or returns null when it cannot be opened. Awake must have
// collected the cards before SetListRelic runs, as dealing goes over that list.
PopupMFSelectRelic* PopupMFSelectRelic::ShowUp(
    const std::vector<int>& listRelicIdToSelect, std::shared_ptr<MFMapData> mapData,
    const std::vector<std::shared_ptr<MFHeroInfo>>& lstPlayerMfHero) {
    auto* popup = ShowPopup<PopupMFSelectRelic>(kTemplatePath);
    if (!popup) return nullptr;
    popup->SetListRelic(listRelicIdToSelect);
    popup->SetExtraData(std::move(mapData), lstPlayerMfHero);
    return popup;
}

// Collects the cards in child order. That order becomes the card index used for dealing, for
// selection and in the request, so reordering the children of Cards changes which position is
// sent.
void PopupMFSelectRelic::Awake() {
    BasePopup::Awake();
    m_ListCardRelic.clear();
    m_RestPositions.clear();
    if (!m_GoCards) return;
    for (int i = 0; i < m_GoCards->childCount(); ++i)
        if (auto* card = m_GoCards->GetChild(i)->Get<MFCardRelic>()) {
            m_ListCardRelic.emplace_back(card);
            // Pushed together with the card, so both vectors share one index. The place is
            // recorded here, before DealCard moves the card out of view.
            m_RestPositions.push_back(card->transform()->localPosition());
        }
}

// Nothing is selected yet, so the description and the confirm button stay hidden until OnCardClick
// shows them.
void PopupMFSelectRelic::Start() {
    BasePopup::Start();
    if (m_GoBoxDesc) m_GoBoxDesc->SetActive(false);
    if (m_GoButtonConfirm) m_GoButtonConfirm->SetActive(false);
}

// The map data is shared, so the bag button reads its relic list as it stands at the click, while
// the vector of heroes is copied now.
void PopupMFSelectRelic::SetExtraData(std::shared_ptr<MFMapData> mapData,
                                      const std::vector<std::shared_ptr<MFHeroInfo>>& lstPlayerMfHero) {
    _mapDataCurrent = std::move(mapData);
    _lstPlayerMfHero = lstPlayerMfHero;
}

// Ignores card clicks for the given time. The timer holds a Ref and not a bare this, because the
// popup may be gone when it fires.
void PopupMFSelectRelic::BlockClickEvent(float seconds) {
    _onBlockClick = true;
    engine::Ref<PopupMFSelectRelic> self(this);
    After(seconds, [self] {
        if (self) self->_onBlockClick = false;
    });
}

void PopupMFSelectRelic::SetListRelic(const std::vector<int>& listRelicIdToSelect) {
    _lstRelicIdToSelect = listRelicIdToSelect;
    // Clicks are blocked before the first card is dealt, so none can be chosen while the cards
    // still rise and turn.
    BlockClickEvent(kBlockSeconds);
    if (listRelicIdToSelect.size() != m_ListCardRelic.size())
        engine::Debug::LogError("----- ERROOROR: Count relic and card not match " +
                                std::to_string(listRelicIdToSelect.size()) + "/" +
                                std::to_string(m_ListCardRelic.size()));
    // A mismatch is logged but does not stop the deal. With 2 relics for 3 cards, dealt is 2 and
    // the third card hides; with 5 relics, dealt is 3 and the last two ids get no card.
    const size_t dealt = std::min(listRelicIdToSelect.size(), m_ListCardRelic.size());
    for (size_t i = 0; i < m_ListCardRelic.size(); ++i) {
        MFCardRelic* card = m_ListCardRelic[i].get();
        if (!card) continue;
        card->sceneObject()->SetActive(i < dealt);
        if (i < dealt) DealCard(card, static_cast<int>(i), listRelicIdToSelect[i]);
    }
}

// Prepares one card face down at its hidden place and starts its entrance. The index must be below
// the size of m_RestPositions, which SetListRelic ensures by dealing no more cards than it has.
void PopupMFSelectRelic::DealCard(MFCardRelic* card, int index, int relicId) {
    // The card reports this index back on a click, so OnCardClick works with positions and never
    // with relic ids.
    card->m_CardId = index;
    card->ShowCardBack();
    engine::Ref<PopupMFSelectRelic> self(this);
    card->m_OnCardClick = [self](int cardId) {
        if (self) self->OnCardClick(cardId);
    };
    const engine::Vec3 rest = m_RestPositions[static_cast<size_t>(index)];
    // Only y changes, so the card rises straight up in its own column. Without a hide point it
    // starts at its resting height.
    const float hideY = m_GoPointHideCard ? m_GoPointHideCard->transform()->localPosition().y : rest.y;
    card->transform()->SetLocalPosition({rest.x, hideY, rest.z});
    // The delay grows with the index, giving 0.1, 0.3 and 0.5 s for three cards, so they come up
    // one after another from the left.
    StartCoroutine(RiseAndTurn(engine::Ref<MFCardRelic>(card),
                               kFirstDelay + kDelayStep * static_cast<float>(index), rest, relicId));
}

// Moves the selection to another card. A click on the card already selected does nothing, so a
// choice can be changed but not cleared.
void PopupMFSelectRelic::OnCardClick(int cardId) {
    if (_onBlockClick || cardId == _cardIdSelected) return;
    if (cardId < 0 || cardId >= static_cast<int>(m_ListCardRelic.size())) return;
    // The earlier card goes back to its plain open state first, which leaves a single card
    // highlighted.
    if (_cardIdSelected >= 0)
        if (MFCardRelic* previous = m_ListCardRelic[static_cast<size_t>(_cardIdSelected)].get())
            previous->ResumeOpenState();
    _cardIdSelected = cardId;
    engine::Debug::Log("--------- Select card index: " + std::to_string(cardId));
    MFCardRelic* card = m_ListCardRelic[static_cast<size_t>(cardId)].get();
    if (!card) return;
    card->PlaySelectCard();
    SoundManager::GetInstance().PlaySound("_Sfx/hero_level_up");
    if (m_GoButtonConfirm) {
        m_GoButtonConfirm->SetActive(true);
        engine::Transform* t = m_GoButtonConfirm->transform();
        const engine::Vec3 at = t->position();
        // The confirm button moves under the chosen card: x comes from the card in world space,
        // while y and z stay as laid out.
        t->SetPosition({card->transform()->position().x, at.y, at.z});
    }
    if (m_GoBoxDesc) m_GoBoxDesc->SetActive(true);
    // The text needs the relic record on the card, and the card is given one when it turns.
    if (m_TextDesc && card->m_RelicInfo) m_TextDesc->SetText(card->m_RelicInfo->m_StrDesc);
}

// Sends the position of the card, not its relic id: choosing the middle of three cards sends 1.
// The popup stays open here and closes when the reply reaches ProcessKEvent.
void PopupMFSelectRelic::ButtonConfirmClick() {
    if (_cardIdSelected < 0) return;
    if (auto sender = GameContext::GetIntance().dataSender) sender->MFChooseRelic(_cardIdSelected);
}

void PopupMFSelectRelic::ButtonHeroesClick() { PopupMFPlayerHeroes::ShowUp(_lstPlayerMfHero, false); }

// Resolves the held ids to table rows. Ids without a row are left out, unlike in RelicOrDefault,
// and an empty result still opens the popup.
void PopupMFSelectRelic::ButtonBagClick() {
    if (!_mapDataCurrent) return;
    std::vector<std::shared_ptr<MFRelicInfo>> relics;
    for (int relicId : _mapDataCurrent->m_ListRelicId)
        if (auto row = DbManager::GetInstance().GetMfRelicInfo(relicId)) relics.push_back(row);
    PopupMFPlayerRelics::ShowUp(relics);
}

void PopupMFSelectRelic::ClosePopup() {
    // A second reply while the picker hides closes nothing more.
    if (_closed) return;
    // Set before the callback runs, so a callback that leads back into ClosePopup returns at once
    // and m_CloseCb fires a single time.
    _closed = true;
    BasePopup::ClosePopup();
    if (m_CloseCb) m_CloseCb();
}

void PopupMFSelectRelic::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BasePopup::ProcessKEvent(eventId, data);
    // The event id alone decides; the reply data is not read here.
    if (eventId == DataSender::MF_CHOOSE_RELIC) ClosePopup();
}

// The first lambda connects members, clicks and captions by path, the second builds the children
// those paths name. A child called Cards here is Content/Cards there, so a rename has to be made
// in both.
void PopupMFSelectRelic::RegisterTemplate() {
    using namespace DialogTemplates;
    RegisterDialog<PopupMFSelectRelic>(
        kTemplatePath, {960, 700},
        [](engine::TreeBuilder& b) {
            b.Ref(&PopupMFSelectRelic::m_GoCards, "Content/Cards")
                .Ref(&PopupMFSelectRelic::m_GoPointHideCard, "Content/PointHideCard")
                .Ref(&PopupMFSelectRelic::m_GoButtonConfirm, "Content/ButtonConfirm")
                .Ref(&PopupMFSelectRelic::m_GoBoxDesc, "Content/BoxDesc")
                .Ref(&PopupMFSelectRelic::m_TextDesc, "Content/BoxDesc/TextDesc");
            FrameTemplates::BindClick(b, "Content/ButtonConfirm", &PopupMFSelectRelic::ButtonConfirmClick);
            FrameTemplates::BindClick(b, "Content/ButtonHeroes", &PopupMFSelectRelic::ButtonHeroesClick);
            FrameTemplates::BindClick(b, "Content/ButtonBag", &PopupMFSelectRelic::ButtonBagClick);
            MFPopupTemplates::Caption(b, "Content/TextTitle", "LBL_MF_SELECT_RELIC");
            MFPopupTemplates::Caption(b, "Content/ButtonConfirm/Text", "LBL_MF_CONFIRM");
            MFPopupTemplates::Caption(b, "Content/ButtonHeroes/Text", "LBL_MF_HEROES");
            MFPopupTemplates::Caption(b, "Content/ButtonBag/Text", "LBL_MF_BAG");
        },
        [](engine::TreeBuilder& c) {
            TextChild(c, "TextTitle", {0, 285}, {600, 44}, 30);
            c.Child("Cards", [](engine::TreeBuilder& cards) {
                // Stretched over its parent with a centred pivot and no offset, so a local y under
                // Cards matches the local y of PointHideCard beside it, as DealCard needs.
                cards.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
                for (int i = 0; i < kCardSlots; ++i) {
                    const std::string name = "Card" + std::to_string(i);
                    cards.Child(name, [&](engine::TreeBuilder& card) {
                        // Centres fall at x = -280, 0 and 280, leaving 40 between cards 240 wide.
                        // A fourth would be centred at 560, outside the 480 half width of the
                        // dialog.
                        Centred(card, {-280.f + 280.f * static_cast<float>(i), 60}, {240, 380});
                        MFCardRelic::Build(card, "Content/Cards/" + name);
                    });
                }
            });
            // With a height of 380, a card centred at y = -900 has its top at -710, well below the
            // dialog's lower edge at -350.
            c.Child("PointHideCard", [](engine::TreeBuilder& p) { Centred(p, {0, -900}, {1, 1}); });
            ButtonChild(c, "ButtonConfirm", {0, -200}, {200, 56}, "Text");
            c.Child("BoxDesc", [](engine::TreeBuilder& d) {
                Centred(d, {0, -280}, {700, 80});
                TextChild(d, "TextDesc", {0, 0}, {680, 70}, 20);
            });
            ButtonChild(c, "ButtonHeroes", {-420, 285}, {80, 56}, "Text");
            ButtonChild(c, "ButtonBag", {420, 285}, {80, 56}, "Text");
            // A size smaller, so the captions fit the small buttons in both languages.
            for (const char* path : {"Content/ButtonHeroes/Text", "Content/ButtonBag/Text"})
                c.Link(path, [](engine::SceneObject* target) {
                    auto* text = target->Get<engine::Text>();
                    if (text) text->SetFontSize(20);
                    return text != nullptr;
                });
        });
}
