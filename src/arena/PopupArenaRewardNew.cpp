/*
 * Asks the server for one arena's reward bands and lists them. A small table ties an arena type to
 * its request and its reply id, so LoadData can send the right request and ProcessKEvent can pick
 * out the matching reply. OnRewards turns that reply into rows kept in GameContext, and the pool
 * group shows them through the cell filler LoadData installed. LoadData has to come first, since
 * it sets both the type that replies are checked against and the filler.
 */
#include "arena/PopupArenaRewardNew.h"

#include <memory>
#include <vector>

#include "arena/ArenaNumbers.h"
#include "arena/ArenaRewardData.h"
#include "arena/CellArenaRewardNew.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "frame/base/FrameTemplates.h"
#include "frame/pools/PoolItem.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "frame/pools/VerticalPoolGroupTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "net/NetworkController.h"
#include "net/proto/Messages.h"
#include "requests/DataSender.h"
#include "state/bonus/BonusModel.h"
#include "state/context/GameContext.h"
#include "state/context/StaticData.h"

namespace {

constexpr engine::Vec2 kContentSize{840, 640};
constexpr engine::Vec2 kCellSize{760, 110};

// The request and the reply id of an entry must belong together, because the answer is recognised
// by that id alone.
struct RewardTable {
    ArenaType type;
    int reply;
    void (DataSender::*request)();
    // Picks SetDataNewbie, which also takes the arena type, over SetData when a cell is filled.
    bool newbie;
};

const RewardTable kTables[] = {
    {ArenaType::CRYSTAL_CROWN, DataSender::ARENA_REWARD, &DataSender::GetListArenaReward, false},
    {ArenaType::TRIAL_OF_CHAMPION, DataSender::TRIAL_CHAMP_REWARD_BONUS, &DataSender::TrialChampGetListReward,
     false},
    {ArenaType::CRYSTAL_CROWN_NEWBIE, DataSender::CRYSTAL_NEWBIE_REWARD_BONUS,
     &DataSender::CrystalNewbieGetListReward, true},
    {ArenaType::TRIAL_OF_NEWBIE, DataSender::TRIAL_CHAMP_NEWBIE_REWARD_BONUS,
     &DataSender::TrialChampNewbieGetListReward, true},
};

const RewardTable* TableOf(ArenaType type) {
    for (const RewardTable& table : kTables)
        if (table.type == type) return &table;
    return nullptr;
}

}  // namespace

PopupArenaRewardNew* PopupArenaRewardNew::ShowUp(ArenaType type) {
    auto* popup = ShowPopup<PopupArenaRewardNew>(kTemplatePath);
    if (popup) popup->LoadData(type);
    return popup;
}

int PopupArenaRewardNew::RewardReplyOf(ArenaType type) {
    const RewardTable* table = TableOf(type);
    return table ? table->reply : 0;
}

void PopupArenaRewardNew::LoadData(ArenaType type) {
    m_ArenaType = type;
    const RewardTable* table = TableOf(type);
    if (m_PoolGroup) {
        const bool newbie = table && table->newbie;
        // Type and flag are copied into the filler because it runs later, when cells are filled;
        // another LoadData installs a new filler with its own values.
        m_PoolGroup->howToUseCellData([type, newbie](engine::SceneObject* go, const PoolItem& item) {
            auto* cell = go ? go->Get<CellArenaRewardNew>() : nullptr;
            // As has to name the type the rows are stored as in OnRewards; with a null result the
            // cell is left untouched.
            const auto* row = item.As<std::shared_ptr<ArenaRewardData>>();
            if (!cell || !row || !*row) return;
            if (newbie)
                cell->SetDataNewbie(type, **row);
            else
                cell->SetData(**row);
        });
    }
    // A type without an entry, such as the all-stars league, sends no request at all.
    if (table && m_DataSender) (m_DataSender.get()->*table->request)();
}

void PopupArenaRewardNew::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BasePopup::ProcessKEvent(eventId, data);
    // The four reward replies share one shape; another arena's table must not replace this one's.
    const int own = RewardReplyOf(m_ArenaType);
    // The test for 0 keeps a type without a table from matching an event whose id is 0.
    if (own != 0 && eventId == own) OnRewards(data);
}

void PopupArenaRewardNew::OnRewards(const engine::Bytes* data) {
    auto list = NetworkController::ParsePb<pbdson::ListCommonVector>(data);
    if (!list) return;
    auto& rows = GameContext::GetIntance().m_ListArenaReward;
    // Cleared only once the reply has parsed, so a reply that yields no list leaves the earlier
    // rows in place.
    rows.clear();
    int id = 1;
    for (const pbdson::CommonVector& band : list->aVector()) {
        const auto& numbers = band.aLong();
        // The first two numbers are the rank band, the rest the reward: [4, 10, 7, 50] gives min
        // 4, max 10 and reward [7, 50]. With two numbers or fewer the range starts at end() and
        // the reward is empty, as begin() + 2 could pass the end.
        const std::vector<int64_t> reward(numbers.size() > 2 ? numbers.begin() + 2 : numbers.end(), numbers.end());
        auto bonus = BonusModel::ParseBonusPreview(reward);
        // The row's bonus is never null, even when the reward part gives no preview.
        if (!bonus) bonus = std::make_shared<BonusModel>();
        StaticData::m_BonusArenaReward = bonus;
        const int min = numbers.empty() ? 0 : ArenaNumbers::Int32(numbers[0]);
        const int max = numbers.size() < 2 ? 0 : ArenaNumbers::Int32(numbers[1]);
        rows.push_back(std::make_shared<ArenaRewardData>(id++, min, max, bonus));
    }
    // The rows in GameContext are already updated here, whether or not there is a list to show
    // them.
    if (!m_PoolGroup) return;
    m_PoolGroup->setAdapter(std::vector<PoolItem>(rows.begin(), rows.end()), true);
}

void PopupArenaRewardNew::ButtonCloseClick() { ClosePopup(); }

void PopupArenaRewardNew::RegisterTemplate() {
    using namespace DialogTemplates;
    CellArenaRewardNew::RegisterTemplate();
    RegisterDialog<PopupArenaRewardNew>(
        kTemplatePath, kContentSize,
        [](engine::TreeBuilder& b) {
            // These paths must match the children built in the second lambda, whose names are
            // relative to Content.
            b.Ref(&PopupArenaRewardNew::m_PoolGroup, "Content/ListReward");
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupArenaRewardNew::ButtonCloseClick);
            FrameTemplates::BindCaption(b, "Content/TextTitle", "LBL_ARENA_REWARD");
        },
        [](engine::TreeBuilder& c) {
            TextChild(c, "TextTitle", {0, 286}, {600, 44}, 30);
            VerticalPoolGroupTemplates::ListChild(c, "Content/ListReward", {0, -30}, {kCellSize.x, 540},
                                                  kCellSize, CellArenaRewardNew::kTemplatePath);
            ButtonChild(c, "ButtonClose", {390, 290}, {56, 56});
        });
}
