/*
 * Plays effects and music through one audio source, gated by the session's two switches. Effect
 * calls end in PlayEffect, which tries the cache and then the loader its caller chose; music
 * requests check whether they may start, get a clip and hand it to StartMusic. The kind and the
 * playing flag together tell whether a request is redundant: StartMusic sets both,
 * StopBackgroundMusic clears only the flag.
 */
#include "frame/sound/SoundManager.h"

#include <unordered_set>
#include <utility>

#include "content/ResourceHelper.h"
#include "engine/Debug.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Shutdown.h"
#include "frame/utils/Utils.h"
#include "state/context/GameContext.h"

engine::Ref<SoundManager> SoundManager::mInstance;

namespace {

constexpr const char* kLoginScene = "LoginScene";
constexpr const char* kStoryLine = "------- Play bgr music story";

bool SoundOn() { return GameContext::GetIntance().m_SoundOn; }
bool MusicOn() { return GameContext::GetIntance().m_MusicOn; }

const char* BoolText(bool b) { return b ? "True" : "False"; }

// The login scene's controller is the current scene while the login scene is the active one.
bool InLoginScene() {
    return GameContext::GetIntance().m_CurrentScene &&
           engine::SceneManager::GetActiveScene().name() == kLoginScene;
}

// Names whose clip was missing once: they are looked up again, without logging again.
std::unordered_set<std::string>& Missed() {
    static std::unordered_set<std::string> missed;
    return missed;
}

std::shared_ptr<const engine::AudioClip> LoadClip(const std::string& path, const std::string& name) {
    std::shared_ptr<const engine::AudioClip> clip = engine::Resources::TryLoad<engine::AudioClip>(path);
    // PlayEffect adds a name to Missed only after its loader has returned, so the first miss still
    // logs here.
    if (!clip && !Missed().count(name)) engine::Debug::LogError("--- Error loading sound : " + name);
    return clip;
}

void RegisterReset() {
    // The static initialiser runs once, so repeated calls register a single hook.
    static const bool registered = [] {
        engine::RegisterShutdownHook([] {
            SoundManager::mInstance.reset();
            Missed().clear();
        });
        return true;
    }();
    (void)registered;
}

}  // namespace

// Ask again for each use: a kept reference to the bare instance stays silent even after a real one
// has awoken.
SoundManager& SoundManager::GetInstance() {
    if (mInstance) return *mInstance;
    // Never attached to an object and never given a source, so it stays silent and unchanged.
    static SoundManager bare;
    return bare;
}

SoundManager* SoundManager::CreateHolder() {
    engine::SceneObject* go = engine::SceneObject::Create("SoundManager");
    auto* source = go->Add<engine::AudioSource>();
    auto* manager = go->Add<SoundManager>();
    manager->mAudioSource = engine::Ref<engine::AudioSource>(source);
    return manager;
}

void SoundManager::Awake() {
    RegisterReset();
    if (!mInstance) {
        mInstance = engine::Ref<SoundManager>(this);
    } else if (mInstance.get() != this) {
        engine::Destroy(sceneObject());
    }
    engine::DontDestroyOnLoad(sceneObject());
}

// ---- effects

std::shared_ptr<const engine::AudioClip> SoundManager::LoadAudioClip(const std::string& soundId) {
    return LoadClip(SOUND_FOLDER + soundId, soundId);
}

std::shared_ptr<const engine::AudioClip> SoundManager::LoadAudioClipByPath(const std::string& pathFile) {
    return LoadClip(pathFile, pathFile);
}

std::shared_ptr<const engine::AudioClip> SoundManager::LoadAudioClipHeroBattle(const std::string& pathSound) {
    // Battle sounds come from the hero and sound bundles or the built-in resources, by full path; a
    // path missed once is looked for among the built-in ones only, so it is not logged again.
    std::shared_ptr<const engine::AudioClip> clip =
        Missed().count(pathSound) ? engine::Resources::TryLoad<engine::AudioClip>(pathSound)
                                  : ResourceHelper::LoadSound(pathSound);
    if (!clip && !Missed().count(pathSound))
        engine::Debug::LogError("--- Error loading sound : " + pathSound);
    return clip;
}

void SoundManager::PlaySound(const std::string& soundId) {
    if (soundId.empty()) return;
    PlayEffect(soundId, &SoundManager::LoadAudioClip);
}

void SoundManager::PlaySoundByPath(const std::string& pathFile) {
    PlayEffect(pathFile, &SoundManager::LoadAudioClipByPath);
}

void SoundManager::PlaySoundHeroBattle(const std::string& pathSound) {
    if (pathSound.empty()) return;
    PlayEffect(pathSound, &SoundManager::LoadAudioClipHeroBattle);
}

