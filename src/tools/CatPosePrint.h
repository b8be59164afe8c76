#pragma once
// Writes the pose of a posed cat rig when it starts: every active layer below the rig that has a
// renderer, ordered by sorting order, as {"slot","x","y","angle","scaleX","scaleY"} with every number
// rounded to 2 decimals (halves to even) and written as a text, one line in "CatPose<poseID>.txt" of
// the export folder. The picture composition reads such a file as its pose list.
#include <string>

#include "engine/Behaviour.h"

class CatPosePrint : public engine::Behaviour {
public:
    static constexpr const char* kSceneName = "CatPosePrint";

    int poseID = 0;

    // The scene "CatPosePrint": the tools' built-in cat rig (see ToolGenImage) printed as pose 1.
    static void RegisterScene();

    void Start() override;
    // The pose line of the rig under this object (moved to the origin first).
    std::string PoseText();
    // value rounded to 2 decimals, halves to even, in its shortest text ("1.5", "-0.12", "3").
    static std::string Round2(double value);
};
