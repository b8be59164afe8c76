/*
 * Recolours the parts of a scene object by name. Start runs Apply, which takes the palette entry
 * chosen by color, lists the descendants and checks each name against kRules. A matching part is
 * either hidden or, if it has a sprite renderer, given a new material filled with the colour of
 * its rule.
 */
#include "tools/AutoPickMaterial.h"

#include <functional>
#include <memory>

#include "engine/Debug.h"
#include "engine/Material.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "heroes/PartCatUtilNew.h"

namespace {

enum class Paint { Colour1, Colour2, Colour3, Line, Overlay, Hide };

struct Rule {
    const char* key;
    Paint paint;
};

// Order matters, as the first matching rule wins: "c1_line" starts with c1 and ends with line, and
// is painted as Colour1.
constexpr Rule kRules[] = {
    {"c1", Paint::Colour1}, {"c2", Paint::Colour2}, {"c3", Paint::Colour3},
    {"line", Paint::Line},  {"c4", Paint::Overlay}, {"crop", Paint::Hide},
};

// Depth first, each parent before its children; the starting object itself is not listed.
void Collect(engine::SceneObject* parent, std::vector<engine::SceneObject*>& out) {
    for (int i = 0; i < parent->childCount(); ++i) {
        engine::SceneObject* child = parent->GetChild(i);
        if (!child) continue;
        out.push_back(child);
        Collect(child, out);
    }
}

}  // namespace

std::vector<engine::SceneObject*> AutoPickMaterial::Descendants(engine::SceneObject* root) {
    std::vector<engine::SceneObject*> out;
    if (root) Collect(root, out);
    return out;
}

// The length test comes first because the subtraction would wrap for a name shorter than the key.
// For key "c1", "c1_head" and "head_c1" match, "xc1x" does not.
bool AutoPickMaterial::NameMatches(const std::string& name, const std::string& key) {
    return name.size() >= key.size() &&
           (name.compare(0, key.size(), key) == 0 || name.compare(name.size() - key.size(), key.size(), key) == 0);
}

void AutoPickMaterial::Start() { Apply(); }

void AutoPickMaterial::Apply() {
    const std::vector<ColorCat>& palette = PartCatUtilNew::Instance().lstColorCat;
    // The negative check has to precede the cast to size_t below.
    if (color < 0 || color >= static_cast<int>(palette.size())) {
        engine::Debug::LogWarning("AutoPickMaterial: no palette entry " + std::to_string(color));
        return;
    }
    const ColorCat& entry = palette[static_cast<size_t>(color)];
    // An entry with fewer colours than a rule asks for yields a default Color instead of reading
    // past the end.
    auto colourAt = [&entry](size_t i) { return i < entry.lstColor.size() ? entry.lstColor[i] : engine::Color{}; };
    for (engine::SceneObject* object : Descendants(sceneObject())) {
        for (const Rule& rule : kRules) {
            if (!NameMatches(object->name(), rule.key)) continue;
            if (rule.paint == Paint::Hide) {
                // Children of a hidden part are already in the list, so they are still matched and
                // painted.
                object->SetActive(false);
                break;
            }
            auto* renderer = object->Get<engine::SpriteRenderer>();
            // A matching part without a renderer is skipped; later rules are not tried.
            if (!renderer) break;
            // Each renderer gets its own material, so one part's fill colour does not affect
            // another's.
            auto material = std::make_shared<engine::Material>(rule.paint == Paint::Overlay ? SHADER_OVERLAY
                                                                                              : SHADER_NORMAL);
            switch (rule.paint) {
                case Paint::Colour1:
                    material->SetColor(FILL_COLOR, colourAt(0));
                    break;
                case Paint::Colour2:
                    material->SetColor(FILL_COLOR, colourAt(1));
                    break;
                case Paint::Colour3:
                    material->SetColor(FILL_COLOR, colourAt(2));
                    break;
                case Paint::Line:
                    material->SetColor(FILL_COLOR, entry.lineColor);
                    break;
                case Paint::Overlay:
                    material->SetColor(FILL_COLOR, colourAt(3));
                    break;
                // Handled before the switch; listed so that every Paint value has a case.
                case Paint::Hide:
                    break;
            }
            renderer->SetMaterial(std::move(material));
            break;
        }
    }
}
