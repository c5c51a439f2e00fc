// The stand-in operator server's settings file.
#include "server/ServerSettings.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <utility>

#include "operator_link/protocol/ParameterFields.h"
#include "server/InputRules.h"
#include "server/Passwords.h"

namespace morvane_server {
namespace {

using nlohmann::json;

// Turns the JSON settings text into ServerSettings and supplies the built-in parameter values and
// database path. A Reader fetches typed keys from one JSON object: an absent key leaves the
// target's default in place, while a wrong type or range throws SettingsError naming the origin
// and key. LoadServerSettings passes the file's text to ParseServerSettings, which reads the
// simple keys, then accounts and default parameters, and last checks the admin credentials and
// repeated names.
class Reader {
 public:
  Reader(const json& doc, std::string origin) : doc_(doc), origin_(std::move(origin)) {}

  // Being noreturn, it lets callers use a value right after the check that failed on it, as
  // ReadDefaultParameters does with *number.
  [[noreturn]] void Fail(const std::string& key, const std::string& why) const {
    throw SettingsError(origin_ + ": " + key + ": " + why);
  }

  void String(const char* key, std::string& out) const {
    if (!doc_.contains(key)) return;
    if (!doc_[key].is_string()) Fail(key, "deve ser um texto");
    out = doc_[key].get<std::string>();
  }
  void Bool(const char* key, bool& out) const {
    if (!doc_.contains(key)) return;
    if (!doc_[key].is_boolean()) Fail(key, "deve ser true ou false");
    out = doc_[key].get<bool>();
  }
  template <class Int>
  void Whole(const char* key, Int& out, std::int64_t low, std::int64_t high) const {
    if (!doc_.contains(key)) return;
    // A number written as 8.0 is a float in JSON terms and is refused too. The range is checked on
    // 64 bits, before the cast to the smaller type.
    if (!doc_[key].is_number_integer()) Fail(key, "deve ser um número inteiro");
    const auto v = doc_[key].get<std::int64_t>();
    if (v < low || v > high) Fail(key, "deve estar entre " + std::to_string(low) + " e " + std::to_string(high));
    out = static_cast<Int>(v);
  }

  const json& doc() const { return doc_; }
  const std::string& origin() const { return origin_; }

