// The console's tournament page.
#include "server/console/RankingPage.h"

namespace morvane_server::pages {
namespace {

using html::Escape;

// Turns one RankingOverview into the tournament page: RankingPage joins the summary, the live
// ranking, the pool and the settled draws into a body, and html::Page puts the frame round it. The
// functions here only build strings and read no clock or store; the time left and the ages are
// counted from the overview's own now, so the page shows one moment. Cell writes its text
// unescaped because some callers pass badges or other markup, so text from records must go through
// Escape before it gets there.
std::string Cell(const std::string& text, const char* cls = nullptr) {
  return std::string("<td") + (cls ? std::string(" class=\"") + cls + "\"" : "") + ">" + text + "</td>";
}

// Minutes do not carry into hours, and seconds are padded to two digits: 3725 gives "62 min 05 s".
std::string Duration(Seconds s) {
  return std::to_string(s / 60) + " min " + (s % 60 < 10 ? "0" : "") + std::to_string(s % 60) + " s";
}

// A flag outside 0, 2 and 3 gets the dash; Pool relies on this for entries with a negative flag.
std::string FlagBadge(int flag) {
  switch (flag) {
    case 0: return "<span class=\"badge on\">na sala, com aposta</span>";
    case 3: return "<span class=\"badge wait\">na sala, sem aposta</span>";
    case 2: return "<span class=\"badge off\">saiu</span>";
  }
  return "<small>—</small>";
}

std::string Summary(const RankingOverview& o) {
  const std::string phase = o.waiting ? "<span class=\"badge wait\">espera</span>"
                                      : "<span class=\"badge on\">contagem</span>";
  // While waiting, the end of the count has already passed, so the time left runs to the next
  // period; otherwise it runs to the end of the count.
  const Seconds left = (o.waiting ? o.period.next : o.period.end) - o.now;
  std::string dl = "<dl class=\"summary\">";
  dl += "<div><dt>Fase</dt><dd>" + phase + " <small>faltam " + Duration(left) + "</small></dd></div>";
  dl += "<div><dt>Fim da contagem (UTC)</dt><dd>" + Escape(DateTimeText(o.period.end)) + "</dd></div>";
  dl += "<div><dt>Próximo período (UTC)</dt><dd>" + Escape(DateTimeText(o.period.next)) + "</dd></div>";
  dl += "<div><dt>Jogadores</dt><dd>" + std::to_string(o.players) + "</dd></div>";
  dl += "<div><dt>Bolsão</dt><dd>" + html::Thousands(o.poolTotal) + " <small>(" + std::to_string(o.pool.size()) +
        " na sala)</small></dd></div>";
  return dl + "</dl>";
}

std::string LiveRanking(const RankingOverview& o) {
  if (o.top.empty()) return "<p class=\"empty\">Nenhum ponto neste período.</p>";
  std::string t = "<table><thead><tr><th class=\"num\">#</th><th>Jogador</th><th>Apelido</th><th>Nome</th>"
                  "<th class=\"num\">Pontos</th></tr></thead><tbody>";
  // The rank is the position in the list, so the order must come ready from the overview, and
  // equal scores still get different numbers.
  for (std::size_t i = 0; i < o.top.size(); ++i) {
    const RankedPlayer& p = o.top[i];
    const std::string nick = p.nick.empty() ? "<small>—</small>" : Escape(p.nick) + " <small>avatar " + Escape(p.avatar) + "</small>";
    t += "<tr>" + Cell(std::to_string(i + 1), "num") + Cell(Escape(p.socId), "id") + Cell(nick) +
         Cell(Escape(p.firstName)) + Cell(html::Thousands(p.score), "num") + "</tr>";
  }
  return t + "</tbody></table>";
}

std::string Pool(const RankingOverview& o) {
  if (o.pool.empty()) return "<p class=\"empty\">Ninguém na sala do acumulado neste período.</p>";
  std::string t = "<table><thead><tr><th>Identificador</th><th class=\"num\">Aposta</th><th>Presença</th>"
                  "<th>Desde</th></tr></thead><tbody>";
  for (const auto& e : o.pool)
    t += "<tr>" + Cell(Escape(e.roomId), "id") + Cell(html::Thousands(e.stake), "num") + Cell(FlagBadge(e.flag)) +
         Cell(e.flag < 0 ? "—" : html::Ago(e.flaggedAt, o.now)) + "</tr>";
  return t + "</tbody></table>";
}

std::string Podium(const Settlement& s) {
  // Only emptiness is tested here; the 10 is plain text and must be kept in step with the rule
  // that fills the podium.
  if (s.podium.empty()) return "<small>menos de 10 jogadores</small>";
  std::string text;
  for (std::size_t i = 0; i < s.podium.size(); ++i)
    text += (i ? ", " : "") + std::to_string(i + 1) + "º " + Escape(s.podium[i].socId);
  return text;
}

std::string Draws(const RankingOverview& o) {
  if (o.draws.empty()) return "<p class=\"empty\">Nenhum período encerrado ainda.</p>";
  std::string t = "<table><thead><tr><th>Fim (UTC)</th><th class=\"num\">Jogadores</th><th class=\"num\">Bolsão</th>"
                  "<th class=\"num\">Candidatos</th><th class=\"num\">Sorteado</th><th>Vencedor</th>"
                  "<th class=\"num\">Prêmio</th><th>Pódio</th></tr></thead><tbody>";
  for (const auto& s : o.draws) {
    // DrawPool leaves -1 when nobody staked, while 0 is a real draw of the first candidate. The
    // index is shown counting from 0, so 1 means the second identifier in order.
    const bool drawn = s.drawnIndex >= 0;
    t += "<tr>" + Cell(Escape(DateTimeText(s.periodEnd))) + Cell(std::to_string(s.players), "num") +
         Cell(html::Thousands(s.pool), "num") + Cell(std::to_string(s.candidates.size()), "num") +
         Cell(drawn ? std::to_string(s.drawnIndex) : "—", "num") +
         Cell(drawn ? Escape(s.winner) : "<small>sem apostas</small>", drawn ? "id" : nullptr) +
         Cell(html::Thousands(s.reward), "num") + Cell(Podium(s)) + "</tr>";
  }
  return t + "</tbody></table>";
}

}  // namespace

std::string RankingPage(const html::Frame& frame, const RankingOverview& o) {
  std::string body = Summary(o);
  body += "<h2>Ranking ao vivo <small>(período atual)</small></h2>" + LiveRanking(o);
  body += "<h2>Sala do acumulado <small>(apostas de 1000 e presença)</small></h2>" + Pool(o);
  body += "<h2>Sorteios <small>(índice = randombytes_uniform(candidatos), na ordem dos identificadores)</small></h2>" +
          Draws(o);
  return html::Page(frame, body);
}

}  // namespace morvane_server::pages
