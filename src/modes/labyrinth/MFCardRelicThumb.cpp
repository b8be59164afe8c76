// A held relic's thumbnail in the bag.
#include "modes/labyrinth/MFCardRelicThumb.h"

#include "engine/Button.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/Template.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "modes/labyrinth/PopupMFShowRelic.h"

// A thumbnail that has not been given a relic ignores the tap.
void MFCardRelicThumb::OnClick() {
    engine::Debug::Log("-------- On click thumb card");
    if (m_RelicInfo) PopupMFShowRelic::ShowUp(m_RelicInfo);
}

void MFCardRelicThumb::RegisterTemplate() {
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        DialogTemplates::Centred(b, {0, 0}, {220, 340});
        b.Add<engine::Image>().Add<engine::Button>();
        b.Add<MFCardRelicThumb>();
        // The parts come from the same builder as the full card's, so a change there shows in
        // both. The empty path means they hang from the root, which also carries the button bound
        // below.
        MFRelicView::BuildParts(b, "");
        FrameTemplates::BindClick(b, "", &MFCardRelicThumb::OnClick);
    });
}
