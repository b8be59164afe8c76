#pragma once
// The picker's avatar display: the picked avatar's name and what unlocks it (or "owned").
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine
class ItemAvatar;

class CharacterImageControl : public engine::Behaviour {
public:
    void Start() override;
    void SetDefaultCharracter(int avatarId);
    void UpdateCharacterChoose(const ItemAvatar& itemAvatar, bool isOwned);
    // The condition text of an avatar not owned.
    static std::string RequirementText(const ItemAvatar& itemAvatar);

    engine::Ref<engine::Image> m_ImageCharacter;
    engine::Ref<engine::SceneObject> m_CanvasHero;
    engine::Ref<engine::Text> m_RequireText;
    engine::Ref<engine::Text> m_HeroNameText;
    engine::Ref<engine::Text> m_RequireTextCompleted;
    int m_CurPlayerAvatarId = -1;
};
