/*
 * Checks the two cash order forms: TForm4, a receipt order with a counterfoil half, and TForm9, an
 * expense order. Helpers build a TOplataRec and the receipt or expense inputs, and a form is
 * constructed from them. Some tests then change the form through bindFaculty, showCashDesk,
 * showFacultyHeader or setIdentityDocument. Each test checks control texts, the enabled flags,
 * which controls exist, fonts, the laid-out geometry, or the PDF rendered from the form.
 * initTestCase fills demo_ from a freshly built demo SQLite database, and longTextsPrintWhole_data
 * turns demo_ into rows, so the data depends on initTestCase having run first. Checks that read
 * the PDF back are skipped when it cannot be read.
 */
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "documents/document_record.h"
#include "documents/expense_order.h"
#include "documents/receipt_order.h"
#include "embedded/demo.h"
#include "embedded/procedures.h"
#include "platform/db/connection.h"
#include "platform/report/page_check.h"
#include "platform/report/painter.h"
#include "platform/report/text_block.h"
#include "tests/support/pdf_layout.h"
#include "tests/support/pdf_text.h"

using namespace zur::documents;

namespace {

// The time given to every input set as `now`. receiptValues expects the date label to pair the
// record's pay date with this 9:05, not with the record's own 11:20.
const QTime kPrinted(9, 5);

// The baseline record that most tests start from. Its total equals sum1. sum2 defaults to 0, so
// the second-account controls are absent unless a caller passes a sum. The note keeps a '\r'
// before the speciality, and the receipt prints it unchanged.
TOplataRec filledRecord(double sum2 = 0) {
    TOplataRec rec;
    rec.order_no = QStringLiteral("345/2");
    rec.total_sum = 1500;
    rec.sum1 = 1500;
    rec.sum2 = sum2;
    rec.institution_name = QStringLiteral("Кыргызский университет");
    rec.purpose_name = QStringLiteral("Оплата за обучение");
    rec.basis = QStringLiteral("Договор 17");
    rec.payer_name = QStringLiteral("Иванов Иван Иванович");
    rec.account1 = QStringLiteral("142101");
    rec.account2 = QStringLiteral("142102");
    rec.account2_name = QStringLiteral("Фонд развития");
    rec.note = QStringLiteral("2 курс гр.ЭК-21 за 2015-2016 уч. год. \rЭкономика");
    rec.pay_date = QDateTime(QDate(2016, 3, 5), QTime(11, 20));
    return rec;
}

// A record whose overpayment of 500 som goes to 2016-2017.
TOplataRec carryingRecord(double sum2 = 0) {
    // The leading blanks of the amount text are printed as given: transferAnnouncedOnce expects
    // the announced line to begin with the same four blanks.
    TOplataRec rec = filledRecord(sum2);
    rec.next_year_transfer =
        NextYearTransfer{QStringLiteral("    500,00 сом"), QStringLiteral("2016-2017")};
    return rec;
}

// The officials are in head, chief, cashier order, the order longOfficials and expenseValues rely
// on. The receipt prints only the chief and the cashier.
ReceiptInputs receiptInputs() {
    ReceiptInputs in;
    in.faculty_doc_name = QStringLiteral("Экономический факультет");
    in.officials = {QStringLiteral("Асанов А."), QStringLiteral("Бекова Б."),
                    QStringLiteral("Токтоева Т.")};
    in.group_name = QStringLiteral("ЭК-21");
    in.speciality_text = QStringLiteral("Экономика");
    in.now = kPrinted;
    return in;
}

// The expense order takes only the officials and the printing time. An empty Officials list leaves
// its signature names blank, as officialsMissing shows.
ExpenseInputs expenseInputs(const Officials& officials) {
    return {officials, kPrinted};
}

// The controls of the order half and the counterfoil's copies of them.
const QList<QPair<QString, QString>> kCopies = {{"QRLabel19", "QRLabel21"},
                                                {"QRDate_Lbl", "QRDate_Lbl_left"},
                                                {"QR_Sum_Lbl", "QR_Sum_Lbl_left"},
                                                {"QRL_CelNaz", "QRL_CelNaz_left"},
                                                {"QR_Sum2_lbl", "QR_Sum2_lbl_left"},
                                                {"QR_Shet1Lbl", "QR_Shet1Lbl_Left"},
                                                {"QR_StudentLbl", "QR_StudentLbl_Left"},
                                                {"QR_Osnovanie_Lbl", "QR_Osnovanie_Lbl_left"},
                                                {"QRLabel4", "QRLabel8"},
                                                {"QR_Oplata_Lbl", "QR_Oplata_Lbl_left"},
                                                {"QRLabel27", "QRLabel28"},
                                                {"QRLabel24", "QRLabel29"},
                                                {"QRLabel30", "QRLabel33"}};

// These controls exist only when sum2 reaches a cent. The receipt lists them for both halves,
// while the expense order has one half and so three names.
const QStringList kSecondAccountReceipt = {"QR_Shet2NameLbl",  "QRSum_3_Lbl",
                                           "QR_Shet2Lbl",      "QR_Shet2NameLbl_Left",
                                           "QRSum_3_Lbl_left", "QR_Shet2Lbl_Left"};
const QStringList kSecondAccountExpense = {"QR_Shet2NameLbl", "QRSum_3_Lbl", "QR_Shet2Lbl"};

// A text of exactly `length` characters made of `phrase` repeated, as long as a column allows.
QString sized(const char* phrase, int length) {
    // The phrase is appended with a blank after it until the text reaches the length. For
    // sized("ab", 4) the text grows "ab " then "ab ab ", and is then cut to "ab a".
    QString text;
    while (text.size() < length) {
        text += QString::fromUtf8(phrase) + QLatin1Char(' ');
    }
    text.truncate(length);
    // A cut that ends on the separating blank turns it into a period, so the text never ends in a
    // blank. For example, sized("ab", 3) gives "ab " and then "ab.".
    if (text.back().isSpace()) {
        text.back() = QLatin1Char('.');
    }
    return text;
}

// The long texts of a table row by what they go into.
using Texts = QMap<QString, QString>;

// Starts from a record with sum2 = 50, so the second account always prints. Each key present in
// `texts` replaces its field, and any missing key keeps the baseline value.
TOplataRec longRecord(const Texts& texts) {
    TOplataRec rec = filledRecord(50);
    const auto set = [&](const char* key, QString& field) {
        // QMap::value with a default hands back the field's current text when the key is absent,
        // so the assignment leaves that field as it was.
        field = texts.value(QString::fromUtf8(key), field);
    };
    set("payer", rec.payer_name);
    set("basis", rec.basis);
    set("note", rec.note);
    set("purpose", rec.purpose_name);
    set("account2", rec.account2_name);
    set("institution", rec.institution_name);
    // Only a "carried" key makes the record carry an overpayment, always to the same year. A
    // key-less map keeps the record without a transfer.
    if (texts.contains(QStringLiteral("carried"))) {
        rec.next_year_transfer =
            NextYearTransfer{texts.value(QStringLiteral("carried")), QStringLiteral("2016-2017")};
    }
    if (texts.contains(QStringLiteral("total"))) {
        // A total that read_amount cannot parse becomes 0. sum1 follows the total, while sum2
        // stays at 50 from the baseline.
        rec.total_sum = read_amount(texts.value(QStringLiteral("total"))).value_or(0);
        rec.sum1 = rec.total_sum;
    }
    return rec;
}

Officials longOfficials(const Texts& texts) {
    // Each official falls back to the short name used by receiptInputs, in head, chief, cashier
    // order.
    return {texts.value("head", QStringLiteral("Асанов А.")),
            texts.value("chief", QStringLiteral("Бекова Б.")),
            texts.value("cashier", QStringLiteral("Токтоева Т."))};
}

// The page as printed: every text whole at a legible size, nothing on another text or on a rule,
// no word alone on its line (in the page model, and read back from the PDF written to `pdf`), and
// four rules to sign on.
void checkPrinted(const zur::report::Page& page, const QString& pdf) {
    QVERIFY2(page.faults().isEmpty(), qPrintable(page.title() + ":\n" + page.faults().join(u'\n')));
    const zur::report::Layout layout = page.layout();
    for (const zur::report::PlacedText& text : layout.texts) {
        // A placed text may be set smaller than designed, but never below the smaller of its
        // designed size and kLegiblePoints. A control designed under that threshold may therefore
        // keep its own size. The control is looked up by the placed text's name.
        const double designed = page.find(text.name)->font.points;
        QVERIFY2(text.font.points >= qMin(designed, zur::report::kLegiblePoints),
                 qPrintable(text.name));
    }
    // Counts the rules whose pen is under 0.2 and whose length is at least 30. Exactly four of
    // these must be laid out on each page.
    int signatureRules = 0;
    for (const zur::report::PlacedRule& placed : layout.rules) {
        signatureRules += placed.rule.penMm < 0.2 && placed.rule.line.length() >= 30 ? 1 : 0;
    }
    QCOMPARE(signatureRules, 4);
    // The PDF is always written, and it is read back against the page's printed rules only when
    // the environment can read PDFs.
    QVERIFY(zur::report::renderToPdf(page, pdf));
    if (zur::test::can_read_pdf()) {
        const QStringList read = zur::test::pdf_faults(pdf, zur::test::printed_rules(page));
        QVERIFY2(read.isEmpty(), qPrintable(page.title() + ":\n" + read.join(u'\n')));
    }
}

// The first printed line of each of `names`.
QVector<zur::report::TextLine> firstLines(const zur::report::Page& page, const QStringList& names) {
    // A name with no placed text adds a default TextLine, so the result always has one entry per
    // name and callers can index it by position.
    const zur::report::Layout layout = page.layout();
    QVector<zur::report::TextLine> lines;
    for (const QString& name : names) {
        const auto text = std::find_if(layout.texts.begin(), layout.texts.end(),
                                       [&](const auto& placed) { return placed.name == name; });
        lines.append(text == layout.texts.end() ? zur::report::TextLine{} : text->lines.first());
    }
    return lines;
}

// The lines of the texts `names`, in order, one after the other.
QVector<zur::report::TextLine> linesOf(const zur::report::Page& page, const QStringList& names) {
    // Lines are gathered in the order of `names`. If several placed texts share a name, all their
    // lines follow one another in layout order.
    const zur::report::Layout layout = page.layout();
    QVector<zur::report::TextLine> lines;
    for (const QString& name : names) {
        for (const zur::report::PlacedText& text : layout.texts) {
            if (text.name == name) {
                lines += text.lines;
            }
        }
    }
    return lines;
}

}  // namespace

