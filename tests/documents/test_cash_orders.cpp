#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "documents/document_record.h"
#include "documents/expense_order.h"
#include "documents/receipt_order.h"
#include "platform/report/painter.h"
#include "tests/support/pdf_text.h"

using namespace zur::documents;

namespace {

const QTime kPrinted(9, 5);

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
    TOplataRec rec = filledRecord(sum2);
    rec.next_year_transfer =
        NextYearTransfer{QStringLiteral("    500,00 сом"), QStringLiteral("2016-2017")};
    return rec;
}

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

const QStringList kSecondAccountReceipt = {"QR_Shet2NameLbl",  "QRSum_3_Lbl",
                                           "QR_Shet2Lbl",      "QR_Shet2NameLbl_Left",
                                           "QRSum_3_Lbl_left", "QR_Shet2Lbl_Left"};
const QStringList kSecondAccountExpense = {"QR_Shet2NameLbl", "QRSum_3_Lbl", "QR_Shet2Lbl"};

// Texts that may share a place because the caller shows only one of them.
bool alternatives(const QString& a, const QString& b) {
    const QStringList header = {"QRLabel10", "QRLabel25", "QR_Faculty_lbl"};
    return header.contains(a) && header.contains(b);
}

// Where a label's first line may print: a value after its caption starts past it.
QRectF firstLineRoom(const zur::report::Label& label) {
    return label.rect.adjusted(label.indentMm, 0, 0, 0);
}

void checkLayout(const zur::report::Page& page) {
    const QRectF area(QPointF(), page.areaMm());
    const auto& labels = page.labels();
    for (int i = 0; i < labels.size(); ++i) {
        QVERIFY2(area.contains(labels[i].rect), qPrintable(labels[i].name));
        for (int j = i + 1; j < labels.size(); ++j) {
            const QRectF overlap = firstLineRoom(labels[i]).intersected(firstLineRoom(labels[j]));
            if (overlap.width() > 0.01 && overlap.height() > 0.01 &&
                !alternatives(labels[i].name, labels[j].name)) {
                QFAIL(qPrintable(labels[i].name + " overlaps " + labels[j].name));
            }
        }
    }
}

// A text of exactly `length` characters made of `phrase` repeated, as long as a column allows.
QString sized(const char* phrase, int length) {
    QString text;
    while (text.size() < length) {
        text += QString::fromUtf8(phrase) + QLatin1Char(' ');
    }
    text.truncate(length);
    if (text.back().isSpace()) {
        text.back() = QLatin1Char('.');
    }
    return text;
}

// The long texts of a table row by what they go into.
using Texts = QMap<QString, QString>;

TOplataRec longRecord(const Texts& texts) {
    TOplataRec rec = filledRecord(50);
    const auto set = [&](const char* key, QString& field) {
        field = texts.value(QString::fromUtf8(key), field);
    };
    set("payer", rec.payer_name);
    set("basis", rec.basis);
    set("note", rec.note);
    set("purpose", rec.purpose_name);
    set("account2", rec.account2_name);
    set("institution", rec.institution_name);
    if (texts.contains(QStringLiteral("total"))) {
        rec.total_sum = read_amount(texts.value(QStringLiteral("total")), {}).value;
        rec.sum1 = rec.total_sum;
    }
    return rec;
}

Officials longOfficials(const Texts& texts) {
    return {texts.value("head", QStringLiteral("Асанов А.")),
            texts.value("chief", QStringLiteral("Бекова Б.")),
            texts.value("cashier", QStringLiteral("Токтоева Т."))};
}

// Every text of the page is set at a legible size and no two printed lines share a place.
void checkPlaced(const zur::report::Page& page) {
    QVERIFY2(page.overflow().isEmpty(), qPrintable(page.overflow().join(", ")));
    const zur::report::Layout layout = page.layout();
    QVector<QPair<int, QRectF>> lines;
    for (const zur::report::PlacedText& text : layout.texts) {
        const double designed = page.find(text.name)->font.points;
        QVERIFY2(text.font.points >= qMin(designed, zur::report::kLegiblePoints),
                 qPrintable(text.name));
        for (const zur::report::TextLine& line : text.lines) {
            for (const auto& [sheet, other] : lines) {
                const QRectF overlap = other.intersected(line.rect);
                QVERIFY2(sheet != text.sheet || overlap.width() < 0.01 || overlap.height() < 0.01,
                         qPrintable(text.name + ": " + line.text));
            }
            lines.append({text.sheet, line.rect});
        }
    }
    int signatureRules = 0;
    for (const zur::report::PlacedRule& placed : layout.rules) {
        signatureRules += placed.rule.penMm < 0.2 && placed.rule.line.length() >= 30 ? 1 : 0;
    }
    QCOMPARE(signatureRules, 4);
}

}  // namespace

