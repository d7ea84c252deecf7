// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QLabel;
class QPixmap;

// Shows a picture at its own size, keeping the label's top-left corner, as
// a reel does at every frame.
void showPicture(QLabel &label, const QPixmap &picture);
