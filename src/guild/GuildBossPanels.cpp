/*
 * Runs the guild boss screens: sign-up, battle and damage ranking, with the builders that lay them
 * out. Requests go out through m_DataSender and replies come back through ProcessKEvent, where a
 * panel picks out its event id. PanelBossGuildStart asks for the status first; the reply decides
 * whether the sign-up or the battle panel shows and feeds those two as well as the ranking's
 * total. PanelBossTopDamage asks for its ranking itself. The builders wire references by full path
 * from the popup root, so object names and path strings have to agree.
 */
#include "guild/GuildBossPanels.h"

#include <algorithm>
#include <string>

#include "battle/record/DbBattleHeroes.h"
#include "battle/record/HeroBattleInfo.h"
#include "battle/record/ListBattleData.h"
#include "content/DbManager.h"
#include "engine/Button.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/LayoutGroup.h"
#include "engine/SceneObject.h"
#include "engine/Shutdown.h"
#include "engine/Slider.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "formation/HeroesFormation.h"
#include "formation/ModePlay.h"
#include "formation/PopupFormationDynamic.h"
#include "formation/lineup/FormationEnemyData.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/base/PopupId.h"
#include "frame/pools/PoolItem.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "frame/pools/VerticalPoolGroupTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/PopupHelp.h"
#include "frame/popups/PopupMessage.h"
#include "frame/popups/Toast.h"
#include "frame/settings/SettingManager.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/timers/TextCountdown.h"
#include "frame/utils/Utils.h"
#include "frame/utils/UtilsScene.h"
#include "guild/CellBossTopDamage.h"
#include "guild/GuildTemplates.h"
#include "guild/PopupRankingRewards.h"
#include "heroes/CanvasHero.h"
#include "net/NetworkController.h"
#include "net/proto/BattleMessages.h"
#include "net/proto/Envelope.h"
#include "net/proto/Messages.h"
#include "requests/DataSender.h"
#include "state/context/GameContext.h"
#include "state/models/HeroModel.h"
#include "state/models/MonsterModel.h"

// -1 means no guild is chosen; ProcessKEvent then falls back to the player's own flag. The
// shutdown hook is registered here because this initialiser runs once.
int PanelBossTopDamage::GuildId = [] {
    engine::RegisterShutdownHook([] { PanelBossTopDamage::ResetStatics(); });
    return -1;
}();

namespace {

constexpr const char* kGuildScene = "GuildScene";
constexpr engine::Vec2 kPanelSize{800, 520};
constexpr engine::Vec2 kCellSize{740, 90};

// Server lists may be short: a missing value reads as 0, so At({7}, 2) gives 0.
int64_t At(const std::vector<int64_t>& v, size_t i) { return i < v.size() ? v[i] : 0; }

void SetActive(const engine::Ref<engine::SceneObject>& go, bool on) {
    if (go) go->SetActive(on);
}

template <class W>
void SetActiveOf(const engine::Ref<W>& w, bool on) {
    if (w) w->sceneObject()->SetActive(on);
}

// path must name this new child itself, since the countdown's text reference is the Text on its
// own object.
void CountdownChild(engine::TreeBuilder& parent, const std::string& name, const std::string& path,
                    engine::Vec2 position) {
    parent.Child(name, [path, position](engine::TreeBuilder& t) {
        DialogTemplates::Centred(t, position, {400, 36});
        t.Add<engine::Text>([](engine::Text& text) {
             text.SetFontSize(22);
             text.SetAlignment(engine::TextAnchor::MiddleCenter);
             text.SetRaycastTarget(false);
         }).Add<TextCountdown>();
        t.Ref(&TextCountdown::m_TextTime, path);
    });
}

void FigureChild(engine::TreeBuilder& parent, const std::string& name, const std::string& path,
                 engine::Vec2 position) {
    parent.Child(name, [path, position](engine::TreeBuilder& h) {
        DialogTemplates::Centred(h, position, {220, 220});
        CanvasHero::Build(h, path + "/");
    });
}

}  // namespace

