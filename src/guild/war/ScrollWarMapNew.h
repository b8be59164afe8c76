#pragma once
// The war scene's fixed map: the registered members of one side as buildings at fixed points; the
// background and the scrolled content grow with the smaller side.
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Types.h"
#include "guild/war/GuildWarData.h"

namespace engine {
class Image;
class SceneObject;
class Transform;
class TreeBuilder;
}  // namespace engine
class WarBase;

class ScrollWarMapNew : public engine::Behaviour {
public:
    static constexpr int kPointCount = 30;
    static constexpr int kPointsPerRow = 5;

    struct Backdrop {
        const char* background;  // null: background and content left as they are
        float bottom;
    };
    // The backdrop for the two sides' player counts.
    static Backdrop BackdropOf(size_t allies, size_t enemies);

    void SetData(const GuildWarData& data, bool isLoadEnemy);
    void RefeshData(const GuildWarData& data, bool isLoadEnemy) { SetData(data, isLoadEnemy); }
    // The buildings drawn, in player order.
    std::vector<WarBase*> Buildings() const;

    // The map's nodes under path (from the template root) of the node that carries it.
    static void Build(engine::TreeBuilder& b, const std::string& path, engine::Vec2 size);

    engine::Ref<engine::SceneObject> m_GroupBuildingClone;
    std::vector<engine::Ref<engine::Transform>> m_LstPoint;
    engine::Ref<engine::Image> m_Background;
    engine::Ref<engine::Transform> m_ContentSize;
    GuildWarData m_WarData;
    std::string m_BackgroundPath;  // the background last chosen
};
