/*
 * Lets a guild prepare for war: the leader picks the members who fight, and a player saves a
 * lineup. ApplyStatus must come first, as it sets the required number and requests the members;
 * OnMembers then sorts them into m_LstPlayer, the one list behind the cells, the counter and the
 * apply request. Cells refer to players by position in that list, and their toggles come back
 * through OnRowToggle. Server replies to an apply or a lineup either refresh the list or close the
 * popup.
 */
#include "guild/PopupPrepareGuildWar.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/Debug.h"
#include "engine/SceneObject.h"
#include "engine/Shutdown.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "formation/HeroesFormation.h"
#include "formation/ModePlay.h"
#include "formation/PopupFormationDynamic.h"
#include "formation/RuleManeger.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/pools/PoolItem.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "frame/pools/VerticalPoolGroupTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/PopupHelp.h"
#include "frame/popups/Toast.h"
#include "frame/settings/SettingManager.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/timers/TextCountdown.h"
#include "frame/utils/Utils.h"
#include "frame/utils/UtilsScene.h"
#include "guild/GuildTemplates.h"
#include "guild/GuildWarScene.h"
#include "guild/PopupGuildWarHistory.h"
#include "guild/war/GuildWarData.h"
#include "guild/war/PopupGuildWarReward.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "net/proto/Messages.h"
#include "requests/DataSender.h"
#include "state/context/GameContext.h"
#include "state/context/StaticData.h"

namespace {

constexpr engine::Vec2 kContentSize{1000, 620};
constexpr engine::Vec2 kCellSize{900, 110};

// Values beyond the int range stop at its ends instead of wrapping round.
int ToInt(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

// The raw pointer is meant for an immediate call, since ownership stays with the popup or the
// context. It is null when neither has a sender, which the callers test.
DataSender* Sender(const std::shared_ptr<DataSender>& own) {
    return own ? own.get() : GameContext::GetIntance().dataSender.get();
}

}  // namespace

// Starts empty and is emptied again at engine shutdown, so the static does not keep referring to a
// popup from the ended run.
engine::Ref<PopupPrepareGuildWar> PopupPrepareGuildWar::Instance = [] {
    engine::RegisterShutdownHook([] { PopupPrepareGuildWar::Instance = {}; });
    return engine::Ref<PopupPrepareGuildWar>();
}();

PopupPrepareGuildWar* PopupPrepareGuildWar::ShowUp(const pbdson::ListCommonVector& status) {
    auto* popup = ShowPopup<PopupPrepareGuildWar>(kTemplatePath);
    if (popup) popup->ApplyStatus(status);
    return popup;
}

void PopupPrepareGuildWar::ApplyStatus(const pbdson::ListCommonVector& status) {
    // The first vector of the status holds the numbers used here; an empty status gives an empty
    // head and so zeros below.
    const std::vector<int64_t> head =
        status.aVector().empty() ? std::vector<int64_t>() : status.aVector()[0].aLong();
    // Entry 1 is the countdown and entry 2 the number of members needed; entry 0 is not read. A
    // head of {3, 7200, 10} starts the countdown at 7200 and asks for 10 members.
    const int countdown = ToInt(head.size() > 1 ? head[1] : 0);
    engine::Debug::Log("--------- COUNT DOWN TIME:" + std::to_string(countdown));
    // Set before the members are requested, because the counter, the toggle limit and the apply
    // check all depend on it. If it stays 0, any selection counts as enough and no further row can
    // be switched on.
    m_NumberMemberRequire = ToInt(head.size() > 2 ? head[2] : 0);
    if (m_TextCountdown) m_TextCountdown->SetCountdownTime(countdown);
    if (DataSender* sender = Sender(m_DataSender))
        sender->GuildWarGetRegisterMember(GameContext::GetIntance().m_GuildId);
}

void PopupPrepareGuildWar::Start() {
    BasePopup::Start();
    Instance = engine::Ref<PopupPrepareGuildWar>(this);
    if (m_TextCount) m_TextCount->SetText("");
    // There is nothing to apply yet; OnRowToggle shows the button after the first accepted change.
    if (m_GoButtonApply) m_GoButtonApply->SetActive(false);
    // Decided once at opening and passed to the cells whenever they are filled. A role change
    // while the popup is open has no effect on it.
    m_AllowEdit = GameContext::GetIntance().m_GuildRole == GuildRole::LEADER;
    if (!m_PoolGroup) return;
    engine::Ref<PopupPrepareGuildWar> self(this);
    // The items are positions in m_LstPlayer, not copies of the rows, so a cell that scrolls back
    // into view is filled with the current selection.
    m_PoolGroup->howToUseCellData([self](engine::SceneObject* go, const PoolItem& item) {
        auto* cell = go ? go->Get<CellWarRegister>() : nullptr;
        const auto* row = item.As<int>();
        // The range check covers a position left over from a longer list, besides a missing cell
        // or a popup that is gone.
        if (!cell || !row || !self || *row < 0 || *row >= static_cast<int>(self->m_LstPlayer.size())) return;
        // Set on each fill because pooled cells are reused. The result says whether the change was
        // accepted, and is false when the popup no longer exists.
        cell->m_OnChange = [self](int index, bool on) { return self && self->OnRowToggle(index, on); };
        cell->SetPlayerRegister(self->m_LstPlayer[static_cast<size_t>(*row)], self->m_AllowEdit);
    });
}

void PopupPrepareGuildWar::OnDestroy() {
    // Cleared only if it still points here: a newer popup may have taken Instance in its Start
    // before this one is destroyed.
    if (Instance.get() == this) Instance = {};
    BasePopup::OnDestroy();
}

void PopupPrepareGuildWar::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BasePopup::ProcessKEvent(eventId, data);
    switch (eventId) {
        case DataSender::GUILD_WAR_GET_REGISTER_MEMBER:
            OnMembers(data);
            break;
        case DataSender::GUILD_WAR_APPLY_MEMBER:
            // The reply's content is not read. The members are requested again instead, so the
            // list shows the selection as the server holds it.
            Toast::ShowToast(I2LanguagesHelper::GetTranslation("MISC_2_LBL_REGISTRATION"));
            if (DataSender* sender = Sender(m_DataSender))
                sender->GuildWarGetRegisterMember(GameContext::GetIntance().m_GuildId);
            break;
        case DataSender::GUILD_WAR_REGISTER_LINEUP:
            // A registered lineup ends this popup's work. The fresh status is requested first,
            // then the popup is destroyed; its own switch has no case for that status.
            if (DataSender* sender = Sender(m_DataSender)) sender->GuildWarStatus();
            engine::Destroy(sceneObject());
            break;
        default:
            break;
    }
}

