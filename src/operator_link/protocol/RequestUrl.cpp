// The one builder of request URLs.
#include "operator_link/protocol/RequestUrl.h"

#include <stdexcept>

#include "operator_link/protocol/PercentEncoding.h"

namespace operator_protocol {

// Joins base, path and query into a request address, encoding only the values, so keys and paths
// must already be fit for a URL. The count check comes first because one index walks both spans.
// Form requests carry nothing in the URL; their fields are built separately as name and value
// pairs.
std::string BuildUrlFrom(std::string_view base, std::string_view path,
                         std::span<const std::string_view> keys, std::span<const std::string_view> values) {
  if (keys.size() != values.size())
    throw std::invalid_argument("BuildUrlFrom: " + std::to_string(values.size()) + " values for " +
                                std::to_string(keys.size()) + " keys of " + std::string(path));
  std::string url;
  url.reserve(base.size() + path.size() + 16 * keys.size());
  url.append(base).append(path);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    // With no keys the loop never runs, so no "?" is left at the end.
    url.push_back(i == 0 ? '?' : '&');
    url.append(keys[i]).push_back('=');
    url.append(PercentEncode(values[i]));
  }
  return url;
}

std::string BuildFormUrl(std::string_view base, const FormRequest& request) {
  std::string url(base);
  url.append(request.path);
  return url;
}

FormFields LogUploadForm(std::string idprod, std::string platform, std::string version, std::string text) {
  // Names are taken by position, so reordering kLogUpload.fields means reordering the values below
  // too.
  const auto& names = kLogUpload.fields;
  return FormFields{{std::string(names[0]), std::move(idprod)},
                    {std::string(names[1]), std::move(platform)},
                    {std::string(names[2]), std::move(version)},
                    {std::string(names[3]), std::move(text)}};
}

}  // namespace operator_protocol
