#pragma once
// Serves pictures of the data folder through Resources::Load: under each folder added,
//   Load<Sprite>(path), Load<Texture2D>(path)  <- "<folder>/<path>.png" (size from the header; pixels
//                                                 decoded on first use; sprites: pivot centre, 100 px/unit)
//   Load<SpriteAtlas>("SpriteAtlas/<name>")     <- every PNG in "<folder>/SpriteAtlas/<name>/"
// The app adds "<--data DIR>/resources". Folders are searched newest first; Engine::Shutdown forgets them.
#include <string>

namespace engine {

class ImageFiles {
public:
    static void AddFolder(std::string resourcesDir);
    static void Reset();
};

}  // namespace engine
