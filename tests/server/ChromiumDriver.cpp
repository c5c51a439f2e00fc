// Headless Chromium driven over the DevTools protocol on a pipe.
#include "server/ChromiumDriver.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

namespace server_test {
namespace {

using nlohmann::json;
using Clock = std::chrono::steady_clock;

// The longest wait of one ReadMessage call. Call and WaitForEvent may read several messages, and
// the time starts again with each, so they can take longer in total.
constexpr auto kPatience = std::chrono::seconds(30);

// Collects six bits per digit in value and emits a byte whenever eight unread bits are there; bits
// is that number less eight. For "TWFu", T (19) leaves bits at -2, W (22) brings it to 4 and
// (19*64+22)>>4 gives 77, 'M'; F and u then give 'a' and 'n'.
std::string Base64Decode(const std::string& text) {
  static const std::string kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  unsigned value = 0;
  int bits = -8;
  for (char c : text) {
    const auto digit = kDigits.find(c);
    // Skips whatever is not a digit, such as the '=' padding. "TQ==" therefore ends after two
    // digits with the one byte 'M', and the four bits left over are dropped.
    if (digit == std::string::npos) continue;
    // Old bits run off the top of value on long input. That does no harm, as at most the low
    // twelve bits are read again.
    value = (value << 6) | static_cast<unsigned>(digit);
    bits += 6;
    if (bits >= 0) {
      out.push_back(static_cast<char>((value >> bits) & 0xFF));
      bits -= 8;
    }
  }
  return out;
}

// Builds the command line; its first entry serves both as the path to execute and as argv[0]. The
// --remote-debugging-pipe switch makes Chromium use descriptors 3 and 4, which Launch has to set
// up.
std::vector<std::string> Arguments(const std::string& program, const std::string& profile, int width, int height) {
  std::vector<std::string> args{program,
                                "--headless",
                                "--disable-gpu",
                                "--no-first-run",
                                "--disable-background-networking",
                                "--disable-component-update",
                                "--disable-sync",
                                "--user-data-dir=" + profile,
                                "--remote-debugging-pipe",
                                "--hide-scrollbars",
                                "--window-size=" + std::to_string(width) + "," + std::to_string(height)};
  // Chromium refuses to start as root while its sandbox is on, as happens in many containers.
  if (geteuid() == 0) args.push_back("--no-sandbox");
  // The blank page gives Start a page target to attach to.
  args.push_back("about:blank");
  return args;
}

}  // namespace

// A non-empty CHROMIUM wins and is returned without a look at the disk; otherwise the first PATH
// folder with an executable "chromium" decides.
std::string ChromiumDriver::Program() {
  if (const char* chosen = std::getenv("CHROMIUM"); chosen && *chosen) return chosen;
  const char* path = std::getenv("PATH");
  std::string folders = path ? path : "/usr/bin";
  // The bound is <= so that the last folder is tried too. For "/a:/b" (size 5) start goes 0, 3, 6
  // and the loop ends. An empty entry yields plain "chromium", the current folder, as PATH defines
  // it.
  for (std::size_t start = 0; start <= folders.size();) {
    const auto end = std::min(folders.find(':', start), folders.size());
    const auto candidate = std::filesystem::path(folders.substr(start, end - start)) / "chromium";
    if (access(candidate.c_str(), X_OK) == 0) return candidate.string();
    start = end + 1;
  }
  return "";
}

ChromiumDriver::ChromiumDriver(int width, int height) {
  // A browser that started but could not be attached to is killed and reaped here. Setting pid_ to
  // -1 then makes the destructor return at once.
  if (!Start(width, height) && pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }
}

ChromiumDriver::~ChromiumDriver() {
  if (pid_ <= 0) return;
  Call("Browser.close", json::object(), false);
  close(toBrowser_);
  char sink[4096];
  // Reads and discards until the pipe ends, giving up after five seconds of silence. Waiting for
  // the end matters because profile_ is destroyed after this body, and Chromium should no longer
  // be writing into that folder.
  pollfd fd{fromBrowser_, POLLIN, 0};
  while (poll(&fd, 1, 5000) > 0 && read(fromBrowser_, sink, sizeof sink) > 0) {
  }
  kill(pid_, SIGKILL);  // gone already after Browser.close; makes sure
  // Until this call reaps the child its process id stays taken, so the kill above cannot hit
  // another process.
  waitpid(pid_, nullptr, 0);
  close(fromBrowser_);
}

// Forks Chromium with one pipe for each direction. Here and below, "return error_ = ..., false"
// uses the comma operator: it stores the reason first and then returns false.
bool ChromiumDriver::Launch(const std::vector<std::string>& args) {
  int in[2], out[2];
  if (pipe(in) != 0 || pipe(out) != 0) return error_ = "pipe", false;
  const std::string log = profile_.File("chromium.log");
  pid_ = fork();
  if (pid_ == 0) {  // the DevTools pipe is fd 3 (commands in) and fd 4 (answers out)
    dup2(in[0], 3);
    dup2(out[1], 4);
    const int sink = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(sink, 1);
    dup2(sink, 2);
    // The pointers lead into the strings of args, which stay alive until execv replaces the
    // process; execv needs the null pointer at the end.
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    // Reached just when execv fails. _exit leaves out the exit handlers and stream buffers copied
    // from the test process, which must not run or be written twice.
    _exit(127);
  }
  // The parent gives up the child's ends. If it kept out[1] open, a read would not report the end
  // of the pipe after Chromium has gone.
  close(in[0]);
  close(out[1]);
  toBrowser_ = in[1];
  fromBrowser_ = out[0];
  return pid_ > 0;
}

// Launches the browser, looks up its page and attaches to it. The calls before the attachment go
// to the browser itself, and session_, on which ok() rests, is filled last.
bool ChromiumDriver::Start(int width, int height) {
  const std::string program = Program();
  if (program.empty()) return error_ = "chromium not installed", false;
  if (!Launch(Arguments(program, profile_.File("profile"), width, height))) return false;
  const json targets = Call("Target.getTargets", json::object(), false);
  std::string page;
  for (const auto& info : targets.value("targetInfos", json::array()))
    if (info.value("type", "") == "page") page = info.value("targetId", "");
  if (page.empty()) return error_ = "no page target: " + error_, false;
  // With "flatten" the page's replies and events come over the same pipe as plain messages, so
  // Call needs to add just the session id to reach the page.
  const json attached = Call("Target.attachToTarget", {{"targetId", page}, {"flatten", true}}, false);
  session_ = attached.value("sessionId", "");
  if (session_.empty()) return error_ = "not attached: " + error_, false;
  // Page events, among them the load event that WaitForEvent looks for, are sent only after this.
  Call("Page.enable");
  // Fixes the viewport itself, whatever the window does. At scale factor 1 a CSS pixel is one
  // image pixel, so a 1360 x 620 viewport gives a PNG of that size.
  Call("Emulation.setDeviceMetricsOverride",
       {{"width", width}, {"height", height}, {"deviceScaleFactor", 1}, {"mobile", false}});
  return true;
}

bool ChromiumDriver::Send(const json& message) {
  std::string text = message.dump();
  text.push_back('\0');
  for (std::size_t sent = 0; sent < text.size();) {
    const ssize_t n = write(toBrowser_, text.data() + sent, text.size() - sent);
    if (n <= 0) return error_ = "write to chromium failed", false;
    sent += static_cast<std::size_t>(n);
  }
  return true;
}

// Takes one message off the front of buffer_ and reads more when no complete one is there. A read
// can bring half a message or several at once; what follows the first zero byte stays in buffer_
// for the next call.
bool ChromiumDriver::ReadMessage(json& message) {
  const auto deadline = Clock::now() + kPatience;
  for (;;) {
    if (const auto end = buffer_.find('\0'); end != std::string::npos) {
      message = json::parse(buffer_.substr(0, end), nullptr, false);
      buffer_.erase(0, end + 1);
      return !message.is_discarded();
    }
    pollfd fd{fromBrowser_, POLLIN, 0};
    // poll gets the time left until the deadline, so an answer trickling in by small pieces cannot
    // stretch the wait.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0 || poll(&fd, 1, static_cast<int>(left)) <= 0) return error_ = "no answer from chromium", false;
    char chunk[65536];
    const ssize_t n = read(fromBrowser_, chunk, sizeof chunk);
    if (n <= 0) return error_ = "chromium closed the pipe", false;
    buffer_.append(chunk, static_cast<std::size_t>(n));
  }
}

// Sends a numbered command and reads until the reply with the same number comes. Success gives an
// object, possibly empty, and failure gives null, which is how Navigate tells them apart.
json ChromiumDriver::Call(const std::string& method, const json& params, bool inSession) {
  const int id = nextId_++;
  json message{{"id", id}, {"method", method}, {"params", params}};
  if (inSession && !session_.empty()) message["sessionId"] = session_;
  if (!Send(message)) return json();
  for (json reply; ReadMessage(reply);) {
    if (!reply.contains("id")) {
      // Events that arrive ahead of the reply are kept for WaitForEvent: a load event can come
      // before the answer to the command that caused it.
      events_.push_back(std::move(reply));
      continue;
    }
    if (reply["id"] != id) continue;
    if (reply.contains("error")) return error_ = method + ": " + reply["error"].dump(), json();
    return reply.value("result", json::object());
  }
  return json();
}

// Looks through the stored events first, then reads on. Events passed on the way are dropped and
// the match is used up, so a second wait needs a new event.
bool ChromiumDriver::WaitForEvent(const std::string& method) {
  for (;;) {
    while (!events_.empty()) {
      const json event = std::move(events_.front());
      events_.pop_front();
      if (event.value("method", "") == method) return true;
    }
    json message;
    if (!ReadMessage(message)) return false;
    events_.push_back(std::move(message));
  }
}

bool ChromiumDriver::Navigate(const std::string& url) {
  // Cleared before the command, so that an earlier page's load is not taken for this one. Clearing
  // after it could lose a load event stored while Call was waiting.
  events_.clear();
  if (Call("Page.navigate", {{"url", url}}).is_null()) return false;
  return WaitForEvent("Page.loadEventFired");
}

json ChromiumDriver::Evaluate(const std::string& expression) {
  // returnByValue brings the value itself as JSON and not a handle to an object in the page. An
  // expression without a value, such as undefined, comes back as null.
  const json result = Call("Runtime.evaluate", {{"expression", expression}, {"returnByValue", true}});
  if (result.contains("exceptionDetails")) return error_ = result["exceptionDetails"].dump(), json();
  return result.contains("result") ? result["result"].value("value", json()) : json();
}

bool ChromiumDriver::EvaluateAndWaitForLoad(const std::string& expression) {
  events_.clear();
  Evaluate(expression);
  return WaitForEvent("Page.loadEventFired");
}

bool ChromiumDriver::ClickAndWait(const std::string& selector) {
  // Checks for the element first; otherwise the click would merely throw inside the page and the
  // wait for a load would run into its time limit. Dumping the selector as JSON gives a quoted and
  // escaped script string.
  if (Evaluate("!!document.querySelector(" + json(selector).dump() + ")") != true)
    return error_ = "nothing matches " + selector, false;
  return EvaluateAndWaitForLoad("document.querySelector(" + json(selector).dump() + ").click()");
}

// Assigns the value property directly, which replaces the old content and works on hidden fields
// too, but fires no key or input events.
bool ChromiumDriver::Fill(const std::string& selector, const std::string& value) {
  const std::string find = "document.querySelector(" + json(selector).dump() + ")";
  return Evaluate("(e => e ? (e.value = " + json(value).dump() + ", true) : false)(" + find + ")") == true;
}

std::string ChromiumDriver::Url() {
  const json url = Evaluate("location.href");
  return url.is_string() ? url.get<std::string>() : "";
}

std::string ChromiumDriver::Text() {
  const json text = Evaluate("document.body ? document.body.innerText : ''");
  return text.is_string() ? text.get<std::string>() : "";
}

std::string ChromiumDriver::Screenshot(bool wholePage) {
  json params{{"format", "png"}};
  if (wholePage) {
    // The clip covers the whole content, measured in CSS pixels, and captureBeyondViewport lets
    // the image reach past the visible part.
    const json size = Call("Page.getLayoutMetrics").value("cssContentSize", json::object());
    params["captureBeyondViewport"] = true;
    params["clip"] = {{"x", 0}, {"y", 0}, {"width", size.value("width", 0.0)}, {"height", size.value("height", 0.0)},
                      {"scale", 1}};
  }
  const json shot = Call("Page.captureScreenshot", params);
  return Base64Decode(shot.value("data", ""));
}

}  // namespace server_test
