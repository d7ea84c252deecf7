// SPDX-License-Identifier: GPL-3.0-or-later

#include "AboutWindow.h"

#include "AboutText.h"
#include "GameFonts.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>

AboutWindow::AboutWindow()
    : FixedWindow(QStringLiteral("About : The Quorvel Slots"), QStringLiteral(":/art/about-icon.png"),
                  QStringLiteral(":/art/about-background.png"), {299, 199}),
      aboutText_(new QPlainTextEdit(this)),
      okayButton_(new QPushButton(QStringLiteral("Okay"), this))
{
    aboutText_->setObjectName(QStringLiteral("aboutText"));
    aboutText_->setGeometry(16, 48, 265, 129);
    aboutText_->setFont(GameFonts::arial(6.75));
    aboutText_->setReadOnly(true);
    aboutText_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    aboutText_->setLineWrapMode(QPlainTextEdit::NoWrap);
    QPalette palette = aboutText_->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    aboutText_->setPalette(palette);
    // The text box shows line breaks, not the carriage returns that end them.
    aboutText_->setPlainText(QString::fromLatin1(AboutText)
                            .remove(QLatin1Char('\r')));

    okayButton_->setObjectName(QStringLiteral("okayButton"));
    okayButton_->setGeometry(208, 144, 65, 25);
    okayButton_->setFont(GameFonts::sansSerif(8.25));
    // Neither Enter nor Escape presses it.
    okayButton_->setAutoDefault(false);
    okayButton_->setDefault(false);
    okayButton_->raise();
    connect(okayButton_, &QPushButton::clicked, this, &AboutWindow::close);

    setTabOrder(aboutText_, okayButton_);
    aboutText_->setFocus();
}

void AboutWindow::showEvent(QShowEvent *event)
{
    FixedWindow::showEvent(event);
    // The line break that ends the last line opens an empty line below it,
    // which the box would offer to scroll to. Scrolling is offered only when
    // the text itself does not fit inside the box's frame; by now the box
    // has its font and lays its lines out as they will show.
    QTextBlock lastLine = aboutText_->document()->lastBlock();
    if (lastLine.text().isEmpty() && lastLine.previous().isValid())
        lastLine = lastLine.previous();
    const bool fits = aboutText_->cursorRect(QTextCursor(lastLine)).bottom() < aboutText_->contentsRect().height();
    aboutText_->setVerticalScrollBarPolicy(fits ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
}
