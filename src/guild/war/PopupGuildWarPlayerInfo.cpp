/*
 * Shows one war member in a popup and lets the player start an attack on him. ShowUp opens the
 * popup and passes the member to SetPlayer, which keeps a copy and fills the avatar, texts,
 * line-up, stars and reward cells. The attack button works from that copy: it opens the formation
 * popup against the stored heroes, and the request goes out from the callback given to that popup.
 * RegisterTemplate supplies the layout and the references SetPlayer relies on, so it must run
 * before ShowUp.
 */
#include "guild/war/PopupGuildWarPlayerInfo.h"

#include <string>

#include "engine/LayoutGroup.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "formation/HeroesFormation.h"
#include "formation/PopupFormationDynamic.h"
#include "formation/lineup/FormationEnemyData.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/settings/SettingManager.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/texts/PlayerText.h"
#include "frame/utils/UtilsScene.h"
#include "guild/GuildTemplates.h"
#include "guild/war/WarStarStatus.h"
#include "guild/war/WarTemplates.h"
#include "heroes/HeroesLineup.h"
#include "heroes/PlayerAvatar.h"
#include "requests/DataSender.h"
#include "state/cells/GameItem.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/context/GameContext.h"

namespace {

// The close button sets the limit here: centred at (350, 250) with a size of 56, it reaches 378
// and 278, just inside the half size of 380 by 280.
constexpr engine::Vec2 kContentSize{760, 560};

// The attacker's name and stars, or "____" and no star when there is none.
void ShowAttack(const engine::Ref<engine::Text>& text, const engine::Ref<WarStarStatus>& stars,
                const WarAttackInfo& info) {
    // The empty name alone decides: stars stored without a name are shown as 0.
    const bool none = info.m_NamePlayer.empty();
    if (none) {
        if (text) text->SetText(PopupGuildWarPlayerInfo::kNoAttack);
    } else {
        PlayerText::SetPlain(text.get(), info.m_NamePlayer);
    }
    if (stars) stars->SetStarWin(none ? 0 : info.m_StarWin);
}

}  // namespace

// Gives null when the popup could not be created, so callers must check before using the result.
PopupGuildWarPlayerInfo* PopupGuildWarPlayerInfo::ShowUp(const GuildWarPlayer& warPlayer,
                                                         bool showButtonAttack) {
    auto* popup = ShowPopup<PopupGuildWarPlayerInfo>(kTemplatePath);
    if (popup) popup->SetPlayer(warPlayer, showButtonAttack);
    return popup;
}

// May be called again on an open popup: the action group and the reward cells are set both ways,
// on or off, so nothing of the previous member stays visible.
void PopupGuildWarPlayerInfo::SetPlayer(const GuildWarPlayer& warPlayer, bool showButtonAttack) {
    // A full copy, so the popup does not depend on the caller's object staying alive;
    // ButtonAttackClick reads the id from it later.
    m_WarPlayer = warPlayer;
    m_LstHrDefen = warPlayer.m_LstHeroModel;
    m_PowerDefen = warPlayer.m_Power;
    if (m_Avatar) {
        m_Avatar->SetAvatar(warPlayer.m_TypeAvatar, warPlayer.m_AvatarId, warPlayer.m_Level);
        m_Avatar->SetAvatarFrame(warPlayer.m_AvatarFrameId);
    }
    PlayerText::SetPlain(m_TextName.get(), warPlayer.m_PlayerName);
    if (m_TextId) m_TextId->SetText("ID: " + std::to_string(warPlayer.m_PlayerId));
    if (m_Lineup) m_Lineup->SetLineup(m_LstHrDefen, false, false);
    // Only the member's first attack is displayed; m_InfoAttack2 stays in the stored copy.
    ShowAttack(m_TextAttack, m_StarAttack, warPlayer.m_InfoAttack1);
    ShowAttack(m_TextDefense, m_StarDefense, warPlayer.m_InfoDefense);
    if (!showButtonAttack && m_GoActionGroup) {
        m_GoActionGroup->SetActive(false);
        if (m_RectTfBody) m_RectTfBody->transform()->SetLayoutDirty();
    } else if (m_GoActionGroup) {
        m_GoActionGroup->SetActive(true);
    }
    // Runs over the cells, not the rewards, so the unused cells get hidden. Two rewards fill cells
    // 0 and 1 and switch off 2 and 3; rewards beyond the last cell are not displayed.
    for (size_t k = 0; k < m_LstGoGameItemReward.size(); ++k) {
        GameItem* cell = m_LstGoGameItemReward[k].get();
        if (!cell) continue;
        const bool has = k < warPlayer.m_LstItemModelReward.size();
        cell->sceneObject()->SetActive(has);
        if (has) cell->SetItem(warPlayer.m_LstItemModelReward[k], false);
    }
}

