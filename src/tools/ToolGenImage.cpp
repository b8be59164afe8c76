#include "tools/ToolGenImage.h"

#include <algorithm>
#include <string_view>

#include "engine/Canvas.h"
#include "engine/GraphicRaycaster.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Template.h"
#include "engine/Texture2D.h"
#include "engine/Transform.h"
#include "frame/gates/Teleport.h"
#include "frame/popups/DialogTemplates.h"
#include "heroes/PartCatUtilNew.h"
#include "tools/AutoPickMaterial.h"
#include "tools/ExportFolder.h"

namespace {

struct PartOfGroup {
    std::string_view group;
    std::string_view part;
};

constexpr PartOfGroup kPartOfGroup[] = {
    {"base_skin", "body"},   {"head", "body"},         {"hip", "body"},
    {"arm_1", "body"},       {"arm_2", "body"},        {"hand_1", "body"},
    {"hand_2", "body"},      {"leg_1", "body"},        {"leg_2", "body"},
    {"shirt", "shirt"},      {"ear_left", "ear"},      {"ear_right", "ear"},
    {"eye_base", "eye"},     {"eye_cheek", "eye"},     {"eye_dot_left", "eye"},
    {"eye_dot_right", "eye"}, {"eye_line", "eye"},     {"eye_mask", "eye"},
    {"mouth", "mouth"},      {"hat", "hat"},           {"tail", "tail"},
    {"weapon_back", "weapon"}, {"weapon_left", "weapon"}, {"weapon_right", "weapon"},
};

// The layers of each group of the built-in rig, named as the painter's rules read them.
constexpr const char* kRigGroups[] = {"base_skin", "head", "ear_left", "eye_base", "mouth", "tail"};
constexpr const char* kRigLayers[] = {"c1", "c2", "c3", "line", "c4_shadow", "crop_mask"};

}  // namespace

void ToolGenImage::RegisterScene() {
    engine::Templates::Register(kCatRigPath, [](engine::TreeBuilder& b) {
        for (const char* group : kRigGroups) {
            b.Child(group, [group](engine::TreeBuilder& g) {
                int order = 0;
                for (const char* layer : kRigLayers) {
                    g.Child(std::string(group) + "_" + layer, [order](engine::TreeBuilder& l) {
                        l.Add<engine::SpriteRenderer>(
                            [order](engine::SpriteRenderer& r) { r.SetSortingOrder(order); });
                    });
                    ++order;
                }
            });
        }
    });
    engine::SceneManager::Register(kSceneName, [](engine::SceneBuilder& scene) {
        engine::SceneObject* root = scene.Create("ToolGenImage");
        engine::SceneObject* cat = engine::Instantiate(engine::Resources::LoadTemplate(kCatRigPath), root);
        auto* tool = root->Add<ToolGenImage>();
        if (cat) {
            cat->SetName("Cat");
            tool->goCat = engine::Ref<engine::SceneObject>(cat);
        }
        for (const char* part : {"body", "shirt", "ear", "eye", "mouth", "hat", "tail", "weapon"})
            tool->mLstCatPart[part] = {};
        if (cat) tool->AddGroupLayerToPart(cat);
        engine::SceneObject* canvas = scene.CreateUi("Canvas");
        canvas->Add<engine::Canvas>();
        canvas->Add<engine::GraphicRaycaster>();
        engine::SceneObject* back = engine::SceneObject::CreateUi("ButtonBack", canvas);
        back->transform()->SetAnchorMin({0, 1});
        back->transform()->SetAnchorMax({0, 1});
        back->transform()->SetAnchoredPosition({80, -50});
        back->transform()->SetSizeDelta({120, 60});
        back->Add<engine::Image>();
        back->Add<engine::Button>()->onClick.AddListener(
            [] { TeleportEx::Teleport::To(TeleportEx::GateWayID::Home2Scene); });
    });
}

engine::Vec3 ToolGenImage::GridPosition(int j) {
    const int row = j % kRowsPerColumn;
    const int column = j / kRowsPerColumn;
    return {column * 1.9f - 4.62f, 3.5f - row * 1.8f, 0};
}

