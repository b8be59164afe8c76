// The daily quiz heard through SDL's dummy audio device: the music turned down to 0.2 while it is open
// and back up when it closes.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/AudioMixer.h"
#include "engine/AudioSource.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/SpriteAtlas.h"
#include "events/quiz/PopupCrossWordPuzzes.h"
#include "frame/ServerFeedbackFixture.h"
#include "frame/TestWords.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/RevealTemplates.h"
#include "frame/sound/DummyAudio.h"
#include "frame/sound/SoundManager.h"
#include "state/cells/GameItem.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/context/GameContext.h"

namespace {

using engine::AudioMixer;

// Opens the quiz over playing music and reads the volume back from the mixer itself, so the whole
// way from popup through SoundManager to SDL is covered. SetUp opens the dummy device, registers
// what the popup is built from and adds a SoundManager with its audio source; the test then starts
// the music, opens the popup, closes it by its button and compares the volume at each stage.
class PopupCrossWordPuzzesSoundTest : public ServerFeedbackFixture {
protected:
    void SetUp() override {
        ServerFeedbackFixture::SetUp();
        ASSERT_TRUE(device.Open());
        FrameTemplates::RegisterAll();
        RevealTemplates::RegisterAll();
        ItemCellTemplates::RegisterAll();
        GameItem::RegisterTemplate();
        PopupCrossWordPuzzes::RegisterTemplate();
        auto atlas = std::make_shared<engine::SpriteAtlas>("CrossWordPulzzes");
        for (const char* name : {"btn_23", "btn_23a", "btn_24", "btn_25"}) {
            auto sprite = std::make_shared<engine::Sprite>();
            sprite->SetName(name);
            atlas->Add(sprite);
        }
        engine::Resources::Register("SpriteAtlas/CrossWordPulzzes", atlas);
        UseWords({{"LBL_QUESTION", "Question"}, {"MISC_2_POPUP_CROSS_NEXT_QUES", "Next question in"}});
        // Set before the test asks for the home music, so that the player's music setting is on
        // when playback starts.
        GameContext::GetIntance().m_MusicOn = true;
        engine::SceneObject* go = engine::SceneObject::Create("SoundManager");
        go->Add<SoundManager>()->mAudioSource = go->Add<engine::AudioSource>();
    }

    soundtest::DummyAudio device;
};

TEST_F(PopupCrossWordPuzzesSoundTest, TheMusicIsHeardAtAFifthWhileTheQuizIsOpenAndAtItsVolumeAfter) {
    SoundManager& sound = SoundManager::GetInstance();
    sound.PlayBackgroundMusicHome();
    // Differs from both full volume and 0.2, so the last check shows that the earlier volume came
    // back rather than a fixed one.
    sound.SetVolume(0.9f);
    ASSERT_EQ(AudioMixer::musicClip(), "sdk_song");

    CrossWordPulzzesData quiz;
    quiz.lstQuestionData.emplace_back("Q", "a", "b", "c", "d", 0, std::vector<int64_t>{1, 50},
                                      std::vector<int64_t>{1, 500});
    PopupCrossWordPuzzes* popup = PopupCrossWordPuzzes::ShowPopup(quiz, nullptr);
    ASSERT_NE(popup, nullptr);
    RunFrames(2);
    // The tolerance is one step of SDL's 0 to 128 volume scale: 0.2 is 25.6 steps, and 25 steps
    // read back as about 0.195.
    EXPECT_NEAR(AudioMixer::musicVolume(), 0.2f, 1.f / 128);

    ASSERT_TRUE(Click(popup->sceneObject()->path() + "/Content/ButtonClose"));
    RunFor(1);
    EXPECT_EQ(engine::SceneObject::FindFirst<PopupCrossWordPuzzes>(), nullptr);
    EXPECT_NEAR(AudioMixer::musicVolume(), 0.9f, 1.f / 128);
    // The same clip is still loaded: closing changes the volume, not the track.
    EXPECT_EQ(AudioMixer::musicClip(), "sdk_song");
}

}  // namespace
