#pragma once
// Small builders the guild's screens share.
#include <string>
#include <string_view>

#include "engine/Types.h"

namespace engine {
class TreeBuilder;
}

namespace GuildTemplates {

// A round corner button drawn as the face (Faces::kClose, Faces::kHelp): a glyph that reads the same in
// every language, where a word would not fit.
void GlyphButton(engine::TreeBuilder& parent, const std::string& name, engine::Vec2 position,
                 engine::Vec2 size, std::string_view face);

}  // namespace GuildTemplates
