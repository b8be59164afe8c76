#pragma once
// The class icon shown on equipment and gem cells.
#include <optional>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Types.h"
#include "state/models/HeroClass.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine

class IconItemClazz : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/ItemInfo/ItemIconClazz";

    // The class picture of the resource look-up (a neutral icon outside the five classes).
    void SetClass(HeroClass clazz);
    // A view's class icon: for a class other than UNKNOWN it is made from the template under parent the
    // first time (at anchoredPosition, resized when size is given), shown and given the class; UNKNOWN
    // hides an existing icon.
    static void ShowOn(engine::Ref<engine::SceneObject>& goIcon, engine::SceneObject* parent, HeroClass clazz,
                       engine::Vec2 anchoredPosition, std::optional<engine::Vec2> size = std::nullopt);

    engine::Ref<engine::Image> m_ImageClazz;
};
