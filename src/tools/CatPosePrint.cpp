/*
 * Writes the pose of a layered rig as one line of JSON when the scene starts, to the log and, if
 * an export path is available, to a text file. PoseText gathers the active descendants that have a
 * renderer, sorts them by drawing order and describes each as a slot. Its numbers go through
 * Round2 and are stored as JSON strings.
 */
#include "tools/CatPosePrint.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "engine/Instantiate.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "tools/AutoPickMaterial.h"
#include "tools/ExportFolder.h"
#include "tools/ToolGenImage.h"

std::string CatPosePrint::Round2(double value) {
    // NaN and infinity have no whole-number form, so they are caught before the cast below.
    if (!std::isfinite(value)) return "0";
    // Halves to even on the hundredths; the current rounding mode is left as found.
    const int saved = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double hundredths = std::nearbyint(value * 100.0);
    std::fesetround(saved);
    const long long n = static_cast<long long>(hundredths);
    // Tested after rounding, so -0.004 gives "0" and not "-0".
    if (n == 0) return "0";
    const long long whole = std::llabs(n) / 100;
    long long frac = std::llabs(n) % 100;
    // The sign comes from n because whole loses it: -0.5 gives n = -50 and whole = 0, and the text
    // is "-0.5".
    std::string text = (n < 0 ? "-" : "") + std::to_string(whole);
    if (frac != 0) {
        // The leading zero keeps the place value and a trailing zero is dropped: 3.05 has frac 5
        // and gives "3.05", while 1.5 has frac 50 and gives "1.5".
        std::string digits = (frac < 10 ? "0" : "") + std::to_string(frac);
        if (digits.back() == '0') digits.pop_back();
        text += "." + digits;
    }
    return text;
}

std::string CatPosePrint::PoseText() {
    // The root is moved to the origin and left there, so the world positions read below are
    // offsets from it.
    transform()->SetPosition({0, 0, 0});
    struct Layer {
        engine::SceneObject* object;
        int order;
    };
    std::vector<Layer> layers;
    for (engine::SceneObject* object : AutoPickMaterial::Descendants(sceneObject())) {
        if (!object->activeSelf()) continue;
        if (auto* renderer = object->Get<engine::Renderer>()) layers.push_back({object, renderer->sortingOrder()});
    }
    // A stable sort keeps layers of equal order in the sequence in which the descendants were
    // listed.
    std::stable_sort(layers.begin(), layers.end(), [](const Layer& a, const Layer& b) { return a.order < b.order; });
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const Layer& layer : layers) {
        engine::Transform* t = layer.object->transform();
        const engine::Vec3 position = t->position();
        double angle = std::fmod(static_cast<double>(t->eulerAngles().z), 360.0);
        // fmod keeps the sign of its input, so -30 stays -30 and becomes 330 here.
        if (angle < 0) angle += 360.0;
        const engine::Vec3 scale = t->localScale();
        nlohmann::ordered_json entry;
        entry["slot"] = layer.object->name();
        // Scaled by 100 before rounding, so a position of 1.234 is written as "123.4".
        entry["x"] = Round2(static_cast<double>(position.x) * 100);
        entry["y"] = Round2(static_cast<double>(position.y) * 100);
        entry["angle"] = Round2(angle);
        entry["scaleX"] = Round2(scale.x);
        entry["scaleY"] = Round2(scale.y);
        list.push_back(std::move(entry));
    }
    // An indent of -1 keeps the whole list on one line. Object names that are not valid UTF-8 get
    // replacement characters; the default handler would throw.
    return list.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void CatPosePrint::Start() {
    const std::string text = PoseText();
    engine::Debug::Log(text);
    if (auto path = ExportFolder::PathOf({"CatPose" + std::to_string(poseID) + ".txt"}))
        ExportFolder::WriteText(*path, text + "\n");
    engine::Debug::Log("Done");
}

void CatPosePrint::RegisterScene() {
    engine::SceneManager::Register(kSceneName, [](engine::SceneBuilder& scene) {
        engine::SceneObject* root = scene.Create("CatPose");
        engine::Instantiate(engine::Resources::LoadTemplate(ToolGenImage::kCatRigPath), root);
        // poseID becomes part of the file name in Start, so it is set as soon as the component is
        // added; 1 gives "CatPose1.txt".
        root->Add<CatPosePrint>()->poseID = 1;
    });
}
