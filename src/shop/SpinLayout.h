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
// A centred text (of the default size unless fontSize is given).
engine::Text* Label(const std::string& name, engine::SceneObject* parent, engine::Vec2 position,
                    int fontSize = 0);
// The size of a count the player reads at a glance (tickets, Pelk).
inline constexpr int kCountFont = 24;
// A currency icon (a sprite of the "IconCurrency" atlas) that names what the count beside it counts.
void Icon(const std::string& name, engine::SceneObject* parent, engine::Vec2 position, const char* sprite);
inline constexpr const char* kPelkIcon = "icon_token_pelk";
inline constexpr const char* kTicketIcon = "icon_chip";
// A button whose click runs onClick.
engine::Button* Button(const std::string& name, engine::SceneObject* parent, engine::Vec2 position,
                       engine::Vec2 size, std::function<void()> onClick);
// The disk "SpinDisk" under parent, with its cells (item cells "Cell0" .. "Cell7"), jar text, jar animation
// and spins-left text.
SpinDisk* Disk(engine::SceneObject* parent, engine::Vec2 position);

}  // namespace SpinLayout
