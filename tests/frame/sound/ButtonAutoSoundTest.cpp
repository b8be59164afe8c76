#include <gtest/gtest.h>

#include <memory>

#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Button.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/testing/AudioLog.h"
#include "engine/testing/EngineFixture.h"
#include "frame/sound/ButtonAutoSound.h"
#include "frame/sound/SoundManager.h"
#include "state/context/GameContext.h"

namespace {

class ButtonAutoSoundTest : public engine::testing::EngineFixture {};

TEST_F(ButtonAutoSoundTest, AClickPlaysTheClickSound) {
    engine::Resources::Register<engine::AudioClip>("Sounds/_Sfx/click",
                                                   std::make_shared<engine::AudioClip>("click", 0.2f));
    GameContext::GetIntance().m_SoundOn = true;
    auto* soundGo = engine::SceneObject::Create("SoundManager");
    soundGo->Add<SoundManager>()->mAudioSource = soundGo->Add<engine::AudioSource>();
    engine::testing::AudioLog audio;

    auto* button = engine::SceneObject::CreateUi("Button");
    auto* click = button->Add<engine::Button>();
    button->Add<ButtonAutoSound>();
    auto* plain = engine::SceneObject::CreateUi("Label")->Add<ButtonAutoSound>();  // no button: nothing
    RunFrames(1);
    click->onClick.Invoke();
    click->onClick.Invoke();
    EXPECT_EQ(audio.Count(engine::AudioEventKind::OneShot, "click"), 2u);
    EXPECT_EQ(plain->m_SoundId, ButtonSound::SOUND_BUTTON_1);
}

}  // namespace
