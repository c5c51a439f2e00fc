// The device's requests over HTTP.
#include "server/ProtocolRoutes.h"

#include <httplib.h>

#include <array>
#include <tuple>

#include "operator_link/protocol/Requests.h"
#include "server/HttpReply.h"
#include "server/ProtocolService.h"

namespace morvane_server {
namespace {

namespace op = operator_protocol;

// The request's values in key order, or the first key that is missing.
template <std::size_t N>
std::optional<std::array<std::string, N>> ValuesOf(const httplib::Request& req, const op::Request<N>& request,
                                                   std::string& missing) {
  std::array<std::string, N> values;
  for (std::size_t i = 0; i < N; ++i) {
    const std::string key(request.keys[i]);
    // Only an absent key stops the request; an empty value counts as present and is left for the
    // service to judge.
    if (!req.has_param(key.c_str())) {
      missing = key;
      return std::nullopt;
    }
    values[i] = req.get_param_value(key.c_str());
  }
  return values;
}

// A GET route for the request: its values in key order are handed to the service operation.
template <std::size_t N, class Operation>
void Route(httplib::Server& http, ProtocolService& service, const op::Request<N>& request, Operation operation) {
  // The handler runs long after Route has returned, so it holds the request and the operation by
  // copy. The service is held by reference and must outlive the handlers.
  http.Get(RoutePattern(request.path), [&service, request, operation](const httplib::Request& req,
                                                                        httplib::Response& res) {
    std::string missing;
    const auto values = ValuesOf(req, request, missing);
    if (!values) return Send(res, BadRequest("falta a chave \"" + missing + "\""));
    // std::apply spreads the array into separate arguments, so the key order must be the
    // operation's parameter order: for the readings, values[0] becomes idprod and values[1]
    // entrada. A differing number of keys and parameters does not compile.
    Send(res, std::apply([&](const auto&... v) { return (service.*operation)(v...); }, *values));
  });
}

// The log upload: a multipart form with the four text fields.
void RouteLogUpload(httplib::Server& http, ProtocolService& service) {
  http.Post(RoutePattern(op::kLogUpload.path), [&service](const httplib::Request& req, httplib::Response& res) {
    if (!req.is_multipart_form_data()) return Send(res, BadRequest("esperado um formulário multipart"));
    // The order of kLogUpload.fields decides which value is which: UploadLog takes them as idprod,
    // platform, version and text.
    std::array<std::string, 4> values;
    for (std::size_t i = 0; i < values.size(); ++i) {
      const std::string name(op::kLogUpload.fields[i]);
      if (!req.has_file(name.c_str())) return Send(res, BadRequest("falta o campo \"" + name + "\""));
      values[i] = req.get_file_value(name.c_str()).content;
    }
    Send(res, service.UploadLog(values[0], values[1], values[2], values[3]));
  });
}

}  // namespace

// Pairs each request with its operation. The compiler checks only the number of texts:
// kDeviceStatus and kCalendarWrite both carry two, so swapping their operations would still build
// and answer wrongly.
void MountProtocolRoutes(httplib::Server& http, ProtocolService& service) {
  using S = ProtocolService;
  Route(http, service, op::kDeviceStatus, &S::DeviceStatus);
  Route(http, service, op::kOperatorLogin, &S::OperatorLogin);
  Route(http, service, op::kDeviceRegistration, &S::RegisterDevice);
  Route(http, service, op::kNickUpdate, &S::UpdateNick);
  Route(http, service, op::kParameters, &S::Parameters);
  Route(http, service, op::kReadingsUpload, &S::UploadReadings);
  Route(http, service, op::kRealtimePoll, &S::RealtimePoll);
  Route(http, service, op::kJackpotLock, &S::JackpotLock);
  Route(http, service, op::kReleaseVersion, &S::ReleaseVersion);
  Route(http, service, op::kCalendarRead, &S::ReadClaimTime);
  Route(http, service, op::kCalendarWrite, &S::WriteClaimTime);
  RouteLogUpload(http, service);
}

}  // namespace morvane_server
