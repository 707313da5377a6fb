/*
 * Tests the text helpers that print amounts, counts and dates in Russian words and fixed-width
 * figures on cash documents. None of them touch a database or widgets, so the test runs without an
 * application object. Amount helpers take a WordsVariant: the receipt form ends the words with one
 * space and the expense form with two. Each test function pairs a _data table of inputs and
 * expected strings with a body that calls the helper once per row.
 */
#include <QTest>

#include "documents/money.h"
#include "documents/order_text.h"
#include "documents/words.h"

using namespace zur::documents;

class TestWords : public QObject {
    Q_OBJECT
  private slots:
    void amountInWords_data();
    void amountInWords();
    void numberInWords_data();
    void numberInWords();
    void dateInWords_data();
    void dateInWords();
    void splitAmount_data();
    void splitAmount();
    void amountLine_data();
    void amountLine();
    void dateLines();
    void moneyText_data();
    void moneyText();
};

void TestWords::amountInWords_data() {
    QTest::addColumn<QString>("digits");
    QTest::addColumn<QString>("receipt");
    QTest::addColumn<QString>("expense");
    // Each row gives the digits and one shared spelling. The receipt form expects that spelling
    // plus one space and the expense form plus two.
    const auto row = [](const char* digits, const QString& words) {
        QTest::newRow(digits) << QString::fromUtf8(digits) << words + QStringLiteral(" ")
                              << words + QStringLiteral("  ");
    };
    // Number and currency are always separated by two spaces. The currency word follows the last
    // number: 1 and 21 give СОМ, 2 to 4 СОМА, the rest СОМОВ.
    row("1", "ОДИН  СОМ");
    row("2", "ДВА  СОМА");
    row("5", "ПЯТЬ  СОМОВ");
    // 11 to 14 take СОМОВ even though they end in 1 to 4.
    row("11", "ОДИННАДЦАТЬ  СОМОВ");
    row("12", "ДВЕНАДЦАТЬ  СОМОВ");
    row("21", "ДВАДЦАТЬ ОДИН  СОМ");
    row("100", "СТО  СОМОВ");
    row("111", "СТО ОДИННАДЦАТЬ  СОМОВ");
    row("114", "СТО ЧЕТЫРНАДЦАТЬ  СОМОВ");
    // Thousands are feminine (ОДНА, ДВЕ) while the units stay masculine (ОДИН, ДВА).
    row("1001", "ОДНА ТЫСЯЧА ОДИН  СОМ");
    row("1013", "ОДНА ТЫСЯЧА ТРИНАДЦАТЬ  СОМОВ");
    row("1234", "ОДНА ТЫСЯЧА ДВЕСТИ ТРИДЦАТЬ ЧЕТЫРЕ  СОМА");
    row("1500", "ОДНА ТЫСЯЧА ПЯТЬСОТ  СОМОВ");
    row("2000", "ДВЕ ТЫСЯЧИ  СОМОВ");
    row("5000", "ПЯТЬ ТЫСЯЧ  СОМОВ");
    row("11000", "ОДИННАДЦАТЬ ТЫСЯЧ  СОМОВ");
    row("22002", "ДВАДЦАТЬ ДВЕ ТЫСЯЧИ ДВА  СОМА");
    row("1000000", "ОДИН МИЛЛИОН  СОМОВ");
    row("1000001", "ОДИН МИЛЛИОН ОДИН  СОМ");
    row("2000000", "ДВА МИЛЛИОНА  СОМОВ");
    row("1000000000", "ОДИН МИЛЛИАРД  СОМОВ");
    // Twelve nines, the largest value here, spell out every group from milliards down to units.
    row("999999999999",
        "ДЕВЯТЬСОТ ДЕВЯНОСТО ДЕВЯТЬ МИЛЛИАРДОВ ДЕВЯТЬСОТ ДЕВЯНОСТО ДЕВЯТЬ "
        "МИЛЛИОНОВ ДЕВЯТЬСОТ ДЕВЯНОСТО ДЕВЯТЬ ТЫСЯЧ ДЕВЯТЬСОТ ДЕВЯНОСТО ДЕВЯТЬ  "
        "СОМОВ");
    // Zero, with any number of zeros, is spelled in mixed case with no currency word and no
    // trailing space.
    QTest::newRow("0") << "0"
                       << "Ноль"
                       << "Ноль";
    QTest::newRow("000") << "000"
                         << "Ноль"
                         << "Ноль";
    // An empty digit string gives an empty result in both forms.
    QTest::newRow("empty") << ""
                           << ""
                           << "";
}

void TestWords::amountInWords() {
    QFETCH(QString, digits);
    QFETCH(QString, receipt);
    QFETCH(QString, expense);
    QCOMPARE(amount_in_words(digits, WordsVariant::Receipt), receipt);
    QCOMPARE(amount_in_words(digits, WordsVariant::Expense), expense);
}

