/*
 * Lays out the shard fusion screen and drives it from the choice of a card to the server's reply.
 * Start gives the grid its cell binder and the list of cards that can be made; a tap stores the
 * card in m_CurrentOutputItem, derives two inputs from its key and passes all three to the box. A
 * FUSING_CARD reply parses the reward, plays the effect and repeats the stored tap, so the box is
 * loaded again for the same card.
 */
#include "items/fusion/FusingHeroSceneNew.h"

#include "content/DbManager.h"
#include "engine/Canvas.h"
#include "engine/CanvasSkeleton.h"
#include "engine/Debug.h"
#include "engine/GraphicRaycaster.h"
#include "engine/Image.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Template.h"
#include "frame/base/FrameTemplates.h"
#include "frame/base/PopupId.h"
#include "frame/pools/GridPoolGroup.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/PopupHelp.h"
#include "frame/popups/PopupShowBonusEffect.h"
#include "frame/popups/Toast.h"
#include "frame/sound/SoundManager.h"
#include "frame/timers/DelayFunctionCalling.h"
#include "frame/utils/UtilsScene.h"
#include "frame/widgets/SpineObject.h"
#include "items/ItemTemplates.h"
#include "items/fusion/BoxFusingShard.h"
#include "net/NetworkController.h"
#include "net/proto/Messages.h"
#include "requests/DataSender.h"
#include "state/bonus/BonusModel.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/cells/ItemShardUI.h"
#include "state/context/StaticData.h"
#include "state/items/ItemShard.h"

void FusingHeroSceneNew::RegisterScene() {
    using namespace DialogTemplates;
    engine::Templates::Register(kLayoutPath, [](engine::TreeBuilder& b) {
        // The template root is inactive; the scene callback below switches the copy on after
        // naming it.
        b.Active(false).Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        b.Add<engine::Canvas>().Add<engine::GraphicRaycaster>().Add<FusingHeroSceneNew>();
        ButtonChild(b, "ButtonBack", {-520, 280}, {72, 64}, "Text");
        ButtonChild(b, "ButtonHelp", {520, 280}, {72, 64}, "Text");
        b.Child("GroupList", [](engine::TreeBuilder& g) {
            Centred(g, {-280, -30}, {520, 520});
            g.Add<engine::Image>();
            ItemTemplates::BuildItemGrid(g, "GroupList/ScrollView", {0, 0}, {500, 500},
                                         ItemCellTemplates::kShardUIPath, 4);
        });
        b.Child("BoxFusingShard", [](engine::TreeBuilder& box) {
            Centred(box, {280, -30}, {460, 520});
            box.Add<engine::Image>();
            BoxFusingShard::Build(box, "BoxFusingShard");
            // Only the fake cells are made here. The ItemOutPut and ItemInput cells bound further
            // down have to come from BoxFusingShard::Build, so the names must agree.
            ImageChild(box, "ItemOutFake", {0, 150}, {110, 110});
            ImageChild(box, "ItemInFake_1", {-120, -10}, {110, 110});
            ImageChild(box, "ItemInFake_2", {120, -10}, {110, 110});
        });
        b.Child("EffectFusing", [](engine::TreeBuilder& e) {
            Centred(e, {280, 120}, {300, 300});
            e.Active(false);
            e.Add<engine::CanvasSkeleton>().Add<SpineObject>();
            // Both references lead back to this same node, which carries the skeleton and its
            // SpineObject together.
            e.Ref(&SpineObject::m_SkeletonGraphic, "EffectFusing")
                .Ref(&SpineObject::m_GoMesh, "EffectFusing");
        });
        b.Ref(&FusingHeroSceneNew::m_GridPool, "GroupList/ScrollView")
            .Ref(&FusingHeroSceneNew::m_GoScrollView, "GroupList/ScrollView")
            .Ref(&FusingHeroSceneNew::m_BoxFusingShard, "BoxFusingShard")
            .Ref(&FusingHeroSceneNew::m_GoItemOutFake, "BoxFusingShard/ItemOutFake")
            .Ref(&FusingHeroSceneNew::m_GoItemInFake_1, "BoxFusingShard/ItemInFake_1")
            .Ref(&FusingHeroSceneNew::m_GoItemInFake_2, "BoxFusingShard/ItemInFake_2")
            .Ref(&FusingHeroSceneNew::m_GoItemOutReal, "BoxFusingShard/ItemOutPut")
            .Ref(&FusingHeroSceneNew::m_GoItemInReal_1, "BoxFusingShard/ItemInput_1")
            .Ref(&FusingHeroSceneNew::m_GoItemInReal_2, "BoxFusingShard/ItemInput_2")
            .Ref(&FusingHeroSceneNew::m_EffectFusing, "EffectFusing");
        FrameTemplates::BindClick(b, "ButtonBack", &FusingHeroSceneNew::ButtonBackClick);
        FrameTemplates::BindClick(b, "ButtonHelp", &FusingHeroSceneNew::HelpClick);
    });
    engine::SceneManager::Register(kSceneName, [](engine::SceneBuilder& scene) {
        engine::SceneObject* root = scene.Instantiate(kLayoutPath);
        if (!root) return;
        root->SetName("Canvas");
        root->SetActive(true);
    });
}

