#pragma once
// Paints a layered cat rig in one palette entry when it starts: each layer below the rig, by its name
// (a name starting or ending with the key; the first rule wins), gets the fill material of "c1", "c2",
// "c3" (the entry's colours 1-3), "line" (its line colour) or "c4" (colour 4, overlay); "crop" layers
// are hidden. Colour rules touch only layers with a sprite renderer.
#include <string>
#include <vector>

#include "engine/Behaviour.h"

namespace engine {
class SceneObject;
}

class AutoPickMaterial : public engine::Behaviour {
public:
    static constexpr const char* SHADER_NORMAL = "Custom/Blending/Normal";
    static constexpr const char* SHADER_OVERLAY = "Custom/Blending/Overlay";
    static constexpr const char* FILL_COLOR = "_FillColor";

    // Index into PartCatUtilNew's palette.
    int color = 0;

    void Start() override;
    // Every object below root, depth first (a child, then its own descendants).
    static std::vector<engine::SceneObject*> Descendants(engine::SceneObject* root);
    // Whether name starts or ends with key.
    static bool NameMatches(const std::string& name, const std::string& key);
    void Apply();
};
