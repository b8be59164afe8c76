/*
 * Builds a centred, clickable image button whose picture is a named face instead of a caption.
 */
#include "guild/GuildTemplates.h"

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Template.h"
#include "frame/base/Faces.h"
#include "frame/popups/DialogTemplates.h"

namespace GuildTemplates {

void GlyphButton(engine::TreeBuilder& parent, const std::string& name, engine::Vec2 position,
                 engine::Vec2 size, std::string_view face) {
    // Captures by value, but face is a string_view: only the view is copied, so its characters
    // must outlive the builder.
    parent.Child(name, [=](engine::TreeBuilder& bt) {
        DialogTemplates::Centred(bt, position, size);
        bt.Add<engine::Image>([face](engine::Image& image) {
              Faces::Set(image, face);
          }).Add<engine::Button>();
    });
}

}  // namespace GuildTemplates
