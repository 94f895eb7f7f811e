#pragma once
// Where the quiz window's answer boxes and their tick and cross marks stand on
// the quiz picture (top-left corners, picture pixels). The window itself takes
// its places from quiz/kestrom.ui; tests/test_pictures.cpp checks the window
// against the drawn picture, so a box moved in either place fails there.
#include <QPoint>

#include <array>

namespace quizplaces {

inline constexpr int kBoxSize = 27;
inline constexpr int kMarkSize = 13;

inline constexpr std::array<QPoint, 10> kBoxes = {{{277, 1}, {356, 1}, {404, 1}, {491, 2}, {710, 151},
                                                   {710, 270}, {710, 387}, {10, 387}, {10, 342}, {163, 1}}};
inline constexpr std::array<QPoint, 10> kTicks = {{{309, 6}, {386, 7}, {435, 7}, {521, 8}, {740, 161},
                                                   {740, 276}, {738, 393}, {17, 417}, {18, 369}, {195, 5}}};
inline constexpr std::array<QPoint, 10> kCrosses = {{{309, 7}, {386, 5}, {435, 6}, {521, 8}, {740, 161},
                                                     {740, 276}, {738, 393}, {18, 417}, {18, 369}, {197, 5}}};

} // namespace quizplaces
