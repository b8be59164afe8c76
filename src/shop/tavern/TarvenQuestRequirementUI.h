#pragma once
// One requirement badge of the quest popup: the requirement's icon (and minimum star count) and a tick,
// whose visibility is the badge's satisfied flag.
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "shop/tavern/QuestRequirement.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine
class HeroModel;

class TarvenQuestRequirementUI : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Tarven/TarvenQuestRequirementUI";

    static void RegisterTemplate();

    // The tick starts hidden.
    void Awake() override;
    void SetRequirement(const QuestRequirement& requirement);
    bool IsSatisfied() const;
    bool IsHeroModelSatisfied(const HeroModel& hm) const {
        return m_QuestRequirement.IsHeroModelSatisfied(hm);
    }
    void SetRequirementSatisfied(bool satisfied);

    engine::Ref<engine::Image> m_ImageItem;
    engine::Ref<engine::Text> m_TextItem;
    engine::Ref<engine::SceneObject> m_GoCheck;
    QuestRequirement m_QuestRequirement;
};
