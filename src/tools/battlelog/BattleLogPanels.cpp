/*
 * Runs the battle-log screens: button handlers check the typed input and send requests through
 * BattleLogSender, and the answers arrive later in ProcessKEvent, where a panel picks its own
 * event ids and decodes the message. An attack yields a log id, the id yields a history, and a
 * history row leads either to its single battles or to its averages; both paths end in
 * PanelResult, from which one hero's values open as bars. What a click selected is kept in a
 * member until its answer comes, because the next panel needs both. Lists and callbacks hold a Ref
 * to their panel and test it when they run.
 */
#include "tools/battlelog/BattleLogPanels.h"

#include <algorithm>
#include <charconv>

#include "battle/record/ListBattleData.h"
#include "content/DbManager.h"
#include "content/ResourceHelper.h"
#include "engine/Button.h"
#include "engine/Debug.h"
#include "engine/Dropdown.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/PopupHelp.h"
#include "frame/popups/Toast.h"
#include "frame/utils/Utils.h"
#include "frame/utils/UtilsScene.h"
#include "frame/widgets/TabManager.h"
#include "campaign/island/PopupInfoBuilding.h"
#include "net/NetworkController.h"
#include "net/proto/BattleMessages.h"
#include "net/proto/Messages.h"
#include "tools/battlelog/BattleLogSender.h"
#include "tools/battlelog/ItemBattleLog.h"

using engine::Debug;
using BattleLog::BattleLogSender;
namespace texts = BattleLogTexts;

namespace BattleLogInput {

// A field that is not wired up counts as empty, so a caller that returns on true may use the field
// afterwards without a null check.
bool IsEmpty(const engine::Ref<engine::InputField>& input) { return !input || input->text().empty(); }

// Accepts a whole signed integer with spaces or tabs around it: " 42 " gives 42, while "42x", "+5"
// and a number too large for 64 bits fail. Use value only on true, since "42x" has already stored
// 42 when the end check fails.
bool ReadNumber(const engine::Ref<engine::InputField>& input, int64_t* value) {
    if (!input) return false;
    std::string_view text = input->text();
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), *value);
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace BattleLogInput

namespace {

using BattleLogInput::IsEmpty;
using BattleLogInput::ReadNumber;

void ShowToast(const std::string& text) { Toast::ShowToast(text); }

void SetShown(engine::SceneObject* go, bool on) {
    if (go) go->SetActive(on);
}

// The option's text of a drop-down read as a number.
bool SelectedNumber(const engine::Ref<engine::Dropdown>& dropdown, int64_t* value) {
    if (!dropdown || dropdown->options().empty()) return false;
    // The index is clamped into the options, so -1 reads the first one and an index past the end
    // reads the last. Unlike ReadNumber, nothing is trimmed: the option's text must be the bare
    // number.
    const int at = std::clamp(dropdown->value(), 0, static_cast<int>(dropdown->options().size()) - 1);
    const std::string& text = dropdown->options()[static_cast<size_t>(at)].text;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), *value);
    return ec == std::errc() && end == text.data() + text.size();
}

// The new log's id of an attack reply; a toast when it has none.
bool NewLogId(const engine::Bytes* data, int64_t* id) {
    auto reply = NetworkController::ParsePb<pbdson::CommonVector>(data);
    if (!reply || reply->aLong().empty()) {
        ShowToast(texts::kNoData);
        return false;
    }
    *id = reply->aLong()[0];
    PopupInfoBuilding::ShowUp(texts::kAttackDone, "BattleLog Id :   " + std::to_string(*id));
    return true;
}

