#pragma once
// One server of the server list: its name, the "new" mark, and the player's avatar, name and level
// there when the player has a character on it.
#include <functional>
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine
class ServerInfo;

class CellServer : public engine::Behaviour {
public:
    using ClickCallback = std::function<void(const std::shared_ptr<ServerInfo>&)>;
    static constexpr const char* kTemplatePath = "Prefabs/Misc/CellServer";

    void SetServerInfo(std::shared_ptr<ServerInfo> si);
    void SetClickCallback(ClickCallback cb) { m_ClickCallback = std::move(cb); }
    void OnClick();

    static void RegisterTemplate();

    engine::Ref<engine::Text> m_TextServerName;
    engine::Ref<engine::SceneObject> m_GoNew;
    engine::Ref<engine::SceneObject> m_GoAvatar;
    engine::Ref<engine::Image> m_ImageAvatar;
    engine::Ref<engine::Text> m_TextLevel;
    engine::Ref<engine::Text> m_TextPlayerName;
    std::shared_ptr<ServerInfo> m_ServerInfo;
    ClickCallback m_ClickCallback;
};
