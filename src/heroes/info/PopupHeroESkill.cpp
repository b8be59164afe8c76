/*
 * Lets the player view a hero's e-skill groups and switch the chosen skill in an unlocked one.
 * LoadSkillData rebuilds the chi stars and group rows from the model. A click on a skill opens the
 * detail panel, whose callback reaches OnSkillSelected; that remembers the pick and sends it with
 * a request for fresh hero data. ProcessKEvent then handles the two replies: the pick reply moves
 * the marks using the remembered indexes, and the hero reply updates the inventory and the row of
 * chosen skills.
 */
#include "heroes/info/PopupHeroESkill.h"

#include <algorithm>
#include <string>

#include "content/DbManager.h"
#include "engine/CanvasSkeleton.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "engine/LayoutGroup.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Shutdown.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/widgets/SpineObject.h"
#include "heroes/info/CellGroupESkills.h"
#include "heroes/info/ESkillInfo.h"
#include "heroes/info/InfoTabWidgets.h"
#include "heroes/info/PanelESkillDetail.h"
#include "heroes/info/PanelHeroESkill.h"
#include "net/NetworkController.h"
#include "net/proto/Messages.h"
#include "requests/DataSender.h"
#include "state/items/PlayerInventory.h"
#include "state/models/HeroModel.h"
#include "state/models/SkillModel.h"

PopupHeroESkill* PopupHeroESkill::Instance = nullptr;

namespace {

constexpr int kActionPickESkill = 243;
constexpr int kActionHeroInfo = 207;
// Group g holds the skills of star 11 + g, so the five groups cover stars 11 to 15.
constexpr int kFirstGroupStar = 11;
// Each star above this count gives one chi star. It must stay one below kFirstGroupStar, so that
// chi star g belongs to group g.
constexpr int kStarsWithoutChi = 10;
constexpr const char* kStarFlashPath = "Spine/HeroInfo/ChiStarFlash";
// The top of the group rows (from the content's centre), under the row of chosen skills.
constexpr float kRowsTop = 128;

// Returns the chosen skill's position in the group, or -1 when the hero has no list or the list is
// too short: with three entries, groups 3 and 4 give -1. Callers treat a negative result as a
// locked group. The group must not be negative.
int ChosenOf(const HeroModel& hero, int group) {
    const auto& chosen = hero.m_ListIndexESkillActive;
    return chosen && group < static_cast<int>(chosen->size()) ? (*chosen)[static_cast<size_t>(group)] : -1;
}

}  // namespace

PopupHeroESkill* PopupHeroESkill::ShowUp(std::shared_ptr<HeroModel> hm) {
    auto* popup = ShowPopup<PopupHeroESkill>(kTemplatePath);
    if (popup) popup->LoadSkillData(std::move(hm));
    return popup;
}

