/*
 * Shows one level as a row with its number, power, rewards and a button that depends on the level
 * state. SetData stores the level and restyles the row, and OnClick later branches on that stored
 * state. A challenge goes to the callback with the selected faction, while a smash opens a popup
 * for the number of runs and sends the request from there. Awake supplies the sprites and the
 * faction selector both methods use, so it has to run before SetData. Reward items are kept and
 * reused when the row gets another level.
 */
#include "modes/sealedland/CellSealedLand.h"

#include <string>

#include "engine/Button.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/LayoutGroup.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/PopupSmashBoss.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/utils/UtilsScene.h"
#include "modes/sealedland/SealedLandFactions.h"
#include "modes/sealedland/SealedLandScene.h"
#include "modes/sealedland/SealedLandSelectBattle.h"
#include "requests/DataSender.h"
#include "state/bonus/BonusModel.h"
#include "state/cells/GameItem.h"
#include "state/context/GameContext.h"

namespace {

constexpr engine::Color kChallengeColour{109.f / 255, 57.f / 255, 1.f / 255, 1};
constexpr engine::Color kSmashColour{84.f / 255, 27.f / 255, 27.f / 255, 1};
constexpr const char* kYellowButton = "Images/Common/btn_yellow_md";
constexpr const char* kBlueButton = "Images/Common/btn_blue_md";
constexpr const char* kChallengeIcon = "Images/SealedLand/icon_challenge";
constexpr const char* kSmashIcon = "Images/SealedLand/icon_smash";

// Lets callers switch an object that may not be bound without testing it first.
void SetActive(const engine::Ref<engine::SceneObject>& go, bool active) {
    if (go) go->SetActive(active);
}

}  // namespace

// Forwards to SealedLandFactions, so the mapping to server ids is kept in one place.
int CellSealedLand::ConvertHeroFactionToServerFactionId(HeroFaction faction) {
    return SealedLandFactions::ConvertHeroFactionToServerFactionId(faction);
}

void CellSealedLand::Awake() {
    MonoEventHandler::Awake();
    if (m_TextAttack) m_TextAttack->SetText(I2LanguagesHelper::GetTranslation("LBL_CHALLENGE"));
    // Sprites already assigned are kept; the default pictures load only into empty members.
    if (!m_SpriteChallenge) m_SpriteChallenge = Utils::createSprite(kChallengeIcon);
    if (!m_SpriteSmash) m_SpriteSmash = Utils::createSprite(kSmashIcon);
    // The selector lives outside this row, so it is searched for in the scene when none was
    // assigned.
    if (!m_BoxSelectFaction) m_BoxSelectFaction = engine::SceneObject::FindFirst<SealedLandSelectBattle>();
}

// Can be called again on the same row, so every state-dependent part is set both ways and nothing
// from the previous level remains.
void CellSealedLand::SetData(const SealedLandLevelInfo& levelInfo) {
    m_LevelInfo = levelInfo;
    // Holds the level state, in spite of its name; OnClick compares it with the STATE_ values.
    m_TypeFaction = levelInfo.m_LevelState;
    const bool locked = levelInfo.m_LevelState == SealedLandLevelInfo::STATE_LOCKED;
    SetActive(m_GoButtonAttack, !locked);
    SetActive(m_GoButtonLock, locked);
    const bool smash = levelInfo.m_LevelState == SealedLandLevelInfo::STATE_SMASH;
    // A locked level takes the challenge branch here, so the player sees its challenge rewards
    // before it opens.
    ShowBonus(smash ? levelInfo.m_BonusSmash.get() : levelInfo.m_BonusChallenge.get(), m_ListGoGameItem);
    if (m_TextMap) m_TextMap->SetText(std::to_string(levelInfo.m_Level));
    // The stored number is shown undivided with the suffix added: 250 reads as 250k.
    if (m_TextPower) m_TextPower->SetText(std::to_string(levelInfo.m_Power) + "k");
    const bool challenge = levelInfo.m_LevelState == SealedLandLevelInfo::STATE_CHALLENGE;
    if (m_TextAttack) {
        m_TextAttack->SetText(challenge ? "Challenge" : "Smash");
        m_TextAttack->SetColor(challenge ? kChallengeColour : kSmashColour);
    }
    if (m_TextIndexChallenge) m_TextIndexChallenge->SetText(challenge ? "1" : "");
    if (m_imgButtonAttack) m_imgButtonAttack->SetSprite(challenge ? m_SpriteChallenge : m_SpriteSmash);
    if (m_BGButtonAttack) {
        // If the picture cannot be loaded, the button keeps the background it has.
        if (auto sprite = Utils::createSprite(challenge ? kYellowButton : kBlueButton))
            m_BGButtonAttack->SetSprite(sprite);
    }
}

