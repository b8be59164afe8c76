#pragma once
// The notice board of the login road: a strip of tabs, one announcement each, and the body text of the
// tab that is on. Only the title and the content of a notice are shown.
#include <functional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "startup/AccountReply.h"

namespace engine {
class Image;
class ScrollView;
class Text;
}  // namespace engine
class HorizontalPoolGroup;

class CellTabNotifyNew : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Common/CellTabNotifyNew";
    static constexpr const char* kTabOn = "Images/HeroExpert/tab_on_tt";
    static constexpr const char* kTabOff = "Images/HeroExpert/tab_off_tt";
    using TabClickCb = std::function<void(const DataNotifyNew&)>;

    static void RegisterTemplate();

    void SetData(const DataNotifyNew& data);
    void SetTabClickCb(TabClickCb cb) { cbTabClick = std::move(cb); }
    void SetImageTabOn(bool checkOn);
    void OnTabClick();

    engine::Ref<engine::Text> _TitleTab;
    int indexTab = 0;
    TabClickCb cbTabClick;
    DataNotifyNew dataMessage;
    // Whether the "on" picture is shown.
    bool isOn = false;
};

class PopupNotifyNew : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Common/PopupNotifyNew";

    // Under the main canvas; null when the template is missing.
    static PopupNotifyNew* ShowUp(const std::vector<DataNotifyNew>& lstData);
    static void RegisterTemplate();

    void Awake() override;
    void Start() override;
    void SetData(const std::vector<DataNotifyNew>& data);
    void SetTabActive(const DataNotifyNew& data);
    void SetDataTabOn(int index);
    void ButtonCloseClick();

    engine::Ref<engine::ScrollView> _ScrollRect;
    engine::Ref<HorizontalPoolGroup> _poolGroup;
    engine::Ref<engine::Text> _TxtNotifyContent;
    int currenTab = 0;
    std::vector<DataNotifyNew> lstData;
};
