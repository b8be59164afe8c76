#pragma once
// The kind of background music last started.
enum class BackgroundMusicType {
    None = 0,
    MusicHome = 1,
    MusicFight = 2,
    MusicStory = 3,
    MusicLogin = 4,
};
