#include "startup/TutorialStory.h"

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Template.h"
#include "frame/FrameTemplates.h"
#include "frame/SoundManager.h"

void TutorialStory::Start() {
    BaseScene::Start();
    SoundManager::GetInstance().PlayBackgroundMusicStory();
}

void TutorialStory::endStory() {
    SoundManager::GetInstance().EndStory();
    DoneTutorialAction();
}

void TutorialStory::SkipTutorial() { endStory(); }

void TutorialStory::RegisterTemplate() {
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        FrameTemplates::FullScreenImage(b, engine::Color(0, 0, 0, 1));
        b.Add<TutorialStory>();
        b.Child("ButtonSkip", [](engine::TreeBuilder& s) {
            s.Rect({1, 1}, {1, 1}, {1, 1}, {-20, -20}, {140, 56});
            s.Add<engine::Image>().Add<engine::Button>();
        });
        FrameTemplates::BindClick(b, "ButtonSkip", &TutorialStory::SkipTutorial);
    });
}
