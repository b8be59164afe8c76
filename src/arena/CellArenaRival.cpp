/*
 * Shows a rival in a row and starts an attack on him. SetData stores the arena type and the
 * player, and both buttons later work from those two fields. What differs between arenas sits in
 * the kAttackForms table, so the battle click follows one path: find the form, load its saved
 * line-up, open the formation popup, and on confirmation run the form's own save and send. A null
 * player turns both buttons into no-ops.
 */
#include "arena/CellArenaRival.h"

#include <cstdint>
#include <string>
#include <vector>

#include "arena/ArenaPlayer.h"
#include "arena/CrystalCrownScene.h"
#include "arena/PlayerInfoData.h"
#include "arena/PopupPlayerInfoNew.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "formation/HeroesFormation.h"
#include "formation/PopupFormationDynamic.h"
#include "formation/lineup/HeroesFormationRule.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/settings/SettingManager.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/texts/PlayerText.h"
#include "frame/utils/Utils.h"
#include "heroes/PlayerAvatar.h"
#include "requests/DataSender.h"
#include "state/context/GameContext.h"

namespace {

constexpr engine::Vec2 kCellSize{760, 110};

using Ids = std::vector<int64_t>;

// How a row of each arena attacks: the saved line-up, the rule's team count (0: no rule), the
// button's title, and what a confirmed line-up is saved as and sent with.
struct AttackForm {
    ArenaType type;
    HeroesFormation (*saved)();
    int teams;
    const char* titleKey;
    // A plain function pointer: the lambdas in the table convert to it only as long as they
    // capture nothing, so whatever they need has to come in as a parameter.
    void (*confirm)(DataSender&, const ArenaPlayer&, const HeroesFormation&);
};

int RivalId(const ArenaPlayer& rival) { return static_cast<int>(rival.m_UserId); }

// AttackFormOf falls back to the entry at index 2, so the all-stars form must stay third; put new
// forms after it.
const AttackForm kAttackForms[] = {
    {ArenaType::CRYSTAL_CROWN, &SettingManager::GetFormationArena1, 0, "LBL_TITLE_ATTACK",
     [](DataSender& sender, const ArenaPlayer& rival, const HeroesFormation& formation) {
         // A crystal crown line-up is stored twice, as the arena's own and as the home line-up;
         // the other two forms store only their own. Saving comes before sending, so the line-up
         // is stored before the request goes out.
         SettingManager::SaveFormationArena1(formation);
         SettingManager::SaveFormationHome(formation);
         sender.CrystalBattle(RivalId(rival), formation.ToListServerHeroId());
     }},
    {ArenaType::TRIAL_OF_CHAMPION, &SettingManager::GetFormationArena3, 2, "LBL_BATTLE",
     [](DataSender& sender, const ArenaPlayer& rival, const HeroesFormation& formation) {
         SettingManager::SaveFormationArena3(formation);
         sender.TrialChampBattle(RivalId(rival), formation.ToListServerHeroId());
     }},
    // Every other type attacks as the all-stars league, with the rival's points.
    {ArenaType::ALL_STARS_LEAGUE, &SettingManager::GetFormationAllStars, 3, "LBL_BATTLE",
     [](DataSender& sender, const ArenaPlayer& rival, const HeroesFormation& formation) {
         SettingManager::SaveFormationAllStars(formation);
         sender.AllStarsLeagueBattle(RivalId(rival), rival.m_ArenaPoint, formation.ToListServerHeroId());
     }},
};

const AttackForm& AttackFormOf(ArenaType type) {
    for (const AttackForm& form : kAttackForms)
        if (form.type == type) return form;
    // Reached for a type with no entry of its own, which then also gets three teams and the
    // "LBL_BATTLE" title.
    return kAttackForms[2];
}

}  // namespace

void CellArenaRival::SetData(ArenaType arenaType, int ticketCost, std::shared_ptr<ArenaPlayer> player) {
    m_ArenaType = arenaType;
    m_Player = std::move(player);
    // The null player is stored before this return, so the buttons stop reacting, while the texts
    // and avatar of an earlier rival are not touched.
    if (!m_Player) return;
    const ArenaPlayer& rival = *m_Player;
    if (m_PlayerAvatar) {
        m_PlayerAvatar->SetAvatar(rival.m_TypeAvatar, rival.m_Avatar, rival.m_Level);
        m_PlayerAvatar->SetAvatarFrame(rival.m_AvatarFrameId);
    }
    PlayerText::SetPlain(m_TextPlayername.get(), rival.m_Playername);
    if (m_TextPower) m_TextPower->SetText(Utils::FormatThreeDot(rival.m_Power));
    // A cost of 0 or less hides the ticket; switching it both ways keeps a refilled row right.
    if (m_GoTicket) m_GoTicket->SetActive(ticketCost >= 1);
    if (ticketCost >= 1 && m_TextTicket) m_TextTicket->SetText(std::to_string(ticketCost));
    // Negative points hide the caption and end the method here, so a step that every rival needs
    // belongs above this check.
    if (rival.m_ArenaPoint < 0) {
        if (m_TextPointCaption) m_TextPointCaption->SetActive(false);
        return;
    }
    if (m_TextPointCaption) {
        m_TextPointCaption->SetActive(true);
        if (auto* caption = m_TextPointCaption->Get<engine::Text>()) caption->SetText(rival.m_ArenaPointCaption);
    }
    if (m_TextPoint) m_TextPoint->SetText(std::to_string(rival.m_ArenaPoint));
}

