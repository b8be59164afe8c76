#pragma once
// The battle-log review scene "BattleLog" (loaded by name; a replay returns to it): the hub with its tab
// bar and attack and review forms, the group editor, the tower attack form, the log, the battles of one
// row, a result's per-hero statistics and one hero's value per turn. Requests go through
// BattleLog::BattleLogSender; replies come back to the panels that wait for them.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/MonoEventHandler.h"
#include "frame/widgets/ITabListener.h"
#include "net/proto/Envelope.h"
#include "tools/battlelog/BattleLogRecords.h"

namespace engine {
class Dropdown;
class Image;
class InputField;
class SceneObject;
class Text;
}  // namespace engine
class TabManager;
class VerticalPoolGroup;
class PanelHistory;
class PanelHistoryDetail;
class PanelResult;
class PanelResultOneHero;
class PanelAddGroup;
class PanelAttackTower;

namespace BattleLogTexts {
inline constexpr const char* kMissingInput = "Chưa nhập đủ thông tin";
inline constexpr const char* kNoData = "Lỗi không trả dữ liệu";
inline constexpr const char* kNoRows = "Không có dữ liệu từ server";
inline constexpr const char* kAttackDone = "Đánh thành công";
inline constexpr const char* kNeedUserId = "Cần nhập user Id";
inline constexpr const char* kIdListed = "Bạn đã thêm id này rồi";
inline constexpr const char* kCannotDelete = "Không thể xóa";
inline constexpr const char* kNeedOneId = "Cần ít nhất 1 battle Id";
inline constexpr const char* kNeedDesc = "Cần nhập mô tả group";
inline constexpr const char* kAddGroupHelp =
    "Nhập id vào input, ấn thêm id vào danh sách id, nhập thêm mô tả để thêm mô tả vào group. Xóa để xóa 1 id "
    "từ list id. Nhập đủ thông tin rồithì ấn nút thêm group để tạo group id mới";
}  // namespace BattleLogTexts

namespace BattleLogInput {
// A whole 64-bit number typed in an input (blanks around it allowed); none otherwise.
bool ReadNumber(const engine::Ref<engine::InputField>& input, int64_t* value);
bool IsEmpty(const engine::Ref<engine::InputField>& input);
}  // namespace BattleLogInput

class PanelInfoBattleLog : public MonoEventHandler, public ITabListener {
public:
    static constexpr const char* kSceneName = "BattleLog";
    static constexpr const char* kTemplatePath = "Prefabs/BattleLog/BattleLog";
    static constexpr int TAB_ATTACK = 0, TAB_REVIEW = 1, TAB_ADD_GROUP = 2, TAB_TOWER = 3;

    static void RegisterTemplate();
    static void RegisterScene();

    void Start() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;
    void OnTabActive(int tabId, int buttonTabId) override;

    void ButtonActiveAtkClick();
    void ButtonActiveReviewClick();
    void DropdownClick();
    void ButtonAttackBattleClick();
    void ButtonReviewBattleClick();
    void ButtonInfoClick();
    // Leaves the tool for the home hub.
    void ButtonBackClick();

    std::vector<int64_t> groupId;
    std::vector<std::string> lstInfoGr;
    int64_t groupIdSelected = 0;
    int64_t battleLogId = 0;

    engine::Ref<TabManager> m_TabManager;
    engine::Ref<engine::SceneObject> m_GoFormAttack, m_GoFormReview;
    engine::Ref<engine::InputField> m_InUserId, m_InNumberAtk;
    // The review tab has one id input: the last log id is written into it and the review button reads it.
    engine::Ref<engine::InputField> m_InGroupBattle;
    engine::Ref<engine::Dropdown> m_DropdownGroup;
    engine::Ref<PanelAddGroup> m_PanelAddGroup;
    engine::Ref<PanelAttackTower> m_PanelAttackTower;
    engine::Ref<PanelHistory> m_PanelHistory;
    engine::Ref<PanelHistoryDetail> m_PanelHistoryDetail;
    engine::Ref<PanelResult> m_PanelResult;

private:
    void ShowForm(engine::SceneObject* form);
    void OnStatus(const engine::Bytes* data);
    void OnAttack(const engine::Bytes* data);
    void OnHistory(const engine::Bytes* data);
};

