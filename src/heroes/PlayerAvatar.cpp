/*
 * Fills the avatar widget and builds its tree. SetAvatar stores the key it is given in m_AvatarId,
 * and SetAvatarFrame reads that id to decide whether a frame is shown. BuildChild creates the
 * child objects and links them by path to the fields that the setters change. The setters check
 * those fields before use, so a widget lacking one of the parts still updates the others.
 */
#include "heroes/PlayerAvatar.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "content/ResourceHelper.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/Faces.h"
#include "frame/popups/DialogTemplates.h"

namespace {
// Hero-head avatars use kind keys, which are all larger; only picture avatars wear frames.
constexpr int kLastFramedAvatarId = 10;

void ShowObject(engine::Graphic* graphic, bool on) {
    if (graphic) graphic->sceneObject()->SetActive(on);
}
}  // namespace

void PlayerAvatar::SetAvatar(int type, int heroKey, int level) {
    m_AvatarId = heroKey;
    if (m_ImageAvatar) {
        // SetEmpty hides the picture object, so it is switched on again before a new sprite is
        // set.
        ShowObject(m_ImageAvatar.get(), true);
        m_ImageAvatar->SetSprite(ResourceHelper::LoadAvatarSprite(type, heroKey));
    }
    // The level text is a child of the tag, so without a tag there is nothing more to fill. Level
    // 0 or below hides the tag and clears its text.
    if (!m_GoTagLevel) return;
    const bool hasLevel = level >= 1;
    m_GoTagLevel->SetActive(hasLevel);
    if (m_TextLevel) m_TextLevel->SetText(hasLevel ? std::to_string(level) : std::string());
}

void PlayerAvatar::SetAvatarFrame(int frameId) {
    // Id 10 still gets a frame and 11 does not. The initial id of -1 counts as framed too.
    if (m_AvatarId > kLastFramedAvatarId) {
        ShowObject(m_ImageFrame.get(), false);
        return;
    }
    ShowObject(m_ImageFrame.get(), true);
    auto [frame, background] = ResourceHelper::LoadAvatarFrameSprites(frameId);
    if (m_ImageFrame) m_ImageFrame->SetSprite(std::move(frame));
    if (m_ImageFrameBackground) {
        m_ImageFrameBackground->SetSprite(std::move(background));
        m_ImageFrameBackground->SetNativeSize();
    }
}

void PlayerAvatar::SetEmpty() {
    ShowObject(m_ImageAvatar.get(), false);
    if (m_TextLevel) m_TextLevel->SetText("");
}

void PlayerAvatar::SetActiveFrame(bool on) { ShowObject(m_ImageFrame.get(), on); }

void PlayerAvatar::OnClick() {
    if (m_ClickCb) m_ClickCb();
}

void PlayerAvatar::BuildChild(engine::TreeBuilder& parent, const std::string& path, engine::Vec2 position,
                              float size) {
    using DialogTemplates::ImageChild;
    using DialogTemplates::TextChild;
    parent.Child("PlayerAvatar", [&](engine::TreeBuilder& a) {
        a.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, {size, size}).Add<PlayerAvatar>();
        // Paths run from the template root, not from this child: with path "Content/PlayerAvatar/"
        // the last one is "Content/PlayerAvatar/TagLevel/TextLevel". The names must match the
        // children added below.
        a.Ref(&PlayerAvatar::m_ImageFrameBackground, path + "ImageFrameBackground")
            .Ref(&PlayerAvatar::m_ImageAvatar, path + "ImageAvatar")
            .Ref(&PlayerAvatar::m_ImageFrame, path + "ImageFrame")
            .Ref(&PlayerAvatar::m_GoTagLevel, path + "TagLevel")
            .Ref(&PlayerAvatar::m_TextLevel, path + "TagLevel/TextLevel");
        // The picture sits inside the frame; the level tag on the lower left corner.
        const float picture = size * 0.84f;
        // For size 100 the picture is 84 wide, the tag 37 x 28 and the text size 18 (28 * 0.65 =
        // 18.2, cut). For size 40 the tag is 11.2 high, which gives 7, raised to the minimum of
        // 10.
        const engine::Vec2 tagSize{size * 0.37f, size * 0.28f};
        // Plain faces until a frame and a picture are set.
        auto face = [&](const char* name, engine::Vec2 box, std::string_view look) {
            a.Child(name, [&](engine::TreeBuilder& i) {
                i.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, box);
                Faces::Add(i, look);
            });
        };
        face("ImageFrameBackground", {size, size}, Faces::kFrameBack);
        ImageChild(a, "ImageAvatar", {0, 0}, {picture, picture});
        face("ImageFrame", {size, size}, Faces::kFrame);
        a.Child("TagLevel", [&](engine::TreeBuilder& tag) {
            tag.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-size * 0.33f, -size * 0.33f}, tagSize);
            Faces::Add(tag, Faces::kTag);
            // The number at a size the tag's height holds (small avatars have small tags).
            TextChild(tag, "TextLevel", {0, 0}, tagSize,
                      std::clamp(static_cast<int>(tagSize.y * 0.65f), 10, 18));
        });
    });
}
