#pragma once
// The avatar widget: the avatar picture, an optional level tag, and a frame with its background.
#include <functional>

#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Types.h"

namespace engine {
class Image;
class SceneObject;
class Text;
class TreeBuilder;
}  // namespace engine

class PlayerAvatar : public engine::Behaviour {
public:
    void SetAvatarInfo(int type, int heroKey, int level) { SetAvatar(type, heroKey, level); }
    void SetAvatar(int type, int heroKey, int level);
    // Decides by the avatar id shown last, so it follows SetAvatar.
    void SetAvatarFrame(int frameId);
    void SetEmpty();
    void SetActiveFrame(bool on);
    void SetClickCallback(std::function<void()> callback) { m_ClickCb = std::move(callback); }
    void OnClick();

    // Adds the widget to a template as the child "PlayerAvatar" of parent, centred at position, its frame
    // size wide, wired from the template root (path: the child's path from the root, ending in "/").
    static void BuildChild(engine::TreeBuilder& parent, const std::string& path, engine::Vec2 position, float size);

    engine::Ref<engine::Image> m_ImageAvatar;
    engine::Ref<engine::Image> m_ImageFrame;
    engine::Ref<engine::Image> m_ImageFrameBackground;
    engine::Ref<engine::Text> m_TextLevel;
    engine::Ref<engine::SceneObject> m_GoTagLevel;  // may be absent
    std::function<void()> m_ClickCb;
    int m_AvatarId = -1;
};
