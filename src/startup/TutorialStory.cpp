/*
 * Builds the story screen from a template and runs it: Start switches to the story music, and the
 * end of the story restores the music and completes the tutorial step. The skip button goes
 * through the same endStory as any other ending, and m_Ended lets only the first call through.
 */
#include "startup/TutorialStory.h"

#include "battle/video/TutorialVideo.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/RawImage.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "engine/VideoClip.h"
#include "frame/base/FrameTemplates.h"
#include "frame/sound/SoundManager.h"

void TutorialStory::Start() {
    BaseScene::Start();
    SoundManager::GetInstance().PlayBackgroundMusicStory();
}

void TutorialStory::endStory() {
    if (m_Ended) return;
    // Set before the calls below, so a call that comes back here while they run returns at once.
    m_Ended = true;
    SoundManager::GetInstance().EndStory();
    DoneTutorialAction();
}

void TutorialStory::SkipTutorial() { endStory(); }

void TutorialStory::RegisterTemplate() {
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        FrameTemplates::FullScreenImage(b, engine::Color(0, 0, 0, 1));
        b.Add<TutorialStory>();
        b.Child("Video", [](engine::TreeBuilder& v) {
            v.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
            // Alpha 0 keeps the picture invisible at first, leaving the black background.
            v.Add<engine::RawImage>([](engine::RawImage& image) { image.SetColor({1, 1, 1, 0}); });
            v.Add<TutorialVideo>([](TutorialVideo& video) {
                video.videoToPlay = engine::Resources::TryLoad<engine::VideoClip>(kStoryVideoPath);
            });
            // These names must match the children built in this template, though txtStory is added
            // only further down.
            v.Ref(&TutorialVideo::image, "Video");
            v.Ref(&TutorialVideo::txtStory, "txtStory");
            v.Ref(&TutorialVideo::tutorialStory, "");
        });
        b.Child("txtStory", [](engine::TreeBuilder& t) {
            t.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-80, -80});
            // The text stretches over the screen, so it must not catch taps meant for the button.
            t.Add<engine::Text>([](engine::Text& text) { text.SetRaycastTarget(false); });
            t.Active(false);
        });
        b.Child("ButtonSkip", [](engine::TreeBuilder& s) {
            s.Rect({1, 1}, {1, 1}, {1, 1}, {-20, -20}, {140, 56});
            s.Add<engine::Image>().Add<engine::Button>();
        });
        FrameTemplates::BindClick(b, "ButtonSkip", &TutorialStory::SkipTutorial);
    });
}
