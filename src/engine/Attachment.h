#pragma once
// What a slot shows: a region (one picture placed on the bone) or a mesh (a picture with its own
// texture coordinates). A linked mesh reuses a mesh's shape with another picture. Headless, the image
// is only recorded (sprite, material, size); nothing is drawn from it here.
#include <memory>
#include <string>
#include <vector>

#include "engine/Types.h"

namespace engine {

class Material;
class Sprite;

enum class AttachmentType { Region, Mesh, LinkedMesh };

class Attachment {
public:
    Attachment() = default;
    Attachment(std::string name, AttachmentType type) : name(std::move(name)), type(type) {}

    std::string name;
    AttachmentType type = AttachmentType::Region;
    // Image name in the atlas (defaults to the attachment name).
    std::string path;
    // Region placement relative to the bone, and the image size in skeleton units.
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    float width = 0, height = 0;
    Color color = Color::white();
    // Mesh texture coordinates, 0..1 over the image.
    std::vector<Vec2> uvs;
    // The part of the texture the image covers (0..1), set from a sprite.
    Rect uvRect{0, 0, 1, 1};

    std::shared_ptr<Sprite> sprite;
    std::shared_ptr<const Material> material;
    bool premultipliedAlpha = false;

    // A copy that shows sprite's picture: a region stays a region, a mesh becomes a linked mesh with
    // this mesh's shape. The picture's own size replaces the template's; a pivot off the centre shifts
    // a mesh's texture coordinates the other way, so the pivot lands where the template's centre was.
    // Null plus an error line without a sprite.
    std::shared_ptr<Attachment> CloneWithImage(std::shared_ptr<Sprite> sprite,
                                               std::shared_ptr<const Material> material,
                                               bool premultiplyAlpha) const;
};

}  // namespace engine
