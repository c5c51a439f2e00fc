// The stand-in operator server driven by bytes: httplib's request processing on an in-memory
// stream, the routes mounted as the server program mounts them.
#include "FuzzedServer.h"

#include <httplib.h>

#include <cstring>
#include <stdexcept>

#include "server/Administration.h"
#include "server/ProtocolRoutes.h"
#include "server/ProtocolService.h"
#include "server/ServerSettings.h"
#include "server/console/AdminConsole.h"
#include "server/freeplay/FreePlayRoutes.h"
#include "server/storage/SqliteStore.h"

namespace fuzz {
namespace {

// Runs the server's routes inside the process, with no socket: a request goes in as one string and
// the answer comes back as another. The constructor creates the accounts, mounts the routes,
// enrols a device and logs in, in that order, since the last two steps are themselves requests
// sent through Answer. The session cookie and CSRF token kept from the login let a target post
// console forms. An exception thrown by a route is turned into a 500 and recorded for the caller
// to check.
constexpr const char* kAdminPassword = "fuzz-admin";

// A connection as bytes: reads come from the request, writes go to the answer.
class MemoryStream : public httplib::Stream {
 public:
  explicit MemoryStream(const std::string& in) : in_(in) {}
  bool is_readable() const override { return true; }
  bool is_writable() const override { return true; }
  ssize_t read(char* ptr, std::size_t size) override {
    // Past the end n is 0, which httplib takes as a closed connection, so a request shorter than
    // its Content-Length ends instead of waiting.
    const std::size_t n = std::min(size, in_.size() - at_);
    std::memcpy(ptr, in_.data() + at_, n);
    at_ += n;
    return static_cast<ssize_t>(n);
  }
  ssize_t write(const char* ptr, std::size_t size) override {
    out_.append(ptr, size);
    return static_cast<ssize_t>(size);
  }
  void get_remote_ip_and_port(std::string& ip, int& port) const override { ip = "127.0.0.1", port = 40000; }
  void get_local_ip_and_port(std::string& ip, int& port) const override { ip = "127.0.0.1", port = 8765; }
  socket_t socket() const override { return 0; }
  const std::string& out() const { return out_; }

 private:
  // Held by reference: the request must outlive the stream, as it does in Process.
  const std::string& in_;
  std::size_t at_ = 0;
  std::string out_;
};

// Derives from the server because process_request is protected in httplib.
class BytesServer : public httplib::Server {
 public:
  std::string Process(const std::string& request) {
    MemoryStream stream(request);
    bool closed = false;
    process_request(stream, true, closed, nullptr);
    return stream.out();
  }
};

morvane_server::ServerSettings Settings() {
  morvane_server::ServerSettings s;
  s.adminPassword = kAdminPassword;
  // The constructor's enrolment names this same operator and location.
  s.accounts = {{"operador", "morvane", {"Sala 1"}}};
  return s;
}

// The value of `name="<field>" value="..."` in a page, or of a cookie in a Set-Cookie header.
std::string Between(const std::string& text, const std::string& before, char end) {
  const auto at = text.find(before);
  if (at == std::string::npos) throw std::runtime_error("fuzz server: no " + before + " in:\n" + text);
  const auto from = at + before.size();
  // With end ';', "morvane_login=abc; Path=/" gives "abc"; when end is missing, the rest of the
  // text is taken.
  return text.substr(from, text.find(end, from) - from);
}

}  // namespace

// Members initialise in this order, so store, settings and clock must stay above the objects built
// from them, and admin above console.
struct FuzzedServer::Parts {
  morvane_server::SqliteStore store{":memory:"};
  morvane_server::ServerSettings settings = Settings();
  morvane_server::Clock clock = morvane_server::SystemClock();
  morvane_server::Administration admin{store, settings, clock};
  morvane_server::ProtocolService service{store, settings, clock};
  morvane_server::AdminConsole console{admin, clock, [](const std::string&) {}};
  BytesServer http;
  bool internalError = false;
  std::string error;
};

// One server serves the whole process, so what one input stores is still there for the next.
FuzzedServer& FuzzedServer::Get() {
  static FuzzedServer server;
  return server;
}

FuzzedServer::FuzzedServer() : parts_(std::make_unique<Parts>()) {
  Parts& p = *parts_;
  p.admin.CreateMissingAccounts();
  p.http.set_payload_max_length(8 * 1024 * 1024);
  p.http.set_exception_handler([&p](const httplib::Request& req, httplib::Response& res, std::exception_ptr e) {
    p.internalError = true;
    try {
      std::rethrow_exception(e);
    } catch (const std::exception& x) {
      p.error = req.path + ": " + x.what();
    } catch (...) {
      p.error = req.path + ": unknown exception";
    }
    res.status = 500;
  });
  morvane_server::MountProtocolRoutes(p.http, p.service);
  morvane_server::MountFreePlayRoutes(p.http, p.clock, "");
  p.console.Mount(p.http);
  Answer("GET /cadastrar.php?idprod=AB12CD34&dono=operador&ponto=Sala%201&nick=Teste&avatar=3 HTTP/1.1\r\n\r\n");
  LogIn();
}

// Defined here, where Parts is complete, as the unique_ptr needs to delete it.
FuzzedServer::~FuzzedServer() = default;

// The login page gives a cookie and a matching form token, both sent back with the password; the
// session cookie then opens the page holding the CSRF token. Between throws if a step lacks its
// value, so a failed login stops the construction.
void FuzzedServer::LogIn() {
  const std::string form = Answer("GET /admin/login HTTP/1.1\r\n\r\n");
  const std::string loginCookie = Between(form, "morvane_login=", ';');
  const std::string token = Between(form, "name=\"login_token\" value=\"", '"');
  const std::string body = "login_token=" + token + "&password=" + kAdminPassword;
  const std::string done = Answer("POST /admin/login HTTP/1.1\r\nCookie: morvane_login=" + loginCookie +
                                  "\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
                                  std::to_string(body.size()) + "\r\n\r\n" + body);
  cookie_ = "morvane_admin=" + Between(done, "morvane_admin=", ';');
  const std::string page = Answer("GET /admin/ HTTP/1.1\r\nCookie: " + cookie_ + "\r\n\r\n");
  csrf_ = Between(page, "name=\"csrf\" value=\"", '"');
}

std::string FuzzedServer::Answer(const std::string& request) {
  // Only the flag is reset; the error text stays from the last exception, so read it only while
  // the flag is set.
  parts_->internalError = false;
  return parts_->http.Process(request);
}

morvane_server::Administration& FuzzedServer::administration() { return parts_->admin; }

bool FuzzedServer::lastWasInternalError() const { return parts_->internalError; }

const std::string& FuzzedServer::lastError() const { return parts_->error; }

int StatusOf(const std::string& answer) {
  // The prefix takes 9 characters and the code 3, hence 12: "HTTP/1.1 303 See Other" gives 303,
  // anything else malformed 0.
  if (!answer.starts_with("HTTP/1.1 ") || answer.size() < 12) return 0;
  return std::atoi(answer.substr(9, 3).c_str());
}

}  // namespace fuzz