void ToolGenImage::Start() {
    engine::SceneObject* cat = goCat.get();
    if (!cat) return;
    const int count = static_cast<int>(PartCatUtilNew::Instance().lstColorCat.size());
    for (int j = 0; j < count; ++j) {
        engine::SceneObject* copy = engine::Instantiate(*cat, cat->parent() ? cat->parent() : nullptr);
        if (!copy) continue;
        copy->transform()->SetLocalScale({0.5f, 0.5f, 0});
        copy->transform()->SetPosition(GridPosition(j));
        copy->Add<AutoPickMaterial>()->color = j;
        m_Copies.emplace_back(copy);
    }
    cat->SetActive(false);
}

std::vector<engine::SpriteRenderer*> ToolGenImage::AddRenderLayerGroup(engine::SceneObject* go) {
    std::vector<engine::SpriteRenderer*> out;
    if (!go) return out;
    for (int i = 0; i < go->childCount(); ++i)
        if (engine::SceneObject* child = go->GetChild(i))
            if (auto* renderer = child->Get<engine::SpriteRenderer>()) out.push_back(renderer);
    std::stable_sort(out.begin(), out.end(), [](const engine::SpriteRenderer* a, const engine::SpriteRenderer* b) {
        return a->sortingOrder() < b->sortingOrder();
    });
    return out;
}

void ToolGenImage::AddGroupLayerToPart(engine::SceneObject* parent) {
    if (!parent) return;
    for (int i = 0; i < parent->childCount(); ++i) {
        engine::SceneObject* child = parent->GetChild(i);
        if (!child) continue;
        auto part = mLstCatPart.find(GetPart(child->name()));
        if (part != mLstCatPart.end()) {
            std::vector<engine::Ref<engine::SpriteRenderer>> group;
            for (engine::SpriteRenderer* renderer : AddRenderLayerGroup(child)) group.emplace_back(renderer);
            part->second.lstRenderGroup[child->name()] = std::move(group);
        }
        AddGroupLayerToPart(child);
    }
}

std::string ToolGenImage::GetPart(const std::string& groupLayer) {
    for (const PartOfGroup& entry : kPartOfGroup)
        if (entry.group == groupLayer) return std::string(entry.part);
    return {};
}

std::shared_ptr<engine::Texture2D> ToolGenImage::RemoveBorder(const engine::Texture2D& tex) {
    const int w = tex.width(), h = tex.height();
    auto out = std::make_shared<engine::Texture2D>(w, h);
    std::vector<engine::Color32> pixels = tex.GetPixels32();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (x == 0 || y == 0 || x == w - 1 || y == h - 1)
                pixels[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] = {0, 0, 0, 0};
    out->SetPixels32(std::move(pixels));
    out->Apply();
    return out;
}

std::shared_ptr<engine::Texture2D> ToolGenImage::CropTexture(const engine::Texture2D& pSource, int left, int top,
                                                             int width, int height) {
    // In 64 bits: the sums of typed-in numbers must not overflow.
    auto clip = [](int64_t start, int64_t size, int64_t limit, int64_t& origin) {
        origin = std::max<int64_t>(start, 0);
        if (start + size > limit) return limit - origin;
        return size + std::min<int64_t>(start, 0);
    };
    int64_t x0 = 0, y0 = 0;
    const int64_t w = clip(left, width, pSource.width(), x0);
    const int64_t h = clip(top, height, pSource.height(), y0);
    if (w < 1 || h < 1 || x0 >= pSource.width() || y0 >= pSource.height()) return nullptr;
    auto out = std::make_shared<engine::Texture2D>(static_cast<int>(w), static_cast<int>(h));
    std::vector<engine::Color32> pixels;
    pixels.reserve(static_cast<size_t>(w * h));
    for (int64_t i = 0; i < h; ++i)
        for (int64_t j = 0; j < w; ++j)
            pixels.push_back(pSource.GetPixel32(static_cast<int>(x0 + j), static_cast<int>(y0 + i)));
    out->SetPixels32(std::move(pixels));
    out->Apply();
    return out;
}

bool ToolGenImage::EmptyFolder(const std::string& directoryInfo) {
    return ExportFolder::EmptyFolder(directoryInfo);
}
