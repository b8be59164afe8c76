#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Texture2D.h"
#include "engine/Time.h"
#include "engine/VideoClip.h"
#include "engine/VideoPlayer.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/VideoLog.h"

using namespace engine;

namespace {

class VideoPlayerTest : public engine::testing::EngineFixture {
protected:
    engine::testing::VideoLog videoLog;

    VideoPlayer* Player(std::shared_ptr<VideoClip> clip, bool playOnAwake = false) {
        SceneObject* o = SceneObject::Create("Video");
        o->SetActive(false);
        auto* player = o->Add<VideoPlayer>();
        player->SetPlayOnAwake(playOnAwake);
        player->SetClip(std::move(clip));
        o->SetActive(true);
        return player;
    }

    // "Kind@frame" for every entry.
    std::string Timeline() const {
        static const char* kNames[] = {"Prepare", "Prepared", "Failed", "Play", "Stop", "End"};
        std::string out;
        for (const auto& e : videoLog.Entries()) {
            if (!out.empty()) out += ' ';
            out += std::string(kNames[static_cast<int>(e.kind)]) + "@" + std::to_string(e.frame);
        }
        return out;
    }
};

TEST_F(VideoPlayerTest, PlaybackFollowsTheClockFromPrepareToTheEnd) {
    struct Case {
        const char* name;
        bool prepareFirst, playOnAwake;
        float speed, timeScale;
        int frames;
        const char* timeline;
        double time;
    };
    const Case cases[] = {
        {"prepare, then play", true, false, 1, 1, 70, "Prepare@0 Prepared@1 Play@1 End@65", 1},
        {"play prepares first", false, false, 1, 1, 40, "Prepare@0 Prepared@1 Play@1", 39.0 / 64},
        {"twice the speed", false, false, 2, 1, 40, "Prepare@0 Prepared@1 Play@1 End@33", 1},
        {"the game's time scale does not count", false, false, 1, 0.25f, 40, "Prepare@0 Prepared@1 Play@1",
         39.0 / 64},
        {"play on awake", false, true, 1, 1, 3, "Prepare@0 Prepared@1 Play@1", 2.0 / 64},
        {"speed 0 stands still", false, false, 0, 1, 10, "Prepare@0 Prepared@1 Play@1", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        videoLog.Clear();
        Time::SetTimeScale(c.timeScale);
        int ends = 0, prepared = 0;
        VideoPlayer* player = Player(std::make_shared<VideoClip>("Intro", 1, 320, 180), c.playOnAwake);
        player->SetPlaybackSpeed(c.speed);
        player->prepareCompleted.AddListener([&](VideoPlayer*) { ++prepared; });
        player->loopPointReached.AddListener([&](VideoPlayer*) { ++ends; });
        if (c.prepareFirst) {
            player->Prepare();
            RunFrames(1);
            ASSERT_TRUE(player->isPrepared());
            EXPECT_FALSE(player->isPlaying());
            player->Play();
            EXPECT_TRUE(player->isPlaying());
            RunFrames(c.frames - 1);
        } else {
            if (!c.playOnAwake) player->Play();
            RunFrames(c.frames);
        }
        EXPECT_EQ(Timeline(), c.timeline);
        EXPECT_DOUBLE_EQ(player->time(), c.time);
        EXPECT_EQ(prepared, 1);
        const bool ended = std::string(c.timeline).find("End") != std::string::npos;
        EXPECT_EQ(ends, ended ? 1 : 0);
        EXPECT_EQ(player->isPlaying(), !ended);
        ASSERT_NE(player->texture(), nullptr);
        EXPECT_EQ(player->texture()->width(), 320);
        EXPECT_EQ(player->texture()->height(), 180);
    }
}

TEST_F(VideoPlayerTest, AClipThatCannotBeOpenedNeverPrepares) {
    enginetest::TempFolder folder;
    const std::string file = folder / "gone.json";
    std::ofstream(file) << R"({"length": 3})";
    auto gone = VideoClip::FromFile(file);
    ASSERT_NE(gone, nullptr);
    std::filesystem::remove(file);
    engine::testing::MarkClipBroken("Broken");

    for (auto clip : {gone, std::make_shared<VideoClip>("Broken", 2)}) {
        SCOPED_TRACE(clip->name());
        videoLog.Clear();
        int prepared = 0;
        VideoPlayer* player = Player(clip);
        player->prepareCompleted.AddListener([&](VideoPlayer*) { ++prepared; });
        const int start = Time::frameCount();
        player->Play();
        RunFrames(30);
        EXPECT_FALSE(player->isPrepared());
        EXPECT_FALSE(player->isPlaying());
        EXPECT_EQ(player->texture(), nullptr);
        EXPECT_EQ(prepared, 0);
        EXPECT_EQ(Timeline(), "Prepare@" + std::to_string(start) + " Failed@" + std::to_string(start + 1));
    }
    EXPECT_TRUE(log.Contains(LogType::Warning, "cannot open the clip \"Broken\""));
}

TEST_F(VideoPlayerTest, StopDisableAndANewClipEndPlayback) {
    VideoPlayer* player = Player(std::make_shared<VideoClip>("Intro", 5));
    player->Play();
    RunFrames(10);
    player->Stop();
    EXPECT_FALSE(player->isPlaying());
    EXPECT_FALSE(player->isPrepared());
    EXPECT_EQ(player->time(), 0);
    player->Play();
    RunFrames(3);
    player->SetEnabled(false);
    EXPECT_FALSE(player->isPlaying());
    player->SetEnabled(true);
    player->Play();
    RunFrames(3);
    player->SetClip(std::make_shared<VideoClip>("Other", 5));
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(Timeline(),
              "Prepare@0 Prepared@1 Play@1 Stop@10 Prepare@10 Prepared@11 Play@11 Stop@13 "
              "Prepare@13 Prepared@14 Play@14 Stop@16");
    player->sceneObject()->SetActive(false);
    player->Play();
    EXPECT_TRUE(log.Contains(LogType::Warning, "is inactive or disabled"));
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string Be32(uint32_t v) {
    std::string out;
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xff);
    return out;
}

std::string Box(const std::string& type, const std::string& body) {
    return Be32(static_cast<uint32_t>(8 + body.size())) + type + body;
}

// The least MP4 the header reader needs: a movie header (time scale 1000, 2.5 s) and a track header
// of 640 x 360, after a file-type box.
std::string TinyMp4() {
    std::string mvhd = std::string(12, '\0') + Be32(1000) + Be32(2500);
    mvhd.resize(100, '\0');
    const std::string tkhd = std::string(76, '\0') + Be32(640u << 16) + Be32(360u << 16);
    const std::string moov = Box("mvhd", mvhd) + Box("trak", Box("tkhd", tkhd));
    return Box("ftyp", std::string("isom\0\0\0\1", 8)) + Box("moov", moov);
}

TEST_F(VideoPlayerTest, ClipsLoadFromTheDataFolder) {
    enginetest::TempFolder folder;
    std::filesystem::create_directories(folder.path() / "Videos");
    WriteBytes(folder / "Videos/intro.mp4", TinyMp4());
    std::ofstream(folder / "Videos/story.json") << R"({"length": 12.5, "width": 1280, "height": 720})";
    std::string cut = TinyMp4();
    cut.resize(40);
    WriteBytes(folder / "Videos/cut.mp4", cut);
    std::ofstream(folder / "Videos/bad.json") << R"({"width": 3})";
    VideoClip::AddFolder(folder.path().string());

    struct Case {
        const char* path;
        bool found;
        float length;
        int width, height;
    };
    const Case cases[] = {
        {"Videos/intro", true, 2.5f, 640, 360}, {"Videos/story", true, 12.5f, 1280, 720},
        {"Videos/cut", false, 0, 0, 0},         {"Videos/bad", false, 0, 0, 0},
        {"Videos/none", false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        auto clip = Resources::Load<VideoClip>(c.path);
        ASSERT_EQ(clip != nullptr, c.found);
        if (!clip) continue;
        EXPECT_FLOAT_EQ(clip->length(), c.length);
        EXPECT_EQ(clip->width(), c.width);
        EXPECT_EQ(clip->height(), c.height);
        EXPECT_TRUE(clip->CanOpen());
    }
    EXPECT_TRUE(log.Contains(LogType::Warning, "no length in"));
}

}  // namespace
