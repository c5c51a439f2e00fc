// The console's other views.
#include "server/console/ConsolePages.h"

namespace morvane_server::pages {
namespace {

using html::Escape;

// Builds the HTML bodies of the login, confirmation, log, operator, version and message views and
// passes each with its frame to html::Page. The functions keep no state: what they show comes in
// through the arguments, and text values go through Escape before they are joined to the markup.
// Forms for a logged-in operator open with html::FormOpen, which receives the frame's CSRF token.
// Their input names must match what the handlers in AdminConsole read, since nothing else ties the
// two together.
std::string LogRow(const UploadedLog& log) {
  const std::string device = log.device.empty() ? "<em>sem identificador</em>" : Escape(log.device);
  return "<tr><td class=\"num\"><a href=\"/admin/logs/" + std::to_string(log.id) + "\">" + std::to_string(log.id) +
         "</a></td><td>" + html::DateTime(log.at) + "</td><td>" + device + "</td><td>" + Escape(log.platform) +
         "</td><td>" + Escape(log.version) + "</td><td class=\"num\">" + html::Thousands(log.size) + "</td></tr>";
}

std::string OperatorRow(const OperatorAccount& account) {
  std::string locations;
  for (const auto& location : account.locations) locations += "<span class=\"tag\">" + Escape(location) + "</span>";
  return "<tr><td>" + Escape(account.name) + "</td><td>" + locations + "</td></tr>";
}

}  // namespace

// There is no session yet, so the frame is made here with an empty CSRF token, and the form is
// written out by hand with login_token in its place.
std::string LoginPage(const std::string& loginToken, const std::string& error) {
  html::Frame frame{"Entrar", "", "", 0, std::nullopt};
  // The error borrows the flash slot, marked as not ok. On the first visit error is empty and the
  // slot stays unset.
  if (!error.empty()) frame.flash.emplace(false, error);
  const std::string body =
      "<form method=\"post\" action=\"/admin/login\" class=\"login card\">"
      "<input type=\"hidden\" name=\"login_token\" value=\"" + Escape(loginToken) + "\">"
      "<label>Senha do console<input type=\"password\" name=\"password\" autocomplete=\"current-password\" "
      "required autofocus></label><button type=\"submit\" class=\"primary\">Entrar</button></form>";
  return html::Page(frame, body);
}

// The form posts to c.action with confirm=1, which the handler takes as leave to act. Voltar is a
// plain link, so going back submits nothing.
std::string ConfirmPage(const html::Frame& frame, const Confirmation& c) {
  std::string body = "<div class=\"card confirm\"><p class=\"question\">" + Escape(c.question) + "</p><p>" +
                     Escape(c.consequence) + "</p>" + html::FormOpen(c.action, frame.csrf, "inline");
  body += "<input type=\"hidden\" name=\"confirm\" value=\"1\">";
  // Repeats the values of the first post, for example on=0 and back=list for a switch-off; without
  // them the second post would lose its meaning.
  for (const auto& [name, value] : c.fields)
    body += "<input type=\"hidden\" name=\"" + Escape(name) + "\" value=\"" + Escape(value) + "\">";
  body += "<button type=\"submit\" class=\"danger\" id=\"confirm\">" + Escape(c.button) + "</button></form>";
  body += " <a class=\"button\" href=\"" + Escape(c.back) + "\">Voltar</a></div>";
  return html::Page(frame, body);
}

std::string LogsPage(const html::Frame& frame, const std::vector<UploadedLog>& logs) {
  if (logs.empty()) return html::Page(frame, "<p class=\"empty\">Nenhum registro enviado pelos dispositivos.</p>");
  std::string body = "<table><thead><tr><th>#</th><th>Recebido em</th><th>Dispositivo</th><th>Plataforma</th>"
                     "<th>Versão</th><th class=\"num\">Bytes</th></tr></thead><tbody>";
  for (const auto& log : logs) body += LogRow(log);
  return html::Page(frame, body + "</tbody></table>");
}

// The log text comes from a device, so it is escaped like the rest; the pre element keeps its line
// breaks.
std::string LogPage(const html::Frame& frame, const UploadedLog& log) {
  std::string body = "<p><a href=\"/admin/logs\">← Registros</a></p><dl class=\"summary\">";
  body += "<div><dt>Dispositivo</dt><dd>" + Escape(log.device) + "</dd></div>";
  body += "<div><dt>Recebido em</dt><dd>" + html::DateTime(log.at) + "</dd></div>";
  body += "<div><dt>Plataforma</dt><dd>" + Escape(log.platform) + "</dd></div>";
  body += "<div><dt>Versão</dt><dd>" + Escape(log.version) + "</dd></div></dl>";
  return html::Page(frame, body + "<pre class=\"log\">" + Escape(log.text) + "</pre>");
}

// Lists the accounts and offers two forms, one for a new operator and one for a further location.
// The textarea takes one location per line, which Lines splits on arrival. The required attributes
// act only in the browser, so a post made otherwise can still arrive with empty fields.
std::string OperatorsPage(const html::Frame& frame, const std::vector<OperatorAccount>& operators) {
  std::string body = "<table><thead><tr><th>Operador</th><th>Pontos</th></tr></thead><tbody>";
  for (const auto& account : operators) body += OperatorRow(account);
  body += "</tbody></table><div class=\"cards\"><div class=\"card\"><h2>Novo operador</h2>" +
          html::FormOpen("/admin/operators", frame.csrf) +
          "<label>Nome<input name=\"name\" required></label>"
          "<label>Senha<input type=\"password\" name=\"password\" autocomplete=\"new-password\" required></label>"
          "<label>Pontos, um por linha<textarea name=\"locations\" rows=\"3\" required></textarea></label>"
          "<button type=\"submit\" class=\"primary\">Criar operador</button></form></div>";
  // The last closing div ends the "cards" container opened before the first form, so the two
  // pieces must be changed together.
  body += "<div class=\"card\"><h2>Novo ponto</h2>" + html::FormOpen("/admin/operators/location", frame.csrf) +
          "<label>Operador<input name=\"name\" required></label><label>Ponto<input name=\"location\" required></label>"
          "<button type=\"submit\">Adicionar ponto</button></form></div></div>";
  return html::Page(frame, body);
}

// The placeholder only hints at the format and is not submitted.
std::string VersionPage(const html::Frame& frame, const std::string& version) {
  const std::string body = "<p>Versão publicada, respondida a <code>get_versao.php</code>: <strong>" + Escape(version) +
                           "</strong>. Um jogo de versão menor oferece a atualização.</p><div class=\"card\">" +
                           html::FormOpen("/admin/version", frame.csrf) +
                           "<label>Nova versão<input name=\"version\" placeholder=\"1.2.10\" required></label>"
                           "<button type=\"submit\" class=\"primary\">Publicar versão</button></form></div>";
  return html::Page(frame, body);
}

// Takes plain text, as markup in message would be shown literally. The HTTP status is the caller's
// choice: 403 for a refused form, 404 for an unknown device or log.
std::string MessagePage(const html::Frame& frame, const std::string& message) {
  return html::Page(frame, "<p class=\"card\">" + Escape(message) + "</p><p><a href=\"/admin/\">← Dispositivos</a></p>");
}

}  // namespace morvane_server::pages
