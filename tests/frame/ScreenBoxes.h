#pragma once
// Where shown objects lie on the screen, for layout tests: the screen rectangle of an object of an
// overlay canvas, whether it lies on the screen, and whether two of them overlap.
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Text.h"
#include "engine/Transform.h"

namespace screenboxes {

struct Box {
    float left = 0, bottom = 0, right = 0, top = 0;
};

inline std::ostream& operator<<(std::ostream& out, const Box& b) {
    return out << "(" << b.left << ", " << b.bottom << ") - (" << b.right << ", " << b.top << ")";
}

inline Box BoxOf(const engine::SceneObject& object) {
    const auto c = object.transform()->WorldCorners();
    return Box{c[0].x, c[0].y, c[2].x, c[2].y};
}

// The width the text's one line takes in its box, placed by its alignment (its height is the box's).
inline Box InkOf(const engine::Text& text) {
    Box box = BoxOf(*text.sceneObject());
    const float width = text.preferredWidth() * text.transform()->lossyScale().x;
    switch (static_cast<int>(text.alignment()) % 3) {  // each row of anchors: left, centre, right
        case 0:
            box.right = box.left + width;
            break;
        case 2:
            box.left = box.right - width;
            break;
        default: {
            const float centre = (box.left + box.right) / 2;
            box.left = centre - width / 2;
            box.right = centre + width / 2;
        }
    }
    return box;
}

// Inside the screen, with half a pixel of slack for rounding.
inline bool OnScreen(const Box& b) {
    constexpr float kSlack = 0.5f;
    return b.left >= -kSlack && b.bottom >= -kSlack &&
           b.right <= static_cast<float>(engine::Screen::width()) + kSlack &&
           b.top <= static_cast<float>(engine::Screen::height()) + kSlack;
}

// Sharing more than an edge.
inline bool Overlap(const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

// What is wrong with these places: one line for each that leaves the screen and for each two that
// overlap (none when all lie whole on the screen and apart).
inline std::vector<std::string> Faults(const std::vector<std::pair<std::string, Box>>& boxes) {
    std::vector<std::string> faults;
    for (size_t i = 0; i < boxes.size(); ++i) {
        const auto& [name, box] = boxes[i];
        std::ostringstream line;
        if (!OnScreen(box)) {
            line << name << " leaves the screen: " << box;
            faults.push_back(line.str());
        }
        for (size_t j = 0; j < i; ++j) {
            if (!Overlap(box, boxes[j].second)) continue;
            std::ostringstream over;
            over << name << " " << box << " overlaps " << boxes[j].first << " " << boxes[j].second;
            faults.push_back(over.str());
        }
    }
    return faults;
}

// The same over shown controls by their rectangles; a missing control is named too.
inline std::vector<std::string> Faults(
    const std::vector<std::pair<std::string, const engine::SceneObject*>>& controls) {
    std::vector<std::string> missing;
    std::vector<std::pair<std::string, Box>> boxes;
    for (const auto& [name, object] : controls) {
        if (object)
            boxes.emplace_back(name, BoxOf(*object));
        else
            missing.push_back(name + " is missing");
    }
    std::vector<std::string> faults = Faults(boxes);
    faults.insert(faults.begin(), missing.begin(), missing.end());
    return faults;
}

}  // namespace screenboxes
