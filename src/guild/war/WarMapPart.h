#pragma once
// One vertical part of the paged war map: ten ally places on its left half and ten enemy places on its
// right half, with the buildings placed on them while the part is shown.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Types.h"
#include "guild/war/GuildWarData.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine
class WarBase;

class WarMapPart : public engine::Behaviour {
public:
    static constexpr int kPlaces = 10;
    // The part template of a type: "Prefabs/Guild/WarMapPart0" .. "WarMapPart2".
    static std::string TemplateOf(int partType);
    static void RegisterTemplates();

    // Takes its children as the place points unless they were given.
    void Awake() override;
    void SetPosition(float x, float y);
    void SetListWarPlayer(const std::vector<GuildWarPlayer>& lstPlayerAlly,
                          const std::vector<GuildWarPlayer>& lstPlayerEnemy);

    int m_PartType = 0;
    engine::Ref<engine::SceneObject> m_GroupLine;
    engine::Ref<engine::SceneObject> m_GroupPointAlly;
    engine::Ref<engine::SceneObject> m_GroupPointEnemy;
    engine::Ref<engine::SceneObject> m_BackgroundAlly;
    engine::Ref<engine::SceneObject> m_BackgroundEnemy;
    std::vector<engine::Ref<engine::Transform>> m_LstPointBaseAlly;
    std::vector<engine::Ref<engine::Transform>> m_LstPointBaseEnemy;
    std::vector<engine::Ref<WarBase>> m_LstWarBase;
};

// Where a part of the paged map sits and whether it is shown now.
class WarMapPartInfo {
public:
    engine::Ref<WarMapPart> m_GoMapPart;
    engine::Vec2 m_Position{};
    int m_PartIndex = 0;
    bool m_HasMapObject = false;
    bool m_IsLastPart = false;
};
