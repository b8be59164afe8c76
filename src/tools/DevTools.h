#pragma once
// The developer tools' one registration: their built-in templates and the developer hooks through which
// the rest of the client reaches them. Only developer-tools builds (KESTROW_DEV_TOOLS) and tests call it.

namespace DevTools {

void Register();

}  // namespace DevTools
