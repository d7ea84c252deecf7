// SPDX-License-Identifier: GPL-3.0-or-later

#include "EventLog.h"
#include "GameLanguage.h"
#include "GameProcess.h"
#include "MachineWindow.h"
#include "PayRules.h"
#include "RecordingFatalErrors.h"
#include "RecordingSoundPlayer.h"
#include "ScreenPixels.h"

#include <QDir>
#include <QGlyphRun>
#include <QLabel>
#include <QPainter>
#include <QRawFont>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>

#include <algorithm>
#include <limits>
#include <memory>

// Each script as its readers expect it, on the screen: the real game in the
// language under the test's X server, and each caption of its window and a
// pull's result set beside the same words drawn here by Qt's text engine
// with the same faces,
// the right way and the wrong ways a game might draw them: letters left
// unjoined or unshaped, a right-to-left line run left to right.
class ScriptsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void eachLineIsDrawnAsItsReadersExpect_data();
    void eachLineIsDrawnAsItsReadersExpect();

private:
    // The line's text as the screen shows it, checked against the words
    // drawn here; the wrong ways of drawing them it was told from are kept.
    void verifyDrawn(const QImage &screen, QLabel &line, const QString &text, QSet<QString> &wrongWaysSeen);

    QLocale startingLocale_;
    EventLog sounds_;
    RecordingFatalErrors fatal_;
};

namespace {

constexpr int SettledWithinMs = 10000;
// Pixels further apart than this on a channel are told apart by the eye.
constexpr int VisibleLevels = 48;

const QStringList Captions{QStringLiteral("youHaveCaption"), QStringLiteral("creditsCaption"),
                           QStringLiteral("jackpotCaption"), QStringLiteral("jackpotCreditsCaption"),
                           QStringLiteral("betCaption")};

int visiblyDiffering(const QImage &one, const QImage &other)
{
    int differing = 0;
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x) {
            const QRgb a = one.pixel(x, y);
            const QRgb b = other.pixel(x, y);
            differing += std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                   std::abs(qBlue(a) - qBlue(b))})
                > VisibleLevels;
        }
    return differing;
}

// The words as a line of the window draws them, over what lies behind it: centred at
// the top of its box and run the given way; where a script's ink would
// reach out of the box, moved just inside it. The ink's height is checked
// against the box beside this.
QImage drawnLine(const QImage &behind, const QLabel &line, const QString &text, Qt::LayoutDirection direction)
{
    QImage picture = behind.copy();
    QPainter painter(&picture);
    painter.setFont(line.font());
    painter.setPen(line.palette().color(QPalette::WindowText));
    const QFontMetrics metrics(line.font());
    const QRect box(QPoint(0, 0), line.size());
    const int flags = Qt::AlignHCenter | Qt::AlignTop
        | (direction == Qt::RightToLeft ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight);
    const QRect laidOut = metrics.boundingRect(box, flags, text);
    const QRect ink = metrics.tightBoundingRect(text).translated(laidOut.left(), laidOut.top() + metrics.ascent());
    const int shift = ink.top() < box.top() ? box.top() - ink.top()
        : ink.bottom() > box.bottom()       ? box.bottom() - ink.bottom()
                                            : 0;
    painter.drawText(box.translated(0, shift), flags, text);
    return picture;
}

// What lies behind a line of the window: the window drawn without its text.
QImage behindOf(QLabel &line)
{
    const QString text = line.text();
    line.setText(QString());
    const QImage behind = ScreenPixels::of(line.window()->grab(line.geometry()).toImage());
    line.setText(text);
    return behind;
}

// The same letters kept from joining or forming a cluster: a zero-width
// non-joiner between every two.
QString apart(const QString &text)
{
    QString separated;
    for (const QChar character : text) {
        if (!separated.isEmpty())
            separated += QChar(0x200C);
        separated += character;
    }
    return separated;
}

