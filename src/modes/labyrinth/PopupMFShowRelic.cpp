// One relic shown face up with its description.
#include "modes/labyrinth/PopupMFShowRelic.h"

#include <utility>

#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "modes/labyrinth/MFCardRelic.h"

// Returns null when the popup cannot be opened. A null relic still opens it, but SetRelic then
// fills in nothing.
PopupMFShowRelic* PopupMFShowRelic::ShowUp(std::shared_ptr<MFRelicInfo> relicInfo) {
    auto* popup = ShowPopup<PopupMFShowRelic>(kTemplatePath);
    if (popup) popup->SetRelic(std::move(relicInfo));
    return popup;
}

// Fills the description and the card; a null relic leaves both as they were.
void PopupMFShowRelic::SetRelic(std::shared_ptr<MFRelicInfo> relicInfo) {
    if (!relicInfo) return;
    if (m_GoBoxDesc) m_GoBoxDesc->SetActive(true);
    if (m_TextDesc) m_TextDesc->SetText(relicInfo->m_StrDesc);
    // Must come last: the pointer is moved into the card, so reading the description after this
    // would dereference null.
    if (m_CardRelic) m_CardRelic->ShowCardFont(std::move(relicInfo));
}

// The base class closes first, then the caller is told, if it set a callback.
void PopupMFShowRelic::ClosePopup() {
    BasePopup::ClosePopup();
    if (m_CloseCb) m_CloseCb();
}

void PopupMFShowRelic::RegisterTemplate() {
    using namespace DialogTemplates;
    RegisterDialog<PopupMFShowRelic>(
        kTemplatePath, {600, 620},
        [](engine::TreeBuilder& b) {
            b.Ref(&PopupMFShowRelic::m_CardRelic, "Content/Card")
                .Ref(&PopupMFShowRelic::m_GoBoxDesc, "Content/BoxDesc")
                .Ref(&PopupMFShowRelic::m_TextDesc, "Content/BoxDesc/TextDesc");
            // The close button goes through the virtual ClosePopup, so a click also runs
            // m_CloseCb.
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupMFShowRelic::ClosePopup);
        },
        [](engine::TreeBuilder& c) {
            c.Child("Card", [](engine::TreeBuilder& card) {
                Centred(card, {0, 60}, {240, 380});
                // The card binds its own parts and needs its full path from the popup root, so
                // this string must follow the name given to Child.
                MFCardRelic::Build(card, "Content/Card");
            });
            c.Child("BoxDesc", [](engine::TreeBuilder& d) {
                // The box spans y from -275 to -165, clear of the card, whose lower edge is at
                // -130.
                Centred(d, {0, -220}, {520, 110});
                TextChild(d, "TextDesc", {0, 0}, {500, 100}, 20);
            });
            ButtonChild(c, "ButtonClose", {270, 280}, {56, 56});
        });
}
