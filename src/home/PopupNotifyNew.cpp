/*
 * Shows a list of notices as a horizontal strip of tabs with the chosen notice's text below. Awake
 * installs the handler that fills pooled tab cells, ShowUp hands over the notices, and Start opens
 * the first one. A click travels from the cell through its callback to SetTabActive, which changes
 * the text and repaints the tabs. The popup and its cells agree through currenTab, which holds a
 * notice's indexTab and not its position in the list.
 */
#include "home/PopupNotifyNew.h"

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Mask.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/CanvasHelper.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/pools/HorizontalPoolGroup.h"
#include "frame/pools/PoolItem.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/utils/UtilsScene.h"

// Keeps a full copy of the notice, because OnTabClick later hands it back to the popup, which
// takes the body text from it.
void CellTabNotifyNew::SetData(const DataNotifyNew& data) {
    dataMessage = data;
    indexTab = data.indexTab;
    if (_TitleTab) _TitleTab->SetText(data.title);
}

// Cells are reused, so the picture has to be set for the off state as well as the on state.
void CellTabNotifyNew::SetImageTabOn(bool checkOn) {
    isOn = checkOn;
    if (auto* image = sceneObject()->Get<engine::Image>())
        image->SetSprite(engine::Resources::Load<engine::Sprite>(checkOn ? kTabOn : kTabOff));
}

// The callback is copied so that it stays valid even if cbTabClick is replaced while it runs. It
// must leave this cell usable, since the picture is set afterwards; that last step also keeps the
// tab lit when it was already the current one.
void CellTabNotifyNew::OnTabClick() {
    if (!cbTabClick) return;
    TabClickCb callback = cbTabClick;
    callback(dataMessage);
    SetImageTabOn(true);
}

void CellTabNotifyNew::RegisterTemplate() {
    using namespace DialogTemplates;
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {220, 64});
        b.Add<engine::Image>().Add<engine::Button>().Add<CellTabNotifyNew>();
        b.Ref(&CellTabNotifyNew::_TitleTab, "TitleTab");
        TextChild(b, "TitleTab", {0, 0}, {210, 56}, 22);
        FrameTemplates::BindClick(b, "", &CellTabNotifyNew::OnTabClick);
    });
}

PopupNotifyNew* PopupNotifyNew::ShowUp(const std::vector<DataNotifyNew>& lstData) {
    engine::SceneObject* go = Utils::LoadPrefabAndInstantiate(kTemplatePath, CanvasHelper::GetCanvas());
    PopupNotifyNew* popup = go ? go->Get<PopupNotifyNew>() : nullptr;
    // Start reads the first notice from lstData, so the data is handed over right after the
    // instance is made.
    if (popup) popup->SetData(lstData);
    return popup;
}

// Installs the handler that binds a notice to a cell; without a pool there is nothing to bind.
void PopupNotifyNew::Awake() {
    if (!_poolGroup) return;
    engine::Ref<PopupNotifyNew> self(this);
    _poolGroup->howToUseCellData([self](engine::SceneObject* go, const PoolItem& item) {
        auto* cell = go ? go->Get<CellTabNotifyNew>() : nullptr;
        const auto* data = item.As<DataNotifyNew>();
        if (!cell || !data || !self) return;
        cell->SetData(*data);
        cell->SetTabClickCb([self](const DataNotifyNew& d) {
            if (self) self->SetTabActive(d);
        });
        // Decided at every binding, because a cell scrolled into view may still carry the picture
        // of the notice it showed before.
        cell->SetImageTabOn(data->indexTab == self->currenTab);
    });
}

// An empty list is harmless here: SetDataTabOn rejects position 0 and the text stays as it was.
void PopupNotifyNew::Start() { SetDataTabOn(0); }

// The popup keeps its own copy, so the caller's vector may go away. The body text and currenTab
// are not touched here.
void PopupNotifyNew::SetData(const std::vector<DataNotifyNew>& data) {
    lstData = data;
    if (_poolGroup) _poolGroup->setAdapter(std::vector<PoolItem>(lstData.begin(), lstData.end()), true);
}

