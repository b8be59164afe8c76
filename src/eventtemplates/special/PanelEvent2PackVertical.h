#pragma once
// The special panel that sells the packs of its list in the fixed pack views of its layout.
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "eventtemplates/special/DefineDataTypes.h"
#include "eventtemplates/special/SpEventPanelBase.h"
#include "shop/store/RewardPushPoll.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine
class GameItem;

// The widgets of one pack view.
struct DefineDataPackInView {
    engine::Ref<engine::Image> m_ImageBanner;
    engine::Ref<engine::Text> m_TextVipExp;
    engine::Ref<engine::Text> m_TextButtonAction;
    engine::Ref<engine::Image> m_ImageButtonPurchase;
    engine::Ref<engine::Text> m_TextLimit;
    engine::Ref<engine::SceneObject> m_TfItemContainer;
    engine::Ref<engine::Image> m_ImgIcon;
    engine::Ref<engine::Text> m_TextNamePack;
};

class PanelEvent2PackVertical : public SpEventPanelBase {
public:
    static constexpr const char* kTemplatePath = "Prefabs/SpecialEvent2/PanelEvent2PackVertical";
    static constexpr const char* kButtonOn = "Images/Common/btn_yellow_md";
    static constexpr const char* kButtonGray = "Images/Common/button_gray";

    // The packs of a detail body in order; none for a body that is no object or has no "list".
    static std::vector<DefineDataType3> ParseDetail(const std::string& body);

    void Update() override;
    void ProcessKEvent(int serviceId, const engine::Bytes* data) override;
    void LoadEventDetail(const std::string& url) override;
    // id: the pack view whose buy button was pressed.
    void BuyPack(int id);
    void StartUpdateBonus();

    std::vector<DefineDataPackInView> listPack;
    std::vector<DefineDataType3> m_ListData;
    std::vector<engine::Ref<GameItem>> m_ListGoGameItemLeft;
    std::vector<engine::Ref<GameItem>> m_ListGoGameItemRight;
    // stopUpdateBonus and timeRefresh of the reward poll.
    RewardPushPoll m_Poll;
    std::string m_UrlEventDetail;

private:
    void OnDetail(const engine::Bytes* data);
    void ShowPacks();
};
