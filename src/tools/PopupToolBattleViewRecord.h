#pragma once
// The ten battles of one enemy team of a batch: win or loss, the count of wins and a replay per battle.
// The replay kind (1: action 93, 2: the old records, action 97) is the toggle's at each replay tap.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "frame/base/BasePopup.h"

namespace engine {
class Image;
class Text;
class Toggle;
}  // namespace engine
class GridPoolGroup;
class ListBattleData;

// One battle: its place in the team's list, its battle id (64 bits) and whether it was won.
class ToolBattleTestViewRecord {
public:
    int id = 0;
    int64_t m_BattleId = 0;
    bool m_Win = false;
};

class CellToolBattleViewRecord : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/BattleTest/CellToolBattleViewRecord";
    static void RegisterTemplate();

    engine::Ref<engine::Image> m_Image;
    engine::Ref<engine::Text> m_TextResult;
    engine::Ref<engine::Text> m_TextName;
    ToolBattleTestViewRecord m_Record;
    int m_Type = 1;
    // The kind at the moment of a replay tap (the popup's toggle); m_Type when unset.
    std::function<int()> m_KindNow;
    std::string m_AtlasName = "Arena";

    void SetData(const ToolBattleTestViewRecord& record, int typeInput);
    void ButtonReplayClick();
};

class PopupToolBattleViewRecord : public BasePopup {
public:
    using BattleList = std::vector<std::shared_ptr<ListBattleData>>;
    static constexpr const char* kTemplatePath = "Prefabs/BattleTest/PopupToolBattleViewRecord";
    static constexpr const char* kSceneBack = "ToolBattleV2";
    static constexpr const char* kToastUnreadable = "The replay could not be read";

    static PopupToolBattleViewRecord* ShowUp(BattleList lstBattle);
    static void RegisterTemplate();

    engine::Ref<GridPoolGroup> m_PoolGroup;
    engine::Ref<engine::Text> m_TextResult;
    engine::Ref<engine::Toggle> mOldInput;
    BattleList lstData;
    int m_idOppToBattle = -1;

    void Awake() override;
    void LoadRecord(const BattleList& lstBattleData);
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;
    void ButtonCloseClick();
    // 2 (the old records) while the toggle is on, else 1: read at each use.
    int ReplayKind() const;
};
