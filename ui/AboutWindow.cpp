// SPDX-License-Identifier: GPL-3.0-or-later

#include "AboutWindow.h"

#include "AboutText.h"
#include "AboutTextBox.h"
#include "GameFonts.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTextBlock>

namespace {

// The About text in the player's language. The text box shows line breaks,
// not the carriage returns that end the lines.
QString translatedAboutText()
{
    const auto translated = [](const char *words) {
        // The empty line is no text of its own for the translators.
        return *words ? QCoreApplication::translate("AboutText", words) : QString();
    };
    return aboutText(translated, QString::fromLatin1(AboutIndent.data(), qsizetype(AboutIndent.size())),
                     QStringLiteral("\n"));
}

} // namespace

AboutWindow::AboutWindow()
    //: The About window's title, as the machine has always had it.
    : FixedWindow(tr("About : The Quorvel Slots"), QStringLiteral(":/art/about-icon.png"),
                  QStringLiteral(":/art/about-background.png"), {299, 199}),
      aboutText_(new AboutTextBox(translatedAboutText(), this)),
      //: The button that closes the About window: 65 px wide, 8.25 pt.
      okayButton_(new QPushButton(tr("Okay"), this))
{
    aboutText_->setObjectName(QStringLiteral("aboutText"));
    aboutText_->setGeometry(16, 48, 265, 129);
    aboutText_->setFont(GameFonts::arial(6.75));

    okayButton_->setObjectName(QStringLiteral("okayButton"));
    okayButton_->setGeometry(208, 144, 65, 25);
    okayButton_->setFont(GameFonts::sansSerif(8.25));
    // Neither Enter nor Escape presses it.
    okayButton_->setAutoDefault(false);
    okayButton_->setDefault(false);
    okayButton_->raise();
    aboutText_->keepClearOf(*okayButton_);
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
