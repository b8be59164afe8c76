/*
 * Tests the path of a bundle from packing through opening to typed loading, and the cache that
 * downloads and keeps bundles. Archives are built in memory or from a folder, and some are then
 * altered at byte level to check which are refused at opening and which only when an entry is
 * read. The cache tests serve archives from a loopback peer and run frames until the load is done.
 * They then compare the bundle, the cache state, the number of requests and the log. Open bundles
 * matter to the cache, so several tests unload them before clearing or damaging files.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>

#include "BundleFixture.h"
#include "engine/AudioClip.h"
#include "engine/Files.h"
#include "engine/HttpTransport.h"
#include "engine/Png.h"
#include "engine/SceneObject.h"
#include "engine/SkeletonData.h"
#include "engine/Sprite.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "engine/TextAsset.h"
#include "engine/Texture2D.h"
#include "engine/VideoClip.h"
#include "engine/testing/VideoLog.h"

namespace {

namespace fs = std::filesystem;
using bundles::B;
using bundles::PatchDeclaredSize;
using bundles::Zip;

class BundleTest : public BundleFixture {};

// Opens an archive held in a string. A refused archive gives null, with the reason in error when
// the caller passes one.
std::shared_ptr<engine::Bundle> Open(const std::string& archive, std::string* error = nullptr) {
    return engine::Bundle::LoadFromMemory(engine::Bytes(archive.begin(), archive.end()), error);
}

// Lists one text asset, a, stored in a.txt. Tests combine it with altered or additional entries,
// so that the manifest itself is not the cause of a refusal.
const std::string kManifest = R"({"assets":[{"name":"a","kind":"text","file":"a.txt"}]})";

// Creates the parent folders first, since an ofstream does not create them and would fail to open.
void WriteFile(const fs::path& file, const bundletool::Bytes& data) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
}

TEST_F(BundleTest, ToolPacksAFolderIntoTypedAssets) {
    const fs::path folder = fs::path(dataPath()) / "content";
    engine::Texture2D picture(2, 3);
    // The asset name is the file name without folder and extension: icons/item_1.png loads as
    // "item_1" and click.sound.json as "click". The exception here is _pack.meta, which keeps its
    // full name.
    WriteFile(folder / "db_buff.txt", B("[1]"));
    WriteFile(folder / "icons/item_1.png", engine::Png::Encode(picture));
    WriteFile(folder / "click.sound.json", B(R"({"length": 1.5})"));
    WriteFile(folder / "table.bytes", {0, 1, 2});
    WriteFile(folder / "_pack.meta", B("v7"));
    WriteFile(
        folder / "Hero_190_SkeletonData.skel.json",
        B(R"({"bones":[{"name":"root"}],"slots":[],"skins":[{"name":"default","attachments":{}}],"animations":[{"name":"Idle","duration":1}]})"));
    WriteFile(folder / "Popup.prefab.json", B(R"({"children":[{"name":"Title","text":"Hi"}]})"));
    std::string error;
    auto bytes = bundletool::PackFolder(folder, {}, &error);
    ASSERT_TRUE(bytes) << error;
    auto bundle = engine::Bundle::LoadFromMemory(*bytes, &error);
    ASSERT_TRUE(bundle) << error;

    EXPECT_EQ(bundle->Load<engine::TextAsset>("db_buff")->text(), "[1]");
    EXPECT_EQ(bundle->Load<engine::TextAsset>("_pack.meta")->text(), "v7");
    EXPECT_EQ(bundle->Load<engine::TextAsset>("table")->bytes(), (engine::Bytes{0, 1, 2}));
    auto sprite = bundle->Load<engine::Sprite>("item_1");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->name(), "item_1");
    EXPECT_FLOAT_EQ(bundle->Load<engine::AudioClip>("click")->length(), 1.5f);
    auto popup = bundle->Load<engine::Template>("Popup");
    ASSERT_TRUE(popup);
    auto tree = popup->Build();
    ASSERT_TRUE(tree->FindChild("Title"));
    EXPECT_EQ(tree->FindChild("Title")->Get<engine::Text>()->text(), "Hi");

    // Another type at the name counts as missing; so does an unknown name.
    EXPECT_EQ(bundle->Load<engine::Sprite>("db_buff"), nullptr);
    EXPECT_EQ(bundle->Load<engine::TextAsset>("nothing"), nullptr);
    // LoadAny asks for no type, so the name alone is enough.
    EXPECT_TRUE(bundle->LoadAny("item_1"));
    auto skeleton = bundle->Load<engine::SkeletonData>("Hero_190_SkeletonData");
    ASSERT_TRUE(skeleton);
    EXPECT_TRUE(skeleton->FindAnimation("Idle"));
    EXPECT_EQ(bundle->AssetNames().size(), 7u);

    bundle->Unload(true);
    // An unloaded bundle answers like one without the asset, even for a name that loaded before.
    EXPECT_EQ(bundle->Load<engine::TextAsset>("db_buff"), nullptr);
}

// The archive does not depend on when it is made: every entry, in its local header and in the central
// directory, is dated 1980-01-01 00:00, so repacking unchanged files leaves the bundle byte for byte.
TEST_F(BundleTest, ToolDatesEveryEntryAlike) {
    const fs::path folder = fs::path(dataPath()) / "content";
    WriteFile(folder / "db_buff.txt", B("[1]"));
    WriteFile(folder / "sub/table.bytes", {0, 1, 2});
    bundletool::PackOptions options;
    options.bundleId = 7;
    std::string error;
    auto first = bundletool::PackFolder(folder, options, &error);
    ASSERT_TRUE(first) << error;
    // Zip header fields are little-endian, so the low byte comes first.
    auto u16 = [&](size_t at) { return static_cast<uint16_t>((*first)[at] | ((*first)[at + 1] << 8)); };
    struct Header {
        const char* signature;
        size_t timeAt;  // offset of the time field; the date follows
    };
    // The central header has one more two-byte field in front, so its time stands at offset 12 and
    // not 10.
    for (const Header& h : {Header{"PK\x03\x04", 10}, Header{"PK\x01\x02", 12}}) {
        int seen = 0;
        // The bound leaves room for the time and the date, two bytes each, so the reads below stay
        // inside the archive.
        for (size_t i = 0; i + h.timeAt + 4 <= first->size(); ++i) {
            if (std::memcmp(first->data() + i, h.signature, 4) != 0) continue;
            ++seen;
            EXPECT_EQ(u16(i + h.timeAt), 0) << h.timeAt << " at " << i;
            // The date packs years since 1980 from bit 9, the month from bit 5 and the day below:
            // 0 << 9 | 1 << 5 | 1 = 33 for 1980-01-01.
            EXPECT_EQ(u16(i + h.timeAt + 2), (1 << 5) | 1) << h.timeAt << " at " << i;
        }
        EXPECT_EQ(seen, 3) << h.timeAt;  // two files and the manifest
    }
    auto second = bundletool::PackFolder(folder, options, &error);
    ASSERT_TRUE(second) << error;
    // Equality alone would prove little: zip times count in steps of two seconds, so two quick
    // runs could match even with the current time. The fixed date checked above closes that gap.
    EXPECT_EQ(*first, *second);
}

TEST_F(BundleTest, HostileNamesRefuseTheWholeArchive) {
    // The data folder's parent is shared with other programs: only a file appearing counts.
    const fs::path escaped = fs::path(dataPath()).parent_path() / "x";
    const bool existedBefore = fs::exists(escaped);
    // Each name is added to an otherwise valid archive, so the refusal can only come from that
    // name. One bad entry is enough, even though the manifest does not list it.
    for (const char* name : {"../x", "a/../../x", "/etc/x", "a\\b", "C:x", "..", "dir/.."}) {
        SCOPED_TRACE(name);
        std::string error;
        EXPECT_EQ(Open(Zip({{"manifest.json", B(kManifest)}, {"a.txt", B("a")}, {name, B("evil")}}), &error),
                  nullptr);
        EXPECT_NE(error.find("unsafe"), std::string::npos) << error;
    }
    // Here the entry names are harmless and the manifest holds the bad path. A listed file that is
    // merely absent does not stop a bundle from opening, as EntriesAreCappedInTotal shows, so null
    // comes from the path itself.
    for (const char* file : {"../a.txt", "/a.txt", "c:/a.txt", "a\\a.txt"}) {
        SCOPED_TRACE(file);
        // The backslash has to be doubled in the JSON text so that the parsed path is a\a.txt; a
        // single one would be an invalid escape and fail as a parse error.
        const std::string manifest = std::string(R"({"assets":[{"name":"a","kind":"text","file":")") +
                                     (std::string(file) == "a\\a.txt" ? "a\\\\a.txt" : file) + "\"}]}";
        EXPECT_EQ(Open(Zip({{"manifest.json", B(manifest)}, {"a.txt", B("a")}})), nullptr);
    }
    // Nothing was written anywhere near the data folder.
    if (!existedBefore) {
        EXPECT_FALSE(fs::exists(escaped));
    }
}

TEST_F(BundleTest, BrokenArchivesAndManifestsAreRefused) {
    const std::string cases[] = {
        "not a zip at all",
        Zip({{"a.txt", B("a")}}),                         // no manifest
        Zip({{"manifest.json", B("{")}}),                 // unparsable
        Zip({{"manifest.json", B(R"({"assets":{}})")}}),  // no list
        Zip({{"manifest.json",
              B(R"({"assets":[{"name":"a","kind":"movie","file":"a"}]})")}}),    // unknown kind
        Zip({{"manifest.json", B(R"({"assets":[{"name":"a","file":"a"}]})")}}),  // no kind
    };
    for (const auto& archive : cases) EXPECT_EQ(Open(archive), nullptr);
}

// A video asset is read from its bytes in the archive: the MP4 header, or a JSON length file.
TEST_F(BundleTest, VideoClipsAreReadFromTheirBytesInTheBundle) {
    const std::string mp4 = engine::testing::TinyMp4(2.5f, 640, 360);
    // The first 40 bytes do not give the reader a length, so this clip packs but does not load.
    const std::string cut = mp4.substr(0, 40);
    const fs::path folder = fs::path(dataPath()) / "videos";
    WriteFile(folder / "skill_1.mp4", B(mp4));
    WriteFile(folder / "story.video.json", B(R"({"length": 12.5, "width": 1280, "height": 720})"));
    WriteFile(folder / "cut.mp4", B(cut));
    WriteFile(folder / "nolength.video.json", B(R"({"width": 3})"));
    WriteFile(folder / "notes.json", B(R"({"length": 4})"));
    std::string error;
    auto bytes = bundletool::PackFolder(folder, {}, &error);
    ASSERT_TRUE(bytes) << error;
    auto bundle = engine::Bundle::LoadFromMemory(*bytes, &error);
    ASSERT_TRUE(bundle) << error;

    struct Case {
        const char* name;
        bool found;
        float length;
        int width, height;
    };
    const Case cases[] = {
        {"skill_1", true, 2.5f, 640, 360}, {"story", true, 12.5f, 1280, 720}, {"cut", false, 0, 0, 0},
        {"nolength", false, 0, 0, 0},      {"notes", false, 0, 0, 0},  // a text asset, not a video
        {"missing", false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto clip = bundle->Load<engine::VideoClip>(c.name);
        // Compares presence with the expectation, so cases that must be missing are checked as
        // well before they are skipped.
        ASSERT_EQ(clip != nullptr, c.found);
        if (!clip) continue;
        EXPECT_EQ(clip->name(), c.name);
        EXPECT_FLOAT_EQ(clip->length(), c.length);
        EXPECT_EQ(clip->width(), c.width);
        EXPECT_EQ(clip->height(), c.height);
        EXPECT_TRUE(clip->CanOpen());
        // Loaded once: the same clip object on the next load.
        EXPECT_EQ(bundle->Load<engine::VideoClip>(c.name), clip);
    }
    // The video exists under this name, but a request for a text asset does not get its bytes.
    EXPECT_EQ(bundle->Load<engine::TextAsset>("skill_1"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "no length in \"cut\""));

    // A clip keeps playing from memory after its bundle is closed.
    auto clip = bundle->Load<engine::VideoClip>("skill_1");
    // Unload(false) closes the bundle and leaves loaded objects alive. New loads fail afterwards,
    // even for story, which was loaded earlier.
    bundle->Unload(false);
    EXPECT_TRUE(clip->CanOpen());
    EXPECT_EQ(bundle->Load<engine::VideoClip>("story"), nullptr);
}

// Rewrites the uncompressed size of every entry named name in the local and central headers.
TEST_F(BundleTest, AnEntryDeclaredAboveItsCapIsRefusedWithoutReadingIt) {
    std::string zip = Zip({{"manifest.json", B(kManifest)}, {"a.txt", B(std::string(4096, 'a'))}});
    // Only the declared size changes; the data is still 4096 bytes. 100 << 20 is 104857600, the
    // number in the warning, and lies under the total cap of 268435456, so the bundle opens and
    // the refusal comes at the entry.
    PatchDeclaredSize(zip, "a.txt", 100u << 20);
    auto bundle = Open(zip);
    ASSERT_TRUE(bundle);  // the manifest is fine, and the total is within its cap
    EXPECT_EQ(bundle->Load<engine::TextAsset>("a"), nullptr);
    // The raw read has the same cap as the typed load.
    EXPECT_EQ(bundle->ReadEntry("a.txt"), std::nullopt);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "declares 104857600 bytes, refused"));
}

TEST_F(BundleTest, EntriesAreCappedInTotal) {
    // The manifest names a.txt, which this archive does not contain; opening does not check for
    // that, so only the declared sizes decide.
    std::vector<std::pair<std::string, bundletool::Bytes>> entries = {{"manifest.json", B(kManifest)}};
    for (int i = 0; i < 5; ++i) entries.emplace_back("f" + std::to_string(i), B("x"));
    std::string zip = Zip(entries);
    // Four entries of 60 MiB stay below the cap of 256 MiB; the fifth, patched below, takes the
    // sum over it.
    for (int i = 0; i < 4; ++i) PatchDeclaredSize(zip, "f" + std::to_string(i), 60u << 20);
    std::string error;
    EXPECT_TRUE(Open(zip));  // 240 MiB
    PatchDeclaredSize(zip, "f4", 60u << 20);
    EXPECT_FALSE(Open(zip, &error));  // 300 MiB
    EXPECT_EQ(error, "entries declare more than 268435456 bytes in all");
}

TEST_F(BundleTest, AnEntryLongerThanDeclaredIsRefused) {
    std::string zip = Zip({{"manifest.json", B(kManifest)}, {"a.txt", B(std::string(4096, 'a'))}});
    // The header now promises 16 bytes while the data unpacks to 4096. Opening looks only at the
    // headers and succeeds; the mismatch shows when the entry is read.
    PatchDeclaredSize(zip, "a.txt", 16);
    auto bundle = Open(zip);
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->Load<engine::TextAsset>("a"), nullptr);
}

TEST_F(BundleTest, CacheKeepsDownloadsByUrlAndVersion) {
    const std::string url =
        Serve("db.bundle", bundles::Pack(bundles::Texts({{"db_buff", "[]"}}), 1, false)) + "?x=1";
    EXPECT_FALSE(engine::BundleCache::IsCached(url, 3));
    auto load = engine::BundleCache::LoadOrDownload(url, 3);
    ASSERT_TRUE(RunUntilLoaded([&] { return load->isDone(); }));
    EXPECT_EQ(load->error(), "");
    EXPECT_GT(load->downloadedBytes(), 0u);
    ASSERT_TRUE(load->bundle());
    EXPECT_EQ(load->bundle()->Load<engine::TextAsset>("db_buff")->text(), "[]");
    EXPECT_TRUE(engine::BundleCache::IsCached(url, 3));
    // The version belongs to the key: a copy of version 3 does not count as version 4.
    EXPECT_FALSE(engine::BundleCache::IsCached(url, 4));
    ASSERT_EQ(engine::BundleCache::ListFolders().size(), 1u);
    EXPECT_EQ(fs::path(engine::BundleCache::ListFolders()[0]).parent_path().filename(), "db.bundle");

    auto again = engine::BundleCache::LoadOrDownload(url, 3);
    // No frame runs between the call and this check, so a cached bundle has to be ready at once.
    // The request count below confirms that the server was not asked again.
    EXPECT_TRUE(again->isDone());
    EXPECT_EQ(again->downloadedBytes(), 0u);
    EXPECT_TRUE(again->bundle());
    EXPECT_EQ(RequestsTo("/b/db.bundle"), 1u);

    EXPECT_FALSE(engine::BundleCache::ClearAll());  // bundles are open
    // Both loads hold an open bundle, and both must be unloaded before the whole cache can be
    // cleared.
    load->bundle()->Unload(true);
    again->bundle()->Unload(true);
    EXPECT_TRUE(engine::BundleCache::ClearCachedVersions("db.bundle"));
    EXPECT_FALSE(engine::BundleCache::IsCached(url, 3));
    EXPECT_TRUE(engine::BundleCache::ClearAll());
}

TEST_F(BundleTest, FailedDownloadsNeverEnterTheCache) {
    struct Case {
        const char* file;
        std::string body;
        int status;
        engine::testing::LoopbackMode mode;
        const char* error;
    };
    const Case cases[] = {
        {"missing.bundle", "no", 404, engine::testing::LoopbackMode::Answer, "HTTP 404"},
        {"junk.bundle", "not a zip", 200, engine::testing::LoopbackMode::Answer, "no bundle"},
        {"dropped.bundle", "", 200, engine::testing::LoopbackMode::Drop, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string url = Serve(c.file, c.body, c.status, c.mode);
        auto load = engine::BundleCache::LoadOrDownload(url, 1);
        ASSERT_TRUE(RunUntilLoaded([&] { return load->isDone(); }));
        EXPECT_NE(load->error(), "");
        EXPECT_NE(load->error().find(c.error), std::string::npos) << load->error();
        EXPECT_EQ(load->bundle(), nullptr);
        EXPECT_FALSE(engine::BundleCache::IsCached(url, 1));
    }
    // Zero bytes: no error of its own, no bundle, nothing cached; the caller counts it.
    const std::string empty = Serve("empty.bundle", "");
    auto load = engine::BundleCache::LoadOrDownload(empty, 1);
    ASSERT_TRUE(RunUntilLoaded([&] { return load->isDone(); }));
    EXPECT_EQ(load->downloadedBytes(), 0u);
    EXPECT_EQ(load->bundle(), nullptr);
    EXPECT_FALSE(engine::BundleCache::IsCached(empty, 1));
}

TEST_F(BundleTest, ClearingFindsTheFolderOfANameWithFolders) {
    const std::string url = "http://h/x/sub/db.bundle?t=1";
    const fs::path folder = engine::BundleCache::FolderOf(url, 3);
    ASSERT_EQ(folder.parent_path().filename(), "db.bundle");
    // One byte is enough for IsCached, which does not judge the content. The file is placed by
    // hand, so no download is needed.
    WriteFile(folder / "bundle.zip", B("x"));
    ASSERT_TRUE(engine::BundleCache::IsCached(url, 3));
    // The folder on disk carries only the last part of the name, so a name with folders has to be
    // reduced in the same way to find it.
    EXPECT_TRUE(engine::BundleCache::ClearCachedVersions("sub/db.bundle"));
    EXPECT_FALSE(engine::BundleCache::IsCached(url, 3));
    // The parent holds the versions of this bundle, so clearing the name removes it along with the
    // version folder.
    EXPECT_FALSE(fs::exists(folder.parent_path()));
}

TEST_F(BundleTest, CacheNamesAreKeysNotPaths) {
    // These names contain parent steps, separators or drive prefixes, and could lead out of the
    // cache folder if they were joined to it as paths.
    for (const char* name : {"..", "../db", "a/../b", "/db", "a\\b", "C:db", "", "a/"}) {
        EXPECT_FALSE(engine::BundleCache::ClearCachedVersions(name)) << name;
    }
    // The name ends at the query, so an encoded path in there has no influence on it.
    EXPECT_EQ(engine::BundleCache::NameOfUrl("http://h/x/db.bundle?v=..%2F"), "db.bundle");
    EXPECT_EQ(engine::BundleCache::NameOfUrl("http://h/x/.."), "");
    auto load = engine::BundleCache::LoadOrDownload("http://127.0.0.1:1/x/..", 1);
    // Done without a frame having run: a URL with no usable name is refused straight away.
    EXPECT_TRUE(load->isDone());
    EXPECT_NE(load->error(), "");
    EXPECT_TRUE(fs::exists(fs::path(dataPath())));  // the cache root's parent is untouched
}

TEST_F(BundleTest, ADamagedCachedBundleIsClearedAndDownloadedAgainWithOneWarning) {
    const std::string url =
        Serve("db.bundle", bundles::Pack(bundles::Texts({{"db_buff", "[1,2,3]"}}), 1, false));
    auto first = engine::BundleCache::LoadOrDownload(url, 1);
    ASSERT_TRUE(RunUntilLoaded([&] { return first->isDone(); }));
    ASSERT_TRUE(first->bundle());
    // Unloaded first so that no open bundle is using the archive when it is damaged.
    first->bundle()->Unload(true);
    const fs::path archive = fs::path(engine::BundleCache::FolderOf(url, 1)) / "bundle.zip";
    // The size of the intact archive, used to tell that the repair has put back a full file.
    const auto whole = fs::file_size(archive);
    struct Case {
        const char* name;
        std::function<void()> damage;
    };
    const Case cases[] = {
        {"cut to 100 bytes", [&] { fs::resize_file(archive, 100); }},
        {"emptied", [&] { fs::resize_file(archive, 0); }},
        {"a byte of a file changed",
         [&] {
             // The first byte of the entry's data, after its local header (30 bytes, name, extra field).
             std::string bytes = bundles::ReadText(archive.string());
             auto u16 = [&](size_t at) {
                 // The casts to uint8_t matter: a plain char may be negative and would spread its
                 // sign bits over the result.
                 return static_cast<size_t>(static_cast<uint8_t>(bytes[at]) |
                                            static_cast<uint8_t>(bytes[at + 1]) << 8);
             };
             const std::string name = "db_buff.txt";
             size_t header = bytes.find("PK\x03\x04");
             // The archive also has a manifest entry, so the search goes from one local header to
             // the next until the name after the 30 fixed bytes matches.
             while (header != std::string::npos && bytes.compare(header + 30, name.size(), name) != 0)
                 header = bytes.find("PK\x03\x04", header + 4);
             ASSERT_NE(header, std::string::npos);
             // The lengths of the name and the extra field stand at offsets 26 and 28. With the 11
             // characters of db_buff.txt and no extra field, the data starts 41 bytes after the
             // header. Flipping one bit keeps the file size, so only a check of the content can
             // notice it.
             bytes[header + 30 + u16(header + 26) + u16(header + 28)] ^= 0x01;
             std::ofstream(archive, std::ios::binary | std::ios::trunc) << bytes;
         }},
    };
    size_t downloads = RequestsTo("/b/db.bundle");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.damage();
        // Cleared for each case, since the count below must cover this load alone.
        log.Clear();
        // A damaged file still counts as cached; the damage is found only when the load opens it.
        ASSERT_TRUE(engine::BundleCache::IsCached(url, 1));
        auto load = engine::BundleCache::LoadOrDownload(url, 1);
        ASSERT_TRUE(RunUntilLoaded([&] { return load->isDone(); }));
        EXPECT_EQ(load->error(), "");
        ASSERT_TRUE(load->bundle());
        EXPECT_EQ(load->bundle()->Load<engine::TextAsset>("db_buff")->text(), "[1,2,3]");
        // Exactly one further request per case: the repair downloads once and does not repeat
        // itself.
        EXPECT_EQ(RequestsTo("/b/db.bundle"), ++downloads);
        EXPECT_EQ(log.Count(engine::LogType::Warning), 1u);
        EXPECT_TRUE(log.Contains(engine::LogType::Warning, "db.bundle version 1 is damaged"));
        EXPECT_EQ(fs::file_size(archive), whole);
        // The repaired archive is damaged again by the next case, so its bundle must be closed
        // first.
        load->bundle()->Unload(true);
    }
}

TEST_F(BundleTest, ABundleTheDiskCannotKeepIsUsedFromMemoryForTheRun) {
    const std::string url = Serve("db.bundle", bundles::Pack(bundles::Texts({{"db_buff", "[]"}}), 1, false));
    // Makes file writes fail with the code for a full disk until the call with 0 below turns this
    // off. It has to cover the whole download, because the cache writes during it.
    engine::Files::FailWritesForTesting(ENOSPC);
    auto load = engine::BundleCache::LoadOrDownload(url, 1);
    ASSERT_TRUE(RunUntilLoaded([&] { return load->isDone(); }));
    engine::Files::FailWritesForTesting(0);
    EXPECT_EQ(load->error(), "");
    // The load counts as a success without an error; this flag is how a caller can tell that
    // nothing was kept on disk.
    EXPECT_TRUE(load->fromMemory());
    ASSERT_TRUE(load->bundle());
    EXPECT_EQ(load->bundle()->Load<engine::TextAsset>("db_buff")->text(), "[]");
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "cannot cache db.bundle (disk full)"));
    EXPECT_FALSE(engine::BundleCache::IsCached(url, 1));
    // The partial file must be gone too, or it would go on taking space on a disk that is already
    // full.
    EXPECT_FALSE(fs::exists(fs::path(engine::BundleCache::FolderOf(url, 1)) / "bundle.zip.part"));
}

TEST_F(BundleTest, ADownloadPastItsBoundIsRefusedAndLeavesNoFile) {
    const std::string url = Serve("big.bundle", std::string(64u << 10, 'x'));
    const std::string flood = peer.url() + "/b/flood.bundle";
    peer.Route("GET", "/b/flood.bundle", 200, "", {0, engine::testing::LoopbackMode::Flood});
    // The first body has 65536 bytes against a bound of 1024. The second route uses the peer's
    // flood mode with a bound of 1048576.
    for (const auto& [u, bound] : {std::pair{url, uint64_t{1} << 10}, std::pair{flood, uint64_t{1} << 20}}) {
        SCOPED_TRACE(u);
        auto load = engine::BundleCache::LoadOrDownload(u, 1, bound);
        ASSERT_TRUE(RunUntilLoaded([&] { return load->isDone(); }));
        // The expected text comes from the engine's own function, so the test checks the bound in
        // it without copying the wording.
        EXPECT_EQ(load->error(), engine::ReplyTooLarge(bound));
        EXPECT_FALSE(engine::BundleCache::IsCached(u, 1));
        EXPECT_FALSE(fs::exists(fs::path(engine::BundleCache::FolderOf(u, 1)) / "bundle.zip.part"));
    }
    // Neither refused download may leave even an empty version folder behind.
    EXPECT_TRUE(engine::BundleCache::ListFolders().empty());
}

}  // namespace
