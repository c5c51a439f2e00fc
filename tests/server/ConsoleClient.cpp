// A console user over plain HTTP for tests.
#include "server/ConsoleClient.h"

#include <httplib.h>

#include <regex>

#include "operator_link/protocol/PercentEncoding.h"

namespace server_test {
namespace {

// Plays a browser session against the console. Get and Post send the held cookies over a fresh
// connection, Read flattens the answer into a ConsolePage, and Keep folds its cookies and hidden
// tokens into the state the next request uses. LogIn needs that order, because its post carries
// the token the login page supplied. A request that got no answer gives a page with status 0.
ConsolePage Read(const httplib::Result& result) {
  ConsolePage page;
  if (!result) return page;
  page.status = result->status;
  page.body = result->body;
  page.location = result->get_header_value("Location");
  page.contentSecurityPolicy = result->get_header_value("Content-Security-Policy");
  // Set-Cookie may occur several times in one answer, and a single header lookup would return just
  // one of them.
  const auto range = result->headers.equal_range("Set-Cookie");
  for (auto it = range.first; it != range.second; ++it) page.setCookies.push_back(it->second);
  return page;
}

httplib::Headers CookieHeaders(const std::map<std::string, std::string>& cookies) {
  std::string header;
  for (const auto& [name, value] : cookies) {
    if (!header.empty()) header.append("; ");
    header.append(name).append(1, '=').append(value);
  }
  httplib::Headers headers;
  if (!header.empty()) headers.emplace("Cookie", header);
  return headers;
}

}  // namespace

std::string HiddenField(const std::string& html, const std::string& name) {
  // The name enters the pattern unescaped, and value must directly follow name in the markup. The
  // captured text is returned as it stands in the HTML.
  const std::regex field("name=\"" + name + "\" value=\"([^\"]*)\"");
  std::smatch match;
  return std::regex_search(html, match, field) ? match[1].str() : "";
}

ConsolePage ConsoleClient::Keep(ConsolePage page) {
  for (const auto& cookie : page.setCookies) {
    const auto equals = cookie.find('=');
    // For "a=b; Path=/" equals is 1 and end is 3, so the value has length 1. Without a semicolon
    // end is npos and substr takes the rest.
    const auto end = cookie.find(';');
    const std::string name = cookie.substr(0, equals);
    const std::string value = cookie.substr(equals + 1, end - equals - 1);
    if (value.empty() || cookie.find("Max-Age=0") != std::string::npos) cookies_.erase(name);
    else cookies_[name] = value;
  }
  // A page without the field leaves the earlier token in place, so a redirect does not lose it.
  if (const auto token = HiddenField(page.body, "csrf"); !token.empty()) csrf_ = token;
  if (const auto token = HiddenField(page.body, "login_token"); !token.empty()) loginToken_ = token;
  return page;
}

ConsolePage ConsoleClient::Get(const std::string& path) {
  httplib::Client client("127.0.0.1", server_.port());
  return Keep(Read(client.Get(path.c_str(), CookieHeaders(cookies_))));
}

ConsolePage ConsoleClient::Post(const std::string& path, const std::vector<std::pair<std::string, std::string>>& fields) {
  std::string body;
  for (const auto& [name, value] : fields) {
    if (!body.empty()) body.push_back('&');
    body.append(operator_protocol::PercentEncode(name)).append(1, '=').append(operator_protocol::PercentEncode(value));
  }
  httplib::Client client("127.0.0.1", server_.port());
  return Keep(Read(client.Post(path.c_str(), CookieHeaders(cookies_), body, "application/x-www-form-urlencoded")));
}

ConsolePage ConsoleClient::LogIn(const std::string& password) {
  Get("/admin/login");
  return Post("/admin/login", {{"login_token", loginToken_}, {"password", password}});
}

}  // namespace server_test
