/*
 * Fills one cell of the breeding picker and decides whether a click on its hero counts. SetData
 * shows the hero and picks a status; a click on the inner thumb comes back through
 * OnClickHeroCalback, which first turns away a selected hero, then repeats SetData's tests in the
 * same order and hands the hero to m_ClickCb only when none of them applies. The chosen pair is
 * read from StaticData at each fill and again at each click, so the drawn status is as old as the
 * last fill, while the click answers for the pair of that moment.
 */
#include "items/breeding/CellHeroThumbBreed.h"

#include <chrono>

#include "engine/Image.h"
#include "engine/Material.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/Toast.h"
#include "frame/utils/UtilsScene.h"
#include "heroes/list/CellHeroThumb.h"
#include "state/context/StaticData.h"
#include "state/models/HeroModel.h"

bool CellHeroThumbBreed::IsFamily(const HeroModel& hero, const HeroModel* parent) {
    // A side of the pair that is not chosen yet is null and rules no hero out.
    if (!parent) return false;
    return hero.m_HeroId == parent->m_ParentID_1 || hero.m_HeroId == parent->m_ParentID_2 ||
           hero.m_ParentID_1 == parent->m_HeroId || hero.m_ParentID_2 == parent->m_HeroId;
}

bool CellHeroThumbBreed::IsFamilyOfChosen(const HeroModel& hero) {
    return IsFamily(hero, StaticData::m_HeroSelectedToBreed_Left.get()) ||
           IsFamily(hero, StaticData::m_HeroSelectedToBreed_Right.get());
}

int64_t CellHeroThumbBreed::AgeDays(const HeroModel& hero) {
    // The cast drops the unfinished day: 5 days 23 hours gives 5, which is still newborn under the
    // default limit of 6.
    return std::chrono::duration_cast<std::chrono::days>(hero.m_TimeAdult).count();
}

// The cell is refilled with other heroes, so the normal case has to clear the material too, or the
// grey of the previous hero would stay.
void CellHeroThumbBreed::SetGrey(bool grey) {
    // "None" names no material: the normal look is the default one, so only the grey one is loaded.
    auto material = grey ? engine::Resources::Load<engine::Material>(kGreyMaterial) : nullptr;
    for (engine::Image* image : sceneObject()->FindAllInChildren<engine::Image>(true))
        image->SetMaterial(grey ? material : nullptr);
}

void CellHeroThumbBreed::SetData(std::shared_ptr<HeroModel> hero) {
    m_HeroModel = std::move(hero);
    if (!m_HeroModel) return;
    if (m_CellHeroThumb) {
        m_CellHeroThumb->SetHeroModel(m_HeroModel, 1);
        m_CellHeroThumb->SetCheck(m_HeroModel->m_Selected == 1);
        // The thumb keeps this callback, so it captures a Ref that is tested before use instead of
        // a bare this.
        engine::Ref<CellHeroThumbBreed> self(this);
        m_CellHeroThumb->SetClickCallback([self](std::shared_ptr<HeroModel>) {
            if (self) self->OnClickHeroCalback();
        });
    }
    if (m_GoStamina) m_GoStamina->SetActive(false);
    std::string text;
    // Family and newborn heroes stay grey; only the breed count branch can clear this. A count of
    // 2/5 is drawn in normal colours, 5/5 in grey although its status sprite is still btn-yellow.
    bool grey = true;
    if (IsFamilyOfChosen(*m_HeroModel)) {
        m_StatusSprite = "btngray";
        text = "Family";
    } else if (AgeDays(*m_HeroModel) < m_NumNewbornCheck) {
        m_StatusSprite = "btngray";
        text = "Newborn";
    } else {
        m_StatusSprite = "btn-yellow";
        text = std::to_string(m_HeroModel->m_BreedNum) + "/" + std::to_string(m_HeroModel->m_MaxBreedNum);
        grey = m_HeroModel->m_BreedNum >= m_HeroModel->m_MaxBreedNum;
    }
    if (m_ImgStatus) m_ImgStatus->SetSprite(Utils::LoadSprite("Breed", m_StatusSprite));
    if (m_TextStatus) m_TextStatus->SetText(text);
    SetGrey(grey);
}

void CellHeroThumbBreed::OnClickHeroCalback() {
    if (!m_HeroModel) return;
    const HeroModel& hero = *m_HeroModel;
    if (hero.m_Selected == 1) {
        Toast::ShowToast("This zubo was selected!");
        return;
    }
    if (IsFamilyOfChosen(hero)) {
        Toast::ShowToast("Can not breeding with Family!");
        return;
    }
    if (AgeDays(hero) < m_NumNewbornCheck) {
        // The hours left over after the whole days: 77 hours reads as "3 days 5h".
        const auto hours = std::chrono::duration_cast<std::chrono::hours>(hero.m_TimeAdult).count() % 24;
        Toast::ShowToast("Zubo is newborn! " + std::to_string(AgeDays(hero)) + " days " +
                         std::to_string(hours) + "h");
        return;
    }
    if (hero.m_BreedNum >= hero.m_MaxBreedNum) {
        Toast::ShowToast("Max breeding!");
        return;
    }
    if (m_ClickCb) m_ClickCb(m_HeroModel);
}

// The thumb is built on the cell's own node, hence the empty path of its Ref; the other paths must
// match the child names given here.
void CellHeroThumbBreed::RegisterTemplate() {
    using namespace DialogTemplates;
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        b.Rect({0, 1}, {0, 1}, {0, 1}, {0, 0}, {120, 170});
        CellHeroThumb::Build(b, "");
        b.Add<CellHeroThumbBreed>();
        b.Child("Status", [](engine::TreeBuilder& s) {
            Centred(s, {0, -74}, {110, 26});
            s.Add<engine::Image>([](engine::Image& image) { image.SetRaycastTarget(false); });
            TextChild(s, "Text", {0, 0}, {110, 26}, 16);
        });
        b.Child("Stamina", [](engine::TreeBuilder& s) {
            Centred(s, {0, 30}, {80, 20});
            s.Active(false);
        });
        b.Ref(&CellHeroThumbBreed::m_CellHeroThumb, "")
            .Ref(&CellHeroThumbBreed::m_ImgStatus, "Status")
            .Ref(&CellHeroThumbBreed::m_TextStatus, "Status/Text")
            .Ref(&CellHeroThumbBreed::m_GoStamina, "Stamina");
    });
}
