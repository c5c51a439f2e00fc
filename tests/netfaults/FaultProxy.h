// A faulty proxy of the tests on 127.0.0.1, between the game's HTTP client and the stand-in
// operator server: each request is passed on, or meets the fault set for its path — its answer
// held until the test releases it (a slow server), an HTTP 500, the connection reset after the
// server answered (so after it committed what the request asked for), half an answer, garbage
// bytes, or the server's answer padded to 10 MB. Threads of its own; the game's frames never wait
// for it.
#pragma once
#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace netfaults {

// What the proxy does with a request.
enum class Fault {
  Pass,              // forwards it and its answer
  Hold,              // forwards it, keeps the answer until ReleaseHeld
  Status500,         // answers HTTP 500 itself; the server never sees the request
  ResetAfterAnswer,  // forwards it, reads the whole answer, then resets the connection
  HalfAnswer,        // forwards it, sends the head and half the body, then closes
  Garbage,           // answers bytes that are no HTTP at all
  Huge,              // forwards it and sends the answer with 10 MB of padding in field 2
};

class FaultProxy {
 public:
  // Listens on a free loopback port and passes requests to 127.0.0.1:upstreamPort.
  explicit FaultProxy(int upstreamPort);
  // Releases held answers, stops listening and joins every connection.
  ~FaultProxy();
  FaultProxy(const FaultProxy&) = delete;
  FaultProxy& operator=(const FaultProxy&) = delete;

  // "http://127.0.0.1:<port>/".
  std::string baseUrl() const;
  // The fault for requests to path ("/verificar_realtime.php"), for the next `count` of them
  // (-1: until set again); other paths pass.
  void Set(const std::string& path, Fault fault, int count = -1);
  // Sends every held answer.
  void ReleaseHeld();
  // Answers held now.
  int held() const;
  // Requests to path that met a fault other than Pass so far.
  int faulted(const std::string& path) const;
  // Requests to path so far.
  int requests(const std::string& path) const;

  // Bytes of padding of a Huge answer.
  static constexpr std::size_t kHugePadding = 10 * 1024 * 1024;

 private:
  struct Rule {
    Fault fault = Fault::Pass;
    int left = -1;
  };
  void Accept();
  void Serve(int client);
  Fault Take(const std::string& path);
  std::string Forward(const std::string& request);
  void Deliver(int client, Fault fault, const std::string& answer);

  int upstreamPort_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  mutable std::mutex mutex_;
  std::condition_variable released_;
  int held_ = 0;
  long releases_ = 0;
  std::map<std::string, Rule> rules_;
  std::map<std::string, int> requests_, faulted_;
  std::thread acceptor_;
  std::vector<std::thread> connections_;
};

}  // namespace netfaults
