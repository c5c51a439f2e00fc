// Console logins, kept in memory (a restart logs everyone out): a session per successful login,
// named by a random token carried in an HttpOnly, SameSite=Strict cookie, with its own CSRF token
// for every form and a one-shot message about the last action. The login form itself is guarded
// by a short-lived login token that must come back both as a cookie and as a form field.
#pragma once
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "server/Clock.h"

namespace morvane_server {

// What a request may see of its session.
struct SessionView {
  std::string token;
  std::string csrf;
};

class ConsoleSessions {
 public:
  // Sessions expire after idleSeconds without a request.
  ConsoleSessions(Clock clock, Seconds idleSeconds);

  // A new login token (valid for 10 minutes) for the login form.
  std::string IssueLoginToken();
  // True when the cookie and the form carry the same live login token; it is used up either way.
  bool RedeemLoginToken(const std::string& cookieToken, const std::string& formToken);

  // Starts a session; returns it.
  SessionView Open();
  // The live session of this token, refreshed; nullopt when unknown or expired.
  std::optional<SessionView> Find(const std::string& token);
  // True when the session exists and the form's CSRF token is its own.
  bool CheckCsrf(const std::string& token, const std::string& formCsrf);
  // Ends the session.
  void Close(const std::string& token);

  // Leaves a message for the next page of the session; Take returns it once.
  void SetFlash(const std::string& token, bool ok, std::string text);
  std::optional<std::pair<bool, std::string>> TakeFlash(const std::string& token);

 private:
  struct Session {
    std::string csrf;
    Seconds lastUse = 0;
    std::optional<std::pair<bool, std::string>> flash;
  };
  void DropExpired(Seconds now);

  Clock clock_;
  Seconds idleSeconds_;
  std::mutex mutex_;
  std::map<std::string, Session> sessions_;
  std::map<std::string, Seconds> loginTokens_;  // token -> issued at
};

}  // namespace morvane_server
