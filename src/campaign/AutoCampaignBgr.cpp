/*
 * Lays map parts edge to edge and recycles them as the view moves on. m_LastPartPosition is the
 * shared cursor: InitMap and CheckMap both place a part there and then advance it by the part's
 * width, which keeps the row free of gaps. Start sets the cursor, builds the row and only then
 * creates the timer that runs CheckMap. The camera is read here but not moved. The boat is
 * independent of the map and just runs a tween.
 */
#include "campaign/AutoCampaignBgr.h"

#include <array>

#include "campaign/CampaignShowTemplates.h"
#include "engine/Camera.h"
#include "engine/Collider2D.h"
#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "frame/timers/ActionRepeatTimer.h"
#include "frame/utils/Utils.h"
#include "frame/utils/UtilsScene.h"

using CampaignShowTemplates::Join;

namespace {

constexpr std::array<const char*, 4> kBackgrounds = {"bgr_auto", "bgr_auto_1", "bgr_auto_2", "bgr_auto_3"};

}  // namespace

// GetPosition and SetPosition use this pointer without a test, so Awake has to run before either
// is called.
void AutoMapPart::Awake() { m_Transform = transform(); }

engine::Vec2 AutoMapPart::GetSize() const {
    const engine::BoxCollider2D* box = m_BoxCollider.get();
    return box ? box->size() : engine::Vec2{1, 1};
}

engine::Vec2 AutoMapPart::GetPosition() const {
    const engine::Vec3 p = m_Transform->localPosition();
    return {p.x, p.y};
}

void AutoMapPart::SetPosition(engine::Vec2 pos) { m_Transform->SetLocalPosition({pos.x, pos.y, 0}); }

void AutoMapPart::SetSpriteBgr(std::shared_ptr<const engine::Sprite> sprite) {
    if (engine::SpriteRenderer* renderer = m_SpriteRendererBgr.get()) renderer->SetSprite(std::move(sprite));
}

// Defined here because the header only forward-declares ActionRepeatTimer, and the unique_ptr
// member needs the complete type to delete it.
AutoCampaignBgr::AutoCampaignBgr() = default;
AutoCampaignBgr::~AutoCampaignBgr() = default;

void AutoCampaignBgr::Build(engine::TreeBuilder& b, const std::string& path) {
    b.Add<AutoCampaignBgr>();
    b.Child("Camera", [](engine::TreeBuilder& c) {
        c.Position({0, 0, -10});
        // 3.2 is half the 6.4 height of a part.
        c.Add<engine::Camera>([](engine::Camera& camera) { camera.SetOrthographicSize(3.2f); });
    });
    b.Ref(&AutoCampaignBgr::m_Camera, Join(path, "Camera"));
}

void AutoCampaignBgr::RegisterTemplates() {
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) { Build(b, ""); });
    engine::Templates::Register(AutoMapPart::kTemplatePath, [](engine::TreeBuilder& b) {
        b.Add<AutoMapPart>();
        b.Add<engine::SpriteRenderer>();
        b.Add<engine::BoxCollider2D>([](engine::BoxCollider2D& box) { box.SetSize({12.8f, 6.4f}); });
        // The empty path points at the part's own object, where both components were just added.
        b.Ref(&AutoMapPart::m_SpriteRendererBgr, "").Ref(&AutoMapPart::m_BoxCollider, "");
    });
}

void AutoCampaignBgr::Start() {
    // The first part is centred half a width left of the origin. With a width of 12.8 the three
    // parts stand at -6.4, 6.4 and 19.2, and the cursor ends at 32.
    m_LastPartPosition = {-m_PartSize.x / 2, m_yOffset};
    if (engine::SceneObject* sample = m_GoMapPart.get()) engine::Destroy(sample);
    InitMap();
    m_TimerCheckMap = std::make_unique<ActionRepeatTimer>(0.1f, [this] { CheckMap(); });
}

void AutoCampaignBgr::Update() {
    if (m_TimerCheckMap) m_TimerCheckMap->UpdateTimer(engine::Time::deltaTime());
}

void AutoCampaignBgr::InitMap() {
    // The index relies on RandomInt leaving out its upper bound. One picture is drawn for the
    // whole row, so neighbouring parts match.
    const char* name =
        kBackgrounds[static_cast<size_t>(Utils::RandomInt(0, static_cast<int>(kBackgrounds.size())))];
    auto sprite = Utils::createSprite(std::string("Images/Campaign/") + name);
    auto tpl = engine::Resources::LoadTemplate(AutoMapPart::kTemplatePath);
    if (!tpl) return;
    for (int i = 0; i < NUM_PART; ++i) {
        engine::SceneObject* go = engine::Instantiate(tpl, sceneObject());
        AutoMapPart* part = go ? go->Get<AutoMapPart>() : nullptr;
        if (!part) continue;
        part->SetSpriteBgr(sprite);
        part->SetPosition(m_LastPartPosition);
        // Advanced only after a part was placed, so a failed instance leaves no hole.
        m_LastPartPosition.x += part->GetSize().x;
        m_LstGoMapPart.emplace_back(part);
    }
}

// Positions are local while the screen edge is in world space, so the comparison holds for a root
// at x 0 without scaling.
void AutoCampaignBgr::CheckMap() {
    engine::Camera* camera = m_Camera.get();
    if (!camera) return;
    // Depth 10 is the distance from the camera at z -10 to the parts at z 0.
    const float left = camera->ScreenToWorldPoint({0, static_cast<float>(engine::Screen::height()), 10}).x;
    for (const auto& ref : m_LstGoMapPart) {
        AutoMapPart* part = ref.get();
        if (!part) continue;
        const engine::Vec2 size = part->GetSize();
        // A part is kept until its right edge has passed the screen's left edge: one at -6.4 ends
        // at 0, and once the edge is beyond 0 it moves to 32 and the cursor to 44.8.
        if (part->GetPosition().x + size.x / 2 >= left) continue;
        part->SetPosition(m_LastPartPosition);
        m_LastPartPosition.x += size.x;
    }
}

void BoatMerry::RegisterTemplate() {
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {120, 80});
        // Keeps the boat from catching taps meant for what lies under it.
        b.Add<engine::Image>([](engine::Image& image) { image.SetRaycastTarget(false); });
        b.Add<BoatMerry>();
    });
}

void BoatMerry::SetPosition(engine::Vec2 pos) { transform()->SetAnchoredPosition(pos); }

void BoatMerry::Travel(engine::Vec2 point1, engine::Vec2 point2, float duration) {
    SetPosition(point1);
    engine::tween::AnchoredMove(transform(), point2, duration).SetEase(engine::Ease::Linear);
}
