/*
 * Scans the resources folder for hero and pet skeleton files and registers a builder under a
 * template key for each one that passes the name checks. RegisterShipped walks the folders and
 * passes what it finds to RegisterHeroFigure or RegisterPetFigure, whose builders load the
 * skeleton data and lay out the scene objects. A hero figure gets an animator, driven by the
 * controller ClipsOf makes from the skeleton, and a FigurePose that copies the animator's clip
 * onto whichever of its two skeletons is active. A pet figure has neither and simply loops one
 * starting animation on a canvas skeleton.
 */
#include "content/FigureTemplates.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <vector>

#include "battle/units/HeroAnimControl.h"
#include "engine/AnimationState.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Canvas.h"
#include "engine/CanvasSkeleton.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/SkeletonData.h"
#include "engine/Template.h"
#include "engine/WorldSkeleton.h"

namespace FigureTemplates {
namespace {

namespace fs = std::filesystem;

// The clips a hero's controller plays looping; every other clip plays once and reports its end.
constexpr std::string_view kLoopClips[] = {HeroAnimControl::ANIM_IDLE, HeroAnimControl::ANIM_RUN_2,
                                           HeroAnimControl::ANIM_RUN_BACK_2};
constexpr const char* kPetIdle = "Idle";
constexpr const char* kFigureSortingLayer = "Character";
// A canvas figure's rectangle, canvas units: the placeholder art's size.
constexpr engine::Vec2 kFigureSize{64, 64};

// Accepts plain decimal digits only: "12" passes, while "", "-1" and "3a" fail.
bool IsNumber(const std::string& text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The error_code overload makes a missing or unreadable path come back as false instead of
// throwing.
bool IsFile(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

// The sub-folders of folder (none when it is missing).
std::vector<fs::path> Folders(const fs::path& folder) {
    std::vector<fs::path> found;
    std::error_code ec;
    // Opening and advancing the iterator both report through ec, so a folder that can't be opened
    // ends the loop at once with an empty result.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_directory(ec)) found.push_back(it->path());
    // Directory iteration has no defined order; sorting keeps the registration order the same
    // between runs. It sorts as text, so "10" comes before "2".
    std::sort(found.begin(), found.end());
    return found;
}

}  // namespace
}  // namespace FigureTemplates

// ---- Pose

void FigurePose::Awake() {
    // The choice is made here once, from the parents the figure has at this moment. It leaves one
    // of the two skeleton objects active, and LateUpdate relies on that to find the one to pose.
    const bool onCanvas = sceneObject()->FindInParents<engine::Canvas>() != nullptr;
    if (m_CanvasSkeleton) m_CanvasSkeleton->sceneObject()->SetActive(onCanvas);
    if (m_WorldSkeleton) m_WorldSkeleton->sceneObject()->SetActive(!onCanvas);
}

void FigurePose::LateUpdate() {
    const engine::AnimationClip* clip = m_Animator ? m_Animator->currentClip() : nullptr;
    if (!clip) return;
    const float played = m_Animator->normalizedTime();
    // A new name or a time that went backwards counts as a start: the same clip seen at 0.9 and
    // then at 0.1 has been played again. m_Played is refreshed each frame, before the early
    // return, so the comparison is with the previous frame.
    const bool restarted = clip->name() != m_Clip || played < m_Played;
    m_Played = played;
    if (!restarted) return;
    m_Clip = clip->name();
    engine::SkeletonPlayer* skeleton = nullptr;
    if (m_CanvasSkeleton && m_CanvasSkeleton->sceneObject()->activeSelf()) skeleton = m_CanvasSkeleton.get();
    if (m_WorldSkeleton && m_WorldSkeleton->sceneObject()->activeSelf()) skeleton = m_WorldSkeleton.get();
    if (!skeleton || !skeleton->state() || !skeleton->skeletonData()) return;
    // A clip the skeleton has no animation for leaves the running animation in place. The loop
    // flag comes from the clip, so skeleton and animator agree on whether it repeats.
    if (skeleton->skeletonData()->FindAnimation(m_Clip))
        skeleton->state()->SetAnimation(0, m_Clip, clip->loop());
}

// ---- Templates

namespace FigureTemplates {

std::shared_ptr<engine::AnimatorController> ClipsOf(const engine::SkeletonData& data, std::string name) {
    // Keeps the skeleton's order except that idle is put in front: with idle third, the list
    // becomes idle, first, second.
    std::vector<std::shared_ptr<engine::AnimationClip>> clips;
    for (const auto& animation : data.animations()) {
        const bool loop =
            std::find(std::begin(kLoopClips), std::end(kLoopClips), animation.name) != std::end(kLoopClips);
        auto clip = std::make_shared<engine::AnimationClip>(animation.name, animation.duration, loop);
        // The controller enters its first clip: idle.
        if (animation.name == HeroAnimControl::ANIM_IDLE)
            clips.insert(clips.begin(), std::move(clip));
        else
            clips.push_back(std::move(clip));
    }
    return std::make_shared<engine::AnimatorController>(std::move(name), std::move(clips));
}

void RegisterHeroFigure(const std::string& folder, const std::string& key) {
    // For folder "_PackHeroes/Heroes1/3" and key "3" this gives
    // "_PackHeroes/Heroes1/3/Hero_3_SkeletonData", without the file extension.
    const std::string dataPath = folder + "/Hero_" + key + "_SkeletonData";
    // Figures of one template share its controller, and so the end events their controls add.
    auto shared = std::make_shared<std::shared_ptr<engine::AnimatorController>>();
    engine::Templates::Register(folder + "/" + key, [dataPath, key, shared](engine::TreeBuilder& b) {
        auto data = engine::Resources::Load<engine::SkeletonData>(dataPath);
        // The outer pointer is a slot that each run of the builder sees, so the first run with
        // data fills it and later runs reuse the controller. If the data fails to load, the slot
        // stays empty and the next run tries again.
        if (data && !*shared) *shared = ClipsOf(*data, "Hero_" + key);
        const auto controller = data ? *shared : nullptr;
        b.Add<engine::Animator>([controller](engine::Animator& a) { a.SetController(controller); });
        b.Add<FigurePose>();
        b.Child("Canvas", [data](engine::TreeBuilder& c) {
            c.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, kFigureSize);
            c.Add<engine::CanvasSkeleton>([data](engine::CanvasSkeleton& s) {
                s.SetSkeletonData(data);
                s.SetRaycastTarget(false);
            });
        });
        b.Child("World", [data](engine::TreeBuilder& w) {
            w.Add<engine::WorldSkeleton>([data](engine::WorldSkeleton& s) {
                s.SetSkeletonData(data);
                s.SetSortingLayer(kFigureSortingLayer);
            });
        });
        // The empty path stands for the template's root, where the Animator was added; the other
        // two name the children above.
        b.Ref(&FigurePose::m_Animator, "").Ref(&FigurePose::m_CanvasSkeleton, "Canvas");
        b.Ref(&FigurePose::m_WorldSkeleton, "World");
    });
}

void RegisterPetFigure(int artId) {
    const std::string s = std::to_string(artId);
    const std::string dataPath = std::string(kPetArtRoot) + s + "/Pet_" + s + "_SkeletonData";
    engine::Templates::Register(kPetFigureRoot + s, [dataPath](engine::TreeBuilder& b) {
        auto data = engine::Resources::Load<engine::SkeletonData>(dataPath);
        std::string idle;
        // Falls back to the skeleton's first animation when it has none called "Idle".
        if (data && !data->animations().empty())
            idle = data->FindAnimation(kPetIdle) ? kPetIdle : data->animations().front().name;
        b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, kFigureSize);
        b.Add<engine::CanvasSkeleton>([data, idle](engine::CanvasSkeleton& skeleton) {
            skeleton.SetSkeletonData(data);
            skeleton.SetStartingAnimation(idle);
            skeleton.SetStartingLoop(true);
            skeleton.SetRaycastTarget(false);
        });
    });
}

void RegisterShipped(const std::string& resourcesDir) {
    const fs::path resources(resourcesDir);
    // "_PackHeroes/Heroes<g>/<k>/Hero_<k>_SkeletonData.json"
    for (const fs::path& pack : Folders(resources / kHeroRoot)) {
        const std::string group = pack.filename().string();
        if (!group.starts_with("Heroes")) continue;
        for (const fs::path& hero : Folders(pack)) {
            const std::string key = hero.filename().string();
            if (IsNumber(key) && IsFile(hero / ("Hero_" + key + "_SkeletonData.json")))
                RegisterHeroFigure(std::string(kHeroRoot) + "/" + group + "/" + key, key);
        }
    }
    // "_Pack/Monster/Ship<s>/Pet_<s>_SkeletonData.json"
    const fs::path ships = resources / fs::path(kPetArtRoot).parent_path();
    // Splits "_Pack/Monster/Ship" into the folder to scan, "_Pack/Monster", and the name prefix
    // "Ship"; the folder "Ship12" then yields "12".
    const std::string shipPrefix = fs::path(kPetArtRoot).filename().string();
    for (const fs::path& ship : Folders(ships)) {
        const std::string name = ship.filename().string();
        if (!name.starts_with(shipPrefix)) continue;
        const std::string s = name.substr(shipPrefix.size());
        // At most seven digits, so 9999999 is the largest value std::stoi sees and it cannot
        // overflow an int.
        if (IsNumber(s) && s.size() < 8 && IsFile(ship / ("Pet_" + s + "_SkeletonData.json")))
            RegisterPetFigure(std::stoi(s));
    }
}

}  // namespace FigureTemplates
