/*
 * Shows the player's teams in rows opposite the enemy's and lets two teams trade places. ShowUp
 * creates the popup from its template and calls Init, which turns hero ids into models and gives
 * each row its data. Cell events pass through the panel's own events to its handlers: BeginDrag
 * notes the source in m_currCell, Drop swaps the two cells' data, EndDrag clears m_currCell, so
 * Drop has to arrive before EndDrag. The cells' data is the only record of the new order, and
 * CollectHeroIds reads it back at close. The template code at the end builds the nodes by the
 * paths and list order used here.
 */
#include "formation/lineup/PanelLineUp.h"

#include <algorithm>
#include <string>

#include "arena/CellTeamOpp.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/UiGeometry.h"
#include "formation/HeroesFormation.h"
#include "formation/PopupFormationDynamic.h"
#include "formation/lineup/CellTeam.h"
#include "formation/lineup/CellTeamData.h"
#include "formation/lineup/DropOutArea.h"
#include "formation/lineup/FormationEnemyData.h"
#include "formation/lineup/HeroRuleModel.h"
#include "formation/lineup/HeroesFormationRule.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/PopupMessage.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "heroes/HeroHeadUI.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/models/HeroModel.h"

namespace {

// Switches off the direct children one by one and leaves the container's own state alone; a null
// container is accepted.
void HideChildren(engine::SceneObject* container) {
    if (!container) return;
    for (int i = 0; i < container->childCount(); ++i) container->GetChild(i)->SetActive(false);
}

void SetActive(engine::SceneObject* object, bool on) {
    if (object) object->SetActive(on);
}

}  // namespace

// The source's pointers are borrowed for the duration of Init only. The panel stores none of them,
// so they need to be valid just for this call.
PanelLineUp* PanelLineUp::ShowUp(const Source& popupmain) {
    auto* panel = ShowPopup<PanelLineUp>(kTemplatePath);
    if (panel) panel->Init(popupmain);
    return panel;
}

PanelLineUp* PanelLineUp::ShowUp(PopupFormationDynamic* popupmain) {
    if (!popupmain) return nullptr;
    return ShowUp(Source{popupmain->m_enemy.get(), popupmain->m_Rule.get(), popupmain->m_heroformation.get(),
                         &popupmain->m_LstAllHeroRuleModel});
}

void PanelLineUp::Awake() {
    BasePopup::Awake();
    // A second Awake must not add the listeners again. With two sets in place one drop would run
    // Drop an even number of times, and each second swap would put the teams back where they were.
    if (m_Wired) return;
    m_Wired = true;
    // Each event of the panel runs its handler, in the events' order; each cell's go to the panel's.
    const std::pair<CellEvent CellTeamEvents::*, void (PanelLineUp::*)(CellTeam*)> events[] = {
        {&CellTeamEvents::OnBeginDragEvent, &PanelLineUp::BeginDrag},
        {&CellTeamEvents::OnEndDragEvent, &PanelLineUp::EndDrag},
        {&CellTeamEvents::OnDragEvent, &PanelLineUp::Drag},
        {&CellTeamEvents::OnDropEvent, &PanelLineUp::Drop},
        {&CellTeamEvents::OnPointerEnterEvent, &PanelLineUp::Enter},
        {&CellTeamEvents::OnPointerExitEvent, &PanelLineUp::Exit},
        {&CellTeamEvents::OnRightClickEvent, &PanelLineUp::OnClick},
    };
    // The listeners hold this reference instead of a bare this and test it before each use, so an
    // event that fires once the panel is gone does nothing.
    const engine::Ref<PanelLineUp> self(this);
    for (const auto& entry : events) {
        const auto event = entry.first;
        const auto handler = entry.second;
        (this->*event).AddListener([self, handler](CellTeam* c) {
            if (self) (self.get()->*handler)(c);
        });
        // A cell's event invokes the panel's event of the same kind rather than the handler, so
        // code listening on the panel also hears every wired cell. The member pointer names a
        // CellTeamEvents field and therefore works on both the cell and the panel.
        for (auto& cell : m_SlotCellTeam)
            if (cell)
                (cell.get()->*event).AddListener([self, event](CellTeam* c) {
                    if (self) (self.get()->*event).Invoke(c);
                });
    }
    if (dropOutArea)
        dropOutArea->OnDropEvent.AddListener([self] {
            if (self) self->DropOutsideUI();
        });
}

