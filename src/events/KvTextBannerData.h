#pragma once
// One styled caption line of an event banner, and the reader of the banner text the service sends:
// a JSON array of line objects, or an array whose first element is a string holding that array.
#include <optional>
#include <string>
#include <vector>

#include "engine/Types.h"

namespace KvEvent {

// Left, right, top, bottom.
struct BannerPadding {
    int left = 0, right = 0, top = 0, bottom = 0;
    bool operator==(const BannerPadding&) const = default;
};

class KvTextBannerData {
public:
    // The outline colour meaning "no outline".
    static constexpr engine::Color kNoOutline{0.5f, 0.5f, 0.5f, 1};

    KvTextBannerData() = default;
    KvTextBannerData(std::string text, std::string fontName, engine::Vec2 pos, engine::Color colorOutline)
        : m_FontName(std::move(fontName)),
          m_TextBanner(std::move(text)),
          m_Pos(pos),
          m_ColorOutline(colorOutline) {}

    std::string m_FontName;
    std::string m_TextBanner;
    engine::Vec2 m_Pos;
    engine::Color m_ColorOutline = kNoOutline;
    std::string m_BgrImageName;
    std::optional<BannerPadding> m_Padding;

    // The lines of a banner text, in order; none for anything unreadable.
    static std::vector<KvTextBannerData> ParseTextBannerData(const std::string& dataTextBanner);
    // "#RGB", "#RRGGBB", "#RGBA" or "#RRGGBBAA"; nullopt otherwise.
    static std::optional<engine::Color> ParseHtmlColor(const std::string& text);
    void PrintBannerData() const;
};

}  // namespace KvEvent