// A count of orders: masculine, lower case, the thousands feminine.
void TestWords::numberInWords_data() {
    QTest::addColumn<qlonglong>("number");
    QTest::addColumn<QString>("words");
    QTest::newRow("none") << 0LL << "ноль";
    QTest::newRow("one") << 1LL << "один";
    QTest::newRow("two") << 2LL << "два";
    QTest::newRow("teens") << 11LL << "одиннадцать";
    QTest::newRow("twenty one") << 21LL << "двадцать один";
    QTest::newRow("thousands") << 2001LL << "две тысячи один";
}

void TestWords::numberInWords() {
    QFETCH(qlonglong, number);
    QFETCH(QString, words);
    QCOMPARE(number_in_words(number), words);
}

void TestWords::dateInWords_data() {
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("words");
    // The day keeps its leading zero, the month is in the genitive with a capital, and the year is
    // followed by "года".
    QTest::newRow("march") << "05.03.2016"
                           << "05 Марта 2016 года";
    QTest::newRow("june") << "19.06.2015"
                          << "19 Июня 2015 года";
    QTest::newRow("january") << "01.01.2020"
                             << "01 Января 2020 года";
    QTest::newRow("december") << "31.12.1999"
                              << "31 Декабря 1999 года";
}

void TestWords::dateInWords() {
    QFETCH(QString, date);
    QFETCH(QString, words);
    QCOMPARE(date_in_words(date), words);
}

void TestWords::splitAmount_data() {
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("integer");
    QTest::addColumn<QString>("fraction");
    QTest::newRow("whole") << 1500.0 << "1500"
                           << "00";
    QTest::newRow("cents") << 12.34 << "12"
                           << "34";
    QTest::newRow("one cent") << 1500.01 << "1500"
                              << "01";
    // 0.125 is exact in binary and rounds half up to 13 cents.
    QTest::newRow("half a cent up") << 0.125 << "0"
                                    << "13";
    // Ten digits in the whole part are kept without an exponent.
    QTest::newRow("ten digits") << 9999999999.0 << "9999999999"
                                << "00";
}

void TestWords::splitAmount() {
    QFETCH(double, amount);
    QFETCH(QString, integer);
    QFETCH(QString, fraction);
    const AmountParts parts = split_amount(amount);
    QCOMPARE(parts.integer, integer);
    QCOMPARE(parts.fraction, fraction);
}

void TestWords::amountLine_data() {
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("receipt");
    QTest::addColumn<QString>("expense");
    // The whole part is in words, then the cents as two digits and " т."; the expense form has two
    // spaces before the cents, the receipt form one.
    QTest::newRow("1500") << 1500.0 << "ОДНА ТЫСЯЧА ПЯТЬСОТ  СОМОВ 00 т."
                          << "ОДНА ТЫСЯЧА ПЯТЬСОТ  СОМОВ  00 т.";
    QTest::newRow("21,05") << 21.05 << "ДВАДЦАТЬ ОДИН  СОМ 05 т."
                           << "ДВАДЦАТЬ ОДИН  СОМ  05 т.";
    // Below one som the words are upper-case НОЛЬ with СОМОВ, unlike amount_in_words("0"), which
    // gives "Ноль".
    QTest::newRow("below one som") << 0.5 << "НОЛЬ  СОМОВ 50 т."
                                   << "НОЛЬ  СОМОВ  50 т.";
}

void TestWords::amountLine() {
    QFETCH(double, amount);
    QFETCH(QString, receipt);
    QFETCH(QString, expense);
    QCOMPARE(amount_line(amount, WordsVariant::Receipt), receipt);
    QCOMPARE(amount_line(amount, WordsVariant::Expense), expense);
}

void TestWords::dateLines() {
    const QDateTime paid(QDate(2015, 6, 19), QTime(16, 40));
    // The time comes from the second argument, not from the 16:40 in paid, and the hour has no
    // leading zero.
    QCOMPARE(date_time_line(paid, QTime(9, 5)), QStringLiteral("19 Июня 2015 года 9:05"));
    QCOMPARE(date_time_line(paid, QTime(14, 30)), QStringLiteral("19 Июня 2015 года 14:30"));
    // The short form ends in "г." instead of "года" and has no time.
    QCOMPARE(short_date_line(paid), QStringLiteral("19 Июня 2015 г."));
}

void TestWords::moneyText_data() {
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("text");
    // The text is right-aligned to ten characters with a comma and two decimals.
    QTest::newRow("thousand") << 1000.0 << "   1000,00";
    QTest::newRow("half cent up") << 0.125 << "      0,13";
    // A value wider than ten characters is printed in full, not cut.
    QTest::newRow("wide") << 12345678.9 << "12345678,90";
}

void TestWords::moneyText() {
    QFETCH(double, amount);
    QFETCH(QString, text);
    QCOMPARE(money_text(amount), text);
}

// No QApplication is created, since nothing here needs one.
QTEST_APPLESS_MAIN(TestWords)
#include "test_words.moc"