// Goes from the monster id to m_HeroLink, to the battle look, to the look's m_HeroKey, whose model
// is returned. A miss at the monster or the look hides the figure and returns null. figure may be
// null, and the model is still looked up then.
std::shared_ptr<HeroModel> ShowBossFigure(int bossId, CanvasHero* figure) {
    auto monster = DbManager::GetInstance().GetMonsterModelCopy(bossId);
    if (!monster) {
        if (figure) figure->sceneObject()->SetActive(false);
        return nullptr;
    }
    auto look = DbBattleHeroes::GetInstance().GetHeroInfo(monster->m_HeroLink, true);
    if (!look) {
        engine::Debug::LogWarning("---- Guild boss without a battle look: " + std::to_string(bossId));
        if (figure) figure->sceneObject()->SetActive(false);
        return nullptr;
    }
    if (figure) {
        figure->sceneObject()->SetActive(true);
        figure->SetHeroInfo(look, true);
    }
    return DbManager::GetInstance().GetHeroModelCopy(look->m_HeroKey);
}

// ---- Sign-up panel

void PanelBossSignUp::Awake() {
    MonoEventHandler::Awake();
    SetActiveOf(m_TextNotifySignUp, false);
}

// id and status are handled apart: id chooses between boss figure and closed effect, status
// chooses the countdown, button and notice. A status other than the two tested leaves those three
// as they are.
void PanelBossSignUp::SetSignUpStatus(int id, int countDownTime, int status) {
    if (id < 1) {
        SetActive(m_SpineEff, true);
        if (m_ColorBgr) m_ColorBgr->SetColor(kClosedTint);
        SetActiveOf(m_Boss, false);
    } else {
        SetActive(m_SpineEff, false);
        // An earlier call without a boss may have tinted the background, so white is put back.
        if (m_ColorBgr) m_ColorBgr->SetColor(engine::Color::white());
        SetActiveOf(m_Boss, true);
        bossId = id;
        ShowBossFigure(id, m_Boss.get());
    }
    if (status == GUILD_BOSS_OPEN_BOSS) {
        SetActiveOf(textcountDown, true);
        if (textcountDown) textcountDown->SetCountdownTime(countDownTime);
        SetActive(m_goButtonSignUp, false);
        SetActiveOf(m_TextNotifySignUp, true);
        if (m_TextNotifySignUp) m_TextNotifySignUp->SetText("Boss opened, be prepared!");
    } else if (status == GUILD_BOSS_SIGN_UP) {
        SetActiveOf(textcountDown, false);
        // The sign-up button is for the leader; other members get the notice in its place. The
        // role is read on each call, so a changed role shows with the next status.
        const bool leader = GameContext::GetIntance().m_GuildRole == GuildRole::LEADER;
        SetActive(m_goButtonSignUp, leader);
        SetActiveOf(m_TextNotifySignUp, !leader);
        if (!leader && m_TextNotifySignUp) m_TextNotifySignUp->SetText("This boss has not been unlock");
    }
}

void PanelBossSignUp::ButtonSignUpClick() {
    // The popup calls back later, when the player has answered, so the callback goes through a Ref
    // and tests both it and the sender.
    engine::Ref<PanelBossSignUp> self(this);
    PopupMessage::ShowUp(
        "It takes 30% Guild Coin in the Shrine to open Guild Boss", "OK",
        [self] {
            if (self && self->m_DataSender) self->m_DataSender->GuildBossSignUp();
        },
        I2LanguagesHelper::GetTranslation("LBL_CLOSE"));
}

// This panel reads nothing from the reply's data. The two requests fetch the new state instead,
// and the status answer is handled by PanelBossGuildStart::ProcessKEvent, which switches the
// panels.
void PanelBossSignUp::ProcessKEvent(int eventId, const engine::Bytes* data) {
    MonoEventHandler::ProcessKEvent(eventId, data);
    if (eventId != DataSender::GUILD_BOSS_SIGN_UP) return;
    Toast::ShowToast("Boss opened!");
    if (!m_DataSender) return;
    m_DataSender->GuildBossStatus();
    m_DataSender->GuildContributeStatus();
}

void PanelBossSignUp::ButtonHelpClick() { PopupHelp::showYourselfWithKey("help_pray_for_fire"); }

// ---- Battle panel

void PanelBossBattle::ShowFights(int64_t turnLeft, int64_t totalTurn) {
    if (txtNumAttack)
        txtNumAttack->SetText("Number fight: " + std::to_string(turnLeft) + "/" + std::to_string(totalTurn));
}

