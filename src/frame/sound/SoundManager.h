#pragma once
// The client's one sound player: a persistent component whose audio source carries both the
// background music and the short effects (played once over the music). It honours the session's two
// switches, GameContext::m_SoundOn for effects and m_MusicOn for music.
// Music rules: home music is refused while story music holds; in the login scene every home request
// restarts the login music; a fight request draws one of three fight clips (66 / 10.88 / 23.12 %).
// Effects are cached by the caller's string, whichever loader filled the entry; a missing one is looked
// up again on every request but logged only the first time. Story music is "Sounds/theme_story".
// The first SoundManager created becomes the instance; later ones destroy their object. While none
// exists GetInstance gives a bare instance without a source, on which every call does nothing.
// Main thread only.
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "frame/sound/BackgroundMusicType.h"

class SoundManager : public engine::Behaviour {
public:
    static constexpr const char* SOUND_FOLDER = "Sounds/";
    static constexpr const char* PATH_MUSIC_HOME = "Sounds/sdk_song";
    static constexpr const char* PATH_MUSIC_FIGHT = "Sounds/theme_fight1";
    static constexpr const char* PATH_MUSIC_STORY = "Sounds/theme_story";
    static constexpr const char* SOUND_CLICK = "_Sfx/click";

    // The instance in use, else the bare one.
    static SoundManager& GetInstance();
    // The client's sound player: an object "SoundManager" with its audio source, kept for the whole run.
    static SoundManager* CreateHolder();

    // The effect "Sounds/" + soundId once over whatever plays; nothing when effects are off, without a
    // source or for an empty name.
    void PlaySound(const std::string& soundId);
    // The same with a full resource path (the name is not tested).
    void PlaySoundByPath(const std::string& pathFile);
    // The same for battle effects, by full path through the content loader.
    void PlaySoundHeroBattle(const std::string& pathSound);
    // The clip or null ("--- Error loading sound : " + name).
    std::shared_ptr<const engine::AudioClip> LoadAudioClip(const std::string& soundId);
    std::shared_ptr<const engine::AudioClip> LoadAudioClipByPath(const std::string& pathFile);
    std::shared_ptr<const engine::AudioClip> LoadAudioClipHeroBattle(const std::string& pathSound);

    void PlayBackgroundMusicHome();
    void PlayBackgroundMusicFight();
    void PlayBackgroundMusicStory();
    // Lifts the story lock and starts home music.
    void EndStory();
    // Stops the source; the music kind stays, so a later request plays again.
    void StopBackgroundMusic();
    // Puts the clip at that path on the source without playing it.
    void LoadBackgroundMusic(const std::string& pathSound);
    // Loops the source's clip when music is on.
    void PlayBackgroundMusic();
    // The source's volume, shared by effects and music (0..1); the bare instance ignores the setter and
    // reads 1.
    void SetVolume(float volume);
    float GetVolume() const;

    void Awake() override;

    engine::Ref<engine::AudioSource> mAudioSource;
    BackgroundMusicType m_BackgroundType = BackgroundMusicType::None;
    bool mBackgroundSoundPlaying = false;
    // Music clips; unset ones are loaded when first needed.
    std::shared_ptr<const engine::AudioClip> m_AudioClipLogin;
    std::shared_ptr<const engine::AudioClip> m_AudioClipHome;
    std::shared_ptr<const engine::AudioClip> m_AudioClipFight1;
    std::shared_ptr<const engine::AudioClip> m_AudioClipFight2;
    std::shared_ptr<const engine::AudioClip> m_AudioClipFight3;
    std::shared_ptr<const engine::AudioClip> m_AudioClipStory;
    // Effect clips by the caller's string; never emptied.
    std::unordered_map<std::string, std::shared_ptr<const engine::AudioClip>> mHtbAudio;

    static engine::Ref<SoundManager> mInstance;

private:
    using Loader = std::shared_ptr<const engine::AudioClip> (SoundManager::*)(const std::string&);
    void PlayEffect(const std::string& name, Loader load);
    // Puts clip on the source and loops it from the start as music of that kind.
    void StartMusic(std::shared_ptr<const engine::AudioClip> clip, BackgroundMusicType type);
    bool MusicPlaying(BackgroundMusicType type) const;
};
