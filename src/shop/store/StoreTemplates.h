#pragma once
// The built-in templates of the pack shop, the store-products loader, the token packs, the store popup
// with its panels and cells, the top-up chooser and the first-purchase offer.
#include <string>

namespace engine {
class TreeBuilder;
}

namespace StoreTemplates {

void RegisterAll();
// The translation of key on the Text at path (from the template root), once the tree is built.
// fontSize above 0 also sets the text's size (a small button's caption then fits it).
void Caption(engine::TreeBuilder& b, const std::string& path, const std::string& key, int fontSize = 0);

}  // namespace StoreTemplates
