/*
 * Shows the player's league figures, switches the panel between its two round modes and answers
 * its buttons. Most buttons only run a std::function that the panel's owner fills in, while the
 * shop and the turn purchase open their popups directly. The two mode methods also write
 * StaticData::m_IsAllStarsMatch2, so choosing a mode changes state outside the panel. Build
 * creates the nodes and binds them to the fields and click methods by path.
 */
#include "arena/PanelPlayerAllStarsLeagueInfo.h"

#include "arena/AllStarsLeagueScene.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/PopupBuyItem.h"
#include "frame/utils/Utils.h"
#include "frame/utils/UtilsScene.h"
#include "requests/DataSender.h"
#include "shop/PopupShop.h"
#include "state/context/GameContext.h"
#include "state/context/StaticData.h"

namespace {
// Calling an empty std::function throws std::bad_function_call; this check makes a button without
// a callback do nothing.
void Run(const std::function<void()>& callback) {
    if (callback) callback();
}
}  // namespace

// The points and the maximum of attacks are accepted but not displayed, so those parameters stay
// unnamed. The attack count is shown as given, with no subtraction.
void PanelPlayerAllStarsLeagueInfo::SetPlayerInfo(int ranking, int, int64_t power, int numAtk, int) {
    if (m_TextRanking) m_TextRanking->SetText(std::to_string(ranking));
    if (m_TextPower) m_TextPower->SetText(Utils::FormatThreeDot(power));
    if (m_TextNumAttack) m_TextNumAttack->SetText(std::to_string(numAtk));
}

// Refreshes the turn count alone, for changes that leave rank and power as last set.
void PanelPlayerAllStarsLeagueInfo::SetAttackTurn(int numAtk, int) {
    if (m_TextNumAttack) m_TextNumAttack->SetText(std::to_string(numAtk));
}

// Shows the attack turns and hides the knock-out board and bet history buttons. Every part is
// switched explicitly, so the result does not depend on which mode was active before.
void PanelPlayerAllStarsLeagueInfo::SetModeRoundTable() {
    if (m_GoGroupNumAttack) m_GoGroupNumAttack->SetActive(true);
    if (m_GoButtonKnockOut) m_GoButtonKnockOut->SetActive(false);
    if (m_GoButtonBetHistory) m_GoButtonBetHistory->SetActive(false);
    // Written even when none of the panel's parts is bound.
    StaticData::m_IsAllStarsMatch2 = false;
}

// The mirror of SetModeRoundTable. ButtonBuyTurn is a child of the attack group, so hiding the
// group also takes away the way to buy turns from this panel.
void PanelPlayerAllStarsLeagueInfo::SetModeRoundKnockOut() {
    if (m_GoGroupNumAttack) m_GoGroupNumAttack->SetActive(false);
    if (m_GoButtonKnockOut) m_GoButtonKnockOut->SetActive(true);
    if (m_GoButtonBetHistory) m_GoButtonBetHistory->SetActive(true);
    StaticData::m_IsAllStarsMatch2 = true;
}

void PanelPlayerAllStarsLeagueInfo::ButtonDefensiveClick() { Run(m_DefensiveClickCb); }
void PanelPlayerAllStarsLeagueInfo::ButtonBattleRecordClick() { Run(m_RecordClickCb); }
// Runs the ranking callback, in spite of its name; Build binds it to ButtonRanking.
void PanelPlayerAllStarsLeagueInfo::ButtonBattleClick() { Run(m_RankingClickCb); }
void PanelPlayerAllStarsLeagueInfo::ButttonRewoardClick() { Run(m_RewardViewClick); }
void PanelPlayerAllStarsLeagueInfo::ButtonShowBoardKnockOutClick() { Run(m_KnockOutViewClick); }
void PanelPlayerAllStarsLeagueInfo::ButtonShowBetHistory() { Run(m_BetHistoryViewClick); }

void PanelPlayerAllStarsLeagueInfo::ButtonShopClick() {
    PopupShop::ShowUp(std::vector<int>{PopupShop::SHOP_ARENA});
}

