/*
 * Draws a tier as stars spread over three lists of five, and tilts the visible ones into a fan.
 * Build creates the star nodes and fills the lists by node name. SetStar then switches stars on
 * and off, and RotationStar reads that active state, so it has to run after SetStar to fan the
 * current tier.
 */
#include "items/CurvedItem.h"

#include <array>

#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "frame/base/Faces.h"

void CurvedItem::SetStar(int heroStar) {
    const std::array<std::vector<engine::Ref<engine::SceneObject>>*, 3> arcs{&listStar1, &listStar2,
                                                                             &listStar3};
    // Clears the three arcs first, so stars of an earlier tier go out even when the new tier is
    // out of range. Null entries are skipped.
    for (auto* arc : arcs)
        for (auto& star : *arc)
            if (star) star->SetActive(false);
    if (heroStar < 1 || heroStar > 3 * kStarsPerArc) return;
    // Subtracting 1 keeps multiples of five on their own arc: tier 5 gives arc 0 with 5 stars,
    // tier 7 gives arc 1 with 2, tier 15 gives arc 2 with 5.
    const int arcIndex = (heroStar - 1) / kStarsPerArc;
    const int shown = heroStar - arcIndex * kStarsPerArc;
    auto& arc = *arcs[static_cast<size_t>(arcIndex)];
    for (int i = 0; i < shown && i < static_cast<int>(arc.size()); ++i)
        if (arc[static_cast<size_t>(i)]) arc[static_cast<size_t>(i)]->SetActive(true);
}

void CurvedItem::RotationStar() {
    std::vector<engine::SceneObject*> active;
    engine::SceneObject* self = sceneObject();
    // Takes whatever direct children are active, in child order; inactive ones keep the tilt they
    // had.
    for (int i = 0; i < self->childCount(); ++i)
        if (engine::SceneObject* child = self->GetChild(i); child && child->activeSelf())
            active.push_back(child);
    const int k = static_cast<int>(active.size());
    // With an odd count the star at index h stays upright: three stars get -20, 0 and 20 degrees
    // at the default rotation.
    const int h = k / 2;
    auto tilt = [&](int index, float steps) {
        active[static_cast<size_t>(index)]->transform()->SetLocalEulerAngles({0, 0, steps * rotation});
    };
    if (k % 2 == 1) {
        for (int i = 0; i < h; ++i) tilt(i, -static_cast<float>(h - i));
        tilt(h, 0);
        for (int i = h + 1; i < k; ++i) tilt(i, static_cast<float>(h - (i - h - 1)));
    } else {
        // An even count has no middle star, so the half step keeps each one off zero: two stars
        // get -10 and 10 degrees.
        for (int i = 0; i < h; ++i) tilt(i, -(static_cast<float>(h - i) - 0.5f));
        for (int i = h; i < k; ++i) tilt(i, static_cast<float>(h - (i - h)) - 0.5f);
    }
}

void CurvedItem::Build(engine::TreeBuilder& b) {
    engine::SceneObject* self = b.object();
    for (int arc = 1; arc <= 3; ++arc)
        for (int i = 0; i < kStarsPerArc; ++i)
            b.Child("Star" + std::to_string(arc) + "_" + std::to_string(i), [i](engine::TreeBuilder& s) {
                // The arcs share the same five places, x from -60 to 60 in steps of 30, which
                // works because SetStar lights one arc at a time.
                s.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-60.f + 30.f * static_cast<float>(i), 0},
                       {28, 28});
                Faces::Add(s, Faces::kStar);
            });
    b.Add<CurvedItem>([self](CurvedItem& curved) {
        const std::array<std::vector<engine::Ref<engine::SceneObject>>*, 3> arcs{
            &curved.listStar1, &curved.listStar2, &curved.listStar3};
        for (int arc = 1; arc <= 3; ++arc)
            for (int i = 0; i < kStarsPerArc; ++i)
                arcs[static_cast<size_t>(arc - 1)]->emplace_back(
                    self->FindChild("Star" + std::to_string(arc) + "_" + std::to_string(i)));
    });
}
