#pragma once
// The rows of the battle-log review: a log row (one opponent, wins of battles fought) and a battle of a
// row (its id and result). Both show the two players with their power, avatar and line-up box.
#include <functional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "tools/battlelog/BattleLogRecords.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine
class PlayerAvatar;

class ItemBattleLog : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/BattleLog/ItemBattleLog";
    static constexpr int kTeamSlots = 6;

    static void RegisterTemplate();

    void SetData(const DataItemBattleLog& row);
    void ButtonInfoClick();
    void ButtonAllInfoClick();
    void ButtonCloseBoxClick();

    std::function<void(const DataItemBattleLog&)> m_ItemClickCB;
    std::function<void(const DataItemBattleLog&)> m_ItemAllClickCB;

    engine::Ref<engine::SceneObject> m_DoiHinh1, m_DoiHinh2;
    engine::Ref<engine::SceneObject> m_GoWin, m_GoLost;
    engine::Ref<engine::Text> m_TextWin, m_TextLost;
    engine::Ref<engine::Text> m_TextPower1, m_TextPower2, m_TextName1, m_TextName2;
    engine::Ref<PlayerAvatar> m_Avatar1, m_Avatar2;
    std::vector<engine::Ref<engine::Image>> m_LstHero1, m_LstHero2;

    DataItemBattleLog m_Data;
};

class ItemBattleLogDetail : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/BattleLog/ItemBattleLogDetail";

    static void RegisterTemplate();

    void SetData(const DataItemBattleLog& row);
    void ButtonInfoClick();
    void ButtonCloseBoxClick();

    std::function<void(const DataItemBattleLog&)> m_ItemHistoryDetailCB;

    engine::Ref<engine::SceneObject> m_DoiHinh1, m_DoiHinh2;
    engine::Ref<engine::SceneObject> m_GoWin, m_GoLost;
    engine::Ref<engine::Text> m_TextBattleId;
    engine::Ref<engine::Text> m_TextPower1, m_TextPower2, m_TextName1, m_TextName2;
    engine::Ref<PlayerAvatar> m_Avatar1, m_Avatar2;
    std::vector<engine::Ref<engine::Image>> m_LstHero1, m_LstHero2;

    DataItemBattleLog m_Data;
};

// One hero of a result: head, bar and value; team 1 blue, the other red.
class ItemResultAll : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/BattleLog/ItemResultAll";
    static constexpr const char* kDetailTitle = "Chỉ số phần trăm máu khi bắt đầu lượt";

    static void RegisterTemplate();

    void SetData(const DataItemResultAll& item);
    void ButtonHeadClick();
    void ButtonInfoClick();

    std::function<void(int64_t heroId, int heroKey)> m_HeadClickCB;

    engine::Ref<engine::Image> m_ImageHead;
    engine::Ref<engine::SceneObject> m_Slider;
    engine::Ref<engine::Image> m_ImageFill;
    engine::Ref<engine::Text> m_TextValue;

    DataItemResultAll m_Data;
};

// One turn's bar of the one-hero view.
class ItemSilder : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/BattleLog/ItemSilder";

    static void RegisterTemplate();

    void SetData(const DataItemSlider& bar);

    engine::Ref<engine::SceneObject> m_Slider;
    engine::Ref<engine::Text> m_TextId;
    engine::Ref<engine::Text> m_TextValue;

    DataItemSlider m_Data;
};
