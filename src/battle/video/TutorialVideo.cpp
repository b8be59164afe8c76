#include "battle/video/TutorialVideo.h"

#include "engine/SceneObject.h"
#include "frame/sound/SoundManager.h"
#include "startup/TutorialStory.h"

void TutorialVideo::Start() { engine::Routines::Start(this, PlayVideo()); }

engine::Routine TutorialVideo::PlayVideo() {
    co_await PlayShared();
    if (txtStory) txtStory->SetActive(true);
    co_await engine::WaitForSeconds{STORY_TEXT_SECONDS};
    // The story's own end does both: the story music ends and the step is completed, once, even when
    // the story was skipped while the video ran.
    if (tutorialStory) {
        tutorialStory->endStory();
    } else {
        SoundManager::GetInstance().EndStory();
    }
}
