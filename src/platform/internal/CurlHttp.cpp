// The HTTP client on libcurl's multi interface: one multi handle for the run, one easy handle per
// request, driven without waiting by Http::Poll on the game thread.
#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>

#include "platform/Config.h"
#include "platform/FrameHooks.h"
#include "platform/Http.h"
#include "platform/Log.h"

namespace engine {

// Holds the state of one request. Configure hands curl the address of this object and of its
// errorBuffer, so an Impl must not move while its easy handle lives; HttpRequest keeps it behind a
// unique_ptr for that.
struct HttpRequest::Impl {
  HttpMethod method = HttpMethod::Get;
  std::string url;
  FormFields fields;
  CURL* easy = nullptr;
  curl_mime* mime = nullptr;
  std::string body;
  size_t maxBody = 0;     // longest answer taken (bytes)
  bool tooLong = false;   // the answer passed maxBody and was cut off
  std::string statusLine;
  std::string error;
  // Stays 0 until Finish reads it from the handle, so an aborted request, or one that never
  // started, reports 0.
  long code = 0;
  bool done = false;
  bool failed = false;
  // Starts zeroed so that Finish can tell from the first character whether curl wrote a message
  // here.
  char errorBuffer[CURL_ERROR_SIZE] = {};
};

namespace {

struct Client {
  CURLM* multi = nullptr;
  // Owns a reference to each running request, keyed by its easy handle, so a transfer goes on even
  // when the caller drops its pointer. A request in this map is never done yet; Http::Shutdown
  // relies on that.
  std::map<CURL*, std::shared_ptr<HttpRequest>> active;
  bool verbose = false;
  bool globalInit = false;

  // At exit: detach the transfers still running while the multi handle is valid.
  ~Client() {
    active.clear();
    if (multi) curl_multi_cleanup(multi);
    multi = nullptr;
  }
};

Client& TheClient() {
  static Client client;
  return client;
}

// Sets curl up on first need. A step that failed is tried again by the next request, and after
// Http::Shutdown has dropped the multi handle a new request makes another one.
bool EnsureMulti() {
  Client& c = TheClient();
  if (!c.globalInit) {
    c.globalInit = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!c.globalInit) return false;
  }
  if (!c.multi) c.multi = curl_multi_init();
  return c.multi != nullptr;
}

std::string LogPrefix(const HttpRequest::Impl& r) {
  return std::string("HTTP ") + HttpMethodName(r.method) + " " + r.url;
}

size_t OnBody(char* data, size_t size, size_t count, void* user) {
  auto* r = static_cast<HttpRequest::Impl*>(user);
  // With maxBody 1000 and 900 bytes held, a chunk of 100 still fits, while one of 200 is dropped
  // whole and ends the transfer.
  if (r->body.size() + size * count > r->maxBody) {
    r->tooLong = true;
    return 0;  // curl ends the transfer with a write error
  }
  // curl calls this from C code, which an exception must not pass through, so running out of
  // memory becomes a short return count.
  try {
    r->body.append(data, size * count);
  } catch (...) {
    return 0;  // out of memory: curl ends the transfer with a write error
  }
  return size * count;
}

// Keeps the last status line: each redirect or interim reply starts a new header block.
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
  auto* r = static_cast<HttpRequest::Impl*>(user);
  std::string_view line(data, size * count);
  if (line.starts_with("HTTP/")) {
    // Trailing spaces go too, because StatusError counts spaces: "HTTP/2 404 " must become "HTTP/2
    // 404" to be seen as lacking a phrase.
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n' || line.back() == ' '))
      line.remove_suffix(1);
    try {
      r->statusLine.assign(line);
    } catch (...) {
      return 0;
    }
  }
  // Any count other than the full one would make curl abort the transfer, so lines of no interest
  // are reported as taken too.
  return size * count;
}

const char* ReasonPhrase(long code) {
  switch (code) {
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 408: return "Request Timeout";
    case 409: return "Conflict";
    case 410: return "Gone";
    case 429: return "Too Many Requests";
    case 500: return "Internal Server Error";
    case 501: return "Not Implemented";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    case 504: return "Gateway Timeout";
    default: return "Error";
  }
}

// Error text of an HTTP error status: the server's status line, completed with a reason phrase
// when the protocol (HTTP/2 and later) sends none.
std::string StatusError(const HttpRequest::Impl& r) {
  std::string line = r.statusLine;
  if (line.empty()) line = "HTTP/1.1 " + std::to_string(r.code);
  // A full line such as "HTTP/1.1 404 Not Found" has at least two spaces and stays as it is;
  // "HTTP/2 404" has one and becomes "HTTP/2 404 Not Found".
  if (std::count(line.begin(), line.end(), ' ') < 2) line += std::string(" ") + ReasonPhrase(r.code);
  return line;
}

