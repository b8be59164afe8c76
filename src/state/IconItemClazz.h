#pragma once
// The class icon shown on equipment and gem cells.
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "state/HeroClass.h"

namespace engine {
class Image;
}

class IconItemClazz : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/ItemInfo/ItemIconClazz";

    // The class picture of the resource look-up (a neutral icon outside the five classes).
    void SetClass(HeroClass clazz);

    engine::Ref<engine::Image> m_ImageClazz;
};
