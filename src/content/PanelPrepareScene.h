#pragma once
// The panel that covers the battle scene while the battle loader prepares it: a progress bar, a
// loading tip and a background theme.
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "frame/base/BasePopup.h"
#include "frame/widgets/SliderRunner.h"

class SplashTheme;

class PanelPrepareScene : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Common/PanelPrepareScene";

    static PanelPrepareScene* ShowUp();
    static void RegisterTemplate();

    void Awake() override;
    void Start() override;
    void Update() override;

    // Runs the bar to value (0 to 1).
    void RunToValue(float value);
    void ClosePanel();
    void InitData() {}

    engine::Ref<engine::Slider> m_SliderLoading;
    std::unique_ptr<SliderRunner> m_SliderRunner;
    engine::Ref<engine::Text> m_TextTip;
    engine::Ref<SplashTheme> m_Theme;
    engine::Ref<engine::SceneObject> m_GroupThemeFk;
    engine::Ref<engine::SceneObject> m_GroupThemeReal;
    engine::Ref<engine::SceneObject> m_Go18;
    std::vector<std::string> m_LstTips{"", "", ""};
};
