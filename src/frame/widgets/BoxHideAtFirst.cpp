/*
 * Start reads the shown position before moving the box, because ShowBoxObjects later slides to
 * that saved point; without a hide point the box stays put.
 */
#include "frame/widgets/BoxHideAtFirst.h"

#include "frame/base/CanvasHelper.h"
#include "frame/widgets/TweenHelper.h"

void BoxHideAtFirst::Start() {
    if (!m_GoBoxObjects) return;
    m_PointShow = CanvasHelper::GetPosition(m_GoBoxObjects.get());
    if (m_GoPointHide)
        CanvasHelper::SetPosition(m_GoBoxObjects.get(), CanvasHelper::GetPosition(m_GoPointHide.get()));
}

void BoxHideAtFirst::ShowBoxObjects() {
    TweenHelper::MoveGameObject(m_GoBoxObjects.get(), m_PointShow, DURATION_SHOW);
}
