// `morvane-server admin ranking`.
#include "server/ranking/RankingAdmin.h"

#include <CLI/CLI.hpp>

#include <ostream>

namespace morvane_server {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// Prints the tournament as plain text and registers the command that does so. AddRankingCommand
// only stores a function while the command line is parsed; the caller runs it later with an open
// service, and PrintRanking then takes one overview and writes the period, the live ranking, the
// pool and the draws from it. Each section prints a sentence in place of its table when it has no
// rows.
std::string FlagName(int flag) {
  switch (flag) {
    case 0: return "com aposta";
    case 3: return "sem aposta";
    case 2: return "saiu";
  }
  return "-";
}

void PrintDraws(std::ostream& out, const std::vector<Settlement>& draws) {
  if (draws.empty()) {
    out << "nenhum período encerrado\n";
    return;
  }
  Rows rows{{"FIM (UTC)", "JOGADORES", "BOLSÃO", "CANDIDATOS", "ÍNDICE", "VENCEDOR", "PRÊMIO", "PÓDIO"}};
  for (const auto& s : draws) {
    std::string podium;
    for (const auto& p : s.podium) podium += (podium.empty() ? "" : ",") + p.socId;
    // The index column tests for a negative value, because 0 is a valid draw; the podium lists
    // identifiers from first place on, joined by commas.
    rows.push_back({DateTimeText(s.periodEnd), std::to_string(s.players), std::to_string(s.pool),
                    std::to_string(s.candidates.size()), s.drawnIndex < 0 ? "-" : std::to_string(s.drawnIndex),
                    s.winner.empty() ? "-" : s.winner, std::to_string(s.reward), podium.empty() ? "-" : podium});
  }
  PrintTable(out, rows);
}

}  // namespace

int PrintRanking(RankingService& ranking, Terminal& t, int drawLimit) {
  const RankingOverview o = ranking.Overview(drawLimit);
  t.out << "período: fim da contagem " << DateTimeText(o.period.end) << " UTC, "
        << (o.waiting ? "em espera" : "em contagem") << ", próximo " << DateTimeText(o.period.next) << "\n"
        << "jogadores: " << o.players << ", bolsão: " << o.poolTotal << "\n\nranking ao vivo:\n";
  // The tables start with their header row, so emptiness is tested on the overview's lists and not
  // on the rows.
  Rows top{{"#", "JOGADOR", "APELIDO", "NOME", "PONTOS"}};
  for (std::size_t i = 0; i < o.top.size(); ++i)
    top.push_back({std::to_string(i + 1), o.top[i].socId, o.top[i].nick.empty() ? "-" : o.top[i].nick,
                   o.top[i].firstName, std::to_string(o.top[i].score)});
  if (o.top.empty()) t.out << "nenhum ponto neste período\n";
  else PrintTable(t.out, top);
  t.out << "\nsala do acumulado:\n";
  Rows pool{{"IDENTIFICADOR", "APOSTA", "PRESENÇA"}};
  for (const auto& e : o.pool) pool.push_back({e.roomId, std::to_string(e.stake), FlagName(e.flag)});
  if (o.pool.empty()) t.out << "ninguém na sala\n";
  else PrintTable(t.out, pool);
  t.out << "\nsorteios (mais novos primeiro):\n";
  PrintDraws(t.out, o.draws);
  return 0;
}

void AddRankingCommand(CLI::App& admin, RankingAction& chosen) {
  auto* cmd = admin.add_subcommand("ranking", "mostra o torneio: período, ranking, sala do acumulado, sorteios");
  // The limit is shared because the parser writes to it after this function has returned, and the
  // chosen function reads it later still.
  auto limit = std::make_shared<int>(20);
  cmd->add_option("--draws", *limit, "quantos sorteios mostrar (padrão 20)")->check(CLI::Range(1, 1000));
  // The callback holds `chosen` by reference, so that object must outlive parsing.
  cmd->callback([&chosen, limit] {
    chosen = [limit](RankingService& ranking, Terminal& t) { return PrintRanking(ranking, t, *limit); };
  });
}

}  // namespace morvane_server
