// A stand-in HTTP server for tests: cpp-httplib on 127.0.0.1 at a free port, serving replies that
// a test sets per path and recording every request it receives (query keys, multipart form fields
// in the order sent, body). Also the loop that drives the engine's HTTP client until a request is
// done, bounded by a count of iterations.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace httplib {
class Server;
}

namespace engine {
class HttpRequest;
}

namespace support {

// One request as the server received it.
struct ReceivedRequest {
  std::string method;                                      // "GET", "POST"
  std::string path;                                        // "/verificauser.php"
  std::string target;                                      // path and raw query as sent
  std::multimap<std::string, std::string> query;           // decoded query values
  std::vector<std::pair<std::string, std::string>> form;   // multipart fields, in order
  std::string contentType;                                 // the Content-Type header
  std::string body;                                        // non-multipart body
};

// What the server answers.
struct CannedReply {
  int status = 200;
  std::string body;
  std::string contentType = "text/plain";
};

class LoopbackServer {
 public:
  using Handler = std::function<CannedReply(const ReceivedRequest&)>;

  // Binds 127.0.0.1 on a free port and starts serving on a background thread.
  LoopbackServer();
  // Stops the server and joins its thread.
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  // The bound port.
  int port() const { return port_; }
  // "http://127.0.0.1:<port>/", a base address to which paths are appended.
  std::string baseUrl() const;

  // Serves path ("/x.php", query excluded) with the handler, for GET and POST.
  void On(const std::string& path, Handler handler);
  // Serves path with a fixed reply.
  void Reply(const std::string& path, int status, std::string body,
             std::string contentType = "text/plain");
  // Every request received so far, in arrival order.
  std::vector<ReceivedRequest> requests() const;
  // Number of requests received so far.
  size_t requestCount() const;

  // A port on 127.0.0.1 with nothing listening (bound once, then closed).
  static int ClosedPort();

 private:
  CannedReply Dispatch(const ReceivedRequest& request);

  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::map<std::string, Handler> handlers_;
  std::vector<ReceivedRequest> received_;
};

// Drives engine::Http::Poll, waiting for network activity between polls, until the request is
// done; false when it is still running after maxIterations polls.
bool PumpUntilDone(const std::shared_ptr<engine::HttpRequest>& request, int maxIterations = 2000);

// Drives engine::Http::Poll the same way until done() holds; false when it never did.
bool PumpUntil(const std::function<bool()>& done, int maxIterations = 2000);

}  // namespace support
