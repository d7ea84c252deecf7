#include "Form2.h"

#include "AboutText.h"
#include "GameFonts.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>

Form2::Form2()
    : FixedWindow(QStringLiteral("About : The Quorvel Slots"), QStringLiteral(":/art/about-icon.png"),
                  QStringLiteral(":/art/about-background.png"), {299, 199}),
      Text1(new QPlainTextEdit(this)),
      Command1(new QPushButton(QStringLiteral("Okay"), this))
{
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(16, 48, 265, 129);
    Text1->setFont(GameFonts::arial(6.75));
    Text1->setReadOnly(true);
    Text1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    QPalette palette = Text1->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    Text1->setPalette(palette);
    // The text box shows line breaks, not the carriage returns that end them.
    Text1->setPlainText(QString::fromLatin1(AboutText.data(), qsizetype(AboutText.size()))
                            .remove(QLatin1Char('\r')));

    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(208, 144, 65, 25);
    Command1->setFont(GameFonts::sansSerif(8.25));
    // Neither Enter nor Escape presses it.
    Command1->setAutoDefault(false);
    Command1->setDefault(false);
    Command1->raise();
    connect(Command1, &QPushButton::clicked, this, &Form2::Command1_Click);

    setTabOrder(Text1, Command1);
    Text1->setFocus();
}

void Form2::Command1_Click()
{
    close();
}

void Form2::showEvent(QShowEvent *event)
{
    FixedWindow::showEvent(event);
    // The line break that ends the last line opens an empty line below it,
    // which the box would offer to scroll to. Scrolling is offered only when
    // the text itself does not fit inside the box's frame; by now the box
    // has its font and lays its lines out as they will show.
    QTextBlock lastLine = Text1->document()->lastBlock();
    if (lastLine.text().isEmpty() && lastLine.previous().isValid())
        lastLine = lastLine.previous();
    const bool fits = Text1->cursorRect(QTextCursor(lastLine)).bottom() < Text1->contentsRect().height();
    Text1->setVerticalScrollBarPolicy(fits ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
}