void CellArenaRival::ButtonAvatarClick() {
    if (m_Player) PopupPlayerInfoNew::ShowUp(m_Player->ToPlayerInfoData());
}

void CellArenaRival::ButtonBattleClick() {
    if (!m_Player) return;
    const AttackForm& form = AttackFormOf(m_ArenaType);
    // The popup gets a line-up object of its own. The fallback below copies the scene's defence
    // for the same reason: edits made in the popup must not reach the formation the scene holds.
    auto saved = std::make_shared<HeroesFormation>(form.saved());
    // The crystal crown falls back to the defence of the open crystal crown scene.
    if (form.type == ArenaType::CRYSTAL_CROWN && saved->IsFormationEmpty() && CrystalCrownScene::Instance &&
        CrystalCrownScene::Instance->m_DefensiveFormation)
        saved = std::make_shared<HeroesFormation>(*CrystalCrownScene::Instance->m_DefensiveFormation);
    // Stays null for the crystal crown, whose team count is 0; the champion trial gets a rule with
    // 2 teams, the all-stars league one with 3.
    std::shared_ptr<HeroesFormationRule> rule;
    if (form.teams > 0) {
        rule = std::make_shared<HeroesFormationRule>();
        rule->countTeam = form.teams;
    }
    PopupFormationDynamic* popup = PopupFormationDynamic::ShowUp(saved, nullptr, rule, nullptr);
    if (!popup) return;
    // The callback holds the player and the confirm function by value and never uses the cell, so
    // a row refilled or destroyed while the popup is open still attacks the rival that was
    // clicked.
    popup->SetActionCallback(I2LanguagesHelper::GetTranslation(form.titleKey),
                             [rival = m_Player, confirm = form.confirm](std::shared_ptr<HeroesFormation> team) {
                                 // The sender is looked up on confirmation, not when the popup
                                 // opens, so it is the one current at that moment.
                                 auto sender = GameContext::GetIntance().dataSender;
                                 if (!sender || !team || !rival) return;
                                 confirm(*sender, *rival, *team);
                             });
}

void CellArenaRival::RegisterTemplate() {
    using namespace DialogTemplates;
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, kCellSize);
        b.Add<engine::Image>([](engine::Image& image) { image.SetRaycastTarget(false); }).Add<CellArenaRival>();
        b.Ref(&CellArenaRival::m_PlayerAvatar, "PlayerAvatar")
            .Ref(&CellArenaRival::m_TextPlayername, "TextPlayername")
            .Ref(&CellArenaRival::m_TextPower, "TextPower")
            .Ref(&CellArenaRival::m_TextPointCaption, "TextPointCaption")
            .Ref(&CellArenaRival::m_TextPoint, "TextPoint")
            .Ref(&CellArenaRival::m_GoTicket, "Ticket")
            .Ref(&CellArenaRival::m_TextTicket, "Ticket/TextTicket");
        PlayerAvatar::BuildChild(b, "PlayerAvatar/", {-310, 0}, 90);
        // Same centre and size as the avatar, so the button covers it exactly; move or resize the
        // two together.
        ButtonChild(b, "ButtonAvatar", {-310, 0}, {90, 90});
        TextChild(b, "TextPlayername", {-130, 22}, {240, 34}, 24);
        TextChild(b, "TextPower", {-130, -24}, {240, 30}, 22);
        TextChild(b, "TextPointCaption", {60, 22}, {140, 30}, 20);
        TextChild(b, "TextPoint", {60, -24}, {140, 34}, 24);
        // The cost text is built inside the ticket node, so its reference path above is
        // "Ticket/TextTicket" and it goes on and off with the ticket.
        b.Child("Ticket", [](engine::TreeBuilder& t) {
            Centred(t, {200, 0}, {90, 40});
            TextChild(t, "TextTicket", {0, 0}, {90, 40}, 22);
        });
        ButtonChild(b, "ButtonBattle", {320, 0}, {110, 70}, "Text");
        FrameTemplates::BindClick(b, "ButtonAvatar", &CellArenaRival::ButtonAvatarClick);
        FrameTemplates::BindClick(b, "ButtonBattle", &CellArenaRival::ButtonBattleClick);
        FrameTemplates::BindCaption(b, "ButtonBattle/Text", "LBL_BATTLE");
    });
}
