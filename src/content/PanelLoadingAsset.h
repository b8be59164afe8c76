#pragma once
// The login scene's asset download panel: shows the bundle manager's download routine (name and
// percent, "i/n", a bar that runs to each value and snaps down when a new bundle begins), then hands
// over to the server list, or offers another attempt.
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "frame/widgets/SliderRunner.h"

class PanelLoadingAsset : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Common/PanelLoadingAsset";
    static engine::Ref<PanelLoadingAsset> Instance;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Starts the bundle manager's download routine on this panel.
    void LoadAsset();
    void ShowSlider();
    void HideSlider();
    void DownloadProgress(const std::string& assetName, float packProgress,
                          const std::string& strCountBundle);
    void DownloadDone(bool hasError);

    static void RegisterTemplate();

    engine::Ref<engine::Slider> m_SliderProgress;
    engine::Ref<engine::Text> m_TextLoading;
    engine::Ref<engine::Text> m_TextUpdate;
    std::unique_ptr<SliderRunner> m_SliderRunner;
};