// Only found clips are cached, so a missing effect goes through its loader again next time. The
// key is the name as passed, not the path built from it: PlaySound("a") stores the clip of
// "Sounds/a" under "a", and a later PlaySoundByPath("a") gets that same clip.
void SoundManager::PlayEffect(const std::string& name, Loader load) {
    if (!SoundOn() || !mAudioSource) return;
    std::shared_ptr<const engine::AudioClip> clip;
    if (auto it = mHtbAudio.find(name); it != mHtbAudio.end()) {
        clip = it->second;
    } else {
        clip = (this->*load)(name);
        if (clip) mHtbAudio.emplace(name, clip);
    }
    if (!clip) {
        RegisterReset();
        // insert reports true only for a new name, which limits the warning to the first miss and
        // silences the loaders' error from then on.
        if (Missed().insert(name).second) engine::Debug::LogWarning("------- NULL sound " + name);
        return;
    }
    mAudioSource->PlayOneShot(std::move(clip));
}

// ---- music

bool SoundManager::MusicPlaying(BackgroundMusicType type) const {
    // The kind survives StopBackgroundMusic, so the flag is needed to let the same music start
    // again after a stop.
    return mBackgroundSoundPlaying && m_BackgroundType == type;
}

// Callers must have checked mAudioSource, which is used here untested.
void SoundManager::StartMusic(std::shared_ptr<const engine::AudioClip> clip, BackgroundMusicType type) {
    mAudioSource->SetClip(std::move(clip));
    m_BackgroundType = type;
    mBackgroundSoundPlaying = true;
    mAudioSource->SetLoop(true);
    mAudioSource->Play();
}

void SoundManager::PlayBackgroundMusicHome() {
    // The story lock is the kind, not the flag, so it outlasts StopBackgroundMusic until EndStory
    // or a fight request changes the kind. Home music already running returns here, before the
    // scene is looked at.
    if (m_BackgroundType == BackgroundMusicType::MusicStory || !MusicOn() || !mAudioSource ||
        MusicPlaying(BackgroundMusicType::MusicHome))
        return;
    if (InLoginScene()) {
        // Loaded again on every call, so each request restarts the login music.
        m_AudioClipLogin = LoadAudioClipByPath(PATH_MUSIC_HOME);
        // Marked MusicLogin, so the MusicHome test above does not hold back the next request.
        StartMusic(m_AudioClipLogin, BackgroundMusicType::MusicLogin);
        return;
    }
    if (!m_AudioClipHome) m_AudioClipHome = LoadAudioClipByPath(PATH_MUSIC_HOME);
    StartMusic(m_AudioClipHome, BackgroundMusicType::MusicHome);
}

void SoundManager::PlayBackgroundMusicFight() {
    if (!MusicOn() || !mAudioSource || MusicPlaying(BackgroundMusicType::MusicFight)) return;
    // Two draws: 66 % the first track, then 32 % of the rest the second and 68 % the third.
    std::shared_ptr<const engine::AudioClip>* chosen = &m_AudioClipFight1;
    // A first draw of 34 or more keeps the first track. Draws of 20 and 70 choose
    // m_AudioClipFight2, 20 and 50 choose m_AudioClipFight3.
    if (Utils::RandomInt(0, 100) < 34)
        chosen = Utils::RandomInt(0, 100) >= 68 ? &m_AudioClipFight2 : &m_AudioClipFight3;
    // chosen points at the member itself, so the loaded clip is kept for the next fight that draws
    // it.
    if (!*chosen) *chosen = LoadAudioClipByPath(PATH_MUSIC_FIGHT);
    StartMusic(*chosen, BackgroundMusicType::MusicFight);
}

void SoundManager::PlayBackgroundMusicStory() {
    // Each condition is logged before it is tested, so the last line logged shows where a request
    // ended; the line without a value means that music is being started.
    const std::string prefix = std::string(kStoryLine) + " ";
    engine::Debug::Log(prefix + BoolText(MusicOn()));
    if (!MusicOn()) return;
    engine::Debug::Log(prefix + (mAudioSource ? mAudioSource->path() : std::string("null")));
    if (!mAudioSource) return;
    engine::Debug::Log(prefix + BoolText(mBackgroundSoundPlaying));
    if (MusicPlaying(BackgroundMusicType::MusicStory)) return;
    engine::Debug::Log(kStoryLine);
    if (!m_AudioClipStory) m_AudioClipStory = LoadAudioClipByPath(PATH_MUSIC_STORY);
    StartMusic(m_AudioClipStory, BackgroundMusicType::MusicStory);
}

void SoundManager::EndStory() {
    // Must come first: while the kind is MusicStory, the home request is refused.
    m_BackgroundType = BackgroundMusicType::None;
    PlayBackgroundMusicHome();
}

void SoundManager::StopBackgroundMusic() {
    mBackgroundSoundPlaying = false;
    if (mAudioSource) mAudioSource->Stop();
}

void SoundManager::LoadBackgroundMusic(const std::string& pathSound) {
    // The kind and the playing flag stay as they were, so MusicPlaying does not take account of
    // this clip.
    if (mAudioSource) mAudioSource->SetClip(LoadAudioClipByPath(pathSound));
}

void SoundManager::PlayBackgroundMusic() {
    if (!MusicOn() || !mAudioSource) return;
    mAudioSource->SetLoop(true);
    mAudioSource->Play();
}

void SoundManager::SetVolume(float volume) {
    if (mAudioSource) mAudioSource->SetVolume(volume);
}

float SoundManager::GetVolume() const { return mAudioSource ? mAudioSource->volume() : 1.0f; }