// Brings the panel to the state Init starts from. The opposing rows and the labels are also hidden
// as whole containers, while the player's container stays as it is; without an enemy those two
// remain hidden.
void PanelLineUp::HideAll() {
    HideChildren(tf_PlayerTeam.get());
    HideChildren(tf_OppTeam.get());
    HideChildren(tf_Label.get());
    SetActive(tf_OppTeam.get(), false);
    SetActive(tf_Label.get(), false);
}

// Fills the rows in two passes, player first and enemy second. Entries without a model are dropped
// up front, so the id search below can dereference every hero in the list.
void PanelLineUp::Init(const Source& popupmain) {
    HideAll();
    std::vector<std::shared_ptr<HeroModel>> heroes;
    if (popupmain.heroes)
        for (const auto& ruled : *popupmain.heroes)
            if (ruled && ruled->m_HeroModel) heroes.push_back(ruled->m_HeroModel);
    // Without a rule one team is shown. A larger count is cut to maxTeamShow, so a rule asking for
    // 7 teams with the default limit of 5 shows 5, and a negative count shows none.
    int count = popupmain.rule ? popupmain.rule->countTeam : 1;
    if (count > maxTeamShow) {
        engine::Debug::Log("Number team than more maxteam can show !");
        count = maxTeamShow;
    }
    count = std::max(count, 0);

    for (int t = 0; t < count; ++t) {
        // Stops at the first missing cell instead of skipping it. CollectHeroIds also stops at the
        // first gap, so teams stay in one unbroken run from index 0.
        if (t >= static_cast<int>(m_SlotCellTeam.size()) || !m_SlotCellTeam[t]) break;
        auto data = std::make_shared<CellTeamData>();
        const std::vector<int64_t> ids =
            popupmain.formation ? popupmain.formation->GetTeams(t) : std::vector<int64_t>{};
        for (size_t i = 0; i < data->arHero.size(); ++i) {
            // Slots past the end of the stored ids count as 0, meaning empty. The id > 0 test in
            // the search keeps such a slot from matching a hero whose own id is 0. An id that is
            // not among the offered heroes also leaves the slot null.
            const int64_t id = i < ids.size() ? ids[i] : 0;
            const auto found = std::find_if(heroes.begin(), heroes.end(), [id](const auto& hero) {
                return id > 0 && hero->m_HeroId == id;
            });
            data->arHero[i] = found != heroes.end() ? *found : nullptr;
        }
        m_SlotCellTeam[t]->SetData(std::move(data));
    }

    // Returning here leaves the opposing rows and the "VS" labels hidden, as HideAll set them.
    // With an enemy, the label of each shown team is switched on first and the two containers
    // last.
    if (!popupmain.enemy) return;
    for (int i = 0; i < count; ++i) {
        if (i < static_cast<int>(m_SlotCellOpp.size()) && m_SlotCellOpp[i])
            m_SlotCellOpp[i]->SetUp(popupmain.enemy->GetListHeroByTeamIndex(i));
        if (tf_Label && i < tf_Label->childCount()) tf_Label->GetChild(i)->SetActive(true);
    }
    SetActive(tf_OppTeam.get(), true);
    SetActive(tf_Label.get(), true);
}

// The result is flat, so position carries the meaning: with six slots per team, entry 8 is slot 2
// of team 1. Empty slots must be written as 0, since leaving them out would shift every later hero
// into another slot or team.
std::vector<int64_t> PanelLineUp::CollectHeroIds() const {
    std::vector<int64_t> ids;
    for (const auto& cell : m_SlotCellTeam) {
        if (!cell || !cell->m_data) break;
        for (const auto& hero : cell->m_data->arHero)
            ids.push_back(hero && hero->m_HeroId > 0 ? hero->m_HeroId : 0);
    }
    return ids;
}

void PanelLineUp::ClosePopup() {
    BasePopup::ClosePopup();
    const std::vector<int64_t> ids = CollectHeroIds();
    // The answer comes later, so the lambda owns copies of the callback and the ids and never
    // touches the panel. Only accepting runs it; an unset callback is skipped.
    PopupMessage::ShowUpConfirm(I2LanguagesHelper::GetTranslation("MSG_SAVE_LINEUP"), [cb = m_CloseCB, ids] {
        if (cb) cb(ids);
    });
}

