// The player's labyrinth heroes with their health, and the revive-all group (617).
#include "modes/labyrinth/PopupMFPlayerHeroes.h"

#include <string>

#include "content/DbManager.h"
#include "content/ResourceHelper.h"
#include "engine/Debug.h"
#include "engine/GridLayoutGroup.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/sound/SoundManager.h"
#include "frame/utils/Utils.h"
#include "frame/utils/UtilsScene.h"
#include "items/PopupItemInfo.h"
#include "modes/labyrinth/MFHeroHead.h"
#include "modes/labyrinth/MFPopupTemplates.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "requests/DataSender.h"
#include "state/bonus/BonusModel.h"
#include "state/context/GameContext.h"
#include "state/items/ItemConsumable.h"
#include "state/items/PlayerInventory.h"
#include "state/models/HeroModel.h"

namespace {

constexpr const char* kLevelUpSound = "_Sfx/hero_level_up";

// Puts the model on a percentage scale: 45 becomes 45 of 100, whatever maximum it had before. The
// model is shared with whoever supplied the heroes, so they see the change as well.
void SetHealth(HeroModel& model, int64_t percent) {
    model.mp_HpMax = 100;
    model.mp_Hp = percent;
}

}  // namespace

// The heroes are loaded and the revive group set before the popup is returned. The result is null
// when it couldn't be made.
PopupMFPlayerHeroes* PopupMFPlayerHeroes::ShowUp(const std::vector<std::shared_ptr<MFHeroInfo>>& lstMfHero,
                                                 bool showRevineButton) {
    auto* popup = ShowPopup<PopupMFPlayerHeroes>(kTemplatePath);
    if (!popup) return nullptr;
    popup->LoadListHero(lstMfHero);
    popup->ShowGroupRevine(showRevineButton);
    return popup;
}

// The potion's picture is set once here, while its count is also refreshed after each accepted
// revive-all reply.
void PopupMFPlayerHeroes::Start() {
    BasePopup::Start();
    if (m_ImagePotionRevine)
        m_ImagePotionRevine->SetSprite(ResourceHelper::LoadItemConsumableSprite(ITEM_KEY_POTION_REVINE));
    RefreshPotionCount();
}

void PopupMFPlayerHeroes::RefreshPotionCount() {
    if (m_TextNumItemRevine)
        m_TextNumItemRevine->SetText(
            std::to_string(PlayerInventory::GetInstance().GetNumberItemConsumable(ITEM_KEY_POTION_REVINE)));
}

// Keeps the shared hero infos and makes a head for each, in list order. The infos are stored
// before the container is checked, so without a container they are still replaced while the list
// of heads ends up empty, and later effects find no head.
void PopupMFPlayerHeroes::LoadListHero(const std::vector<std::shared_ptr<MFHeroInfo>>& lstMfHero) {
    _lstMfHeroInfo = lstMfHero;
    _listMFHeroHead.clear();
    if (!m_TfHeadContainer) return;
    for (const auto& hero : lstMfHero) {
        engine::SceneObject* go =
            Utils::LoadPrefabAndInstantiate(MFHeroHead::kTemplatePath, m_TfHeadContainer.get());
        MFHeroHead* head = go ? go->Get<MFHeroHead>() : nullptr;
        if (!head) continue;
        head->SetHero(hero);
        // Clicking a head does nothing in this popup.
        head->m_ClickCb = [](int64_t) {};
        _listMFHeroHead.emplace_back(head);
    }
}

// Returns the first live head that reports the id, or null. The healing and revive effects then
// use the head's m_MfHeroInfo->m_HeroModel without a check, so they rely on a head reporting an id
// only when it has a model.
MFHeroHead* PopupMFPlayerHeroes::HeadOf(int64_t heroId) const {
    for (const auto& head : _listMFHeroHead)
        if (head && head->IsContainHeroId(heroId)) return head.get();
    return nullptr;
}

// The sound plays once per call, before any pair is handled and even for an empty list. As an
// example, the pair (12, 60) starts the effect on hero 12's head with 0.6 and then sets its model
// to 60 of 100.
void PopupMFPlayerHeroes::ShowEffectHealing(const std::vector<int64_t>& lstDataLong) {
    SoundManager::GetInstance().PlaySound(kLevelUpSound);
    MFHeroHead::ForEachHpPair(lstDataLong, [this](int64_t heroId, int64_t percent) {
        MFHeroHead* head = HeadOf(heroId);
        if (!head) {
            engine::Debug::Log("-------- HEALING HERO NOT FOUND: " + std::to_string(heroId));
            // Ends only this pair: the remaining heroes are still healed.
            return;
        }
        // The effect is started before the model is changed, so at that moment the model still
        // holds the old health.
        head->PlayEffectHealing(static_cast<float>(percent) / 100.f);
        SetHealth(*head->m_MfHeroInfo->m_HeroModel, percent);
    });
}

// Works through the pairs as the healing effect does, but the sound is asked for once per pair,
// including a pair whose hero has no head here. An empty list is therefore silent.
void PopupMFPlayerHeroes::ShowEffectRevineRandom(const std::vector<int64_t>& lstDataLong) {
    MFHeroHead::ForEachHpPair(lstDataLong, [this](int64_t heroId, int64_t percent) {
        SoundManager::GetInstance().PlaySound(kLevelUpSound);
        MFHeroHead* head = HeadOf(heroId);
        if (!head) {
            engine::Debug::Log("-------- REVINE HERO NOT FOUND: " + std::to_string(heroId));
            return;
        }
        head->PlayEffectRevine(static_cast<float>(percent) / 100.f);
        SetHealth(*head->m_MfHeroInfo->m_HeroModel, percent);
    });
}