void PanelPlayerAllStarsLeagueInfo::ButtonBuyTurnClick() {
    AllStarsLeagueScene* scene = AllStarsLeagueScene::Instance;
    // The price and the number of purchases left are read from the running scene, so without one
    // no popup opens.
    if (!scene) return;
    PopupBuyItem* popup = PopupBuyItem::ShowUp(Utils::createSprite(kTurnPicture), scene->m_CostBuyTurn,
                                               GameContext::GetIntance().m_Gem, ShopCurrencyType::GEM,
                                               scene->m_NumPurchaseLeft, "");
    if (!popup) return;
    // Captures nothing and looks the sender up at the moment of buying, so the callback does not
    // depend on this panel or the scene still existing. It only sends the request; turns and gems
    // are not changed here.
    popup->SetBuyClickCallback([](int count) {
        if (auto sender = GameContext::GetIntance().dataSender) sender->AllStarsLeagueBuyTurnAttack(count);
    });
}

// Child names are relative to b, while Ref, caption and click paths start at the template's root,
// so only the latter carry the path prefix. With path "Info/", the child ButtonShop is bound as
// "Info/ButtonShop".
void PanelPlayerAllStarsLeagueInfo::Build(engine::TreeBuilder& b, const std::string& path) {
    using namespace DialogTemplates;
    using P = PanelPlayerAllStarsLeagueInfo;
    b.Add<engine::Image>().Add<P>();
    b.Ref(&P::m_TextPower, path + "TextPower")
        .Ref(&P::m_TextRanking, path + "TextRanking")
        .Ref(&P::m_TextNumAttack, path + "GroupNumAttack/TextNumAttack")
        .Ref(&P::m_GoGroupNumAttack, path + "GroupNumAttack")
        .Ref(&P::m_GoButtonKnockOut, path + "ButtonKnockOut")
        .Ref(&P::m_GoButtonBetHistory, path + "ButtonBetHistory");
    TextChild(b, "TextPowerCaption", {-120, 110}, {200, 32}, 20);
    TextChild(b, "TextPower", {80, 110}, {220, 32}, 22);
    TextChild(b, "TextRankingCaption", {-120, 72}, {200, 32}, 20);
    TextChild(b, "TextRanking", {80, 72}, {220, 32}, 22);
    b.Child("GroupNumAttack", [](engine::TreeBuilder& g) {
        Centred(g, {0, 30}, {440, 40});
        TextChild(g, "TextNumAttackCaption", {-120, 0}, {200, 32}, 20);
        TextChild(g, "TextNumAttack", {60, 0}, {100, 32}, 22);
        ButtonChild(g, "ButtonBuyTurn", {170, 0}, {48, 40}, "Text");
    });
    struct Button {
        const char* name;
        engine::Vec2 at;
        const char* key;
        void (P::*click)();
    };
    // Each entry ties a node name to its position, caption key and click method, so a button added
    // here is built and bound by the loop below. A button that a mode switches also needs a Ref
    // above.
    static constexpr Button kButtons[] = {
        {"ButtonDefensive", {-150, -30}, "LBL_ARENA_DEFENSIVE", &P::ButtonDefensiveClick},
        {"ButtonBattleRecord", {0, -30}, "LBL_ARENA_RECORD", &P::ButtonBattleRecordClick},
        {"ButtonRanking", {150, -30}, "LBL_ARENA_RANKING", &P::ButtonBattleClick},
        {"ButtonReward", {-150, -90}, "LBL_REWARD", &P::ButttonRewoardClick},
        {"ButtonKnockOut", {0, -90}, "LBL_ALLSTARS_KNOCK_OUT", &P::ButtonShowBoardKnockOutClick},
        {"ButtonBetHistory", {150, -90}, "LBL_ALLSTARS_BET_HISTORY", &P::ButtonShowBetHistory},
        {"ButtonShop", {0, -150}, "LBL_SHOP", &P::ButtonShopClick},
    };
    for (const Button& button : kButtons) {
        ButtonChild(b, button.name, button.at, {140, 50}, "Text");
        FrameTemplates::BindCaption(b, path + button.name + "/Text", button.key);
        FrameTemplates::BindClick(b, path + button.name, button.click);
    }
    FrameTemplates::BindCaption(b, path + "TextPowerCaption", "LBL_POWER");
    FrameTemplates::BindCaption(b, path + "TextRankingCaption", "LBL_RANK_NO_CO_LON");
    FrameTemplates::BindCaption(b, path + "GroupNumAttack/TextNumAttackCaption", "LBL_ARENA_NUM_ATTACK");
    FrameTemplates::BindCaption(b, path + "GroupNumAttack/ButtonBuyTurn/Text", "LBL_PLUS");
    // Bound apart from the table because this button lies inside GroupNumAttack and has its own
    // size.
    FrameTemplates::BindClick(b, path + "GroupNumAttack/ButtonBuyTurn", &P::ButtonBuyTurnClick);
}
