// SPDX-License-Identifier: GPL-3.0-or-later

#include "AboutTextBox.h"

#include <QGuiApplication>
#include <QTextDocument>
#include <QTextOption>

namespace {

// Between the lines' start and a control lying over the box.
constexpr int ClearOfControl = 4;

} // namespace

AboutTextBox::AboutTextBox(const QString &text, QWidget *parent)
    : QPlainTextEdit(parent)
{
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Text, Qt::black);
    // The margin kept clear of a control is the box's too.
    colours.setColor(QPalette::Window, Qt::white);
    setPalette(colours);
    setAutoFillBackground(true);
    // A plain text box aligns its lines by the box, not by their direction,
    // so it is told which side they start at.
    const Qt::LayoutDirection direction = QGuiApplication::layoutDirection();
    setLayoutDirection(direction);
    QTextOption lines = document()->defaultTextOption();
    lines.setTextDirection(direction);
    lines.setAlignment(direction == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft);
    document()->setDefaultTextOption(lines);
    setPlainText(text);
}

void AboutTextBox::keepClearOf(const QWidget &control)
{
    if (layoutDirection() == Qt::RightToLeft)
        setViewportMargins(0, 0, geometry().right() - control.geometry().left() + ClearOfControl, 0);
}
