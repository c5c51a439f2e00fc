// The web console at /admin/.
#include "server/console/AdminConsole.h"

#include <httplib.h>

#include <sstream>

#include "operator_link/protocol/WireNumbers.h"
#include "server/Passwords.h"
#include "server/console/ConsolePages.h"
#include "server/console/ConsoleStyle.h"
#include "server/console/DevicePages.h"
#include "server/console/RankingPage.h"

namespace morvane_server {
namespace {

namespace op = operator_protocol;

// Serves the operator's web console over httplib, turning each request into a call on
// Administration and the answer into a page or a redirect. Mount registers the routes at start;
// Page wraps the views and Action wraps the forms, so their handlers run only with a live session
// in hand. A form's handler usually ends in Finish, which stores the outcome in sessions_ and
// redirects, and the next view picks it up through MakeFrame. Login and the stylesheet stand
// outside these wrappers because they must work before a session exists.
constexpr int kRefreshSeconds = 5;
// The one capture group is what DeviceOf reads as matches[1]. A route must match the whole path,
// so adding "/switch" or "/credit" makes a separate route and the plain pattern does not swallow
// it. Ids outside 1 to 64 letters, digits, "_" or "-" reach no device handler.
const std::string kDevicePattern = "/admin/devices/([A-Za-z0-9_-]{1,64})";

// With default-src 'none' and style-src 'self', the browser ignores scripts and inline styles, so
// a page that needs either also needs a change here. Cache-Control no-store keeps pages holding
// session tokens out of caches.
void Secure(httplib::Response& res) {
  res.set_header("Content-Security-Policy",
                 "default-src 'none'; style-src 'self'; img-src 'self'; form-action 'self'; "
                 "frame-ancestors 'none'; base-uri 'none'");
  res.set_header("X-Frame-Options", "DENY");
  res.set_header("X-Content-Type-Options", "nosniff");
  res.set_header("Referrer-Policy", "no-referrer");
  res.set_header("Cache-Control", "no-store");
}

void SendHtml(httplib::Response& res, int status, const std::string& page) {
  Secure(res);
  res.status = status;
  res.set_content(page, "text/html; charset=utf-8");
}

// Status 303 makes the browser fetch the target with GET even after a POST, so reloading the
// resulting page does not send the form again.
void Redirect(httplib::Response& res, const std::string& location) {
  Secure(res);
  res.status = 303;
  res.set_header("Location", location);
}

// Splits the header at ";" and drops leading spaces: in "a=1; morvane_admin=abc" the second part
// gives "abc". Returns the first match, or "" when the cookie is absent.
std::string Cookie(const httplib::Request& req, const std::string& name) {
  std::istringstream header(req.get_header_value("Cookie"));
  for (std::string part; std::getline(header, part, ';');) {
    const auto start = part.find_first_not_of(' ');
    if (start == std::string::npos) continue;
    part.erase(0, start);
    // The size test comes first so that part[name.size()] exists; requiring "=" there stops a
    // longer name with the same beginning from matching.
    if (part.size() > name.size() && part.compare(0, name.size(), name) == 0 && part[name.size()] == '=')
      return part.substr(name.size() + 1);
  }
  return "";
}

// A negative maxAge leaves out Max-Age, giving a cookie that lasts as long as the browser session;
// 0 makes the browser delete it at once. The value is inserted as it is, so it must not contain
// ";".
std::string CookieHeader(const std::string& name, const std::string& value, const std::string& path, int maxAge) {
  std::string cookie = name + "=" + value + "; Path=" + path + "; HttpOnly; SameSite=Strict";
  if (maxAge >= 0) cookie += "; Max-Age=" + std::to_string(maxAge);
  return cookie;
}

// An absent field and an empty one both give "". Code that must tell them apart, as SaveParameters
// does, asks has_param itself.
std::string Param(const httplib::Request& req, const char* key) {
  return req.has_param(key) ? req.get_param_value(key) : std::string();
}

std::string DeviceOf(const httplib::Request& req) { return req.matches.size() > 1 ? std::string(req.matches[1]) : ""; }

std::string DevicePath(const std::string& id) { return "/admin/devices/" + html::PathSegment(id); }

// Where an action on a device returns: the overview when the form came from it.
std::string BackFrom(const httplib::Request& req) {
  // The "back" field is only compared with "list", so its text never becomes the redirect target.
  return Param(req, "back") == "list" ? "/admin/" : DevicePath(DeviceOf(req));
}

// Browsers send textarea lines ending in CR LF, hence the stripping of "\r" as well as spaces. "
// Centro \r\n\r\nNorte" gives "Centro" and "Norte": blank lines vanish and the order is kept.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    const auto start = line.find_first_not_of(' ');
    if (start != std::string::npos) lines.push_back(line.substr(start));
  }
  return lines;
}

