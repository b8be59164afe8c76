/*
 * Builds and drives the merchant figure shown on the stage. Build lays out the mesh, tap area and
 * name and binds the references; SetMerchantId then picks the name and skeleton for an id, and the
 * animation methods work on track 0 of that skeleton. Taps go from the clear button through
 * OnClick to the callback set by the owner. Methods that touch a bound part test it first, so a
 * missing node is skipped.
 */
#include "modes/dungeon/DungeonMerchantMen.h"

#include "engine/AnimationState.h"
#include "engine/Button.h"
#include "engine/CanvasSkeleton.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/utils/UtilsScene.h"

namespace {

struct MerchantLook {
    int id;
    const char* nameKey;
    int figure;
};
// The figure number differs from the id: merchant 1 uses figure 2, which loads kSkeletonPrefix
// followed by 2.
constexpr MerchantLook kLooks[] = {{1, "MISC_2_LBL_BEANS", 2}, {2, "MISC_2_LBL_BIG_EYE", 3}};
constexpr MerchantLook kOtherLook = {0, "MISC_2_LBL_TOOTH_DECAY", 1};

const MerchantLook& LookOf(int merchantId) {
    for (const MerchantLook& look : kLooks)
        if (look.id == merchantId) return look;
    return kOtherLook;
}

void SetActive(const engine::Ref<engine::SceneObject>& go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

void DungeonMerchantMen::Build(engine::TreeBuilder& b, const std::string& path) {
    b.Add<DungeonMerchantMen>();
    b.Ref(&DungeonMerchantMen::m_GoMesh, path + "Mesh")
        .Ref(&DungeonMerchantMen::m_SkeletonGraphic, path + "Mesh")
        .Ref(&DungeonMerchantMen::m_GoClickArea, path + "ClickArea")
        .Ref(&DungeonMerchantMen::m_TextName, path + "TextName");
    b.Child("Mesh", [](engine::TreeBuilder& m) {
        DialogTemplates::Centred(m, {0, 0}, {200, 240});
        m.Add<engine::CanvasSkeleton>();
    });
    b.Child("ClickArea", [](engine::TreeBuilder& c) {
        DialogTemplates::Centred(c, {0, 0}, {200, 240});
        // The clear image covers the same 200 by 240 box as the mesh, so a tap on the figure
        // reaches the button without anything being drawn over it.
        c.Add<engine::Image>([](engine::Image& i) {
             i.SetColor(engine::Color::clear());
         }).Add<engine::Button>();
    });
    FrameTemplates::BindClick(b, path + "ClickArea", &DungeonMerchantMen::OnClick);
    DialogTemplates::TextChild(b, "TextName", {0, 140}, {260, 32}, 22);
}

const char* DungeonMerchantMen::NameKeyOf(int merchantId) { return LookOf(merchantId).nameKey; }

int DungeonMerchantMen::FigureOf(int merchantId) { return LookOf(merchantId).figure; }

void DungeonMerchantMen::Awake() { m_Transform = transform(); }

void DungeonMerchantMen::SetMerchantId(int merchantId) {
    Show();
    // Show runs before this test, so a merchant hidden earlier comes back even when his id is
    // unchanged and no skeleton is loaded.
    if (merchantId == m_CurrentMerchantId) return;
    m_CurrentMerchantId = merchantId;
    if (m_TextName) m_TextName->SetText(I2LanguagesHelper::GetTranslation(NameKeyOf(merchantId)));
    if (m_SkeletonGraphic)
        Utils::LoadSpineSkeletonCanvas(m_SkeletonGraphic.get(),
                                       kSkeletonPrefix + std::to_string(FigureOf(merchantId)), m_StrAniIdle,
                                       true);
}

void DungeonMerchantMen::Show() {
    SetActive(m_GoMesh, true);
    SetActive(m_GoClickArea, true);
    PlayAniIdle();
}

void DungeonMerchantMen::Hide() {
    SetActive(m_GoMesh, false);
    SetActive(m_GoClickArea, false);
}

void DungeonMerchantMen::Reset() {
    SetActive(m_GoMesh, true);
    PlayAniIdle();
}

void DungeonMerchantMen::PlayAniIdle() { PlayAnimation(m_StrAniIdle, true); }

void DungeonMerchantMen::PlayAnimation(const std::string& aniName, bool loop) {
    engine::AnimationState* state = m_SkeletonGraphic ? m_SkeletonGraphic->state() : nullptr;
    if (!state) return;
    const engine::TrackEntry* current = state->GetCurrent(0);
    // Setting the animation that already runs would restart it from its first frame.
    if (current && current->animationName() == aniName) return;
    state->SetAnimation(0, aniName, loop);
}

void DungeonMerchantMen::PlayAnimationOnce(const std::string& aniName) {
    engine::AnimationState* state = m_SkeletonGraphic ? m_SkeletonGraphic->state() : nullptr;
    if (!state) return;
    const engine::TrackEntry* current = state->GetCurrent(0);
    if (current && current->animationName() == aniName) return;
    state->SetAnimation(0, aniName, false);
    // Idle is queued behind the single run, so the figure does not stay on the last frame; a zero
    // delay starts it when that run ends.
    state->AddAnimation(0, m_StrAniIdle, true, 0);
}

void DungeonMerchantMen::DelayPlayAnimation(const std::string& aniName, float delay) {
    engine::Ref<DungeonMerchantMen> self(this);
    After(delay, [self, aniName] {
        if (self) self->PlayAnimation(aniName, true);
    });
}

void DungeonMerchantMen::SetHeroScale(float scale) {
    if (m_SkeletonGraphic)
        m_SkeletonGraphic->sceneObject()->transform()->SetLocalScale({scale, scale, scale});
}

engine::Vec2 DungeonMerchantMen::GetPosition() const {
    if (!m_SkeletonGraphic) return {0, 0};
    // This is the skeleton's position, while SetPosition moves the anchored position of the whole
    // node, so the two do not share coordinates.
    const engine::Vec3 p = m_SkeletonGraphic->sceneObject()->transform()->position();
    return {p.x, p.y};
}

void DungeonMerchantMen::SetPosition(engine::Vec2 position) {
    if (m_Transform) m_Transform->SetAnchoredPosition(position);
}

void DungeonMerchantMen::OnClick() {
    // Calling an empty std::function throws, so a tap before SetClickCallback is ignored.
    if (m_ClickCallback) m_ClickCallback();
}
