/*
 * Connects the bundle manager's download callbacks to a progress bar and two texts. Start installs
 * the callbacks, LoadAsset runs the manager's download coroutine on this panel, and the progress
 * reports then come back through DownloadProgress while Update moves the bar. DownloadDone ends
 * the cycle, either by hiding the bar and calling the login scene's server list hook or by
 * offering a retry that goes through LoadAsset again.
 */
#include "content/PanelLoadingAsset.h"

#include <algorithm>

#include "content/AssetBundleManager.h"
#include "engine/Image.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/PopupMessage.h"
#include "frame/texts/I2LanguagesHelper.h"

engine::Ref<PanelLoadingAsset> PanelLoadingAsset::Instance;

void PanelLoadingAsset::Start() {
    Instance = engine::Ref<PanelLoadingAsset>(this);
    if (m_SliderProgress) m_SliderProgress->SetValueWithoutNotify(0);
    // The manager stores these callbacks and can outlive the panel, so they capture a Ref and test
    // it before each call instead of holding a raw this.
    engine::Ref<PanelLoadingAsset> self(this);
    auto& manager = AssetBundleManager::GetInstance();
    manager.m_DownloadAssetProgressCallback = [self](const std::string& name, float progress,
                                                     const std::string& count) {
        if (self) self->DownloadProgress(name, progress, count);
    };
    manager.m_DownloadAssetDoneCallback = [self](bool hasError) {
        if (self) self->DownloadDone(hasError);
    };
    manager.m_ShowProgressBar = [self] {
        if (self) self->ShowSlider();
    };
    m_SliderRunner = std::make_unique<SliderRunner>(m_SliderProgress, 0.1f);
}

void PanelLoadingAsset::Update() {
    if (m_SliderRunner) m_SliderRunner->UpdateSliderRunner(engine::Time::deltaTime());
}

void PanelLoadingAsset::OnDestroy() {
    // Clears Instance only if it still points here; a newer panel whose Start has already replaced
    // it keeps its entry.
    if (Instance.get() == this) Instance = {};
}

void PanelLoadingAsset::LoadAsset() {
    StartCoroutine(AssetBundleManager::GetInstance().DownloadAllAssetBundle());
}

void PanelLoadingAsset::ShowSlider() {
    if (m_SliderProgress) m_SliderProgress->sceneObject()->SetActive(true);
}

void PanelLoadingAsset::HideSlider() {
    if (m_SliderProgress) m_SliderProgress->sceneObject()->SetActive(false);
}

void PanelLoadingAsset::DownloadProgress(const std::string& assetName, float packProgress,
                                         const std::string& strCountBundle) {
    if (m_TextUpdate)
        m_TextUpdate->SetText(I2LanguagesHelper::GetTranslationFormat("LBL_UPDATE_DATA", {strCountBundle}));
    // The cast drops the fraction and the cap holds at 100: 0.456 shows 45%, and 1.2 shows 100%.
    const int percent = std::min(100, static_cast<int>(packProgress * 100));
    if (m_TextLoading) m_TextLoading->SetText(assetName + "(" + std::to_string(percent) + "%)");
    // The texts above are updated even when there is no bar to move.
    if (!m_SliderProgress || !m_SliderRunner) return;
    // A value below the bar means a new bundle began: the bar starts again from there at once.
    if (packProgress < m_SliderProgress->value()) {
        m_SliderRunner->SetSliderValue(packProgress);
    } else {
        // Equal or higher values go through the runner, which Update advances: with the bar at
        // 0.4, a report of 0.6 is run to, while 0.05 is set directly.
        m_SliderRunner->RunSliderValue(packProgress);
    }
}

void PanelLoadingAsset::DownloadDone(bool hasError) {
    if (!hasError) {
        HideSlider();
        // The login scene supplies this as an optional callable, so it is tested before the call.
        const auto& login = AssetBundleManager::GetInstance().m_LoginScene;
        if (login.showBoxServers) login.showBoxServers();
        return;
    }
    engine::Ref<PanelLoadingAsset> self(this);
    // Both ways out of the error box share this callback, which runs the whole download routine
    // again; the Ref covers a panel destroyed while the box is open.
    auto retry = [self] {
        if (self) self->LoadAsset();
    };
    // The boxes are hidden while bundles download: closing the box any other way retries too.
    if (PopupMessage* box = PopupMessage::ShowUp(I2LanguagesHelper::GetTranslation("MSG_LOADING_DATA_ERROR"),
                                                 I2LanguagesHelper::GetTranslation("ACTION_TRY"), retry))
        box->m_CloseCb = retry;
}

void PanelLoadingAsset::RegisterTemplate() {
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        b.Rect({0, 0}, {1, 0}, {0.5f, 0}, {0, 40}, {-200, 80});
        b.Add<PanelLoadingAsset>();
        // These paths name children that are added further down in this builder, so renaming a
        // child means changing its path here too.
        b.Ref(&PanelLoadingAsset::m_SliderProgress, "SliderProgress")
            .Ref(&PanelLoadingAsset::m_TextLoading, "SliderProgress/TextLoading")
            .Ref(&PanelLoadingAsset::m_TextUpdate, "SliderProgress/TextUpdate");
        // The texts belong to the bar, so hiding the bar after the downloads leaves nothing on screen.
        b.Child("SliderProgress", [](engine::TreeBuilder& s) {
            s.Rect({0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 24});
            // The bar is built inactive and appears when the manager's show callback reaches
            // ShowSlider.
            s.Active(false);
            s.Add<engine::Image>().Add<engine::Slider>();
            FrameTemplates::ProgressBarFill(s, "SliderProgress");
            s.Child("TextLoading", [](engine::TreeBuilder& t) {
                t.Rect({0, 1}, {1, 1}, {0.5f, 0}, {0, 4}, {0, 32});
                t.Add<engine::Text>();
            });
            s.Child("TextUpdate", [](engine::TreeBuilder& t) {
                t.Rect({0, 0}, {1, 0}, {0.5f, 1}, {0, -4}, {0, 32});
                t.Add<engine::Text>();
            });
        });
    });
}