// Can run again on the same popup: the old stars and rows are destroyed before new ones are made.
// A null model is stored, but the widgets stay as they were.
void PopupHeroESkill::LoadSkillData(std::shared_ptr<HeroModel> hm) {
    m_HeroModel = std::move(hm);
    if (!m_HeroModel) return;
    // The points serve as position markers for the stars. SetChiPointActive reads where they are
    // without showing them.
    for (auto& point : m_ListGoChiPoint)
        if (point) point->SetActive(false);
    if (m_PanelHeroESkill) m_PanelHeroESkill->SetHeroModel(m_HeroModel);

    for (auto& star : m_ListGoChiStar)
        if (star) engine::Destroy(star.get());
    m_ListGoChiStar.clear();
    // A hero with 13 stars gets three chi stars, at indexes 0 to 2; one with 10 or fewer gets
    // none. This must come before the group loop, which places these stars through
    // SetChiPointActive.
    if (m_GoPrefabChiStar && m_TfGroupStar)
        for (int i = kStarsWithoutChi; i < m_HeroModel->m_Star; ++i) {
            engine::SceneObject* star = engine::Instantiate(*m_GoPrefabChiStar, m_TfGroupStar.get());
            // Stays hidden until its group has a chosen skill and SetChiPointActive gives it a
            // place.
            star->SetActive(false);
            m_ListGoChiStar.emplace_back(star);
        }

    for (auto& row : m_ListCellSkillGroup)
        if (row) engine::Destroy(row->sceneObject());
    m_ListCellSkillGroup.clear();
    // Row callbacks hold this Ref and test it before use, so they do not depend on a bare this
    // pointer.
    engine::Ref<PopupHeroESkill> self(this);
    for (int g = 0; g < kGroups; ++g) {
        const int chosen = ChosenOf(*m_HeroModel, g);
        // No animation here: the flash is for a switch made by the player, not for the first
        // display.
        if (chosen >= 0) SetChiPointActive(g, chosen, false);
        auto group = std::make_shared<GroupESkills>();
        group->m_GroupIndex = g;
        group->m_GroupName = std::to_string(g + 1);
        // The static table numbers each group's skills 0, 1, 2: a skill's order is its position.
        const auto rows = PanelHeroESkill::SkillsOfStar(kFirstGroupStar + g);
        // With chosen equal to 1, the skill at position 1 is activated and the whole group is
        // unlocked. With -1, every skill in the group is locked and none is activated.
        for (size_t i = 0; i < rows.size(); ++i) {
            auto info = std::make_shared<ESkillInfo>();
            info->m_SkillModel = rows[i];
            info->m_IsLocked = chosen < 0;
            info->m_IsActivated = chosen >= 0 && static_cast<int>(i) == chosen;
            info->m_IndexSkillGroup = g;
            group->m_LstESkillInfo.push_back(std::move(info));
        }
        // Without a row template or a parent the group gets no row, though its chi star has
        // already been placed above.
        if (!m_PrefabCellGroupSkills || !m_TfScrollContent) continue;
        engine::SceneObject* go = engine::Instantiate(m_PrefabCellGroupSkills, m_TfScrollContent.get());
        auto* row = go ? go->Get<CellGroupESkills>() : nullptr;
        if (!row) continue;
        go->SetActive(true);
        row->SetData(group);
        row->SetButtonSkillClickDelegate([self](std::shared_ptr<ESkillInfo> info) {
            if (self) self->ShowSkillDetail(std::move(info));
        });
        // Groups may have been skipped, so a position in this list need not equal the group
        // number. Look rows up by m_GroupSkillIndex, as SetSkillActive does.
        m_ListCellSkillGroup.emplace_back(row);
    }
}

void PopupHeroESkill::Start() {
    BasePopup::Start();
    // A function-local static is initialised once, so the hook is registered by the first popup
    // that starts and not again by later ones. The comma expression drops the call's result and
    // stores true.
    static const bool hooked = (engine::RegisterShutdownHook([] { Instance = nullptr; }), true);
    (void)hooked;
    Instance = this;
    if (m_GoPanelSkillDetail) {
        m_GoPanelSkillDetail->SetActive(false);
        engine::Ref<PopupHeroESkill> self(this);
        // Passes the detail panel's choice on to OnSkillSelected, which does the sending.
        if (auto* detail = m_GoPanelSkillDetail->Get<PanelESkillDetail>())
            detail->m_ESkillSelectCb = [self](int group, int order) {
                if (self) self->OnSkillSelected(group, order);
            };
    }
    if (m_GoGroupChiPoint) m_GoGroupChiPoint->SetActive(false);
    // The star that gets copied is itself a child of the dialog, so it has to be hidden here.
    if (m_GoPrefabChiStar) m_GoPrefabChiStar->SetActive(false);
}

void PopupHeroESkill::OnDestroy() {
    // Another popup may have started since and taken over Instance; its pointer must not be
    // cleared by this one.
    if (Instance == this) Instance = nullptr;
    MonoEventHandler::OnDestroy();
}

void PopupHeroESkill::ButtonCloseClick() {
    // Runs before closing, while the popup is still whole. The flag becomes true on the pick
    // reply, not on sending, so a close before that reply reports false.
    if (m_CloseClickCb) m_CloseClickCb(m_HasSwitchSkill);
    ClosePopup();
}

void PopupHeroESkill::ShowSkillDetail(std::shared_ptr<ESkillInfo> info) {
    if (!m_GoPanelSkillDetail) return;
    m_GoPanelSkillDetail->SetActive(true);
    if (auto* detail = m_GoPanelSkillDetail->Get<PanelESkillDetail>()) detail->SetSkillInfo(std::move(info));
}

// Changes no marks on the screen. They move when the pick reply comes in, which is why both
// indexes are kept.
void PopupHeroESkill::OnSkillSelected(int groupIndex, int skillOrder) {
    if (!m_HeroModel || !m_DataSender) return;
    // One switch is remembered at a time: a second one before the reply overwrites it.
    m_SwitchSkillGroupIndex = groupIndex;
    m_SwitchSkillIndex = skillOrder;
    m_DataSender->HeroPickESkill(m_HeroModel->m_HeroId, groupIndex, skillOrder);
    // Sent after the pick, so that the hero data that comes back can already contain the new
    // choice.
    m_DataSender->HeroRequestInfo(m_HeroModel->m_HeroId);
}