void PopupPrepareGuildWar::OnMembers(const engine::Bytes* data) {
    auto reply = NetworkController::ParsePb<pbdson::PbListWarClanUser>(data);
    // On a failed parse the old list, counter and cells stay.
    if (!reply) return;
    m_LstPlayer.clear();
    for (const pbdson::PbWarClanUser& user : reply->aUser()) {
        PlayerGuildWarRegister row;
        row.m_PlayerId = user.userId();
        row.m_Playername = user.name();
        row.m_Level = user.level();
        // The avatar list is read by position: type, id, then frame.
        row.m_TypeAvatar = Utils::GetListValue(user.avatar(), 0);
        row.m_AvatarId = Utils::GetListValue(user.avatar(), 1);
        row.m_AvatarFrameId = Utils::GetListValue(user.avatar(), 2);
        row.m_LstHeroModel = GuildWarPlayer::DecodeTeam(user.aHero());
        // Just status 1 counts as selected; any other value leaves the row unticked.
        row.m_SelectForWar = user.status() == 1;
        m_LstPlayer.push_back(std::move(row));
    }
    engine::Debug::Log("---------- Number member reg: " + std::to_string(m_LstPlayer.size()));
    // Selected players come first, then higher levels, and equal rows keep the server's order.
    // Level 30 unselected, 20 selected and 25 selected become 25, 20, 30.
    std::stable_sort(m_LstPlayer.begin(), m_LstPlayer.end(),
                     [](const PlayerGuildWarRegister& a, const PlayerGuildWarRegister& b) {
                         if (a.m_SelectForWar != b.m_SelectForWar) return a.m_SelectForWar;
                         return a.m_Level > b.m_Level;
                     });
    const int me = GameContext::GetIntance().m_UserId;
    auto own = std::find_if(m_LstPlayer.begin(), m_LstPlayer.end(),
                            [me](const PlayerGuildWarRegister& row) { return row.m_PlayerId == me; });
    // Moves the player's own row to the top and keeps the order of the others: A, B, me, C becomes
    // me, A, B, C. A swap would instead have pushed A down. If the player is not listed, nothing
    // moves.
    if (own != m_LstPlayer.end()) std::rotate(m_LstPlayer.begin(), own, own + 1);
    // Numbered after sorting and rotating, because OnRowToggle uses the index as a position in
    // m_LstPlayer. Any later reordering would need new numbers.
    for (size_t i = 0; i < m_LstPlayer.size(); ++i) m_LstPlayer[i].m_Index = static_cast<int>(i);
    ShowCount();
    if (!m_PoolGroup) return;
    std::vector<PoolItem> rows;
    for (size_t i = 0; i < m_LstPlayer.size(); ++i) rows.emplace_back(static_cast<int>(i));
    m_PoolGroup->setAdapter(rows, true);
    // The items are again 0, 1, 2 and so on even when other players now stand behind them, so the
    // visible cells are told explicitly to fill themselves anew.
    m_PoolGroup->reloadDataToVisibleCell();
}

