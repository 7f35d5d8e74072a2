// Marks the rules' texts that the window shows in the player's language.
#pragma once

// The translation tools find the texts by this name and file them under `context`, in which the
// window looks them up; the rules use the text as it stands.
#define TRANSLATABLE(context, text) text
