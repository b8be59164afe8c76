#pragma once
// The help and FAQ panel of the settings window: three tabs (help topics, FAQ topics, the login
// notice), a list of topics and a detail view that shows the topic a row hands over.
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "frame/settings/FAQModel.h"

namespace engine {
class SceneObject;
class ScrollView;
class Text;
class Transform;
}  // namespace engine
class VerticalPoolGroup;

class PanelSettingFAQ : public engine::Behaviour {
public:
    static constexpr int TAB_HELP = 0;
    static constexpr int TAB_FAQ = 1;
    static constexpr int TAB_NOTIFY = 2;

    // Binds the tab buttons and the list's rows, then opens the help tab.
    void Start() override;

    // Nothing for the tab already open; otherwise marks its buttons and shows what it holds.
    void TabOnClick(int tabId);
    void ItemHelpClick(const std::shared_ptr<HelpModel>& model);
    void ItemFAQClick(const std::shared_ptr<FAQModel>& model);
    // Closes the detail view: the list back at its first row, the detail emptied and at its top.
    void ItemContentClick();

    // Answers alone for entries without a question; otherwise question and answer under their labels.
    static std::string FormFAQ(const std::vector<FAQModel::QuestModel>& listQuest);

    engine::Ref<engine::Transform> m_TabGroup;
    engine::Ref<VerticalPoolGroup> m_PoolItem;
    engine::Ref<engine::SceneObject> m_ListItem;
    engine::Ref<engine::SceneObject> m_Content;
    engine::Ref<engine::SceneObject> m_ContentNotify;
    engine::Ref<engine::Text> m_TextContent;
    engine::Ref<engine::Text> m_TextNotify;
    engine::Ref<engine::Text> m_TitleContent;
    engine::Ref<engine::ScrollView> m_ScrollContent;
    int currTab = -1;

private:
    void ShowDetail(const std::string& title, const std::string& text);
};
