/*
 * Shows one mine's stock, output and upgrade price and sends the requests to collect, upgrade or
 * dismantle it. ShowUp opens the popup and hands the mine to InitPopup, which paints everything
 * from the shared record and the upgrade table. Replies come back through ProcessKEvent, which
 * changes the record first and then calls InitPopup again. The price step leaves flags behind that
 * UpgradeMine reads to choose between a request and a message.
 */
#include "campaign/island/PopupUpgradeMine.h"

#include "campaign/CelestialModel.h"
#include "campaign/IslandUpgradeModels.h"
#include "campaign/island/IslandPopupCommon.h"
#include "campaign/island/PopupInfoBuilding.h"
#include "content/DbManager.h"
#include "content/ResourceHelper.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "frame/popups/PopupMessage.h"
#include "frame/popups/Toast.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/utils/Utils.h"
#include "frame/utils/UtilsScene.h"
#include "requests/DataSender.h"

namespace {

using namespace IslandPopupCommon;

// Ties a mine type to its picture, the scale of that picture, the item key of its resource icon
// and the title key of its info popup. A new mine type needs an entry here and a case in
// FormInfoMine.
struct MineKind {
    int type;
    const char* picture;
    float scale;
    int resourceKey;
    const char* infoTitle;
};
constexpr MineKind kKinds[] = {
    {CelestialModel::TYPE_MINE_GOLD, "coppermine", 1.f, 1001, "LBL_MINE_GOLD"},
    {CelestialModel::TYPE_MINE_GEM, "goldmine", 1.f, 1000, "LBL_MINE_GOLD_1"},
    {CelestialModel::TYPE_MINE_SHRINE, "shrine", 0.7f, 3, "LBL_NAME_MAGIC_DUST_MINE"},
};

// Returns null for a type without an entry, so callers must test the result. The pointer leads
// into the constant table and stays valid.
const MineKind* KindOf(int type) {
    for (const MineKind& kind : kKinds)
        if (kind.type == type) return &kind;
    return nullptr;
}

}  // namespace

PopupUpgradeMine* PopupUpgradeMine::ShowUp(std::shared_ptr<MineModel> mine) {
    auto* popup = ShowPopup<PopupUpgradeMine>(kTemplatePath);
    // The popup may fail to open; the mine is then dropped and the caller receives null.
    if (popup) popup->InitPopup(std::move(mine));
    return popup;
}

void PopupUpgradeMine::Start() {
    BasePopup::Start();
    LoadUpgradeEffect(m_SpineBuildUp1, m_SpineBuildUp2);
    SetText(m_LabelAction_1, Tr("LBL_DESTROY"));
    SetText(m_LabelAction_2, Tr("LBL_UPGRADE"));
}

// Picks the output and capacity columns by mine type and joins them into two lines. Unknown types
// and levels outside the table give an empty string, which the labels show as blank.
std::string PopupUpgradeMine::FormInfoMine(int type, int level) {
    const auto& table = DbManager::GetInstance().listConfigMineUpgrade;
    engine::Debug::Log("--------- Count list upgrade: " + std::to_string(table.size()));
    engine::Debug::Log("--------- Level mine: " + std::to_string(level));
    // Level 1 is row 0, so level 3 reads row 2. The check keeps level 0 from asking for row -1.
    auto row = level >= 1 ? Row(table, level - 1) : nullptr;
    if (!row) return "";
    std::string output, capacity;
    switch (type) {
        case CelestialModel::TYPE_MINE_GOLD:
            output = Utils::FormatK(row->m_OutputGold);
            capacity = Utils::FormatK(row->m_GoldCapacity);
            break;
        case CelestialModel::TYPE_MINE_GEM:
            output = std::to_string(row->m_OutputGem);
            capacity = std::to_string(row->m_GemCapacity);
            break;
        case CelestialModel::TYPE_MINE_SHRINE:
            output = std::to_string(row->m_OutputDust);
            capacity = std::to_string(row->m_DustCapacity);
            break;
        default:
            return "";
    }
    return Tr("LBL_OUT_PUT") + output + "/" + Tr("LBL_DAY") + "\n" + Tr("MSG_CAPACITY") + capacity;
}

std::string PopupUpgradeMine::FormInfoMine(int level) const {
    return m_Data ? FormInfoMine(m_Data->m_TypeMine, level) : "";
}

