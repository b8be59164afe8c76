/*
 * Lets the user pick a stone from a grid and then one of its effect lines, and hands the pair to
 * the registered callbacks. Start builds the grid once and selects the first stone. ClickAmulet is
 * the single path for a change of stone: it stores it, updates the details, rebuilds the effect
 * lines and recolours the grid. SelectLine changes only the chosen line. The fields stone and
 * pointModel hold the current choice, and Use reads them when it runs the callbacks.
 */
#include "tools/PopupAmuletAll.h"

#include "content/DbManager.h"
#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/popups/DialogTemplates.h"
#include "heroes/HeroStoneModel.h"
#include "heroes/info/HeroStoneUI.h"
#include "heroes/info/WornItemTemplates.h"
#include "tools/EffectElemet.h"
#include "tools/ExtensionToolBattle.h"

namespace {

// Border tints as red, green, blue and alpha: the chosen cell turns green and the others stay
// white.
constexpr engine::Color kChosen{0, 1, 0, 1};
constexpr engine::Color kOther{1, 1, 1, 1};
// Cells are 124 wide, so a step of 130 leaves a gap of 6. Four steps give the 520 width of the
// pool.
constexpr float kCellStep = 130;
constexpr int kCellsPerRow = 4;
constexpr float kLineStep = 46;

}  // namespace

void PopupAmuletAll::RegisterTemplate() {
    EffectElemet::RegisterTemplate();
    engine::Templates::Register(kCellPath, [](engine::TreeBuilder& b) {
        b.Rect({0, 1}, {0, 1}, {0, 1}, {0, 0}, {124, 124});
        // The border takes no raycasts, so it cannot catch the clicks meant for the stone view
        // inside the cell.
        b.Add<engine::Image>([](engine::Image& i) { i.SetRaycastTarget(false); });
        WornItemTemplates::StoneCell(b, "HeroStoneUI", {0, 0});
    });
    DialogTemplates::RegisterDialog<PopupAmuletAll>(
        kTemplatePath, {1100, 640},
        [](engine::TreeBuilder& root) {
            root.Ref(&PopupAmuletAll::pool, "Content/Pool")
                .Ref(&PopupAmuletAll::curentAmulet, "Content/CurentAmulet/HeroStoneUI")
                .Ref(&PopupAmuletAll::desc, "Content/TextDesc")
                .Ref(&PopupAmuletAll::effect, "Content/TextEffect")
                .Ref(&PopupAmuletAll::scrollOfEffect, "Content/ScrollEffect")
                .Ref(&PopupAmuletAll::containerEffect, "Content/ScrollEffect/Viewport/Content");
            FrameTemplates::BindClick(root, "Content/ButtonUse", &PopupAmuletAll::Use);
            FrameTemplates::BindClick(root, "Content/ButtonClose", &PopupAmuletAll::Close);
        },
        [](engine::TreeBuilder& c) {
            c.Child("Pool", [](engine::TreeBuilder& p) {
                DialogTemplates::Centred(p, {-280, 0}, {kCellStep * kCellsPerRow, 520});
            });
            c.Child("CurentAmulet", [](engine::TreeBuilder& a) {
                DialogTemplates::Centred(a, {120, 220}, {124, 124});
                WornItemTemplates::StoneCell(a, "HeroStoneUI", {0, 0});
            });
            DialogTemplates::TextChild(c, "TextDesc", {340, 240}, {300, 40}, 24);
            DialogTemplates::TextChild(c, "TextEffect", {280, 150}, {480, 60}, 20);
            c.Child("ScrollEffect", [](engine::TreeBuilder& s) {
                DialogTemplates::Centred(s, {280, -90}, {480, 360});
                s.Add<engine::Image>().Add<engine::ScrollView>();
                s.Child("Viewport", [](engine::TreeBuilder& v) {
                    v.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
                    v.Child("Content", [](engine::TreeBuilder& content) {
                        content.Rect({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 360});
                    });
                });
                // These paths start at the dialog's root, although the builder stands at
                // ScrollEffect.
                s.Ref(&engine::ScrollView::content, "Content/ScrollEffect/Viewport/Content")
                    .Ref(&engine::ScrollView::viewport, "Content/ScrollEffect/Viewport");
            });
            DialogTemplates::ButtonChild(c, "ButtonUse", {280, -290}, {200, 60}, "Text");
            DialogTemplates::ButtonChild(c, "ButtonClose", {510, 290}, {64, 64});
            WornItemTemplates::Caption(c, "Content/ButtonUse/Text", "LBL_USE");
        });
}

PopupAmuletAll* PopupAmuletAll::ShowUp() { return ShowPopup<PopupAmuletAll>(kTemplatePath); }