// Buttons made at run time under a row holder, one per entry, replacing what it held.
void MakeButtons(engine::SceneObject* holder, int count, const std::function<std::string(int)>& caption,
                 const std::function<void(int)>& click) {
    if (!holder) return;
    // Runs from the last child to the first, so that removing one does not shift the indices still
    // to be visited. The old buttons must be gone before the new ones are added to the same
    // holder.
    for (int i = holder->childCount() - 1; i >= 0; --i) engine::DestroyImmediate(holder->GetChild(i));
    constexpr float kWidth = 56, kGap = 6;
    for (int i = 0; i < count; ++i) {
        engine::SceneObject* go = engine::SceneObject::CreateUi("Button" + std::to_string(i), holder);
        auto* t = go->transform();
        t->SetAnchorMin({0, 0.5f});
        t->SetAnchorMax({0, 0.5f});
        t->SetPivot({0, 0.5f});
        // Buttons are laid out by hand from the left edge: a step is 56 + 6, so button 2 starts at
        // 124.
        t->SetAnchoredPosition({i * (kWidth + kGap), 0});
        t->SetSizeDelta({kWidth, 44});
        go->Add<engine::Image>();
        auto* button = go->Add<engine::Button>();
        // Captures by value, because the click comes long after the loop variable and the caller's
        // function object are gone.
        button->onClick.AddListener([click, i] { click(i); });
        engine::SceneObject* label = engine::SceneObject::CreateUi("Text", go);
        label->transform()->SetAnchorMin({0, 0});
        label->transform()->SetAnchorMax({1, 1});
        // Anchors at the two corners with a zero size delta stretch the label over the whole
        // button.
        label->transform()->SetSizeDelta({0, 0});
        auto* text = label->Add<engine::Text>();
        text->SetText(caption(i));
        text->SetAlignment(engine::TextAnchor::MiddleCenter);
        // The label covers the button, so it must not take the pointer in place of the button's
        // image.
        text->SetRaycastTarget(false);
    }
}

// The items in the list's cells, each cell wired by wire (its callbacks) before it shows its item.
template <class Cell, class T>
void ShowCells(const engine::Ref<VerticalPoolGroup>& pool, const std::vector<T>& items,
               std::function<void(Cell&)> wire = {}) {
    if (!pool) return;
    // This function outlives the call, so wire is moved into it. The callbacks are set again each
    // time a cell receives an item, which keeps a reused cell from depending on its earlier
    // wiring. An item of another type or an object without the cell component is skipped.
    pool->howToUseCellData([wire = std::move(wire)](engine::SceneObject* go, const PoolItem& item) {
        const T* data = item.As<T>();
        Cell* cell = go ? go->Get<Cell>() : nullptr;
        if (!data || !cell) return;
        if (wire) wire(*cell);
        cell->SetData(*data);
    });
    pool->setAdapter(std::vector<PoolItem>(items.begin(), items.end()), true);
    pool->reloadDataToVisibleCell();
}

}  // namespace

// ---- PanelInfoBattleLog

void PanelInfoBattleLog::Start() {
    MonoEventHandler::Start();
    DbManager& db = DbManager::GetInstance();
    // Loads the hero data only when it has not been loaded before this scene opened.
    if (!db.HasInitDb()) {
        db.LoadHeroesDb();
        db.LoadDbHeroes();
    }
    if (m_DropdownGroup) {
        m_DropdownGroup->ClearOptions();
        m_DropdownGroup->Hide();
    }
    ShowForm(m_GoFormAttack.get());
    // The answer comes back through OnStatus, which fills the drop-down emptied above; until then
    // groupId decides whether an attack can be sent.
    BattleLogSender::GetInstance()->RequestBattleLogStatus();
    if (m_PanelHistory) m_PanelHistory->sceneObject()->SetActive(false);
    if (m_PanelAddGroup) m_PanelAddGroup->sceneObject()->SetActive(false);
    if (m_PanelHistoryDetail) m_PanelHistoryDetail->sceneObject()->SetActive(false);
    if (m_PanelResult) m_PanelResult->sceneObject()->SetActive(false);
    if (m_TabManager) {
        // Set before a tab is chosen, so that a notification raised by the choice already has its
        // receiver.
        m_TabManager->m_Listener = static_cast<ITabListener*>(this);
        m_TabManager->SetTabActive(TAB_ATTACK);
    }
    if (m_PanelAddGroup) {
        engine::Ref<PanelInfoBattleLog> self(this);
        // Closing the group editor asks for the group list again, so that a group just added can
        // appear in the drop-down, and then returns to the attack form. The editor keeps this
        // callback, hence the test of self when it runs.
        m_PanelAddGroup->ButtonCloseAddGrCB = [self] {
            if (!self) return;
            BattleLogSender::GetInstance()->RequestBattleLogStatus();
            if (self->m_TabManager) self->m_TabManager->SetTabActive(TAB_ATTACK);
            self->ShowForm(self->m_GoFormAttack.get());
        };
    }
}

