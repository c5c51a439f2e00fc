// The console's one stylesheet, served at /admin/style.css.
#pragma once
#include <string_view>

namespace morvane_server {

// The CSS text.
std::string_view ConsoleStyleSheet();

}  // namespace morvane_server
