// Headless Chromium driven over the DevTools protocol on a pipe (--remote-debugging-pipe): load a
// page, run script in it, wait for the next page load, take a screenshot. Each driver runs its own
// Chromium with a new profile folder, removed at the end. Tests skip when no chromium is installed.
#pragma once
#include <deque>
#include <nlohmann/json.hpp>
#include <string>
#include <sys/types.h>

#include <vector>

#include "server/ServerFixture.h"

namespace server_test {

class ChromiumDriver {
 public:
  // The chromium program on the PATH (or in $CHROMIUM); "" when there is none.
  static std::string Program();

  // Starts Chromium with a viewport of width x height CSS pixels; ok() tells whether it runs.
  ChromiumDriver(int width, int height);
  // Closes Chromium and removes its profile.
  ~ChromiumDriver();
  ChromiumDriver(const ChromiumDriver&) = delete;
  ChromiumDriver& operator=(const ChromiumDriver&) = delete;

  bool ok() const { return !session_.empty(); }
  // Why it is not ok, or the last failure.
  const std::string& error() const { return error_; }

  // Loads the URL and waits for its load event.
  bool Navigate(const std::string& url);
  // The value of a script expression (returned by value; null on failure).
  nlohmann::json Evaluate(const std::string& expression);
  // Runs a script that leads to another page (a click on a submit button) and waits for its load.
  bool EvaluateAndWaitForLoad(const std::string& expression);
  // Clicks the element the CSS selector finds first and waits for the page that follows.
  bool ClickAndWait(const std::string& selector);
  // Sets the value of the field the CSS selector finds first; false when there is none.
  bool Fill(const std::string& selector, const std::string& value);
  // The page's address and visible text.
  std::string Url();
  std::string Text();
  // PNG bytes of the viewport, or of the whole page ("" on failure).
  std::string Screenshot(bool wholePage = false);

 private:
  bool Start(int width, int height);
  bool Launch(const std::vector<std::string>& args);
  nlohmann::json Call(const std::string& method, const nlohmann::json& params = nlohmann::json::object(),
                      bool inSession = true);
  bool WaitForEvent(const std::string& method);
  bool ReadMessage(nlohmann::json& message);
  bool Send(const nlohmann::json& message);

  TempDir profile_;
  pid_t pid_ = -1;
  int toBrowser_ = -1;
  int fromBrowser_ = -1;
  std::string buffer_;
  std::deque<nlohmann::json> events_;
  int nextId_ = 1;
  std::string session_;
  std::string error_;
};

}  // namespace server_test