// Each private slot is a test function. QTest runs initTestCase before the others and feeds each
// X_data slot's rows to X.
class TestCashOrders : public QObject {
    Q_OBJECT

    Texts demo_;  // the longest texts of the demo database

  private slots:
    void initTestCase();
    void receiptValues();
    void receiptCounterfoilRepeatsOrder();
    void secondAccount_data();
    void secondAccount();
    void facultyName_data();
    void facultyName();
    void institutionHiddenByFacultyFlag_data();
    void institutionHiddenByFacultyFlag();
    void transferAnnouncedOnce();
    void officialsMissing();
    void expenseValues();
    void expenseCashDeskLine();
    void layoutFitsTheSheet();
    void receiptPdfReadsBack();
    void longTextsPrintWhole_data();
    void longTextsPrintWhole();
    void valuesHangUnderTheirFirstLine_data();
    void valuesHangUnderTheirFirstLine();
    void blockLinesEvenlySpaced();
    void signatureNamesStandAlike_data();
    void signatureNamesStandAlike();
};

// The longest texts of the demo database, and the note a stored receipt makes of them.
void TestCashOrders::initTestCase() {
    zur::embedded::registerProcedures();
    // The temporary directory and the database in it are removed when this function returns. The
    // connection is declared after `dir`, so it is destroyed before the directory is.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("demo.db"));
    zur::embedded::createDemo(path);
    zur::db::Connection connection;
    // The connection string points at the SQLite file just created by createDemo. Procedures are
    // registered before that file is created.
    connection.setConnectionString(QStringLiteral("Data Source=sqlite:") + path);
    connection.open();
    // Fetches the value of `column` with the greatest length from `table`. An empty table gives an
    // empty QVariant, which becomes an empty string that the final loop rejects.
    const auto longest = [&](const char* column, const char* table) {
        return connection
            .queryNative(QStringLiteral("SELECT %1 FROM %2 ORDER BY length(%1) DESC LIMIT 1")
                             .arg(QString::fromUtf8(column), QString::fromUtf8(table)))
            .rows.value(0)
            .value(0)
            .toString();
    };
    // Reads one row of Kassa, whose three columns fill the head, chief and cashier entries in that
    // order.
    const zur::db::ResultSet kassa =
        connection.queryNative(QStringLiteral("SELECT rukov, glavBuh, kasir FROM Kassa LIMIT 1"));
    // The bracketed identifiers [p23-2] and [group] are quoted because of the hyphen and the SQL
    // keyword. "total" is the largest payment formatted by money_text and trimmed of surrounding
    // blanks.
    demo_ = {{"payer", longest("s_fio", "s_fio")},
             {"basis", longest("osnovanie", "Payment")},
             {"purpose", longest("uslugi", "uslugi")},
             {"account2", longest("n_shet2", "shet")},
             {"institution", longest("v2", "Vuz")},
             {"faculty", longest("[p23-2]", "faculty")},
             {"head", kassa.rows.value(0).value(0).toString()},
             {"chief", kassa.rows.value(0).value(1).toString()},
             {"cashier", kassa.rows.value(0).value(2).toString()},
             {"group", longest("p20", "[group]")},
             {"speciality", longest("p25_2", "specialityRR")},
             {"total", money_text(connection
                                      .queryNative(QStringLiteral("SELECT max(p102) FROM "
                                                                  "Payment"))
                                      .rows.value(0)
                                      .value(0)
                                      .toDouble())
                           .trimmed()}};
    // Builds a note in the shape a stored receipt gives it: the group and the speciality joined
    // with a '\r', as in filledRecord's note.
    demo_.insert("note", QStringLiteral("5 курс гр.%1 за 2026-2027 уч. год. \r%2")
                             .arg(demo_.value("group"), demo_.value("speciality")));
    // Every demo value must be non-empty, so each row built from demo_ compares real printed text.
    for (const QString& text : demo_) {
        QVERIFY(!text.isEmpty());
    }
}

