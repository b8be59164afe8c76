/*
 * Opens a ranking window under the canvas and fills its pooled list a moment later. ShowYourSelf
 * builds the window from its template and passes the entries to fillData, which waits kFillDelay
 * before Fill binds the cells and sets the list. Closing goes through the TweenPopup when the
 * window has one. RegisterTemplate has to run before ShowYourSelf, which asks for the template by
 * its path.
 */
#include "events/PopupBxhEvent.h"

#include <string>
#include <utility>

#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "events/cells/EventItemCells.h"
#include "frame/base/FrameTemplates.h"
#include "frame/pools/PoolItem.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "frame/pools/VerticalPoolGroupTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/TweenPopup.h"
#include "frame/utils/UtilsScene.h"

namespace {

// The list's items, one per element (a braced pair of iterators would make two items).
template <class T>
std::vector<PoolItem> Items(const std::vector<T>& list) {
    return std::vector<PoolItem>(list.begin(), list.end());
}

}  // namespace

PopupBxhEvent* PopupBxhEvent::ShowYourSelf(std::vector<EventRankEntity> lstRankEntity) {
    engine::SceneObject* go = Utils::LoadPrefabAndInstantiate(kTemplatePath, Utils::FindCanvas());
    // Null when no object was made or it lacks the component; the entries are then dropped and the
    // caller gets the null.
    auto* popup = go ? go->Get<PopupBxhEvent>() : nullptr;
    if (popup) popup->fillData(std::move(lstRankEntity));
    return popup;
}

void PopupBxhEvent::Start() {
    if (auto* tween = sceneObject()->Get<TweenPopup>()) tween->onShow();
}

void PopupBxhEvent::fillData(std::vector<EventRankEntity> lstRankEntity) {
    engine::Ref<PopupBxhEvent> self(this);
    // The window may be closed during the delay, so the Ref is tested when the call comes due. The
    // list is moved into the closure because the parameter is gone by then.
    After(kFillDelay, [self, list = std::move(lstRankEntity)] {
        if (self) self->Fill(list);
    });
}

void PopupBxhEvent::Fill(const std::vector<EventRankEntity>& lstRankEntity) {
    engine::Debug::Log("------- Num bxh: " + std::to_string(lstRankEntity.size()));
    if (!m_PoolGroup) return;
    // The binder is set on the first fill; later fills reuse it and just replace the entries.
    if (!m_InitPool) {
        m_InitPool = true;
        m_PoolGroup->howToUseCellData([](engine::SceneObject* go, const PoolItem& item) {
            const auto* entry = item.As<EventRankEntity>();
            auto* cell = go ? go->Get<CellBxhEvent>() : nullptr;
            if (entry && cell) cell->ShowData(*entry);
        });
    }
    m_PoolGroup->setAdapter(Items(lstRankEntity), true);
}

void PopupBxhEvent::buttonCloseClick() {
    if (auto* tween = sceneObject()->Get<TweenPopup>())
        tween->onHide();
    else
        engine::Destroy(sceneObject());
}

void PopupBxhEvent::RegisterTemplate() {
    using namespace DialogTemplates;
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        FrameTemplates::FullScreenImage(b, {0, 0, 0, 0.6f});
        b.Add<PopupBxhEvent>().Add<TweenPopup>();
        // These paths must match the children built below: Content, and ListRank inside it.
        b.Ref(&TweenPopup::m_RectContent, "Content").Ref(&PopupBxhEvent::m_PoolGroup, "Content/ListRank");
        b.Child("Content", [](engine::TreeBuilder& c) {
            Centred(c, {0, 0}, {620, 560});
            c.Add<engine::Image>();
            VerticalPoolGroupTemplates::ListChild(c, "Content/ListRank", {0, -20}, {560, 460}, {540, 90},
                                                  CellBxhEvent::kTemplatePath);
            ButtonChild(c, "ButtonClose", {290, 260}, {56, 56});
        });
        FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupBxhEvent::buttonCloseClick);
    });
}
