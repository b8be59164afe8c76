#pragma once
// The super lucky spin: paid with chips, one spin or ten, labels, prices and drop rates sent by the
// server (344); its reward list can be refreshed for gems (324). A spin (325) is applied when its
// reply comes and shown when the disk, turned to the server's slot, stops.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/BaseScene.h"
#include "state/models/ModelObject.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine
class SpinDisk;
class SpineObject;
class TextCountdown;

class SuperLuckySpinScene : public BaseScene {
public:
    static constexpr const char* kSceneName = "SuperLuckySpinScene";
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr float kBlockSeconds = 3.0f;
    static constexpr const char* kRateColor = "#F89101";

    struct Status {
        int64_t chip1 = 0;
        int64_t chip10 = 0;
        int64_t countdown = 0;
        int64_t gemRefresh = 0;
        std::string label1;
        std::string label10;
        std::vector<ModelObject> rewards;
        std::vector<int64_t> states;
        std::vector<std::string> rates;  // empty without a fourth vector
    };
    static Status ReadStatus(const engine::Bytes* data);
    // A 325 reply read: the slot, its reward and the further reward of a second vector.
    struct Spin {
        bool read = false;
        int slot = 0;
        std::vector<int64_t> reward;
        std::vector<int64_t> extra;
    };
    static Spin ReadSpin(const engine::Bytes* data);
    // The tag of a reward with its drop rate.
    static std::string RateText(const std::string& rate);

    static void RegisterScene();

    void Start() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    void ButtonSpin1Click();
    void ButtonSpin10Click();
    void ButtonRefreshClick();
    void ButtonBackClick();

    engine::Ref<SpinDisk> m_SpinDisk;
    engine::Ref<engine::Text> m_TextChip1;
    engine::Ref<engine::Text> m_TextChip10;
    engine::Ref<engine::Text> m_TextGemRefresh;
    engine::Ref<engine::Text> m_TextSpin1;
    engine::Ref<engine::Text> m_TextSpin10;
    engine::Ref<engine::SceneObject> m_GoButtonRefresh;
    engine::Ref<TextCountdown> m_TextCountdown;
    engine::Ref<SpineObject> m_RefreshEffect;
    int NUM_CHIP_TO_SPIN_10 = 10;
    engine::Ref<engine::SceneObject> m_GoBoxSpin;
    engine::Ref<engine::SceneObject> m_GoPointHideBoxSpin;
    bool m_SpinDiskActive = false;
    std::string MSG_WAIT;
    int m_LastSpinType = 1;
    // Slid in once; a later status does not slide it again.
    int m_SlideCount = 0;

private:
    void ShowStatus(const engine::Bytes* data);
    void ShowSpin(const engine::Bytes* data);
    void ShowRefresh(const engine::Bytes* data);
    bool RefuseWhileBusy(const std::string& text) const;
};
