#pragma once
// The initial-load panel's table load after the game login: a fresh table manager, the read phase
// one step per frame, then the parse phase on the engine worker while the bar follows the progress.
// It checks the files flag at the end of every frame and the tables flag every 0.2 s; a failed parse
// ends the load with a message that offers another attempt. What follows a finished load (the list
// requests) is the caller's m_OnTablesLoaded.
#include <atomic>
#include <functional>
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "engine/Worker.h"
#include "frame/SliderRunner.h"

class PanelInitData : public engine::Behaviour {
public:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Starts the table load (again, after a failure).
    void LoadDb();

    engine::Ref<engine::Slider> m_Slider;
    engine::Ref<engine::Text> m_TextLoading;
    std::function<void()> m_OnTablesLoaded;

private:
    engine::Routine WatchDbLoad();

    std::unique_ptr<SliderRunner> m_SliderRunner;
    engine::Worker m_Worker{"DbLoad"};
    // The progress target: written by the read phase and the worker, read by Update.
    std::shared_ptr<std::atomic<float>> m_Target = std::make_shared<std::atomic<float>>(0.f);
    float m_Shown = 0;
};
