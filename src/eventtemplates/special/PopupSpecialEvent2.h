#pragma once
// The special events in a popup of their own: one tab per listed event (its icon), the selected
// event's name and time left, and under them the panel of its template. A panel is made the first time
// its tab opens and kept, hidden, while another tab shows. Scripts open it (ShowUp); no screen does.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "eventtemplates/special/SpEventInfo.h"
#include "frame/base/BasePopup.h"
#include "frame/widgets/ITabListener.h"

namespace engine {
class SceneObject;
class Template;
class Text;
}  // namespace engine
class ActionRepeatTimer;
class TabButtonEventSpecial;
class TabManager;
class TextCountdown;

class PopupSpecialEvent2 : public BasePopup, public ITabListener {
public:
    static constexpr const char* kTemplatePath = "Prefabs/SpecialEvent2/PopupSpecialEvent2";
    static constexpr const char* kTabButtonName = "TabButtonEvent_";
    static constexpr const char* kPanelName = "Event_";

    PopupSpecialEvent2();
    ~PopupSpecialEvent2() override;

    // The popup under the main canvas, asking for the list at the URL as given; null without its template.
    static PopupSpecialEvent2* ShowUp(const std::string& urlListEvent);
    // The special events (group type 11).
    static PopupSpecialEvent2* ShowUp();
    static PopupSpecialEvent2* ShowUp(int eventGroupType);
    // The list URL of a group type, user and server filled, on the event root.
    static std::string ListUrl(int eventGroupType);
    // The stored panel of a path: for the script-driven templates only from the verified script bundle
    // or the built-in copy; null when there is none.
    static std::shared_ptr<const engine::Template> LoadPanelTemplate(int eventTemplateId, const std::string& path);

    void LoadEventList(const std::string& url);

    void Awake() override;
    void Start() override;
    void Update() override;
    void ProcessKEvent(int serviceId, const engine::Bytes* data) override;
    void OnTabActive(int tabId, int buttonTabId) override;

    engine::Ref<TabManager> m_TabManager;
    engine::Ref<TabButtonEventSpecial> m_PrefabTabButton;
    engine::Ref<engine::SceneObject> m_TfTabContainer;
    engine::Ref<engine::SceneObject> m_TfEventContainer;
    engine::Ref<engine::Text> m_TextTitle;
    engine::Ref<TextCountdown> m_TextCountdown;
    std::vector<SpEventInfo> m_ListEventInfo;
    std::map<int, engine::Ref<engine::SceneObject>> m_DictGoEvent;
    std::unique_ptr<ActionRepeatTimer> m_TimerCountDownTime;

private:
    void OnListReply(const engine::Bytes* data);
    void ShowTabs();

    std::string m_UrlList;
    std::vector<engine::Ref<engine::SceneObject>> m_TabCopies;
};
