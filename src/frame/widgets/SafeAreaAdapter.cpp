#include "frame/widgets/SafeAreaAdapter.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "frame/base/CanvasHelper.h"
#include "frame/utils/UtilsScene.h"

namespace {

// The move per anchor as factors of the scaled paddings: x = left·L + right·R, y = top·T + bottom·B.
struct AnchorMove {
    AnchorType anchor;
    float left, right, top, bottom;
};

constexpr AnchorMove kMoves[] = {
    {AnchorType::TOP_LEFT, 1, 0, -1, 0},   {AnchorType::TOP_RIGHT, 0, -1, -1, 0},
    {AnchorType::BOTTOM_LEFT, 1, 0, 0, 1}, {AnchorType::BOTTOM_RIGHT, 0, -1, 0, 1},
    {AnchorType::LEFT, 1, 0, 0, 0},        {AnchorType::RIGHT, 0, -1, 0, 0},
    {AnchorType::TOP, 0, 0, -1, 0},        {AnchorType::BOTTOM, 0, 0, 0, 1},
};

}  // namespace

void SafeAreaAdapter::Start() { DoIt(); }

void SafeAreaAdapter::DoIt() {
    engine::Canvas* canvas = m_Canvas.get();
    if (!canvas) {
        engine::SceneObject* top = CanvasHelper::GetCanvas();
        canvas = top ? top->Get<engine::Canvas>() : nullptr;
    }
    if (!canvas || m_AnchorType == AnchorType::NONE || !transform()->IsRect()) return;
    auto it = std::find_if(std::begin(kMoves), std::end(kMoves),
                           [this](const AnchorMove& m) { return m.anchor == m_AnchorType; });
    if (it == std::end(kMoves)) return;

    const PaddingInfo padding = Utils::CalculateSafePadding(canvas->size());
    const float l = padding.m_Left * PADDING_FACTOR;
    const float r = padding.m_Right * PADDING_FACTOR;
    const float t = padding.m_Top * PADDING_FACTOR;
    const float b = padding.m_Bottom * PADDING_FACTOR;
    const engine::Vec2 move{it->left * l + it->right * r, it->top * t + it->bottom * b};
    transform()->SetAnchoredPosition(transform()->anchoredPosition() + move);
}
