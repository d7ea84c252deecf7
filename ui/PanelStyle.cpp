// SPDX-License-Identifier: GPL-3.0-or-later

#include "PanelStyle.h"

#include <QGuiApplication>
#include <QStyleFactory>
#include <QStyleHints>
#include <QStyleOptionButton>
#include <QWidget>

PanelStyle::PanelStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
}

void PanelStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                               const QWidget *widget) const
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 9, 0)
    const auto *box = qstyleoption_cast<const QStyleOptionButton *>(option);
    if (element == PE_IndicatorCheckBox && box
        && QGuiApplication::styleHints()->colorScheme() == Qt::ColorScheme::Dark) {
        // Fusion 6.11 outlines the box in the window's colour darkened 140 %,
        // then lightened 240 % under a dark scheme and 110 % under a light
        // one: a window colour darker by the difference gives the light
        // scheme's outline.
        const QColor outline = box->palette.window().color().darker(140).lighter(110);
        QStyleOptionButton light(*box);
        light.palette.setColor(QPalette::Window, outline.darker(240).lighter(140));
        QProxyStyle::drawPrimitive(element, &light, painter, widget);
        return;
    }
#endif
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void PanelStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                             const QWidget *widget) const
{
    const auto *text = qstyleoption_cast<const QStyleOptionButton *>(option);
    if (element != CE_RadioButtonLabel || !text || !widget) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // The text a spacing after the whole circle, in the button's own box.
    QStyleOptionButton button(*text);
    button.rect = widget->rect();
    const QRect circle = visualRect(button.direction, button.rect,
                                    subElementRect(SE_RadioButtonIndicator, &button, widget));
    const int spacing = pixelMetric(PM_RadioButtonLabelSpacing, &button, widget);
    const QRect box(circle.left() + circle.width() + spacing, button.rect.y(),
                    button.rect.width() - circle.width() - spacing, button.rect.height());
    QStyleOptionButton placed(*text);
    placed.rect = visualRect(button.direction, button.rect, box);
    QProxyStyle::drawControl(element, &placed, painter, widget);
}
