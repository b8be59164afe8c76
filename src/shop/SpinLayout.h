#pragma once
// The code-built layout shared by the two spin scenes: plain objects, texts and buttons, and the disk
// with its eight cells 45 degrees apart (cell i under the pointer at a disk angle of 90 - 45 i).
#include <functional>
#include <string>

#include "engine/Types.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine
class SpinDisk;

namespace SpinLayout {

engine::SceneObject* Ui(const std::string& name, engine::SceneObject* parent, engine::Vec2 position,
                        engine::Vec2 size);
engine::Text* Label(const std::string& name, engine::SceneObject* parent, engine::Vec2 position);
// A button whose click runs onClick.
engine::Button* Button(const std::string& name, engine::SceneObject* parent, engine::Vec2 position,
                       engine::Vec2 size, std::function<void()> onClick);
// The disk "SpinDisk" under parent, with its cells (item cells "Cell0" .. "Cell7"), jar text, jar animation
// and spins-left text.
SpinDisk* Disk(engine::SceneObject* parent, engine::Vec2 position);

}  // namespace SpinLayout
