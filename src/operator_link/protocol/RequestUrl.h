// The one builder of request URLs: base address, the request's path, then its keys in order with
// their values percent-encoded. The number of values is checked against the keys at compile time.
//
//   BuildUrl(base, kDeviceStatus, {dispositivo, username})
//     -> "http://host/pasta/verificar_status.php?idprod=AB12CD34&dono=Jo%C3%A3o"
#pragma once
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "operator_link/protocol/Requests.h"

namespace operator_protocol {

// The URL from the base address (scheme, host and folder, ending with "/"), a path and the query
// keys with their values; no "?" when there are no keys. The base is used exactly as given.
// Throws std::invalid_argument when the counts of keys and values differ.
std::string BuildUrlFrom(std::string_view base, std::string_view path,
                         std::span<const std::string_view> keys, std::span<const std::string_view> values);

// The URL of a GET request with one value per key, in the request's key order.
template <std::size_t N>
std::string BuildUrl(std::string_view base, const Request<N>& request,
                     const std::array<std::string_view, N>& values) {
  return BuildUrlFrom(base, request.path, request.keys, values);
}

// The URL of a form request (base address and path).
std::string BuildFormUrl(std::string_view base, const FormRequest& request);

// Text fields of a multipart form, in sending order.
using FormFields = std::vector<std::pair<std::string, std::string>>;

// The log upload form: idprod, platform, version and text, in this order.
FormFields LogUploadForm(std::string idprod, std::string platform, std::string version, std::string text);

}  // namespace operator_protocol