// Shows one of the four forms and hides the other three; nullptr hides them all. If a panel is
// missing, its object is null too and may equal form, which does no harm because SetShown ignores
// null.
void PanelInfoBattleLog::ShowForm(engine::SceneObject* form) {
    SetShown(m_GoFormAttack.get(), form == m_GoFormAttack.get());
    SetShown(m_GoFormReview.get(), form == m_GoFormReview.get());
    engine::SceneObject* tower = m_PanelAttackTower ? m_PanelAttackTower->sceneObject() : nullptr;
    SetShown(tower, form == tower);
    engine::SceneObject* editor = m_PanelAddGroup ? m_PanelAddGroup->sceneObject() : nullptr;
    SetShown(editor, form == editor);
}

void PanelInfoBattleLog::OnTabActive(int, int buttonTabId) {
    // Everything is hidden first, which also lets the two ButtonActive handlers below pass their
    // check that the form is not yet active.
    ShowForm(nullptr);
    switch (buttonTabId) {
        case TAB_ATTACK:
            ButtonActiveAtkClick();
            break;
        case TAB_REVIEW:
            // Offers the log id of the last group attack, so that it can be reviewed without
            // typing it again.
            if (m_InGroupBattle) m_InGroupBattle->SetTextWithoutNotify(std::to_string(battleLogId));
            ButtonActiveReviewClick();
            break;
        case TAB_ADD_GROUP:
            ShowForm(m_PanelAddGroup ? m_PanelAddGroup->sceneObject() : nullptr);
            break;
        case TAB_TOWER:
            ShowForm(m_PanelAttackTower ? m_PanelAttackTower->sceneObject() : nullptr);
            break;
        default:
            break;
    }
}

void PanelInfoBattleLog::ButtonActiveAtkClick() {
    if (m_GoFormAttack && !m_GoFormAttack->activeSelf()) ShowForm(m_GoFormAttack.get());
}

void PanelInfoBattleLog::ButtonActiveReviewClick() {
    if (m_GoFormReview && !m_GoFormReview->activeSelf()) ShowForm(m_GoFormReview.get());
}

void PanelInfoBattleLog::DropdownClick() {
    int64_t selected = 0;
    // If the option cannot be read as a number, the earlier selection stays.
    if (SelectedNumber(m_DropdownGroup, &selected)) groupIdSelected = selected;
}

void PanelInfoBattleLog::ButtonAttackBattleClick() {
    // Without a group there is nothing to attack: the same answer as a missing input.
    if (IsEmpty(m_InUserId) || IsEmpty(m_InNumberAtk) || groupId.empty()) {
        ShowToast(texts::kMissingInput);
        return;
    }
    int64_t userId = 0, count = 0;
    if (!ReadNumber(m_InUserId, &userId) || !ReadNumber(m_InNumberAtk, &count)) {
        Debug::LogError("BattleLog: the user id and the attack count must be numbers");
        return;
    }
    // groupIdSelected was set by OnStatus to the first group or by the last DropdownClick; the
    // drop-down itself is not read here.
    BattleLogSender::GetInstance()->RequestBattleLogAttack(userId, groupIdSelected, count);
}

void PanelInfoBattleLog::ButtonReviewBattleClick() {
    if (IsEmpty(m_InGroupBattle)) {
        ShowToast(texts::kMissingInput);
        return;
    }
    int64_t id = 0;
    if (!ReadNumber(m_InGroupBattle, &id)) {
        Debug::LogError("BattleLog: the battle log id must be a number");
        return;
    }
    BattleLogSender::GetInstance()->RequestBattleLogHistory(id);
}

void PanelInfoBattleLog::ButtonInfoClick() {
    std::string content;
    for (int64_t id : groupId) {
        // Ids and descriptions are paired by position. When there are fewer descriptions than ids,
        // the remaining ids are listed with an empty text.
        const auto at = static_cast<size_t>(std::find(groupId.begin(), groupId.end(), id) - groupId.begin());
        content += std::to_string(id) + "   :   " + (at < lstInfoGr.size() ? lstInfoGr[at] : std::string()) + "\n";
    }
    PopupHelp::showYourself(content);
}

void PanelInfoBattleLog::ButtonBackClick() { Utils::LoadHome2Scene(); }

