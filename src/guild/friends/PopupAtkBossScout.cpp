/*
 * Shows a boss's heroes, health and level limit, and lets the player pick a lineup for one battle
 * or for a smash of several attacks. ShowUp opens and fills the popup, but the two action buttons
 * stay hidden until the caller sets their callbacks. Both clicks end in OpenLineup, where the
 * count tells them apart; the confirmed hero ids then go to the matching callback, and the popup
 * closes. The popup sends no request itself, and its stamina text is refreshed from the shared
 * friend book in Update.
 */
#include "guild/friends/PopupAtkBossScout.h"

#include <string>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Mask.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Slider.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "formation/HeroesFormation.h"
#include "formation/PopupFormationDynamic.h"
#include "formation/lineup/FormationEnemyData.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/pools/HorizontalPoolGroup.h"
#include "frame/pools/PoolItem.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/PopupEnemyInfo.h"
#include "frame/popups/PopupSmashBoss.h"
#include "frame/settings/SettingManager.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/timers/Timer.h"
#include "frame/utils/UtilsScene.h"
#include "guild/GuildTemplates.h"
#include "heroes/HeroHeadUI.h"
#include "state/context/GameContext.h"
#include "state/models/HeroModel.h"
#include "state/models/LineupData.h"
#include "state/models/UserFriendModel.h"

namespace {

constexpr engine::Vec2 kContentSize{760, 520};
constexpr engine::Vec2 kHeadSize{96, 96};

}  // namespace

// Returns the popup so that the caller can attach its callbacks, or null when it could not be
// opened.
PopupAtkBossScout* PopupAtkBossScout::ShowUp(std::shared_ptr<LineupData> lineupBoss, int currStamina,
                                             int limitLevelAtkBoss) {
    auto* popup = ShowPopup<PopupAtkBossScout>(kTemplatePath);
    if (popup) popup->FillData(std::move(lineupBoss), currStamina, limitLevelAtkBoss);
    return popup;
}

void PopupAtkBossScout::FillData(std::shared_ptr<LineupData> lineupBoss, int currStamina,
                                 int limitLevelAtkBoss) {
    _lineupBoss = std::move(lineupBoss);
    if (m_EnemyRow) {
        // Tells the row how to fill a cell, so it is set before setAdapter hands over the data. A
        // cell without a hero model is given null.
        m_EnemyRow->howToUseCellData([](engine::SceneObject* go, const PoolItem& data) {
            const auto* hero = data.As<std::shared_ptr<HeroModel>>();
            auto* head = go ? go->FindInChildren<HeroHeadUI>(true) : nullptr;
            if (head) head->SetHeroModel(hero ? hero->get() : nullptr, false);
        });
        std::vector<PoolItem> heads;
        // Empty slots are dropped, so a lineup of six slots with two heroes gives a row of two
        // heads.
        if (_lineupBoss)
            for (const auto& hero : _lineupBoss->m_ListHeroModel)
                if (hero && !hero->IsNullHeroModel()) heads.emplace_back(hero);
        m_EnemyRow->setAdapter(heads, true);
    }
    // A first value only: once Update runs, ShowStamina replaces it with the friend book's figure.
    // Without a book it stays.
    if (m_TextStamina) m_TextStamina->SetText(std::to_string(currStamina));
    // Without a lineup the health reads 0 percent. The slider takes the same value as a fraction,
    // so 45 becomes 0.45.
    const int percent = _lineupBoss ? _lineupBoss->GetPercentHp() : 0;
    if (m_TextPercentHp) m_TextPercentHp->SetText(std::to_string(percent) + "%");
    if (m_SliderHp) m_SliderHp->SetValue(static_cast<float>(percent) / 100.f);
    if (m_TextDesc) {
        m_TextDesc->SetText(I2LanguagesHelper::GetTranslation("MISC_2_MSG_LIMIT_LEVEL_ATK_BOSS") + " " +
                            std::to_string(limitLevelAtkBoss));
        // A limit equal to kNoLevelLimit marks a boss without one, and the line is hidden. Setting
        // it both ways brings the line back if the popup is filled again with a real limit.
        m_TextDesc->sceneObject()->SetActive(limitLevelAtkBoss != kNoLevelLimit);
    }
}

