#pragma once
// The stage marker of the campaign map: the stage's name, its picture (locked, fought while idle, or
// cleared), the attack animation over the idle stage, and the list of its first-clear reward on a tap.
#include <memory>
#include <string>

#include "campaign/IslandCampaignInfo.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "state/models/ModelObject.h"

namespace engine {
class Image;
class SceneObject;
class Template;
class Text;
class Transform;
class TreeBuilder;
}  // namespace engine
class CampaignLevelInfo;

class IslandCampaign : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Campaign/IslandCampaign";
    static constexpr const char* kAttackTemplatePath = "Prefabs/Campaign/SpineAttack";
    static constexpr const char* kImageLocked = "Images/Campaign/New/stage_not_complete";
    static constexpr const char* kImageNow = "Images/Campaign/New/stage_now";
    static constexpr const char* kImageCompleted = "Images/Campaign/New/stage_completed";
    static constexpr int kExpItem = 1002;
    static constexpr int kSpiritItem = 1;
    static constexpr int kShardAmount = 50;

    static void RegisterTemplate();

    void SetIslandCampaignData(std::shared_ptr<CampaignLevelInfo> info);
    // The first-clear reward of the shown stage in the item list popup.
    void OnIslandClick();
    // What the tap lists for a stage row: positive experience, spirit, equipment and hero shard.
    static std::vector<ModelObject> RewardItems(const CampaignLevelInfo& row);
    void ShowHandTutorial();
    void ClearHandTutorial();

    engine::Ref<engine::Text> m_TextNumber;
    engine::Ref<engine::Image> m_ImgIsland;
    engine::Ref<engine::SceneObject> m_GoIslandLock;
    engine::Ref<engine::SceneObject> m_GoPointHandTutorial;
    engine::Ref<engine::SceneObject> m_TransformAttackSpine;
    // The attack animation's stored template.
    std::shared_ptr<const engine::Template> m_GoSpineAttack;
    std::shared_ptr<CampaignLevelInfo> m_IslandLevelInfo;
    engine::Ref<engine::SceneObject> m_GoAttack;
    IslandCampaignInfo m_IslandInfo;

private:
    void DestroyAttack();
    void ShowPicture(const std::string& path);
};
