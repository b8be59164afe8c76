/*
 * Blocks touches while something loads and brings in a spinner after a delay. ShowLoading turns
 * the block on and the spinner off and resets the timer; Update advances the timer, whose action
 * turns the spinner on. HideLoading stops the timer along with removing the block, so a short wait
 * ends without a spinner. Both templates share one tree and differ only in their path.
 */
#include "frame/popups/PanelLoading.h"

#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "frame/base/CanvasHelper.h"
#include "frame/base/FrameTemplates.h"
#include "frame/timers/ActionOnceTimer.h"
#include "frame/utils/UtilsScene.h"

namespace {
constexpr float kSpinnerDelay = 1.0f;
}

PanelLoading::PanelLoading() = default;

// The timer is left out on purpose: it cannot be copied, and its action holds the this pointer of
// the panel that made it. A copy gets its own timer in Start.
PanelLoading::PanelLoading(const PanelLoading& other)
    : engine::Behaviour(other), m_GoLoading(other.m_GoLoading), m_GoPanelBlock(other.m_GoPanelBlock) {}

// Defined here because destroying the unique_ptr needs the complete ActionOnceTimer, which the
// header only declares.
PanelLoading::~PanelLoading() = default;

engine::SceneObject* PanelLoading::GenPanelLoading() {
    engine::SceneObject* canvas = CanvasHelper::GetCanvas();
    if (!canvas) return nullptr;
    engine::SceneObject* go = Utils::LoadPrefabAndInstantiate(kTemplatePath, canvas);
    if (go) go->SetName("PanelLoading");
    return go;
}

PanelLoading* PanelLoading::ShowUp() {
    engine::SceneObject* go =
        Utils::LoadPrefabAndInstantiate(kSkeletonTemplatePath, CanvasHelper::GetCanvas());
    PanelLoading* panel = go ? go->Get<PanelLoading>() : nullptr;
    if (panel) panel->ShowLoading();
    return panel;
}

void PanelLoading::ShowLoading() {
    sceneObject()->MoveToLast();
    Utils::SetGoActiveState(m_GoPanelBlock.get(), true);
    Utils::SetGoActiveState(m_GoLoading.get(), false);
    if (m_TimerDelay) m_TimerDelay->Reset();
}

// The spinner needs no change of its own, since in the templates it is a child of the block and
// disappears with it; the next ShowLoading turns it off.
void PanelLoading::HideLoading() {
    Utils::SetGoActiveState(m_GoPanelBlock.get(), false);
    if (m_TimerDelay) m_TimerDelay->Stop();
}

void PanelLoading::Start() {
    // The timer lives in this component, so its job never outlives it.
    m_TimerDelay = std::make_unique<ActionOnceTimer>(
        kSpinnerDelay, [this] { Utils::SetGoActiveState(m_GoLoading.get(), true); });
    // Stopped at once, so that starting the panel does not by itself begin the wait.
    m_TimerDelay->Stop();
}

void PanelLoading::Update() {
    if (m_TimerDelay) m_TimerDelay->UpdateTimer(engine::Time::deltaTime());
}

// The copied references still point at the source's objects; remapping turns them to the matching
// objects of the new tree.
std::unique_ptr<engine::Component> PanelLoading::Clone(engine::CloneMap& map) const {
    auto copy = std::make_unique<PanelLoading>(*this);
    map.Remap(copy->m_GoLoading);
    map.Remap(copy->m_GoPanelBlock);
    return copy;
}

void PanelLoading::RegisterTemplates() {
    for (const char* path : {kTemplatePath, kSkeletonTemplatePath}) {
        FrameTemplates::RegisterOverlay(path, [](engine::TreeBuilder& b) {
            b.Add<PanelLoading>();
            b.Ref(&PanelLoading::m_GoPanelBlock, "PanelBlock");
            b.Ref(&PanelLoading::m_GoLoading, "PanelBlock/Loading");
            b.Child("PanelBlock", [](engine::TreeBuilder& block) {
                FrameTemplates::FullScreenImage(block, engine::Color::clear());
                block.Child("Loading", [](engine::TreeBuilder& spinner) {
                    spinner.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {96, 96}).Active(false);
                    spinner.Add<engine::Image>();
                });
            });
        });
    }
}
