#pragma once
// The story video of the tutorial's story sequence: plays when it starts; at its end it shows the
// story text, and 3 seconds later ends the story (music back, step completed).
#include "battle/video/BaseVideo.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
}
class TutorialStory;

class TutorialVideo : public BaseVideo {
public:
    static constexpr float STORY_TEXT_SECONDS = 3;

    engine::Ref<engine::SceneObject> txtStory;
    engine::Ref<TutorialStory> tutorialStory;

    void Start() override;
    engine::Routine PlayVideo() override;
};