class TestCashOrders : public QObject {
    Q_OBJECT
  private slots:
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
};

void TestCashOrders::receiptValues() {
    const TForm4 form(filledRecord(), receiptInputs());
    QCOMPARE(form.text("QRLabel1"), QStringLiteral("ПРИХОДНЫЙ КАССОВЫЙ ОРДЕР № 345/2"));
    QCOMPARE(form.text("QRLabel2"),
             QStringLiteral("КВИТАНЦИЯ К ПРИХОДНОМУ КАССОВОМУ ОРДЕРУ № 345/2"));
    QCOMPARE(form.text("QRDate_Lbl"), QStringLiteral("05 Марта 2016 года 9:05"));
    QCOMPARE(form.text("QR_Oplata_Lbl"), QStringLiteral("ОДНА ТЫСЯЧА ПЯТЬСОТ  СОМОВ 00 т."));
    QCOMPARE(form.text("QR_Sum_Lbl"), QStringLiteral("   1500,00"));
    QCOMPARE(form.text("QRLabel4"), filledRecord().note);
    QCOMPARE(form.text("QRLabel27"), QStringLiteral("Бекова Б."));
    QCOMPARE(form.text("QRLabel24"), QStringLiteral("Токтоева Т."));
    QVERIFY(form.find("QR_Sum_Lbl")->font.bold);
    QVERIFY(!form.find("PayerCaption")->font.bold);
    QCOMPARE(form.find("QRLabel2")->font.points, 9.0);
    QCOMPARE(form.find("QR_StudentLbl_Left")->font.points, 11.0);
}

void TestCashOrders::receiptCounterfoilRepeatsOrder() {
    TForm4 form(carryingRecord(150), receiptInputs());
    form.bindFaculty(QStringLiteral("Экономический факультет"));
    for (const auto& [order, counterfoil] : kCopies) {
        QVERIFY2(form.contains(order) && form.contains(counterfoil), qPrintable(order));
        QCOMPARE(form.text(counterfoil), form.text(order));
        QCOMPARE(form.find(counterfoil)->enabled, form.find(order)->enabled);
    }
    QCOMPARE(form.text("QR_Faculty_lbl_left"), QStringLiteral("Экономический факультет"));
    QCOMPARE(form.text("QR_Faculty_lbl"), QStringLiteral("Экономический факультет"));
}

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
    const TForm4 receipt(filledRecord(sum2), receiptInputs());
    for (const QString& name : kSecondAccountReceipt) {
        QVERIFY2(receipt.contains(name) == shown, qPrintable(name));
    }
    const TForm9 expense(filledRecord(sum2), expenseInputs({}));
    for (const QString& name : kSecondAccountExpense) {
        QVERIFY2(expense.contains(name) == shown, qPrintable(name));
    }
    QVERIFY(receipt.contains("QR_Shet1Lbl") && expense.contains("QR_Sum2_lbl"));
}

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
    QCOMPARE(form.hasFacultyLabels(), printed);
    QCOMPARE(form.contains("QR_Faculty_lbl_left"), printed);
    form.bindFaculty(facultyName);
    QCOMPARE(form.text("QR_Faculty_lbl"), printed ? facultyName : QString());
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
    const TForm4 form(filledRecord(), in);
    const QString expected = rsOpl ? QString() : filledRecord().institution_name;
    QCOMPARE(form.text("QRLabel19"), expected);
    QCOMPARE(form.text("QRLabel21"), expected);
}

