#pragma once
// A canvas skeleton that loops one decoration: LoadAndPlay loads "Spine/" + m_PathSpine and loops
// m_AnimationName (the skeleton's first animation when empty) at the component time scale m_TimeScale.
#include <string>

#include "frame/widgets/SpineObject.h"

class SpineDecorObject : public SpineObject {
public:
    static constexpr const char* PATH_SPINE_ASSET = "Spine/";

    void Start() override;
    // A missing skeleton logs "Invalid decor spine: " + path and plays nothing.
    void LoadAndPlay();

    float m_TimeScale = 1;
    float m_Scale = 1;
    std::string m_PathSpine;
    std::string m_AnimationName;
};