class PanelAddGroup : public engine::Behaviour {
public:
    void OnEnable() override;
    void ButtonAddIdClick();
    void ButtonDelIdClick();
    void ButtonAddGroupClick();
    void ButtonCloseClick();
    void ButtonHelpClicl();

    std::vector<int64_t> listId;
    std::function<void()> ButtonCloseAddGrCB;

    engine::Ref<engine::InputField> m_TextID, m_TextDesc;
    engine::Ref<engine::Text> m_TextListId;

private:
    void ShowList();
};

class PanelAttackTower : public MonoEventHandler {
public:
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;
    void ButtonAttackBattleClick();

    int64_t battleLogId = 0;
    engine::Ref<engine::Dropdown> m_Dropdown;
    engine::Ref<engine::InputField> m_UserId, m_NumberAttack, m_TowerLevel;
};

class PanelHistory : public MonoEventHandler {
public:
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;
    void Init(const pbdson::PbListUser& lstUser);
    void ButtonBackClick();
    // A row's buttons: its battles, and the summary of all of them.
    void RowInfoClick(const DataItemBattleLog& row);
    void RowAllInfoClick(const DataItemBattleLog& row);

    std::vector<DataItemBattleLog> m_Rows;
    DataItemBattleLog m_DetailRow, m_SummaryRow;

    engine::Ref<engine::Text> m_TextHeader;
    engine::Ref<VerticalPoolGroup> m_Pool;
    engine::Ref<PanelHistoryDetail> m_PanelHistoryDetail;
    engine::Ref<PanelResult> m_PanelResult;
};

class PanelHistoryDetail : public MonoEventHandler {
public:
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;
    void Init(const DataItemBattleLog& data, const std::vector<int64_t>& lstDetail);
    void ButtonBackClick();
    void BattleInfoClick(const DataItemBattleLog& battle);

    std::vector<DataItemBattleLog> m_Battles;
    DataItemBattleLog m_Battle;

    engine::Ref<VerticalPoolGroup> m_Pool;
    engine::Ref<PanelResult> m_PanelResult;
};

class PanelResult : public MonoEventHandler {
public:
    static constexpr int kFirstColumn = 3;

    void ProcessKEvent(int eventId, const engine::Bytes* data) override;
    void Init(int type, const pbdson::ListCommonVector& lstInfo, const DataItemBattleLog& dataTeam, int64_t battleId);
    void ButtotToggeClick(int id);
    void CaculatorData(int column);
    void ButtonReplayClick();
    void ButtonBackClick();
    void HeadClick(int64_t heroId, int heroKey);

    pbdson::ListCommonVector lstInfo;
    int64_t m_BattleId = 0;
    int m_Column = kFirstColumn;
    std::unordered_map<int64_t, std::vector<int64_t>> DataListHero;
    std::vector<DataItemResultAll> m_Items;

    engine::Ref<engine::SceneObject> m_ButtonReplay;
    engine::Ref<engine::SceneObject> m_Team1Win, m_Team1Lost, m_Team2Win, m_Team2Lost;
    engine::Ref<engine::SceneObject> m_Columns;  // one button per turn column, made at Init
    engine::Ref<VerticalPoolGroup> m_Pool;
    engine::Ref<PanelResultOneHero> m_PanelOneHero;
};

class PanelResultOneHero : public engine::Behaviour {
public:
    void Init(const std::vector<int64_t>& values, int heroKey);
    void ButtoToggerClick(int id);
    void ButtonBackClick();

    std::vector<int64_t> data;
    int64_t maxValue = 0;
    std::vector<DataItemSlider> lstSlider;

    engine::Ref<engine::Image> m_ImageHead;
    engine::Ref<engine::SceneObject> m_Turns;  // one button per turn, made at Init
    engine::Ref<VerticalPoolGroup> m_Pool;

private:
    void ShowBars();
};
