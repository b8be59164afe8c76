#pragma once
// One caption line of an event banner on the built-in line template: text with line breaks, an
// optional outline, its place, font and framed background. Fonts and backgrounds named by the service
// are resource keys: an unsafe name is refused (one log line) and the template's font or no background
// stays.
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Font;
class HorizontalLayoutGroup;
class Image;
class Outline;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

namespace KvEvent {

class KvTextBannerData;

class KvTextBannerUI : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/KvEvent/KvTextBannerEvent";
    static constexpr const char* kBackgroundFolder = "Images/GameEvent/TextBanner/";

    static void RegisterTemplate();

    // Clears tfParent and adds one line per record of the banner text; nothing without a parent.
    static void GenTextBanner(engine::SceneObject* tfParent, const std::string& dataTextBanner);
    static KvTextBannerUI* LoadPrefabText(const KvTextBannerData& data, engine::SceneObject* parrent);
    // The built-in font "Fonts/" + name, else "Fonts/NewFont/" + name; null for none or an unsafe name.
    static std::shared_ptr<const engine::Font> LoadFont(const std::string& fontName);
    // Fonts are kept in the resources as handles of this type.
    using FontHandle = std::shared_ptr<const engine::Font>;

    void SetData(const KvTextBannerData& data);

    engine::Ref<engine::Text> m_TxtBanner;
    engine::Ref<engine::Image> m_ImageBgr;
    engine::Ref<engine::HorizontalLayoutGroup> m_BgrLayout;
    engine::Ref<engine::Outline> m_Outline;
    engine::Ref<engine::Transform> m_RectTransform;

    void Awake() override;
};

}  // namespace KvEvent
