// The table of the parameters answer: 32 fields at their numbers, unique names, the kind the device
// reads each with, and lookup by name.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "operator_link/protocol/ParameterFields.h"

namespace operator_protocol_test {
namespace {

using namespace operator_protocol;
namespace pa = parameters_answer;

// Checks the parameter table from both sides: by position, where each entry's number must equal
// its index, and by name, where the lookup must lead back to that index. The second test relies on
// the first, since it uses field numbers directly as positions to compare names and kinds with a
// list written out by hand. A field that is moved, renamed or given another kind therefore has to
// be changed in that list too.
TEST(ParameterFields, ThirtyTwoFieldsEachAtItsNumberWithAUniqueName) {
  const auto& fields = ParameterFields();
  ASSERT_EQ(fields.size(), 32u);
  // Holds views, not copies, so the names must stay alive while the set is in use.
  std::set<std::string_view> names;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    EXPECT_EQ(fields[i].number, static_cast<int>(i));
    // The second part of insert's result is false when the name is already in the set.
    EXPECT_TRUE(names.insert(fields[i].name).second) << "repeated name " << fields[i].name;
    EXPECT_EQ(ParameterFieldNumber(fields[i].name), static_cast<int>(i)) << fields[i].name;
    EXPECT_FALSE(fields[i].label.empty()) << fields[i].name;
  }
  // The table's name is "dificul"; a longer word that starts with it must not be found.
  EXPECT_FALSE(ParameterFieldNumber("dificuldade").has_value());
}

struct KindCase {
  int field;
  const char* name;
  ParameterKind kind;
};

TEST(ParameterFields, TheDeviceReadsEachFieldAsItsKind) {
  // Entries of kind Unread are given by plain number, and their names are "campo" followed by that
  // number, as in "campo14" for field 14.
  const std::vector<KindCase> cases{
      {pa::kVersion, "versao", ParameterKind::Whole},          {pa::kDificul, "dificul", ParameterKind::Whole},
      {2, "campo2", ParameterKind::Unread},                     {pa::kAcum1Ini, "acum1_ini", ParameterKind::Decimal},
      {pa::kAcum1, "acum1", ParameterKind::Decimal},            {pa::kAcum1Max, "acum1_max", ParameterKind::Decimal},
      {pa::kAcum2Ini, "acum2_ini", ParameterKind::Decimal},     {pa::kAcum2, "acum2", ParameterKind::Decimal},
      {pa::kAcum2Max, "acum2_max", ParameterKind::Decimal},     {pa::kAcum3Ini, "acum3_ini", ParameterKind::Decimal},
      {pa::kAcum3, "acum3", ParameterKind::Decimal},            {pa::kAcum3Max, "acum3_max", ParameterKind::Decimal},
      {pa::kAcuPor, "acupor", ParameterKind::Decimal},          {pa::kDestrava, "destrava", ParameterKind::Whole},
      {14, "campo14", ParameterKind::Unread},                   {22, "campo22", ParameterKind::Unread},
      {pa::kCreditosPorTeclado, "creditos_por_teclado", ParameterKind::Whole},
      {pa::kCentavosBingo, "centavos_bingo", ParameterKind::Whole},
      {25, "campo25", ParameterKind::Unread},                   {28, "campo28", ParameterKind::Unread},
      {pa::kZerarLeitura, "zerar_leitura", ParameterKind::Whole},
      {pa::kMatematicaSlot, "matematica_slot", ParameterKind::Whole},
      {pa::kModoSlot, "modo_slot", ParameterKind::Whole},
  };
  for (const auto& c : cases) {
    // The cast turns the signed field number into an index; this finds the right entry only while
    // number and position agree.
    const auto& field = ParameterFields()[static_cast<std::size_t>(c.field)];
    EXPECT_EQ(field.name, c.name) << "field " << c.field;
    EXPECT_EQ(field.kind, c.kind) << c.name;
  }
}

}  // namespace
}  // namespace operator_protocol_test
