#include "eventtemplates/shelter/KvShelterHero.h"

#include "engine/Canvas.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "frame/utils/UtilsScene.h"
#include "heroes/CanvasHeroPrefab.h"
#include "heroes/HeroDetail.h"

void KvShelterHero::SetShelterHero(const KvHeroExchangeElement& element) {
    _heroExchangeElm = element;
    if (!m_CanvasHeroPrefab) {
        // The figure is made once, under the slot's holder.
        engine::SceneObject* go = Utils::LoadPrefabAndInstantiate(
            CanvasHeroPrefab::kTemplatePath, m_GoHeroHolder ? m_GoHeroHolder.get() : sceneObject());
        if (go) m_CanvasHeroPrefab = engine::Ref<CanvasHeroPrefab>(go->Get<CanvasHeroPrefab>());
    }
    if (m_CanvasHeroPrefab) {
        // On the layer of the canvas the board is drawn in (the scene's main canvas is on "Canvas"), so
        // that the popups opened over the board, which take that layer, stay over the figures.
        const engine::Canvas* canvas = m_GoHeroHolder ? m_GoHeroHolder->FindInParents<engine::Canvas>() : nullptr;
        const std::string layer = canvas && !canvas->sortingLayer().empty() ? canvas->sortingLayer() : "Canvas";
        m_CanvasHeroPrefab->SetHeroCharracterBySpineKey(element.m_HeroKey, 1, layer);
        if (m_CanvasHeroPrefab->heroDetail) m_CanvasHeroPrefab->heroDetail->sceneObject()->SetActive(false);
    }
    if (m_TextAction) m_TextAction->SetText(element.m_StrAction);
    if (m_TextActionIa) m_TextActionIa->SetText(element.m_StrAction);
    const bool open = !element.m_UrlNext.empty();
    if (m_GoButtonAction) m_GoButtonAction->SetActive(open);
    if (m_GoButtonActionIa) m_GoButtonActionIa->SetActive(!open);
}

void KvShelterHero::ButtonActionClick() {
    if (m_ActionClickCb && !_heroExchangeElm.m_UrlNext.empty()) m_ActionClickCb(_heroExchangeElm);
}
