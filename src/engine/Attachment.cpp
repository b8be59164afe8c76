/*
 * Makes a new attachment from a template and a sprite, leaving the template unchanged. The
 * template is copied whole, so name, colour, position and rotation carry over, and then whatever
 * depends on the picture is overwritten.
 */
#include "engine/Attachment.h"

#include "engine/Debug.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"

namespace engine {

std::shared_ptr<Attachment> Attachment::CloneWithImage(std::shared_ptr<Sprite> image,
                                                       std::shared_ptr<const Material> mat,
                                                       bool premultiplyAlpha) const {
    if (!image) {
        Debug::LogError("Attachment.CloneWithImage: no sprite for \"" + name + "\"");
        return nullptr;
    }
    auto copy = std::make_shared<Attachment>(*this);
    if (type != AttachmentType::Region) copy->type = AttachmentType::LinkedMesh;
    Rect rect = image->rect();
    copy->path = image->name();
    copy->width = rect.width;
    copy->height = rect.height;
    copy->scaleX = copy->scaleY = 1;
    // Pixels become fractions: x 64 in a texture 256 wide gives 0.25. Without a sized texture the
    // template's uvRect stays, which also avoids dividing by zero.
    if (const auto& texture = image->texture(); texture && texture->width() > 0 && texture->height() > 0) {
        float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
        copy->uvRect = {rect.x / w, rect.y / h, rect.width / w, rect.height / h};
    }
    if (copy->type == AttachmentType::LinkedMesh) {
        // A pivot of (0.5, 0.75) gives a shift of (0, 0.25), so a v of 0.5 becomes 0.25.
        Vec2 shift = image->pivot() - Vec2{0.5f, 0.5f};
        for (Vec2& uv : copy->uvs) uv -= shift;
    }
    copy->sprite = std::move(image);
    copy->material = std::move(mat);
    copy->premultipliedAlpha = premultiplyAlpha;
    return copy;
}

}  // namespace engine
