// morvane-server: the stand-in operator server. Without a command it serves the device protocol
// and the web console; `admin <command>` runs one administration command on the store;
// `hash-password` prints a crypto_pwhash string for the settings' adminPasswordHash.
#include <CLI/CLI.hpp>
#include <signal.h>

#include <filesystem>
#include <iostream>
#include <thread>

#include "server/AdminCommands.h"
#include "server/OperatorServer.h"
#include "server/Passwords.h"
#include "server/ranking/RankingAdmin.h"
#include "server/ranking/RankingLoad.h"
#include "server/storage/SqliteStore.h"

namespace {

using namespace morvane_server;

// Parses the command line and then runs exactly one job: hashing a password, the load generator,
// the ranking command, another admin command or, when none was chosen, the server. Parsing only
// records the choice in flags and function objects; main runs it afterwards, so that errors from
// the job end in one place. The jobs that need the store get their settings from Settings and
// their file from DatabasePath, so the server and the admin commands resolve both by the same
// rules. The default path is relative to the working directory.
constexpr const char* kDefaultConfig = "config/morvane-server.json";

// An empty text means the option was not given, and the settings or the defaults decide instead.
struct Options {
  std::string listen;
  std::string db;
  std::string config;
};

// The settings of --config, or of the default file when it exists, or the built-in ones.
ServerSettings Settings(const Options& o, bool serving) {
  // A file named on the command line is loaded without an existence test, so a mistyped path does
  // not silently fall back to the default file.
  if (!o.config.empty()) return LoadServerSettings(o.config);
  if (std::filesystem::exists(kDefaultConfig)) return LoadServerSettings(kDefaultConfig);
  if (serving)
    std::cerr << "morvane-server: sem " << kDefaultConfig << "; configurações de fábrica (console desligado)\n";
  return ServerSettings{};
}

// The order is --db, then the settings, then the default path. The folder is created here because
// SQLite creates a missing database file but not its folders; ":memory:" and a bare file name have
// no folder to create.
std::string DatabasePath(const Options& o, const ServerSettings& s) {
  const std::string path = !o.db.empty() ? o.db : !s.database.empty() ? s.database : DefaultDatabasePath();
  const auto folder = std::filesystem::path(path).parent_path();
  if (path != ":memory:" && !folder.empty()) std::filesystem::create_directories(folder);
  return path;
}

// Waits for SIGINT or SIGTERM on a thread of its own and stops the server.
std::thread StopOnSignal(OperatorServer& server) {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  // The signals must be blocked before the thread starts: it inherits the mask, and sigwait needs
  // them blocked. Left unblocked, SIGINT or SIGTERM would take its default action and end the
  // process without Stop.
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  // The signal set is copied because the local one is gone once this function returns. The server
  // is held by reference, so the caller must join the thread before the server is destroyed, as
  // Serve does.
  return std::thread([signals, &server] {
    int received = 0;
    sigwait(&signals, &received);
    server.Stop();
  });
}

int Serve(const Options& o) {
  ServerSettings settings = Settings(o, true);
  if (!o.listen.empty()) settings.listen = o.listen;
  const std::string db = DatabasePath(o, settings);
  SqliteStore store(db);
  OperatorServer::Options options;
  options.rankingDatabase = db;
  OperatorServer server(store, settings, options);
  // Bind comes before the addresses are printed, since with port 0 the real port is known only
  // after binding.
  server.Bind(settings.listen);
  std::cout << "morvane-server: a ouvir em " << server.baseUrl() << "\n"
            << "morvane-server: console em " << server.baseUrl() << "admin/\n"
            << "morvane-server: ranking em " << server.baseUrl() << settings.rankingBase << "\n"
            << "morvane-server: loja " << db << "\n";
  // Prints the first location of each account, so an account needs at least one.
  for (const auto& account : settings.accounts)
    std::cout << "morvane-server: conta de operador " << account.name << " (ponto \"" << account.locations.front()
              << "\"; senha nas configurações)\n";
  std::cout << std::flush;
  // The waiter must be running before Run, which holds this thread until the server stops.
  std::thread waiter = StopOnSignal(server);
  server.Run();
  // The signal goes to the waiter alone, where sigwait takes it. It must be sent before join:
  // until then the handle stays valid even if the waiter has already finished, and without it join
  // could wait forever.
  pthread_kill(waiter.native_handle(), SIGTERM);  // the waiter ends also when Run ended by itself
  waiter.join();
  std::cout << "morvane-server: parado" << std::endl;
  return 0;
}

int Admin(const Options& o, const AdminAction& action) {
  const ServerSettings settings = Settings(o, false);
  SqliteStore store(DatabasePath(o, settings));
  Administration admin(store, settings, SystemClock());
  Terminal terminal{std::cin, std::cout, std::cerr};
  return action(admin, terminal);
}

int RankingAdmin(const Options& o, const RankingAction& action) {
  const ServerSettings settings = Settings(o, false);
  const std::string db = DatabasePath(o, settings);
  SqliteStore store(db);
  RankingStore ranking(db);
  // The service gets the real random source even for this display command, because asking for the
  // overview settles the periods that ended, and settling may draw a winner.
  RankingService service(ranking, store, RankingSchedule(settings.rankingCountdownSeconds), SystemClock(),
                         StandardErrorLog(), SodiumPicker());
  Terminal terminal{std::cin, std::cout, std::cerr};
  return action(service, terminal);
}

// The load generator against a running server on its own clock (see docs/RANKING-SERVER.md).
int RankingLoadCommand(const std::string& address, RankingLoadOptions options) {
  const auto [host, port] = ParseListenAddress(address);
  options.host = host;
  options.port = port;
  options.progress = [](const std::string& line) { std::cout << "ranking-load: " << line << std::endl; };
  const RankingLoadReport report = RunRankingLoad(options);
  for (const auto& problem : report.problems) std::cerr << "ranking-load: ERRO: " << problem << "\n";
  std::cout << "ranking-load: " << report.periods.size() << " períodos, " << report.requests << " pedidos, "
            << report.problems.size() << " problemas" << std::endl;
  // Any reported problem makes the exit code 1, so a script can use the run as a check.
  return report.ok() ? 0 : 1;
}

int HashPasswordCommand() {
  Terminal terminal{std::cin, std::cout, std::cerr};
  const std::string password = ReadPassword(terminal, "senha: ");
  if (password.empty()) {
    std::cerr << "senha vazia\n";
    return 1;
  }
  std::cout << HashPassword(password) << "\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"morvane-server: servidor do operador para as máquinas Morvane"};
  // Lets the shared options also follow a subcommand, as in "admin --db file"; admin needs the
  // same setting below to pass them up from its own subcommands.
  app.fallthrough();
  Options o;
  app.add_option("--listen", o.listen, "endereço e porta (padrão 127.0.0.1:8765; porta 0 escolhe uma livre)");
  app.add_option("--db", o.db, "arquivo da loja SQLite (padrão ~/.local/share/morvane/morvane-server.db)");
  app.add_option("--config", o.config, std::string("arquivo de configurações (padrão ") + kDefaultConfig + ")");
  AdminAction action;
  auto* admin = app.add_subcommand("admin", "administração: operadores, dispositivos, comandos");
  admin->fallthrough();
  AddAdminCommands(*admin, action);
  RankingAction rankingAction;
  AddRankingCommand(*admin, rankingAction);
  RankingLoadOptions load;
  std::string loadServer = "127.0.0.1:8765";
  bool runLoad = false;
  auto* loadCommand = app.add_subcommand("ranking-load", "gerador de carga do ranking contra um servidor em execução");
  loadCommand->add_option("--server", loadServer, "host:porta do servidor (padrão 127.0.0.1:8765)");
  loadCommand->add_option("--base", load.base, "rankingBase do servidor (padrão ranking/)");
  loadCommand->add_option("--players", load.players, "jogadores simulados (padrão 50)")->check(CLI::Range(1, 1000));
  loadCommand->add_option("--periods", load.periods, "períodos jogados (padrão 5)")->check(CLI::Range(1, 100));
  loadCommand->add_option("--threads", load.threads, "linhas de execução (padrão 4)")->check(CLI::Range(1, 32));
  loadCommand->add_option("--seed", load.seed, "semente dos pontos e apostas (padrão 1)");
  loadCommand->add_option("--time-limit", load.timeLimitSeconds, "limite de tempo em segundos (padrão 120)");
  loadCommand->callback([&] { runLoad = true; });
  bool hashPassword = false;
  app.add_subcommand("hash-password", "lê uma senha e imprime o seu hash para adminPasswordHash")
      ->callback([&] { hashPassword = true; });
  // On a parse error or a help request this macro returns from main with CLI11's exit code, so
  // nothing below runs.
  CLI11_PARSE(app, argc, argv);
  try {
    if (hashPassword) return HashPasswordCommand();
    if (runLoad) return RankingLoadCommand(loadServer, load);
    // The ranking command is registered under admin but fills its own function object, so it is
    // tested before the general action; with both empty the server starts.
    if (rankingAction) return RankingAdmin(o, rankingAction);
    return action ? Admin(o, action) : Serve(o);
  } catch (const std::exception& e) {
    std::cerr << "morvane-server: " << e.what() << "\n";
    return 3;
  }
}
