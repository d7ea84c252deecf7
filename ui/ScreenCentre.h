#pragma once

class QWidget;

// Places a window about to open in the middle of the screen's free area, as
// both windows of the game open.
void centreOnScreen(QWidget &window);
