// The page the game runs in: its title, its icon, its keyboard after a box, its boxes over the
// game, its hidden tab, and the end of the game, which the page shows itself, since a page's event
// loop never returns.
#pragma once

class QApplication;

// From now on the main window's caption is the page's title and the windows carry the game's
// icon; the main window takes the keyboard back whenever a box closes, as a desktop gives it back
// to the window the box came from, and an open box keeps it after a click beside it; a box open
// is shown over the game (SetBoxOverGame); and the tab hidden is the main window minimised, shown
// again the state it had before.
void FitToPage(QApplication& application);

// The game is over: no timer and no input reaches the program any more, the last picture stays,
// and the page says so in the player's language, with a button that opens a new page.
void ShowEndOnPage(int status);
