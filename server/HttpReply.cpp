// Small helpers shared by the server's HTTP routes.
#include "server/HttpReply.h"

#include <httplib.h>

#include <algorithm>

#include "operator_link/protocol/PercentEncoding.h"

namespace morvane_server {

// Fills httplib responses from a Reply, builds route patterns for literal paths, and renders
// request lines for the log with password values masked.
void Send(httplib::Response& res, const Reply& reply) {
  res.status = reply.status;
  res.set_content(reply.body, "text/plain; charset=utf-8");
}

std::string RoutePattern(std::string_view path) {
  std::string pattern(1, '/');
  for (char c : path) {
    // Routes are regular expressions, so a bare dot would match any character; "get_versao.php"
    // becomes "/get_versao\.php".
    if (std::string_view(".^$|()[]{}*+?\\").find(c) != std::string_view::npos) pattern.push_back('\\');
    pattern.push_back(c);
  }
  return pattern;
}

std::string LoggedRequestLine(const httplib::Request& req) {
  const std::string& target = req.target;
  const auto question = target.find('?');
  std::string line = req.method + " " + target.substr(0, question);
  if (question == std::string::npos) return line;
  std::size_t start = question + 1;
  char separator = '?';
  // The bound includes the end, so a bare "?" or trailing "&" is kept as an empty pair.
  while (start <= target.size()) {
    const auto end = std::min(target.find('&', start), target.size());
    const std::string pair = target.substr(start, end - start);
    const auto equals = pair.find('=');
    // Comparing the decoded key also catches spellings such as "%70asswd".
    const auto key = operator_protocol::PercentDecode(pair.substr(0, equals));
    const bool hidden = !key || *key == "passwd";  // a key that does not decode is hidden too
    line.push_back(separator);
    line += hidden ? "passwd=***" : pair;
    separator = '&';
    start = end + 1;
  }
  return line;
}

}  // namespace morvane_server
