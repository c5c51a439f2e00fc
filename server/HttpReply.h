// Small helpers shared by the server's HTTP routes: sending a Reply as plain text, exact paths as
// route patterns, and the request line for the log with password values hidden.
#pragma once
#include <string>
#include <string_view>

#include "server/ProtocolService.h"

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

namespace morvane_server {

// Writes the reply as "text/plain; charset=utf-8" with its status.
void Send(httplib::Response& res, const Reply& reply);

// The route pattern matching exactly "/" + path (regex characters such as "." escaped).
std::string RoutePattern(std::string_view path);

// "GET /verificauser.php?login=ana&passwd=***": method and target as sent, with the value of every
// "passwd" key hidden, however its key is percent-encoded; the bodies of forms are never part of it.
std::string LoggedRequestLine(const httplib::Request& req);

}  // namespace morvane_server
