// The program's two modal boxes: the error dialog with Yes and No, and the plain message box.
#pragma once

#include <string_view>

class TForm;

enum class TModalResult {
    mrYes,
    mrNo,
    mrCancel,  // closed some other way: the close button, Escape
};

// Both boxes belong to `owner` and run a nested event loop until answered: timers keep firing,
// while the owner's own keyboard and mouse events are held back. Texts are UTF-8; a CR LF ends
// a line.

// Caption "Error", the error icon, the text, and the buttons Yes and No, which Y and N answer
// in every language besides their accelerators.
TModalResult ShowErrorDialog(TForm& owner, std::string_view text);
// The caption, the text and an OK button.
void ShowMessageBox(TForm& owner, std::string_view caption, std::string_view text);
