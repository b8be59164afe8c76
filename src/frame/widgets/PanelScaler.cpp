#include "frame/widgets/PanelScaler.h"

#include "frame/base/CanvasHelper.h"

void PanelScaler::SetPanelScale() {
    if (!m_GoBoxLogin) return;
    const float h = CanvasHelper::GetSize(m_GoBoxLogin.get()).y;
    const float canvasHeight = CanvasHelper::GetCanvasSize(m_GoCanvas.get()).y;
    if (h <= canvasHeight) return;
    const float s = canvasHeight / h - 0.1f;
    m_GoBoxLogin->transform()->SetLocalScale({s, s, 1});
}
