// The web console at /admin/: the devices and their actions for the operator, behind the admin
// password of the settings. A login gives a session cookie (HttpOnly, SameSite=Strict); every form
// carries the session's CSRF token and a form without it is refused (HTTP 403) before anything is
// done; a switch-off and a pay-out are asked for confirmation first. Pages are plain HTML with one
// stylesheet and no script, sent with a Content-Security-Policy that allows nothing else.
#pragma once
#include <functional>
#include <string>

#include "server/Administration.h"
#include "server/console/ConsoleSessions.h"
#include "server/console/Html.h"
#include "server/ranking/RankingService.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace morvane_server {

// Where the server writes its log lines.
using LogSink = std::function<void(const std::string&)>;

class AdminConsole {
 public:
  // The console checks logins against the settings' adminPasswordHash, or else a hash made at
  // start of adminPassword; with neither, every /admin/ page answers 503.
  AdminConsole(Administration& admin, Clock clock, LogSink log);

  // Shows the ranking server's page (/admin/ranking); call before Mount.
  void AttachRanking(RankingService& ranking) { ranking_ = &ranking; }

  // Mounts the console's routes.
  void Mount(httplib::Server& http);

  // Name of the session cookie.
  static constexpr const char* kSessionCookie = "morvane_admin";
  // Name of the login form's cookie.
  static constexpr const char* kLoginCookie = "morvane_login";

 private:
  using Handler = std::function<void(const httplib::Request&, httplib::Response&, const SessionView&)>;
  void Page(httplib::Server& http, const std::string& pattern, Handler handler);
  void Action(httplib::Server& http, const std::string& pattern, Handler handler);
  bool Session(const httplib::Request& req, httplib::Response& res, SessionView& view);

  void MountLogin(httplib::Server& http);
  void MountDevices(httplib::Server& http);
  void MountDeviceActions(httplib::Server& http);
  void MountOthers(httplib::Server& http);

  void LoginForm(httplib::Response& res, int status, const std::string& error);
  void Login(const httplib::Request& req, httplib::Response& res);
  void Switch(const httplib::Request& req, httplib::Response& res, const SessionView& s);
  void PayOut(const httplib::Request& req, httplib::Response& res, const SessionView& s);
  void SaveParameters(const httplib::Request& req, httplib::Response& res, const SessionView& s);
  void AddOperator(const httplib::Request& req, httplib::Response& res, const SessionView& s);
  void Finish(httplib::Response& res, const SessionView& s, const ActionResult& r, const std::string& next);
  html::Frame MakeFrame(std::string title, std::string nav, const SessionView& s, int refreshSeconds = 0);

  Administration& admin_;
  Clock clock_;
  LogSink log_;
  std::string passwordHash_;
  ConsoleSessions sessions_;
  RankingService* ranking_ = nullptr;
};

}  // namespace morvane_server