void TestCashOrders::receiptValues() {
    // Uses the baseline record and inputs. The expected strings below therefore follow from order
    // number 345/2, a total of 1500 and the chief and cashier from receiptInputs.
    const TForm4 form(filledRecord(), receiptInputs());
    QCOMPARE(form.text("QRLabel1"), QStringLiteral("ПРИХОДНЫЙ КАССОВЫЙ ОРДЕР № 345/2"));
    QCOMPARE(form.text("QRLabel2"),
             QStringLiteral("КВИТАНЦИЯ К ПРИХОДНОМУ КАССОВОМУ ОРДЕРУ № 345/2"));
    QCOMPARE(form.text("QRDate_Lbl"), QStringLiteral("05 Марта 2016 года 9:05"));
    // The amount in words has two blanks before the currency word and one before the fraction.
    // expenseValues shows the expense order putting one blank more before the fraction.
    QCOMPARE(form.text("QR_Oplata_Lbl"), QStringLiteral("ОДНА ТЫСЯЧА ПЯТЬСОТ  СОМОВ 00 т."));
    QCOMPARE(form.text("QR_Sum_Lbl"), QStringLiteral("   1500,00"));
    QCOMPARE(form.text("QRLabel4"), filledRecord().note);
    // On the receipt, QRLabel27 carries the chief and QRLabel24 the cashier. On the expense order,
    // QRLabel24 carries the head instead.
    QCOMPARE(form.text("QRLabel27"), QStringLiteral("Бекова Б."));
    QCOMPARE(form.text("QRLabel24"), QStringLiteral("Токтоева Т."));
    QVERIFY(form.find("QR_Sum_Lbl")->font.bold);
    QVERIFY(!form.find("PayerCaption")->font.bold);
    QCOMPARE(form.find("QRLabel2")->font.points, 9.0);
    QCOMPARE(form.find("QR_StudentLbl_Left")->font.points, 11.0);
    // The counterfoil, as the paper form, has the place of the stamp above its signatures.
    QCOMPARE(form.text("StampPlace_left"), QStringLiteral("М.П."));
    // The 0.01 tolerance absorbs rounding in the placed rectangles.
    QVERIFY(form.find("StampPlace_left")->rect.bottom() <=
            form.find("ChiefCaption_left")->rect.top() + 0.01);
    // Only the counterfoil half has a stamp place.
    QVERIFY(!form.contains("StampPlace"));
}

void TestCashOrders::receiptCounterfoilRepeatsOrder() {
    // The carried overpayment and a sum2 of 150 make the transfer and second-account controls
    // exist, so every pair in kCopies can be compared. The faculty is bound before the comparison.
    TForm4 form(carryingRecord(150), receiptInputs());
    form.bindFaculty(QStringLiteral("Экономический факультет"));
    for (const auto& [order, counterfoil] : kCopies) {
        QVERIFY2(form.contains(order) && form.contains(counterfoil), qPrintable(order));
        QCOMPARE(form.text(counterfoil), form.text(order));
        // Each counterfoil copy must match its order control in both text and enabled state, not
        // in text alone.
        QCOMPARE(form.find(counterfoil)->enabled, form.find(order)->enabled);
    }
    QCOMPARE(form.text("QR_Faculty_lbl_left"), QStringLiteral("Экономический факультет"));
    QCOMPARE(form.text("QR_Faculty_lbl"), QStringLiteral("Экономический факультет"));
}

// The rows straddle the point where sum2 starts to count: 0.004 leaves the second account out,
// while 0.01 brings it in.
void TestCashOrders::secondAccount_data() {
    QTest::addColumn<double>("sum2");
    QTest::addColumn<bool>("shown");
    QTest::newRow("zero") << 0.0 << false;
    QTest::newRow("below half a cent") << 0.004 << false;
    QTest::newRow("cents") << 0.01 << true;
    QTest::newRow("fifty") << 50.0 << true;
}