// The drag cell's position is relative to its parent, so the pointer is converted into the
// parent's rectangle first. Only x and y are replaced and z is kept. If the conversion gives no
// point, the cell stays where it was.
void PanelLineUp::PlaceDragCellAtPointer() {
    if (!m_cellDrag) return;
    engine::Transform* t = m_cellDrag->transform();
    engine::Transform* parent = t->parent();
    if (!parent) return;
    // The pointer in the world of the drag cell's canvas (through its camera when it has one).
    const auto local = engine::Ui::ScreenToLocalPointInRect(*parent, engine::Input::PointerPosition());
    if (local) t->SetLocalPosition({local->x, local->y, t->localPosition().z});
}

void PanelLineUp::BeginDrag(CellTeam* cell) {
    if (!cell) return;
    // Set before the drag cell is checked, so Drop still knows its source when the panel has no
    // drag cell to show.
    m_currCell = engine::Ref<CellTeam>(cell);
    if (!m_cellDrag) return;
    // The drag cell gets a copy of the hero list along with the team's label and index, so the
    // source row keeps its own data during the drag. A cell without data gives an empty list.
    std::vector<std::shared_ptr<HeroModel>> heroes;
    if (cell->m_data) heroes.assign(cell->m_data->arHero.begin(), cell->m_data->arHero.end());
    m_cellDrag->srtTeamindex = cell->lable;
    m_cellDrag->indexteam = cell->indexTeam;
    m_cellDrag->SetUp(heroes);
    PlaceDragCellAtPointer();
}

void PanelLineUp::Drag(CellTeam* /*cell*/) { PlaceDragCellAtPointer(); }

// Only moves the drag cell; m_currCell and the teams are left as they are.
void PanelLineUp::OnClick(CellTeam* /*cell*/) { PlaceDragCellAtPointer(); }

// Exchanges the two teams and moves no others: dropping team 0 on team 2 puts each in the other's
// place and leaves team 1 alone. Nothing happens when a team is dropped on itself or when either
// cell has no data, so a swap cannot open a gap in the run that CollectHeroIds reads.
void PanelLineUp::Drop(CellTeam* target) {
    CellTeam* dragged = m_currCell.get();
    if (!target || !dragged || target == dragged || !target->m_data || !dragged->m_data) return;
    // Keeps the target's team alive while SetData replaces it; without this copy the dragged cell
    // would get its own team back.
    auto data = target->m_data;
    target->SetData(dragged->m_data);
    dragged->SetData(std::move(data));
}

// Ends the drag whether or not a drop took place. Clearing m_currCell makes a later Drop without a
// new BeginDrag do nothing.
void PanelLineUp::EndDrag(CellTeam* /*cell*/) {
    m_currCell = {};
    SetActive(m_cellDrag ? m_cellDrag->sceneObject() : nullptr, false);
}

// Only logs; the teams keep their places, so letting go outside the cells cancels the move.
void PanelLineUp::DropOutsideUI() {
    if (m_currCell) engine::Debug::Log("Drop Ra ngoai roi !");
}

void PanelLineUp::Enter(CellTeam* /*cell*/) {}

void PanelLineUp::Exit(CellTeam* /*cell*/) {}

void PanelLineUp::EventHelper(CellTeam* cell, const std::function<void(CellTeam*)>& action) {
    if (cell && action) action(cell);
}

