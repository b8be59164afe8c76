/*
 * Shows a hero class icon on a view, creating it from a prefab only when it is first needed. The
 * caller owns the goIcon reference and passes the same one on later calls, so ShowOn can reuse,
 * hide or refill the icon.
 */
#include "state/items/IconItemClazz.h"

#include "content/ResourceHelper.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "frame/utils/UtilsScene.h"

void IconItemClazz::SetClass(HeroClass clazz) {
    if (m_ImageClazz) m_ImageClazz->SetSprite(ResourceHelper::LoadClassSprite(clazz));
}

void IconItemClazz::ShowOn(engine::Ref<engine::SceneObject>& goIcon, engine::SceneObject* parent,
                           HeroClass clazz, engine::Vec2 anchoredPosition, std::optional<engine::Vec2> size) {
    if (clazz == HeroClass::UNKNOWN) {
        if (goIcon) goIcon->SetActive(false);
        return;
    }
    if (!goIcon) {
        engine::SceneObject* made = Utils::LoadPrefabAndInstantiate(kTemplatePath, parent);
        // goIcon stays empty on failure, so the next call tries again.
        if (!made) return;
        goIcon = engine::Ref<engine::SceneObject>(made);
        made->transform()->SetAnchoredPosition(anchoredPosition);
        // Position and size are applied only at creation; later calls ignore both.
        if (size) made->transform()->SetSizeDelta(*size);
    }
    goIcon->SetActive(true);
    if (auto* icon = goIcon->Get<IconItemClazz>()) icon->SetClass(clazz);
}
