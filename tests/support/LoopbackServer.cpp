// The stand-in HTTP server on cpp-httplib, and the bounded pump of the engine's HTTP client.
#include "support/LoopbackServer.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/Http.h"

namespace support {
namespace {

// Turns incoming HTTP requests into records and answers them from handlers chosen by path. Record
// copies the request head, ReadBody adds a POST body, Dispatch stores the record and runs the
// handler, and Answer writes the result. Handlers run on the server's threads while the test uses
// its own, so the mutex guards the handler map and the record list. The pump functions work on the
// client side, in the caller's thread.
ReceivedRequest Record(const httplib::Request& req) {
  ReceivedRequest r;
  r.method = req.method;
  r.path = req.path;
  r.target = req.target;
  r.contentType = req.get_header_value("Content-Type");
  for (const auto& [key, value] : req.params) r.query.emplace(key, value);
  return r;
}

// A multipart body arrives as a part header followed by data in one or more pieces. The header
// opens a field with an empty value and each piece is appended to the last field, so "12" and "34"
// become "1234". Returning true keeps the reading going.
void ReadBody(const httplib::Request& req, const httplib::ContentReader& reader, ReceivedRequest& r) {
  if (req.is_multipart_form_data()) {
    reader(
        [&](const httplib::MultipartFormData& part) {
          r.form.emplace_back(part.name, "");
          return true;
        },
        [&](const char* data, size_t length) {
          if (!r.form.empty()) r.form.back().second.append(data, length);
          return true;
        });
  } else {
    reader([&](const char* data, size_t length) {
      r.body.append(data, length);
      return true;
    });
  }
}

void Answer(const CannedReply& reply, httplib::Response& res) {
  res.status = reply.status;
  res.set_content(reply.body, reply.contentType.c_str());
}

}  // namespace

// The two catch-all routes leave the choice of reply to Dispatch. Binding comes before the thread
// starts, so port_ is final when the constructor returns.
LoopbackServer::LoopbackServer() : server_(std::make_unique<httplib::Server>()) {
  server_->set_tcp_nodelay(true);  // no Nagle delay between a reply's header and body writes
  server_->Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
    Answer(Dispatch(Record(req)), res);
  });
  server_->Post(".*", [this](const httplib::Request& req, httplib::Response& res,
                             const httplib::ContentReader& reader) {
    // This kind of Post route gets the body unread, so it must be read in before Dispatch stores
    // the record.
    ReceivedRequest r = Record(req);
    ReadBody(req, reader, r);
    Answer(Dispatch(r), res);
  });
  port_ = server_->bind_to_any_port("127.0.0.1");
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // The socket already listens, so clients may connect at once; wait only until the accept loop
  // runs, so that stop() in the destructor cannot race its start.
  for (int i = 0; i < 1000000 && !server_->is_running(); ++i) std::this_thread::yield();
}

// stop() makes listen_after_bind return, which lets the join finish before the handlers and the
// mutex are destroyed.
LoopbackServer::~LoopbackServer() {
  server_->stop();
  if (thread_.joinable()) thread_.join();
}

std::string LoopbackServer::baseUrl() const {
  return "http://127.0.0.1:" + std::to_string(port_) + "/";
}

// Setting a path again replaces its handler, also while the server is running.
void LoopbackServer::On(const std::string& path, Handler handler) {
  std::lock_guard lock(mutex_);
  handlers_[path] = std::move(handler);
}

void LoopbackServer::Reply(const std::string& path, int status, std::string body,
                           std::string contentType) {
  CannedReply reply{status, std::move(body), std::move(contentType)};
  On(path, [reply](const ReceivedRequest&) { return reply; });
}

std::vector<ReceivedRequest> LoopbackServer::requests() const {
  std::lock_guard lock(mutex_);
  return received_;
}

size_t LoopbackServer::requestCount() const {
  std::lock_guard lock(mutex_);
  return received_.size();
}

// The handler is copied under the lock and called after it is released, so a handler may itself
// call On or requests() without deadlock. A request for an unknown path is recorded too, before
// its 404.
CannedReply LoopbackServer::Dispatch(const ReceivedRequest& request) {
  Handler handler;
  {
    std::lock_guard lock(mutex_);
    received_.push_back(request);
    auto it = handlers_.find(request.path);
    if (it != handlers_.end()) handler = it->second;
  }
  if (!handler) return CannedReply{404, "no such path", "text/plain"};
  return handler(request);
}

// Port 0 lets the system pick a free port, which getsockname then reads back. If any of the socket
// calls up to there fails, the result is 1.
int LoopbackServer::ClosedPort() {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) return 1;
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = 0;
  socklen_t len = sizeof addr;
  int port = 1;
  if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
      getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) == 0)
    port = ntohs(addr.sin_port);
  close(fd);
  return port;
}

// Checks done() after each poll, and once more after the last wait; with maxIterations 0 it only
// asks done().
bool PumpUntil(const std::function<bool()>& done, int maxIterations) {
  for (int i = 0; i < maxIterations; ++i) {
    engine::Http::Poll();
    if (done()) return true;
    engine::Http::WaitForActivity(50);
  }
  return done();
}

bool PumpUntilDone(const std::shared_ptr<engine::HttpRequest>& request, int maxIterations) {
  return PumpUntil([&] { return request->isDone(); }, maxIterations);
}

}  // namespace support