bool hasLetterOf(const QString &text, QChar::Script script)
{
    return std::any_of(text.cbegin(), text.cend(), [script](QChar c) { return c.script() == script; });
}

// What Qt's shaping draws for the text in the caption's faces: a glyph no
// face has is drawn as a box ("tofu"), and a vowel sign left without its
// letter gets a dotted circle.
QStringList missingOrBrokenGlyphs(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList found;
    for (const QGlyphRun &run : layout.glyphRuns()) {
        const QList<quint32> glyphs = run.glyphIndexes();
        const quint32 dottedCircle = run.rawFont().glyphIndexesForString(QStringLiteral("\u25CC")).value(0);
        if (glyphs.contains(0u))
            found << QStringLiteral("a glyph %1 has not").arg(run.rawFont().familyName());
        if (dottedCircle != 0 && glyphs.contains(dottedCircle))
            found << QStringLiteral("a dotted circle from %1").arg(run.rawFont().familyName());
    }
    return found;
}

} // namespace

void ScriptsTest::initTestCase()
{
    // The game reads its pictures from the folder it runs in.
    QVERIFY(QDir::setCurrent(QStringLiteral(QUORVELS_ASSETS_DIR)));
    startingLocale_ = QLocale();
}

void ScriptsTest::cleanup()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        delete window;
    QLocale::setDefault(startingLocale_);
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

