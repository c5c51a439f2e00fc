// Server-rendered HTML for the console: escaping, the page frame with its navigation, and the
// pieces every page uses (forms with their CSRF field, times and money). Every text that comes
// from the store or a request goes through Escape.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "server/storage/StoreRecords.h"

namespace morvane_server::html {

// The text with &, <, >, " and ' escaped, safe in element content and quoted attributes.
std::string Escape(std::string_view text);

// The text percent-encoded for a URL path segment (device identifiers in links).
std::string PathSegment(std::string_view text);

// What a page frame holds besides its body.
struct Frame {
  std::string title;                 // in <title> and as the page's heading
  std::string nav;                   // which navigation entry is current ("devices", "logs", ...)
  std::string csrf;                  // session CSRF token, for the logout button; "" when logged out
  int refreshSeconds = 0;            // > 0: the page reloads itself after that many seconds
  std::optional<std::pair<bool, std::string>> flash;  // outcome of the last action: ok?, text
};

// A whole page: doctype, head with the stylesheet, the top bar, the flash message and the body.
std::string Page(const Frame& frame, const std::string& body);

// "<form method=post action=...>" with the hidden CSRF field; close with "</form>".
std::string FormOpen(std::string_view action, std::string_view csrf, std::string_view cssClass = "");

// A form with hidden fields and one button.
std::string ButtonForm(std::string_view action, std::string_view csrf, std::string_view label,
                       std::string_view buttonClass,
                       std::initializer_list<std::pair<std::string_view, std::string_view>> hidden = {});

// "12/05/2025 14:03:07" in local time; "—" for none.
std::string DateTime(std::optional<Seconds> at);
// "há 4 s", "há 3 min", "há 2 h", "há 5 dias"; "nunca" for none.
std::string Ago(std::optional<Seconds> at, Seconds now);
// Credits as money units with two decimals: 123456 -> "1.234,56".
std::string Money(std::int64_t credits);
// A whole number with "." between thousands: 1234567 -> "1.234.567".
std::string Thousands(std::int64_t value);

}  // namespace morvane_server::html