// The built-in template: the player's team cells on the left, a label per team in the middle, the
// opposing rows on the right, the drop area behind them and the drag cell above them.
namespace {

using DialogTemplates::Centred;
using DialogTemplates::TextChild;

// Rows 96 high at a step of 105 leave a gap of 9. Five of them run from y = 190 down to -230, with
// outer edges at 238 and -278, inside the content's half height of 310. A sixth row at -335 would
// fall outside.
constexpr engine::Vec2 kContentSize{1080, 620};
constexpr engine::Vec2 kCellSize{440, 96};
constexpr float kTeamsX = 300;
constexpr float kFirstRowY = 190;
constexpr float kRowStep = 105;
constexpr float kHeadScale = 0.6f;
constexpr float kHeadStep = 70;

float RowY(int t) { return kFirstRowY - kRowStep * static_cast<float>(t); }

// The T at path goes to the end of the list of the node's Owner.
template <class Owner, class T>
void Append(engine::TreeBuilder& b, const std::string& path, std::vector<engine::Ref<T>> Owner::*list) {
    // Entries are pushed in the order the links run, so the links for one list have to be made in
    // team order: Init takes index t for team t. A missing component reports false and adds
    // nothing, which keeps null entries out of the list.
    b.Link(path, [owner = b.object(), list](engine::SceneObject* target) {
        auto* o = owner->Get<Owner>();
        auto* t = target->Get<T>();
        if (!o || !t) return false;
        (o->*list).emplace_back(t);
        return true;
    });
}

// The text at path shows the translation of key.
void Translated(engine::TreeBuilder& b, const std::string& path, const std::string& key) {
    b.Link(path, [key](engine::SceneObject* target) {
        if (auto* text = target->Get<engine::Text>()) text->SetText(I2LanguagesHelper::GetTranslation(key));
        return true;
    });
}

// The two row types name their head lists differently; these overloads let Heads fill either one
// with the same code.
std::vector<engine::Ref<HeroHeadUI>>& HeadsOf(CellTeam& cell) { return cell.m_ListHeadUI; }
std::vector<engine::Ref<HeroHeadUI>>& HeadsOf(CellTeamOpp& cell) { return cell.m_lsthead; }

// Six heads along a row cell at path; each is wired into the row's list by add.
template <class Row>
void Heads(engine::TreeBuilder& row, const std::string& path, bool passClicks) {
    for (int i = 0; i < HeroesTeam::kSlots; ++i) {
        const std::string name = "Head" + std::to_string(i);
        const std::string at = path + "/" + name;
        row.Child(name, [&](engine::TreeBuilder& h) {
            ItemCellTemplates::BuildHeroHeadView(h, at);
            // Head centres run from -175 to 175 around the row's middle. At scale 0.6 a head of
            // 100 is 60 wide, so a step of 70 leaves 10 between neighbours, and the outer edges at
            // 205 stay inside the half width of 220.
            h.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                   {(static_cast<float>(i) - 2.5f) * kHeadStep, -10}, {100, 100});
            h.Scale({kHeadScale, kHeadScale, 1});
        });
        row.Link(at, [owner = row.object(), passClicks](engine::SceneObject* target) {
            auto* cell = owner->Get<Row>();
            auto* head = target->Get<HeroHeadUI>();
            if (!cell || !head) return false;
            HeadsOf(*cell).emplace_back(head);
            // A right click on a head reaches the team cell.
            if (auto* button = target->Get<engine::Button>(); button && passClicks) button->SetEnabled(false);
            return true;
        });
    }
}

void Caption(engine::TreeBuilder& row) {
    row.Child("TextCaption", [](engine::TreeBuilder& c) {
        c.Rect({0, 1}, {0, 1}, {0, 1}, {10, -2}, {200, 22});
        c.Add<engine::Text>([](engine::Text& text) {
            text.SetFontSize(18);
            text.SetAlignment(engine::TextAnchor::MiddleLeft);
            text.SetRaycastTarget(false);
        });
    });
}

void PlayerCell(engine::TreeBuilder& team, int t) {
    const std::string name = "CellTeam" + std::to_string(t);
    // Links and refs take the full path from the template's root, so this string has to match the
    // nesting in RegisterTemplate. Renaming a node means changing both.
    const std::string path = "Content/PlayerTeam/" + name;
    team.Child(name, [&](engine::TreeBuilder& c) {
        Centred(c, {0, RowY(t)}, kCellSize);
        c.Add<engine::Image>([](engine::Image& image) { image.SetColor({0.2f, 0.24f, 0.32f, 1}); });
        c.Add<CellTeam>([t](CellTeam& cell) { cell.indexTeam = t; });
        c.Child("ImgActive", [](engine::TreeBuilder& a) {
            a.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
            a.Active(false);
            a.Add<engine::Image>([](engine::Image& image) {
                image.SetColor({1, 0.85f, 0.3f, 0.35f});
                image.SetRaycastTarget(false);
            });
        });
        c.Child("IndexTeam", [](engine::TreeBuilder& i) {
            i.Rect({0, 1}, {0, 1}, {0, 1}, {0, 0}, {210, 26});
        });
        Caption(c);
        Heads<CellTeam>(c, path, true);
        c.Ref(&CellTeam::m_LableTeamIndex, path + "/TextCaption")
            .Ref(&CellTeam::m_imgActive, path + "/ImgActive")
            .Ref(&CellTeam::go_IndexTeam, path + "/IndexTeam");
    });
}