// Starts from the saved guild-war formation and sets it against the defender stored by SetPlayer.
// Nothing is sent here: the request waits for the formation popup to run its callback, and this
// popup stays open meanwhile.
void PopupGuildWarPlayerInfo::ButtonAttackClick() {
    auto saved = std::make_shared<HeroesFormation>(SettingManager::GetFormationGuildWar());
    auto heroes = std::make_shared<FormationEnemyData::HeroList>(m_LstHrDefen);
    auto enemy = std::make_shared<FormationEnemyData>(heroes, static_cast<int>(m_PowerDefen), false);
    PopupFormationDynamic* popup = PopupFormationDynamic::ShowUp(saved, enemy, nullptr, nullptr);
    if (!popup) return;
    // Copied into a local so that the callback captures the id and not this popup, which may be
    // closed before the callback runs.
    const int enemyId = m_WarPlayer.m_PlayerId;
    popup->SetActionCallback(I2LanguagesHelper::GetTranslation("LBL_CHIEN"),
                             [enemyId](std::shared_ptr<HeroesFormation> formation) {
                                 // The sender is looked up when the callback runs, not when it is
                                 // set. Without a sender or a formation no attack is sent.
                                 auto sender = GameContext::GetIntance().dataSender;
                                 if (!sender || !formation) return;
                                 sender->GuildWarAttack(enemyId, formation->ToListServerHeroId());
                             });
}

void PopupGuildWarPlayerInfo::ButtonCloseClick() { engine::Destroy(sceneObject()); }

