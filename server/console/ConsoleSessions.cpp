// Console logins, kept in memory.
#include "server/console/ConsoleSessions.h"

#include "server/Passwords.h"

namespace morvane_server {
namespace {

// Keeps two maps behind one mutex: login tokens stamped with their issue time, and sessions
// stamped with their last use. IssueLoginToken and RedeemLoginToken serve the form before Open
// creates a session. After that Find both expires and refreshes, while CheckCsrf, Close and the
// flash methods only look the token up. Expiry has no timer; it happens when a method calls
// DropExpired.
constexpr Seconds kLoginTokenSeconds = 600;
constexpr std::size_t kMostLoginTokens = 10000;  // bounds the memory a flood of login pages takes

}  // namespace

ConsoleSessions::ConsoleSessions(Clock clock, Seconds idleSeconds)
    : clock_(std::move(clock)), idleSeconds_(idleSeconds) {}

// Takes no lock, so the caller must hold mutex_. Both tests are strict: a login token issued at
// 1000 still works at 1600 and is dropped at 1601.
void ConsoleSessions::DropExpired(Seconds now) {
  std::erase_if(sessions_, [&](const auto& entry) { return now - entry.second.lastUse > idleSeconds_; });
  std::erase_if(loginTokens_, [&](const auto& entry) { return now - entry.second > kLoginTokenSeconds; });
}

std::string ConsoleSessions::IssueLoginToken() {
  std::string token = RandomToken();
  std::lock_guard lock(mutex_);
  DropExpired(clock_());
  // The map is ordered by token, not by age, so a full map gives up an arbitrary entry to stay
  // within the limit.
  if (loginTokens_.size() >= kMostLoginTokens) loginTokens_.erase(loginTokens_.begin());
  loginTokens_[token] = clock_();
  return token;
}

bool ConsoleSessions::RedeemLoginToken(const std::string& cookieToken, const std::string& formToken) {
  std::lock_guard lock(mutex_);
  DropExpired(clock_());
  const auto it = loginTokens_.find(cookieToken);
  if (it == loginTokens_.end()) return false;
  // Erasing comes before the comparison, so a mismatched form also spends the token; the iterator
  // is dead from here on.
  loginTokens_.erase(it);
  return SameSecret(cookieToken, formToken);
}

SessionView ConsoleSessions::Open() {
  SessionView view{RandomToken(), RandomToken()};
  std::lock_guard lock(mutex_);
  DropExpired(clock_());
  sessions_[view.token] = Session{view.csrf, clock_(), std::nullopt};
  return view;
}

std::optional<SessionView> ConsoleSessions::Find(const std::string& token) {
  std::lock_guard lock(mutex_);
  const Seconds now = clock_();
  DropExpired(now);
  const auto it = sessions_.find(token);
  if (it == sessions_.end()) return std::nullopt;
  it->second.lastUse = now;
  return SessionView{token, it->second.csrf};
}

bool ConsoleSessions::CheckCsrf(const std::string& token, const std::string& formCsrf) {
  std::lock_guard lock(mutex_);
  const auto it = sessions_.find(token);
  return it != sessions_.end() && SameSecret(it->second.csrf, formCsrf);
}

void ConsoleSessions::Close(const std::string& token) {
  std::lock_guard lock(mutex_);
  sessions_.erase(token);
}

void ConsoleSessions::SetFlash(const std::string& token, bool ok, std::string text) {
  std::lock_guard lock(mutex_);
  // An untaken message is replaced; for an unknown token the text is dropped silently.
  if (const auto it = sessions_.find(token); it != sessions_.end()) it->second.flash.emplace(ok, std::move(text));
}

std::optional<std::pair<bool, std::string>> ConsoleSessions::TakeFlash(const std::string& token) {
  std::lock_guard lock(mutex_);
  const auto it = sessions_.find(token);
  if (it == sessions_.end()) return std::nullopt;
  return std::exchange(it->second.flash, std::nullopt);
}

}  // namespace morvane_server
