/*
 * Shows a guild flag on a button and hands the flag's id to a callback when tapped. Awake fills
 * the image reference and hooks the button; SetAvatar then keeps the id and loads the sprite, and
 * OnClick passes that id on.
 */
#include "guild/ButtonGuildAvatar.h"

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Template.h"
#include "engine/SceneObject.h"
#include "frame/utils/UtilsScene.h"
#include "guild/GuildMemberInfo.h"

void ButtonGuildAvatar::SetAvatar(int id) {
    m_GuildAvatarId = id;
    if (m_ImageAvatar) m_ImageAvatar->SetSprite(Utils::LoadSprite(kAtlas, GuildRules::FlagSprite(id)));
}

// m_AvatarClickCb is read at the tap, so it can be set or replaced after Awake. The id is -1 until
// SetAvatar runs.
void ButtonGuildAvatar::OnClick() {
    if (m_AvatarClickCb) m_AvatarClickCb(m_GuildAvatarId);
}

void ButtonGuildAvatar::Awake() {
    // Wires itself: the flag is the image on its own object, a tap its own button.
    if (!m_ImageAvatar) m_ImageAvatar = engine::Ref<engine::Image>(sceneObject()->Get<engine::Image>());
    if (auto* button = sceneObject()->Get<engine::Button>()) {
        // The listener captures a Ref and tests it before the call instead of keeping a bare this.
        engine::Ref<ButtonGuildAvatar> self(this);
        button->onClick.AddListener([self] {
            if (self) self->OnClick();
        });
    }
}

void ButtonGuildAvatar::BuildChild(engine::TreeBuilder& b, const std::string& name, engine::Vec2 position,
                                   float size) {
    b.Child(name, [=](engine::TreeBuilder& f) {
        f.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, {size, size});
        f.Add<engine::Image>().Add<engine::Button>().Add<ButtonGuildAvatar>();
    });
}

void ButtonGuildAvatar::RegisterTemplate() {
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& f) {
        f.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {110, 110});
        f.Add<engine::Image>().Add<engine::Button>().Add<ButtonGuildAvatar>();
    });
}