// With 3 of 5 turns left and a price of 50 it shows "Number fight: 3/5", the fee box with 50 and a
// first padding value of 0. A price of 0 hides the fee box and sets that padding to 30.
void PanelBossBattle::SetBossBattleData(int countTime, int id, int turnLeft, int totalTurn, int priceCost) {
    if (textcountDown) textcountDown->SetCountdownTime(countTime);
    if (feeAtk) feeAtk->SetText(std::to_string(priceCost));
    ShowFights(turnLeft, totalTurn);
    // The fee box sits inside the battle button, so hiding the button hides it too and this branch
    // need not touch it.
    if (turnLeft < 1) {
        if (m_buttonBattle) m_buttonBattle->sceneObject()->SetActive(false);
        SetActiveOf(m_Notify, true);
        if (m_Notify) m_Notify->SetText(I2LanguagesHelper::GetTranslation("MSG_YOU_HAVE_RUN_OUT_OF_TURNS"));
    } else {
        if (m_buttonBattle) m_buttonBattle->sceneObject()->SetActive(true);
        SetActiveOf(m_Notify, false);
        SetActive(m_GoFeeAtk, priceCost > 0);
        if (m_LayoutButtonAttack)
            m_LayoutButtonAttack->SetPadding({priceCost < 1 ? 30.f : 0.f, 30.f, 0.f, 0.f});
    }
    // PanelBossGuildStart passes -1 when the reply names no boss. The countdown, fee and turns
    // above are already written by then.
    if (id < 1) {
        SetActiveOf(m_HeroBoss, false);
        return;
    }
    bossId = id;
    if (!DbManager::GetInstance().GetMonsterModelCopy(id)) return;
    std::shared_ptr<HeroModel> boss = ShowBossFigure(id, m_HeroBoss.get());
    // The status can arrive again, so the list is emptied before it is rebuilt. It gets
    // kEnemySlots entries, with null heroes around the boss at kBossSlot; if no model was found,
    // that slot holds a null hero too.
    listMonster.clear();
    for (int i = 0; i < kEnemySlots; ++i)
        listMonster.push_back(i == kBossSlot && boss ? boss : HeroModel::GenNullHeroModel());
}

// A tap sends nothing yet: it opens the formation popup with the enemy list that SetBossBattleData
// prepared, and the request leaves from the popup's "Battle" callback.
void PanelBossBattle::ButtonBattleClick() {
    auto saved = std::make_shared<HeroesFormation>(SettingManager::GetFormationBattleBossGuild());
    auto enemy = std::make_shared<FormationEnemyData>(
        std::make_shared<FormationEnemyData::HeroList>(listMonster), m_BossPower, true);
    PopupFormationDynamic* popup = PopupFormationDynamic::ShowUp(saved, enemy, nullptr, nullptr);
    if (!popup) return;
    engine::Ref<PanelBossBattle> self(this);
    popup->SetActionCallback("Battle", [self](std::shared_ptr<HeroesFormation> formation) {
        // Without a formation nothing is stored or sent. With one it is stored even if this panel
        // is gone; sending needs the panel and its sender.
        if (!formation) return;
        SettingManager::SaveFormationPrayForFire(*formation);
        if (self && self->m_DataSender) self->m_DataSender->GuildBossBattle(formation->ToListServerHeroId());
    });
}

void PanelBossBattle::ProcessKEvent(int eventId, const engine::Bytes* data) {
    MonoEventHandler::ProcessKEvent(eventId, data);
    if (eventId != DataSender::GUILD_BOSS_BATTLE) return;
    // Two steps can fail, decoding the message and building the battle from it. Either way the
    // method stops before a number on the panel changes.
    auto result = NetworkController::ParsePb<pbdson::PbListBattleResult>(data);
    if (!result) return;
    auto battle = ListBattleData::Parse(*result, true);
    if (!battle) return;
    // The list holds turns left, price, total turns and perhaps a token value: {2, 50, 5} shows
    // "Number fight: 2/5" and a fee of 50. The status reply orders them differently, with the
    // total before the price.
    const std::vector<int64_t> info = result->info() ? result->info()->aLong() : std::vector<int64_t>{};
    ShowFights(At(info, 0), At(info, 2));
    if (feeAtk) feeAtk->SetText(std::to_string(At(info, 1)));
    // The size is tested instead of using At, whose 0 would overwrite the stored value when the
    // reply leaves it out.
    if (info.size() > 3) GameContext::GetIntance().m_PelkToken = info[3];
    // The battle is set up before std::move gives it away in the last call.
    battle->SetShowBattleTotalDamage();
    battle->m_Mode = ModePlay::MODE_GUILD_BOSS;
    Utils::LoadBattleScene(std::move(battle), kGuildScene, PopupId::PopupBossGuild);
}

