// The stand-in operator server for the server's fuzz targets: its real routes (the device's
// protocol, the free-play files and the web console) on cpp-httplib, over a throwaway store, with
// raw request bytes in and the raw answer out, no socket in between. It knows the operator
// "operador" and the enrolled device "AB12CD34", and holds a console session (cookie and CSRF
// token) for the admin forms.
#pragma once
#include <memory>
#include <string>

namespace morvane_server {
class Administration;
}

namespace fuzz {

class FuzzedServer {
 public:
  // The one server of the process (built at first use: the console login hashes a password).
  static FuzzedServer& Get();
  ~FuzzedServer();

  // Answers one raw request (bytes as a client sends them); returns the raw answer.
  std::string Answer(const std::string& request);
  // True when the last Answer let an exception out of a route (the server then answers 500).
  bool lastWasInternalError() const;
  // The last internal error's text.
  const std::string& lastError() const;

  // Headers of a console form request: the session cookie.
  const std::string& sessionCookie() const { return cookie_; }
  // The session's CSRF token.
  const std::string& csrf() const { return csrf_; }

  // The server's administration (what the console's forms change).
  morvane_server::Administration& administration();

  // The enrolled device.
  static constexpr const char* kDevice = "AB12CD34";

 private:
  FuzzedServer();
  void LogIn();
  struct Parts;
  std::unique_ptr<Parts> parts_;
  std::string cookie_, csrf_;
};

// The HTTP status of a raw answer (0 when there is none).
int StatusOf(const std::string& answer);

}  // namespace fuzz