// Takes a position in lstData and turns it into an indexTab. With notices whose indexTab is 3 and
// 5, position 1 shows the second text and sets currenTab to 5, while position 2 is ignored.
void PopupNotifyNew::SetDataTabOn(int index) {
    if (index < 0 || index >= static_cast<int>(lstData.size())) return;
    if (_TxtNotifyContent) _TxtNotifyContent->SetText(lstData[index].content);
    currenTab = lstData[index].indexTab;
}

// Clicking the current tab changes nothing. The indexTab values must differ between notices: two
// that shared one would light up together, and a click could not switch from one to the other.
void PopupNotifyNew::SetTabActive(const DataNotifyNew& data) {
    if (data.indexTab == currenTab) return;
    if (_TxtNotifyContent) _TxtNotifyContent->SetText(data.content);
    currenTab = data.indexTab;
    if (!_poolGroup) return;
    // Only cells in use are repainted. Going from tab 3 to tab 5 turns cell 3 off and cell 5 on; a
    // notice out of view gets its picture when the pool binds it.
    for (const auto& pooled : _poolGroup->listPool)
        if (pooled.gameObj && pooled.gameObj->activeSelf())
            if (auto* cell = pooled.gameObj->Get<CellTabNotifyNew>())
                cell->SetImageTabOn(cell->indexTab == currenTab);
}

void PopupNotifyNew::ButtonCloseClick() { engine::Destroy(sceneObject()); }

void PopupNotifyNew::RegisterTemplate() {
    using namespace DialogTemplates;
    using engine::TreeBuilder;
    // The tab template has to be known before the pool below looks it up by path.
    CellTabNotifyNew::RegisterTemplate();
    const engine::Vec2 cell{220, 64};
    engine::Templates::Register(kTemplatePath, [cell](TreeBuilder& b) {
        FrameTemplates::FullScreenImage(b, {0, 0, 0, 0.6f});
        b.Add<PopupNotifyNew>();
        b.Ref(&PopupNotifyNew::_ScrollRect, "Content/Tabs")
            .Ref(&PopupNotifyNew::_poolGroup, "Content/Tabs")
            .Ref(&PopupNotifyNew::_TxtNotifyContent, "Content/TxtNotifyContent");
        FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupNotifyNew::ButtonCloseClick);
        b.Child("Content", [cell](TreeBuilder& c) {
            c.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {900, 560});
            Faces::Add(c, Faces::kPanel, true);
            ButtonChild(c, "ButtonClose", {420, 250}, {56, 56});
            TextChild(c, "TxtNotifyContent", {0, -50}, {840, 400}, 22);
            c.Child("Tabs", [cell](TreeBuilder& list) {
                // The strip is as high as one cell. Tabs repeat every 228 units (220 plus a gap of
                // 8), so a width of 800 shows three whole tabs and part of a fourth, and the rest
                // is reached by scrolling sideways.
                list.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 200}, {800, cell.y});
                list.Add<engine::Image>([](engine::Image& i) { i.SetColor(engine::Color::clear()); });
                list.Add<engine::ScrollView>([](engine::ScrollView& s) { s.SetVertical(false); });
                list.Ref(&engine::ScrollView::content, "Content/Tabs/Viewport/Content")
                    .Ref(&engine::ScrollView::viewport, "Content/Tabs/Viewport");
                list.Add<HorizontalPoolGroup>([cell](HorizontalPoolGroup& g) {
                    g.m_CellSize = cell;
                    g.m_Spacing = {8, 0};
                    g.m_CellPrefabs = {engine::Resources::LoadTemplate(CellTabNotifyNew::kTemplatePath)};
                });
                list.Ref(&HorizontalPoolGroup::m_ScrollRect, "Content/Tabs");
                list.Child("Viewport", [](TreeBuilder& viewport) {
                    viewport.Rect({0, 0}, {1, 1}, {0, 1}, {0, 0}, {0, 0});
                    viewport.Add<engine::Image>([](engine::Image& i) { i.SetColor(engine::Color::clear()); });
                    viewport.Add<engine::Mask>();
                    viewport.Child("Content", [](TreeBuilder& content) {
                        // Pinned to the top left corner with no size of its own in the template,
                        // unlike a vertical list's content, which stretches across the width.
                        content.Rect({0, 1}, {0, 1}, {0, 1}, {0, 0}, {0, 0});
                    });
                });
            });
        });
    });
}