void TestCashOrders::secondAccount() {
    QFETCH(double, sum2);
    QFETCH(bool, shown);
    // The same sum2 decides the second account on both forms. The receipt checks its six controls
    // and the expense order its three.
    const TForm4 receipt(filledRecord(sum2), receiptInputs());
    for (const QString& name : kSecondAccountReceipt) {
        QVERIFY2(receipt.contains(name) == shown, qPrintable(name));
    }
    const TForm9 expense(filledRecord(sum2), expenseInputs({}));
    for (const QString& name : kSecondAccountExpense) {
        QVERIFY2(expense.contains(name) == shown, qPrintable(name));
    }
    // The first account on the receipt and the sum2 label on the expense order exist whatever sum2
    // is.
    QVERIFY(receipt.contains("QR_Shet1Lbl") && expense.contains("QR_Sum2_lbl"));
}

// The faculty labels are left out when the faculty name equals the institution name, and the rows
// show this comparison ignores case.
void TestCashOrders::facultyName_data() {
    QTest::addColumn<QString>("facultyName");
    QTest::addColumn<bool>("printed");
    QTest::newRow("another name") << "Экономический факультет" << true;
    QTest::newRow("same name") << "Кыргызский университет" << false;
    QTest::newRow("same name in capitals") << "КЫРГЫЗСКИЙ УНИВЕРСИТЕТ" << false;
}

void TestCashOrders::facultyName() {
    QFETCH(QString, facultyName);
    QFETCH(bool, printed);
    ReceiptInputs in = receiptInputs();
    in.faculty_doc_name = facultyName;
    TForm4 form(filledRecord(), in);
    // Whether faculty labels exist is decided at construction from faculty_doc_name. A later
    // bindFaculty on a form without them leaves QR_Faculty_lbl empty.
    QCOMPARE(form.hasFacultyLabels(), printed);
    QCOMPARE(form.contains("QR_Faculty_lbl_left"), printed);
    form.bindFaculty(facultyName);
    QCOMPARE(form.text("QR_Faculty_lbl"), printed ? facultyName : QString());
    // The institution label keeps its text in every row, so hiding the faculty never hides the
    // institution.
    QCOMPARE(form.text("QRLabel19"), filledRecord().institution_name);
}

void TestCashOrders::institutionHiddenByFacultyFlag_data() {
    QTest::addColumn<bool>("rsOpl");
    QTest::newRow("RS_opl 1") << true;
    QTest::newRow("RS_opl 0") << false;
}

void TestCashOrders::institutionHiddenByFacultyFlag() {
    QFETCH(bool, rsOpl);
    ReceiptInputs in = receiptInputs();
    in.rs_opl = rsOpl;
    // rs_opl set to true blanks the institution name on both halves. Set to false, both halves
    // print it.
    const TForm4 form(filledRecord(), in);
    const QString expected = rsOpl ? QString() : filledRecord().institution_name;
    QCOMPARE(form.text("QRLabel19"), expected);
    QCOMPARE(form.text("QRLabel21"), expected);
}

void TestCashOrders::transferAnnouncedOnce() {
    // With a carried overpayment, both transfer lines are enabled. Each reads the amount text
    // followed by the year phrase.
    const TForm4 first(carryingRecord(), receiptInputs());
    const QString line = QStringLiteral("    500,00 сом переводится на 2016-2017 уч.год.");
    for (const char* name : {"QRLabel30", "QRLabel33"}) {
        QVERIFY(first.find(name)->enabled);
        QCOMPARE(first.text(name), line);
    }
    // The note on both halves is replaced by the group and the speciality, joined by '\r', and
    // drops the course and year text of the stored note.
    QCOMPARE(first.text("QRLabel4"), QStringLiteral(" гр.ЭК-21\rЭкономика"));
    QCOMPARE(first.text("QRLabel8"), QStringLiteral(" гр.ЭК-21\rЭкономика"));

    // The next payer's record carries nothing: nothing is announced.
    const TForm4 second(filledRecord(), receiptInputs());
    // A form built from a record without a transfer disables and empties both lines and prints the
    // stored note again. Nothing from the previous form carries over.
    for (const char* name : {"QRLabel30", "QRLabel33"}) {
        QVERIFY(!second.find(name)->enabled);
        QVERIFY(second.text(name).isEmpty());
    }
    QCOMPARE(second.text("QRLabel4"), filledRecord().note);
}

void TestCashOrders::officialsMissing() {
    ReceiptInputs in = receiptInputs();
    in.officials = {};
    const TForm4 receipt(filledRecord(), in);
    // With no officials, the signature controls still exist but are empty, so the halves keep
    // their layout.
    for (const char* name : {"QRLabel27", "QRLabel28", "QRLabel24", "QRLabel29"}) {
        QVERIFY2(receipt.contains(name) && receipt.text(name).isEmpty(), name);
    }
    const TForm9 expense(filledRecord(), expenseInputs({}));
    // On the expense order, the head, chief and cashier go into QRLabel24, QRLabel13 and QRLabel12
    // respectively.
    for (const char* name : {"QRLabel24", "QRLabel13", "QRLabel12"}) {
        QVERIFY2(expense.contains(name) && expense.text(name).isEmpty(), name);
    }
}