void PanelInfoBattleLog::ProcessKEvent(int eventId, const engine::Bytes* data) {
    MonoEventHandler::ProcessKEvent(eventId, data);
    switch (eventId) {
        case BattleLogSender::BATTLE_LOG_STATUS:
            OnStatus(data);
            break;
        case BattleLogSender::BATTLE_LOG_ATTACK:
            OnAttack(data);
            break;
        case BattleLogSender::BATTLE_LOG_HISTORY:
            OnHistory(data);
            break;
        default:
            break;
    }
}

void PanelInfoBattleLog::OnStatus(const engine::Bytes* data) {
    auto reply = NetworkController::ParsePb<pbdson::CommonVector>(data);
    // Both lists are replaced together because ButtonInfoClick matches them by index. An
    // undecodable answer empties both, which also makes ButtonAttackBattleClick refuse to send.
    groupId = reply ? reply->aLong() : std::vector<int64_t>{};
    lstInfoGr = reply ? reply->aString() : std::vector<std::string>{};
    if (!reply) Debug::LogError("BattleLog: a group list that does not decode");
    std::vector<std::string> options;
    for (int64_t id : groupId) options.push_back(std::to_string(id));
    if (m_DropdownGroup) {
        m_DropdownGroup->ClearOptions();
        m_DropdownGroup->AddOptions(options);
        // Selecting without notification means the change handler is not relied on, so
        // groupIdSelected is set by hand at the end to match option 0.
        m_DropdownGroup->SetValueWithoutNotify(0);
        m_DropdownGroup->RefreshShownValue();
    }
    // The 0 for an empty list is only a filler: an attack is refused while groupId is empty.
    groupIdSelected = groupId.empty() ? 0 : groupId.front();
}

void PanelInfoBattleLog::OnAttack(const engine::Bytes* data) {
    int64_t id = 0;
    if (NewLogId(data, &id)) battleLogId = id;
}

void PanelInfoBattleLog::OnHistory(const engine::Bytes* data) {
    auto reply = NetworkController::ParsePb<pbdson::PbListUser>(data);
    if (!reply || reply->aUser().empty()) {
        ShowToast(texts::kNoData);
        return;
    }
    if (m_PanelHistory) m_PanelHistory->Init(*reply);
}

// ---- PanelAddGroup

void PanelAddGroup::OnEnable() {
    listId.clear();
    ShowList();
}

void PanelAddGroup::ShowList() {
    std::string text;
    // The separator follows each id, the last one included: 7 and 9 show as "7 - 9 - ".
    for (int64_t id : listId) text += std::to_string(id) + " - ";
    if (m_TextListId) m_TextListId->SetText(text);
}

void PanelAddGroup::ButtonAddIdClick() {
    if (IsEmpty(m_TextID)) {
        ShowToast(texts::kNeedUserId);
        return;
    }
    int64_t id = 0;
    if (!ReadNumber(m_TextID, &id)) {
        Debug::LogError("BattleLog: a user id must be a number");
        return;
    }
    // An id may be in the group once. A repeated or unreadable id leaves the field as typed for
    // correction; it is cleared only after the id was added.
    if (std::find(listId.begin(), listId.end(), id) != listId.end()) {
        ShowToast(texts::kIdListed);
        return;
    }
    listId.push_back(id);
    ShowList();
    m_TextID->SetTextWithoutNotify("");
}

void PanelAddGroup::ButtonDelIdClick() {
    if (listId.empty()) {
        ShowToast(texts::kCannotDelete);
        return;
    }
    // Takes back the id added last, whatever the input field holds.
    listId.pop_back();
    ShowList();
}

void PanelAddGroup::ButtonAddGroupClick() {
    if (listId.empty()) {
        ShowToast(texts::kNeedOneId);
        return;
    }
    if (IsEmpty(m_TextDesc)) {
        ShowToast(texts::kNeedDesc);
        return;
    }
    // The list is not cleared after sending; that happens when the panel is next enabled.
    BattleLogSender::GetInstance()->AddbattleGroup(listId, m_TextDesc->text());
}

void PanelAddGroup::ButtonCloseClick() {
    sceneObject()->SetActive(false);
    // Optional. PanelInfoBattleLog::Start sets it to reload the groups and to show the attack
    // form, so the panel hides itself before handing over.
    if (ButtonCloseAddGrCB) ButtonCloseAddGrCB();
}

void PanelAddGroup::ButtonHelpClicl() { PopupHelp::showYourself(texts::kAddGroupHelp); }

// ---- PanelAttackTower

