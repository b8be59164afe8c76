#include "startup/PanelInitData.h"

#include <stop_token>

#include "content/DbManager.h"
#include "engine/Debug.h"
#include "engine/Time.h"
#include "frame/I2LanguagesHelper.h"
#include "frame/PopupMessage.h"

void PanelInitData::Awake() { m_SliderRunner = std::make_unique<SliderRunner>(m_Slider, 0.1f); }

void PanelInitData::Update() {
    const float target = m_Target->load(std::memory_order_relaxed);
    if (m_SliderRunner && target != m_Shown) {
        m_Shown = target;
        m_SliderRunner->RunSliderValue(target);
    }
    if (m_SliderRunner) m_SliderRunner->UpdateSliderRunner(engine::Time::deltaTime());
}

void PanelInitData::OnDestroy() { m_Worker.Join(); }

void PanelInitData::LoadDb() {
    m_Worker.Join();
    DbManager::ClearInstance();
    m_Target->store(0.1f, std::memory_order_relaxed);
    m_Shown = 0.1f;
    if (m_SliderRunner) m_SliderRunner->SetSliderValue(0.1f);
    if (m_TextLoading) m_TextLoading->SetText(I2LanguagesHelper::GetTranslation("LBL_LOADING_DATA"));
    auto target = m_Target;
    DbManager::GetInstance().LoadAllDbFile(
        *this, 0.1f, 0.2f, [target](float v) { target->store(v, std::memory_order_relaxed); });
    StartCoroutine(WatchDbLoad());
}

engine::Routine PanelInitData::WatchDbLoad() {
    DbManager& db = DbManager::GetInstance();
    while (!db.HasInitDbLoadFile()) co_await engine::WaitForEndOfFrame{};
    auto target = m_Target;
    m_Worker.Start([&db, target](std::stop_token) {
        db.LoadAllDb2(nullptr, 0.3f, 0.3f,
                      [target](float v) { target->store(v, std::memory_order_relaxed); });
    });
    while (!db.HasInitDb() && !db.HasFailedDb()) co_await engine::WaitForSeconds{0.2f};
    m_Worker.Join();
    if (db.HasFailedDb()) {
        engine::Debug::LogError("------ Static data load failed at " + db.FailedStepName());
        engine::Ref<PanelInitData> self(this);
        PopupMessage::ShowUp(I2LanguagesHelper::GetTranslation("MSG_LOADING_DATA_ERROR"),
                             I2LanguagesHelper::GetTranslation("ACTION_TRY"), [self] {
                                 if (self) self->LoadDb();
                             });
        co_return;
    }
    if (m_OnTablesLoaded) m_OnTablesLoaded();
}
