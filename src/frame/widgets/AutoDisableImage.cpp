/*
 * Looks the image up at start; an object without one is left alone.
 */
#include "frame/widgets/AutoDisableImage.h"

#include "engine/Image.h"
#include "engine/SceneObject.h"

void AutoDisableImage::Start() {
    if (auto* image = sceneObject()->Get<engine::Image>()) image->SetEnabled(false);
}