 private:
  // Not owned: the JSON value must outlive the Reader, as doc does in ParseServerSettings.
  const json& doc_;
  std::string origin_;
};

AccountSetting ReadAccount(const Reader& r, const json& item, std::size_t index) {
  const std::string key = "accounts[" + std::to_string(index) + "]";
  if (!item.is_object()) r.Fail(key, "deve ser um objeto");
  AccountSetting account;
  const Reader fields(item, r.origin() + ": " + key);
  // An absent name or password keeps its default and still meets the checks below, so these two
  // keys are not skipped silently like optional ones.
  fields.String("name", account.name);
  fields.String("password", account.password);
  if (const auto why = CheckOperatorName(account.name); !why.empty()) r.Fail(key + ".name", why);
  if (const auto why = CheckPassword(account.password); !why.empty()) r.Fail(key + ".password", why);
  if (!item.contains("locations") || !item["locations"].is_array() || item["locations"].empty())
    r.Fail(key + ".locations", "deve ser uma lista de pelo menos um ponto");
  for (const auto& location : item["locations"]) {
    if (!location.is_string()) r.Fail(key + ".locations", "cada ponto deve ser um texto");
    const auto text = location.get<std::string>();
    if (const auto why = CheckLocation(text); !why.empty()) r.Fail(key + ".locations", why);
    account.locations.push_back(text);
  }
  return account;
}

void ReadAccounts(const Reader& r, ServerSettings& s) {
  if (!r.doc().contains("accounts")) return;
  const auto& list = r.doc()["accounts"];
  if (!list.is_array()) r.Fail("accounts", "deve ser uma lista");
  for (std::size_t i = 0; i < list.size(); ++i) s.accounts.push_back(ReadAccount(r, list[i], i));
}

void ReadDefaultParameters(const Reader& r, ServerSettings& s) {
  if (!r.doc().contains("defaultParameters")) return;
  const auto& params = r.doc()["defaultParameters"];
  if (!params.is_object()) r.Fail("defaultParameters", "deve ser um objeto");
  for (const auto& [name, value] : params.items()) {
    const std::string key = "defaultParameters." + name;
    const auto number = operator_protocol::ParameterFieldNumber(name);
    // The version is refused because InitialParameters sets it itself, to 1.
    if (!number || *number == operator_protocol::parameters_answer::kVersion) r.Fail(key, "campo desconhecido");
    std::string text;
    // Values are stored as text, so 85 and "85" both end up as "85" and pass through the same
    // check.
    if (value.is_string()) text = value.get<std::string>();
    else if (value.is_number()) text = value.dump();
    else r.Fail(key, "deve ser um número ou texto");
    const auto& field = operator_protocol::ParameterFields()[static_cast<std::size_t>(*number)];
    if (const auto why = CheckParameterValue(field, text); !why.empty()) r.Fail(key, why);
    s.defaultParameters[name] = text;
  }
}

// A base path of the ranking routes: "name/" or "a/b/", letters, digits, "-", "_" and ".".
std::string CheckRankingBase(const std::string& base) {
  // The empty test comes first because back() and front() need at least one character. "ranking/"
  // passes; "ranking", "/ranking/" and "a//b/" do not.
  if (base.empty() || base.back() != '/' || base.front() == '/' || base.find("//") != std::string::npos)
    return "deve ser um caminho como \"ranking/\" (sem \"/\" no início, com \"/\" no fim)";
  for (char c : base)
    if (!std::isalnum(static_cast<unsigned char>(c)) && std::string_view("-_./").find(c) == std::string_view::npos)
      return "aceita só letras, dígitos, \"-\", \"_\", \".\" e \"/\"";
  // rfind at position 0 is a prefix test: "admin/x/" is refused, "administracao/" is not.
  if (base.rfind("admin/", 0) == 0) return "não pode ficar sob \"admin/\", o caminho do console";
  return "";
}

}  // namespace

ServerSettings ParseServerSettings(std::string_view text, std::string_view origin) {
  // The false turns off the parser's own exceptions; bad text yields a discarded value, reported
  // below as a SettingsError with the origin.
  json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded()) throw SettingsError(std::string(origin) + ": não é JSON válido");
  if (!doc.is_object()) throw SettingsError(std::string(origin) + ": deve ser um objeto JSON");
  const Reader r(doc, std::string(origin));
  ServerSettings s;
  r.String("listen", s.listen);
  r.String("database", s.database);
  r.String("adminPassword", s.adminPassword);
  r.String("adminPasswordHash", s.adminPasswordHash);
  r.String("releaseVersion", s.releaseVersion);
  r.String("makerSite", s.makerSite);
  r.Bool("newDevicesOn", s.newDevicesOn);
  // At the upper limit, 20,000,000 x 100 is 2,000,000,000, just below the 32-bit maximum of
  // 2,147,483,647.
  r.Whole("maxCreditUnits", s.maxCreditUnits, 1, 20'000'000);  // N x 100 credits fits 32 bits
  r.Whole("threads", s.threads, 1, 256);
  r.Whole("sessionHours", s.sessionHours, 1, 24 * 30);
  r.String("rankingBase", s.rankingBase);
  // Runs even when the key is absent, so the default base has to meet the same rules.
  if (const auto why = CheckRankingBase(s.rankingBase); !why.empty()) r.Fail("rankingBase", why);
  r.Whole("rankingCountdownSeconds", s.rankingCountdownSeconds, 60, 86400);
  ReadAccounts(r, s);
  ReadDefaultParameters(r, s);
  if (!s.adminPassword.empty())
    if (const auto why = CheckPassword(s.adminPassword); !why.empty()) r.Fail("adminPassword", why);
  // An empty hash means none was given and is accepted; the same goes for the password above.
  if (!s.adminPasswordHash.empty() && !IsPasswordHash(s.adminPasswordHash))
    r.Fail("adminPasswordHash", "não é um hash de morvane-server hash-password");
  // Needs the complete list, hence after ReadAccounts. Names are compared exactly, so two that
  // differ in case count as different accounts.
  std::set<std::string> names;
  for (const auto& account : s.accounts)
    if (!names.insert(account.name).second) r.Fail("accounts", "conta repetida: " + account.name);
  return s;
}

ServerSettings LoadServerSettings(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw SettingsError(path + ": arquivo não encontrado ou ilegível");
  std::ostringstream text;
  text << in.rdbuf();
  // The path serves as the origin, so errors name the file.
  return ParseServerSettings(text.str(), path);
}

std::map<std::string, std::string> DefaultParameterValues() {
  std::map<std::string, std::string> values;
  // Each field but the version starts as "0", so InitialParameters finds a value for every field
  // it fills, including those the table below does not name.
  for (const auto& field : operator_protocol::ParameterFields())
    if (field.number != operator_protocol::parameters_answer::kVersion) values.emplace(field.name, std::string(1, '0'));
  const std::map<std::string, std::string> set{
      {"dificul", "85"},      {"acum1_ini", "100"},  {"acum1", "100"},     {"acum1_max", "500"},
      {"acum2_ini", "700"},   {"acum2", "700"},      {"acum2_max", "1000"}, {"acum3_ini", "1200"},
      {"acum3", "1200"},      {"acum3_max", "1500"}, {"acupor", "5"},       {"creditos_por_teclado", "1"},
      {"centavos_bingo", "1"}, {"matematica_slot", "1"}, {"modo_slot", "1"}};
  // Assignment replaces the "0" placed above; emplace would leave it standing.
  for (const auto& [name, value] : set) values[name] = value;
  return values;
}

std::string DefaultDatabasePath() {
  // A variable that is set but empty is treated as unset and the next choice is tried. With
  // HOME=/srv/m and no XDG_DATA_HOME the result is /srv/m/.local/share/morvane/morvane-server.db.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
    return std::string(data) + "/morvane/morvane-server.db";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::string(home) + "/.local/share/morvane/morvane-server.db";
  // With neither variable, the file name is relative to the working directory, so it depends on
  // where the program is started.
  return "morvane-server.db";
}

}  // namespace morvane_server
