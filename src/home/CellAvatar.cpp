/*
 * Shows one entry of an avatar picker, either an avatar or a frame, and reports taps on it.
 * SetAvatarInfo keeps a shared pointer to the entry and switches the pictures to suit its kind.
 * OnClick writes the check mark into that same entry, so the mark is still there when the entry is
 * drawn again.
 */
#include "home/CellAvatar.h"

#include <string_view>

#include "content/ResourceHelper.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "state/items/ItemAvatar.h"

void CellAvatar::SetAvatarInfo(std::shared_ptr<ItemAvatar> avtInfo, bool) {
    m_AvatarInfo = std::move(avtInfo);
    if (!m_AvatarInfo) return;
    const ItemAvatar& item = *m_AvatarInfo;
    auto show = [](const engine::Ref<engine::Image>& image, bool on) {
        if (image) image->sceneObject()->SetActive(on);
    };
    // Both branches set the visibility of the avatar, the frame and the border, so a cell reused
    // for the other kind does not keep the earlier look.
    if (item.m_IsAvatarFrame) {
        show(m_ImageAvatarFrame, true);
        show(m_ImageAvatar, false);
        if (m_ActiveBoder) m_ActiveBoder->SetActive(false);
        auto [frame, background] = ResourceHelper::LoadAvatarFrameSprites(item.m_ItemKey);
        if (m_ImageAvatarFrame) m_ImageAvatarFrame->SetSprite(frame);
        if (m_ImageAvatarFrameBackground) m_ImageAvatarFrameBackground->SetSprite(background);
    } else {
        show(m_ImageAvatar, true);
        // Type 1 pictures are looked up by item key, other types by spine id: key 5 with spine id
        // 9 gives 5 for type 1 and 9 for type 2.
        const int key = item.m_Type == 1 ? item.m_ItemKey : item.m_SpineId;
        if (m_ImageAvatar) m_ImageAvatar->SetSprite(ResourceHelper::LoadAvatarSprite(item.m_Type, key));
        if (m_ImageAvatarFrame)
            m_ImageAvatarFrame->SetSprite(ResourceHelper::LoadAvatarFrameSprites(0).first);
        show(m_ImageAvatarFrame, false);
        if (m_ActiveBoder) m_ActiveBoder->SetActive(true);
    }
    if (m_GoCheck) m_GoCheck->SetActive(item.m_Check);
}

void CellAvatar::OnClick() {
    if (!m_AvatarInfo) return;
    // Marks this entry and clears no other; a single choice needs the listener to uncheck the
    // previous one.
    m_AvatarInfo->m_Check = true;
    if (m_GoCheck) m_GoCheck->SetActive(true);
    if (!m_ClickCallback) return;
    // Local copies keep the function and the entry alive during the call, even if the listener
    // gives this cell new data or a new callback, or destroys it.
    ClickCallback callback = m_ClickCallback;
    auto item = m_AvatarInfo;
    callback(item);
}

void CellAvatar::RegisterTemplate() {
    using namespace DialogTemplates;
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {110, 110});
        b.Add<engine::Image>().Add<engine::Button>().Add<CellAvatar>();
        // These names refer to children added further down, so both places must be changed
        // together.
        b.Ref(&CellAvatar::m_ImageAvatarFrameBackground, "FrameBackground")
            .Ref(&CellAvatar::m_ImageAvatar, "ImageAvatar")
            .Ref(&CellAvatar::m_ImageAvatarFrame, "ImageAvatarFrame")
            .Ref(&CellAvatar::m_ActiveBoder, "Border")
            .Ref(&CellAvatar::m_GoCheck, "Check");
        // Plain faces until the avatar's own frame and background are shown.
        struct Look {
            const char* name;
            std::string_view face;
            engine::Vec2 at, size;
        };
        auto look = [&b](const Look& l) {
            b.Child(l.name, [l](engine::TreeBuilder& i) {
                i.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, l.at, l.size);
                Faces::Add(i, l.face);
            });
        };
        look({"FrameBackground", Faces::kFrameBack, {0, 0}, {104, 104}});
        ImageChild(b, "ImageAvatar", {0, 0}, {96, 96});
        ImageChild(b, "ImageAvatarFrame", {0, 0}, {108, 108});
        look({"Border", Faces::kFrame, {0, 0}, {110, 110}});
        look({"Check", Faces::kCheck, {36, -36}, {32, 32}});
        FrameTemplates::BindClick(b, "", &CellAvatar::OnClick);
    });
}
