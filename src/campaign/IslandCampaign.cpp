/*
 * Dresses one stage marker from a CampaignLevelInfo and answers taps on it. SetIslandCampaignData
 * keeps the info, resets the picture and lock, then picks one of three looks; only the idle stage
 * ends up with an attack animation. A tap uses just the level id of the kept info and reads the
 * reward from the DbManager row, so a marker without info ignores taps. RegisterTemplate wires the
 * references that the other methods test before use.
 */
#include "campaign/IslandCampaign.h"

#include "campaign/SpineAttack.h"
#include "content/DbManager.h"
#include "engine/Button.h"
#include "engine/CanvasSkeleton.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/SkeletonData.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/PopupShowGameItems.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/utils/UtilsScene.h"
#include "frame/widgets/SpineObject.h"
#include "startup/HandTutorial.h"
#include "state/items/ItemConsumable.h"
#include "state/items/ItemEquipment.h"
#include "state/items/ItemShard.h"
#include "state/models/CampaignLevelInfo.h"

// Clearing the reference matters as much as destroying the object: SetIslandCampaignData creates a
// new animation only when m_GoAttack is empty.
void IslandCampaign::DestroyAttack() {
    if (m_GoAttack) engine::Destroy(m_GoAttack.get());
    m_GoAttack = {};
}

// The picture object is switched on here because SetIslandCampaignData hides it before it chooses
// a look.
void IslandCampaign::ShowPicture(const std::string& path) {
    if (!m_ImgIsland) return;
    m_ImgIsland->SetSprite(Utils::createSprite(path));
    m_ImgIsland->sceneObject()->SetActive(true);
}

// Can be called again on the same marker, since each call first undoes the previous picture and
// lock. A null info is stored but leaves the visuals as they were.
void IslandCampaign::SetIslandCampaignData(std::shared_ptr<CampaignLevelInfo> info) {
    m_IslandLevelInfo = std::move(info);
    if (!m_IslandLevelInfo) return;
    if (m_TextNumber) m_TextNumber->SetText(m_IslandLevelInfo->m_IslandName);
    if (m_ImgIsland) m_ImgIsland->sceneObject()->SetActive(false);
    if (m_GoIslandLock) m_GoIslandLock->SetActive(false);
    // An animation left from an earlier call is reused. The new one hangs under the AttackSpine
    // anchor, or under the marker itself when that anchor is not set.
    if (!m_GoAttack && m_GoSpineAttack)
        m_GoAttack = engine::Ref<engine::SceneObject>(engine::Instantiate(
            m_GoSpineAttack, m_TransformAttackSpine ? m_TransformAttackSpine.get() : sceneObject()));
    if (m_TextNumber) m_TextNumber->sceneObject()->SetActive(true);
    // Locked is tested first, so a stage flagged both locked and idle shows as locked. A stage
    // with neither flag counts as cleared.
    if (m_IslandLevelInfo->m_IsLocked) {
        ShowPicture(kImageLocked);
        if (m_GoIslandLock) m_GoIslandLock->SetActive(true);
        DestroyAttack();
    } else if (m_IslandLevelInfo->m_OnAuto) {
        ShowPicture(kImageNow);
        if (m_GoAttack) {
            m_GoAttack->SetActive(true);
            if (auto* attack = m_GoAttack->Get<SpineAttack>()) attack->SetAttack();
        }
    } else {
        DestroyAttack();
        ShowPicture(kImageCompleted);
    }
}

