#include "frame/widgets/FadeUI.h"

void FadeUI::OnPointerEnter(const engine::PointerEvent&) { Fade(value); }

void FadeUI::OnPointerExit(const engine::PointerEvent&) { Fade(1); }
