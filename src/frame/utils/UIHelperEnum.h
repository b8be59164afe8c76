/*
 * Groups the list layout enums in a class that cannot be instantiated; each numbers separately, so
 * LowerLeft is 4 for GridAlignment but 2 for HorizontalAlignment.
 */
#pragma once
// The alignments and start axes of the recycling lists.

class UIHelperEnum {
public:
    UIHelperEnum() = delete;

    enum class GridAlignment {
        UpperLeft = 0,
        UpperCenter = 1,
        UpperRight = 2,
        MiddleLeft = 3,
        LowerLeft = 4
    };
    enum class StartAxis { Horizontal = 0, Vertical = 1 };
    enum class HorizontalAlignment { UpperLeft = 0, MiddleLeft = 1, LowerLeft = 2 };
    enum class VerticalAlignment { UpperLeft = 0, UpperCenter = 1, UpperRight = 2 };
};
