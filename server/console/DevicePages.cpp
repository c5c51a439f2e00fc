// The console's device views.
#include "server/console/DevicePages.h"

#include "operator_link/protocol/AnswerFields.h"
#include "operator_link/protocol/WireNumbers.h"

namespace morvane_server::pages {
namespace {

using html::Escape;
namespace op = operator_protocol;

// Builds the HTML of the device list and of the single device page by joining string fragments.
// DevicesPage and DevicePage are the entry points; each assembles a body from the helpers and
// hands it to html::Page, which adds the surrounding frame. The helpers keep no state: everything
// shown comes from the device data, the frame and the time passed in. Stored text goes through
// Escape on its way into the markup, while changes leave the page as POST forms carrying the
// frame's CSRF token. CommandName and CommandOutcome turn command data into the wording used in
// the history table.
constexpr Seconds kQuietAfter = 30;  // no contact for longer than this is shown as a warning

// The id is written twice in two encodings: percent-encoded as one path segment of the URL, and
// HTML-escaped as visible text. Swapping them would break ids that contain a slash or an
// ampersand.
std::string DeviceLink(const std::string& id) {
  return "<a href=\"/admin/devices/" + html::PathSegment(id) + "\">" + Escape(id) + "</a>";
}

std::string DeviceAction(const std::string& id, const char* action) {
  return "/admin/devices/" + html::PathSegment(id) + "/" + action;
}

std::string StatusBadge(bool on) {
  return on ? "<span class=\"badge on\">LIGADO</span>" : "<span class=\"badge off\">DESLIGADO</span>";
}

std::string ContactCell(const Device& d, Seconds now) {
  // A device that has never made contact counts as quiet, and the check on lastContact must come
  // first because the subtraction dereferences it. A contact 30 seconds ago is still live; 31
  // seconds is quiet.
  const bool quiet = !d.lastContact || now - *d.lastContact > kQuietAfter;
  return std::string("<td class=\"") + (quiet ? "quiet" : "live") + "\">" + html::Ago(d.lastContact, now) + "</td>";
}

std::string MoneyCell(std::optional<std::int64_t> credits) {
  return "<td class=\"num\">" + (credits ? html::Money(*credits) : std::string("—")) + "</td>";
}

std::string Pools(const std::optional<PollReport>& poll) {
  if (!poll) return "—";
  return Escape(op::FormatFixed(poll->acum1, 2) + " / " + op::FormatFixed(poll->acum2, 2) + " / " +
                op::FormatFixed(poll->acum3, 2));
}

std::string ReleaseOrderName(std::int32_t order) {
  // Values without a case, such as 1, are shown as the bare number, so an unexpected stored order
  // still appears on the page.
  switch (order) {
    case 0: return "nenhuma";
    case 2: return "2 · acumulado 1 (quatro abóboras)";
    case 3: return "3 · acumulado 2 (cinco capetas)";
    case 4: return "4 · acumulado 3 (cinco abóboras)";
    default: return std::to_string(order);
  }
}

// The on/off button; from the overview it leads back there (back=list).
std::string SwitchButton(const html::Frame& f, const Device& d, bool fromList) {
  const char* back = fromList ? "list" : "device";
  // The form posts the wanted state, not a toggle, so a click on a page that has gone stale still
  // asks for what its label says.
  if (d.on) return html::ButtonForm(DeviceAction(d.id, "switch"), f.csrf, "Desligar", "danger", {{"on", "0"}, {"back", back}});
  return html::ButtonForm(DeviceAction(d.id, "switch"), f.csrf, "Ligar", "primary", {{"on", "1"}, {"back", back}});
}

// Writes eleven cells in the order of the header in DevicesPage; a column added or moved here must
// change there too.
std::string DeviceRow(const html::Frame& f, const Device& d, Seconds now) {
  const auto& r = d.lastReading;
  std::string row = "<tr><td class=\"id\">" + DeviceLink(d.id) + "</td>";
  row += "<td>" + Escape(d.owner) + "<br><small>" + Escape(d.location) + "</small></td>";
  row += "<td class=\"nick\">" + Escape(d.nick) + "<br><small>avatar " + std::to_string(d.avatar) + "</small></td>";
  row += "<td>" + StatusBadge(d.on) + "</td>";
  // Wrapping the value in an optional gives both branches one type, so a device without a reading
  // shows a dash instead of a zero that would look like a real meter value.
  row += MoneyCell(r ? std::optional(r->meters.entrada) : std::nullopt);
  row += MoneyCell(r ? std::optional(r->meters.saida) : std::nullopt);
  row += "<td>" + html::Ago(r ? std::optional(r->at) : std::nullopt, now) + "</td>";
  row += ContactCell(d, now);
  row += "<td class=\"num\">" + Pools(d.lastPoll) + "</td>";
  row += "<td class=\"num\">" + (d.pendingCommands ? "<strong>" + std::to_string(d.pendingCommands) + "</strong>" : "0") + "</td>";
  row += "<td class=\"actions\">" + SwitchButton(f, d, true) + "<a class=\"button\" href=\"/admin/devices/" +
         html::PathSegment(d.id) + "\">Abrir</a></td></tr>";
  return row;
}

// The arcade at a glance: devices on, money in and out of the last readings, commands waiting.
std::string Totals(const std::vector<Device>& devices) {
  std::size_t on = 0;
  int waiting = 0;
  std::int64_t in = 0, out = 0;
  for (const auto& d : devices) {
    on += d.on ? 1 : 0;
    waiting += d.pendingCommands;
    // Devices without a reading add nothing to the money sums but still count in the number of
    // devices. With readings of 5000 in and 2000 out on one device and none on another, the result
    // is 3000 credits, shown as 30,00.
    if (d.lastReading) {
      in += d.lastReading->meters.entrada;
      out += d.lastReading->meters.saida;
    }
  }
  auto item = [](const char* term, const std::string& value) {
    return std::string("<div><dt>") + term + "</dt><dd>" + value + "</dd></div>";
  };
  return "<dl class=\"summary totals\">" + item("Ligados", std::to_string(on) + " de " + std::to_string(devices.size())) +
         item("Entrada total", html::Money(in)) + item("Saída total", html::Money(out)) +
         item("Resultado", html::Money(in - out)) + item("Comandos na fila", std::to_string(waiting)) + "</dl>";
}

std::string Summary(const DeviceDetail& detail, Seconds now) {
  const Device& d = detail.device;
  // The value goes in as markup, because some items pass badges or small tags. Text that comes
  // from stored data must therefore be escaped by the caller, as the owner and nick items do.
  auto item = [](const std::string& term, const std::string& value) {
    return "<div><dt>" + term + "</dt><dd>" + value + "</dd></div>";
  };
  std::string s = "<dl class=\"summary\">";
  s += item("Estado", StatusBadge(d.on));
  s += item("Operador · ponto", Escape(d.owner) + " · " + Escape(d.location));
  s += item("Apelido · avatar", Escape(d.nick) + " · " + std::to_string(d.avatar));
  s += item("Cadastrado em", html::DateTime(d.enrolledAt));
  s += item("Último contato", html::Ago(d.lastContact, now) + " <small>" + html::DateTime(d.lastContact) + "</small>");
  s += item("Acumulados 1 / 2 / 3", Pools(d.lastPoll));
  // The version the device last reported is shown beside the server's current one; when they
  // differ, the device has not yet reported the newest parameters.
  const std::string applied = d.lastPoll ? std::to_string(d.lastPoll->parameterVersion) : "—";
  s += item("Parâmetros: aplicada · atual", applied + " · " + std::to_string(detail.parameters.version));
  s += item("Ordem de liberação", Escape(ReleaseOrderName(d.releaseOrder)));
  if (const auto& r = d.lastReading) {
    s += item("Entrada · saída totais", html::Money(r->meters.entrada) + " · " + html::Money(r->meters.saida));
    s += item("Entrada · saída virtuais", html::Money(r->meters.entradaVirtual) + " · " + html::Money(r->meters.saidaVirtual));
  }
  return s + "</dl>";
}

std::string ActionForms(const html::Frame& f, const Device& d, std::int64_t maxUnits) {
  std::string s = "<section class=\"actions-panel\"><h2>Ações</h2><div class=\"cards\">";
  // FormOpen leaves the form element open so that fields can follow it; this string has to close
  // it, whereas ButtonForm returns a finished form. The max attribute is only a limit in the
  // browser's input field.
  s += "<div class=\"card\"><h3>Enviar crédito</h3>" + html::FormOpen(DeviceAction(d.id, "credit"), f.csrf) +
       "<label>Unidades (1 unidade = 100 créditos)<input type=\"number\" name=\"units\" min=\"1\" max=\"" +
       std::to_string(maxUnits) + "\" required></label><button type=\"submit\" class=\"primary\">Enviar crédito</button></form></div>";
  s += "<div class=\"card\"><h3>Pagamento</h3><p>O primeiro pedido abre a tela de pagamento do jogo; o seguinte registra o pagamento.</p>" +
       html::ButtonForm(DeviceAction(d.id, "payout"), f.csrf, "Pedir pagamento", "danger") + "</div>";
  s += "<div class=\"card\"><h3>Liberar acumulado</h3>" + html::FormOpen(DeviceAction(d.id, "release"), f.csrf) +
       "<label>Ordem<select name=\"order\">";
  // Zero comes last, so clearing the order is not the first choice. If the stored order is none of
  // these four, no option is marked and a browser preselects the first one, order 2.
  for (int order : {2, 3, 4, 0})
    s += "<option value=\"" + std::to_string(order) + "\"" + (order == d.releaseOrder ? " selected" : "") + ">" +
         Escape(ReleaseOrderName(order)) + "</option>";
  s += "</select></label><button type=\"submit\">Definir ordem</button></form></div>";
  s += "<div class=\"card\"><h3>Chave</h3><p>" + StatusBadge(d.on) + "</p>" + SwitchButton(f, d, false) + "</div>";
  return s + "</div></section>";
}

std::string ReadingCells(const std::optional<Reading>& r) {
  // Still returns one cell when there is no reading, which keeps the later columns aligned under
  // their headings.
  if (!r) return "<td>—</td>";
  return "<td>" + html::Money(r->meters.entrada) + " / " + html::Money(r->meters.saida) + "<br><small>" +
         html::DateTime(r->at) + "</small></td>";
}

std::string CommandRow(const html::Frame& f, const CommandHistory& entry) {
  const Command& c = entry.command;
  std::string row = "<tr><td class=\"num\">" + std::to_string(c.id) + "</td><td>" + CommandName(c.value) + "</td>";
  row += "<td>" + html::DateTime(c.queuedAt) + "</td>";
  // A waiting command has no delivery time or readings, so its row fills those columns with a
  // badge and two dashes and puts the cancel form in the last one. Both kinds of row come to seven
  // cells, matching the table header.
  if (!c.deliveredAt) {
    // The temporary string for the command id lives until this full expression ends, and
    // ButtonForm has copied it into its result by then, so passing it as a view is fine.
    row += "<td><span class=\"badge wait\">na fila</span></td><td>—</td><td>—</td><td>" +
           html::ButtonForm(DeviceAction(c.device, "cancel"), f.csrf, "Cancelar", "link",
                            {{"command", std::to_string(c.id)}}) + "</td></tr>";
    return row;
  }
  row += "<td>" + html::DateTime(c.deliveredAt) + "</td>" + ReadingCells(entry.before) + ReadingCells(entry.after);
  return row + "<td>" + Escape(CommandOutcome(entry)) + "</td></tr>";
}

std::string CommandTable(const html::Frame& f, const DeviceDetail& detail) {
  std::string s = "<section><h2>Comandos</h2>";
  if (detail.commands.empty()) return s + "<p class=\"empty\">Nenhum comando enviado.</p></section>";
  s += "<p class=\"hint\">Cada comando é entregue uma única vez, na resposta de uma consulta do dispositivo. "
       "A leitura seguinte mostra se ele chegou: a entrada sobe com o crédito, a saída com o pagamento.</p>";
  s += "<table><thead><tr><th>#</th><th>Comando</th><th>Na fila desde</th><th>Entregue em</th>"
       "<th>Entrada / saída antes</th><th>Entrada / saída depois</th><th>Situação</th></tr></thead><tbody>";
  for (const auto& entry : detail.commands) s += CommandRow(f, entry);
  return s + "</tbody></table></section>";
}

std::string ReadingsTable(const DeviceDetail& detail) {
  std::string s = "<section><h2>Leituras</h2>";
  if (detail.readings.empty()) return s + "<p class=\"empty\">Nenhuma leitura recebida.</p></section>";
  s += "<table><thead><tr><th>Recebida em</th><th class=\"num\">Entrada total</th><th class=\"num\">Saída total</th>"
       "<th class=\"num\">Entrada virtual</th><th class=\"num\">Saída virtual</th></tr></thead><tbody>";
  for (const auto& r : detail.readings)
    s += "<tr><td>" + html::DateTime(r.at) + "</td>" + MoneyCell(r.meters.entrada) + MoneyCell(r.meters.saida) +
         MoneyCell(r.meters.entradaVirtual) + MoneyCell(r.meters.saidaVirtual) + "</tr>";
  return s + "</tbody></table></section>";
}

std::string ParameterInput(const op::ParameterField& field, const std::string& value) {
  return "<label><span>" + Escape(field.label) + " <code>" + Escape(field.name) + "</code></span><input name=\"p_" +
         Escape(field.name) + "\" value=\"" + Escape(value) + "\"></label>";
}

std::string ParametersForm(const html::Frame& f, const DeviceDetail& detail) {
  namespace pa = op::parameters_answer;
  std::string read, unread;
  for (const auto& field : op::ParameterFields()) {
    // These two fields get no input, so the form does not post them; the version appears in the
    // heading instead.
    if (field.number == pa::kVersion || field.number == pa::kDestrava) continue;
    // Unread fields go into a collapsed block, yet a browser submits inputs inside a closed
    // details element as well, so saving sends them along with the visible ones.
    auto& target = field.kind == op::ParameterKind::Unread ? unread : read;
    // Values are looked up by the field's protocol number, not by its position in the list, so
    // skipping fields does not shift the others.
    target += ParameterInput(field, detail.parameters.fields[static_cast<std::size_t>(field.number)]);
  }
  std::string s = "<section><h2>Parâmetros <small>versão " + std::to_string(detail.parameters.version) + "</small></h2>";
  s += html::FormOpen(DeviceAction(detail.device.id, "params"), f.csrf, "params");
  s += "<div class=\"grid\">" + read + "</div><details><summary>Campos que o jogo não lê</summary><div class=\"grid\">" +
       unread + "</div></details>";
  s += "<p class=\"hint\">Salvar cria uma nova versão; o jogo aplica os acumulados só de uma versão nova.</p>";
  return s + "<button type=\"submit\" class=\"primary\">Salvar parâmetros</button></form></section>";
}

std::string LocksAndLogs(const DeviceDetail& detail) {
  std::string s = "<section class=\"two\"><div><h2>Travas de acumulado</h2>";
  if (detail.locks.empty()) s += "<p class=\"empty\">Nenhuma.</p>";
  for (const auto& lock : detail.locks)
    s += "<p>" + html::DateTime(lock.at) + " · fechou a ordem " + Escape(ReleaseOrderName(lock.releaseOrder)) + "</p>";
  s += "</div><div><h2>Registros enviados</h2>";
  if (detail.logs.empty()) s += "<p class=\"empty\">Nenhum.</p>";
  for (const auto& log : detail.logs)
    s += "<p><a href=\"/admin/logs/" + std::to_string(log.id) + "\">" + html::DateTime(log.at) + "</a> · " +
         Escape(log.version) + " · " + html::Thousands(log.size) + " bytes</p>";
  return s + "</div></section>";
}

}  // namespace

std::string CommandName(std::int32_t value) {
  // Must be tested before the credit wording, otherwise the pay-out value would be printed as an
  // amount of units.
  if (value == op::realtime_answer::kPayOut) return "Pagamento";
  return "Crédito " + html::Thousands(value) + " un.";
}

std::string CommandOutcome(const CommandHistory& entry) {
  if (!entry.command.deliveredAt) return "na fila";
  if (!entry.after) return "entregue; aguardando leitura";
  const Meters before = entry.before ? entry.before->meters : Meters{};
  const Meters& after = entry.after->meters;
  // A positive value is a credit and is judged by the growth of entrada; other values are judged
  // as a pay-out by the growth of saida.
  if (entry.command.value > 0) {
    // Units are converted to credits because the meters count credits. At 100 credits per unit, 5
    // units expect 500: entrada going from 1000 to 1500 confirms it, while 1000 to 1300 reports
    // 3,00 of 5,00.
    const std::int64_t expected = entry.command.value * op::kCreditsPerMoneyUnit;
    const std::int64_t grew = after.entrada - before.entrada;
    // Growth above the expected amount also confirms, since other money may have entered between
    // the two readings.
    if (grew >= expected) return "confirmado: entrada +" + html::Money(grew);
    return "sem confirmação: entrada +" + html::Money(grew) + " de " + html::Money(expected);
  }
  const std::int64_t paid = after.saida - before.saida;
  return paid > 0 ? "saída +" + html::Money(paid) : "sem pagamento registrado ainda";
}

std::string DevicesPage(const html::Frame& frame, const std::vector<Device>& devices, Seconds now) {
  std::string body = "<p class=\"hint\">Atualiza sozinha a cada " + std::to_string(frame.refreshSeconds) +
                     " s · " + html::DateTime(now) + " · " + std::to_string(devices.size()) + " dispositivo(s)</p>";
  // An empty list returns early with a hint on how devices enrol, leaving out both the totals and
  // a table without rows.
  if (devices.empty())
    return html::Page(frame, body + "<p class=\"empty\">Nenhum dispositivo cadastrado. Um dispositivo se cadastra "
                                     "na tela de login do jogo com uma conta de operador.</p>");
  body += Totals(devices) + "<table class=\"devices\"><thead><tr><th>Dispositivo</th><th>Operador · ponto</th><th>Apelido</th>"
          "<th>Estado</th><th class=\"num\">Entrada</th><th class=\"num\">Saída</th><th>Leitura</th>"
          "<th>Último contato</th><th class=\"num\">Acumulados</th><th class=\"num\">Fila</th><th></th></tr></thead><tbody>";
  for (const auto& device : devices) body += DeviceRow(frame, device, now);
  return html::Page(frame, body + "</tbody></table>");
}

std::string DevicePage(const html::Frame& frame, const DeviceDetail& detail, Seconds now,
                       std::int64_t maxCreditUnits) {
  std::string body = "<p><a href=\"/admin/\">← Dispositivos</a></p>" + Summary(detail, now);
  body += ActionForms(frame, detail.device, maxCreditUnits) + CommandTable(frame, detail) + ReadingsTable(detail);
  body += ParametersForm(frame, detail) + LocksAndLogs(detail);
  return html::Page(frame, body);
}

}  // namespace morvane_server::pages
