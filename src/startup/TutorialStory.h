#pragma once
// The story sequence of the home's story step: story music while it runs; its end (or a skip) brings
// the music back and completes the step. Its story video ("Video", a TutorialVideo) ends it as well.
#include "frame/base/BaseScene.h"

class TutorialStory : public BaseScene {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Tutorial/TutorialStory";
    // The clip of the story video, a built-in resource.
    static constexpr const char* kStoryVideoPath = "Videos/Story";

    void Start() override;
    // Ends the story once: a skip followed by the video's end completes one step, not two.
    void endStory();
    void SkipTutorial();

    static void RegisterTemplate();

private:
    bool m_Ended = false;
};
