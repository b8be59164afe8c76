#pragma once
// The tutorial state of the run: the stored step list of each tutorial id and the current list (a copy,
// so removing done steps leaves the stored lists alone). The stored lists are filled by the tutorial
// data load; this form holds whatever was put in m_DicTutData.
#include <map>
#include <memory>
#include <vector>

#include "startup/TutorialAction.h"

class TutorialManager {
public:
    using StepList = std::vector<std::shared_ptr<TutorialAction>>;

    static TutorialManager& GetInstance();

    // When the id is stored: a fresh copy of its list becomes current. An unknown id changes nothing.
    void SetCurrentTutorial(int tutorialId);
    // The first step of the current list; null without a list or when it is empty.
    std::shared_ptr<TutorialAction> GetCurrentTutorialAction() const;
    // Always 0: which tutorial runs is not tracked by id.
    int GetCurrentTutorialId() const { return 0; }
    // Drops the current list.
    void Reset();

    int currentTutorialKey = -1;
    std::map<int, StepList> m_DicTutData;
    // Steps still to do; null when no tutorial runs.
    std::shared_ptr<StepList> m_CurrentTutorial;
};
