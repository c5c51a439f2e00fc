// The faulty proxy: one thread accepts, one thread per connection reads the request, applies the
// fault of its path and answers.
#include "netfaults/FaultProxy.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>

namespace netfaults {
namespace {

// Stands between an HTTP client and a local server and spoils chosen answers. The accept thread
// starts one Serve thread per connection, which reads the request, lets Take choose the fault by
// path, and then either answers itself or passes the request through Forward and Deliver. Rules,
// counters and the release count are shared with the test's thread under mutex_, which is not held
// during socket calls on a connection.
void SendAll(int fd, const std::string& bytes) {
  std::size_t sent = 0;
  while (sent < bytes.size()) {
    // send may accept only part of the bytes, hence the loop. MSG_NOSIGNAL turns a closed peer
    // into an error return instead of a SIGPIPE that would end the test process.
    const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return;
    sent += static_cast<std::size_t>(n);
  }
}

// Reads a request head and its body (Content-Length); "" when the client went away first.
std::string ReadRequest(int fd) {
  std::string in;
  char buf[8192];
  // npos means the head is not complete yet; afterwards this is the total size to read.
  std::size_t need = std::string::npos;
  while (need == std::string::npos || in.size() < need) {
    const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
    // If the head was complete but the body was cut short, what arrived is still returned.
    if (n <= 0) return need == std::string::npos ? "" : in;
    in.append(buf, static_cast<std::size_t>(n));
    const auto head = in.find("\r\n\r\n");
    if (need == std::string::npos && head != std::string::npos) {
      std::size_t length = 0;
      const auto at = in.find("Content-Length: ");
      // The match must lie before the end of the head, so the same text in a body is not taken for
      // the header; 16 is the length of the searched text.
      if (at != std::string::npos && at < head) length = std::stoul(in.substr(at + 16));
      // The 4 is the blank line: a head ending at 100 with a body of 20 needs 124 bytes.
      need = head + 4 + length;
    }
  }
  return in;
}

// The path of a request line "GET /x.php?a=1 HTTP/1.1".
std::string PathOf(const std::string& request) {
  // In the example, from is 4 and end is 10, giving "/x.php", the form in which Set stores its
  // keys.
  const auto from = request.find(' ') + 1;
  const auto end = request.find_first_of("? ", from);
  return request.substr(from, end - from);
}

std::string Answer(int status, const std::string& reason, const std::string& body) {
  return "HTTP/1.1 " + std::to_string(status) + " " + reason + "\r\nContent-Type: text/plain\r\nContent-Length: " +
         std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

std::string BodyOf(const std::string& answer) {
  const auto head = answer.find("\r\n\r\n");
  return head == std::string::npos ? "" : answer.substr(head + 4);
}

// The request without the header line of that name.
std::string WithoutHeader(std::string request, const std::string& name) {
  const auto at = request.find("\r\n" + name + ":");
  // Erases from the line break before the header up to the one after it, so one break remains
  // between its neighbours. The + 2 skips the leading break.
  if (at != std::string::npos) request.erase(at, request.find("\r\n", at + 2) - at);
  return request;
}

// A closed connection that the peer sees as reset (RST), not as an orderly end.
void Reset(int fd) {
  // Linger on with a zero timeout makes close drop unsent data and send RST.
  linger hard{1, 0};
  setsockopt(fd, SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
  ::close(fd);
}

int Listen(int& port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  // The port stays 0, so the system picks a free one, which is read back after binding.
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof addr;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), len) != 0 || ::listen(fd, 64) != 0)
    throw std::runtime_error("fault proxy: cannot listen");
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  port = ntohs(addr.sin_port);
  return fd;
}

}  // namespace

FaultProxy::FaultProxy(int upstreamPort) : upstreamPort_(upstreamPort) {
  // The listener and port_ must be set before the accept thread starts, because it uses the
  // listener at once.
  listener_ = Listen(port_);
  acceptor_ = std::thread([this] { Accept(); });
}

FaultProxy::~FaultProxy() {
  // Set before the release, so an answer that reaches Hold later does not wait. The acceptor is
  // joined before connections_ is walked, since it appends to it.
  stopping_ = true;
  ReleaseHeld();
  ::shutdown(listener_, SHUT_RDWR);  // ends the accept
  acceptor_.join();
  ::close(listener_);
  // Joined without mutex_, which the connection threads may still need to finish.
  for (auto& t : connections_) t.join();
}

std::string FaultProxy::baseUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

void FaultProxy::Set(const std::string& path, Fault fault, int count) {
  std::lock_guard lock(mutex_);
  rules_[path] = Rule{fault, count};
}