void PanelBossBattle::ButtonGiftClick() { PopupRankingRewards::ShowUp(); }

void PanelBossBattle::ButtonHelpClick() { PopupHelp::showYourselfWithKey("key_help_open_boss_guild"); }

// ---- Top-damage panel

void PanelBossTopDamage::Start() {
    MonoEventHandler::Start();
    // Both boxes stay hidden until the ranking arrives, so the empty message does not show while
    // the answer is pending.
    SetActive(m_BoxData, false);
    SetActive(m_BoxNone, false);
    guildAvatarId = GameContext::GetIntance().m_GuildFlagId;
    // The row binding is set before the request, so it is in place when ProcessKEvent fills the
    // pool. A missing cell component or row record is passed over.
    if (m_PoolGroup)
        m_PoolGroup->howToUseCellData([](engine::SceneObject* go, const PoolItem& item) {
            auto* cell = go->Get<CellBossTopDamage>();
            const auto* row = item.As<TopDamageBoss>();
            if (cell && row) cell->LoadCellData(*row);
        });
    if (m_DataSender) m_DataSender->GuildBossTop();
}

// Switches the total cell and picks the list size that goes with it. With damage 250, total 1000
// and multiplier 20 it shows "20 %" and a bar at 0.25. Another show value changes nothing.
void PanelBossTopDamage::SetTopDamageStatus(int64_t show, int64_t damage, int64_t total, int64_t multiplier) {
    if (show == HIDE_CELL_TOTAL_DMG) {
        SetActive(m_CellTotalDmg, false);
        if (m_GoScroll) m_GoScroll->transform()->SetSizeDelta(kListSizeFull);
    } else if (show == SHOW_CELL_TOTAL_DMG) {
        SetActive(m_CellTotalDmg, true);
        if (m_GoScroll) m_GoScroll->transform()->SetSizeDelta(kListSizeWithTotal);
        if (numberMultiplier) numberMultiplier->SetText(std::to_string(multiplier) + " %");
        // A total of 0 or less from the server shows an empty bar.
        if (sliderValue)
            sliderValue->SetValue(
                total > 0 ? static_cast<float>(static_cast<double>(damage) / static_cast<double>(total))
                          : 0.f);
        if (textProgress) textProgress->SetText(Utils::FormatM(damage) + " / " + Utils::FormatM(total));
    }
}

std::vector<TopDamageBoss> PanelBossTopDamage::ReadRanking(const engine::Bytes* data) {
    std::vector<TopDamageBoss> rows;
    auto list = NetworkController::ParsePb<pbdson::PbListUser>(data);
    if (!list) return rows;
    // The reply runs from the lowest place to the first, so ranks count down: three users get 3, 2
    // and 1, and the reversal at the end puts rank 1 on top.
    int rank = static_cast<int>(list->aUser().size());
    for (const pbdson::PbUser& user : list->aUser()) {
        const auto& avatar = user.avatar();
        const auto& info = user.info();
        // The damage is the first number of info, or 0 when info is absent or empty. The avatar
        // list is read back to front, entry 1 before entry 0, and a missing entry counts as 0.
        rows.emplace_back(rank--, user.name(), user.level(),
                          info && !info->aLong().empty() ? info->aLong()[0] : 0,
                          avatar.size() > 1 ? avatar[1] : 0, avatar.size() > 0 ? avatar[0] : 0);
    }
    std::reverse(rows.begin(), rows.end());
    return rows;
}

void PanelBossTopDamage::ProcessKEvent(int eventId, const engine::Bytes* data) {
    MonoEventHandler::ProcessKEvent(eventId, data);
    // A null reply leaves the panel as it was, while data that does not decode gives an empty
    // ranking and shows the empty box.
    if (eventId != DataSender::GUILD_BOSS_TOP || !data) return;
    m_Ranking = ReadRanking(data);
    engine::Debug::Log("--------------    " + std::to_string(GameContext::GetIntance().m_GuildFlagId));
    m_ShownGuildFlag = GuildId >= 1 ? GuildId : guildAvatarId;
    const bool empty = m_Ranking.empty();
    SetActive(m_BoxData, !empty);
    SetActive(m_BoxNone, empty);
    if (!empty && m_PoolGroup)
        m_PoolGroup->setAdapter(std::vector<PoolItem>(m_Ranking.begin(), m_Ranking.end()), true);
}