void TestCashOrders::expenseValues() {
    const TForm9 form(filledRecord(),
                      expenseInputs({QStringLiteral("Асанов А."), QStringLiteral("Бекова Б."),
                                     QStringLiteral("Токтоева Т.")}));
    QCOMPARE(form.text("QRLabel1"), QStringLiteral("РАСХОДНЫЙ КАССОВЫЙ ОРДЕР № 345/2"));
    // The expense order prints the institution in QRLabel22. QRLabel11 repeats the date without
    // the time.
    QCOMPARE(form.text("QRLabel22"), filledRecord().institution_name);
    QCOMPARE(form.text("QRDate_Lbl"), QStringLiteral("05 Марта 2016 года 9:05"));
    QCOMPARE(form.text("QRLabel11"), QStringLiteral("05 Марта 2016 г."));
    // One blank more before the fraction than on the receipt for the same amount.
    QCOMPARE(form.text("QR_Oplata_Lbl"), QStringLiteral("ОДНА ТЫСЯЧА ПЯТЬСОТ  СОМОВ  00 т."));
    // The received-amount line repeats the amount in words, set in italic.
    QCOMPARE(form.text("QR_Oplata_Lbl2"), form.text("QR_Oplata_Lbl"));
    QCOMPARE(form.text("QR_StudentLbl"), filledRecord().payer_name);
    QCOMPARE(form.text("QRLabel24"), QStringLiteral("Асанов А."));
    QCOMPARE(form.text("QRLabel13"), QStringLiteral("Бекова Б."));
    QCOMPARE(form.text("QRLabel12"), QStringLiteral("Токтоева Т."));
    QVERIFY(form.find("QR_Oplata_Lbl2")->font.italic);
    QVERIFY(!form.contains("QRLabel4"));  // the note is not printed
}

void TestCashOrders::expenseCashDeskLine() {
    // showCashDesk puts the caption "Касса:" in QRLabel25 and the desk name in QR_Faculty_lbl,
    // leaving QRLabel10 empty. setIdentityDocument fills QRLabel23 with the given text.
    TForm9 desk(filledRecord(), expenseInputs({}));
    desk.showCashDesk(QStringLiteral("Касса №1"));
    desk.setIdentityDocument(QStringLiteral("AN1234567 (MKK 50-01) от 01.02.2010 г."));
    QCOMPARE(desk.text("QRLabel25"), QStringLiteral("Касса:"));
    QCOMPARE(desk.text("QR_Faculty_lbl"), QStringLiteral("Касса №1"));
    QVERIFY(desk.text("QRLabel10").isEmpty());
    QCOMPARE(desk.text("QRLabel23"), QStringLiteral("AN1234567 (MKK 50-01) от 01.02.2010 г."));
    // "Касса: Касса №1" reads as one line centred on the sheet, a blank between the two, also
    // where long texts set the order smaller.
    TForm9 small(longRecord({{"basis", sized("Договор о платных образовательных услугах", 200)},
                             {"payer", sized("Абдыкадырова Гульнара Русланбековна", 100)}}),
                 expenseInputs({}));
    small.showCashDesk(QStringLiteral("Касса №1"));
    // The check runs on the short form and on one whose long basis and payer make the order set
    // smaller.
    for (const TForm9* form : {&desk, &small}) {
        const zur::report::Layout layout = form->layout();
        QRectF caption;
        QRectF value;
        for (const zur::report::PlacedText& text : layout.texts) {
            if (text.name == QStringLiteral("QRLabel25")) {
                // Only the first line of each text is measured, since the caption and the desk
                // name are meant to read as one line.
                caption = zur::report::lineBox(text, text.lines.first());
            } else if (text.name == QStringLiteral("QR_Faculty_lbl")) {
                value = zur::report::lineBox(text, text.lines.first());
            }
        }
        // The gap between the caption's end and the value's start must be one blank wide, taken as
        // between 0.5 and 1.6.
        const double blank = value.left() - caption.right();
        QVERIFY2(blank > 0.5 && blank < 1.6, qPrintable(QString::number(blank)));
        // The joint span runs from the caption's left edge to the value's right edge, and its
        // midpoint must lie within 2 of the middle of the area. For a span from 50 to 90, the
        // midpoint is 70, so the area must be between 136 and 144 wide.
        QVERIFY(qAbs((caption.left() + value.right()) / 2 - form->areaMm().width() / 2) < 2);
        QCOMPARE(caption.top(), value.top());
    }

    TForm9 faculty(filledRecord(), expenseInputs({}));
    // showFacultyHeader merges caption and name into QRLabel10, empties QRLabel25 and removes
    // QR_Faculty_lbl altogether.
    faculty.showFacultyHeader(QStringLiteral("Экономический факультет"));
    QVERIFY(faculty.text("QRLabel25").isEmpty());
    QVERIFY(!faculty.contains("QR_Faculty_lbl"));
    QCOMPARE(faculty.text("QRLabel10"), QStringLiteral("Касса: Экономический факультет"));
}

// Short texts, a carried overpayment and both headers of the expense order print sound.
void TestCashOrders::layoutFitsTheSheet() {
    QTemporaryDir dir;
    // The expense orders use the same three officials as the receipts.
    const Officials officials = receiptInputs().officials;
    TForm4 receipt(filledRecord(50), receiptInputs());
    receipt.bindFaculty(receiptInputs().faculty_doc_name);
    TForm4 carrying(carryingRecord(50), receiptInputs());
    TForm9 desk(filledRecord(50), expenseInputs(officials));
    desk.showCashDesk(QStringLiteral("Главная касса"));
    desk.setIdentityDocument(QStringLiteral("AN1234567 (MKK 50-01) от 01.02.2010 г."));
    TForm9 faculty(filledRecord(), expenseInputs(officials));
    faculty.showFacultyHeader(QStringLiteral("Экономический факультет"));
    // The pre-increment names the files 1.pdf to 4.pdf, one per page in list order.
    int index = 0;
    for (const zur::report::Page* page :
         std::initializer_list<const zur::report::Page*>{&receipt, &carrying, &desk, &faculty}) {
        QCOMPARE(page->pageLayout().pageSize().id(), QPageSize::A5);
        QCOMPARE(page->pageLayout().orientation(), QPageLayout::Landscape);
        // QMarginsF takes left, top, right, bottom, so every page has a 5 left margin and 7 on the
        // other sides.
        QCOMPARE(page->pageLayout().margins(), QMarginsF(5, 7, 7, 7));
        checkPrinted(*page, dir.filePath(QStringLiteral("%1.pdf").arg(++index)));
        // A failing QVERIFY inside checkPrinted returns only from the helper. The loop therefore
        // stops itself after the first page that failed.
        if (QTest::currentTestFailed()) {
            return;
        }
    }
}

