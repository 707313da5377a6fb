// The indexes of lookup lists give what a pass over every row would: the first row whose text
// begins with the typed text, and the first row of a key, on lists in order and out of it.

#include "platform/ui/list_index.h"

#include <QtTest>

using namespace zur::ui;

namespace {

// The reference answer: a plain pass from the top that returns the first row whose text starts
// with the prefix, ignoring letter case, and -1 when none does, so an empty list always gives -1.
int scanPrefix(const QStringList& texts, const QString& prefix) {
    for (int row = 0; row < texts.size(); ++row) {
        if (texts[row].startsWith(prefix, Qt::CaseInsensitive)) {
            return row;
        }
    }
    return -1;
}

// Every beginning of every text, in both letter cases, and texts no row begins with.
QStringList typedTexts(const QStringList& texts) {
    // Fixed probes searched on every list; on the empty list they are the only searches and each
    // must give -1, while on the other lists the single letters can match a row.
    QStringList typed{QStringLiteral("щщ"), QStringLiteral("zz"), QStringLiteral(" "),
                      QStringLiteral("А"), QStringLiteral("ё")};
    for (const QString& text : texts) {
        // Lengths start at 1, so the empty prefix is never searched; each beginning comes as
        // written and in upper and lower case, so the index must ignore letter case as the scan
        // does.
        for (qsizetype length = 1; length <= text.size(); ++length) {
            typed << text.left(length) << text.left(length).toUpper()
                  << text.left(length).toLower();
        }
        // The whole text and one letter more: a beginning that only a longer row could match.
        typed << text + QStringLiteral("я");
    }
    return typed;
}

}  // namespace

class TestListIndex : public QObject {
    Q_OBJECT

  private slots:
    void prefixSearchFindsWhatAScanFinds_data() {
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("in order, letter case mixed") << QStringList{
            "Андреев Антон", "ЁЖИКОВ", "иваненко Пётр", "Иванов Иван", "ИВАНОВ Иван", "Петров",
            "Петров Пётр",   "як",     "ЯКОВЛЕВ Яков"};
        // Equal texts out of order: the scan returns the earliest, so "Петров" must give row 0,
        // not row 9.
        QTest::newRow("out of order, equal texts")
            << QStringList{"Петров",   "Иванов Б",  "иванов А", "Сидоров", "ИВАНОВ В",
                           "Иванов Б", "Абдыкеров", "Zimmer",   "abc",     "Петров"};
        QTest::newRow("long equal beginnings, letter case after them")
            << QStringList{"Иванов Иван (1.2.2000)",
                           "иванов Иван (10.2.2000)",
                           "Иванов иванА",
                           "ИВАНОВ ИВАНБ",
                           "Иванова",
                           QString::fromUtf8("Ли \U00010428"),
                           QString::fromUtf8("Ли \U00010400б"),
                           QString::fromUtf8("ли \U00010429")};
        QTest::newRow("descending") << QStringList{"Яковлев", "Петров", "Иванов", "Андреев"};
        QTest::newRow("one row") << QStringList{"Иванов"};
        QTest::newRow("empty") << QStringList{};
    }

    void prefixSearchFindsWhatAScanFinds() {
        QFETCH(QStringList, texts);
        PrefixSearch search;
        int reads = 0;
        // The index reads rows only through this function, which counts each call in reads.
        search.reset(int(texts.size()), [&](int row) {
            ++reads;
            return texts[row];
        });
        for (const QString& typed : typedTexts(texts)) {
            QCOMPARE(search.find(typed), scanPrefix(texts, typed));
        }
        // Later searches read a few rows each, not the list.
        reads = 0;
        QCOMPARE(search.find(QStringLiteral("Иванов")), scanPrefix(texts, "Иванов"));
        QVERIFY2(reads <= 2 * 8, qPrintable(QString::number(reads)));
    }

    void keyIndexFindsTheFirstRow_data() {
        QTest::addColumn<QVariantList>("keys");
        QTest::addColumn<QVariant>("key");
        QTest::addColumn<int>("row");
        // The keys are of mixed types: row 0 a long long 7, row 1 an int 3, row 2 the text "5",
        // row 3 null, row 4 a long long 3, row 5 2.5, row 6 a name, row 7 the double 5.0.
        const QVariantList keys{QVariant(7LL), QVariant(3),   QVariant("5"),      QVariant(),
                                QVariant(3LL), QVariant(2.5), QVariant("Иванов"), QVariant(5.0)};
        QTest::newRow("a number") << keys << QVariant(7) << 0;
        // A long long 3 finds the int 3 at row 1 before the equal key at row 4.
        QTest::newRow("equal keys: the first") << keys << QVariant(3LL) << 1;
        QTest::newRow("digits meet a number") << keys << QVariant(5) << 2;
        QTest::newRow("a whole double meets digits") << keys << QVariant(5.0) << 2;
        QTest::newRow("a fraction") << keys << QVariant(2.5) << 5;
        QTest::newRow("a text") << keys << QVariant("Иванов") << 6;
        QTest::newRow("digits as text") << keys << QVariant("7") << 0;
        QTest::newRow("none") << keys << QVariant(8) << -1;
        // A null key finds nothing, though row 3 holds a null.
        QTest::newRow("null") << keys << QVariant() << -1;
        QTest::newRow("another text") << keys << QVariant("Петров") << -1;
    }

    void keyIndexFindsTheFirstRow() {
        QFETCH(QVariantList, keys);
        QFETCH(QVariant, key);
        QFETCH(int, row);
        KeyIndex index;
        index.reset(int(keys.size()), [&](int at) { return keys[at]; });
        QCOMPARE(index.find(key), row);  // before the index: one pass over the rows
        QCOMPARE(index.find(key), row);  // through the index
        // Resetting drops what the earlier searches built, and prepare builds the index before any
        // search: a third way that must give the same answer.
        index.reset(int(keys.size()), [&](int at) { return keys[at]; });
        index.prepare();
        QCOMPARE(index.find(key), row);
    }
};

QTEST_GUILESS_MAIN(TestListIndex)
#include "tst_list_index.moc"
