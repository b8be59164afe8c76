#pragma once
// The lucky spin: a disk of eight rewards paid by a ticket (the chip) or Pelk, spun once or in an
// auto run that the client drives one request at a time and the stop button ends. The server decides
// each result (319 status, 320/321 spins).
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

class LuckySpinScene : public BaseScene {
public:
    static constexpr const char* kSceneName = "LuckySpinScene";
    static constexpr int SPIN_TYPE_1 = 1;
    static constexpr int SPIN_TYPE_10 = 10;
    static constexpr int SPIN_CHIP = 1;
    static constexpr int SPIN_PELK = 2;
    static constexpr int kTicketKey = 10;
    // The auto-run choices of the number box.
    static constexpr int kAutoRunCounts[] = {3, 5, 10};

    // A 319 reply read: the counters, the slot states and the items built from the slot vectors.
    struct Status {
        int64_t tickets = 0;
        int64_t costPelk = 0;
        int64_t jar = 0;
        int64_t pelk = 0;
        std::vector<int64_t> states;
        std::vector<ModelObject> items;
    };
    static Status ReadStatus(const std::vector<std::vector<int64_t>>& vectors);
    // A 320 or 321 reply read; missing numbers read as 0.
    struct Spin {
        int64_t tickets = 0;
        int64_t paid = 0;
        int jar = 0;
        int slot = 0;
        int kind = 0;
        std::vector<int64_t> reward;  // received form
    };
    static Spin ReadSpin(const std::vector<std::vector<int64_t>>& vectors);
    // The long lists of a ListCommonVector reply; empty when it does not decode.
    static std::vector<std::vector<int64_t>> Longs(const engine::Bytes* data);

    // The stop request of an auto run; the disk consumes it. Cleared when a scene starts.
    static bool m_Stop;

    static void RegisterScene();

    void Start() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    void ButtonSpin1PelkClick();
    void ButtonSpin1TicketClick();
    void ButtonMainSpin();
    void ButtonAutoSpin(int typeSpin);
    void ButtonSpinTicketClick(int number);
    void ButtonOffBoxSelectRotate();
    void ButtonBackClick();
    void ButtonHelpClick();
    void HelpClick();
    void ButtonCasinoHistoryClick();
    void ButtonStop();

    engine::Ref<SpinDisk> m_SpinDisk;
    engine::Ref<engine::Text> m_TextJarPelk;
    engine::Ref<engine::Text> m_TextSpinPelk1;
    engine::Ref<engine::Text> m_TextNumberTicket;
    engine::Ref<TextCountdown> m_TextCountdown;
    engine::Ref<SpineObject> m_RefreshEffect;
    std::string MSG_WAIT;
    int m_TypeSpinPrice = SPIN_CHIP;
    engine::Ref<engine::SceneObject> m_GoButtonSpinChipx1;
    engine::Ref<engine::SceneObject> m_GoButtonSpinPelkx1;
    engine::Ref<engine::SceneObject> m_GoButtonAutoSpinChip;
    engine::Ref<engine::SceneObject> m_GoButtonAutoSpinPelk;
    engine::Ref<engine::SceneObject> m_GoButtonStop;
    engine::Ref<engine::SceneObject> m_GroupButtonSpin;
    engine::Ref<engine::SceneObject> m_BoxSelectRotate;
    int64_t m_Ticket = 0;
    int64_t m_CostPelk = -1;

private:
    void ShowStatus(const engine::Bytes* data);
    void ShowSpin(int eventId, const engine::Bytes* data);
    void CheckButton();
    bool DiskBusy() const;
    void SendSpin(bool pelk);
    engine::Routine LoadRefreshEffect();
};
