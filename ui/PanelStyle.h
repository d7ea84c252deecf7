// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProxyStyle>

// Qt's own Fusion style for the controls on the panel, the bets and the
// sound switch, which take their colours from the panel alone: a desktop's
// style may tint a checked box from its own colour scheme, dark behind the
// dark mark. Where Qt 6.11 draws them otherwise than 6.4 and 6.8, they are
// drawn as there: a check box's outline, which Fusion draws lighter under a
// dark scheme, and a radio button's text, which 6.11 starts a pixel nearer
// its circle.
class PanelStyle final : public QProxyStyle {
    Q_OBJECT

public:
    PanelStyle();
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override;
};
