// The printed student card of a student of five years whose speciality and purposes wrap in
// their columns: rows grow at the table's type size, nothing overlaps, read back from the PDF.

#include <QTemporaryDir>
#include <QTest>

#include "card/card_document.h"
#include "platform/report/painter.h"
#include "platform/report/text_block.h"
#include "tests/support/pdf_layout.h"
#include "tests/support/pdf_text.h"

using namespace zur;

namespace {

// The speciality is long enough to wrap in its column, which the line-count checks below rely on;
// it is also counted in the PDF text, so every row must print it whole.
const QString kSpeciality =
    QStringLiteral("Прикладная информатика в экономике и управлении предприятием (очная)");
const QString kPurpose =
    QStringLiteral("Оплата за обучение по договору о платных образовательных услугах (контракт)");

// Builds a result set whose columns carry only their names; the values of each row must follow the
// order of `columns`, because the card's tables find cells by field name.
db::ResultSet resultOf(const QStringList& columns, const QVector<QVector<QVariant>>& rows) {
    db::ResultSet result;
    for (const QString& column : columns) {
        result.columns.append({column, {}});
    }
    result.rows = rows;
    return result;
}

// Five academic years of contract lines and payments, and a refund.
card::CardContents fiveYears() {
    QVector<QVector<QVariant>> lines;
    QVector<QVector<QVariant>> payments;
    // Each year index 0..4 gives one contract line and one payment. For example, index 2 gives "3
    // курс", contract 32000, paid 15000, remainder 17000 and order number 102.
    for (int year = 0; year < 5; ++year) {
        const QString course = QStringLiteral("%1 курс").arg(year + 1);
        const QString years = QStringLiteral("%1-%2").arg(2022 + year).arg(2023 + year);
        lines.append({QStringLiteral("ПИ-22-1"), course, years, 30000.0 + year * 1000, 15000.0,
                      15000.0 + year * 1000, kSpeciality});
        // The payment values follow the order given to resultOf for the payments table below:
        // purpose, course, order number, academic year, date, sum, kind of payment and speciality.
        payments.append({kPurpose, course, 100 + year, years,
                         QDateTime(QDate(2022 + year, 9, 15), QTime(14, 40)), 15000.0,
                         QStringLiteral("Наличными"), kSpeciality});
    }
    card::CardContents card;
    card.heading = QStringLiteral("Карточка студента");
    card.person = QStringLiteral("Рахманов Мирлан Русланович");
    // Each table has a name, a caption, its columns (header, field, optional alignment and cell
    // kind) and its rows. Texts are placed as "<table>.<row>.<field>", the names the test looks
    // up.
    card.tables = {
        {QStringLiteral("lines"),
         QStringLiteral("Договор"),
         {{QStringLiteral("Группа"), QStringLiteral("p20")},
          {QStringLiteral("Курс"), QStringLiteral("p22")},
          {QStringLiteral("Уч. Год"), QStringLiteral("p32")},
          {QStringLiteral("Контракт"), QStringLiteral("p106"), report::Align::Right,
           card::CellKind::Money},
          {QStringLiteral("Оплатил"), QStringLiteral("sum_opl"), report::Align::Right,
           card::CellKind::Money},
          {QStringLiteral("Остаток"), QStringLiteral("ost_sum"), report::Align::Right,
           card::CellKind::Money},
          {QStringLiteral("Специальность"), QStringLiteral("p25_2")}},
         resultOf({"p20", "p22", "p32", "p106", "sum_opl", "ost_sum", "p25_2"}, lines)},
        {QStringLiteral("payments"),
         QStringLiteral("Оплаты"),
         {{QStringLiteral("Целевое назначение"), QStringLiteral("uslugi")},
          {QStringLiteral("Курс"), QStringLiteral("p22")},
          {QStringLiteral("№ ордера"), QStringLiteral("p104"), report::Align::Right},
          {QStringLiteral("Уч. Год"), QStringLiteral("p32")},
          {QStringLiteral("Дата"), QStringLiteral("p103"), report::Align::Centre,
           card::CellKind::Date},
          {QStringLiteral("Оплатил"), QStringLiteral("p102"), report::Align::Right,
           card::CellKind::Money},
          {QStringLiteral("Вид оплаты"), QStringLiteral("p105")},
          {QStringLiteral("Специальность"), QStringLiteral("p25_2")}},
         resultOf({"uslugi", "p22", "p104", "p32", "p103", "p102", "p105", "p25_2"}, payments)}};
    return card;
}

}  // namespace

class TestCardDocument : public QObject {
    Q_OBJECT
  private slots:
    void fiveYearsWithWrappingSpecialities();
};

void TestCardDocument::fiveYearsWithWrappingSpecialities() {
    const auto document = card::card_document(fiveYears());
    // Everything must fit on one page, since only the first page's layout is examined.
    QCOMPARE(document->pageCount(), 1);
    const report::Page& page = document->pages().front();
    QVERIFY2(page.faults().isEmpty(), qPrintable(page.faults().join(u'\n')));
    const report::Layout layout = page.layout();
    // Dereferences the find_if result unchecked, so every name asked for must be among the placed
    // texts.
    const auto placed = [&](const QString& name) -> const report::PlacedText& {
        return *std::find_if(layout.texts.begin(), layout.texts.end(),
                             [&](const report::PlacedText& text) { return text.name == name; });
    };
    // For both tables, the speciality of each of the five rows must wrap, be set at 9 points and
    // be followed by the next row without overlap.
    for (const QString& table : {QStringLiteral("lines"), QStringLiteral("payments")}) {
        for (int row = 0; row < 5; ++row) {
            const report::PlacedText& speciality =
                placed(QStringLiteral("%1.%2.p25_2").arg(table).arg(row));
            QVERIFY2(speciality.lines.size() > 1, qPrintable(table));
            QCOMPARE(speciality.font.points, 9.0);
            // Consecutive wrapped lines must sit exactly one 9-point line pitch apart, so a row
            // grows by the table's type size for each extra line.
            for (int i = 1; i < speciality.lines.size(); ++i) {
                QVERIFY(qAbs(speciality.lines[i].rect.top() - speciality.lines[i - 1].rect.top() -
                             report::linePitchMm(9)) < 1e-6);
            }
            // The row under it starts below its last line.
            if (row < 4) {
                const report::PlacedText& next =
                    placed(QStringLiteral("%1.%2.p25_2").arg(table).arg(row + 1));
                // A row that did not grow with its wrapped text would start above the bottom of
                // the previous row's last line.
                QVERIFY(next.rect.top() > speciality.lines.last().rect.bottom());
            }
        }
        // Amounts stay on one line in a column as wide as they are.
        QCOMPARE(placed(QStringLiteral("%1.0.%2").arg(
                            table, table == QStringLiteral("lines") ? "p106" : "p102"))
                     .lines.size(),
                 1);
    }
    // The layout checks above need no external tool; only the read-back from the PDF needs
    // pdftotext.
    if (!test::can_read_pdf()) {
        QSKIP("pdftotext is not installed");
    }
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("card.pdf"));
    QVERIFY(report::renderToPdf(*document, pdf));
    const QStringList faults = test::pdf_faults(pdf, test::printed_rules(*document));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    const QString text = test::pdf_text(pdf);
    // Ten matches: the speciality appears once in each of the five rows of both tables.
    QCOMPARE(text.count(test::normalised(kSpeciality)), 10);
    // The date of the fifth year's payment (index 4, September 15), printed by the Date cell kind.
    QVERIFY(text.contains(QStringLiteral("15.09.2026")));
}

QTEST_MAIN(TestCardDocument)
#include "test_card_document.moc"