void TestCashOrders::transferAnnouncedOnce() {
    const TForm4 first(carryingRecord(), receiptInputs());
    const QString line = QStringLiteral("    500,00 сом переводится на 2016-2017 уч.год.");
    for (const char* name : {"QRLabel30", "QRLabel33"}) {
        QVERIFY(first.find(name)->enabled);
        QCOMPARE(first.text(name), line);
    }
    QCOMPARE(first.text("QRLabel4"), QStringLiteral(" гр.ЭК-21\rЭкономика"));
    QCOMPARE(first.text("QRLabel8"), QStringLiteral(" гр.ЭК-21\rЭкономика"));

    // The next payer's record carries nothing: nothing is announced.
    const TForm4 second(filledRecord(), receiptInputs());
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
    for (const char* name : {"QRLabel27", "QRLabel28", "QRLabel24", "QRLabel29"}) {
        QVERIFY2(receipt.contains(name) && receipt.text(name).isEmpty(), name);
    }
    const TForm9 expense(filledRecord(), expenseInputs({}));
    for (const char* name : {"QRLabel24", "QRLabel13", "QRLabel12"}) {
        QVERIFY2(expense.contains(name) && expense.text(name).isEmpty(), name);
    }
}

void TestCashOrders::expenseValues() {
    const TForm9 form(filledRecord(),
                      expenseInputs({QStringLiteral("Асанов А."), QStringLiteral("Бекова Б."),
                                     QStringLiteral("Токтоева Т.")}));
    QCOMPARE(form.text("QRLabel1"), QStringLiteral("РАСХОДНЫЙ КАССОВЫЙ ОРДЕР № 345/2"));
    QCOMPARE(form.text("QRLabel22"), filledRecord().institution_name);
    QCOMPARE(form.text("QRDate_Lbl"), QStringLiteral("05 Марта 2016 года 9:05"));
    QCOMPARE(form.text("QRLabel11"), QStringLiteral("05 Марта 2016 г."));
    // One blank more before the fraction than on the receipt for the same amount.
    QCOMPARE(form.text("QR_Oplata_Lbl"), QStringLiteral("ОДНА ТЫСЯЧА ПЯТЬСОТ  СОМОВ  00 т."));
    QCOMPARE(form.text("QR_Oplata_Lbl2"), form.text("QR_Oplata_Lbl"));
    QCOMPARE(form.text("QR_StudentLbl"), filledRecord().payer_name);
    QCOMPARE(form.text("QRLabel24"), QStringLiteral("Асанов А."));
    QCOMPARE(form.text("QRLabel13"), QStringLiteral("Бекова Б."));
    QCOMPARE(form.text("QRLabel12"), QStringLiteral("Токтоева Т."));
    QVERIFY(form.find("QR_Oplata_Lbl2")->font.italic);
    QVERIFY(!form.contains("QRLabel4"));  // the note is not printed
}

void TestCashOrders::expenseCashDeskLine() {
    TForm9 desk(filledRecord(), expenseInputs({}));
    desk.showCashDesk(QStringLiteral("Касса №1"));
    desk.setIdentityDocument(QStringLiteral("AN1234567 (MKK 50-01) от 01.02.2010 г."));
    QCOMPARE(desk.text("QRLabel25"), QStringLiteral("Касса:"));
    QCOMPARE(desk.text("QR_Faculty_lbl"), QStringLiteral("Касса №1"));
    QVERIFY(desk.text("QRLabel10").isEmpty());
    QCOMPARE(desk.text("QRLabel23"), QStringLiteral("AN1234567 (MKK 50-01) от 01.02.2010 г."));

    TForm9 faculty(filledRecord(), expenseInputs({}));
    faculty.showFacultyHeader(QStringLiteral("Экономический факультет"));
    QVERIFY(faculty.text("QRLabel25").isEmpty());
    QVERIFY(!faculty.contains("QR_Faculty_lbl"));
    QCOMPARE(faculty.text("QRLabel10"), QStringLiteral("Касса: Экономический факультет"));
}

void TestCashOrders::layoutFitsTheSheet() {
    const TForm4 receipt(filledRecord(50), receiptInputs());
    const TForm9 expense(filledRecord(50), expenseInputs({}));
    for (const zur::report::Page* page : {static_cast<const zur::report::Page*>(&receipt),
                                          static_cast<const zur::report::Page*>(&expense)}) {
        QCOMPARE(page->pageLayout().pageSize().id(), QPageSize::A5);
        QCOMPARE(page->pageLayout().orientation(), QPageLayout::Landscape);
        checkLayout(*page);
        if (QTest::currentTestFailed()) {
            return;
        }
    }
    QCOMPARE(receipt.pageLayout().margins(), QMarginsF(5, 7, 7, 7));
}