// Counted from the rows on each call, so there is no separate total to keep in step with the
// toggles.
int PopupPrepareGuildWar::CountSelected() const {
    return static_cast<int>(
        std::count_if(m_LstPlayer.begin(), m_LstPlayer.end(),
                      [](const PlayerGuildWarRegister& row) { return row.m_SelectForWar; }));
}

bool PopupPrepareGuildWar::HasSelectedEnoughMember() const {
    return CountSelected() >= m_NumberMemberRequire;
}

void PopupPrepareGuildWar::ShowCount() {
    if (m_TextCount)
        m_TextCount->SetText(std::to_string(CountSelected()) + "/" + std::to_string(m_NumberMemberRequire));
}

// Applies a cell's toggle to the list and returns whether it was accepted. The change stays local
// until ButtonApllyClick sends the whole selection.
bool PopupPrepareGuildWar::OnRowToggle(int index, bool on) {
    if (index < 0 || index >= static_cast<int>(m_LstPlayer.size())) return false;
    PlayerGuildWarRegister& row = m_LstPlayer[static_cast<size_t>(index)];
    // The limit applies to newly selected rows alone. With 10 of 10 chosen an eleventh is refused,
    // while switching one off, or repeating "on" for a selected row, still passes.
    if (on && !row.m_SelectForWar && HasSelectedEnoughMember()) {
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("MSG_CELL_WAR_REGISTER_MAX_MEMBER"));
        return false;
    }
    row.m_SelectForWar = on;
    ShowCount();
    if (m_GoButtonApply) m_GoButtonApply->SetActive(true);
    return true;
}

void PopupPrepareGuildWar::ButtonApllyClick() {
    std::vector<int> ids;
    for (const PlayerGuildWarRegister& row : m_LstPlayer)
        if (row.m_SelectForWar) ids.push_back(row.m_PlayerId);
    // The number must match exactly, unlike the "at least" test used for toggles: 9 or 11 of 10
    // bring the toast and send nothing.
    if (static_cast<int>(ids.size()) != m_NumberMemberRequire) {
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("MSG_PREPARE_GUILD_WAR_REQUIRE_MEMBER") + " " +
                         std::to_string(m_NumberMemberRequire));
        return;
    }
    if (DataSender* sender = Sender(m_DataSender)) sender->GuildWarApplyMember(ids);
}

void PopupPrepareGuildWar::ButtonRegisterClick() {
    StaticData::m_ModeButton = ModeButtonFormation::SAVE;
    // The formation popup gets its own HeroesFormation object built from the saved one; the result
    // is stored only through the Save callback.
    auto saved = std::make_shared<HeroesFormation>(SettingManager::GetFormationGuildWar());
    // Without a rule manager the popup is opened with a null rule.
    auto rule = StaticData::m_RuleManager ? StaticData::m_RuleManager->GetRule(ModePlay::MODE_SAVE_GUILD_WAR)
                                          : nullptr;
    PopupFormationDynamic* popup =
        PopupFormationDynamic::ShowUp(ModePlay::MODE_SAVE_GUILD_WAR, saved, nullptr, rule, nullptr, 0);
    if (!popup) return;
    // The callback captures nothing and takes the sender from the context, so it does not depend
    // on this popup still being there.
    popup->SetActionCallback("Save", [](std::shared_ptr<HeroesFormation> formation) {
        if (!formation) return;
        // Stored in the settings before the request is sent, so the lineup is kept for next time
        // even if there is no sender. The server's reply then closes this popup through
        // ProcessKEvent.
        SettingManager::SaveFormationGuildWar(*formation);
        if (auto sender = GameContext::GetIntance().dataSender)
            sender->GuildWarRegister(formation->ToListServerHeroId());
    });
}

void PopupPrepareGuildWar::ButtonScoutClick() { Utils::LoadScene(GuildWarScene::kSceneName); }

void PopupPrepareGuildWar::ButtonWarHistoryClick() {
    // Opened from here the history shows no "no war" notice, hence the false.
    PopupGuildWarHistory::ShowUp(GameContext::GetIntance().m_GuildId, false);
}

void PopupPrepareGuildWar::ButtonWarRewardClick() { PopupGuildWarReward::ShowUp(); }

void PopupPrepareGuildWar::ButtonHelpClick() { PopupHelp::showYourselfWithKey(kHelpKey); }

void PopupPrepareGuildWar::ButtonCloseClick() { engine::Destroy(sceneObject()); }

