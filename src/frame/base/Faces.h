#pragma once
// The house faces: the plain pictures the built-in templates give their panels, frames, tabs, slots,
// bars and marks (Images/Faces/<name> in the content). A face that stretches (a panel, a frame, a tab,
// a bar) is drawn nine-sliced, so its border keeps its width at any size; a glyph (a star, a lock, a
// tick, a dot) is drawn whole.
#include <string_view>

namespace engine {
class Image;
class TreeBuilder;
}  // namespace engine

namespace Faces {

// Stretching faces.
inline constexpr std::string_view kPanel = "panel";           // a popup's or a box's panel
inline constexpr std::string_view kCell = "cell";             // a list row or a grid cell
inline constexpr std::string_view kFrame = "frame";           // a border around a picture, clear inside
inline constexpr std::string_view kFrameBack = "frame_back";  // the ground under a framed picture
inline constexpr std::string_view kSelect = "select";         // the highlight around a chosen cell
inline constexpr std::string_view kTabOn = "tab_on";          // a tab's face while chosen
inline constexpr std::string_view kTabOff = "tab_off";        // a tab's face while not chosen
inline constexpr std::string_view kSlot = "slot";             // an empty slot, with a plus
inline constexpr std::string_view kBarBack = "bar_back";      // a bar's or a slider's track
inline constexpr std::string_view kBarFill = "bar_fill";      // a bar's filled part
inline constexpr std::string_view kTag = "tag";               // a small badge behind a number
inline constexpr std::string_view kField = "field";           // a text field's box
inline constexpr std::string_view kVeil = "veil";             // a dark veil over what is locked or spent
// Glyphs.
inline constexpr std::string_view kStar = "star";
inline constexpr std::string_view kLock = "lock";
inline constexpr std::string_view kCheck = "check";  // a tick
inline constexpr std::string_view kClose = "close";  // a round button's cross: closes what it is on
inline constexpr std::string_view kDot = "dot";      // a red dot: something new to see
inline constexpr std::string_view kHelp = "help";    // a round button's question mark: explains
inline constexpr std::string_view kPlus = "plus";
inline constexpr std::string_view kArrowLeft = "arrow_left";
inline constexpr std::string_view kArrowRight = "arrow_right";

// The content path of a face ("Images/Faces/panel").
std::string_view PathOf(std::string_view face);
// Gives image the face (sliced when it stretches). A face the content lacks leaves the image with a
// picture named and not loaded, which the layout check names.
void Set(engine::Image& image, std::string_view face);
// Adds an image with the face to the node (taking no touches unless takesTouches).
void Add(engine::TreeBuilder& node, std::string_view face, bool takesTouches = false);

}  // namespace Faces