void FaultProxy::ReleaseHeld() {
  std::lock_guard lock(mutex_);
  // A counter rather than a flag: it frees the answers waiting now, while one held later waits for
  // the next release.
  ++releases_;
  released_.notify_all();
}

int FaultProxy::held() const {
  std::lock_guard lock(mutex_);
  return held_;
}

int FaultProxy::faulted(const std::string& path) const {
  std::lock_guard lock(mutex_);
  const auto it = faulted_.find(path);
  return it == faulted_.end() ? 0 : it->second;
}

int FaultProxy::requests(const std::string& path) const {
  std::lock_guard lock(mutex_);
  const auto it = requests_.find(path);
  return it == requests_.end() ? 0 : it->second;
}

void FaultProxy::Accept() {
  for (;;) {
    const int client = ::accept(listener_, nullptr, nullptr);
    if (client < 0) return;  // shut down
    std::lock_guard lock(mutex_);
    connections_.emplace_back([this, client] { Serve(client); });
  }
}

Fault FaultProxy::Take(const std::string& path) {
  std::lock_guard lock(mutex_);
  ++requests_[path];
  auto it = rules_.find(path);
  // A used-up rule passes. With count 2, left goes 2, 1, 0 and the third request passes; -1 is not
  // decremented and so never runs out.
  if (it == rules_.end() || it->second.left == 0) return Fault::Pass;
  if (it->second.left > 0) --it->second.left;
  if (it->second.fault != Fault::Pass) ++faulted_[path];
  return it->second.fault;
}

// The server's whole answer to the request ("" when the server is down).
std::string FaultProxy::Forward(const std::string& request) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = htons(static_cast<std::uint16_t>(upstreamPort_));
  std::string answer;
  if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0) {
    SendAll(fd, request);
    char buf[16384];
    // Reads until the server closes the connection; the answer's length is not parsed.
    for (ssize_t n; (n = ::recv(fd, buf, sizeof buf, 0)) > 0;) answer.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return answer;
}

void FaultProxy::Serve(int client) {
  const std::string request = ReadRequest(client);
  if (request.empty()) {
    ::close(client);
    return;
  }
  const Fault fault = Take(PathOf(request));
  // This fault and Garbage return before Forward, so a command waiting on the server is not
  // delivered into them.
  if (fault == Fault::Status500) {
    SendAll(client, Answer(500, "Internal Server Error", "erro interno"));
    ::close(client);
    return;
  }
  if (fault == Fault::Garbage) {
    static constexpr char kGarbage[] = "\x16\x03\x01\x00\xff garbage \x00\x01\x02\r\n\r\n";
    // The explicit length keeps the zero bytes inside the array; the - 1 drops the terminator.
    SendAll(client, std::string(kGarbage, sizeof kGarbage - 1));
    ::close(client);
    return;
  }
  // The padded answer is rewritten, so the server must answer it uncompressed.
  const std::string answer = Forward(fault == Fault::Huge ? WithoutHeader(request, "Accept-Encoding") : request);
  if (answer.empty()) return Reset(client);  // the server is down
  Deliver(client, fault, answer);
}

void FaultProxy::Deliver(int client, Fault fault, const std::string& answer) {
  if (fault == Fault::Hold) {
    std::unique_lock lock(mutex_);
    ++held_;
    const long seen = releases_;
    // Waiting releases mutex_, so other connections and held() go on meanwhile.
    released_.wait(lock, [&] { return releases_ != seen || stopping_; });
    --held_;
  }
  if (fault == Fault::ResetAfterAnswer) return Reset(client);
  if (fault == Fault::HalfAnswer) {
    const std::string body = BodyOf(answer);
    // Head plus half the body: 301 bytes with a body of 101 sends 250. The head is unchanged, so a
    // Content-Length in it still announces the full body.
    SendAll(client, answer.substr(0, answer.size() - body.size() + body.size() / 2));
    ::close(client);
    return;
  }
  if (fault == Fault::Huge) {
    std::string body = BodyOf(answer);
    // For "1#2#3" the padding goes in before the 3. With fewer than two '#' the search gives npos
    // and the padding is appended.
    const auto second = body.find('#', body.find('#') + 1);  // field 2 starts after it; the device does not read it
    body.insert(second == std::string::npos ? body.size() : second + 1, std::string(kHugePadding, '0'));
    // A new head is built so that Content-Length counts the padding.
    SendAll(client, Answer(200, "OK", body));
    ::close(client);
    return;
  }
  SendAll(client, answer);
  ::close(client);
}

}  // namespace netfaults
