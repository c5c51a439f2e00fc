// The number texts of the operator screens, made from the exact whole meters (credits, one credit
// is one cent) so that no figure loses a cent however large: the Brazilian currency form
// "R$ 1.234,56" (a negative amount "-R$ 75,00"), the plain number "12345678", and the percentages
// with two decimals and "%" ("25,00%"), or "—" when the share has no finite value.
#pragma once
#include <cstdint>
#include <string>

namespace operator_menu {

// The culture of every text of the operator screens.
inline constexpr const char* kCulture = "PT-BR";
// What a percentage without a finite value shows (its divisor is 0 while its dividend is not).
inline constexpr const char* kSemValor = "—";

// credits ÷ 100 as Brazilian currency: "R$ 0,00", "R$ 123.456,78", "-R$ 75,00".
std::string Moeda(std::int64_t credits);
// The whole number as it is: "0", "12345678", "-5".
std::string Numero(std::int64_t value);
// part ÷ whole × 100 with two decimals and "%" ("25,00%"); "0,00%" when part is 0 (or below), and
// kSemValor when part is 1 or more while whole is 0.
std::string Percentual(std::int64_t part, std::int64_t whole);
// The value with two decimals in the screens' culture, without grouping ("100000,00").
std::string DuasCasas(double value);

}  // namespace operator_menu