void PopupAmuletAll::Start() {
    BasePopup::Start();
    m_Amulets = ExtensionToolBattle::GetListStoneLessThanLevel(DbManager::GetInstance().m_ListHeroStoneModel,
                                                               kMaxAmuletId);
    if (pool) {
        engine::Ref<PopupAmuletAll> self(this);
        auto prefab = engine::Resources::LoadTemplate(kCellPath);
        for (size_t i = 0; i < m_Amulets.size() && prefab; ++i) {
            engine::SceneObject* cell = engine::Instantiate(prefab, pool.get());
            if (!cell) continue;
            // The remainder gives the column and the whole division the row: index 6 is column 2,
            // row 1, at x = 260 and y = -130. The anchor is the top left corner, so rows go down
            // with negative y.
            const float x = kCellStep * static_cast<float>(i % kCellsPerRow);
            const float y = -kCellStep * static_cast<float>(i / kCellsPerRow);
            cell->transform()->SetAnchoredPosition({x, y});
            if (auto* ui = cell->FindChild("HeroStoneUI") ? cell->FindChild("HeroStoneUI")->Get<HeroStoneUI>()
                                                          : nullptr) {
                ui->SetStone(m_Amulets[i]);
                // The view passes its own stone to the callback, so one handler serves all cells.
                // The Ref is tested first because the cell keeps the callback.
                ui->SetClickCallback([self](std::shared_ptr<HeroStoneModel> amulet) {
                    if (self) self->ClickAmulet(std::move(amulet));
                });
            }
        }
    }
    // Selected only after the cells exist, so that RedrawCells can mark the first one. An empty
    // list selects nothing.
    if (!m_Amulets.empty()) ClickAmulet(m_Amulets.front());
}

void PopupAmuletAll::RedrawCells() {
    if (!pool) return;
    for (int i = 0; i < pool->childCount(); ++i) {
        engine::SceneObject* cell = pool->GetChild(i);
        engine::SceneObject* view = cell->FindChild("HeroStoneUI");
        auto* ui = view ? view->Get<HeroStoneUI>() : nullptr;
        if (auto* border = cell->Get<engine::Image>())
            border->SetColor(ui && stone && ui->m_Stone == stone ? kChosen : kOther);
    }
}

void PopupAmuletAll::ClickAmulet(std::shared_ptr<HeroStoneModel> amulet) {
    // Must be set first, because ShowLstEffect and RedrawCells both read the field and take no
    // argument.
    stone = std::move(amulet);
    if (curentAmulet) curentAmulet->SetStone(stone);
    if (desc) desc->SetText(stone ? stone->m_StoneName : "");
    ShowLstEffect();
    RedrawCells();
}

void PopupAmuletAll::ShowLstEffect() {
    // The references are dropped before their objects are destroyed, so the loops below meet only
    // lines of the new stone.
    lstEffectElement.clear();
    if (containerEffect)
        for (int i = containerEffect->childCount(); i-- > 0;) engine::Destroy(containerEffect->GetChild(i));
    if (!stone || !stone->m_Effects) return;
    auto prefab = engine::Resources::LoadTemplate(EffectElemet::kTemplatePath);
    for (const EffectStone& group : *stone->m_Effects) {
        for (const PointModel& line : group.m_PointModels) {
            engine::SceneObject* go = prefab ? engine::Instantiate(prefab, containerEffect.get()) : nullptr;
            auto* element = go ? go->Get<EffectElemet>() : nullptr;
            if (!element) continue;
            go->transform()->SetAnchoredPosition(
                {0, -kLineStep * static_cast<float>(lstEffectElement.size())});
            // The element receives the address of a line inside the stone's own effects, and
            // pointModel later holds the same address. The effects must therefore not be rebuilt
            // while they are shown; the stone field keeps the model itself alive.
            element->Set(&line);
            lstEffectElement.emplace_back(element);
        }
    }
    engine::Ref<PopupAmuletAll> self(this);
    for (const auto& element : lstEffectElement)
        element->SetCallBack([self](const PointModel* line) {
            if (self) self->SelectLine(line);
        });
    if (!lstEffectElement.empty()) {
        // The first line is chosen without calling the callbacks.
        pointModel = lstEffectElement.front()->GetPointModel();
        for (const auto& element : lstEffectElement)
            if (element) element->On(element.get() == lstEffectElement.front().get());
        if (effect && pointModel)
            effect->SetText(pointModel->getPointDesc(HeroFaction::UNKNOWN, HeroClass::UNKNOWN));
    }
    // Returns the scroll to the top, so a new stone does not open at the position left by the
    // previous one.
    if (scrollOfEffect) scrollOfEffect->SetNormalizedPosition({0, 1});
}

// Lines are matched by address, so of two lines with the same values only the clicked one lights
// up.
void PopupAmuletAll::SelectLine(const PointModel* line) {
    pointModel = line;
    for (const auto& element : lstEffectElement)
        if (element) element->On(element->GetPointModel() == line);
    // The description is asked for with an unknown faction and class, since the stone is viewed
    // here without a hero.
    if (effect && line) effect->SetText(line->getPointDesc(HeroFaction::UNKNOWN, HeroClass::UNKNOWN));
}

void PopupAmuletAll::Use() {
    // Works on a copy, so a callback may add or remove entries in action without disturbing this
    // loop.
    const std::vector<UseCallback> calls = action;
    for (const UseCallback& cb : calls)
        if (cb) cb(stone, pointModel);
}
