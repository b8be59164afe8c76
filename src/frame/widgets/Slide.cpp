#include "frame/widgets/Slide.h"

#include <memory>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GraphicRaycaster.h"
#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Shutdown.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "frame/settings/FeedbackTemplates.h"
#include "frame/utils/UtilsScene.h"

engine::Ref<Slide> Slide::m_Instance;

namespace {

std::shared_ptr<const engine::Template>& Prefab() {
    static std::shared_ptr<const engine::Template> prefab;
    static const bool registered = [] {
        engine::RegisterShutdownHook([] {
            Prefab().reset();
            Slide::m_Instance.reset();
        });
        return true;
    }();
    (void)registered;
    return prefab;
}

// Banners sort above the popups a scene can open (popups take 101, 201, ...).
constexpr int kBannerSortingOrder = 20000;

}  // namespace

engine::SceneObject* Slide::ShowSlide(const std::string& text) {
    std::shared_ptr<const engine::Template>& prefab = Prefab();
    if (!prefab) prefab = Utils::LoadPrefab(kTemplatePath);
    if (!prefab) return nullptr;
    engine::SceneObject* go =
        engine::Instantiate(prefab, engine::SceneObject::Find("NetworkController"), false);
    if (Slide* slide = go->Get<Slide>()) slide->SetText(text);
    return go;
}

void Slide::SetText(const std::string& text) {
    if (m_Text) m_Text->SetText(text);
}

void Slide::OnClickClose() { engine::Destroy(sceneObject()); }

void Slide::Awake() {
    if (!m_Instance)
        m_Instance = this;
    else
        engine::Destroy(sceneObject());
    // Under the persistent network object the banner survives with it; only a banner without a
    // parent needs marking (marking a child would pull it out from under its parent).
    if (!sceneObject()->parent()) engine::DontDestroyOnLoad(sceneObject());
    if (m_Text) m_TextRectTransform = m_Text->transform();
}

void Slide::Update() {
    if (m_TextRectTransform) {
        engine::Transform* rt = m_TextRectTransform.get();
        engine::Vec3 p = rt->localPosition();
        p.x -= m_Speed;
        rt->SetLocalPosition(p);
        if (rt->position().x < -rt->rect().width) {
            engine::Destroy(sceneObject());
            return;
        }
    }
    if (engine::SceneManager::GetActiveScene().name() == "BattleScene") engine::Destroy(sceneObject());
}

void Slide::RegisterTemplate() {
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        b.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        b.Add<engine::Canvas>([](engine::Canvas& c) {
            c.SetOverrideSorting(true);
            c.SetSortingOrder(kBannerSortingOrder);
        });
        b.Add<engine::GraphicRaycaster>().Add<Slide>();
        b.Ref(&Slide::m_Text, "Strip/Text");
        FeedbackTemplates::BindClickToRoot(b, "Strip/ButtonClose", &Slide::OnClickClose);
        // A strip across the top of the screen; the text starts just past its right edge.
        b.Child("Strip", [](engine::TreeBuilder& strip) {
            strip.Rect({0, 1}, {1, 1}, {0.5f, 1}, {0, -8}, {0, 48});
            strip.Add<engine::Image>([](engine::Image& image) {
                image.SetColor({0, 0, 0, 0.6f});
                image.SetRaycastTarget(false);
            });
            strip.Child("Text", [](engine::TreeBuilder& t) {
                t.Rect({1, 0.5f}, {1, 0.5f}, {0, 0.5f}, {0, 0}, {900, 40});
                t.Add<engine::Text>([](engine::Text& text) {
                    text.SetFontSize(26);
                    text.SetAlignment(engine::TextAnchor::MiddleLeft);
                    text.SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
                    text.SetRaycastTarget(false);
                });
            });
            strip.Child("ButtonClose", [](engine::TreeBuilder& close) {
                close.Rect({1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-4, 0}, {40, 40});
                close.Add<engine::Image>().Add<engine::Button>();
            });
        });
    });
}
