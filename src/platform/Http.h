// The engine's HTTP client: GET with a text reply, multipart form POST and image download.
// Every request runs on libcurl's multi interface and is driven by Http::Poll, which the engine
// calls once per frame on the game thread; nothing here ever blocks the frame. A request starts
// when it is built and has no time-out of its own. It fails on a transport error or an HTTP error
// status (400 and above); its error text then says why. URLs are logged only through RedactUrl,
// so passwords in query values never reach the log.
//
// Waiting in a routine (the engine's routines offer WaitUntil):
//   auto req = engine::HttpRequest::Get(url);
//   const HttpRequest* pending = req.get();  // the routine's own handle keeps it alive
//   co_await WaitUntil{[pending] { return pending->isDone(); }};
//   if (req->isError()) Debug::Log(req->error()); else Use(req->text());
// Capture the request by plain pointer, not the shared_ptr: GCC 12 releases a shared_ptr
// captured by a lambda written inside a co_await expression once too often, which frees the
// request while the routine still holds it.
//
// Not thread-safe: build, poll and read requests on the game thread only.
#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Kind of a request: what is sent and how the reply is meant to be read.
enum class HttpMethod { Get, PostForm, GetTexture };

// Text name of a method for log lines ("GET", "POST", "GET").
const char* HttpMethodName(HttpMethod method);

// One HTTP request and, once done, its reply. Held by shared_ptr; the client keeps its own
// reference while the transfer runs, so dropping every handle does not cancel it.
class HttpRequest {
 public:
  struct Impl;
  using FormFields = std::vector<std::pair<std::string, std::string>>;

  // Starts a GET of url; the reply body is read as text.
  static std::shared_ptr<HttpRequest> Get(std::string url);
  // Starts a POST of url with a multipart form of text fields, sent in the given order.
  static std::shared_ptr<HttpRequest> PostForm(std::string url, FormFields fields);
  // Starts a GET of url whose reply is image file bytes (PNG or JPEG) for a texture.
  static std::shared_ptr<HttpRequest> GetTexture(std::string url);

  ~HttpRequest();
  HttpRequest(const HttpRequest&) = delete;
  HttpRequest& operator=(const HttpRequest&) = delete;

  // True once the request has completed, failed or been aborted.
  bool isDone() const;
  // True when done and failed (transport error, HTTP status >= 400, or aborted).
  bool isError() const;
  // Why the request failed: the transport error text, or the status line such as
  // "HTTP/1.1 404 Not Found" for an HTTP error status; "" while running or on success.
  std::string error() const;
  // HTTP status code of the reply; 0 while running or when no reply arrived.
  long responseCode() const;
  // Reply body as text ("" until done).
  const std::string& text() const;
  // Reply body as bytes (same storage as text()).
  std::span<const std::uint8_t> bytes() const;
  // True when the body starts with the PNG or JPEG file signature.
  bool isImage() const;
  // The requested URL, unredacted (log it only through RedactUrl).
  const std::string& url() const;
  // The kind of this request.
  HttpMethod method() const;
  // Stops a running transfer; the request becomes done with the error "Request aborted".
  void Abort();

 private:
  friend class Http;
  explicit HttpRequest(std::unique_ptr<Impl> impl);
  static std::shared_ptr<HttpRequest> Start(HttpMethod method, std::string url, FormFields fields);
  std::unique_ptr<Impl> impl_;
};

// The client as a whole: per-frame driving and shutdown.
class Http {
 public:
  // Advances every running transfer without waiting and completes the finished ones.
  // Called once per frame by the engine.
  static void Poll();
  // Number of requests still running.
  static int ActiveCount();
  // Blocks up to maxMilliseconds until some transfer has network activity (for tools and tests
  // that pump Poll in a loop, and the pace of a headless run; never from a windowed frame).
  static void WaitForActivity(int maxMilliseconds);
  // Aborts every running request and releases the client (at quit). Later requests start anew.
  static void Shutdown();
  // When on, every request start and completion is logged (URLs redacted); default off.
  // Failures are always logged as warnings.
  static void SetVerbose(bool on);
};

// The text with the values of password-like query keys (any key containing "passw", such as
// "passwd" and "password", or named "pwd" or "pass"; case-insensitive) and of URL user-info
// passwords replaced by "***". Works on a bare URL as well as on a log line holding URLs.
std::string RedactUrl(std::string_view text);

// Percent-encodes text as a URL query component (UTF-8 bytes; letters, digits and "-._~" pass
// unchanged; a space becomes "%20").
std::string EscapeQueryValue(std::string_view text);

}  // namespace engine
