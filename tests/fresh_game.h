// What a fresh game holds, in one table that the tests of the set-up and of a new game share.
#pragma once

#include <initializer_list>
#include <string_view>
#include <utility>

// Expects every counter, clock and flag of the game and every field of the player to hold what a
// new game sets, but the fields named in `otherwise`, which must hold the value given there.
void ExpectFreshGame(std::initializer_list<std::pair<std::string_view, double>> otherwise = {});