// Only plays the effect and leaves health alone. The hero must already have a head from
// LoadListHero, as none is added here. Missing info or a missing model gives the id -1, which then
// shows up in the log if no head reports it.
void PopupMFPlayerHeroes::ShowEffectAddSupport(const std::shared_ptr<MFHeroInfo>& mfHeroInfo) {
    SoundManager::GetInstance().PlaySound(kLevelUpSound);
    const int64_t heroId = mfHeroInfo && mfHeroInfo->m_HeroModel ? mfHeroInfo->m_HeroModel->m_HeroId : -1;
    if (MFHeroHead* head = HeadOf(heroId))
        head->PlayEffectAddSupport();
    else
        engine::Debug::Log("-------- SUPPORT HERO NOT FOUND: " + std::to_string(heroId));
}

void PopupMFPlayerHeroes::ShowGroupRevine(bool show) {
    if (m_GroupRevine) m_GroupRevine->SetActive(show);
}

// Only sends the request. Potions and health change later, when the reply reaches OnRevineAll
// through ProcessKEvent, and the popup stays open meanwhile.
void PopupMFPlayerHeroes::ButtonRevineClick() {
    if (auto sender = GameContext::GetIntance().dataSender) sender->MFRevineAll();
}

// Shows the potion's details from a copy of its table entry. Without an entry nothing opens.
void PopupMFPlayerHeroes::OnMaterialClick() {
    if (auto item = DbManager::GetInstance().GetItemConsumableCopy(ITEM_KEY_POTION_REVINE))
        PopupItemInfo::ShowUp(std::shared_ptr<ItemModel>(item), HeroFaction::UNKNOWN, HeroClass::UNKNOWN);
}

void PopupMFPlayerHeroes::ButtonCloseClick() {
    ClosePopup();
    if (m_CloseCb) m_CloseCb();
}

// The base class handles the event first, and the reply's data is passed on unparsed.
void PopupMFPlayerHeroes::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BasePopup::ProcessKEvent(eventId, data);
    if (eventId == DataSender::MF_REVINE_ALL) OnRevineAll(data);
}

// Accepts only a reply that parses and holds exactly two vectors: the bonus numbers first, then
// the pairs of hero id and health percentage. Anything else is dropped whole, so the potion count
// and the heads stay as they were.
void PopupMFPlayerHeroes::OnRevineAll(const engine::Bytes* data) {
    auto reply = NetworkController::ParsePb<pbdson::ListCommonVector>(data);
    if (!reply || reply->aVector().size() != 2) return;
    // The bonus is taken in before the count is refreshed, because RefreshPotionCount reads the
    // inventory. The other way round, the label could show the number from before the revive.
    BonusModel::ParseBonusReceived(reply->aVector()[0].aLong(), true);
    RefreshPotionCount();
    ShowEffectRevineRandom(reply->aVector()[1].aLong());
}

void PopupMFPlayerHeroes::RegisterTemplate() {
    using namespace DialogTemplates;
    // Paths in the first lambda must match the nodes built in the second, GroupRevine included:
    // hiding that one node takes the potion, its count and the button with it.
    RegisterDialog<PopupMFPlayerHeroes>(
        kTemplatePath, {760, 520},
        [](engine::TreeBuilder& b) {
            b.Ref(&PopupMFPlayerHeroes::m_ImagePotionRevine, "Content/GroupRevine/ImagePotion")
                .Ref(&PopupMFPlayerHeroes::m_TextNumItemRevine, "Content/GroupRevine/TextNum")
                .Ref(&PopupMFPlayerHeroes::m_TfHeadContainer, "Content/HeadContainer")
                .Ref(&PopupMFPlayerHeroes::m_GroupRevine, "Content/GroupRevine");
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupMFPlayerHeroes::ButtonCloseClick);
            MFPopupTemplates::Caption(b, "Content/TextTitle", "LBL_MF_HEROES_TITLE");
            MFPopupTemplates::Caption(b, "Content/GroupRevine/ButtonRevine/Text", "LBL_MF_REVINE_ALL");
            FrameTemplates::BindClick(b, "Content/GroupRevine/ButtonRevine",
                                      &PopupMFPlayerHeroes::ButtonRevineClick);
            FrameTemplates::BindClick(b, "Content/GroupRevine/ImagePotion",
                                      &PopupMFPlayerHeroes::OnMaterialClick);
        },
        [](engine::TreeBuilder& c) {
            TextChild(c, "TextTitle", {0, 220}, {500, 44}, 30);
            c.Child("HeadContainer", [](engine::TreeBuilder& h) {
                Centred(h, {0, 40}, {700, 260});
                // Six cells fit across the 700 width: 6 x 100 plus 5 gaps of 10 is 650, and a
                // seventh would need 760. Two rows take 250 of the 260 height.
                h.Add<engine::GridLayoutGroup>([](engine::GridLayoutGroup& g) {
                    g.SetCellSize({100, 120});
                    g.SetSpacing({10, 10});
                    g.SetChildAlignment(engine::TextAnchor::UpperCenter);
                });
            });
            c.Child("GroupRevine", [](engine::TreeBuilder& g) {
                Centred(g, {0, -180}, {600, 90});
                // Built as a button although it is a picture, so that one node carries both the
                // potion's sprite and the click that opens its details.
                ButtonChild(g, "ImagePotion", {-200, 0}, {72, 72});
                TextChild(g, "TextNum", {-120, 0}, {80, 40}, 26);
                ButtonChild(g, "ButtonRevine", {120, 0}, {220, 60}, "Text");
            });
            ButtonChild(c, "ButtonClose", {350, 230}, {56, 56});
        });
}
