#pragma once
// One building of the war map: a registered member's base with its place number and name, its damage
// by stars lost and the player's own base marked. Tapping it opens the member's popup.
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "guild/war/GuildWarData.h"

namespace engine {
class CanvasSkeleton;
class Image;
class SceneObject;
class Text;
}  // namespace engine

class WarBase : public engine::Behaviour {
public:
    static constexpr const char* kStrongholdPath = "Prefabs/Guild/WarStronghold";
    static constexpr const char* kFortressPath = "Prefabs/Guild/WarFortress";
    static constexpr const char* kTentPath = "Prefabs/Guild/WarTent";
    static constexpr const char* kAtlasAlly = "GuildWarAlly";
    static constexpr const char* kAtlasEnemy = "GuildWarEnemy";
    static constexpr const char* kAtlasRuin = "GuildWar";
    static constexpr const char* kDestroyedToast = "This base was destroyed!";
    static constexpr int kStarsToDestroy = 3;

    static const char* TemplateOf(WarBaseType type);
    // The atlas and sprite of a base: by role and stars lost, the ruin once destroyed.
    struct Look {
        std::string atlas;
        std::string sprite;
    };
    static Look LookOf(GuildRole role, WarSide side, int starLost);
    static void RegisterTemplates();

    // Takes its children as the name, image, foot ring, stars and effects unless they were given.
    void Awake() override;
    void SetPlayer(const GuildWarPlayer& warPlayer);
    void OnClick();

    GuildWarPlayer m_WarPlayer;
    WarBaseType m_BaseType = WarBaseType::Fortress;
    engine::Ref<engine::Text> m_TextName;
    engine::Ref<engine::Image> m_ImageBase;
    engine::Ref<engine::SceneObject> m_ImageBaseFoot;
    std::vector<engine::Ref<engine::SceneObject>> m_ListGoStar;
    engine::Ref<engine::SceneObject> m_EffectSmoke;
    engine::Ref<engine::SceneObject> m_EffectFocus;
    bool m_Used = false;
    std::string nameBuilding;
    std::string nameAtlas;
};