void PanelAttackTower::ButtonAttackBattleClick() {
    if (IsEmpty(m_UserId) || IsEmpty(m_NumberAttack) || IsEmpty(m_TowerLevel)) {
        ShowToast(texts::kMissingInput);
        return;
    }
    int64_t tower = 0, userId = 0, level = 0, count = 0;
    // The tower is the number written in the chosen option, not the option's index. All four
    // values must be read before anything is sent.
    if (!SelectedNumber(m_Dropdown, &tower) || !ReadNumber(m_UserId, &userId) || !ReadNumber(m_TowerLevel, &level) ||
        !ReadNumber(m_NumberAttack, &count)) {
        Debug::LogError("BattleLog: the tower, user id, level and attack count must be numbers");
        return;
    }
    BattleLogSender::GetInstance()->RequestBattleTowerAttack(tower, userId, level, count);
}

void PanelAttackTower::ProcessKEvent(int eventId, const engine::Bytes* data) {
    MonoEventHandler::ProcessKEvent(eventId, data);
    // The group attack's answer has its own event id and is handled by
    // PanelInfoBattleLog::OnAttack.
    if (eventId != BattleLogSender::BATTLE_TOWER_LOG) return;
    int64_t id = 0;
    if (NewLogId(data, &id)) battleLogId = id;
}

// ---- PanelHistory

void PanelHistory::Init(const pbdson::PbListUser& lstUser) {
    sceneObject()->SetActive(true);
    // The detail and result panels may still show a row of the previous history, so they are
    // closed before the new rows appear.
    if (m_PanelHistoryDetail) m_PanelHistoryDetail->sceneObject()->SetActive(false);
    if (m_PanelResult) m_PanelResult->sceneObject()->SetActive(false);
    if (m_TextHeader) m_TextHeader->SetText("Battle group Id : " + std::to_string(BattleLogRecords::GroupOfHistory(lstUser)));
    Debug::Log("lstUser.aUser.Count = " + std::to_string(lstUser.aUser().size()));
    m_Rows = BattleLogRecords::RowsOfHistory(lstUser);
    engine::Ref<PanelHistory> self(this);
    // A row has two actions: one callback asks for the row's single battles, the other for its
    // averages. The cells hand back the row's data, not an index into m_Rows.
    ShowCells<ItemBattleLog>(m_Pool, m_Rows, [self](ItemBattleLog& cell) {
        cell.m_ItemClickCB = [self](const DataItemBattleLog& r) {
            if (self) self->RowInfoClick(r);
        };
        cell.m_ItemAllClickCB = [self](const DataItemBattleLog& r) {
            if (self) self->RowAllInfoClick(r);
        };
    });
}

void PanelHistory::RowInfoClick(const DataItemBattleLog& row) {
    // Kept until the answer arrives, because PanelHistoryDetail::Init needs the row together with
    // the battle list. The averages use m_SummaryRow instead, so asking for one does not replace
    // the row waiting for the other.
    m_DetailRow = row;
    BattleLogSender::GetInstance()->RequestBattleLogInfoBattle(row.m_AvgId);
}

void PanelHistory::RowAllInfoClick(const DataItemBattleLog& row) {
    m_SummaryRow = row;
    BattleLogSender::GetInstance()->RequestBattleLogInfoAvg(row.m_AvgId);
}

void PanelHistory::ButtonBackClick() { sceneObject()->SetActive(false); }

void PanelHistory::ProcessKEvent(int eventId, const engine::Bytes* data) {
    MonoEventHandler::ProcessKEvent(eventId, data);
    if (eventId == BattleLogSender::BATTLE_LOG_INFO_BATTLE) {
        auto reply = NetworkController::ParsePb<pbdson::CommonVector>(data);
        // When the message does not decode, the detail panel is left as it was and only a toast
        // appears.
        if (!reply) {
            ShowToast(texts::kNoData);
            return;
        }
        Utils::PrintList(reply->aLong());
        if (m_PanelHistoryDetail) m_PanelHistoryDetail->Init(m_DetailRow, reply->aLong());
    } else if (eventId == BattleLogSender::BATTLE_LOG_INFO_AVG) {
        auto reply = NetworkController::ParsePb<pbdson::ListCommonVector>(data);
        if (!reply) {
            ShowToast(texts::kNoData);
            return;
        }
        // Type 1 stands for averages over a row: there is no single battle to replay, so the
        // battle id is 0 and PanelResult hides its replay button.
        if (m_PanelResult) m_PanelResult->Init(1, *reply, m_SummaryRow, 0);
    }
}

