/*
 * Draws one row of the mail list from a MailContent and reports a tap on it. RegisterTemplate
 * describes the row's objects and ties them to the member refs by child name, SetMail fills those
 * refs, and MailClick hands the stored mail to m_MailClickCb. Each ref is tested before use in
 * SetMail, so a row that lacks one child still shows the others.
 */
#include "home/CellMail.h"

#include <utility>

#include "content/ResourceHelper.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "home/MailContent.h"

// Stores the mail even when it is null; a null one returns before any text, background or icon is
// touched.
void CellMail::SetMail(std::shared_ptr<MailContent> mail) {
    m_Mail = std::move(mail);
    if (!m_Mail) return;
    const MailContent& m = *m_Mail;
    if (m_GoTagUnread) m_GoTagUnread->SetActive(!m.m_DoneProcessed);
    if (m_TextTitle) m_TextTitle->SetText(m.m_Title);
    if (m_TextTime) m_TextTime->SetText(m.m_TimeSent);
    if (m_GoBgrActive) m_GoBgrActive->SetActive(m.m_Active);
    if (m_GoBgrInactive) m_GoBgrInactive->SetActive(!m.m_Active);
    if (!m_MailIcon) return;
    engine::SceneObject* icon = m_MailIcon->sceneObject();
    // Gifts are tested before the sender: with m_SenderId 42 a mail with gifts shows the icon, and
    // one without gifts hides it.
    if (m.HasBonusAttachment()) {
        icon->SetActive(true);
        // The nullptr case matters on a reused row, where it replaces the gray material set for an
        // earlier mail.
        m_MailIcon->SetMaterial(m.m_DoneProcessed ? ResourceHelper::LoadMaterialGray() : nullptr);
    } else if (m.m_SenderId > 0) {
        icon->SetActive(false);
    } else {
        icon->SetActive(true);
        m_MailIcon->SetMaterial(nullptr);
        // Positive ids were handled above, so -1 loads kIconGuild and 0 loads kIconSystem.
        m_MailIcon->SetSprite(
            engine::Resources::Load<engine::Sprite>(m.m_SenderId < 0 ? kIconGuild : kIconSystem));
    }
}

void CellMail::MailClick() {
    if (!m_MailClickCb) return;
    // Copies: the callback redraws the rows, this one included.
    MailClickCb callback = m_MailClickCb;
    // The callback takes a const reference, so it is given this local: a SetMail on this row
    // during the call would replace m_Mail under it.
    auto mail = m_Mail;
    callback(mail);
}

void CellMail::RegisterTemplate() {
    using namespace DialogTemplates;
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {380, 90});
        b.Add<engine::Image>([](engine::Image& i) { i.SetColor(engine::Color::clear()); })
            .Add<engine::Button>()
            .Add<CellMail>();
        // Each name here has to match a Child name below, or the member has no object to bind to.
        b.Ref(&CellMail::m_GoBgrActive, "BgrActive")
            .Ref(&CellMail::m_GoBgrInactive, "BgrInactive")
            .Ref(&CellMail::m_TextTitle, "TextTitle")
            .Ref(&CellMail::m_TextTime, "TextTime")
            .Ref(&CellMail::m_MailIcon, "MailIcon")
            .Ref(&CellMail::m_GoTagUnread, "TagUnread");
        // The mail shown lit, the others plain; a mail with gifts shows a letter until its sender's icon.
        for (const auto& [name, face] :
             {std::pair{"BgrActive", Faces::kTabOn}, std::pair{"BgrInactive", Faces::kCell}})
            b.Child(name, [face = face](engine::TreeBuilder& bgr) {
                bgr.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {380, 90});
                Faces::Add(bgr, face);
            });
        b.Child("MailIcon", [](engine::TreeBuilder& icon) {
            icon.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-150, 0}, {64, 64});
            icon.Add<engine::Image>([](engine::Image& i) {
                i.SetSprite(engine::Resources::TryLoad<engine::Sprite>(kIconLetter));
                i.SetRaycastTarget(false);
            });
        });
        TextChild(b, "TextTitle", {40, 16}, {280, 36}, 22);
        TextChild(b, "TextTime", {40, -22}, {280, 30}, 18);
        b.Child("TagUnread", [](engine::TreeBuilder& tag) {
            tag.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {170, 30}, {24, 24});
            Faces::Add(tag, Faces::kDot);
        });
        FrameTemplates::BindClick(b, "", &CellMail::MailClick);
    });
}
