// The multiplier draw of the dice and the roulette.
#include "bonus/common/SorteioMultiplicador.h"

#include <string>
#include <utility>

#include "infrastructure/base/RandomSource.h"
#include "platform/Log.h"

SorteioMultiplicador::SorteioMultiplicador(const Regras& regras, SeedSource seed) : regras_(regras) {
  SetSeedSource(std::move(seed));
}

void SorteioMultiplicador::SetSeedSource(SeedSource seed) {
  // An empty function is replaced by the entropy seed, so the draw can call seed_() without
  // testing it.
  seed_ = seed ? std::move(seed) : SeedSource(&RandomSource::EntropySeed);
}

int SorteioMultiplicador::Maior(int limite, const Headroom& sobra, int premio) {
  int m = 0;
  for (int i = 1; i <= limite; ++i) {
    // Multiplier 1 asks about 0 extra credits. With a prize of 100 and headroom for up to 250
    // more, the questions are 0, 100, 200 and 300, and the result is 3. Without a headroom
    // function it is 0.
    if (!sobra || sobra(premio * (i - 1)) < 0) break;
    m = i;
  }
  return m;
}

int SorteioMultiplicador::Sorteia(int totalBet, bool abaixoDaMeta, const Headroom& sobra,
                                  int premio) const {
  RandomSource source(seed_());
  return Sorteia(regras_, totalBet, abaixoDaMeta, sobra, premio, source, true);
}

int SorteioMultiplicador::Sorteia(const Regras& regras, int totalBet, bool abaixoDaMeta,
                                  const Headroom& sobra, int premio, RandomSource& source,
                                  bool registra) {
  auto log = [registra](const char* texto, int valor) {
    if (registra) engine::Debug::Log(texto + std::to_string(valor));
  };
  int r = 0;
  // Small bets are tested first, so at or below the target they draw without asking the headroom.
  if (totalBet <= regras.apostaLivre && abaixoDaMeta) {
    r = source.Next(regras.livres);
    log(regras.logLivre, r);
  } else if (abaixoDaMeta) {
    const int m = Maior(regras.maior, sobra, premio);
    log(regras.logInicio, m);
    // The upper bound is excluded: m = 3 gives 0, 1 or 2, which are the multipliers 1 to 3.
    r = source.Next(m);  // 0 when m is 0 or 1
    log(regras.logFim, r);
  } else {
    // Above the target, neither the size of the bet nor the headroom matters.
    r = source.Next(regras.acimaDaMeta);
    log(regras.logLivre, r);
  }
  return r;
}
