/*
 * Keeps a material slot's artifact, its empty flag and its visible cell in step, and hands taps
 * back to the owner. Filling and clearing both set the artifact and the flag and then end in
 * Refresh, which shows or hides the cell; a tap on a filled slot calls m_MaterialReturnCb with the
 * slot itself.
 */
#include "items/SlotArtifactMaterial.h"

#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "frame/popups/DialogTemplates.h"
#include "state/cells/ItemArtifactUI.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/items/ItemArtifact.h"

void SlotArtifactMaterial::Start() {
    if (!m_ItemArtifactUI) return;
    engine::Ref<SlotArtifactMaterial> self(this);
    m_ItemArtifactUI->SetClickCallback([self](std::shared_ptr<ItemArtifact>) {
        if (self) self->OnCellClick();
    });
}

void SlotArtifactMaterial::SetItemArtifactUI(std::shared_ptr<ItemArtifact> artifact) {
    m_ItemArtifact = std::move(artifact);
    // The flag follows the pointer, so passing null empties the slot just as ClearSlot does.
    m_SlotEmpty = !m_ItemArtifact;
    Refresh();
}

void SlotArtifactMaterial::ClearSlot() {
    m_ItemArtifact.reset();
    m_SlotEmpty = true;
    Refresh();
}

void SlotArtifactMaterial::Refresh() {
    if (!m_ItemArtifactUI) return;
    m_ItemArtifactUI->sceneObject()->SetActive(!m_SlotEmpty);
    if (!m_SlotEmpty) m_ItemArtifactUI->SetItemArtifact(m_ItemArtifact, true);
}

void SlotArtifactMaterial::OnCellClick() {
    if (m_SlotEmpty || !m_MaterialReturnCb) return;
    // The copy keeps the function alive while it runs, even if the owner replaces
    // m_MaterialReturnCb from inside the call.
    auto callback = m_MaterialReturnCb;
    callback(*this);
}

void SlotArtifactMaterial::Build(engine::TreeBuilder& parent, const std::string& at, const std::string& name,
                                 float x, float y) {
    parent.Child(name, [&](engine::TreeBuilder& s) {
        DialogTemplates::Centred(s, {x, y}, {120, 120});
        s.Add<engine::Image>([](engine::Image& i) { i.SetRaycastTarget(false); });
        s.Child("Item", [&](engine::TreeBuilder& c) {
            ItemCellTemplates::BuildArtifactView(c, at + "/Item");
            DialogTemplates::Centred(c, {0, 0}, {110, 110});
            // Starts hidden to match m_SlotEmpty, which is true at first; Refresh shows it.
            c.Active(false);
        });
        s.Add<SlotArtifactMaterial>();
        s.Ref(&SlotArtifactMaterial::m_ItemArtifactUI, at + "/Item");
    });
}
