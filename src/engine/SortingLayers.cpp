/*
 * Keeps one process-wide list of layer names, created on first use, in which a name's position is
 * its drawing index.
 */
#include "engine/SortingLayers.h"

#include <algorithm>

#include "engine/Debug.h"
#include "engine/Shutdown.h"

namespace engine {

namespace {

const char* const kDefault = "Default";

std::vector<std::string>& Layers() {
    static std::vector<std::string> layers{kDefault};
    // A static initializer runs once, so the reset hook is registered a single time however often
    // the list is asked for.
    static const bool hooked = (RegisterShutdownHook([] { SortingLayers::Reset(); }), true);
    (void)hooked;
    return layers;
}

}  // namespace

void SortingLayers::Define(std::vector<std::string> names) {
    // {"UI"} becomes {"Default", "UI"}, while {"UI", "Default"} keeps its order, so "Default" can
    // have an index above 0.
    if (std::find(names.begin(), names.end(), kDefault) == names.end()) names.insert(names.begin(), kDefault);
    Layers() = std::move(names);
}

const std::vector<std::string>& SortingLayers::Names() { return Layers(); }

int SortingLayers::IndexOf(std::string_view name) {
    const auto& layers = Layers();
    auto it = std::find(layers.begin(), layers.end(), name);
    return it == layers.end() ? -1 : static_cast<int>(it - layers.begin());
}

std::string SortingLayers::Validate(const std::string& name, std::string_view who) {
    if (IndexOf(name) >= 0) return name;
    Debug::LogWarning("Unknown sorting layer \"" + name + "\" on " + std::string(who) +
                      "; using \"Default\"");
    return kDefault;
}

void SortingLayers::Reset() { Layers() = {kDefault}; }

}  // namespace engine