// A configured hash wins over a plain password. An empty result is the signal on which Mount
// switches the console off.
std::string PasswordHashOf(const ServerSettings& settings) {
  if (!settings.adminPasswordHash.empty()) return settings.adminPasswordHash;
  if (!settings.adminPassword.empty()) return HashPassword(settings.adminPassword);
  return "";
}

}  // namespace

// The password is hashed once here, so a login only has to verify against passwordHash_. The
// session lifetime is turned from hours into seconds: 12 hours become 43200.
AdminConsole::AdminConsole(Administration& admin, Clock clock, LogSink log)
    : admin_(admin),
      clock_(clock),
      log_(std::move(log)),
      passwordHash_(PasswordHashOf(admin.settings())),
      sessions_(clock, static_cast<Seconds>(admin.settings().sessionHours) * 3600) {}

// Takes the message that Finish stored under the same session token, so call it only when the
// frame will really be shown. It also hands the CSRF token to the page's forms.
html::Frame AdminConsole::MakeFrame(std::string title, std::string nav, const SessionView& s, int refreshSeconds) {
  return html::Frame{std::move(title), std::move(nav), s.csrf, refreshSeconds, sessions_.TakeFlash(s.token)};
}

// On false the redirect to the login is already written and the caller must return without
// touching the response; view is filled only on true.
bool AdminConsole::Session(const httplib::Request& req, httplib::Response& res, SessionView& view) {
  const auto found = sessions_.Find(Cookie(req, kSessionCookie));
  if (!found) {
    Redirect(res, "/admin/login");
    return false;
  }
  view = *found;
  return true;
}

// The stored lambda keeps this, so the console must outlive the server's use of its routes. The
// same holds for Action.
void AdminConsole::Page(httplib::Server& http, const std::string& pattern, Handler handler) {
  http.Get(pattern, [this, handler](const httplib::Request& req, httplib::Response& res) {
    SessionView view;
    if (Session(req, res, view)) handler(req, res, view);
  });
}

void AdminConsole::Action(httplib::Server& http, const std::string& pattern, Handler handler) {
  http.Post(pattern, [this, handler](const httplib::Request& req, httplib::Response& res) {
    SessionView view;
    if (!Session(req, res, view)) return;
    // The session comes first because the submitted token is checked against that session's own.
    // The handler runs only after both checks, so a refused form has changed nothing.
    if (!sessions_.CheckCsrf(view.token, Param(req, "csrf"))) {
      log_("console: formulário recusado sem o token CSRF da sessão: " + req.path);
      const std::string why = "Pedido recusado: o formulário não traz o token de segurança desta sessão. "
                              "Nada foi alterado. Abra a página de novo e repita a ação.";
      return SendHtml(res, 403, pages::MessagePage(MakeFrame("Pedido recusado", "", view), why));
    }
    handler(req, res, view);
  });
}

// Accepted and refused results take the same way: log line, flash message, redirect. r.message is
// therefore seen both in the log and by the operator, and must suit both.
void AdminConsole::Finish(httplib::Response& res, const SessionView& s, const ActionResult& r, const std::string& next) {
  log_(std::string("console: ") + (r.ok ? "" : "recusado: ") + r.message);
  sessions_.SetFlash(s.token, r.ok, r.message);
  Redirect(res, next);
}