void PopupPrepareGuildWar::RegisterTemplate() {
    using namespace DialogTemplates;
    CellWarRegister::RegisterTemplate();
    RegisterDialog<PopupPrepareGuildWar>(
        kTemplatePath, kContentSize,
        [](engine::TreeBuilder& b) {
            b.Ref(&PopupPrepareGuildWar::m_PoolGroup, "Content/ListMember")
                .Ref(&PopupPrepareGuildWar::m_TextCount, "Content/TextCount")
                .Ref(&PopupPrepareGuildWar::m_TextCountdown, "Content/TextCountdown")
                .Ref(&PopupPrepareGuildWar::m_GoButtonApply, "Content/ButtonApply")
                .Ref(&PopupPrepareGuildWar::m_GoButtonRegister, "Content/ButtonRegister");
            // The countdown writes to a Text on its own object. This link joins the two and
            // returns false when the TextCountdown component is missing.
            b.Link("Content/TextCountdown", [](engine::SceneObject* target) {
                auto* countdown = target->Get<TextCountdown>();
                if (!countdown) return false;
                countdown->m_TextTime = engine::Ref<engine::Text>(target->Get<engine::Text>());
                return true;
            });
            // One table keeps path, handler and caption together; a null caption, as for the glyph
            // close button, means there is no text child to bind.
            struct Click {
                const char* path;
                void (PopupPrepareGuildWar::*method)();
                const char* caption;
            };
            static constexpr Click kClicks[] = {
                {"Content/ButtonClose", &PopupPrepareGuildWar::ButtonCloseClick, nullptr},
                {"Content/ButtonRegister", &PopupPrepareGuildWar::ButtonRegisterClick,
                 "LBL_GUILD_WAR_REGISTER"},
                {"Content/ButtonApply", &PopupPrepareGuildWar::ButtonApllyClick, "LBL_GUILD_WAR_APPLY"},
                {"Content/ButtonScout", &PopupPrepareGuildWar::ButtonScoutClick, "LBL_GUILD_WAR_SCOUT"},
                {"Content/ButtonWarHistory", &PopupPrepareGuildWar::ButtonWarHistoryClick,
                 "LBL_GUILD_WAR_HISTORY"},
                {"Content/ButtonWarReward", &PopupPrepareGuildWar::ButtonWarRewardClick,
                 "LBL_GUILD_WAR_REWARD"},
                {"Content/ButtonHelp", &PopupPrepareGuildWar::ButtonHelpClick, "LBL_HELP"},
            };
            for (const Click& click : kClicks) {
                FrameTemplates::BindClick(b, click.path, click.method);
                if (click.caption)
                    FrameTemplates::BindCaption(b, std::string(click.path) + "/Text", click.caption);
            }
            // The small buttons take their captions a size smaller, so they fit in both languages.
            for (const auto& [path, size] :
                 {std::pair{"Content/ButtonWarReward/Text", 18}, std::pair{"Content/ButtonHelp/Text", 20}})
                b.Link(path, [size = size](engine::SceneObject* target) {
                    // Returning false reports that the path led to an object without a Text.
                    auto* text = target->Get<engine::Text>();
                    if (text) text->SetFontSize(size);
                    return text != nullptr;
                });
        },
        [](engine::TreeBuilder& c) {
            // Built by hand rather than with TextChild because the Text and the TextCountdown must
            // sit on the same object for the link above to find both.
            c.Child("TextCountdown", [](engine::TreeBuilder& t) {
                Centred(t, {0, 280}, {300, 36});
                t.Add<engine::Text>([](engine::Text& text) {
                    text.SetFontSize(24);
                    text.SetAlignment(engine::TextAnchor::MiddleCenter);
                    // Keeps the label from catching touches meant for what lies beneath it.
                    text.SetRaycastTarget(false);
                });
                t.Add<TextCountdown>();
            });
            TextChild(c, "TextCount", {380, 280}, {160, 36}, 24);
            VerticalPoolGroupTemplates::ListChild(c, "Content/ListMember", {0, 20}, {kCellSize.x, 460},
                                                  kCellSize, CellWarRegister::kTemplatePath);
            GuildTemplates::GlyphButton(c, "ButtonClose", {470, 280}, {56, 56}, Faces::kClose);
            // The last argument names the caption child; it has to stay "Text", since the click
            // table binds captions at the button's path plus "/Text".
            ButtonChild(c, "ButtonRegister", {-360, -260}, {200, 64}, "Text");
            ButtonChild(c, "ButtonApply", {360, -260}, {200, 64}, "Text");
            ButtonChild(c, "ButtonScout", {-120, -260}, {150, 64}, "Text");
            ButtonChild(c, "ButtonWarHistory", {40, -260}, {150, 64}, "Text");
            ButtonChild(c, "ButtonWarReward", {200, -260}, {120, 64}, "Text");
            ButtonChild(c, "ButtonHelp", {-470, 280}, {56, 56}, "Text");
        });
}
