// Acting on a modal message box from inside the nested event loop it runs.
#pragma once

#include <QMessageBox>
#include <functional>

// Runs `action` on the modal box once one is open; a test fails if none opens.
void WhenBoxOpens(std::function<void(QMessageBox&)> action);