// Updates both displays of the choice: the group's row, and the chi star, this time with the
// flash.
void PopupHeroESkill::SetSkillActive(int groupSkillIdx, int skillIdx) {
    engine::Debug::Log("--------- Set skill active " + std::to_string(groupSkillIdx) + "-" +
                       std::to_string(skillIdx));
    for (auto& row : m_ListCellSkillGroup)
        if (row && row->m_GroupSkillIndex == groupSkillIdx) {
            row->SetSkillActive(skillIdx);
            break;
        }
    SetChiPointActive(groupSkillIdx, skillIdx, true);
}

// Moves the group's single chi star to the chosen skill's point, so the previous mark goes away by
// itself. Out-of-range indexes, missing points and missing stars make it return without a change.
void PopupHeroESkill::SetChiPointActive(int group, int skill, bool playAnimation) {
    if (group < 0 || skill < 0 || skill >= kChiPointsPerGroup) return;
    // Points lie group after group, three to a group: group 2, skill 1 is 3 * 2 + 1 = 7. The next
    // check asks for the whole group, here at least 9 points.
    const size_t point = static_cast<size_t>(kChiPointsPerGroup * group + skill);
    if (m_ListGoChiPoint.size() < static_cast<size_t>(kChiPointsPerGroup * group + kChiPointsPerGroup))
        return;
    // Group 2 needs three chi stars, which means a hero loaded with at least 13 stars.
    if (m_ListGoChiStar.size() < static_cast<size_t>(group + 1)) return;
    engine::SceneObject* target = m_ListGoChiPoint[point].get();
    engine::SceneObject* star = m_ListGoChiStar[static_cast<size_t>(group)].get();
    if (!target || !star) return;
    star->SetActive(true);
    star->transform()->SetPosition(target->transform()->position());
    if (playAnimation && m_SpineStarFlash) {
        m_SpineStarFlash->transform()->SetPosition(target->transform()->position());
        PlayEffectOnce(*m_SpineStarFlash, kStarFlashPath, "Run");
    }
}

void PopupHeroESkill::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BasePopup::ProcessKEvent(eventId, data);
    // The reply's data is not read here; what was switched comes from the indexes kept by
    // OnSkillSelected.
    if (eventId == kActionPickESkill) {
        m_HasSwitchSkill = true;
        SetSkillActive(m_SwitchSkillGroupIndex, m_SwitchSkillIndex);
        return;
    }
    if (eventId != kActionHeroInfo) return;
    auto msg = NetworkController::ParsePb<pbdson::PbListHero>(data);
    if (!msg || msg->aHero().empty()) return;
    const pbdson::PbHero& first = msg->aHero().front();
    PlayerInventory& inventory = PlayerInventory::GetInstance();
    // The inventory must take the new data before the lookup below, or the panel would be given
    // the state from before the reply. The group rows are not rebuilt here.
    inventory.UpdateHeroData(first);
    if (auto hero = inventory.GetHeroModelById(first.id()); hero && m_PanelHeroESkill)
        m_PanelHeroESkill->SetHeroModel(hero);
}