// The first callback binds references and clicks by paths that start at "Content", the second
// builds the objects under those paths. The names in the two must agree.
void PopupGuildWarPlayerInfo::RegisterTemplate() {
    using namespace DialogTemplates;
    RegisterDialog<PopupGuildWarPlayerInfo>(
        kTemplatePath, kContentSize,
        [](engine::TreeBuilder& b) {
            b.Ref(&PopupGuildWarPlayerInfo::m_Avatar, "Content/Body/PlayerAvatar")
                .Ref(&PopupGuildWarPlayerInfo::m_TextName, "Content/Body/TextName")
                .Ref(&PopupGuildWarPlayerInfo::m_TextId, "Content/Body/TextId")
                .Ref(&PopupGuildWarPlayerInfo::m_Lineup, "Content/Body/Lineup")
                .Ref(&PopupGuildWarPlayerInfo::m_TextAttack, "Content/Body/TextAttack")
                .Ref(&PopupGuildWarPlayerInfo::m_StarAttack, "Content/Body/StarAttack")
                .Ref(&PopupGuildWarPlayerInfo::m_TextDefense, "Content/Body/TextDefense")
                .Ref(&PopupGuildWarPlayerInfo::m_StarDefense, "Content/Body/StarDefense")
                .Ref(&PopupGuildWarPlayerInfo::m_GoActionGroup, "Content/Body/ActionGroup")
                .Ref(&PopupGuildWarPlayerInfo::m_RectTfBody, "Content/Body");
            // The reward cells go into a vector, which is filled by one link per cell instead of a
            // Ref. SetPlayer matches cell k with reward k, so the links must be added in display
            // order.
            for (int k = 0; k < kRewardCells; ++k)
                b.Link("Content/Body/Rewards/Reward" + std::to_string(k), [](engine::SceneObject* target) {
                    auto* popup = target->FindInParents<PopupGuildWarPlayerInfo>();
                    auto* cell = target->Get<GameItem>();
                    // Reports failure without adding an entry when the popup or the cell component
                    // is not found.
                    if (!popup || !cell) return false;
                    popup->m_LstGoGameItemReward.emplace_back(cell);
                    return true;
                });
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupGuildWarPlayerInfo::ButtonCloseClick);
            FrameTemplates::BindClick(b, "Content/Body/ActionGroup/ButtonAttack",
                                      &PopupGuildWarPlayerInfo::ButtonAttackClick);
            FrameTemplates::BindCaption(b, "Content/Body/ActionGroup/ButtonAttack/Text", "LBL_CHIEN");
            FrameTemplates::BindCaption(b, "Content/Body/TextAttackCaption", "LBL_GUILD_WAR_FIRST_ATTACK");
            FrameTemplates::BindCaption(b, "Content/Body/TextDefenseCaption", "LBL_GUILD_WAR_DEFENSE");
            FrameTemplates::BindCaption(b, "Content/Body/TextRewardCaption", "LBL_REWARD");
        },
        [](engine::TreeBuilder& c) {
            GuildTemplates::GlyphButton(c, "ButtonClose", {350, 250}, {56, 56}, Faces::kClose);
            c.Child("Body", [](engine::TreeBuilder& body) {
                body.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
                // The builder is given the full path from the popup's root, trailing slash
                // included, although the child is added to the body.
                PlayerAvatar::BuildChild(body, "Content/Body/PlayerAvatar/", {-280, 180}, 100);
                TextChild(body, "TextName", {-40, 200}, {360, 36}, 28);
                TextChild(body, "TextId", {-40, 160}, {360, 30}, 22);
                WarTemplates::LineupChild(body, "Content/Body", "Lineup", {0, 70}, 86);
                TextChild(body, "TextAttackCaption", {-200, -20}, {300, 30}, 22);
                TextChild(body, "TextAttack", {-200, -55}, {300, 30}, 22);
                WarStarStatus::BuildChild(body, "StarAttack", {-200, -90});
                TextChild(body, "TextDefenseCaption", {200, -20}, {300, 30}, 22);
                TextChild(body, "TextDefense", {200, -55}, {300, 30}, 22);
                WarStarStatus::BuildChild(body, "StarDefense", {200, -90});
                TextChild(body, "TextRewardCaption", {-280, -150}, {160, 30}, 22);
                body.Child("Rewards", [](engine::TreeBuilder& r) {
                    Centred(r, {0, -150}, {400, 90});
                    r.Add<engine::HorizontalLayoutGroup>([](engine::HorizontalLayoutGroup& layout) {
                        layout.SetSpacing(8);
                        layout.SetChildAlignment(engine::TextAnchor::MiddleCenter);
                    });
                    // Uses the same kRewardCells and the same "Reward" names as the links above; a
                    // different count or name here would leave links without a target.
                    for (int k = 0; k < kRewardCells; ++k)
                        r.Child("Reward" + std::to_string(k), [k](engine::TreeBuilder& cell) {
                            ItemCellTemplates::BuildGameItem(
                                cell, "Content/Body/Rewards/Reward" + std::to_string(k));
                        });
                });
                // The group spans y -270 to -200, so it fits between the reward row, which ends at
                // -195, and the content's lower edge at -280.
                body.Child("ActionGroup", [](engine::TreeBuilder& a) {
                    Centred(a, {0, -235}, {300, 70});
                    ButtonChild(a, "ButtonAttack", {0, 0}, {220, 64}, "Text");
                });
            });
        });
}