void ScriptsTest::eachLineIsDrawnAsItsReadersExpect_data()
{
    // CMake runs each row in a process of its own.
    QTest::addColumn<QString>("language");
    for (const char *language : {"zh_CN", "zh_TW", "ja", "ko", "ar", "he", "hi", "vi"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

void ScriptsTest::eachLineIsDrawnAsItsReadersExpect()
{
    QFETCH(QString, language);

    QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("LANGUAGE"), language);
    GameProcess::run(QStringLiteral("xdotool"), {"mousemove", "0", "0"});
    GameProcess game(GameProcess::builtGame(), QStringLiteral(QUORVELS_ASSETS_DIR), environment);
    QVERIFY2(game.start(), "the game's window did not appear");
    const QImage screen = ScreenPixels::of(GameProcess::settledShot(game.window(), SettledWithinMs));
    QVERIFY2(!screen.isNull(), "the window kept changing, or could not be taken");
    // The result of a pull, whichever it was, is found below among the
    // messages the pay rules give. Both shots are taken before the window
    // made here stands over the game's.
    QVERIFY(game.pullAndWatch().stillAfterwards);
    const QImage afterPull = ScreenPixels::of(GameProcess::settledShot(game.window(), SettledWithinMs));
    QVERIFY2(!afterPull.isNull(), "the window kept changing after the pull");

    // Here the same language, as the game takes it from the desktop: its
    // words, its faces and the way it runs.
    GameLanguage spoken{QLocale(language)};
    QCOMPARE(spoken.name(), language);
    spoken.install();
    auto *window = new MachineWindow(std::make_unique<RecordingSoundPlayer>(sounds_), fatal_);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(screen.size(), window->size());

    QSet<QString> wrongWaysSeen;
    for (const QString &name : Captions) {
        auto *caption = window->findChild<QLabel *>(name);
        QVERIFY2(caption, qPrintable(name));
        verifyDrawn(screen, *caption, caption->text(), wrongWaysSeen);
        if (QTest::currentTestFailed())
            return;
    }

    // Of every message the pay rules give at a bet of 1, the one the
    // screen showed after the pull.
    auto *message = window->findChild<QLabel *>(QStringLiteral("message"));
    QStringList messages;
    for (int one = 1; one <= 6; ++one)
        for (int two = 1; two <= 6; ++two)
            for (int three = 1; three <= 6; ++three) {
                const PayRule rule = findPayRule(SymbolCode(one), SymbolCode(two), SymbolCode(three));
                const int amount = rule.payout == Payout::PerBet ? creditChange(rule, 1, 50) : -1;
                messages << QCoreApplication::translate("Result", rule.message, nullptr, amount);
            }
    messages.removeDuplicates();
    const QImage behindMessage = behindOf(*message);
    const QImage shownMessage = afterPull.copy(message->geometry());
    QString result;
    int closest = std::numeric_limits<int>::max();
    for (const QString &text : std::as_const(messages)) {
        const QImage right =
            drawnLine(behindMessage, *message, text, text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
        if (const int differing = visiblyDiffering(shownMessage, right); differing < closest) {
            closest = differing;
            result = text;
        }
    }
    QVERIFY(!result.isEmpty());
    verifyDrawn(afterPull, *message, result, wrongWaysSeen);
    if (QTest::currentTestFailed())
        return;

    // Some line of the language tells each wrong way from the right one.
    if (spoken.locale().textDirection() == Qt::RightToLeft)
        QVERIFY(wrongWaysSeen.contains(QStringLiteral("left to right")));
    if (spoken.locale().script() == QLocale::ArabicScript)
        QVERIFY(wrongWaysSeen.contains(QStringLiteral("with its letters unjoined")));
    if (spoken.locale().script() == QLocale::DevanagariScript)
        QVERIFY(wrongWaysSeen.contains(QStringLiteral("with its clusters unshaped")));
}

void ScriptsTest::verifyDrawn(const QImage &screen, QLabel &line, const QString &text, QSet<QString> &wrongWaysSeen)
{
    const QRect box = line.geometry();
    const QString where = QStringLiteral("%1 \"%2\"").arg(line.objectName(), text);

    const QStringList broken = missingOrBrokenGlyphs(text, line.font());
    QVERIFY2(broken.isEmpty(), qPrintable(where + QStringLiteral(": ") + broken.join(QStringLiteral(", "))));
    const int inkHeight = QFontMetrics(line.font()).tightBoundingRect(text).height();
    QVERIFY2(inkHeight <= box.height(),
             qPrintable(where + QStringLiteral(": its ink is %1 px high in %2").arg(inkHeight).arg(box.height())));

    const QImage behind = behindOf(line);
    const QImage shown = screen.copy(box);
    const Qt::LayoutDirection direction = text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    const QImage right = drawnLine(behind, line, text, direction);
    const int fromRight = visiblyDiffering(shown, right);
    // Where a line meets its neighbour's ink, the two overlap in the other
    // order here.
    QVERIFY2(fromRight <= box.width() / 4,
             qPrintable(QStringLiteral("%1 differs in %2 pixels from the words drawn by Qt").arg(where).arg(fromRight)));
    QVERIFY2(visiblyDiffering(shown, behind) > 4 * fromRight, qPrintable(where + QStringLiteral(" is not drawn")));

    QList<std::pair<QString, QImage>> wrong;
    if (direction == Qt::RightToLeft)
        wrong << std::pair{QStringLiteral("left to right"), drawnLine(behind, line, text, Qt::LeftToRight)};
    if (hasLetterOf(text, QChar::Script_Arabic))
        wrong << std::pair{QStringLiteral("with its letters unjoined"), drawnLine(behind, line, apart(text), direction)};
    if (hasLetterOf(text, QChar::Script_Devanagari))
        wrong << std::pair{QStringLiteral("with its clusters unshaped"), drawnLine(behind, line, apart(text), direction)};
    for (const auto &[how, image] : std::as_const(wrong)) {
        // A line of one word may look the same either way (Arabic words
        // alone run as well left to right); a longer one does not.
        if (visiblyDiffering(right, image) <= 4 * fromRight)
            continue;
        wrongWaysSeen << how;
        QVERIFY2(visiblyDiffering(shown, image) > 2 * fromRight, qPrintable(QStringLiteral("%1 is drawn %2").arg(where, how)));
    }
}

QTEST_MAIN(ScriptsTest)
#include "tst_scripts.moc"
