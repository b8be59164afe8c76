#pragma once
// Small builders the game modes' templates (the tower, the trial, the dungeon, the sealed land, the
// campaign and its island) share to give their images a picture of their own and their buttons a caption.
#include <string>
#include <string_view>

#include "engine/Types.h"

namespace engine {
class Image;
class TreeBuilder;
}  // namespace engine

namespace ModePictures {

// Gives image the content's picture at path. A picture the content lacks stays named and not loaded,
// which the layout check names.
void Set(engine::Image& image, std::string_view path);
// A child image at position (from the parent's centre) of that size showing the picture at path,
// taking no touches.
void Child(engine::TreeBuilder& parent, const std::string& name, engine::Vec2 position, engine::Vec2 size,
           std::string_view path);
// Makes the slider node at path (from the template root) a bar: its image the bar_back face and, drawn
// over it, a "FillArea/Fill" rectangle with the bar_fill face wired as its fillRect.
void Bar(engine::TreeBuilder& slider, const std::string& path);
// A text child named "Text" filling the button node, showing the translation of key at fontSize; path is
// the button's path from the template root.
void Caption(engine::TreeBuilder& button, const std::string& path, const char* key, engine::Vec2 size,
             int fontSize = 20);

}  // namespace ModePictures
