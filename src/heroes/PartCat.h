#pragma once
// The part records of hero pictures: one part (a gene, the body or a shirt) with its drawable layer
// groups, read from content in the engine's JSON record format (keys are the member names).
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/JsonRecord.h"

// One image of a layer group, placed by its lower-left pixel (y counts rows from the bottom).
class LayerImage {
public:
    int x = 0;
    int y = 0;
    std::string img;  // file name; its beginning or end selects the tint

    static auto JsonFields() {
        return std::tuple(engine::json::Field("x", &LayerImage::x), engine::json::Field("y", &LayerImage::y),
                          engine::json::Field("img", &LayerImage::img));
    }
};

// One drawable layer of a part, named after the slot that pose entries refer to.
class LayerGroup {
public:
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<LayerImage> lstLayerImage;  // drawing order

    static auto JsonFields() {
        return std::tuple(engine::json::Field("name", &LayerGroup::name),
                          engine::json::Field("width", &LayerGroup::width),
                          engine::json::Field("height", &LayerGroup::height),
                          engine::json::Field("lstLayerImage", &LayerGroup::lstLayerImage));
    }
};

class PartCat {
public:
    static constexpr int POSE_RANGE_PISTOL = 2;
    static constexpr int POSE_RANGE_RIFLE = 3;
    static constexpr int POSE_RANGE_BOW = 4;
    static constexpr int POSE_WARRIOR_SPEAR = 2;

    PartCat() = default;
    PartCat(int genId, std::string name) : mPart(std::move(name)), genID(genId) {}

    std::string mPart;   // "body", "shirt", "ear", "hat", "mouth", "tail", "eye" or "weapon"
    int genID = 0;       // for a shirt, its folder number
    std::string mClass;  // a weapon part's class name
    std::string mType;   // skill type of the part's body-part skill, "normal" or "legend"
    int poseID = 1;      // a weapon part's pose
    std::vector<LayerGroup> lstGroupLayer;

    static auto JsonFields() {
        return std::tuple(
            engine::json::Field("mPart", &PartCat::mPart), engine::json::Field("genID", &PartCat::genID),
            engine::json::Field("mClass", &PartCat::mClass), engine::json::Field("mType", &PartCat::mType),
            engine::json::Field("poseID", &PartCat::poseID),
            engine::json::Field("lstGroupLayer", &PartCat::lstGroupLayer));
    }
    std::string ToJson() const { return engine::json::Record<PartCat>::ToJson(*this); }
};
