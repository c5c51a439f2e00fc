// The web console's forms, posted inside a logged-in session with its CSRF token, with any body:
// the first byte picks the form (credit, pay-out, switch, release, cancel, parameters, a new
// operator or location, the release version), the rest is the form's body, sent with the session's
// token after it. Whatever the fields hold, the console refuses bad values with a message and a
// redirect (or asks to confirm), a forged token with 403, never with an exception, and keeps the
// money rules: no credit command beyond the ceiling is queued.
#include <string>

#include "FuzzTarget.h"
#include "FuzzedServer.h"
#include "server/Administration.h"

namespace {

const char* const kForms[] = {
    "/admin/devices/AB12CD34/credit",  "/admin/devices/AB12CD34/payout", "/admin/devices/AB12CD34/switch",
    "/admin/devices/AB12CD34/release", "/admin/devices/AB12CD34/cancel", "/admin/devices/AB12CD34/params",
    "/admin/operators",                "/admin/operators/location",      "/admin/version",
    "/admin/devices/ZZ99/credit",
};

}  // namespace

MORVANE_FUZZ_TARGET(admin_forms) {
  if (size == 0) return 0;
  fuzz::FuzzedServer& server = fuzz::FuzzedServer::Get();
  const std::string form = kForms[data[0] % (sizeof kForms / sizeof *kForms)];
  const std::string body = fuzz::Text(data + 1, size - 1) + "&csrf=" + server.csrf();
  const std::string request = "POST " + form + " HTTP/1.1\r\nCookie: " + server.sessionCookie() +
                              "\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
                              std::to_string(body.size()) + "\r\n\r\n" + body;
  const std::string answer = server.Answer(request);
  FUZZ_EXPECT(!server.lastWasInternalError(), "a form let an exception out: " + server.lastError());
  // A body with a "csrf" field of its own comes first and carries a forged token: refused (403).
  const bool forged = body.find("csrf") < body.size() - server.csrf().size() - 6;
  const int status = fuzz::StatusOf(answer);
  FUZZ_EXPECT(status == 303 || status == 200 || status == 400 || (forged && status == 403),
              "a form is done, refused or confirmed: " + answer.substr(0, 60));
  auto& admin = server.administration();
  const auto detail = admin.Detail(fuzz::FuzzedServer::kDevice, 5);
  FUZZ_EXPECT(detail.has_value(), "the enrolled device stays known");
  for (const auto& h : detail ? detail->commands : std::vector<morvane_server::CommandHistory>{})
    FUZZ_EXPECT(h.command.value == -7 || (h.command.value > 0 && h.command.value <= admin.settings().maxCreditUnits),
                "only pay-outs and credits within the ceiling are queued: " + std::to_string(h.command.value));
  return 0;
}