// ---- Start panel

void PanelBossGuildStart::Start() {
    MonoEventHandler::Start();
    SetActiveOf(m_panelBossBattle, false);
    SetActiveOf(m_panelBossSignUp, false);
    if (m_DataSender) m_DataSender->GuildBossStatus();
}

void PanelBossGuildStart::ProcessKEvent(int eventId, const engine::Bytes* data) {
    MonoEventHandler::ProcessKEvent(eventId, data);
    if (eventId != DataSender::GUILD_BOSS_STATUS) return;
    auto list = NetworkController::ParsePb<pbdson::ListCommonVector>(data);
    // Expects three lists: state as {status, countdown, show, damage, total, multiplier}, fights
    // as {turns left, total turns, price} and boss as {id}. With fewer lists nothing changes;
    // short lists are filled up with 0 by At.
    if (!list || list->aVector().size() < 3) return;
    engine::Debug::Log("------------ Guild boss status: PanelBossStart");
    const auto& state = list->aVector()[0].aLong();
    const auto& fights = list->aVector()[1].aLong();
    const auto& boss = list->aVector()[2].aLong();
    const int status = static_cast<int>(At(state, 0));
    const int countdown = static_cast<int>(At(state, 1));
    const int id = boss.empty() ? -1 : static_cast<int>(boss[0]);
    // Comes before the status test, so the total is updated whatever the status is.
    if (m_panelBossTopDamage)
        m_panelBossTopDamage->SetTopDamageStatus(At(state, 2), At(state, 3), At(state, 4), At(state, 5));
    // Both of these statuses belong to the sign-up panel, which tells them apart itself. The two
    // panels are switched in opposite directions, so one replaces the other; an unknown status
    // leaves them as they are.
    if (status == GUILD_BOSS_SIGN_UP || status == GUILD_BOSS_OPEN_BOSS) {
        SetActiveOf(m_panelBossSignUp, true);
        SetActiveOf(m_panelBossBattle, false);
        if (m_panelBossSignUp) m_panelBossSignUp->SetSignUpStatus(id, countdown, status);
    } else if (status == GUILD_BOSS_BATTLE_BOSS) {
        SetActiveOf(m_panelBossBattle, true);
        SetActiveOf(m_panelBossSignUp, false);
        if (m_panelBossBattle)
            m_panelBossBattle->SetBossBattleData(countdown, id, static_cast<int>(At(fights, 0)),
                                                 static_cast<int>(At(fights, 1)),
                                                 static_cast<int>(At(fights, 2)));
    }
}

void PanelBossGuildStart::ButtonHelpClick() { PopupHelp::showYourselfWithKey("key_help_open_boss_guild"); }

// ---- Templates

