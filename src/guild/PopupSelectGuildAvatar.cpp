/*
 * Fills a grid with guild flags when the popup starts and reports the one tapped. A flag button
 * calls back into OnAvatarClick with its id, which goes on to m_AvatarSelectCb before the popup
 * closes. The caller sets that callback on the popup that ShowUp returns.
 */
#include "guild/PopupSelectGuildAvatar.h"

#include "engine/GridLayoutGroup.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "frame/base/Faces.h"
#include "frame/popups/DialogTemplates.h"
#include "guild/ButtonGuildAvatar.h"
#include "guild/GuildMemberInfo.h"
#include "guild/GuildTemplates.h"

namespace {
constexpr engine::Vec2 kContentSize{720, 460};
}

PopupSelectGuildAvatar* PopupSelectGuildAvatar::ShowUp() {
    return ShowPopup<PopupSelectGuildAvatar>(kTemplatePath);
}

void PopupSelectGuildAvatar::Start() {
    BasePopup::Start();
    auto flag = engine::Resources::LoadTemplate(ButtonGuildAvatar::kTemplatePath);
    // Without the template or the container the popup still opens, but holds no flags.
    if (!flag || !m_TransformContent) return;
    engine::Ref<PopupSelectGuildAvatar> self(this);
    for (int id = GuildRules::kFirstFlag; id <= GuildRules::kLastFlag; ++id) {
        engine::SceneObject* go = engine::Instantiate(flag, m_TransformContent.get());
        if (!go) continue;
        go->SetName("Flag" + std::to_string(id));
        go->SetActive(true);
        if (auto* button = go->Get<ButtonGuildAvatar>()) {
            button->SetAvatar(id);
            // The button keeps a Ref and tests it on a tap, instead of holding a bare this.
            button->m_AvatarClickCb = [self](int picked) {
                if (self) self->OnAvatarClick(picked);
            };
        }
    }
}

void PopupSelectGuildAvatar::OnAvatarClick(int id) {
    // With no callback set, a tap does nothing and the popup stays open.
    if (!m_AvatarSelectCb) return;
    // The callback is a member of this popup, so it runs before the popup is closed.
    m_AvatarSelectCb(id);
    ClosePopup();
}

void PopupSelectGuildAvatar::RegisterTemplate() {
    using namespace DialogTemplates;
    ButtonGuildAvatar::RegisterTemplate();
    RegisterDialog<PopupSelectGuildAvatar>(
        kTemplatePath, kContentSize,
        [](engine::TreeBuilder& b) {
            b.Ref(&PopupSelectGuildAvatar::m_TransformContent, "Content/Flags");
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupSelectGuildAvatar::ButtonCloseClick);
        },
        [](engine::TreeBuilder& c) {
            GuildTemplates::GlyphButton(c, "ButtonClose", {330, 200}, {56, 56}, Faces::kClose);
            c.Child("Flags", [](engine::TreeBuilder& g) {
                g.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -20}, {660, 360});
                g.Add<engine::GridLayoutGroup>([](engine::GridLayoutGroup& grid) {
                    grid.SetCellSize({110, 110});
                    grid.SetSpacing({20, 20});
                    grid.SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
                    // Five columns take 5 * 110 + 4 * 20 = 630 of the 660 width. Two rows take 240
                    // of the 360 height; a third would need 370.
                    grid.SetConstraintCount(5);
                });
            });
        });
}
