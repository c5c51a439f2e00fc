// The 32 fields of the parameters answer: number, name and kind of each. Names are the ones the
// stand-in server's commands and console use ("dificul", "acum1_ini", ...); the fields the device
// does not read are named "campoN" and travel as text.
#pragma once
#include <array>
#include <optional>
#include <string_view>

namespace operator_protocol {

// How a parameters field is read by the device.
enum class ParameterKind {
  Whole,    // signed 32-bit whole number
  Decimal,  // decimal with "." as separator
  Unread,   // not read; any text without "#"
};

// One field of the parameters answer.
struct ParameterField {
  int number;              // 0 to 31
  std::string_view name;   // "versao", "dificul", "acum1_ini", ..., "campo14", ...
  ParameterKind kind;
  std::string_view label;  // what it means, for the console ("Retorno alvo (%)")
};

// Field numbers the device reads.
namespace parameters_answer {
inline constexpr int kFieldCount = 32;
inline constexpr int kVersion = 0;
inline constexpr int kDificul = 1;
inline constexpr int kAcum1Ini = 3, kAcum1 = 4, kAcum1Max = 5;
inline constexpr int kAcum2Ini = 6, kAcum2 = 7, kAcum2Max = 8;
inline constexpr int kAcum3Ini = 9, kAcum3 = 10, kAcum3Max = 11;
inline constexpr int kAcuPor = 12;
inline constexpr int kDestrava = 13;
inline constexpr int kCreditosPorTeclado = 23;  // 1 allows credit entry from the keyboard
inline constexpr int kCentavosBingo = 24;
inline constexpr int kZerarLeitura = 29;        // 1 asks for a reset of the money meters
inline constexpr int kMatematicaSlot = 30;
inline constexpr int kModoSlot = 31;
}  // namespace parameters_answer

// Every field, by number (index = field number).
const std::array<ParameterField, parameters_answer::kFieldCount>& ParameterFields();

// The number of the field with this name; nullopt for an unknown name.
std::optional<int> ParameterFieldNumber(std::string_view name);

}  // namespace operator_protocol