// Builds the list in a fixed order: experience, spirit, equipment, shard. Zero or negative fields
// and keys the database does not find are left out. For example, m_Exp 300, m_Spirit 0, m_ItemId
// 12 and m_ItemShardId 0 give two entries: item 1002 with number 300, then equipment 12 with
// number 1.
std::vector<ModelObject> IslandCampaign::RewardItems(const CampaignLevelInfo& row) {
    std::vector<ModelObject> items;
    const auto& reward = row.m_RewardBeatingLevel;
    if (!reward) return items;
    DbManager& db = DbManager::GetInstance();
    auto consumable = [&](int key, int64_t amount) {
        if (auto item = db.GetItemConsumableCopy(key)) {
            item->m_Number = amount;
            items.emplace_back(item);
        }
    };
    if (reward->m_Exp > 0) consumable(kExpItem, reward->m_Exp);
    if (reward->m_Spirit > 0) consumable(kSpiritItem, reward->m_Spirit);
    if (reward->m_ItemId > 0)
        if (auto item = db.GetItemEquipmentCopy(reward->m_ItemId)) {
            item->m_Number = 1;
            items.emplace_back(item);
        }
    if (reward->m_ItemShardId > 0)
        if (auto shard = db.GetItemShardCopy(reward->m_ItemShardId, 2)) {
            // The row holds only the shard's id, so the amount is the same 50 for every stage.
            shard->m_Number = kShardAmount;
            items.emplace_back(shard);
        }
    return items;
}

void IslandCampaign::OnIslandClick() {
    engine::Debug::Log("------ Island click");
    if (!m_IslandLevelInfo) return;
    const int id = m_IslandLevelInfo->m_LevelId;
    engine::Debug::Log("Dang o ai " + std::to_string(id));
    auto row = DbManager::GetInstance().GetCampaignLevelInfo(id);
    // A stage without a row or without a reward opens no popup, rather than an empty one.
    if (!row || !row->m_RewardBeatingLevel) return;
    PopupShowGameItems::ShowUp(I2LanguagesHelper::GetTranslation("LBL_ISLAND_CAMPAIGN_REWARD_PASS_GATE"),
                               RewardItems(*row), false);
}

void IslandCampaign::ShowHandTutorial() {
    if (m_GoPointHandTutorial) HandTutorial::LoadHand(m_GoPointHandTutorial->transform(), true, 2);
}

void IslandCampaign::ClearHandTutorial() {
    if (!m_GoPointHandTutorial) return;
    // Counts down from the last child, so destroying one cannot shift the index of those still to
    // be visited.
    for (int i = m_GoPointHandTutorial->childCount() - 1; i >= 0; --i)
        engine::Destroy(m_GoPointHandTutorial->GetChild(i));
}

void IslandCampaign::RegisterTemplate() {
    using namespace DialogTemplates;
    // This template is registered ahead of the marker's, whose setup looks it up by the same path.
    engine::Templates::Register(kAttackTemplatePath, [](engine::TreeBuilder& s) {
        Centred(s, {0, 0}, {120, 120});
        s.Add<engine::CanvasSkeleton>([](engine::CanvasSkeleton& k) {
             k.SetSkeletonData(engine::Resources::Load<engine::SkeletonData>(SpineAttack::kSkeletonData));
         })
            .Add<SpineObject>()
            .Add<SpineAttack>();
        // The empty path points at the template's own root, where all three components sit.
        s.Ref(&SpineObject::m_SkeletonGraphic, "")
            .Ref(&SpineObject::m_GoMesh, "")
            .Ref(&SpineAttack::m_SpineObject, "");
    });
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {220, 220});
        b.Add<engine::Image>().Add<engine::Button>().Add<IslandCampaign>([](IslandCampaign& island) {
            island.m_GoSpineAttack = engine::Templates::Find(kAttackTemplatePath);
        });
        // These paths must match the names of the children added below.
        b.Ref(&IslandCampaign::m_TextNumber, "TextNumber")
            .Ref(&IslandCampaign::m_ImgIsland, "ImgIsland")
            .Ref(&IslandCampaign::m_GoIslandLock, "IslandLock")
            .Ref(&IslandCampaign::m_GoPointHandTutorial, "PointHandTutorial")
            .Ref(&IslandCampaign::m_TransformAttackSpine, "AttackSpine");
        FrameTemplates::BindClick(b, "", &IslandCampaign::OnIslandClick);
        ImageChild(b, "ImgIsland", {0, 0}, {200, 200});
        ImageChild(b, "IslandLock", {0, 0}, {60, 60});
        TextChild(b, "TextNumber", {0, -120}, {200, 40}, 26);
        b.Child("PointHandTutorial", [](engine::TreeBuilder& p) { Centred(p, {0, 0}, {1, 1}); });
        b.Child("AttackSpine", [](engine::TreeBuilder& a) { Centred(a, {0, 60}, {1, 1}); });
    });
}