void TestCashOrders::receiptPdfReadsBack() {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty()) {
        QSKIP("pdftotext is not installed");
    }
    const TForm4 form(filledRecord(), receiptInputs());
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("receipt.pdf"));
    QVERIFY(zur::report::renderToPdf(form, pdf));

    QProcess reader;
    reader.start(pdftotext, {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
    QVERIFY(reader.waitForFinished(10000));
    const QString text = QString::fromUtf8(reader.readAllStandardOutput()).simplified();
    QVERIFY2(text.contains(QStringLiteral("ПРИХОДНЫЙ КАССОВЫЙ ОРДЕР № 345/2")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Иванов Иван Иванович")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("ОДНА ТЫСЯЧА ПЯТЬСОТ СОМОВ 00 т.")), qPrintable(text));
}

void TestCashOrders::longTextsPrintWhole_data() {
    QTest::addColumn<Texts>("texts");
    QTest::addColumn<QStringList>("printed");  // besides the texts themselves
    const QString payer = sized("Абдыкадырова Гульнара Русланбековна", 100);
    const QString basis = sized("Договор о платных образовательных услугах от 01.09.2015", 200);
    const QString note = sized("Оплата за 2 курс гр.ЭК-21 за 2015-2016 уч. год. Экономика", 200);
    const QString purpose = sized("Оплата за обучение на подготовительных курсах", 100);
    const QString account2 = QStringLiteral("Фонд развития материально-технической базы ВУЗа");
    const QString largest = QStringLiteral(
        "ДЕВЯТЬ МИЛЛИАРДОВ ДЕВЯТЬСОТ ДЕВЯНОСТО ДЕВЯТЬ МИЛЛИОНОВ "
        "ДЕВЯТЬСОТ ДЕВЯНОСТО ДЕВЯТЬ ТЫСЯЧ ДЕВЯТЬСОТ ДЕВЯНОСТО "
        "ДЕВЯТЬ СОМОВ 00 т.");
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
    in.faculty_doc_name = texts.value("faculty", in.faculty_doc_name);
    TForm4 receipt(rec, in);
    receipt.bindFaculty(in.faculty_doc_name);
    TForm9 expense(rec, expenseInputs(in.officials));
    expense.showCashDesk(QStringLiteral("Касса №1"));
    checkPlaced(receipt);
    checkPlaced(expense);
    if (QTest::currentTestFailed()) {
        return;
    }
    QTemporaryDir dir;
    QVERIFY(zur::report::renderToPdf(receipt, dir.filePath("receipt.pdf")));
    QVERIFY(zur::report::renderToPdf(expense, dir.filePath("expense.pdf")));
    // The counterfoil is the left part of the sheet, the order the right.
    const QString counterfoil = zur::test::pdf_text(dir.filePath("receipt.pdf"), 0, 91);
    const QString order = zur::test::pdf_text(dir.filePath("receipt.pdf"), 91);
    const QString expenseText = zur::test::pdf_text(dir.filePath("expense.pdf"));
    for (const QString& key : texts.keys()) {
        const QString text = zur::test::normalised(texts.value(key));
        // The receipt names no head; the total is checked as it prints, in figures and words.
        if (key != QStringLiteral("total") && key != QStringLiteral("head")) {
            QVERIFY2(order.contains(text), qPrintable(key + " on the order: " + order));
            QVERIFY2(counterfoil.contains(text),
                     qPrintable(key + " on the counterfoil: " + counterfoil));
        }
        const bool onExpense = key != QStringLiteral("note") && key != QStringLiteral("faculty");
        QVERIFY2(expenseText.contains(text) == onExpense,
                 qPrintable(key + " on the expense order: " + expenseText));
    }
    for (const QString& text : printed) {
        QVERIFY2(order.contains(text), qPrintable(text + " on the order: " + order));
        QVERIFY2(counterfoil.contains(text), qPrintable(text + " on the counterfoil"));
        QVERIFY2(expenseText.contains(text), qPrintable(text + " on the expense order"));
    }
}

QTEST_MAIN(TestCashOrders)
#include "test_cash_orders.moc"
