// SPDX-License-Identifier: GPL-3.0-or-later

#include "AboutWindowOdds.h"

#include <QTest>

#include <optional>

Q_DECLARE_METATYPE(Result)
Q_DECLARE_METATYPE(std::optional<int>)

// The sheet sets the About window's odds beside the true ones, read from the
// window's own text; these are the figures that text prints.
class PrintedOddsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sheetReadsWhatTheAboutWindowPrints_data();
    void sheetReadsWhatTheAboutWindowPrints();
};

void PrintedOddsTest::sheetReadsWhatTheAboutWindowPrints_data()
{
    QTest::addColumn<Result>("result");
    QTest::addColumn<std::optional<int>>("odds");
    QTest::newRow("three Tuppets") << Result::TripleTuppets << std::optional<int>(52);
    QTest::newRow("three Pelas") << Result::TriplePelas << std::optional<int>(52);
    QTest::newRow("three Vorlas") << Result::TripleVorlas << std::optional<int>(125);
    QTest::newRow("three Dovos") << Result::TripleDovos << std::optional<int>(421);
    QTest::newRow("three Grunos") << Result::TripleGrunos << std::optional<int>(3325);
    QTest::newRow("two Grunos") << Result::TwoGrunos << std::optional<int>(75);
    QTest::newRow("three Ogglesby are not printed") << Result::TripleOgglesby << std::optional<int>();
    QTest::newRow("a loss is not printed") << Result::Loss << std::optional<int>();
}

void PrintedOddsTest::sheetReadsWhatTheAboutWindowPrints()
{
    QFETCH(Result, result);
    QFETCH(std::optional<int>, odds);
    QCOMPARE(aboutWindowOdds(result), odds);
}

QTEST_APPLESS_MAIN(PrintedOddsTest)
#include "tst_printedodds.moc"
