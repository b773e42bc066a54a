#pragma once

class QWidget;

// Shows a window as a top-level window owned by another: it stays above its
// owner, and it stays usable while its owner takes no input. Not modal.
void ShowOwnedWindow(QWidget* window, QWidget* owner);
