#pragma once
// The story sequence of the home's story step: story music while it runs; its end (or a skip) brings
// the music back and completes the step.
#include "frame/BaseScene.h"

class TutorialStory : public BaseScene {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Tutorial/TutorialStory";

    void Start() override;
    void endStory();
    void SkipTutorial();

    static void RegisterTemplate();
};
