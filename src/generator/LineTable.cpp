// The evaluation's line table and the placement table of jackpot releases.
#include "generator/LineTable.h"

namespace slotmath {
namespace {

constexpr std::array<FiveCellLine, kFiveCellLines> kFiveCell = {{
    {1, {2, 5, 8, 11, 14}},   {2, {1, 4, 7, 10, 13}},   {3, {3, 6, 9, 12, 15}},
    {4, {1, 5, 9, 11, 13}},   {5, {3, 5, 7, 11, 15}},   {6, {1, 4, 8, 12, 15}},
    {7, {3, 6, 8, 10, 13}},   {8, {2, 6, 9, 12, 14}},   {9, {2, 4, 7, 10, 14}},
    {10, {2, 4, 8, 12, 14}},  {11, {2, 6, 8, 10, 14}},  {12, {3, 5, 7, 10, 13}},
    {13, {1, 5, 9, 12, 15}},  {14, {1, 4, 7, 11, 15}},  {15, {3, 6, 9, 11, 13}},
    {16, {1, 4, 7, 10, 14}},  {17, {3, 6, 9, 12, 14}},  {18, {2, 4, 7, 10, 13}},
    {19, {2, 6, 9, 12, 15}},  {20, {3, 5, 8, 11, 13}},  {26, {1, 5, 8, 12, 14}},
    {27, {2, 5, 9, 11, 14}},  {28, {2, 5, 7, 11, 14}},  {29, {2, 4, 8, 11, 14}},
    {30, {1, 5, 8, 11, 15}},
}};

// Entry c belongs to reel c: its number is 21 + c and its positions run from 3c + 1 to 3c + 3, so
// reel 3 has 10, 11, 12.
constexpr std::array<ColumnLine, 5> kColumns = {{
    {21, {1, 2, 3}}, {22, {4, 5, 6}}, {23, {7, 8, 9}}, {24, {10, 11, 12}}, {25, {13, 14, 15}},
}};

// Same cells as lines 1, 5, 7, 10, 15 and 20.
constexpr std::array<std::array<int, 5>, kPlacementRows> kPlacement = {{
    {2, 5, 8, 11, 14},
    {3, 5, 7, 11, 15},
    {3, 6, 8, 10, 13},
    {2, 4, 8, 12, 14},
    {3, 6, 9, 11, 13},
    {3, 5, 8, 11, 13},
}};

}  // namespace

const std::array<FiveCellLine, kFiveCellLines>& FiveCellLines() { return kFiveCell; }

const std::array<ColumnLine, 5>& ColumnLines() { return kColumns; }

const std::array<std::array<int, 5>, kPlacementRows>& PlacementTable() { return kPlacement; }

}  // namespace slotmath
