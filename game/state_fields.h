// The game state's fields one by one, from the lists in game.h, for whoever must see every one of
// them: the reset, the check values and the tests.
#pragma once

#include "game/game.h"

// visit(name, field, fresh) for each field of one part, in the order of its check value.
#define GAME_VISIT_PLAYER_FIELD(type, name, fresh) visit("player." #name, player.name, fresh);
#define GAME_VISIT_FIELD(type, name, fresh) visit(#name, name, fresh);

template <class TVisit>
void ForEachPlayerField(TVisit&& visit) {
    GAME_PLAYER_FIELDS(GAME_VISIT_PLAYER_FIELD)
}

template <class TVisit>
void ForEachCounter(TVisit&& visit) {
    GAME_COUNTERS(GAME_VISIT_FIELD)
}

template <class TVisit>
void ForEachClock(TVisit&& visit) {
    GAME_CLOCKS(GAME_VISIT_FIELD)
}

template <class TVisit>
void ForEachFlag(TVisit&& visit) {
    GAME_FLAGS(GAME_VISIT_FIELD)
}

// visit(name, field) for each field of a pool's record, in the order of its check value.
#define GAME_VISIT_RECORD_FIELD(type, name) visit(#name, record.name);

template <class TVisit>
void ForEachField(Tbullet& record, TVisit&& visit) {
    GAME_BULLET_FIELDS(GAME_VISIT_RECORD_FIELD)
}

template <class TVisit>
void ForEachField(Tmonster& record, TVisit&& visit) {
    GAME_MONSTER_FIELDS(GAME_VISIT_RECORD_FIELD)
}

#undef GAME_VISIT_PLAYER_FIELD
#undef GAME_VISIT_FIELD
#undef GAME_VISIT_RECORD_FIELD
