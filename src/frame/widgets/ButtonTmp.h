#pragma once
// Describes one dialog button: its skin (a TypeButton), caption, caption colour and action.
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/Types.h"

namespace engine {
class Sprite;
}

// Sprites of the dialog-button table, small and medium per colour.
enum class TypeButton : int {
    GRAY_SM = 0,
    GRAY_MD = 1,
    YELLOW_SM = 2,
    YELLOW_MD = 3,
    BLUE_SM = 4,
    BLUE_MD = 5,
    RED_SM = 6,
    RED_MD = 7,
};

class ButtonTmp {
public:
    static constexpr int GRAY = 0;
    static constexpr int YELLOW = 2;
    static constexpr int BLUE = 4;
    static constexpr int RED = 6;

    ButtonTmp(int type, std::string text, std::function<void()> action)
        : m_Type(type), m_text(std::move(text)), m_action(std::move(action)) {}

    int m_Type = GRAY;
    std::string m_text;
    std::function<void()> m_action;
    engine::Color m_colorText = engine::Color::white();
};

class ButtonManeger {
public:
    // Reads "TableObj/ButtonImg" on every call; null when the table or the sprite is missing.
    static std::shared_ptr<engine::Sprite> LoadSpite(int type);
};
