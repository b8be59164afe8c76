#pragma once
// "Call method X on the object" by name: behaviours register named receivers, SceneObject::CallReceiver
// calls every receiver of that name on the object.
#include <functional>
#include <string>
#include <variant>

namespace engine {

using ReceiverArg = std::variant<std::monostate, int, float, std::string>;
using ReceiverFn = std::function<void(const ReceiverArg&)>;

}  // namespace engine