// ---- PanelHistoryDetail

void PanelHistoryDetail::Init(const DataItemBattleLog& data, const std::vector<int64_t>& lstDetail) {
    // The row's data and the ids from the answer are merged into one entry per list cell;
    // m_Battles keeps the entries for the list.
    m_Battles = BattleLogRecords::BattlesOfRow(data, lstDetail);
    sceneObject()->SetActive(true);
    engine::Ref<PanelHistoryDetail> self(this);
    ShowCells<ItemBattleLogDetail>(m_Pool, m_Battles, [self](ItemBattleLogDetail& cell) {
        cell.m_ItemHistoryDetailCB = [self](const DataItemBattleLog& b) {
            if (self) self->BattleInfoClick(b);
        };
    });
}

void PanelHistoryDetail::BattleInfoClick(const DataItemBattleLog& battle) {
    // Remembered for the answer: PanelResult::Init takes the winner from this battle's status and
    // the id to replay from its m_BattleId.
    m_Battle = battle;
    BattleLogSender::GetInstance()->RequestBattleLogInfoBattleDetail(battle.m_BattleId);
}

void PanelHistoryDetail::ButtonBackClick() { sceneObject()->SetActive(false); }

void PanelHistoryDetail::ProcessKEvent(int eventId, const engine::Bytes* data) {
    MonoEventHandler::ProcessKEvent(eventId, data);
    if (eventId != BattleLogSender::BATTLE_LOG_INFO_BATTLE_DETAIL) return;
    auto reply = NetworkController::ParsePb<pbdson::ListCommonVector>(data);
    if (!reply) {
        ShowToast(texts::kNoData);
        return;
    }
    // Type 0 is a single battle, which makes the replay button visible.
    if (m_PanelResult) m_PanelResult->Init(0, *reply, m_Battle, m_Battle.m_BattleId);
}

// ---- PanelResult

void PanelResult::Init(int type, const pbdson::ListCommonVector& reply, const DataItemBattleLog& dataTeam,
                       int64_t battleId) {
    // The one-hero view belongs to the result shown before, so it is closed first.
    if (m_PanelOneHero) m_PanelOneHero->sceneObject()->SetActive(false);
    SetShown(m_ButtonReplay.get(), type == 0);
    m_BattleId = battleId;
    sceneObject()->SetActive(true);
    const int status = dataTeam.m_Status;
    // Status 1 marks team 1 as the winner and 0 marks team 2. Any other value hides all four
    // marks.
    SetShown(m_Team1Win.get(), status == 1);
    SetShown(m_Team2Lost.get(), status == 1);
    SetShown(m_Team1Lost.get(), status == 0);
    SetShown(m_Team2Win.get(), status == 0);
    // Kept as a member, since each click on a column button calculates again from the whole reply.
    lstInfo = reply;
    size_t longest = 0;
    for (const pbdson::CommonVector& row : lstInfo.aVector()) longest = std::max(longest, row.aLong().size());
    // Turn values begin at kFirstColumn, and the longest row decides how many buttons there are. A
    // row of kFirstColumn + 3 entries gives three, captioned 1 to 3, for columns kFirstColumn to
    // kFirstColumn + 2. The comparison comes first so that shorter rows give 0 and not a negative
    // count.
    const int turns = longest > kFirstColumn ? static_cast<int>(longest) - kFirstColumn : 0;
    engine::Ref<PanelResult> self(this);
    MakeButtons(
        m_Columns.get(), turns, [](int i) { return std::to_string(i + 1); },
        [self](int i) {
            if (self) self->ButtotToggeClick(kFirstColumn + i);
        });
    ButtotToggeClick(kFirstColumn);
}

void PanelResult::ButtotToggeClick(int id) { CaculatorData(id); }