void AdminConsole::Mount(httplib::Server& http) {
  // Registered ahead of the catch-all routes below, since httplib takes the first pattern that
  // matches; the stylesheet thus loads even with the console off. It skips Secure because it wants
  // a five-minute cache instead of no-store.
  http.Get("/admin/style.css", [](const httplib::Request&, httplib::Response& res) {
    res.set_header("Cache-Control", "max-age=300");
    res.set_content(std::string(ConsoleStyleSheet()), "text/css; charset=utf-8");
  });
  http.Get("/admin", [](const httplib::Request&, httplib::Response& res) { Redirect(res, "/admin/"); });
  // Returning here leaves the login and every action unmounted, so no request can be compared with
  // an empty hash.
  if (passwordHash_.empty()) {
    auto off = [](const httplib::Request&, httplib::Response& res) {
      SendHtml(res, 503, "<!DOCTYPE html><p>Console desligado: defina adminPassword ou adminPasswordHash nas configurações.</p>");
    };
    http.Get("/admin/.*", off);
    http.Post("/admin/.*", off);
    return;
  }
  MountLogin(http);
  MountDevices(http);
  MountDeviceActions(http);
  MountOthers(http);
}

// Each showing of the form issues a fresh token and sends it twice, as a cookie limited to the
// login path for 600 seconds and as a hidden field. Login needs both copies back.
void AdminConsole::LoginForm(httplib::Response& res, int status, const std::string& error) {
  const std::string token = sessions_.IssueLoginToken();
  res.set_header("Set-Cookie", CookieHeader(kLoginCookie, token, "/admin/login", 600));
  SendHtml(res, status, pages::LoginPage(token, error));
}

// The form token is redeemed before the password is looked at, so a post without one never reaches
// the password check. Either failure shows the form again with a new token, ready for another try.
void AdminConsole::Login(const httplib::Request& req, httplib::Response& res) {
  if (!sessions_.RedeemLoginToken(Cookie(req, kLoginCookie), Param(req, "login_token"))) {
    log_("console: entrada recusada sem token de login válido");
    return LoginForm(res, 403, "O formulário expirou ou não veio desta página. Tente de novo.");
  }
  if (!VerifyPassword(passwordHash_, Param(req, "password"))) {
    log_("console: senha errada");
    return LoginForm(res, 401, "Senha incorreta.");
  }
  const SessionView session = sessions_.Open();
  log_("console: entrada");
  // The cookie carries no Max-Age; how long the login lasts is decided by sessions_. Path "/admin"
  // makes the browser send it to all console routes.
  res.set_header("Set-Cookie", CookieHeader(kSessionCookie, session.token, "/admin", -1));
  Redirect(res, "/admin/");
}

void AdminConsole::MountLogin(httplib::Server& http) {
  http.Get("/admin/login", [this](const httplib::Request&, httplib::Response& res) { LoginForm(res, 200, ""); });
  // Not wrapped in Action, because no session or CSRF token exists yet; the login token takes that
  // role.
  http.Post("/admin/login", [this](const httplib::Request& req, httplib::Response& res) { Login(req, res); });
  Action(http, "/admin/logout", [this](const httplib::Request&, httplib::Response& res, const SessionView& s) {
    sessions_.Close(s.token);
    // Name and path must equal those set at login, or the browser would keep the old cookie.
    // Finish is not used here, as its message would belong to the session just closed.
    res.set_header("Set-Cookie", CookieHeader(kSessionCookie, "", "/admin", 0));
    Redirect(res, "/admin/login");
  });
}

void AdminConsole::MountDevices(httplib::Server& http) {
  Page(http, "/admin/", [this](const httplib::Request&, httplib::Response& res, const SessionView& s) {
    const auto frame = MakeFrame("Dispositivos", "devices", s, kRefreshSeconds);
    SendHtml(res, 200, pages::DevicesPage(frame, admin_.Devices(), clock_()));
  });
  Page(http, kDevicePattern, [this](const httplib::Request& req, httplib::Response& res, const SessionView& s) {
    const auto detail = admin_.Detail(DeviceOf(req));
    if (!detail)
      return SendHtml(res, 404, pages::MessagePage(MakeFrame("Não encontrado", "", s), "Dispositivo desconhecido."));
    const auto frame = MakeFrame("Dispositivo " + detail->device.id, "devices", s);
    SendHtml(res, 200, pages::DevicePage(frame, *detail, clock_(), admin_.settings().maxCreditUnits));
  });
}