namespace GuildBossPanels {

// Builds the panels under c, which has to be the popup's "Content" object: the references spell
// out the path from the root, while children are added by bare name. Moving or renaming an object
// means changing both.
void BuildStart(engine::TreeBuilder& c) {
    using namespace DialogTemplates;
    c.Child("PanelBossStart", [](engine::TreeBuilder& p) {
        Centred(p, {0, -40}, kPanelSize);
        p.Add<PanelBossGuildStart>();
        p.Ref(&PanelBossGuildStart::m_panelBossSignUp, "Content/PanelBossStart/PanelBossSignUp")
            .Ref(&PanelBossGuildStart::m_panelBossBattle, "Content/PanelBossStart/PanelBossBattle")
            .Ref(&PanelBossGuildStart::m_panelBossTopDamage, "Content/PanelBossTopDmg");
        FrameTemplates::BindClick(p, "Content/PanelBossStart/ButtonHelp",
                                  &PanelBossGuildStart::ButtonHelpClick);
        GuildTemplates::GlyphButton(p, "ButtonHelp", {-370, 230}, {50, 50}, Faces::kHelp);

        p.Child("PanelBossSignUp", [](engine::TreeBuilder& s) {
            const std::string at = "Content/PanelBossStart/PanelBossSignUp/";
            Centred(s, {0, 0}, kPanelSize);
            s.Add<engine::Image>().Add<PanelBossSignUp>();
            // The tinted image sits on the panel itself, so its path is at without the closing
            // slash.
            s.Ref(&PanelBossSignUp::m_ColorBgr, at.substr(0, at.size() - 1))
                .Ref(&PanelBossSignUp::textcountDown, at + "TextCountDown")
                .Ref(&PanelBossSignUp::m_goButtonSignUp, at + "ButtonSignUp")
                .Ref(&PanelBossSignUp::m_Boss, at + "Boss")
                .Ref(&PanelBossSignUp::m_SpineEff, at + "SpineEff")
                .Ref(&PanelBossSignUp::m_TextNotifySignUp, at + "TextNotifySignUp");
            FrameTemplates::BindClick(s, at + "ButtonSignUp", &PanelBossSignUp::ButtonSignUpClick);
            FrameTemplates::BindClick(s, at + "ButtonHelp", &PanelBossSignUp::ButtonHelpClick);
            FrameTemplates::BindCaption(s, at + "ButtonSignUp/Text", "LBL_GUILD_BOSS_SIGN_UP");
            // The figure and the effect share one place, as SetSignUpStatus shows one of them at a
            // time.
            FigureChild(s, "Boss", at + "Boss", {0, 40});
            ImageChild(s, "SpineEff", {0, 40}, {220, 220});
            CountdownChild(s, "TextCountDown", at + "TextCountDown", {0, -120});
            TextChild(s, "TextNotifySignUp", {0, -170}, {600, 36}, 22);
            ButtonChild(s, "ButtonSignUp", {0, -210}, {220, 60}, "Text");
            GuildTemplates::GlyphButton(s, "ButtonHelp", {370, 230}, {50, 50}, Faces::kHelp);
        });

        p.Child("PanelBossBattle", [](engine::TreeBuilder& s) {
            const std::string at = "Content/PanelBossStart/PanelBossBattle/";
            Centred(s, {0, 0}, kPanelSize);
            s.Add<PanelBossBattle>();
            // m_buttonBattle and m_LayoutButtonAttack name the same object: one reference switches
            // it, the other sets its padding.
            s.Ref(&PanelBossBattle::feeAtk, at + "ButtonArea/ButtonBattle/GoFeeAtk/TextFee")
                .Ref(&PanelBossBattle::m_GoFeeAtk, at + "ButtonArea/ButtonBattle/GoFeeAtk")
                .Ref(&PanelBossBattle::txtNumAttack, at + "GoNumberAttack/TextNumAttack")
                .Ref(&PanelBossBattle::m_GoNumberAttack, at + "GoNumberAttack")
                .Ref(&PanelBossBattle::textcountDown, at + "TextCountDown")
                .Ref(&PanelBossBattle::m_Notify, at + "TextNotify")
                .Ref(&PanelBossBattle::m_buttonBattle, at + "ButtonArea/ButtonBattle")
                .Ref(&PanelBossBattle::m_LayoutButtonAttack, at + "ButtonArea/ButtonBattle")
                .Ref(&PanelBossBattle::m_HeroBoss, at + "HeroBoss");
            FrameTemplates::BindClick(s, at + "ButtonArea/ButtonBattle", &PanelBossBattle::ButtonBattleClick);
            FrameTemplates::BindClick(s, at + "ButtonGift", &PanelBossBattle::ButtonGiftClick);
            FrameTemplates::BindClick(s, at + "ButtonHelp", &PanelBossBattle::ButtonHelpClick);
            FrameTemplates::BindCaption(s, at + "ButtonArea/ButtonBattle/Text", "LBL_GUILD_BOSS_FIGHT");
            FigureChild(s, "HeroBoss", at + "HeroBoss", {0, 40});
            CountdownChild(s, "TextCountDown", at + "TextCountDown", {0, 220});
            s.Child("GoNumberAttack", [](engine::TreeBuilder& g) {
                Centred(g, {0, -110}, {400, 36});
                TextChild(g, "TextNumAttack", {0, 0}, {400, 36}, 22);
            });
            TextChild(s, "TextNotify", {0, -170}, {600, 36}, 22);
            s.Child("ButtonArea", [](engine::TreeBuilder& area) {
                Centred(area, {0, -200}, {300, 70});
                area.Child("ButtonBattle", [](engine::TreeBuilder& bt) {
                    Centred(bt, {0, 0}, {260, 64});
                    bt.Add<engine::Image>().Add<engine::Button>().Add<engine::HorizontalLayoutGroup>();
                    TextChild(bt, "Text", {0, 0}, {140, 40}, 24);
                    bt.Child("GoFeeAtk", [](engine::TreeBuilder& fee) {
                        Centred(fee, {0, 0}, {90, 40});
                        TextChild(fee, "TextFee", {0, 0}, {90, 40}, 22);
                    });
                });
            });
            // The ranking's rewards: a gift box.
            s.Child("ButtonGift", [](engine::TreeBuilder& bt) {
                Centred(bt, {320, -200}, {70, 70});
                bt.Add<engine::Image>([](engine::Image& image) {
                      image.SetSprite(Utils::createSprite("Images/Guild/icon_gift"));
                  }).Add<engine::Button>();
            });
            GuildTemplates::GlyphButton(s, "ButtonHelp", {370, 230}, {50, 50}, Faces::kHelp);
        });
    });
}

// Wired from the popup root like BuildStart. PanelBossGuildStart also reaches this panel by its
// path, so it must keep the name "PanelBossTopDmg".
void BuildTopDamage(engine::TreeBuilder& c) {
    using namespace DialogTemplates;
    c.Child("PanelBossTopDmg", [](engine::TreeBuilder& p) {
        const std::string at = "Content/PanelBossTopDmg/";
        Centred(p, {0, -40}, kPanelSize);
        p.Add<PanelBossTopDamage>();
        // m_GoScroll and m_PoolGroup point at the same list object, one to resize it and one to
        // fill it.
        p.Ref(&PanelBossTopDamage::m_BoxData, at + "BoxData")
            .Ref(&PanelBossTopDamage::m_BoxNone, at + "BoxNone")
            .Ref(&PanelBossTopDamage::m_CellTotalDmg, at + "CellTotalDmg")
            .Ref(&PanelBossTopDamage::numberMultiplier, at + "CellTotalDmg/TextMultiplier")
            .Ref(&PanelBossTopDamage::textProgress, at + "CellTotalDmg/TextProgress")
            .Ref(&PanelBossTopDamage::sliderValue, at + "CellTotalDmg/SliderValue")
            .Ref(&PanelBossTopDamage::m_GuildAvatar, at + "CellTotalDmg/GuildAvatar")
            .Ref(&PanelBossTopDamage::m_GoScroll, at + "BoxData/ListTopDamage")
            .Ref(&PanelBossTopDamage::m_PoolGroup, at + "BoxData/ListTopDamage");
        p.Child("CellTotalDmg", [at](engine::TreeBuilder& t) {
            Centred(t, {0, 200}, {762, 110});
            ImageChild(t, "GuildAvatar", {-320, 0}, {90, 90});
            TextChild(t, "TextMultiplier", {280, 20}, {160, 36}, 24);
            TextChild(t, "TextProgress", {0, -30}, {400, 32}, 22);
            t.Child("SliderValue", [at](engine::TreeBuilder& s) {
                Centred(s, {0, 10}, {460, 26});
                s.Add<engine::Image>().Add<engine::Slider>();
                FrameTemplates::ProgressBarFill(s, at + "CellTotalDmg/SliderValue");
            });
        });
        p.Child("BoxData", [at](engine::TreeBuilder& d) {
            Centred(d, {0, -60}, {762, 440});
            // The size given here holds until SetTopDamageStatus sets one of its two. kCellSize
            // must match the cell template's own size.
            VerticalPoolGroupTemplates::ListChild(d, at + "BoxData/ListTopDamage", {0, 0}, {762.2f, 435.5f},
                                                  kCellSize, CellBossTopDamage::kTemplatePath);
        });
        p.Child("BoxNone", [](engine::TreeBuilder& n) {
            Centred(n, {0, -60}, {600, 60});
            TextChild(n, "Text", {0, 0}, {600, 40}, 24);
        });
        // The text above is built without words; they come from this caption key.
        FrameTemplates::BindCaption(p, at + "BoxNone/Text", "LBL_GUILD_BOSS_NO_DAMAGE");
    });
}

}  // namespace GuildBossPanels
