#include "heroes/PlayerAvatar.h"

#include <string>

#include "content/ResourceHelper.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"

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
        ShowObject(m_ImageAvatar.get(), true);
        m_ImageAvatar->SetSprite(ResourceHelper::LoadAvatarSprite(type, heroKey));
    }
    if (!m_GoTagLevel) return;
    const bool hasLevel = level >= 1;
    m_GoTagLevel->SetActive(hasLevel);
    if (m_TextLevel) m_TextLevel->SetText(hasLevel ? std::to_string(level) : std::string());
}

void PlayerAvatar::SetAvatarFrame(int frameId) {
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