// The template builds the button inactive, so it shows only when there is something to call.
// SetSmashCallback works the same way for its own button.
void PopupAtkBossScout::SetAtkCallback(LineupCallback callback) {
    battleCallback = std::move(callback);
    if (m_ButtonAttack) m_ButtonAttack->SetActive(true);
}

void PopupAtkBossScout::SetSmashCallback(LineupCallback callback) {
    smashCallback = std::move(callback);
    if (m_ButtonSmash) m_ButtonSmash->SetActive(true);
}

void PopupAtkBossScout::ShowStamina() {
    auto book = GameContext::GetIntance().m_UserFriend;
    if (!book || !m_TextStamina) return;
    // With stamina left the text is the amount and the maximum, such as "3 / 10"; at zero it turns
    // into the time held in timeCountdownStamina.
    if (book->numberStamina < 1)
        m_TextStamina->SetText(Timer::calculatingTimeDisplay(book->timeCountdownStamina.time, "hh/mm/ss"));
    else
        m_TextStamina->SetText(std::to_string(book->numberStamina) + " / " +
                               std::to_string(book->maxnumberStamina));
}

void PopupAtkBossScout::Update() {
    BasePopup::Update();
    // The book is ticked before the text is written, so a change made by the tick shows in the
    // same frame.
    if (auto book = GameContext::GetIntance().m_UserFriend) book->TickStamina();
    ShowStamina();
}

void PopupAtkBossScout::BattleClick() { OpenLineup(0); }

// Asks for the number of attacks first, with the player's stamina handed to the picker, and opens
// the lineup only after an answer.
void PopupAtkBossScout::SmashClick() {
    auto book = GameContext::GetIntance().m_UserFriend;
    PopupSmashBoss* picker =
        PopupSmashBoss::ShowUp(std::string(kStaminaIcon), book ? book->numberStamina : 0);
    if (!picker) return;
    engine::Ref<PopupAtkBossScout> self(this);
    picker->SetSmashClickCallback([self](int count) {
        // Counts below 1 must stop here, because OpenLineup reads 0 as a normal battle.
        if (self && count >= 1) self->OpenLineup(count);
    });
}

// count 0: a battle; at least 1: a smash of that many attacks.
void PopupAtkBossScout::OpenLineup(int count) {
    // The lineup saved at the last confirmation is the starting choice, for battles and smashes
    // alike.
    auto saved = std::make_shared<HeroesFormation>(SettingManager::GetFormationFriend());
    // The list is copied, but the hero models in it are still shared with _lineupBoss. Without a
    // boss the enemy side is empty and its power 0.
    auto heroes = std::make_shared<FormationEnemyData::HeroList>(
        _lineupBoss ? _lineupBoss->m_ListHeroModel : FormationEnemyData::HeroList{});
    auto enemy = std::make_shared<FormationEnemyData>(heroes, _lineupBoss ? _lineupBoss->m_Power : 0, false);
    PopupFormationDynamic* lineup = PopupFormationDynamic::ShowUp(saved, enemy, nullptr, nullptr);
    if (!lineup) return;
    engine::Ref<PopupAtkBossScout> self(this);
    lineup->SetActionCallback(I2LanguagesHelper::GetTranslation("LBL_TITLE_ATTACK"),
                              [self, count](std::shared_ptr<HeroesFormation> formation) {
                                  // The lineup screen can be confirmed after this popup is gone,
                                  // or without a formation; in both cases nothing is sent or
                                  // saved.
                                  if (!self || !formation) return;
                                  std::vector<int64_t> ids = formation->ToListServerHeroId();
                                  if (count >= 1) {
                                      // A smash puts its count in front of the hero ids: 3 attacks
                                      // with ids 11 and 12 give {3, 11, 12}, while a battle passes
                                      // {11, 12}. The receiver of smashCallback depends on this
                                      // order.
                                      ids.insert(ids.begin(), count);
                                      if (self->smashCallback) self->smashCallback(ids);
                                  } else if (self->battleCallback) {
                                      self->battleCallback(ids);
                                  }
                                  // Saved on confirmation only, so backing out of the lineup
                                  // screen does not store the choice through this code.
                                  SettingManager::SaveFormationFriend(*formation);
                                  // Closing comes last, because the steps before it still use this
                                  // popup's callbacks.
                                  self->ClosePopup();
                              });
}

