#pragma once
// Rich-text tags for the engine's Text: making them and stripping them.
#include <string>
#include <string_view>
#include <vector>

class UIText {
public:
    // <color="colorHTMLformat">source</color>
    static std::string StringColor(std::string_view source, std::string_view colorHTMLformat);
    // <size=fontSize>source</size>
    static std::string StringSize(std::string_view source, int fontSize);
    static std::string StringBoldface(std::string_view source);
    static std::string StringItalics(std::string_view source);
    // Line breaks trimmed from both ends, then every run of white space made one space.
    static std::string CleanString(std::string_view dirtyString);

    static std::string StripBoldTag(std::string_view p);
    static std::string StripItalicsTag(std::string_view p);
    static std::string StripColorTag(std::string_view p);
    static std::string StripSizeTag(std::string_view p);
    // Bold, italics, colour and size tags stripped, in that order.
    static std::string StripHTMLTags(std::string_view p);
    // Drops the tags "<" + start ... ">" and "<" + end ... ">" (start "b>", end "/b>": <b>Hi</b> -> Hi).
    // A "<" seen inside such a tag is dropped too, up to the next ">".
    static std::string StripTag(std::string_view p, std::string_view start, std::string_view end);
    // The first two colour tags, opening or closing, with their brackets ("<color=#ff0000>", "</color>").
    static std::vector<std::string> getValueTagColor(std::string_view p);
};

// The same tags in the canvas-text spelling (colour without quotes).
class TextFormatHelper {
public:
    static std::string GenCanvasColorText(std::string_view text, std::string_view color);
    static std::string GenCanvasSizeText(std::string_view text, int size);
    static std::string GenCanvasItalicText(std::string_view text);
};