void PopupHeroESkill::RegisterTemplate() {
    // Comes first because the binding function below loads this row template by its path.
    CellGroupESkills::RegisterTemplate();
    using namespace DialogTemplates;
    RegisterDialog<PopupHeroESkill>(
        kTemplatePath, {900, 620},
        [](engine::TreeBuilder& b) {
            b.Ref(&PopupHeroESkill::m_TfScrollContent, "Content/Groups")
                .Ref(&PopupHeroESkill::m_GoPanelSkillDetail, "Content/PanelSkillDetail")
                .Ref(&PopupHeroESkill::m_GoGroupChiPoint, "Content/GroupChiPoint")
                .Ref(&PopupHeroESkill::m_SpineStarFlash, "Content/StarFlash")
                .Ref(&PopupHeroESkill::m_GoPrefabChiStar, "Content/ChiStar")
                .Ref(&PopupHeroESkill::m_TfGroupStar, "Content/GroupStar")
                .Ref(&PopupHeroESkill::m_PanelHeroESkill, "Content/PanelHeroESkill");
            engine::SceneObject* root = b.object();
            root->Get<PopupHeroESkill>()->m_PrefabCellGroupSkills =
                engine::Resources::LoadTemplate(CellGroupESkills::kTemplatePath);
            // The callbacks append to the list, so their order sets the index: groups outside,
            // skills inside, giving 3 * g + s as SetChiPointActive expects.
            for (int g = 0; g < kGroups; ++g)
                for (int s = 0; s < kChiPointsPerGroup; ++s)
                    b.Link("Content/GroupChiPoint/Point" + std::to_string(g) + "_" + std::to_string(s),
                           [root](engine::SceneObject* target) {
                               auto* popup = root->Get<PopupHeroESkill>();
                               if (!popup) return false;
                               popup->m_ListGoChiPoint.emplace_back(target);
                               return true;
                           });
            // The skeleton and the mesh object are the same scene object here, so both fields of
            // the SpineObject point back to its own host.
            b.Link("Content/StarFlash", [](engine::SceneObject* target) {
                auto* flash = target->Get<SpineObject>();
                if (!flash) return false;
                flash->m_SkeletonGraphic =
                    engine::Ref<engine::CanvasSkeleton>(target->Get<engine::CanvasSkeleton>());
                flash->m_GoMesh = engine::Ref<engine::SceneObject>(target);
                return true;
            });
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupHeroESkill::ButtonCloseClick);
        },
        [](engine::TreeBuilder& c) {
            TextChild(c, "TextTitle", {0, 280}, {600, 50}, 32);
            c.Link("Content/TextTitle", [](engine::SceneObject* t) {
                auto* text = t->Get<engine::Text>();
                if (text) text->SetText(I2LanguagesHelper::GetTranslation("LBL_ESKILL_TITLE"));
                return text != nullptr;
            });
            c.Child("PanelHeroESkill", [](engine::TreeBuilder& p) {
                Centred(p, {0, 190}, {760, 120});
                PanelHeroESkill::BuildRow(p);
            });
            // The five group rows fill the content under the row of chosen skills.
            const float rowsHeight = CellGroupESkills::kRowHeight * kGroups;
            // Puts the block's centre half its height below kRowsTop, so the top edge stays at
            // 128. With a row height of 80, for example, the block would be 400 high and centred
            // at -72.
            const float rowsY = kRowsTop - rowsHeight / 2;
            c.Child("Groups", [=](engine::TreeBuilder& g) {
                Centred(g, {0, rowsY}, {640, rowsHeight});
                // Rows keep their own size and are not stretched. The chi points are placed by
                // kRowHeight and would drift away from rows of another height.
                g.Add<engine::VerticalLayoutGroup>([](engine::VerticalLayoutGroup& layout) {
                    layout.SetControlChildHeight(false);
                    layout.SetControlChildWidth(false);
                    layout.SetChildForceExpandHeight(false);
                });
            });
            // Uses the same vertical centre and height as Groups, which keeps the points level
            // with the rows.
            c.Child("GroupChiPoint", [=](engine::TreeBuilder& points) {
                Centred(points, {380, rowsY}, {80, rowsHeight});
                const float row = CellGroupESkills::kRowHeight;
                // The three points sit at x -20, 0 and 20. Vertically each group is at the middle
                // of its row: group 2 of 5 gives 2.5 - 0.5 - 2 = 0 rows, the centre of the block.
                for (int g = 0; g < kGroups; ++g)
                    for (int s = 0; s < kChiPointsPerGroup; ++s)
                        ImageChild(points, "Point" + std::to_string(g) + "_" + std::to_string(s),
                                   {-20.f + 20.f * static_cast<float>(s),
                                    rowsHeight / 2 - row / 2 - row * static_cast<float>(g)},
                                   {16, 16});
            });
            // Built empty; LoadSkillData fills it with the copies of ChiStar.
            c.Child("GroupStar", [=](engine::TreeBuilder& stars) {
                Centred(stars, {380, rowsY}, {80, rowsHeight});
            });
            ImageChild(c, "ChiStar", {0, 0}, {28, 28});
            Faces::Set(*c.object()->FindChild("ChiStar")->Get<engine::Image>(), Faces::kStar);
            c.Child("StarFlash", [](engine::TreeBuilder& f) {
                Centred(f, {0, 0}, {80, 80});
                f.Add<engine::CanvasSkeleton>().Add<SpineObject>();
            });
            // Larger than the dialog's 900 by 620, so it spans the whole content while it is open.
            c.Child("PanelSkillDetail", [](engine::TreeBuilder& d) {
                Centred(d, {0, 0}, {1136, 640});
                PanelESkillDetail::Build(d);
            });
            ButtonChild(c, "ButtonClose", {390, 280}, {100, 48}, "Text");
            FrameTemplates::BindCaption(c, "Content/ButtonClose/Text", "LBL_CLOSE");
        });
}