void PopupAtkBossScout::CloseClick() { ClosePopup(); }

void PopupAtkBossScout::RegisterTemplate() {
    using namespace DialogTemplates;
    // The first builder binds from the dialog's root, hence the "Content/" prefix; the second
    // builds the children inside Content under their bare names. The two sets of names have to
    // match.
    RegisterDialog<PopupAtkBossScout>(
        kTemplatePath, kContentSize,
        [](engine::TreeBuilder& b) {
            b.Ref(&PopupAtkBossScout::m_TextStamina, "Content/TextStamina")
                .Ref(&PopupAtkBossScout::m_SliderHp, "Content/SliderHp")
                .Ref(&PopupAtkBossScout::m_TextPercentHp, "Content/SliderHp/TextPercentHp")
                .Ref(&PopupAtkBossScout::m_TextDesc, "Content/TextDesc")
                .Ref(&PopupAtkBossScout::m_EnemyRow, "Content/EnemyRow")
                .Ref(&PopupAtkBossScout::m_ButtonSmash, "Content/ButtonSmash")
                .Ref(&PopupAtkBossScout::m_ButtonAttack, "Content/ButtonAttack");
            FrameTemplates::BindClick(b, "Content/ButtonSmash", &PopupAtkBossScout::SmashClick);
            FrameTemplates::BindClick(b, "Content/ButtonAttack", &PopupAtkBossScout::BattleClick);
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupAtkBossScout::CloseClick);
            FrameTemplates::BindCaption(b, "Content/ButtonSmash/Text", "MISC_2_LBL_SMASH");
            FrameTemplates::BindCaption(b, "Content/ButtonAttack/Text", "LBL_TITLE_ATTACK");
        },
        [](engine::TreeBuilder& c) {
            c.Child("IconStamina", [](engine::TreeBuilder& icon) {
                Centred(icon, {-60, 200}, {40, 40});
                icon.Add<engine::Image>([](engine::Image& image) {
                    image.SetRaycastTarget(false);
                    image.SetSprite(Utils::createSprite(kStaminaIcon));
                });
            });
            TextChild(c, "TextStamina", {20, 200}, {160, 40}, 24);
            c.Child("SliderHp", [](engine::TreeBuilder& s) {
                Centred(s, {0, 140}, {420, 26});
                s.Add<engine::Image>([](engine::Image& image) {
                     Faces::Set(image, Faces::kBarBack);
                 }).Add<engine::Slider>();
                // The path runs from the dialog's root, like the one m_SliderHp is bound to,
                // although the bar is built inside its own child.
                FrameTemplates::ProgressBarFill(s, "Content/SliderHp");
                TextChild(s, "TextPercentHp", {0, 0}, {120, 26}, 20);
            });
            c.Child("EnemyRow", [](engine::TreeBuilder& list) {
                Centred(list, {0, 30}, {680, kHeadSize.y});
                PopupEnemyInfo::BuildEnemyRow(list, "Content/EnemyRow", kHeadSize);
            });
            TextChild(c, "TextDesc", {0, -70}, {600, 36}, 22);
            for (const char* name : {"ButtonSmash", "ButtonAttack"}) {
                const bool smash = std::string(name) == "ButtonSmash";
                c.Child(name, [smash](engine::TreeBuilder& bt) {
                    // At 220 wide and 140 from the centre, the smash button spans -250 to -30 and
                    // the attack button 30 to 250, leaving a gap of 60.
                    Centred(bt, {smash ? -140.f : 140.f, -180}, {220, 64});
                    bt.Add<engine::Image>().Add<engine::Button>();
                    TextChild(bt, "Text", {0, 0}, {220, 64}, 24);
                    // SetSmashCallback and SetAtkCallback switch the buttons on.
                    bt.Active(false);
                });
            }
            GuildTemplates::GlyphButton(c, "ButtonClose", {350, 230}, {56, 56}, Faces::kClose);
        });
}
