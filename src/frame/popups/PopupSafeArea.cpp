/*
 * Places two markers at the corners of the safe area and prints the padding details. ShowUp
 * creates the popup and passes the canvas size to Calculate, which can be called again to place
 * the markers anew.
 */
#include "frame/popups/PopupSafeArea.h"

#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Text.h"
#include "frame/base/CanvasHelper.h"
#include "frame/pools/PaddingInfo.h"
#include "frame/utils/UtilsScene.h"

PopupSafeArea* PopupSafeArea::ShowUp(engine::Vec2 canvasSize) {
    engine::SceneObject* go = Utils::LoadPrefabAndInstantiate(kTemplatePath, CanvasHelper::GetCanvas());
    PopupSafeArea* popup = go ? go->Get<PopupSafeArea>() : nullptr;
    if (popup) popup->Calculate(canvasSize);
    return popup;
}

void PopupSafeArea::Calculate(engine::Vec2 canvasSize) {
    const PaddingInfo padding = Utils::CalculateSafePadding(canvasSize);
    // The design is 640 units high; its width follows the screen's shape.
    const int height = engine::Screen::height();
    // The 640.0 keeps the division fractional: a 1280 x 720 screen gives 1137.78, cut to 1137,
    // with a half width of 568. A height of 0 yields 0 instead of a division by zero.
    const int designWidth = height > 0 ? static_cast<int>(engine::Screen::width() * 640.0 / height) : 0;
    const int halfWidth = designWidth / 2;
    // Positions count from the canvas centre, y upwards. With that half width, a left padding of
    // 40 gives x = -528, and a top padding of 30 gives y = 290.
    if (m_GoTopLeft)
        CanvasHelper::SetPosition(m_GoTopLeft.get(),
                                  {static_cast<float>(static_cast<int>(padding.m_Left - halfWidth)),
                                   static_cast<float>(static_cast<int>(320 - padding.m_Top))});
    if (m_GoBottomRight)
        CanvasHelper::SetPosition(m_GoBottomRight.get(),
                                  {static_cast<float>(static_cast<int>(halfWidth - padding.m_Right)),
                                   static_cast<float>(static_cast<int>(padding.m_Bottom - 320))});
    if (m_Text) m_Text->SetText(padding.m_StrDebug);
}

void PopupSafeArea::ButtonCloseClick() { engine::Destroy(sceneObject()); }
