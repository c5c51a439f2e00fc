// A console user over plain HTTP for tests: keeps the cookies the console sets, reads the CSRF
// token out of the page it was given and posts forms as a browser would.
#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "server/ServerFixture.h"

namespace server_test {

// One answer of the console: status, body, and the headers that matter here.
struct ConsolePage {
  int status = 0;
  std::string body;
  std::string location;                // Location of a redirect
  std::vector<std::string> setCookies;  // every Set-Cookie header
  std::string contentSecurityPolicy;
};

class ConsoleClient {
 public:
  explicit ConsoleClient(const RunningServer& server) : server_(server) {}

  ConsolePage Get(const std::string& path);
  // Posts the fields as application/x-www-form-urlencoded.
  ConsolePage Post(const std::string& path, const std::vector<std::pair<std::string, std::string>>& fields);
  // Opens the login page and sends the password with its login token; the answer of the post.
  ConsolePage LogIn(const std::string& password);
  // The CSRF token of the last page read ("" when it had none).
  const std::string& csrf() const { return csrf_; }
  // Whether a cookie of this name is held.
  bool HasCookie(const std::string& name) const { return cookies_.count(name) > 0; }

 private:
  ConsolePage Keep(ConsolePage page);

  const RunningServer& server_;
  std::map<std::string, std::string> cookies_;
  std::string csrf_;
  std::string loginToken_;
};

// The value of the named hidden field in a page ("" when absent).
std::string HiddenField(const std::string& html, const std::string& name);

}  // namespace server_test
