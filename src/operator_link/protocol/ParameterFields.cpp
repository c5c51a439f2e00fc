// The table of the parameters answer.
#include "operator_link/protocol/ParameterFields.h"

namespace operator_protocol {
namespace {

using K = ParameterKind;

// Ties each field number of the parameters answer to its name, kind and label in one fixed table.
// Lookups use the same array both ways: by index from number to field, and by a scan from name to
// number. Indexing is right only while row i carries number i, so compile-time checks stop the
// build when a row is out of place. The table is constexpr and its names and labels are string
// literals, so references and views taken from it stay valid for the whole run.
constexpr std::array<ParameterField, parameters_answer::kFieldCount> kFields{{
    {0, "versao", K::Whole, "Versão do conjunto"},
    {1, "dificul", K::Whole, "Retorno alvo (%)"},
    {2, "campo2", K::Unread, "Não lido"},
    {3, "acum1_ini", K::Decimal, "Acumulado 1: valor inicial"},
    {4, "acum1", K::Decimal, "Acumulado 1: valor atual"},
    {5, "acum1_max", K::Decimal, "Acumulado 1: teto"},
    {6, "acum2_ini", K::Decimal, "Acumulado 2: valor inicial"},
    {7, "acum2", K::Decimal, "Acumulado 2: valor atual"},
    {8, "acum2_max", K::Decimal, "Acumulado 2: teto"},
    {9, "acum3_ini", K::Decimal, "Acumulado 3: valor inicial"},
    {10, "acum3", K::Decimal, "Acumulado 3: valor atual"},
    {11, "acum3_max", K::Decimal, "Acumulado 3: teto"},
    {12, "acupor", K::Decimal, "Contribuição aos acumulados (%)"},
    {13, "destrava", K::Whole, "Ordem de liberação"},
    {14, "campo14", K::Unread, "Não lido"},
    {15, "campo15", K::Unread, "Não lido"},
    {16, "campo16", K::Unread, "Não lido"},
    {17, "campo17", K::Unread, "Não lido"},
    {18, "campo18", K::Unread, "Não lido"},
    {19, "campo19", K::Unread, "Não lido"},
    {20, "campo20", K::Unread, "Não lido"},
    {21, "campo21", K::Unread, "Não lido"},
    {22, "campo22", K::Unread, "Não lido"},
    {23, "creditos_por_teclado", K::Whole, "Crédito pelo teclado (1 sim)"},
    {24, "centavos_bingo", K::Whole, "Centavos por crédito"},
    {25, "campo25", K::Unread, "Não lido"},
    {26, "campo26", K::Unread, "Não lido"},
    {27, "campo27", K::Unread, "Não lido"},
    {28, "campo28", K::Unread, "Não lido"},
    {29, "zerar_leitura", K::Whole, "Zerar leitura (1 pede)"},
    {30, "matematica_slot", K::Whole, "Matemática do bônus"},
    {31, "modo_slot", K::Whole, "Modo do slot"},
}};

// Swapping rows 4 and 5, for example, puts number 5 at i = 4, so this returns false and the build
// stops.
constexpr bool NumbersMatchPositions() {
  for (std::size_t i = 0; i < kFields.size(); ++i)
    if (kFields[i].number != static_cast<int>(i)) return false;
  return true;
}
static_assert(NumbersMatchPositions(), "every field sits at the position of its number");
// The number check looks at positions only, so two swapped names with their numbers in order would
// pass it; these asserts also tie a constant to its row's name.
static_assert(kFields[parameters_answer::kDestrava].name == "destrava");
static_assert(kFields[parameters_answer::kZerarLeitura].name == "zerar_leitura");
static_assert(kFields[parameters_answer::kModoSlot].name == "modo_slot");

}  // namespace

const std::array<ParameterField, parameters_answer::kFieldCount>& ParameterFields() { return kFields; }

// The match is exact, including case: "dificul" gives 1, "Dificul" gives nullopt.
std::optional<int> ParameterFieldNumber(std::string_view name) {
  for (const auto& field : kFields)
    if (field.name == name) return field.number;
  return std::nullopt;
}

}  // namespace operator_protocol