void TestCashOrders::receiptPdfReadsBack() {
    // Unlike the zur::test helpers, this test calls pdftotext directly and skips when it is not on
    // the PATH.
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty()) {
        QSKIP("pdftotext is not installed");
    }
    const TForm4 form(filledRecord(), receiptInputs());
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("receipt.pdf"));
    QVERIFY(zur::report::renderToPdf(form, pdf));

    QProcess reader;
    // "-raw" keeps the text in content order, and "-" sends it to standard output.
    reader.start(pdftotext, {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
    QVERIFY(reader.waitForFinished(10000));
    // simplified() collapses runs of whitespace, which is why the amount in words is expected with
    // a single blank before the currency word.
    const QString text = QString::fromUtf8(reader.readAllStandardOutput()).simplified();
    QVERIFY2(text.contains(QStringLiteral("ПРИХОДНЫЙ КАССОВЫЙ ОРДЕР № 345/2")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Иванов Иван Иванович")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("ОДНА ТЫСЯЧА ПЯТЬСОТ СОМОВ 00 т.")), qPrintable(text));
}

void TestCashOrders::longTextsPrintWhole_data() {
    // Each row overrides record, input or official texts by key. The `printed` column lists
    // further strings that must also appear.
    QTest::addColumn<Texts>("texts");
    QTest::addColumn<QStringList>("printed");  // besides the texts themselves
    const QString payer = sized("Абдыкадырова Гульнара Русланбековна", 100);
    const QString basis = sized("Договор о платных образовательных услугах от 01.09.2015", 200);
    const QString note = sized("Оплата за 2 курс гр.ЭК-21 за 2015-2016 уч. год. Экономика", 200);
    const QString purpose = sized("Оплата за обучение на подготовительных курсах", 100);
    const QString account2 = QStringLiteral("Фонд развития материально-технической базы ВУЗа");
    // The amount in words for ten nines, expected alongside the figures.
    const QString largest = QStringLiteral(
        "ДЕВЯТЬ МИЛЛИАРДОВ ДЕВЯТЬСОТ ДЕВЯНОСТО ДЕВЯТЬ МИЛЛИОНОВ "
        "ДЕВЯТЬСОТ ДЕВЯНОСТО ДЕВЯТЬ ТЫСЯЧ ДЕВЯТЬСОТ ДЕВЯНОСТО "
        "ДЕВЯТЬ СОМОВ 00 т.");
    // The amount in words for ten eights, which is longer than the one for nines.
    const QString longest = QStringLiteral(
        "ВОСЕМЬ МИЛЛИАРДОВ ВОСЕМЬСОТ ВОСЕМЬДЕСЯТ ВОСЕМЬ "
        "МИЛЛИОНОВ ВОСЕМЬСОТ ВОСЕМЬДЕСЯТ ВОСЕМЬ ТЫСЯЧ "
        "ВОСЕМЬСОТ ВОСЕМЬДЕСЯТ ВОСЕМЬ СОМОВ 00 т.");
    const Texts officials = {{"head", sized("Асанова Айнура Маратовна", 100)},
                             {"chief", sized("Токтогулова Айнура Маратовна", 100)},
                             {"cashier", sized("Бекмуратова Чолпон Асановна", 100)}};
    QTest::newRow("payer of 100 characters") << Texts{{"payer", payer}} << QStringList();
    QTest::newRow("basis and remark of 200 characters")
        << Texts{{"basis", basis}, {"note", note}} << QStringList();
    QTest::newRow("purpose of 100 characters") << Texts{{"purpose", purpose}} << QStringList();
    QTest::newRow("long second account") << Texts{{"account2", account2}} << QStringList();
    QTest::newRow("officials of 100 characters") << officials << QStringList();
    QTest::newRow("the demo's chief accountant")
        << Texts{{"chief", QStringLiteral("Токтогулова Айнура Маратовна")}} << QStringList();
    QTest::newRow("largest amount") << Texts{{"total", QStringLiteral("9999999999,00")}}
                                    << QStringList{QStringLiteral("9999999999,00"), largest};
    QTest::newRow("longest amount in words")
        << Texts{{"total", QStringLiteral("8888888888,00")}}
        << QStringList{QStringLiteral("8888888888,00"), longest};
    // Combines every long text with the longest amount. institution and faculty are stretched to
    // 255 characters.
    Texts all = officials;
    all.insert(
        {{"payer", payer},
         {"basis", basis},
         {"note", note},
         {"purpose", purpose},
         {"account2", account2},
         {"institution", sized("Кыргызский национальный университет имени Ж. Баласагына", 255)},
         {"faculty", sized("Факультет экономики, управления и бизнеса", 255)},
         {"total", QStringLiteral("8888888888,00")}});
    QTest::newRow("every text at its longest") << all << QStringList{longest};
    // The expected line leaves out the leading blanks of the carried amount, so it matches as a
    // substring however those blanks print.
    const QString transfer = QStringLiteral("500,00 сом переводится на 2016-2017 уч.год.");
    QTest::newRow("carried overpayment")
        << Texts{{"carried", QStringLiteral("    500,00 сом")}} << QStringList{transfer};
    Texts carriedLong = all;
    // A carried overpayment prints the group and the speciality instead of the note, so these rows
    // stretch both.
    carriedLong.insert({{"carried", QStringLiteral("8888888888,00 сом")},
                        {"group", sized("ЭК-21-1", 50)},
                        {"speciality", sized("Прикладная информатика (очная)", 255)}});
    QTest::newRow("carried overpayment with every text at its longest")
        << carriedLong
        << QStringList{QStringLiteral("8888888888,00 сом переводится на 2016-2017 уч.год.")};
    // These rows use demo_, which initTestCase filled before this data function runs.
    QTest::newRow("the longest demo values") << demo_ << QStringList();
    Texts demoCarried = demo_;
    // The group and the speciality inserted here are the values demo_ already holds.
    demoCarried.insert({{"carried", QStringLiteral(" 31000,00 сом")},
                        {"group", demo_.value("group")},
                        {"speciality", demo_.value("speciality")}});
    QTest::newRow("the longest demo values with a carried overpayment")
        << demoCarried
        << QStringList{QStringLiteral("31000,00 сом переводится на 2016-2017 уч.год.")};
}

// The counterfoil and the order each print every text whole; so does the expense order.
void TestCashOrders::longTextsPrintWhole() {
    QFETCH(Texts, texts);
    QFETCH(QStringList, printed);
    if (!zur::test::can_read_pdf()) {
        QSKIP("pdftotext is not installed");
    }
    const TOplataRec rec = longRecord(texts);
    ReceiptInputs in = receiptInputs();
    in.officials = longOfficials(texts);
    // A row may override the faculty, group and speciality. Otherwise, the receiptInputs values
    // stay.
    in.faculty_doc_name = texts.value("faculty", in.faculty_doc_name);
    in.group_name = texts.value("group", in.group_name);
    in.speciality_text = texts.value("speciality", in.speciality_text);
    TForm4 receipt(rec, in);
    receipt.bindFaculty(in.faculty_doc_name);
    TForm9 expense(rec, expenseInputs(in.officials));
    // The expense order shows a cash desk, so no faculty text is expected on it.
    expense.showCashDesk(QStringLiteral("Касса №1"));
    QTemporaryDir dir;
    checkPrinted(receipt, dir.filePath("receipt.pdf"));
    checkPrinted(expense, dir.filePath("expense.pdf"));
    // The PDF files read below may be missing or incomplete after a failure, so the test stops
    // here.
    if (QTest::currentTestFailed()) {
        return;
    }
    // The counterfoil is the left part of the sheet, the order the right.
    const QString counterfoil = zur::test::pdf_text(dir.filePath("receipt.pdf"), 0, 91);
    const QString order = zur::test::pdf_text(dir.filePath("receipt.pdf"), 91);
    const QString expenseText = zur::test::pdf_text(dir.filePath("expense.pdf"));
    const bool carried = texts.contains(QStringLiteral("carried"));
    for (const QString& key : texts.keys()) {
        // Each expected text is passed through zur::test::normalised before it is searched for in
        // the extracted text.
        const QString text = zur::test::normalised(texts.value(key));
        // The receipt names no head; the total is checked as it prints, in figures and words; a
        // carried overpayment prints the group and the speciality in place of the note.
        if (key != QStringLiteral("total") && key != QStringLiteral("head") &&
            !(carried && key == QStringLiteral("note"))) {
            QVERIFY2(order.contains(text), qPrintable(key + " on the order: " + order));
            QVERIFY2(counterfoil.contains(text),
                     qPrintable(key + " on the counterfoil: " + counterfoil));
        }
        // The expense order must print every key except the note, the faculty, the transfer, the
        // group and the speciality. It must not print any of those five, so the check runs both
        // ways.
        const bool onExpense =
            !QStringList{"note", "faculty", "carried", "group", "speciality"}.contains(key);
        QVERIFY2(expenseText.contains(text) == onExpense,
                 qPrintable(key + " on the expense order: " + expenseText));
    }
    for (const QString& text : printed) {
        QVERIFY2(order.contains(text), qPrintable(text + " on the order: " + order));
        QVERIFY2(counterfoil.contains(text), qPrintable(text + " on the counterfoil"));
        // The extra strings must be on the expense order exactly when nothing is carried. In the
        // carried rows they are the transfer line, which only the receipt prints.
        QVERIFY2(expenseText.contains(text) != carried, qPrintable(text + " on the expense order"));
    }
}

using Pairs = QList<QPair<QString, QString>>;

void TestCashOrders::valuesHangUnderTheirFirstLine_data() {
    QTest::addColumn<bool>("receipt");
    // Each row lists value controls with their captions for one half of one form.
    QTest::addColumn<Pairs>("values");  // a value and its caption
    QTest::newRow("receipt order") << true
                                   << Pairs{{"QR_StudentLbl", "PayerCaption"},
                                            {"QR_Osnovanie_Lbl", "BasisCaption"},
                                            {"QRLabel4", "NoteCaption"},
                                            {"QR_Oplata_Lbl", "WordsCaption"}};
    QTest::newRow("counterfoil") << true
                                 << Pairs{{"QR_StudentLbl_Left", "PayerCaption_left"},
                                          {"QR_Osnovanie_Lbl_left", "BasisCaption_left"},
                                          {"QRLabel8", "NoteCaption_left"},
                                          {"QR_Oplata_Lbl_left", "WordsCaption_left"}};
    QTest::newRow("expense order") << false
                                   << Pairs{{"QR_StudentLbl", "RecipientCaption"},
                                            {"QR_Osnovanie_Lbl", "BasisCaption"},
                                            {"QR_Oplata_Lbl", "WordsCaption"},
                                            {"QR_Oplata_Lbl2", "ReceivedCaption"}};
}

// A value that wraps goes on under its own first line, right of its caption, never under it.
void TestCashOrders::valuesHangUnderTheirFirstLine() {
    QFETCH(bool, receipt);
    QFETCH(Pairs, values);
    // The long payer, basis and note and the long total in words make every listed value wrap onto
    // more lines.
    const TOplataRec rec =
        longRecord({{"payer", sized("Абдыкадырова Гульнара Русланбековна", 100)},
                    {"basis", sized("Договор о платных образовательных услугах", 200)},
                    {"note", sized("Оплата за 2 курс гр.ЭК-21 за 2015-2016 уч. год.", 200)},
                    {"total", QStringLiteral("8888888888,00")}});
    const TForm4 receiptForm(rec, receiptInputs());
    const TForm9 expenseForm(rec, expenseInputs({}));
    // Picks the receipt or the expense form by the row's flag. The cast gives both branches of the
    // conditional the same type.
    const zur::report::Page& page =
        receipt ? static_cast<const zur::report::Page&>(receiptForm) : expenseForm;
    const zur::report::Layout layout = page.layout();
    const auto placed = [&](const QString& name) {
        return *std::find_if(layout.texts.begin(), layout.texts.end(),
                             [&](const auto& text) { return text.name == name; });
    };
    for (const auto& [valueName, captionName] : values) {
        const zur::report::PlacedText value = placed(valueName);
        const zur::report::PlacedText caption = placed(captionName);
        // A value that does not wrap would pass the line checks trivially, so at least two lines
        // are required.
        QVERIFY2(value.lines.size() > 1, qPrintable(valueName));
        const double captionEnd = zur::report::lineBox(caption, caption.lines.first()).right();
        for (const zur::report::TextLine& line : value.lines) {
            const QRectF box = zur::report::lineBox(value, line);
            // Every line of the value starts at the same left edge as its first line, and that
            // edge lies right of the end of the caption's first line.
            QCOMPARE(box.left(), value.lines.first().rect.left());
            QVERIFY2(box.left() > captionEnd, qPrintable(valueName + ": " + line.text));
        }
    }
}

// The lines of one block follow each other at one pitch: the payer, the basis and the note with
// the transfer line of a carried overpayment, on both halves; the signature lines of the
// expense order.
void TestCashOrders::blockLinesEvenlySpaced() {
    TOplataRec rec = carryingRecord(50);
    // The payer is doubled and the basis stretched to 120 characters so that both wrap. The
    // transfer line joins the note block.
    rec.payer_name = QStringLiteral("Рахманов Мирлан Русланович Рахманов Мирлан Русланович");
    rec.basis = sized("Договор о платных образовательных услугах", 120);
    const TForm4 receipt(rec, receiptInputs());
    TForm9 expense(rec, expenseInputs(receiptInputs().officials));
    expense.setIdentityDocument(QStringLiteral("AN1234567 (MKK 50-01) от 01.02.2010 г."));
    // Each entry gives a page, the designed point size of the block and the names whose lines make
    // one block. The order half is designed at 13 points and the counterfoil at 11.
    const QList<std::tuple<const zur::report::Page*, double, QStringList>> blocks = {
        {&receipt, 13, {"QR_StudentLbl", "QR_Osnovanie_Lbl", "QRLabel4", "QRLabel30"}},
        {&receipt, 11, {"QR_StudentLbl_Left", "QR_Osnovanie_Lbl_left", "QRLabel8", "QRLabel33"}},
        {&expense, 13, {"QR_StudentLbl", "QR_Osnovanie_Lbl", "NoteCaption"}},
        {&expense,
         13,
         {"HeadCaption", "ChiefCaption", "ReceivedCaption", "SignDateCaption", "DocumentCaption",
          "CashierCaption"}}};
    for (const auto& [page, points, names] : blocks) {
        const QVector<zur::report::TextLine> lines = linesOf(*page, names);
        // Each name must contribute at least one line.
        QCOMPARE(lines.size() >= names.size(), true);
        // A half set smaller to fit its box keeps its lines at the smaller pitch.
        const double pitch = lines.first().rect.height();
        // The block's pitch is taken from its first line's height. It may be smaller than the
        // pitch for the designed size, never larger.
        QVERIFY(pitch <= zur::report::linePitchMm(points) + 0.01);
        for (int i = 1; i < lines.size(); ++i) {
            // Each line's top must be the previous line's top plus the pitch, also where one text
            // ends and the next begins. With a pitch of 5, the tops run 0, 5, 10, and so on.
            QVERIFY2(qAbs(lines[i].rect.top() - lines[i - 1].rect.top() - pitch) < 0.01,
                     qPrintable(names.join(u',') + ": " + lines[i].text));
        }
    }
}

void TestCashOrders::signatureNamesStandAlike_data() {
    QTest::addColumn<Officials>("officials");
    // Rows with the short names, names stretched to 100 characters and short names again, so the
    // rule holds whether or not a name wraps.
    QTest::newRow("the demo's officials") << receiptInputs().officials;
    QTest::newRow("officials of 100 characters") << Officials{
        sized("Асанова Айнура Маратовна", 100), sized("Токтогулова Айнура Маратовна", 100),
        sized("Бекмуратова Чолпон Асановна", 100)};
    QTest::newRow("short names") << Officials{
        QStringLiteral("Асанов А."), QStringLiteral("Бекова Б."), QStringLiteral("Токтоева Т.")};
}

// Every signer's name of an order stands alike: on its caption's base line after the rule, or
// for every name of the order on the line under its rule, where the rule begins.
void TestCashOrders::signatureNamesStandAlike() {
    QFETCH(Officials, officials);
    ReceiptInputs in = receiptInputs();
    in.officials = officials;
    const TForm4 receipt(filledRecord(), in);
    const TForm9 expense(filledRecord(), expenseInputs(officials));
    // The two receipt entries are the order half and the counterfoil, each with chief and cashier.
    // The expense entry signs with the head, chief and cashier.
    const QList<std::pair<const zur::report::Page*, Pairs>> orders = {
        {&receipt, {{"QRLabel27", "ChiefCaption"}, {"QRLabel24", "CashierCaption"}}},
        {&receipt, {{"QRLabel28", "ChiefCaption_left"}, {"QRLabel29", "CashierCaption_left"}}},
        {&expense,
         {{"QRLabel24", "HeadCaption"},
          {"QRLabel13", "ChiefCaption"},
          {"QRLabel12", "CashierCaption"}}}};
    for (const auto& [page, signatures] : orders) {
        QSet<double> drops;  // how far under its caption's line each name stands
        QSet<double> lefts;
        for (const auto& [name, caption] : signatures) {
            const auto lines = firstLines(*page, {name, caption});
            // Drops and left edges are rounded to hundredths so that float noise does not count as
            // a second position. For example, 4.999 becomes qRound(499.9) = 500, then 5.0.
            drops.insert(qRound((lines[0].rect.top() - lines[1].rect.top()) * 100) / 100.0);
            lefts.insert(qRound(lines[0].rect.left() * 100) / 100.0);
        }
        QCOMPARE(drops.size(), 1);
        const double drop = *drops.begin();
        const double pitch = firstLines(*page, {signatures[0].second})[0].rect.height();
        // The one drop must be either zero, on the caption's line, or one line pitch of the first
        // caption, on the next line.
        QVERIFY2(drop == 0 || qAbs(drop - pitch) < 0.02, qPrintable(QString::number(drop)));
        QCOMPARE(lefts.size(), 1);
    }
}

// QTEST_MAIN supplies main(). The moc include is needed because this Q_OBJECT class is declared in
// the .cpp file.
QTEST_MAIN(TestCashOrders)
#include "test_cash_orders.moc"
