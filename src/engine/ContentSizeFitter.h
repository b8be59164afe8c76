#pragma once
// Sizes its own rectangle to its layout sizes (those of the object's group, texts, images and
// LayoutElement): per axis, left alone, set to the min size or to the preferred size. The anchors
// stay; the pivot is the point that stays put.
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Transform.h"

namespace engine {

class ContentSizeFitter : public Behaviour {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    ContentSizeFitter() = default;
    ContentSizeFitter(const ContentSizeFitter& other) = default;

    FitMode horizontalFit() const { return m_horizontalFit; }
    void SetHorizontalFit(FitMode m);
    FitMode verticalFit() const { return m_verticalFit; }
    void SetVerticalFit(FitMode m);

    // Layout pass internals: applies the fit along one axis.
    void SetLayout(Transform::Axis axis);

    void OnEnable() override;
    std::unique_ptr<Component> Clone(CloneMap& map) const override;

private:
    void MarkDirty();

    FitMode m_horizontalFit = FitMode::Unconstrained;
    FitMode m_verticalFit = FitMode::Unconstrained;
};

}  // namespace engine
