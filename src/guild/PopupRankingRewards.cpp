/*
 * Shows what each rank earns from a guild boss. Start tells the row pool how to fill a row, sends
 * the request and makes the item cell; the reply comes back through ProcessKEvent, which rebuilds
 * m_Rewards and hands it to the pool. The pool fills a row through LoadCellDataReward on its
 * CellTopRewardBoss. Rows can be filled again with another reward, so that method overwrites
 * whatever the last one left in the cell.
 */
#include "guild/PopupRankingRewards.h"

#include <string>

#include "content/DbManager.h"
#include "engine/Image.h"
#include "engine/LayoutGroup.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/pools/PoolItem.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "frame/pools/VerticalPoolGroupTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/PopupHelp.h"
#include "frame/utils/UtilsScene.h"
#include "guild/GuildTemplates.h"
#include "heroes/PlayerAvatar.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "requests/DataSender.h"
#include "state/bonus/BonusModel.h"
#include "state/cells/GameItem.h"
#include "state/context/GameContext.h"
#include "state/items/ItemConsumable.h"

namespace {
constexpr engine::Vec2 kContentSize{820, 620};
constexpr engine::Vec2 kCellSize{740, 110};
constexpr float kItemScale = 0.8f;
}  // namespace

// ---- Reward row

void CellTopRewardBoss::LoadCellDataReward(const BossReward& reward) {
    // The rank is compared as text, so "2" gets the sprite tag_ranker_2 while "4" or a range such
    // as "1-3" is written out. The active state of both objects is set either way, because a
    // reused row may have shown the other one before.
    const std::string& rank = reward.m_StrRank;
    const bool top = rank == "1" || rank == "2" || rank == "3";
    if (m_ImageTagRank) {
        m_ImageTagRank->sceneObject()->SetActive(top);
        if (top) m_ImageTagRank->SetSprite(Utils::LoadSprite("Arena", "tag_ranker_" + rank));
    }
    if (m_Rank) {
        m_Rank->sceneObject()->SetActive(!top);
        if (!top) m_Rank->SetText(rank);
    }
    // A null list counts as no items. The empty vector is a named local so that the reference
    // below stays valid to the end of the method.
    const std::vector<ModelObject> empty;
    const std::vector<ModelObject>& items = reward.listObj ? *reward.listObj : empty;
    if (parent) {
        // Cells are added up to the largest item count this row has met, and are then kept. The
        // break matters: when the prefab fails to load, the list stops growing and the loop would
        // not end.
        while (m_ListGoGameItem.size() < items.size()) {
            engine::SceneObject* go = Utils::LoadPrefabAndInstantiate(kGameItemPath, parent->sceneObject());
            if (!go) break;
            go->transform()->SetLocalScale({kItemScale, kItemScale, 1});
            m_ListGoGameItem.emplace_back(go->Get<GameItem>());
        }
    }
    // Going from 5 items to 2 fills cells 0 and 1 and hides cells 2 to 4, so old items do not stay
    // on screen.
    for (size_t i = 0; i < m_ListGoGameItem.size(); ++i) {
        GameItem* cell = m_ListGoGameItem[i].get();
        if (!cell) continue;
        cell->sceneObject()->SetActive(i < items.size());
        if (i < items.size()) cell->SetItem(items[i], false);
    }
}

void CellTopRewardBoss::RegisterTemplate() {
    using namespace DialogTemplates;
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, kCellSize);
        b.Add<engine::Image>([](engine::Image& image) {
             image.SetRaycastTarget(false);
             Faces::Set(image, Faces::kCell);
         }).Add<CellTopRewardBoss>();
        b.Ref(&CellTopRewardBoss::m_Rank, "TextRank")
            .Ref(&CellTopRewardBoss::m_ImageTagRank, "ImageTagRank")
            .Ref(&CellTopRewardBoss::parent, "Items");
        // The tag and the text share the spot at x -310, since just one of them is active at a
        // time. The text spans -370 to -250 and the items -200 to 360, within the row's half width
        // of 370.
        ImageChild(b, "ImageTagRank", {-310, 0}, {70, 70});
        TextChild(b, "TextRank", {-310, 0}, {120, 40}, 26);
        b.Child("Items", [](engine::TreeBuilder& items) {
            Centred(items, {80, 0}, {560, 100});
            items.Add<engine::HorizontalLayoutGroup>();
        });
    });
}

// ---- Popup

PopupRankingRewards* PopupRankingRewards::ShowUp() { return ShowPopup<PopupRankingRewards>(kTemplatePath); }