// Switching on acts at once. Any other "on" value, even a missing one, counts as off and first
// gets the confirmation page, whose form posts here again with confirm=1.
void AdminConsole::Switch(const httplib::Request& req, httplib::Response& res, const SessionView& s) {
  const std::string id = DeviceOf(req);
  const bool on = Param(req, "on") == "1";
  if (on || Param(req, "confirm") == "1") return Finish(res, s, admin_.Switch(id, on), BackFrom(req));
  pages::Confirmation c{"Desligar o dispositivo " + id + "?",
                        "Na próxima consulta (até 5 s) o jogo deixa a partida e mostra a tela de bloqueio; "
                        "o crédito que estiver na máquina fica nela. Ligar de novo libera o jogo.",
                        DevicePath(id) + "/switch", "Confirmar desligamento",
                        {{"on", "0"}, {"back", Param(req, "back")}}, BackFrom(req)};
  SendHtml(res, 200, pages::ConfirmPage(MakeFrame("Confirmar desligamento", "devices", s), c));
}

void AdminConsole::PayOut(const httplib::Request& req, httplib::Response& res, const SessionView& s) {
  const std::string id = DeviceOf(req);
  if (Param(req, "confirm") == "1") return Finish(res, s, admin_.PayOut(id), DevicePath(id));
  pages::Confirmation c{"Pedir o pagamento do crédito de " + id + "?",
                        "O primeiro pedido abre a tela de pagamento do jogo com o crédito atual; um segundo "
                        "pedido registra o pagamento e zera o crédito da máquina.",
                        DevicePath(id) + "/payout", "Confirmar pedido de pagamento", {}, DevicePath(id)};
  SendHtml(res, 200, pages::ConfirmPage(MakeFrame("Confirmar pagamento", "devices", s), c));
}

// Sends on only the parameters that differ from the stored ones. If a field "dificul" holds "85",
// p_dificul=85 adds nothing while p_dificul=90 adds one change.
void AdminConsole::SaveParameters(const httplib::Request& req, httplib::Response& res, const SessionView& s) {
  const std::string id = DeviceOf(req);
  const auto detail = admin_.Detail(id, 1);
  if (!detail) return Finish(res, s, ActionResult::Refused("dispositivo desconhecido: " + id), "/admin/");
  ParameterChanges changes;
  for (const auto& field : op::ParameterFields()) {
    const std::string key = "p_" + std::string(field.name);
    // A field missing from the form stays as it is, whereas one sent empty is compared and may
    // become a change.
    if (!req.has_param(key.c_str())) continue;
    const std::string value = req.get_param_value(key.c_str());
    if (value != detail->parameters.fields[static_cast<std::size_t>(field.number)])
      changes.emplace_back(field.name, value);
  }
  if (changes.empty()) return Finish(res, s, ActionResult::Refused("nenhum parâmetro alterado"), DevicePath(id));
  Finish(res, s, admin_.SetParameters(id, changes), DevicePath(id));
}

