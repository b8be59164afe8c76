/*
 * Builds the team tabs from a hidden template and keeps their looks in step with the line-up. Init
 * must run first, since it fills the tab list that OnTab and UpdateNoty walk; UpdateNoty also
 * needs m_formation set and does nothing without it.
 */
#include "formation/lineup/FormationButtonManeger.h"

#include "engine/Instantiate.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "formation/HeroesFormation.h"
#include "formation/lineup/FormationButton.h"

namespace {
constexpr float kTabSpacing = 90;
}

void FormationButtonManeger::Init(int numberButtton,
                                  std::optional<std::vector<int32_t>> arrCountHeroPerTeam_) {
    arrCountHeroPerTeam = std::move(arrCountHeroPerTeam_);
    if (tbutton) tbutton->SetActive(false);
    // Tabs of an earlier Init go first, so calling it again does not pile up copies.
    for (auto& button : lstbtn)
        if (button) engine::Destroy(button->sceneObject());
    lstbtn.clear();
    if (numberButtton < 2 || !tbutton) return;
    engine::SceneObject* parent = tf_GroupButton ? tf_GroupButton.get() : tbutton->parent();
    engine::Ref<FormationButtonManeger> self(this);
    for (int i = 0; i < numberButtton; ++i) {
        engine::SceneObject* go = engine::Instantiate(*tbutton, parent);
        go->SetActive(true);
        // Offsets start at the template's own place: tab 0 covers it and tab 2 stands 180 to its
        // right.
        go->transform()->SetAnchoredPosition(tbutton->transform()->anchoredPosition() +
                                             engine::Vec2{kTabSpacing * static_cast<float>(i), 0});
        auto* button = go->Get<FormationButton>();
        if (!button) continue;
        button->New(i);
        // The tab keeps a checked reference to the manager instead of a bare pointer, because a
        // press may outlive it.
        button->callback = [self](int index) {
            if (!self) return;
            if (self->callback) self->callback(index);
            self->OnTab(index);
        };
        lstbtn.emplace_back(button);
    }
}

// An id that matches no tab turns them all off.
void FormationButtonManeger::OnTab(int id) {
    for (auto& button : lstbtn) {
        if (!button) continue;
        if (button->ID == id)
            button->On();
        else
            button->Off();
    }
}

void FormationButtonManeger::UpdateNoty() {
    if (!m_formation) return;
    for (auto& button : lstbtn) {
        if (!button) continue;
        const int team = button->ID;
        if (team < 0 || team >= static_cast<int>(m_formation->m_Team.size())) continue;
        // The per-team maximum wins where the list reaches that far: with maxima {3, 5}, team 1
        // holding 4 heroes is marked, while team 2 falls back to m_CountMaxHeroInTeam.
        int maximum = m_CountMaxHeroInTeam;
        if (arrCountHeroPerTeam && team < static_cast<int>(arrCountHeroPerTeam->size()))
            maximum = (*arrCountHeroPerTeam)[team];
        button->SetNotify(m_formation->m_Team[team].CountHero() < maximum);
    }
}