void PopupUpgradeMine::InitPopup(std::shared_ptr<MineModel> mine) {
    if (!mine) return;
    m_Data = std::move(mine);
    MineModel& data = *m_Data;
    const auto& table = DbManager::GetInstance().listConfigMineUpgrade;
    // Row m_Level holds the step to the next level. At level 3, row 3 gives the price and the
    // output of level 4, while the current output comes from row 2.
    if (auto row = Row(table, data.m_Level)) {
        SetText(m_CurrLvl, LevelText(data.m_Level));
        SetText(m_NextLvl, LevelText(data.m_Level + 1));
        ShowPrice(m_ReqGold.get(), m_ReqStone.get(), row->m_ReqGold, row->m_ReqStone, true, isCheckUpgrade,
                  &notEnougnGold, &notEnougnStone);
        SetText(m_TextMine1, FormInfoMine(data.m_Level));
        SetText(m_TextMine2, FormInfoMine(data.m_Level + 1));
    } else {
        isCheckUpgrade = false;
        // Brings a level beyond the table back to the last one, or FormInfoMine would find no row:
        // with 20 rows, level 23 becomes 20 and reads row 19. This changes the shared record, not
        // just the label.
        if (data.m_Level > static_cast<int>(table.size())) data.m_Level = static_cast<int>(table.size());
        SetText(m_CurrLvl, LevelText(data.m_Level));
        SetText(m_NextLvl, "");
        SetActive(m_Lock, true);
        SetText(m_TextLock, Tr("MSG_POPUP_UPGRADE_BUILDING_MAX_LEVEL"));
        SetText(m_TextMine1, FormInfoMine(data.m_Level));
        SetText(m_TextMine2, "");
    }
    // Both numbers become floats before the division, as whole numbers would give 0 for every
    // partly filled mine: 250 of 1000 is 0.25. A capacity of zero shows an empty bar.
    if (m_SliderOutput)
        m_SliderOutput->SetValue(data.m_NumbCapacity > 0 ? static_cast<float>(data.m_NumberCollected) /
                                                               static_cast<float>(data.m_NumbCapacity)
                                                         : 0.f);
    SetText(m_TextOutput, Utils::FormatK(data.m_NumberCollected) + "/" + Utils::FormatK(data.m_NumbCapacity));
    SetText(m_Title, Utils::GetTitleBuildCelestial(CelestialModel::MODE_MINE, data.m_TypeMine));
    const MineKind* kind = KindOf(data.m_TypeMine);
    if (kind) {
        for (engine::Image* icon : {m_IconBuildCurr.get(), m_IconBuildNext.get()}) {
            if (!icon) continue;
            icon->SetSprite(Utils::LoadSprite(kAtlas, kind->picture));
            icon->SetNativeSize();
            icon->transform()->SetLocalScale({kind->scale, kind->scale, 1});
        }
    }
    // A type without an entry in kKinds still gets an icon, the one of item key 1, while its
    // building pictures are left alone.
    if (m_IconResouce)
        m_IconResouce->SetSprite(ResourceHelper::LoadItemConsumableSprite(kind ? kind->resourceKey : 1));
}

int PopupUpgradeMine::GetMineId() const { return m_Data ? m_Data->m_IdMine : -1; }

void PopupUpgradeMine::InfoLvlCurrClick() {
    if (!m_Data) return;
    // For an unknown type there is no title, so no info popup opens.
    if (const MineKind* kind = KindOf(m_Data->m_TypeMine))
        PopupInfoBuilding::ShowUp(Tr(kind->infoTitle), FormInfoMine(m_Data->m_Level));
}

void PopupUpgradeMine::InfoLvlNextClick() {
    if (!m_Data) return;
    if (const MineKind* kind = KindOf(m_Data->m_TypeMine))
        PopupInfoBuilding::ShowUp(Tr(kind->infoTitle), FormInfoMine(m_Data->m_Level + 1));
}

void PopupUpgradeMine::GetMine() {
    if (m_Data && m_DataSender) m_DataSender->GetMineField(m_Data->m_IdMine, m_Data->m_TypeMine);
}

void PopupUpgradeMine::UpgradeMine() {
    if (!m_Data) return;
    // An affordable upgrade only sends the request; the level changes when the reply arrives.
    // Otherwise each missing resource gets its own toast, so a player short of both sees two.
    if (isCheckUpgrade) {
        if (m_DataSender) m_DataSender->BuildingUpgade(m_Data->m_IdMine, m_Data->m_TypeMine);
        return;
    }
    if (notEnougnGold) Toast::ShowToast(Tr("MSG_NOT_ENOUGHT_COIN"));
    if (notEnougnStone) Toast::ShowToast(Tr("MSG_NOT_ENOUGH_STONE"));
}

void PopupUpgradeMine::DestroyMine() {
    // The question can outlast this popup, so the answer holds a Ref and tests it instead of
    // trusting a bare this.
    engine::Ref<PopupUpgradeMine> self(this);
    PopupMessage::ShowUp(
        Tr("MSG_CELESTIAL_SCENE_CONFIRM_DESTROY_MINE"), Tr("ACTION_ACCEPT"),
        [self] {
            if (!self || !self->m_Data) return;
            if (self->m_DataSender) self->m_DataSender->DismantleMine(self->m_Data->m_IdMine);
            self->ClosePopup();
        },
        Tr("ACTION_NO"), [] {});
}

void PopupUpgradeMine::EffectUpgrade() { PlayUpgradeEffect(m_SpineBuildUp1, m_SpineBuildUp2); }

void PopupUpgradeMine::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BasePopup::ProcessKEvent(eventId, data);
    if (!m_Data) return;
    if (eventId == DataSender::CELESTIAL_GET_MINE_FIELD) {
        // The stock is emptied before the repaint, so the bar and the label both start again from
        // zero.
        m_Data->m_NumberCollected = 0;
        InitPopup(m_Data);
        return;
    }
    if (eventId != DataSender::CELESTIAL_BUILDING_UPGRADE) return;
    const std::vector<int64_t> longs = Longs(data);
    // Id, type and new level take the first three places, and rewards follow from index 3. A
    // shorter reply is dropped before any of them is read.
    if (longs.size() < 3) return;
    const bool rewards = TakeRewardsOf(data);
    if (rewards) ApplyRewards(longs, 3);
    // A reply about another building may still bring rewards and play the effect, but it must not
    // touch this mine's level.
    const bool mine = longs[0] == m_Data->m_IdMine && longs[1] == m_Data->m_TypeMine;
    if (rewards || mine) EffectUpgrade();
    if (!mine) return;
    m_Data->m_Level = static_cast<int>(longs[2]);
    // Capacity depends on the level, so it is looked up after the new level is stored and before
    // InitPopup draws the fill.
    m_Data->m_NumbCapacity =
        DbManager::GetInstance().GetCapacityMineByLevelAndType(m_Data->m_Level, m_Data->m_TypeMine);
    InitPopup(m_Data);
    RefreshIsland();
}

void PopupUpgradeMine::CloseClick() { ClosePopup(); }
