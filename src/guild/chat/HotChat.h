#pragma once
// The home hub's chat ticker: the newest three world messages over the hub, asked for again every
// MiscData::m_TimeRefeshHomeChat seconds and hidden after MiscData::m_TimerHideHomeChat seconds without
// a new showing, or while the administration's red dot is lit. It keeps its own copy of the world
// channel (CHAT_HOT).
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Types.h"
#include "frame/base/MonoEventHandler.h"

namespace engine {
class SceneObject;
class Text;
class TreeBuilder;
}  // namespace engine
class ChatModel;

class HotChat : public MonoEventHandler {
public:
    static constexpr int kLines = 3;
    static constexpr const char* kMessageColor = "#674F2C";

    // Adds the ticker to a template as the child "HotChat" of parent at position from the parent's
    // lower left corner; path is that child's path from the template root, ending in "/".
    static void BuildChild(engine::TreeBuilder& parent, const std::string& path, engine::Vec2 position);
    // One ticker line: the sender's account name and the message, both shown as written.
    static std::string LineOf(const ChatModel& model);

    void Start() override;
    void Update() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    void ShowChat();

    engine::Ref<engine::SceneObject> m_GroupMessage;
    std::vector<engine::Ref<engine::Text>> m_lstChat;
    float _timerReload = 0;
    float _timerHideMessage = 0;

private:
    void RequestChat();
    void SetGroupShown(bool on);
};
