/*
 * Builds the spin scenes' nodes in code. Ui creates and places a node, the small helpers add one
 * kind of view to it, and Disk combines them into a wheel with its reward cells and centre jar.
 * Disk fills the views it creates, while the button groups and the spin callbacks of SpinDisk are
 * left for the caller to set.
 */
#include "shop/SpinLayout.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "frame/base/Faces.h"
#include "frame/utils/UtilsScene.h"
#include "frame/widgets/SpineObject.h"
#include "shop/SpinDisk.h"
#include "state/cells/GameItem.h"

namespace SpinLayout {

engine::SceneObject* Ui(const std::string& name, engine::SceneObject* parent, engine::Vec2 position,
                        engine::Vec2 size) {
    engine::SceneObject* go = engine::SceneObject::CreateUi(name, parent);
    go->transform()->SetSizeDelta(size);
    go->transform()->SetAnchoredPosition(position);
    return go;
}

engine::Text* Label(const std::string& name, engine::SceneObject* parent, engine::Vec2 position,
                    int fontSize) {
    auto* text = Ui(name, parent, position, {300, 36})->Add<engine::Text>();
    // Labels and icons ignore touches, so one that overlaps a button does not block it.
    text->SetRaycastTarget(false);
    // A size of 0 or less keeps the text component's own default.
    if (fontSize > 0) text->SetFontSize(fontSize);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    return text;
}

void Icon(const std::string& name, engine::SceneObject* parent, engine::Vec2 position, const char* sprite) {
    auto* image = Ui(name, parent, position, {36, 36})->Add<engine::Image>();
    image->SetRaycastTarget(false);
    image->SetSprite(Utils::LoadSprite("IconCurrency", sprite));
}

engine::Button* Button(const std::string& name, engine::SceneObject* parent, engine::Vec2 position,
                       engine::Vec2 size, std::function<void()> onClick) {
    engine::SceneObject* go = Ui(name, parent, position, size);
    go->Add<engine::Image>();
    auto* button = go->Add<engine::Button>();
    button->onClick.AddListener(std::move(onClick));
    return button;
}

SpinDisk* Disk(engine::SceneObject* parent, engine::Vec2 position) {
    constexpr float kRadius = 190;
    engine::SceneObject* go = Ui("SpinDisk", parent, position, {500, 500});
    auto* face = go->Add<engine::Image>();
    face->SetRaycastTarget(false);
    Faces::Set(*face, Faces::kFrameBack);
    auto* disk = go->Add<SpinDisk>();
    // Each cell is the item cell, with the icon and amount views the disk's rewards fill.
    const auto cellTemplate = engine::Resources::LoadTemplate(GameItem::kTemplatePath);
    // Without the template the loop does not run, and the disk is returned with no cells.
    for (int i = 0; i < SpinDisk::kSlotCount && cellTemplate; ++i) {
        engine::SceneObject* cell = engine::Instantiate(cellTemplate, go);
        auto* item = cell ? cell->Get<GameItem>() : nullptr;
        // A cell that fails is skipped and the list ends up shorter, in which case
        // SetListRewardItems refuses a full set of eight rewards.
        if (!item) continue;
        // Cell i sits at 45 i degrees on the disk, so the disk angle 90 - 45 i brings it to the top.
        const double rad = 45.0 * i * std::numbers::pi / 180.0;
        cell->SetName("Cell" + std::to_string(i));
        // Cell 0 lies at (190, 0) and cell 2 at (0, 190), so cell 2 is at the top while the disk
        // angle is 0, as TargetAngle(2) expects.
        cell->transform()->SetAnchoredPosition(
            {static_cast<float>(kRadius * std::cos(rad)), static_cast<float>(kRadius * std::sin(rad))});
        disk->m_LstGameItem.emplace_back(item);
    }
    // The jar is a child of parent rather than of the disk, so it stays upright while the disk
    // turns. It shares the disk's position, which puts it at the centre.
    engine::SceneObject* jar = Ui("Jar", parent, position, {160, 160});
    // The jar's Pelk below the spin button and the spins left above it, clear of the button.
    disk->m_TextJarPelk = engine::Ref<engine::Text>(Label("TextJarPelk", jar, {12, -80}, kCountFont));
    Icon("IconJarPelk", jar, {-50, -80}, kPelkIcon);
    engine::SceneObject* jarAnimation = Ui("JarAnimation", jar, {0, 0}, {160, 160});
    disk->m_JarAnimation = engine::Ref<SpineObject>(jarAnimation->Add<SpineObject>());
    disk->m_TextNumSpin = engine::Ref<engine::Text>(Label("TextNumSpin", jar, {0, 80}, kCountFont));
    return disk;
}

}  // namespace SpinLayout