// Shows the rewards with as many items as needed, creating new ones only when the list is too
// short. With 2 items and 4 rewards it adds 2; a later level with 1 reward fills the first and
// hides the other 3. A null bonus hides them all.
void CellSealedLand::ShowBonus(const BonusModel* dataLevel,
                               std::vector<engine::Ref<engine::SceneObject>>& lstItemBonus) {
    const std::vector<ModelObject> models =
        dataLevel ? dataLevel->ToListModelObject(false) : std::vector<ModelObject>{};
    while (lstItemBonus.size() < models.size() && m_TfGroupRewards) {
        engine::SceneObject* go = Utils::LoadPrefabAndInstantiate(kGameItemPath, m_TfGroupRewards.get());
        // Without this break a failed load would never lengthen the list, and the loop would not
        // end.
        if (!go) break;
        lstItemBonus.emplace_back(go);
    }
    for (size_t i = 0; i < lstItemBonus.size(); ++i) {
        engine::SceneObject* go = lstItemBonus[i].get();
        if (!go) continue;
        // Surplus items are hidden, not destroyed, so they are ready for a level with more
        // rewards.
        go->SetActive(i < models.size());
        if (i >= models.size()) continue;
        if (auto* item = go->Get<GameItem>()) item->SetItem(models[i], false);
    }
}

// The faction is read at the click, so a change in the selector counts without another SetData.
// States other than challenge and smash do nothing.
void CellSealedLand::OnClick() {
    const HeroFaction selected =
        m_BoxSelectFaction ? m_BoxSelectFaction->GetFactionSelected() : HeroFaction::ABYSS;
    engine::Debug::Log("--------- Battle on faction:" + std::string(HeroFactionName(selected)));
    if (m_TypeFaction == SealedLandLevelInfo::STATE_CHALLENGE) {
        if (callback) callback(selected);
        return;
    }
    if (m_TypeFaction != SealedLandLevelInfo::STATE_SMASH) return;
    // With no scene the count passed to the popup is 0.
    const int owned = SealedLandScene::Instance ? SealedLandScene::Instance->m_NumberSmash : 0;
    PopupSmashBoss* popup = PopupSmashBoss::ShowUp(m_SpriteSmash, owned);
    if (!popup) return;
    const int serverId = ConvertHeroFactionToServerFactionId(selected);
    const int level = m_LevelInfo.m_Level;
    // The faction and level are captured by value when the popup opens, so giving this row another
    // level or changing the selector afterwards does not alter the request.
    popup->SetSmashClickCallback([serverId, level](int number) {
        const auto& sender = GameContext::GetIntance().dataSender;
        if (sender) sender->SealedLandSmash(serverId, level, number);
    });
}

void CellSealedLand::RegisterTemplate() {
    using namespace DialogTemplates;
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        // Anchored and pivoted at the top left with a fixed size of 640 by 110, so the centred
        // children have x from -320 to 320 to fit in.
        b.Rect({0, 1}, {0, 1}, {0, 1}, {0, 0}, {640, 110});
        b.Add<engine::Image>([](engine::Image& i) { Faces::Set(i, Faces::kCell); }).Add<CellSealedLand>();
        // Paths start at the row itself, with no Content level as in the dialogs. ButtonAttack is
        // bound twice, once as the object to show or hide and once as the Image whose background
        // changes.
        b.Ref(&CellSealedLand::m_TextMap, "TextMap")
            .Ref(&CellSealedLand::m_TextPower, "TextPower")
            .Ref(&CellSealedLand::m_TfGroupRewards, "GroupRewards")
            .Ref(&CellSealedLand::m_GoButtonAttack, "ButtonAttack")
            .Ref(&CellSealedLand::m_BGButtonAttack, "ButtonAttack")
            .Ref(&CellSealedLand::m_imgButtonAttack, "ButtonAttack/Icon")
            .Ref(&CellSealedLand::m_TextAttack, "ButtonAttack/Text")
            .Ref(&CellSealedLand::m_TextIndexChallenge, "ButtonAttack/TextIndex")
            .Ref(&CellSealedLand::m_GoButtonLock, "ButtonLock");
        FrameTemplates::BindClick(b, "ButtonAttack", &CellSealedLand::OnClick);
        TextChild(b, "TextMap", {-270, 0}, {80, 40}, 28);
        TextChild(b, "TextPower", {-170, 0}, {120, 40}, 22);
        b.Child("GroupRewards", [](engine::TreeBuilder& g) {
            Centred(g, {20, 0}, {260, 90});
            g.Add<engine::HorizontalLayoutGroup>();
        });
        b.Child("ButtonAttack", [](engine::TreeBuilder& button) {
            Centred(button, {240, 0}, {140, 60});
            // The button needs its own Image, because SetData puts the yellow or blue background
            // on it; the icon is a separate child.
            button.Add<engine::Image>().Add<engine::Button>();
            ImageChild(button, "Icon", {-45, 0}, {36, 36});
            TextChild(button, "Text", {15, 0}, {100, 48}, 18);
            TextChild(button, "TextIndex", {50, 20}, {30, 24}, 16);
        });
        b.Child("ButtonLock", [](engine::TreeBuilder& lock) {
            // Shares its centre with ButtonAttack. SetData shows exactly one of the two, so they
            // never cover each other once a level is set.
            Centred(lock, {240, 0}, {60, 60});
            Faces::Add(lock, Faces::kLock);
        });
    });
}
