#pragma once
// Small builders shared by the built-in templates of the purchase and sweep dialogs, and how they read
// a number the player typed.
#include <charconv>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "engine/Types.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"

namespace DialogTemplates {

// A whole 32-bit number with optional blanks around it and an optional sign; nothing otherwise.
inline std::optional<int> ParseNumber(std::string_view text) {
    auto blank = [](char ch) { return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The node as a rectangle of that size at position from its parent's centre.
inline void Centred(engine::TreeBuilder& node, engine::Vec2 position, engine::Vec2 size) {
    node.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
}

// A text child at position (from the content's centre) of that size, not taking touches.
inline void TextChild(engine::TreeBuilder& parent, const std::string& name, engine::Vec2 position,
                      engine::Vec2 size, int fontSize = 24) {
    parent.Child(name, [=](engine::TreeBuilder& t) {
        t.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
        t.Add<engine::Text>([fontSize](engine::Text& text) {
            text.SetFontSize(fontSize);
            text.SetAlignment(engine::TextAnchor::MiddleCenter);
            text.SetRaycastTarget(false);
        });
    });
}

// An image child that takes no touches.
inline void ImageChild(engine::TreeBuilder& parent, const std::string& name, engine::Vec2 position,
                       engine::Vec2 size) {
    parent.Child(name, [=](engine::TreeBuilder& i) {
        i.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
        i.Add<engine::Image>([](engine::Image& image) { image.SetRaycastTarget(false); });
    });
}

// A button child; caption (when not empty) names a text child filling it.
inline void ButtonChild(engine::TreeBuilder& parent, const std::string& name, engine::Vec2 position,
                        engine::Vec2 size, const std::string& caption = "") {
    parent.Child(name, [=](engine::TreeBuilder& bt) {
        bt.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
        bt.Add<engine::Image>().Add<engine::Button>();
        if (!caption.empty()) TextChild(bt, caption, {0, 0}, size, 24);
    });
}

// A dialog over a dim backdrop that swallows touches: the root carries T (a BasePopup), wire adds the
// root's references and clicks, and fill builds the "Content" panel (the popup's animated part).
template <class T>
void RegisterDialog(const std::string& path, engine::Vec2 contentSize,
                    std::function<void(engine::TreeBuilder& root)> wire,
                    std::function<void(engine::TreeBuilder& content)> fill) {
    engine::Templates::Register(path, [=](engine::TreeBuilder& b) {
        FrameTemplates::FullScreenImage(b, {0, 0, 0, 0.6f});
        b.Add<T>();
        b.Ref(&T::m_GoContent, "Content");
        wire(b);
        b.Child("Content", [&](engine::TreeBuilder& content) {
            content.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, contentSize);
            Faces::Add(content, Faces::kPanel, true);
            fill(content);
        });
    });
}

}  // namespace DialogTemplates
