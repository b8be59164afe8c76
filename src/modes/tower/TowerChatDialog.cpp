/*
 * Drives a speech bubble that shows a random line and stays over a world point. Awake translates
 * the lines into two arrays, and SetPointChatDialog picks one, stores the point and starts the
 * opening animation. From then on Update projects the stored point through the main camera each
 * frame, while UpdatePosition changes only the point. Awake must have run before a line is picked,
 * or the bubble gets an empty text.
 */
#include "modes/tower/TowerChatDialog.h"

#include <array>
#include <string>

#include "engine/Camera.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/utils/Utils.h"

namespace {

// The bubble is placed on a canvas this many units high, centred on the screen.
constexpr float kCanvasHeight = 640.f;
constexpr float kPopSeconds = 0.2f;

// Relies on RandomInt leaving out its upper bound: eight lines need an index from 0 to 7. The
// result refers into the caller's array and is not a copy.
template <size_t N>
const std::string& PickLine(const std::array<std::string, N>& lines) {
    const int n = static_cast<int>(N);
    const int k = n >= 2 ? Utils::RandomInt(0, n) : 0;
    return lines[static_cast<size_t>(k)];
}

}  // namespace

// The child's name is joined straight onto path, so a path that is not empty must end with a
// slash.
void TowerChatDialog::Build(engine::TreeBuilder& b, const std::string& path) {
    b.Add<TowerChatDialog>();
    b.Ref(&TowerChatDialog::m_TextChat, path + "TextChat");
    b.Child("TextChat", [](engine::TreeBuilder& t) {
        t.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-16, -12});
        t.Add<engine::Text>([](engine::Text& text) {
            text.SetFontSize(20);
            text.SetAlignment(engine::TextAnchor::MiddleCenter);
            // The text is kept out of pointer hits, so it does not catch clicks itself.
            text.SetRaycastTarget(false);
        });
    });
}

namespace {

// The bubble's lines, in the order the arrays hold them.
constexpr std::array<const char*, 8> kTowerLineKeys = {"MISC_2_ARR_CHAT_TOWER_1", "MISC_2_ARR_CHAT_TOWER_2",
                                                       "MISC_2_ARR_CHAT_TOWER_3", "MISC_2_ARR_CHAT_TOWER_4",
                                                       "MISC_2_ARR_CHAT_TOWER_5", "MISC_2_ARR_CHAT_TOWER_6",
                                                       "MISC_2_ARR_CHAT_TOWER_7", "MISC_2_ARR_CHAT_TOWER_8"};
constexpr std::array<const char*, 2> kCampaignLineKeys = {"MISC_2_ARR_CHAT_CAMPAIGN_1",
                                                          "MISC_2_ARR_CHAT_CAMPAIGN_2"};

}  // namespace

// The loops run over the member arrays but also index the key arrays, so each pair must keep the
// same size. Texts are translated once here; a later language change does not reach them.
void TowerChatDialog::Awake() {
    for (size_t i = 0; i < m_ArrChatTower.size(); ++i)
        m_ArrChatTower[i] = I2LanguagesHelper::GetTranslation(kTowerLineKeys[i]);
    for (size_t i = 0; i < m_ArrChatCampaign.size(); ++i)
        m_ArrChatCampaign[i] = I2LanguagesHelper::GetTranslation(kCampaignLineKeys[i]);
}

void TowerChatDialog::Start() { m_Transform = engine::Ref<engine::Transform>(transform()); }

// The point is fixed in the world, so a moving camera changes its place on the screen even when
// nobody calls UpdatePosition.
void TowerChatDialog::Update() { MapToWordPoint(); }

// Only CHAT_TOWER selects the tower lines; every other value gets a campaign line.
void TowerChatDialog::LoadTextDialog(int type) {
    const std::string& line = type == CHAT_TOWER ? PickLine(m_ArrChatTower) : PickLine(m_ArrChatCampaign);
    if (m_TextChat) m_TextChat->SetText(line);
}

// The scale is reset to zero first so that the bubble grows from nothing each time it is used
// again. Placing it at once keeps it from starting at its former position until the next Update.
void TowerChatDialog::SetPointChatDialog(engine::Vec2 point, int type) {
    LoadTextDialog(type);
    m_PointWordToMap = point;
    transform()->SetLocalScale({0, 0, 0});
    engine::tween::Scale(transform(), engine::Vec3{1, 1, 1}, kPopSeconds).SetEase(engine::Ease::Linear);
    MapToWordPoint();
}

void TowerChatDialog::UpdatePosition(engine::Vec2 point) {
    m_PointWordToMap = point;
    MapToWordPoint();
}

// Both axes use the same scale, since the width is the aspect ratio times 640. On a 1280 by 640
// screen, the point (960, 480) gives x = 0.25 * 2 * 640 = 320 and y = 0.25 * 640 = 160. A size of
// zero or less returns the centre instead of dividing by it.
engine::Vec2 TowerChatDialog::CanvasPoint(engine::Vec3 screen, float width, float height) {
    if (width <= 0 || height <= 0) return {};
    return {(screen.x / width - 0.5f) * (width / height) * kCanvasHeight,
            (screen.y / height - 0.5f) * kCanvasHeight};
}

// Without a main camera the bubble stays where it was last placed.
void TowerChatDialog::MapToWordPoint() {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    const engine::Vec3 screen = camera->WorldToScreenPoint({m_PointWordToMap.x, m_PointWordToMap.y, 0});
    transform()->SetAnchoredPosition(CanvasPoint(screen, static_cast<float>(camera->pixelWidth()),
                                                 static_cast<float>(camera->pixelHeight())));
}