// The easy handle leaves the multi handle before it is cleaned up, and the form is freed last
// because the easy handle refers to it. Pointers are cleared, so a second call, as from the
// destructor after Finish, does nothing. The entry in Client::active is left to the caller.
void ReleaseHandles(HttpRequest::Impl& r) {
  if (r.easy) {
    if (TheClient().multi) curl_multi_remove_handle(TheClient().multi, r.easy);
    curl_easy_cleanup(r.easy);
    r.easy = nullptr;
  }
  if (r.mime) {
    curl_mime_free(r.mime);
    r.mime = nullptr;
  }
}

// Every failure path ends here, which makes done and failed change together. Handles and body are
// not touched; callers deal with those themselves.
void Fail(HttpRequest::Impl& r, std::string error) {
  r.done = true;
  r.failed = true;
  r.error = std::move(error);
  Debug::LogWarning(RedactUrl(LogPrefix(r) + " failed: " + r.error));
}

void Finish(HttpRequest::Impl& r, CURLcode result) {
  // Must come before ReleaseHandles, which destroys the handle the code is read from.
  curl_easy_getinfo(r.easy, CURLINFO_RESPONSE_CODE, &r.code);
  ReleaseHandles(r);
  // Tested before the curl result, since cutting the answer off also shows up there as a write
  // error, which would hide the real reason.
  if (r.tooLong) {
    r.body.clear();
    Fail(r, "answer longer than " + std::to_string(r.maxBody) + " bytes");
    return;
  }
  if (result != CURLE_OK) {
    Fail(r, r.errorBuffer[0] ? std::string(r.errorBuffer) : curl_easy_strerror(result));
    return;
  }
  // The body is kept here, unlike for an answer that is too long, so text() still gives what the
  // server sent along with the error.
  if (r.code >= 400) {
    Fail(r, StatusError(r));
    return;
  }
  r.done = true;
  if (TheClient().verbose)
    Debug::Log(RedactUrl(LogPrefix(r) + " -> " + std::to_string(r.code) + " (" +
                         std::to_string(r.body.size()) + " bytes)"));
}

// Builds a multipart form with one part per field. Values are passed with their length, so they
// may contain zero bytes. On failure the partly built form stays in r.mime, where ReleaseHandles
// frees it.
bool AttachForm(HttpRequest::Impl& r) {
  r.mime = curl_mime_init(r.easy);
  if (!r.mime) return false;
  for (const auto& [name, value] : r.fields) {
    curl_mimepart* part = curl_mime_addpart(r.mime);
    if (!part || curl_mime_name(part, name.c_str()) != CURLE_OK ||
        curl_mime_data(part, value.data(), value.size()) != CURLE_OK)
      return false;
  }
  return curl_easy_setopt(r.easy, CURLOPT_MIMEPOST, r.mime) == CURLE_OK;
}

// Creates and configures the easy handle; returns an error text, "" on success.
std::string Configure(HttpRequest::Impl& r) {
  r.easy = curl_easy_init();
  if (!r.easy) return "Could not create the transfer";
  CURL* e = r.easy;
  curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
  curl_easy_setopt(e, CURLOPT_PRIVATE, &r);
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, OnBody);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, &r);
  curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, OnHeader);
  curl_easy_setopt(e, CURLOPT_HEADERDATA, &r);
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, r.errorBuffer);
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(e, CURLOPT_MAXREDIRS, 32L);
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(e, CURLOPT_USERAGENT, "Morvane/" MORVANE_VERSION);
  const Settings& settings = Config::Get();
  // One setting limits both the connect phase and silence during the transfer. There is no limit
  // on total time: with 30, a long download may run on as long as it does not stay below 1 byte
  // per second for 30 seconds.
  const long stall = settings.httpStallSeconds;
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT, stall);
  curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, stall);
  r.maxBody = static_cast<size_t>(settings.httpMaxAnswerBytes);
  if (r.method == HttpMethod::PostForm && !AttachForm(r)) return "Could not build the form";
  return "";
}

}  // namespace

const char* HttpMethodName(HttpMethod method) {
  return method == HttpMethod::PostForm ? "POST" : "GET";
}

