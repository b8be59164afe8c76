#pragma once
// The built-in templates of the pack shop, the store-products loader, the token packs, the store popup
// with its panels and cells, the top-up chooser and the first-purchase offer.
namespace StoreTemplates {

void RegisterAll();

}  // namespace StoreTemplates