// An opposing row (also the drag cell): caption and heads, taking no clicks of its own.
void OppRow(engine::TreeBuilder& r, const std::string& path, int t) {
    r.Add<engine::Image>([](engine::Image& image) { image.SetColor({0.32f, 0.2f, 0.2f, 1}); });
    r.Add<CellTeamOpp>([t](CellTeamOpp& cell) { cell.indexteam = t; });
    Caption(r);
    Heads<CellTeamOpp>(r, path, false);
    r.Ref(&CellTeamOpp::m_lableteam, path + "/TextCaption");
}

}  // namespace

void PanelLineUp::RegisterTemplate() {
    DialogTemplates::RegisterDialog<PanelLineUp>(
        kTemplatePath, kContentSize,
        [](engine::TreeBuilder& b) {
            b.Ref(&PanelLineUp::tf_PlayerTeam, "Content/PlayerTeam")
                .Ref(&PanelLineUp::tf_OppTeam, "Content/OppTeam")
                .Ref(&PanelLineUp::tf_Label, "Content/Labels")
                .Ref(&PanelLineUp::dropOutArea, "Content/DropOutArea")
                .Ref(&PanelLineUp::m_cellDrag, "Content/DragCell");
            // Player and opposing rows are linked under the same number, which keeps equal indices
            // in the two lists facing each other.
            for (int t = 0; t < kMaxTeamShow; ++t) {
                const std::string n = std::to_string(t);
                Append(b, "Content/PlayerTeam/CellTeam" + n, &PanelLineUp::m_SlotCellTeam);
                Append(b, "Content/OppTeam/CellTeamOpp" + n, &PanelLineUp::m_SlotCellOpp);
            }
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PanelLineUp::ClosePopup);
        },
        [](engine::TreeBuilder& c) {
            // Added before the cells so that it lies behind them: a drop over a cell goes to the
            // cell, and only one beside them reaches this area. Its image is fully transparent.
            c.Child("DropOutArea", [](engine::TreeBuilder& d) {
                d.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
                d.Add<engine::Image>([](engine::Image& image) { image.SetColor({1, 1, 1, 0}); });
                d.Add<DropOutArea>();
            });
            TextChild(c, "TextTitle", {0, 272}, {400, 40}, 28);
            Translated(c, "Content/TextTitle", "LBL_LINEUP");
            c.Child("PlayerTeam", [](engine::TreeBuilder& team) {
                Centred(team, {-kTeamsX, 0}, {kCellSize.x, kContentSize.y});
                for (int t = 0; t < kMaxTeamShow; ++t) PlayerCell(team, t);
            });
            c.Child("Labels", [](engine::TreeBuilder& labels) {
                Centred(labels, {0, 0}, {80, kContentSize.y});
                for (int t = 0; t < kMaxTeamShow; ++t) {
                    TextChild(labels, "Label" + std::to_string(t), {0, RowY(t)}, {80, 40}, 26);
                    labels.Link("Content/Labels/Label" + std::to_string(t), [](engine::SceneObject* target) {
                        if (auto* text = target->Get<engine::Text>()) text->SetText("VS");
                        return true;
                    });
                }
            });
            c.Child("OppTeam", [](engine::TreeBuilder& opp) {
                Centred(opp, {kTeamsX, 0}, {kCellSize.x, kContentSize.y});
                for (int t = 0; t < kMaxTeamShow; ++t) {
                    const std::string name = "CellTeamOpp" + std::to_string(t);
                    opp.Child(name, [&](engine::TreeBuilder& r) {
                        Centred(r, {0, RowY(t)}, kCellSize);
                        OppRow(r, "Content/OppTeam/" + name, t);
                    });
                }
            });
            DialogTemplates::ButtonChild(c, "ButtonClose", {505, 275}, {56, 56}, "TextClose");
            Translated(c, "Content/ButtonClose/TextClose", "LBL_CLOSE");
            // Last, so it draws above the cells; touches pass through it to the cell under the finger.
            c.Child("DragCell", [](engine::TreeBuilder& d) {
                Centred(d, {0, 0}, kCellSize);
                d.Active(false);
                d.Add<engine::CanvasGroup>(
                    [](engine::CanvasGroup& group) { group.SetBlocksRaycasts(false); });
                // The index 0 is only a starting value; BeginDrag overwrites it with the dragged
                // team's.
                OppRow(d, "Content/DragCell", 0);
            });
        });
}