HttpRequest::HttpRequest(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

HttpRequest::~HttpRequest() {
  if (impl_) ReleaseHandles(*impl_);
}

std::shared_ptr<HttpRequest> HttpRequest::Get(std::string url) {
  return Start(HttpMethod::Get, std::move(url), {});
}

std::shared_ptr<HttpRequest> HttpRequest::PostForm(std::string url, FormFields fields) {
  return Start(HttpMethod::PostForm, std::move(url), std::move(fields));
}

std::shared_ptr<HttpRequest> HttpRequest::GetTexture(std::string url) {
  return Start(HttpMethod::GetTexture, std::move(url), {});
}

// Never returns null: when setup fails, the caller gets a request that is already done and failed.
// On success the transfer is only queued, and Http::Poll moves it forward.
std::shared_ptr<HttpRequest> HttpRequest::Start(HttpMethod method, std::string url,
                                                FormFields fields) {
  auto impl = std::make_unique<Impl>();
  impl->method = method;
  impl->url = std::move(url);
  impl->fields = std::move(fields);
  // Stays valid after the move below, which passes on ownership without moving the Impl itself.
  Impl& r = *impl;
  std::shared_ptr<HttpRequest> request(new HttpRequest(std::move(impl)));
  if (!EnsureMulti()) {
    Fail(r, "HTTP client unavailable");
    return request;
  }
  if (std::string err = Configure(r); !err.empty()) {
    ReleaseHandles(r);
    Fail(r, err);
    return request;
  }
  if (curl_multi_add_handle(TheClient().multi, r.easy) != CURLM_OK) {
    // The handle never joined the multi handle, so it is cleaned up directly; a form, if there is
    // one, is freed by the destructor.
    curl_easy_cleanup(r.easy);
    r.easy = nullptr;
    Fail(r, "Could not start the transfer");
    return request;
  }
  TheClient().active.emplace(r.easy, request);
  if (TheClient().verbose) Debug::Log(RedactUrl(LogPrefix(r)));
  return request;
}

bool HttpRequest::isDone() const { return impl_->done; }
bool HttpRequest::isError() const { return impl_->done && impl_->failed; }
std::string HttpRequest::error() const { return impl_->done ? impl_->error : std::string(); }
long HttpRequest::responseCode() const { return impl_->code; }
// Grows while the transfer runs, so it may hold a partial answer until isDone().
const std::string& HttpRequest::text() const { return impl_->body; }
const std::string& HttpRequest::url() const { return impl_->url; }
HttpMethod HttpRequest::method() const { return impl_->method; }

// A view into the body, not a copy: it can dangle once a later Http::Poll appends to or clears the
// body, or when the request is destroyed.
std::span<const std::uint8_t> HttpRequest::bytes() const {
  return {reinterpret_cast<const std::uint8_t*>(impl_->body.data()), impl_->body.size()};
}

// Judges by the first bytes of the body, not by the request method or a header. The size is
// checked first, so a short or empty body is simply no image.
bool HttpRequest::isImage() const {
  static const unsigned char png[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  static const unsigned char jpeg[] = {0xFF, 0xD8, 0xFF};
  auto b = bytes();
  auto startsWith = [&](const unsigned char* sig, size_t n) {
    return b.size() >= n && std::memcmp(b.data(), sig, n) == 0;
  };
  return startsWith(png, sizeof png) || startsWith(jpeg, sizeof jpeg);
}

void HttpRequest::Abort() {
  if (impl_->done) return;
  CURL* easy = impl_->easy;
  // The map may hold the last reference. Taking it over keeps this object alive until the function
  // returns; erasing the entry alone could destroy it midway.
  std::shared_ptr<HttpRequest> keep;
  if (auto it = TheClient().active.find(easy); it != TheClient().active.end()) {
    keep = std::move(it->second);
    TheClient().active.erase(it);
  }
  ReleaseHandles(*impl_);
  Fail(*impl_, "Request aborted");
}

void Http::Poll() {
  Client& c = TheClient();
  if (!c.multi || c.active.empty()) return;
  int running = 0;
  curl_multi_perform(c.multi, &running);
  int queued = 0;
  while (CURLMsg* msg = curl_multi_info_read(c.multi, &queued)) {
    if (msg->msg != CURLMSG_DONE) continue;
    auto it = c.active.find(msg->easy_handle);
    if (it == c.active.end()) continue;
    std::shared_ptr<HttpRequest> request = std::move(it->second);
    // Erased before Finish frees the easy handle, so the map never holds a dead key. The result is
    // passed by value because curl's message is no longer valid once the handle is removed.
    c.active.erase(it);
    Finish(*request->impl_, msg->data.result);
  }
}

int Http::ActiveCount() { return static_cast<int>(TheClient().active.size()); }

// Blocks until a transfer has activity or the time is up; finishing requests still takes a call to
// Poll. With nothing active it returns at once, and a negative time counts as 0.
void Http::WaitForActivity(int maxMilliseconds) {
  Client& c = TheClient();
  if (!c.multi || c.active.empty()) return;
  curl_multi_poll(c.multi, nullptr, 0, std::max(0, maxMilliseconds), nullptr);
}

void Http::Shutdown() {
  Client& c = TheClient();
  while (!c.active.empty()) {
    // A copy, not a move, because Abort looks the entry up itself. Each Abort erases one entry,
    // which is what ends the loop.
    std::shared_ptr<HttpRequest> request = c.active.begin()->second;
    request->Abort();
  }
  if (c.multi) curl_multi_cleanup(c.multi);
  c.multi = nullptr;
}

void Http::SetVerbose(bool on) { TheClient().verbose = on; }

namespace {

// The client joins the frame loop: finished requests are delivered every frame after input, and
// every request ends when the engine shuts down.
[[maybe_unused]] const bool kHooked = FrameHooks::Register(
    "http", {.afterInput = [] { Http::Poll(); }, .onShutdown = [] { Http::Shutdown(); }});

}  // namespace

namespace {

// Ignores case. "passw" matches anywhere, as in "userPassword", but "pwd" and "pass" must be the
// whole key, so "compass" is left readable.
bool IsSecretKey(std::string_view key) {
  std::string k(key);
  std::transform(k.begin(), k.end(), k.begin(), [](unsigned char ch) { return std::tolower(ch); });
  return k.find("passw") != std::string::npos || k == "pwd" || k == "pass";
}

// Quotes and white space count because the URL may sit inside a log sentence. A ';' does not end a
// value, so "pwd=a;b" is hidden whole.
bool EndsValue(char ch) {
  return ch == '&' || ch == '#' || ch == '"' || ch == '\'' ||
         std::isspace(static_cast<unsigned char>(ch));
}

// Replaces "user:secret@" after each "://" by "user:***@".
void RedactUserInfo(std::string& s) {
  for (size_t at = s.find("://"); at != std::string::npos; at = s.find("://", at + 3)) {
    size_t start = at + 3;
    size_t end = start;
    while (end < s.size() && !EndsValue(s[end]) && s[end] != '/' && s[end] != '?') ++end;
    size_t sign = s.rfind('@', end);
    if (sign == std::string::npos || sign < start) continue;
    size_t colon = s.find(':', start);
    // A colon after the '@' belongs to a port, as in "u@host:80", and there is no password to
    // hide.
    if (colon == std::string::npos || colon > sign) continue;
    s.replace(colon + 1, sign - colon - 1, "***");
  }
}

}  // namespace

std::string RedactUrl(std::string_view text) {
  std::string s(text);
  RedactUserInfo(s);
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '?' && s[i] != '&' && s[i] != ';') continue;
    size_t keyStart = i + 1;
    size_t eq = keyStart;
    while (eq < s.size() && s[eq] != '=' && !EndsValue(s[eq]) && s[eq] != '?') ++eq;
    if (eq >= s.size() || s[eq] != '=' || !IsSecretKey(std::string_view(s).substr(keyStart, eq - keyStart)))
      continue;
    size_t valueEnd = eq + 1;
    while (valueEnd < s.size() && !EndsValue(s[valueEnd])) ++valueEnd;
    s.replace(eq + 1, valueEnd - eq - 1, "***");
    // Moves to the last star, so the loop goes on with the character that ended the value. In
    // "?user=a&pwd=xyz&n=1" eq is 11, i becomes 14, and the '&' at 15 starts the next key.
    i = eq + 3;
  }
  return s;
}

// Works byte by byte, so a UTF-8 character of two bytes becomes two escapes. Text that is already
// escaped is escaped again: "%20" turns into "%2520".
std::string EscapeQueryValue(std::string_view text) {
  static const char hex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (unsigned char ch : text) {
    bool unreserved = (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') ||
                      (ch >= '0' && ch <= '9') || ch == '-' || ch == '.' || ch == '_' || ch == '~';
    if (unreserved) {
      out += static_cast<char>(ch);
    } else {
      out += '%';
      // The high half comes first: '&' is 0x26 and gives "%26". The unsigned type of ch keeps both
      // indexes within 0 to 15.
      out += hex[ch >> 4];
      out += hex[ch & 15];
    }
  }
  return out;
}

}  // namespace engine