void AdminConsole::MountDeviceActions(httplib::Server& http) {
  using namespace std::placeholders;
  Action(http, kDevicePattern + "/switch", std::bind(&AdminConsole::Switch, this, _1, _2, _3));
  Action(http, kDevicePattern + "/payout", std::bind(&AdminConsole::PayOut, this, _1, _2, _3));
  Action(http, kDevicePattern + "/params", std::bind(&AdminConsole::SaveParameters, this, _1, _2, _3));
  // Text that does not parse becomes a refusal and takes the same way through Finish. Only the
  // number format is checked here; the parsed amount goes to Administration as it is.
  Action(http, kDevicePattern + "/credit", [this](const httplib::Request& req, httplib::Response& res, const SessionView& s) {
    const auto units = op::ParseWhole64(Param(req, "units"));
    const auto result = units ? admin_.Credit(DeviceOf(req), *units)
                              : ActionResult::Refused("crédito deve ser um número inteiro de unidades");
    Finish(res, s, result, DevicePath(DeviceOf(req)));
  });
  Action(http, kDevicePattern + "/release", [this](const httplib::Request& req, httplib::Response& res, const SessionView& s) {
    const auto order = op::ParseWhole64(Param(req, "order"));
    const auto result = order ? admin_.Release(DeviceOf(req), *order) : ActionResult::Refused("ordem inválida");
    Finish(res, s, result, DevicePath(DeviceOf(req)));
  });
  Action(http, kDevicePattern + "/cancel", [this](const httplib::Request& req, httplib::Response& res, const SessionView& s) {
    const auto command = op::ParseWhole64(Param(req, "command"));
    const auto result = command ? admin_.CancelCommand(DeviceOf(req), *command) : ActionResult::Refused("comando inválido");
    Finish(res, s, result, DevicePath(DeviceOf(req)));
  });
}

void AdminConsole::AddOperator(const httplib::Request& req, httplib::Response& res, const SessionView& s) {
  Finish(res, s, admin_.AddOperator(Param(req, "name"), Param(req, "password"), Lines(Param(req, "locations"))),
         "/admin/operators");
}

void AdminConsole::MountOthers(httplib::Server& http) {
  Page(http, "/admin/logs", [this](const httplib::Request&, httplib::Response& res, const SessionView& s) {
    SendHtml(res, 200, pages::LogsPage(MakeFrame("Registros enviados", "logs", s), admin_.Logs(std::nullopt)));
  });
  // At most 18 digits always fit a signed 64-bit number, which is why the parsed value is
  // dereferenced without a test. Widening the pattern would need one.
  Page(http, R"(/admin/logs/(\d{1,18}))", [this](const httplib::Request& req, httplib::Response& res, const SessionView& s) {
    const auto log = admin_.Log(*op::ParseWhole64(std::string(req.matches[1])));
    if (!log) return SendHtml(res, 404, pages::MessagePage(MakeFrame("Não encontrado", "logs", s), "Registro desconhecido."));
    SendHtml(res, 200, pages::LogPage(MakeFrame("Registro " + std::to_string(log->id), "logs", s), *log));
  });
  Page(http, "/admin/operators", [this](const httplib::Request&, httplib::Response& res, const SessionView& s) {
    SendHtml(res, 200, pages::OperatorsPage(MakeFrame("Operadores", "operators", s), admin_.Operators()));
  });
  Action(http, "/admin/operators", std::bind(&AdminConsole::AddOperator, this, std::placeholders::_1,
                                             std::placeholders::_2, std::placeholders::_3));
  Action(http, "/admin/operators/location", [this](const httplib::Request& req, httplib::Response& res, const SessionView& s) {
    Finish(res, s, admin_.AddLocation(Param(req, "name"), Param(req, "location")), "/admin/operators");
  });
  // Tested once while mounting, so a ranking service attached later gets no route. The service is
  // not owned and must live as long as the route is served.
  if (ranking_)
    Page(http, "/admin/ranking", [this](const httplib::Request&, httplib::Response& res, const SessionView& s) {
      SendHtml(res, 200, pages::RankingPage(MakeFrame("Torneio", "ranking", s, kRefreshSeconds), ranking_->Overview()));
    });
  Page(http, "/admin/version", [this](const httplib::Request&, httplib::Response& res, const SessionView& s) {
    SendHtml(res, 200, pages::VersionPage(MakeFrame("Versão publicada", "version", s), admin_.ReleaseVersion()));
  });
  Action(http, "/admin/version", [this](const httplib::Request& req, httplib::Response& res, const SessionView& s) {
    Finish(res, s, admin_.SetReleaseVersion(Param(req, "version")), "/admin/version");
  });
}

}  // namespace morvane_server
