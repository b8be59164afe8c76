#pragma once
// A guild flag that can be tapped: shows "guild_flag_" + id of the atlas "GuildFlag" and reports its id.
#include <functional>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Types.h"

namespace engine {
class Image;
class TreeBuilder;
}  // namespace engine

class ButtonGuildAvatar : public engine::Behaviour {
public:
    static constexpr const char* kAtlas = "GuildFlag";
    static constexpr const char* kTemplatePath = "Prefabs/Guild/ButtonGuildAvatar";

    // A flag button child of b named name (a Button over an Image, carrying this component).
    static void BuildChild(engine::TreeBuilder& b, const std::string& name, engine::Vec2 position, float size);
    static void RegisterTemplate();

    void Awake() override;
    void SetAvatar(int id);
    void OnClick();

    int m_GuildAvatarId = -1;
    engine::Ref<engine::Image> m_ImageAvatar;
    std::function<void(int)> m_AvatarClickCb;
};