void FusingHeroSceneNew::Start() {
    BaseScene::Start();
    if (m_GoScrollView)
        if (auto* image = m_GoScrollView->Get<engine::Image>()) image->SetEnabled(false);
    // The callbacks hold a Ref and test it before use, since a tap may come when the scene is
    // already gone.
    engine::Ref<FusingHeroSceneNew> self(this);
    if (m_GridPool)
        m_GridPool->howToUseCellData([self](engine::SceneObject* go, const PoolItem& data) {
            auto* cell = go ? go->Get<ItemShardUI>() : nullptr;
            const auto* card = data.As<std::shared_ptr<ItemShard>>();
            if (!cell || !card) return;
            cell->SetItemShard(*card, false, false);
            cell->ShowClass(false);
            cell->SetClickCallback([self](std::shared_ptr<ItemShard> tapped) {
                if (self) self->OnClickItemShardToFusing(std::move(tapped));
            });
        });
    if (m_EffectFusing) m_EffectFusing->LoadSpine(kEffectPath);
    // Comes after the binder is set, because it hands the grid the data that the binder turns into
    // cells.
    LoadListItemShard();
    ShowRealCells(false);
}

// The two sets are switched in opposition: placeholders until a card is tapped, real cells from
// then on.
void FusingHeroSceneNew::ShowRealCells(bool real) {
    for (const auto& fake : {m_GoItemOutFake, m_GoItemInFake_1, m_GoItemInFake_2})
        if (fake) fake->SetActive(!real);
    for (const auto& cell : {m_GoItemOutReal, m_GoItemInReal_1, m_GoItemInReal_2})
        if (cell) cell->SetActive(real);
}

// Starts from an empty list, so a repeated call adds no duplicates. The entries are the same
// shared cards DbManager holds, not copies.
void FusingHeroSceneNew::LoadListItemShard() {
    m_ListItemShardFilter.clear();
    for (const auto& card : DbManager::GetInstance().m_ListItemShard)
        if (card && (BoxFusingShard::IsFourStarOutput(card->m_ItemKey) ||
                     BoxFusingShard::IsFiveStarOutput(card->m_ItemKey)))
            m_ListItemShardFilter.push_back(card);
    if (m_GridPool)
        m_GridPool->setAdapter(
            std::vector<PoolItem>(m_ListItemShardFilter.begin(), m_ListItemShardFilter.end()), true);
}

// Clearing both inputs first means a key in neither list leaves them null, which the caller takes
// as an error, instead of keeping the previous card's inputs.
void FusingHeroSceneNew::CostPerItemOutput(const ItemShard& itemOutput) {
    const DbManager& db = DbManager::GetInstance();
    const int key = itemOutput.m_ItemKey;
    m_ItemInput_1 = nullptr;
    m_ItemInput_2 = nullptr;
    if (BoxFusingShard::IsFourStarOutput(key)) {
        m_ItemInput_1 = db.GetItemShard(20000);
        m_ItemInput_2 = db.GetItemShard(10000);
    } else if (BoxFusingShard::IsFiveStarOutput(key)) {
        // The 4-star card of the same faction.
        m_ItemInput_1 = db.GetItemShard(30000);
        // For example, if the five-star list holds key 40003, this input is card 30003.
        m_ItemInput_2 = db.GetItemShard(key - 10000);
    }
}

// Also called after a reply to load the box again. The parameter is taken by value, so it keeps
// its own share of the card while m_CurrentOutputItem is assigned.
void FusingHeroSceneNew::OnClickItemShardToFusing(std::shared_ptr<ItemShard> itemOutput) {
    if (!itemOutput) return;
    ShowRealCells(true);
    SoundManager::GetInstance().PlaySound("_Sfx/select");
    m_CurrentOutputItem = itemOutput;
    CostPerItemOutput(*itemOutput);
    if (!m_BoxFusingShard) return;
    // Both inputs or nothing: with just one found, the box gets three nulls rather than half a
    // recipe.
    if (m_ItemInput_1 && m_ItemInput_2) {
        m_BoxFusingShard->LoadFusingShardData(itemOutput, m_ItemInput_1, m_ItemInput_2);
    } else {
        m_BoxFusingShard->LoadFusingShardData(nullptr, nullptr, nullptr);
        Toast::ShowToast(kErrorToast);
    }
}

// The base class sees every event first; a fusion reply that cannot be parsed changes nothing
// here.
void FusingHeroSceneNew::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BaseScene::ProcessKEvent(eventId, data);
    if (eventId != DataSender::FUSING_CARD) return;
    auto reply = NetworkController::ParsePb<pbdson::CommonVector>(data);
    if (!reply) return;
    // Parsed at once, ahead of the grid and box refresh below; only the popup waits, for 0.6
    // seconds, so the effect is seen first.
    std::shared_ptr<const BonusModel> bonus = BonusModel::ParseBonusReceived(reply->aLong(), true);
    if (m_EffectFusing) m_EffectFusing->PlayAnimationOnce("animation", "");
    // The lambda holds its own share of the bonus, which therefore outlives this function until
    // the popup opens.
    DelayFunctionCalling(
        this, [bonus] { PopupShowBonusEffect::ShowUp(bonus); }, kRewardDelay)
        .DoIt();
    // Redrawing the visible cells is enough: the list is filtered by key alone, so amounts have no
    // say in which cards it holds.
    if (m_GridPool) m_GridPool->reloadDataToVisibleCell();
    if (m_CurrentOutputItem) OnClickItemShardToFusing(m_CurrentOutputItem);
}

void FusingHeroSceneNew::ButtonBackClick() {
    // m_CurrFusingHero is static and outlives the scene, so it is put back to 0 on the way out.
    Utils::LoadHome2Scene(PopupId::PopupNone);
    StaticData::m_CurrFusingHero = 0;
}

void FusingHeroSceneNew::HelpClick() { PopupHelp::showYourself(kHelpText); }
