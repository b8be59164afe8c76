#pragma once
// The chat settings: a hide-VIP toggle that starts from GameContext::m_HideVIP and, on any change,
// flips that flag and sends it (106). SettingChat sits in the settings popup; BoxChatSetting is the chat
// window's drop-down box with the same toggle, shown and hidden by the window and hidden by a click on
// its background.
#include <string>

#include "engine/Ref.h"
#include "engine/Types.h"
#include "frame/base/MonoEventHandler.h"

namespace engine {
class Toggle;
class TreeBuilder;
}  // namespace engine

class SettingChat : public MonoEventHandler {
public:
    // Adds the settings row as the child "SettingChat" of parent at position; path is that child's path
    // from the template root, ending in "/".
    static void BuildChild(engine::TreeBuilder& parent, const std::string& path, engine::Vec2 position);
    // Sets the toggle from m_HideVIP and makes its changes flip the flag and send it.
    static void BindHideVip(engine::Toggle* toggle, const std::shared_ptr<DataSender>& sender);

    void Start() override;

    engine::Ref<engine::Toggle> m_ModeHideVIP;
};

class BoxChatSetting : public MonoEventHandler {
public:
    // Adds the box as the child "BoxChatSetting" of parent, hidden, covering it; path as above.
    static void BuildChild(engine::TreeBuilder& parent, const std::string& path);

    void Start() override;
    void ShowBoxChat();
    void HideBoxChat();
    void ButtonBackgroundClick() { HideBoxChat(); }

    engine::Ref<engine::Toggle> m_ModeHideVIP;
};
