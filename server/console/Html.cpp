// Server-rendered HTML for the console.
#include "server/console/Html.h"

#include <ctime>

#include "operator_link/protocol/PercentEncoding.h"

namespace morvane_server::html {
namespace {

// Supplies the shared pieces of the console's HTML: the page frame, POST forms and the text forms
// of times and amounts. Page puts the title, navigation and flash message around a body that the
// caller has already built. Navigation reuses ButtonForm for logout, and ButtonForm builds on
// FormOpen, so those forms get the CSRF field from one place. The functions share no mutable
// state.
struct NavEntry {
  const char* id;
  const char* href;
  const char* label;
};

constexpr NavEntry kNav[] = {{"devices", "/admin/", "Dispositivos"},
                             {"logs", "/admin/logs", "Registros"},
                             {"ranking", "/admin/ranking", "Torneio"},
                             {"operators", "/admin/operators", "Operadores"},
                             {"version", "/admin/version", "Versão"}};

std::string Navigation(const Frame& frame) {
  // Without a CSRF token the logout form could not carry one, so the whole menu is left out.
  if (frame.csrf.empty()) return "";
  std::string nav = "<nav>";
  for (const auto& entry : kNav) {
    const bool current = frame.nav == entry.id;
    nav += std::string("<a href=\"") + entry.href + "\"" + (current ? " aria-current=\"page\"" : "") + ">" +
           entry.label + "</a>";
  }
  nav += ButtonForm("/admin/logout", frame.csrf, "Sair", "link") + "</nav>";
  return nav;
}

std::string Flash(const Frame& frame) {
  if (!frame.flash) return "";
  const bool ok = frame.flash->first;
  return std::string("<p class=\"flash ") + (ok ? "ok" : "error") + "\" role=\"status\">" +
         Escape(frame.flash->second) + "</p>";
}

}  // namespace

// Works character by character in one pass, so the ampersands it adds are not escaped again. Text
// that is already escaped would be: &lt; becomes &amp;lt;.
std::string Escape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out.push_back(c);
    }
  }
  return out;
}

std::string PathSegment(std::string_view text) { return operator_protocol::PercentEncode(text); }

std::string Page(const Frame& frame, const std::string& body) {
  std::string page =
      "<!DOCTYPE html>\n<html lang=\"pt-BR\"><head><meta charset=\"utf-8\">"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">";
  // Zero or less means the page does not reload itself.
  if (frame.refreshSeconds > 0) page += "<meta http-equiv=\"refresh\" content=\"" + std::to_string(frame.refreshSeconds) + "\">";
  page += "<title>" + Escape(frame.title) + " · Morvane</title>";
  page += "<link rel=\"stylesheet\" href=\"/admin/style.css\"></head><body>";
  page += "<header class=\"top\"><span class=\"brand\">Morvane <small>servidor do operador</small></span>" +
          Navigation(frame) + "</header>";
  // The title and flash text are escaped, but body is inserted as it is, so whoever builds it must
  // escape its data.
  page += "<main><h1>" + Escape(frame.title) + "</h1>" + Flash(frame) + body + "</main></body></html>\n";
  return page;
}

std::string FormOpen(std::string_view action, std::string_view csrf, std::string_view cssClass) {
  std::string form = "<form method=\"post\" action=\"" + Escape(action) + "\"";
  if (!cssClass.empty()) form += " class=\"" + Escape(cssClass) + "\"";
  // The form stays open; the caller adds its fields and the closing tag.
  return form + "><input type=\"hidden\" name=\"csrf\" value=\"" + Escape(csrf) + "\">";
}

std::string ButtonForm(std::string_view action, std::string_view csrf, std::string_view label,
                       std::string_view buttonClass,
                       std::initializer_list<std::pair<std::string_view, std::string_view>> hidden) {
  std::string form = FormOpen(action, csrf, "inline");
  for (const auto& [name, value] : hidden)
    form += "<input type=\"hidden\" name=\"" + Escape(name) + "\" value=\"" + Escape(value) + "\">";
  return form + "<button type=\"submit\" class=\"" + Escape(buttonClass) + "\">" + Escape(label) + "</button></form>";
}

std::string DateTime(std::optional<Seconds> at) {
  if (!at) return "—";
  const std::time_t t = static_cast<std::time_t>(*at);
  // Uses the server's local time zone; localtime_r fills a local struct instead of a shared one.
  std::tm local{};
  localtime_r(&t, &local);
  char buf[32];
  std::strftime(buf, sizeof buf, "%d/%m/%Y %H:%M:%S", &local);
  return buf;
}

std::string Ago(std::optional<Seconds> at, Seconds now) {
  if (!at) return "nunca";
  // A time later than now counts as zero seconds ago, never a negative age.
  const Seconds d = now > *at ? now - *at : 0;
  if (d < 60) return "há " + std::to_string(d) + " s";
  if (d < 3600) return "há " + std::to_string(d / 60) + " min";
  if (d < 86400) return "há " + std::to_string(d / 3600) + " h";
  return "há " + std::to_string(d / 86400) + (d / 86400 == 1 ? " dia" : " dias");
}

std::string Thousands(std::int64_t value) {
  const bool negative = value < 0;
  // Negating as unsigned also handles the smallest int64, whose positive counterpart does not fit
  // the signed type.
  const auto magnitude = negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  const std::string digits = std::to_string(magnitude);
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A dot goes in when the digits left are a multiple of three: 1234567 gets one before 2 and
    // before 5, giving 1.234.567.
    if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back('.');
    out.push_back(digits[i]);
  }
  return negative ? "-" + out : out;
}

std::string Money(std::int64_t credits) {
  const bool negative = credits < 0;
  const std::int64_t whole = credits / 100;
  // The remainder takes the sign of credits, so it is flipped here. For -5 the whole part is 0 and
  // has no sign, so the minus is added separately: -0,05.
  const std::int64_t cents = negative ? -(credits % 100) : credits % 100;
  std::string text = Thousands(whole < 0 ? -whole : whole) + "," + (cents < 10 ? "0" : "") + std::to_string(cents);
  return negative ? "-" + text : text;
}

}  // namespace morvane_server::html