void PanelResult::CaculatorData(int column) {
    // Emptied before the check for rows, so that after an empty reply HeadClick finds no hero of
    // an earlier result.
    DataListHero.clear();
    if (lstInfo.aVector().empty()) {
        ShowToast(texts::kNoRows);
        return;
    }
    BattleLogRecords::ResultColumn result = BattleLogRecords::CaculatorData(lstInfo, column);
    m_Column = column;
    // DataListHero serves HeadClick and m_Items feeds the list; both come from the same
    // calculation and must be replaced together.
    DataListHero = std::move(result.heroValues);
    m_Items = std::move(result.items);
    engine::Ref<PanelResult> self(this);
    ShowCells<ItemResultAll>(m_Pool, m_Items, [self](ItemResultAll& cell) {
        cell.m_HeadClickCB = [self](int64_t heroId, int heroKey) {
            if (self) self->HeadClick(heroId, heroKey);
        };
    });
}

void PanelResult::HeadClick(int64_t heroId, int heroKey) {
    auto it = DataListHero.find(heroId);
    // A head whose hero has no values in the current result is ignored.
    if (it == DataListHero.end() || !m_PanelOneHero) return;
    m_PanelOneHero->Init(it->second, heroKey);
}

// m_BattleId is meaningful only after Init with type 0; for averages the button that leads here is
// hidden.
void PanelResult::ButtonReplayClick() { BattleLogSender::GetInstance()->ReplayBattle(m_BattleId); }

void PanelResult::ButtonBackClick() { sceneObject()->SetActive(false); }

void PanelResult::ProcessKEvent(int eventId, const engine::Bytes* data) {
    MonoEventHandler::ProcessKEvent(eventId, data);
    if (eventId != BattleLogSender::BATTLE_TEST_REPLAY) return;
    auto record = NetworkController::ParsePb<pbdson::PbListBattleResult>(data);
    if (!record) {
        ShowToast(texts::kNoData);
        return;
    }
    // A decoded record leaves this scene for the battle scene; the log scene's name is passed
    // along.
    Utils::LoadBattleScene(ListBattleData::Parse(*record, false), PanelInfoBattleLog::kSceneName, PopupId::PopupNone);
}

// ---- PanelResultOneHero

void PanelResultOneHero::Init(const std::vector<int64_t>& values, int heroKey) {
    sceneObject()->SetActive(true);
    if (m_ImageHead) m_ImageHead->SetSprite(ResourceHelper::LoadHeroHeadSprite(heroKey));
    // Must be empty before the click at the end of Init: ButtoToggerClick toggles, so a bar left
    // from the previous hero would be removed instead of shown.
    lstSlider.clear();
    data = values;
    // Kept whole: a value above 2^24 would lose its last digits in a float.
    maxValue = BattleLogRecords::MaxOf(data);
    engine::Ref<PanelResultOneHero> self(this);
    MakeButtons(
        m_Turns.get(), static_cast<int>(data.size()), [](int i) { return std::to_string(i + 1); },
        [self](int i) {
            if (self) self->ButtoToggerClick(i);
        });
    // Opens with the first turn's bar; the others are added by their buttons.
    ButtoToggerClick(0);
}

// Toggles one turn's bar: a first click adds it, a second removes it. Buttons count from 0 and bar
// Ids from 1, so button 0 looks for the bar with Id 1.
void PanelResultOneHero::ButtoToggerClick(int id) {
    auto shown = std::find_if(lstSlider.begin(), lstSlider.end(), [id](const DataItemSlider& b) { return b.Id == id + 1; });
    if (shown != lstSlider.end()) {
        lstSlider.erase(shown);
    } else {
        DataItemSlider bar;
        // The bar is measured against the maximum of all turns, not of the shown ones, so adding
        // or removing a bar does not rescale the rest. A turn that yields no bar is logged and the
        // list stays unchanged.
        if (!BattleLogRecords::BarOf(data, maxValue, id, &bar)) {
            Debug::LogError("BattleLog: no turn " + std::to_string(id + 1) + " among " + std::to_string(data.size()));
            return;
        }
        lstSlider.push_back(bar);
    }
    // Bars are appended in click order, so they are sorted back into turn order: clicking turn 3
    // and then turn 1 shows 1, 3.
    std::sort(lstSlider.begin(), lstSlider.end(), [](const DataItemSlider& a, const DataItemSlider& b) { return a.Id < b.Id; });
    ShowBars();
}

// No wiring is passed, as the bars report no clicks to this panel.
void PanelResultOneHero::ShowBars() { ShowCells<ItemSilder>(m_Pool, lstSlider); }

void PanelResultOneHero::ButtonBackClick() { sceneObject()->SetActive(false); }
