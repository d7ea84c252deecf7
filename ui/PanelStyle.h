// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProxyStyle>

// Qt's own Fusion style for the controls on the panel, the bets and the
// sound switch, which take their colours from the panel alone: a desktop's
// style may tint a checked box from its own colour scheme, dark behind the
// dark mark, and Fusion itself draws a check box's outline lighter under a
// dark scheme after Qt 6.8 (6.11 does).
class PanelStyle final : public QProxyStyle {
    Q_OBJECT

public:
    PanelStyle();
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override;
};
