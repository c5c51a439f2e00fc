// The admin command line.
#include "server/AdminCommands.h"

#include <CLI/CLI.hpp>
#include <termios.h>
#include <unistd.h>

#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <optional>

#include "operator_link/protocol/ParameterFields.h"
#include "operator_link/protocol/WireNumbers.h"
#include "server/Administration.h"
#include "server/console/DevicePages.h"
#include "server/console/Html.h"

namespace morvane_server {
namespace {

namespace op = operator_protocol;

// The message goes to the normal output on success and to the error stream on refusal, so
// redirected output holds results only. The returned number, 0 or 1, is what the action returns in
// turn.
int Report(Terminal& t, const ActionResult& result) {
  (result.ok ? t.out : t.err) << result.message << "\n";
  return result.ok ? 0 : 1;
}

// Builds ten cells in the order of the headings in PrintDevices; a cell added or moved here needs
// the same change there. The caller passes `now` so that a whole listing is measured against one
// instant.
std::vector<std::string> DeviceRow(const Device& d, Seconds now) {
  // A device may have no reading yet; its two meters and the reading's time then show as "-".
  const auto& r = d.lastReading;
  return {d.id, d.owner, d.location, d.nick, d.on ? "ON" : "OFF",
          r ? html::Money(r->meters.entrada) : "-", r ? html::Money(r->meters.saida) : "-",
          r ? html::DateTime(r->at) : "-", html::Ago(d.lastContact, now), std::to_string(d.pendingCommands)};
}

// An empty list is an answer, not a failure: it prints a line to the normal output and returns 0.
int PrintDevices(Administration& admin, Terminal& t) {
  const auto devices = admin.Devices();
  if (devices.empty()) {
    t.out << "nenhum dispositivo cadastrado\n";
    return 0;
  }
  std::vector<std::vector<std::string>> rows{
      {"DISPOSITIVO", "OPERADOR", "PONTO", "APELIDO", "ESTADO", "ENTRADA", "SAIDA", "LEITURA", "CONTATO", "FILA"}};
  // Read once before the loop, so the contact ages of different rows can be compared.
  const Seconds now = SystemClock()();
  for (const auto& d : devices) rows.push_back(DeviceRow(d, now));
  PrintTable(t.out, rows);
  return 0;
}

// Prints the device's row without headings, then its parameters and commands. An unknown
// identifier is reported as a refusal, so it goes to the error stream and returns 1.
int PrintDevice(Administration& admin, Terminal& t, const std::string& id) {
  const auto detail = admin.Detail(id, 20);
  if (!detail) return Report(t, ActionResult::Refused("dispositivo desconhecido: " + id));
  PrintTable(t.out, {DeviceRow(detail->device, SystemClock()())});
  t.out << "parâmetros versão " << detail->parameters.version << ", ordem de liberação "
        << detail->device.releaseOrder << "\n\ncomandos (mais novos primeiro):\n";
  std::vector<std::vector<std::string>> rows{{"#", "COMANDO", "NA FILA", "ENTREGUE", "SITUAÇÃO"}};
  // Rows keep the order Detail gives them; nothing is sorted here, so the "newest first" in the
  // printed title rests on Detail.
  for (const auto& entry : detail->commands)
    rows.push_back({std::to_string(entry.command.id), pages::CommandName(entry.command.value),
                    html::DateTime(entry.command.queuedAt), html::DateTime(entry.command.deliveredAt),
                    pages::CommandOutcome(entry)});
  PrintTable(t.out, rows);
  return 0;
}

// A device with no logs gets a line saying so and still returns 0. With listOnly only the heading
// line of each log is printed, and the texts are never fetched.
int PrintLogs(Administration& admin, Terminal& t, const std::string& device, bool listOnly) {
  const auto logs = admin.Logs(device);
  if (logs.empty()) t.out << "nenhum registro de " << device << "\n";
  // Walks the list backwards, so the last log returned by Logs is printed first.
  for (auto it = logs.rbegin(); it != logs.rend(); ++it) {
    t.out << "=== registro " << it->id << " · " << html::DateTime(it->at) << " · " << it->platform << " · versão "
          << it->version << " · " << it->size << " bytes\n";
    // The list entry carries only the heading data, so the text is fetched by the log's id. If
    // that finds nothing, the heading stands alone. A line break is added when the text does not
    // end in one, so the next heading starts on its own line.
    if (!listOnly)
      if (const auto full = admin.Log(it->id)) t.out << full->text << (full->text.ends_with('\n') ? "" : "\n");
  }
  return 0;
}

// One line per account, each location in quotes so that names with blanks stay apart, as in
// operador: "Bar A" "Bar B".
int PrintOperators(Administration& admin, Terminal& t) {
  for (const auto& account : admin.Operators()) {
    t.out << account.name << ":";
    for (const auto& location : account.locations) t.out << " \"" << location << "\"";
    t.out << "\n";
  }
  return 0;
}

// Turns a field name into its option by swapping underscores for hyphens: a field "max_bet" would
// become "--max-bet".
std::string OptionName(std::string_view field) {
  std::string name(field);
  std::replace(name.begin(), name.end(), '_', '-');
  return "--" + name;
}

// Makes one option per parameter field, so a field added to the table gets its option without a
// change here. Only options given on the command line enter the map, and so only those are passed
// as changes.
void AddParamsCommand(CLI::App& admin, AdminAction& chosen) {
  auto* cmd = admin.add_subcommand("params", "altera parâmetros de um dispositivo (nova versão)");
  // CLI11 writes into these variables during parsing, after this function has returned. The
  // callbacks hold shared pointers to them, which keeps them alive until the chosen action has
  // run.
  auto device = std::make_shared<std::string>();
  auto values = std::make_shared<std::map<std::string, std::string>>();
  cmd->add_option("DEVICE", *device, "identificador do dispositivo")->required();
  for (const auto& field : op::ParameterFields()) {
    // The version and the destrava field get no option, so this command cannot set them.
    if (field.number == op::parameters_answer::kVersion || field.number == op::parameters_answer::kDestrava) continue;
    const std::string name(field.name);
    // The value is stored under the field's own name, with its underscores, not under the option's
    // spelling.
    cmd->add_option_function<std::string>(
        OptionName(field.name), [values, name](const std::string& v) { (*values)[name] = v; },
        std::string(field.label));
  }
  // Parsing only records what to do: the callback fills `chosen`, and the work happens when the
  // caller runs it with an Administration and a Terminal. `chosen` is held by reference, so it
  // must outlive the parsing.
  cmd->callback([&chosen, device, values] {
    chosen = [device, values](Administration& a, Terminal& t) {
      return Report(t, a.SetParameters(*device, ParameterChanges(values->begin(), values->end())));
    };
  });
}

void AddOperatorCommand(CLI::App& admin, AdminAction& chosen) {
  auto name = std::make_shared<std::string>();
  auto password = std::make_shared<std::string>();
  auto locations = std::make_shared<std::vector<std::string>>();
  auto* add = admin.add_subcommand("add-operator", "cria uma conta de operador com os seus pontos");
  add->add_option("NAME", *name, "nome de usuário")->required();
  add->add_option("--location", *locations, "ponto (repita para vários; o primeiro é o do cadastro)")->required();
  add->add_option("--password", *password, "senha (sem ela, lida da entrada padrão)");
  add->callback([&chosen, name, password, locations] {
    chosen = [name, password, locations](Administration& a, Terminal& t) {
      // An empty --password counts as none given, so the password is read from the terminal's
      // input instead. This happens when the action runs, not while the command line is parsed.
      const std::string p = password->empty() ? ReadPassword(t, "senha: ") : *password;
      return Report(t, a.AddOperator(*name, p, *locations));
    };
  });
}

void AddAccountCommands(CLI::App& admin, AdminAction& chosen) {
  AddOperatorCommand(admin, chosen);
  // `name` is shared by set-password and add-location. They cannot clash, since AddAdminCommands
  // lets just one subcommand through per run.
  auto name = std::make_shared<std::string>();
  auto password = std::make_shared<std::string>();
  auto* set = admin.add_subcommand("set-password", "troca a senha de um operador");
  set->add_option("NAME", *name, "nome de usuário")->required();
  set->add_option("--password", *password, "senha (sem ela, lida da entrada padrão)");
  set->callback([&chosen, name, password] {
    chosen = [name, password](Administration& a, Terminal& t) {
      const std::string p = password->empty() ? ReadPassword(t, "nova senha: ") : *password;
      return Report(t, a.SetOperatorPassword(*name, p));
    };
  });
  auto location = std::make_shared<std::string>();
  auto* addLocation = admin.add_subcommand("add-location", "acrescenta um ponto a um operador");
  addLocation->add_option("NAME", *name, "nome de usuário")->required();
  addLocation->add_option("LOCATION", *location, "ponto")->required();
  addLocation->callback([&chosen, name, location] {
    chosen = [name, location](Administration& a, Terminal& t) { return Report(t, a.AddLocation(*name, *location)); };
  });
  admin.add_subcommand("operators", "lista os operadores e os seus pontos")->callback([&chosen] {
    chosen = [](Administration& a, Terminal& t) { return PrintOperators(a, t); };
  });
}

void AddDeviceViews(CLI::App& admin, AdminAction& chosen) {
  admin.add_subcommand("devices", "lista os dispositivos")->callback([&chosen] {
    chosen = [](Administration& a, Terminal& t) { return PrintDevices(a, t); };
  });
  // Shared by `device` and `logs`, of which one run uses just one.
  auto device = std::make_shared<std::string>();
  auto* show = admin.add_subcommand("device", "mostra um dispositivo e os seus comandos");
  show->add_option("DEVICE", *device, "identificador do dispositivo")->required();
  show->callback([&chosen, device] {
    chosen = [device](Administration& a, Terminal& t) { return PrintDevice(a, t, *device); };
  });
  auto listOnly = std::make_shared<bool>(false);
  auto* logs = admin.add_subcommand("logs", "mostra os registros enviados por um dispositivo");
  logs->add_option("DEVICE", *device, "identificador do dispositivo")->required();
  logs->add_flag("--list", *listOnly, "só a lista, sem o texto");
  logs->callback([&chosen, device, listOnly] {
    chosen = [device, listOnly](Administration& a, Terminal& t) { return PrintLogs(a, t, *device, *listOnly); };
  });
}

// A command on one device: DEVICE, then the words of `more`, run by `act`.
using DeviceAct = std::function<ActionResult(Administration&, const std::string&, const std::string&)>;

// With `more` null the command takes DEVICE alone, and `act` receives an empty string as its third
// argument. Otherwise the extra word is required and reaches `act` as text, to be checked there.
void AddDeviceCommand(CLI::App& admin, AdminAction& chosen, const char* name, const char* help, const char* more,
                      const char* moreHelp, DeviceAct act) {
  auto device = std::make_shared<std::string>();
  auto word = std::make_shared<std::string>();
  auto* cmd = admin.add_subcommand(name, help);
  cmd->add_option("DEVICE", *device, "identificador do dispositivo")->required();
  if (more) cmd->add_option(more, *word, moreHelp)->required();
  cmd->callback([&chosen, device, word, act] {
    chosen = [device, word, act](Administration& a, Terminal& t) { return Report(t, act(a, *device, *word)); };
  });
}

// A whole number given on the command line; refused in the action's own words when it is not one.
std::optional<std::int64_t> Number(const std::string& text) { return op::ParseWhole64(text); }

void AddDeviceActions(CLI::App& admin, AdminAction& chosen) {
  AddDeviceCommand(admin, chosen, "switch", "liga ou desliga um dispositivo", "STATE", "on ou off",
                   [](Administration& a, const std::string& d, const std::string& state) {
                     // Checked here rather than by CLI11, so a bad word is refused through Report
                     // like other refusals. The match is exact: "ON" is refused.
                     if (state != "on" && state != "off") return ActionResult::Refused("STATE deve ser on ou off");
                     return a.Switch(d, state == "on");
                   });
  AddDeviceCommand(admin, chosen, "credit", "põe na fila um crédito de UNITS unidades (x 100 créditos)", "UNITS",
                   "unidades de dinheiro", [](Administration& a, const std::string& d, const std::string& units) {
                     const auto n = Number(units);
                     // The number is passed on in units as typed; the multiplication by 100 named
                     // in the help is not done here.
                     return n ? a.Credit(d, *n) : ActionResult::Refused("UNITS deve ser um número inteiro");
                   });
  // Takes no further word, hence the two nulls and the unnamed last parameter.
  AddDeviceCommand(admin, chosen, "payout", "põe na fila um pedido de pagamento", nullptr, nullptr,
                   [](Administration& a, const std::string& d, const std::string&) { return a.PayOut(d); });
  AddDeviceCommand(admin, chosen, "cancel", "retira da fila um comando ainda não entregue", "COMMAND",
                   "número do comando", [](Administration& a, const std::string& d, const std::string& command) {
                     const auto n = Number(command);
                     return n ? a.CancelCommand(d, *n) : ActionResult::Refused("COMMAND deve ser um número inteiro");
                   });
  AddDeviceCommand(admin, chosen, "release", "ordem de liberação de acumulado: 2, 3, 4 (0 cancela)", "ORDER",
                   "2, 3, 4 ou 0", [](Administration& a, const std::string& d, const std::string& order) {
                     const auto n = Number(order);
                     // Only the form is checked here: a 7 is a whole number and goes on to
                     // Release, which has to decide on it.
                     return n ? a.Release(d, *n) : ActionResult::Refused("ORDER deve ser um número inteiro");
                   });
}

// One command for reading and writing: without VERSION it prints the current one bare, with no
// label, and with it the new one is set and reported.
void AddVersionCommand(CLI::App& admin, AdminAction& chosen) {
  auto version = std::make_shared<std::string>();
  auto* cmd = admin.add_subcommand("version", "mostra ou publica a versão respondida a get_versao.php");
  cmd->add_option("VERSION", *version, "nova versão (1.2.10)");
  cmd->callback([&chosen, version] {
    chosen = [version](Administration& a, Terminal& t) {
      if (version->empty()) {
        t.out << a.ReleaseVersion() << "\n";
        return 0;
      }
      return Report(t, a.SetReleaseVersion(*version));
    };
  });
}

}  // namespace

// Two passes: the first finds the widest cell of each column, the second pads to it. Rows may
// differ in length, and an empty table prints nothing.
void PrintTable(std::ostream& out, const std::vector<std::vector<std::string>>& rows) {
  auto width = [](const std::string& s) {
    std::size_t n = 0;
    // Counts characters, not bytes, by skipping UTF-8 continuation bytes (those of the form
    // 10xxxxxx). "SITUAÇÃO" is 10 bytes but counts as 8; counting bytes would misalign columns
    // with accented text.
    for (char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
  };
  std::vector<std::size_t> widths;
  for (const auto& row : rows)
    for (std::size_t i = 0; i < row.size(); ++i) {
      if (widths.size() <= i) widths.push_back(0);
      widths[i] = std::max(widths[i], width(row[i]));
    }
  for (const auto& row : rows) {
    // Pads to the column width plus two blanks: under "DISPOSITIVO" (11), an 8-character
    // identifier gets 11 - 8 + 2 = 5. The subtraction cannot go below zero, as the widths come
    // from these same cells. A row's last cell gets no padding, so lines have no trailing blanks.
    for (std::size_t i = 0; i < row.size(); ++i)
      out << row[i] << (i + 1 < row.size() ? std::string(widths[i] - width(row[i]) + 2, ' ') : "");
    out << "\n";
  }
}

// Reads one line, prompting and hiding the typing only at a real terminal. At the end of input it
// returns an empty string, which callers pass on as the password.
std::string ReadPassword(Terminal& terminal, const char* prompt) {
  // Both tests are needed: the Terminal may read from another stream while the process's standard
  // input is still a tty, whose settings must then stay untouched.
  const bool tty = &terminal.in == &std::cin && isatty(STDIN_FILENO);
  termios saved{};
  if (tty) {
    // The prompt goes to the error stream, so it does not mix with redirected output.
    terminal.err << prompt << std::flush;
    tcgetattr(STDIN_FILENO, &saved);
    termios quiet = saved;
    // Only the echo is turned off; the terminal still delivers whole lines, so erasing a mistyped
    // character works.
    quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
  }
  std::string line;
  std::getline(terminal.in, line);
  // A piped file with CRLF line ends would otherwise leave a carriage return as part of the
  // password.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (tty) {
    // The settings saved before the change are put back whole. The line break that follows stands
    // in for the user's Enter, which was not echoed.
    tcsetattr(STDIN_FILENO, TCSANOW, &saved);
    terminal.err << "\n";
  }
  return line;
}

// Exactly one subcommand is required, so a successful parse sets `chosen` from a single callback.
// The caller parses first and runs `chosen` afterwards.
void AddAdminCommands(CLI::App& admin, AdminAction& chosen) {
  admin.require_subcommand(1);
  AddAccountCommands(admin, chosen);
  AddDeviceViews(admin, chosen);
  AddDeviceActions(admin, chosen);
  AddParamsCommand(admin, chosen);
  AddVersionCommand(admin, chosen);
}

}  // namespace morvane_server
