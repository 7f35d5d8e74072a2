// The fonts the game names, as fonts installed on this system.
#pragma once

#include <QFont>
#include <cstdint>
#include <string_view>

// A font of the named face at a size in points. The game names Windows system faces; where
// the system lacks one (as Linux does), it is replaced by its installed look-alike (the table is
// in fonts.cpp), and any other name goes to the font system as it is. Points count at the 96 dots per inch of the desktop the game was made
// for, so a text has the same size in field pixels on every screen. A face that is not
// installed is named once on standard error; the game goes on without it.
QFont LookAlikeFont(std::string_view name, std::int32_t points);
