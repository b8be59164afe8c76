#pragma once
// Small view helpers the event widgets share: show or hide an optional part, set an optional text,
// read a whole number from the service's text, show the picture an event names, and the action look of
// the seven-day rows.
#include <charconv>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"

namespace EventViews {

inline void Show(const engine::Ref<engine::SceneObject>& go, bool on) {
    if (go) go->SetActive(on);
}
template <class T>
void Show(const engine::Ref<T>& part, bool on) {
    if (part) part->sceneObject()->SetActive(on);
}
inline void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

// The whole text as a 64-bit whole number; nothing for anything else (blanks, signs, fractions).
inline std::optional<int64_t> WholeNumber(const std::string& text) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// The picture the service named at path on image. Where it names none (an empty path), the image
// shows face in its place (a house face, Faces.h), or hides when face is empty.
void ShowEventPicture(engine::Image* image, const std::string& path,
                      std::shared_ptr<const engine::Sprite> sprite, std::string_view face = {});
template <class T>
void ShowEventPicture(const engine::Ref<T>& image, const std::string& path,
                      std::shared_ptr<const engine::Sprite> sprite, std::string_view face = {}) {
    ShowEventPicture(image.get(), path, std::move(sprite), face);
}

// An action caption in its colour and the button sprite: open "#4B2616" on sprite 3 (yellow),
// closed "#393939" on sprite 1 (grey).
void ShowActionLook(const engine::Ref<engine::Text>& label, const engine::Ref<engine::Image>& button,
                    const std::string& caption, bool open);

}  // namespace EventViews