void PopupRankingRewards::Start() {
    BasePopup::Start();
    // The binder is set before the request goes out, so rows can be filled once the reply arrives.
    // A row without the expected component or data is left untouched.
    if (m_PoolRank)
        m_PoolRank->howToUseCellData([](engine::SceneObject* go, const PoolItem& item) {
            auto* cell = go->Get<CellTopRewardBoss>();
            const auto* row = item.As<BossReward>();
            if (cell && row) cell->LoadCellDataReward(*row);
        });
    if (m_DataSender) m_DataSender->GuildBossBonus();
    const GameContext& context = GameContext::GetIntance();
    if (m_PlayerAvatar)
        m_PlayerAvatar->SetAvatar(context.m_TypeAvatar, context.m_PlayerAvatarId, context.m_PlayerLevel);
    // Made once and kept. ProcessKEvent skips the boss item while m_GameItem is null, so the cell
    // has to exist before the reply is handled.
    if (m_GameItemSlot && !m_GameItem)
        if (engine::SceneObject* go =
                Utils::LoadPrefabAndInstantiate(GameItem::kTemplatePath, m_GameItemSlot.get()))
            m_GameItem = engine::Ref<GameItem>(go->Get<GameItem>());
}

void PopupRankingRewards::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BasePopup::ProcessKEvent(eventId, data);
    if (eventId != DataSender::GUILD_BOSS_BONUS) return;
    auto big = NetworkController::ParsePb<pbdson::BigListCommonVector>(data);
    // A reply that does not parse leaves the current rows in place, because the clearing comes
    // after this test.
    if (!big) return;
    m_Rewards.clear();
    // The first group holds the rows: the first string of an entry is its rank, and its longs
    // encode the bonus.
    if (!big->bigVector().empty())
        for (const auto& v : big->bigVector()[0].aVector()) {
            BossReward reward;
            reward.m_StrRank = v.aString().empty() ? "" : v.aString()[0];
            // An entry whose bonus does not parse still gives a row with its rank.
            if (auto bonus = BonusModel::ParseBonusPreview(v.aLong()))
                *reward.listObj = bonus->ToListModelObject(false);
            m_Rewards.push_back(std::move(reward));
        }
    // The second group is optional and just its first entry is read: the first long is the item's
    // count, 0 when absent, and the first string is the help text.
    if (big->bigVector().size() > 1 && !big->bigVector()[1].aVector().empty()) {
        const auto& extra = big->bigVector()[1].aVector()[0];
        if (auto item = DbManager::GetInstance().GetItemConsumable(kBossItemKey)) {
            item->m_Number = extra.aLong().empty() ? 0 : extra.aLong()[0];
            if (m_GameItem) m_GameItem->SetItem(ModelObject(item), false);
        }
        m_Help = extra.aString().empty() ? "" : extra.aString()[0];
    }
    // Reached for an empty reply too, which leaves the list without rows.
    if (m_PoolRank) m_PoolRank->setAdapter(std::vector<PoolItem>(m_Rewards.begin(), m_Rewards.end()), true);
}

void PopupRankingRewards::ButtonHelpClick() {
    PopupHelp::showYourselfWithKey("key_help_bonus_reward_boss_guild");
}

void PopupRankingRewards::ButtonCloseClick() { ClosePopup(); }

void PopupRankingRewards::RegisterTemplate() {
    using namespace DialogTemplates;
    // The list below names the row template by its path, so both are registered together.
    CellTopRewardBoss::RegisterTemplate();
    RegisterDialog<PopupRankingRewards>(
        kTemplatePath, kContentSize,
        [](engine::TreeBuilder& b) {
            // These paths have to match the children built under Content in the second lambda.
            b.Ref(&PopupRankingRewards::m_PoolRank, "Content/ListRank")
                .Ref(&PopupRankingRewards::m_PlayerAvatar, "Content/PlayerAvatar")
                .Ref(&PopupRankingRewards::m_GameItemSlot, "Content/GameItemSlot");
            FrameTemplates::BindClick(b, "Content/ButtonHelp", &PopupRankingRewards::ButtonHelpClick);
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupRankingRewards::ButtonCloseClick);
            FrameTemplates::BindCaption(b, "Content/TextTitle", "LBL_GUILD_BOSS_REWARDS");
        },
        [](engine::TreeBuilder& c) {
            TextChild(c, "TextTitle", {0, 280}, {600, 44}, 30);
            PlayerAvatar::BuildChild(c, "Content/PlayerAvatar/", {-300, 210}, 80);
            c.Child("GameItemSlot", [](engine::TreeBuilder& g) { Centred(g, {300, 210}, {90, 90}); });
            // The window is 440 high, room for four rows of 110 before any spacing.
            VerticalPoolGroupTemplates::ListChild(c, "Content/ListRank", {0, -60}, {kCellSize.x, 440},
                                                  kCellSize, CellTopRewardBoss::kTemplatePath);
            GuildTemplates::GlyphButton(c, "ButtonHelp", {-370, 280}, {50, 50}, Faces::kHelp);
            GuildTemplates::GlyphButton(c, "ButtonClose", {380, 280}, {56, 56}, Faces::kClose);
        });
}
