#include "startup/TutorialManager.h"

#include "engine/Shutdown.h"

TutorialManager& TutorialManager::GetInstance() {
    static TutorialManager instance;
    static const bool registered = [] {
        engine::RegisterShutdownHook([] { instance = TutorialManager(); });
        return true;
    }();
    (void)registered;
    return instance;
}

void TutorialManager::SetCurrentTutorial(int tutorialId) {
    auto it = m_DicTutData.find(tutorialId);
    if (it == m_DicTutData.end()) return;
    currentTutorialKey = tutorialId;
    m_CurrentTutorial = std::make_shared<StepList>(it->second);
}

std::shared_ptr<TutorialAction> TutorialManager::GetCurrentTutorialAction() const {
    if (!m_CurrentTutorial || m_CurrentTutorial->empty()) return nullptr;
    return m_CurrentTutorial->front();
}

void TutorialManager::Reset() { m_CurrentTutorial = nullptr; }
