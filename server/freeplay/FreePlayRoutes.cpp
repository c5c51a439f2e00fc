// The stand-in server's free-play services (see FreePlayRoutes.h).
#include "server/freeplay/FreePlayRoutes.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "server/HttpReply.h"

namespace morvane_server {
namespace {

namespace fs = std::filesystem;

// Largest file the site serves; the cross-promotion picture is far smaller.
constexpr std::uintmax_t kLargestSiteFile = 64 * 1024 * 1024;

std::string ContentTypeOf(const fs::path& file) {
  const std::string ext = file.extension().string();
  if (ext == ".png") return "image/png";
  if (ext == ".jpg" || ext == ".jpeg") return "image/jpeg";
  if (ext == ".html") return "text/html; charset=utf-8";
  return "text/plain; charset=utf-8";
}

// The file under folder/play/ named by the rest of the path, or "" when it leaves the folder, is
// no regular file or is too big.
fs::path SiteFile(const fs::path& folder, const std::string& rest) {
  const fs::path relative = fs::path(rest).lexically_normal();
  if (rest.empty() || relative.is_absolute() || *relative.begin() == "..") return {};
  const fs::path file = folder / kSitePath / relative;
  std::error_code error;
  if (!fs::is_regular_file(file, error) || fs::file_size(file, error) > kLargestSiteFile) return {};
  return file;
}

std::string ReadWhole(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// The request's Host header when it is a plain host name or address with an optional port;
// anything else (quotes, markup, paths) is never written into a served file.
std::string SiteHost(const httplib::Request& req) {
  const std::string host = req.has_header("Host") ? req.get_header_value("Host") : "";
  const bool plain = !host.empty() && host.size() <= 255 && std::ranges::all_of(host, [](unsigned char c) {
    return std::isalnum(c) || c == '.' || c == '-' || c == ':' || c == '[' || c == ']';
  });
  return plain ? host : "127.0.0.1";
}

// Every kSiteMarker in text replaced by the site's address as the request reached it.
std::string WithSiteAddress(std::string text, const httplib::Request& req) {
  const std::string host = SiteHost(req);
  const std::string site = "http://" + host + "/";
  for (auto at = text.find(kSiteMarker); at != std::string::npos; at = text.find(kSiteMarker, at + site.size()))
    text.replace(at, kSiteMarker.size(), site);
  return text;
}

void ServeSiteFile(const fs::path& folder, const httplib::Request& req, httplib::Response& res) {
  const fs::path file = SiteFile(folder, req.matches[1]);
  if (file.empty()) return Send(res, Reply{404, "não encontrado"});
  std::string body = ReadWhole(file);
  const std::string type = ContentTypeOf(file);
  if (type.starts_with("text/")) body = WithSiteAddress(std::move(body), req);
  res.status = 200;
  res.set_content(std::move(body), type);
}

}  // namespace

std::string WorldClockAnswer(Seconds now) {
  const std::time_t seconds = static_cast<std::time_t>(now);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M+00:00", &utc);
  return std::string("{\"currentDateTime\": \"") + text + "\"}";
}

std::string DefaultSiteFolder() {
  std::error_code error;
  if (fs::is_directory(MORVANE_SERVER_SITE, error)) return MORVANE_SERVER_SITE;
  // An installed server: share/morvane/site beside its bin/ folder.
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  return (program.parent_path().parent_path() / "share" / "morvane" / "site").string();
}

void MountFreePlayRoutes(httplib::Server& http, Clock clock, std::string siteFolder) {
  http.Get(RoutePattern(kWorldClockPath), [clock](const httplib::Request&, httplib::Response& res) {
    res.status = 200;
    res.set_content(WorldClockAnswer(clock()), "application/json");
  });
  const fs::path folder = siteFolder.empty() ? DefaultSiteFolder() : siteFolder;
  http.Get(RoutePattern(kSitePath) + "(.+)",
           [folder](const httplib::Request& req, httplib::Response& res) { ServeSiteFile(folder, req, res); });
}

}  // namespace morvane_server
