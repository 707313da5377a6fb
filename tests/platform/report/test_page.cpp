/*
 * Tests the report page: labels kept, replaced and removed by name, data fields filled by binding,
 * what a page prints to PDF and to a printer, how a flow column moves rows down and sets its type
 * smaller, which labels are reported as overflowing, which faults the layout check finds, and
 * where wrapped text breaks. Each test builds a page from samplePage, flowPage or a probe label,
 * then inspects the Page's own queries (text, overflow, faults), its computed Layout, or the PDF
 * read back through pdftotext or pdfinfo, skipping when those tools are not on the PATH. Every
 * page is A5 landscape with 5, 7, 7, 7 mm margins, so its area is 210 − 12 by 148 − 14 = 198 by
 * 134 mm.
 */
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

#include "platform/report/page.h"
#include "platform/report/page_check.h"
#include "platform/report/painter.h"
#include "platform/report/text_block.h"

using namespace zur::report;

namespace {

// A one-line label 120 mm wide and 8 mm high at x 10; callers replace the rectangle where a test
// needs another place or size.
Label textAt(const QString& name, double y, const QString& text) {
    Label label;
    label.name = name;
    label.rect = QRectF(10, y, 120, 8);
    label.text = text;
    return label;
}

// Holds one label of each kind pdfText looks for, plus a frame round the whole 198 by 134 mm area
// and a rule across it at y 60, which checkFindsFaults probes against.
Page samplePage() {
    Page page(QStringLiteral("Проба"), QPageSize(QPageSize::A5), QPageLayout::Landscape,
              QMarginsF(5, 7, 7, 7));
    page.add(textAt("shown", 2, QStringLiteral("Видимый текст")));
    // add returns the page's own label, so switching it off here changes the stored copy.
    page.add(textAt("disabled", 12, QStringLiteral("Выключенный текст"))).enabled = false;
    page.add(textAt("removed", 22, QStringLiteral("Удалённый текст")));
    // The label is added and then removed, so the PDF must not print a label that once stood on
    // the page.
    page.remove("removed");
    Label field = textAt("field", 32, QString());
    field.dataColumn = QStringLiteral("p23-2");
    page.add(field);
    // The column name differs from the field's dataColumn only in case, and
    // bindingTouchesOnlyItsFields expects the field filled, so binding must match it regardless of
    // case.
    page.bind(QStringLiteral("P23-2"), QStringLiteral("Привязанное поле"));
    // The carriage return forces a second line; the label is 16 mm high so that both lines fit.
    Label wrapped = textAt("wrapped", 42, QStringLiteral("Первая строка\rВторая строка"));
    wrapped.rect.setHeight(16);
    wrapped.wrap = true;
    page.add(wrapped);
    page.addFrame(QRectF(0, 0, 198, 134));
    page.addRule(QLineF(0, 60, 198, 60));
    return page;
}

// A column 60 mm wide: a text in each row, a closing line under them, a rule under every row.
Page flowPage(const QStringList& texts) {
    Page page(QStringLiteral("Колонка"), QPageSize(QPageSize::A5), QPageLayout::Landscape,
              QMarginsF(5, 7, 7, 7));
    // The flow covers the column's full 134 mm height; its 0.3 mm pen is how
    // flowGivesWayToLongTexts counts one flow frame per sheet.
    page.addFlow({QRectF(0, 0, 60, 134), 0.3});
    double y = 2;
    // Rows start 7 mm apart from y 2 (2, 9, 16…), each 6 mm high with its rule 0.5 mm under it,
    // inside the 1 mm window the flow test accepts.
    for (int i = 0; i < texts.size(); ++i, y += 7) {
        Label label = textAt(QStringLiteral("row%1").arg(i), y, texts[i]);
        label.rect = QRectF(2, y, 56, 6);
        label.font.points = 12;
        label.wrap = true;
        page.add(label);
        page.addRule(QLineF(2, y + 6.5, 58, y + 6.5));
    }
    // Follows the last row with no rule under it, which is why the flow test exempts it from the
    // rule check.
    Label under = textAt("under", y, QStringLiteral("Последняя строка"));
    under.rect = QRectF(2, y, 56, 6);
    page.add(under);
    // The flow test expects this label placed exactly at its own rectangle, unmoved by the column.
    page.add(textAt("beside", 0, QStringLiteral("Вне колонки")));
    return page;
}

// Waits at most 10 seconds and returns whatever standard output arrived; the exit status is not
// looked at, so a tool that prints nothing leaves every expected text absent.
QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(10000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Empty when no such executable is on the PATH, which the PDF tests take as the sign to skip.
QString tool(const char* name) {
    return QStandardPaths::findExecutable(QString::fromUtf8(name));
}

}  // namespace

class TestPage : public QObject {
    Q_OBJECT
  private slots:
    void labelsByName();
    void bindingTouchesOnlyItsFields();
    void pdfText_data();
    void pdfText();
    void pdfPageIsA5Landscape();
    void printerOutput();
    void flowGivesWayToLongTexts_data();
    void flowGivesWayToLongTexts();
    void overflowReported_data();
    void overflowReported();
    void checkFindsFaults_data();
    void checkFindsFaults();
    void numbersAndUnitsKeepTheirWord_data();
    void numbersAndUnitsKeepTheirWord();
    void wrappedTextHangsUnderItsFirstLine();
};

// A removed name can be neither removed nor set again; adding under an existing name replaces that
// label in place, so the count stays the same while the text changes.
void TestPage::labelsByName() {
    Page page = samplePage();
    QVERIFY(page.contains("shown"));
    QVERIFY(!page.contains("removed"));
    QVERIFY(!page.remove("removed"));
    QVERIFY(!page.setText("removed", QStringLiteral("x")));
    QVERIFY(!page.contains("removed"));
    QVERIFY(page.text("removed").isEmpty());
    const int count = page.labels().size();
    page.add(textAt("shown", 50, QStringLiteral("Заменён")));
    QCOMPARE(page.labels().size(), count);
    QCOMPARE(page.text("shown"), QStringLiteral("Заменён"));
    QCOMPARE(page.areaMm(), QSizeF(198, 134));
}

// bind returns how many fields it filled: zero for a column no label uses and for an empty column
// name, and plain labels keep their text.
void TestPage::bindingTouchesOnlyItsFields() {
    Page page = samplePage();
    QCOMPARE(page.text("field"), QStringLiteral("Привязанное поле"));
    QCOMPARE(page.bind(QStringLiteral("name"), QStringLiteral("x")), 0);
    QCOMPARE(page.bind(QString(), QStringLiteral("x")), 0);
    QCOMPARE(page.text("shown"), QStringLiteral("Видимый текст"));
}

void TestPage::pdfText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("printed");
    QTest::newRow("enabled label") << "Видимый текст" << true;
    QTest::newRow("bound data field") << "Привязанное поле" << true;
    QTest::newRow("second line after a carriage return") << "Вторая строка" << true;
    QTest::newRow("disabled label") << "Выключенный текст" << false;
    QTest::newRow("removed label") << "Удалённый текст" << false;
}

// Each row renders a fresh PDF and reads it in content order to standard output, then checks that
// the text appears exactly when it should be printed.
void TestPage::pdfText() {
    QFETCH(QString, text);
    QFETCH(bool, printed);
    if (tool("pdftotext").isEmpty()) {
        QSKIP("pdftotext is not installed");
    }
    QTemporaryDir dir;
    const QString pdf = dir.filePath("page.pdf");
    QVERIFY(renderToPdf(samplePage(), pdf));
    const QString out = run(tool("pdftotext"), {"-raw", pdf, "-"});
    QCOMPARE(out.contains(text), printed);
}

// 595 by 420 points is 210 by 148 mm at 72 points to the inch, so the sheet must be A5 on its
// side, and on a single page.
void TestPage::pdfPageIsA5Landscape() {
    if (tool("pdfinfo").isEmpty()) {
        QSKIP("pdfinfo is not installed");
    }
    QTemporaryDir dir;
    const QString pdf = dir.filePath("page.pdf");
    QVERIFY(renderToPdf(samplePage(), pdf));
    const QString info = run(tool("pdfinfo"), {pdf});
    QVERIFY2(info.contains(QStringLiteral("595 x 420 pts (A5)")), qPrintable(info));
    QVERIFY(info.contains(QRegularExpression(QStringLiteral("Pages: +1\\n"))));
}

// A PDF-format printer must receive a non-empty file; rendering into a folder that does not exist
// fails, and the painter's warning is declared before the call so it is expected rather than
// reported.
void TestPage::printerOutput() {
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("printed.pdf"));
    QVERIFY(print(samplePage(), printer));
    QVERIFY(QFileInfo(dir.filePath("printed.pdf")).size() > 0);
    QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
    QVERIFY(!renderToPdf(samplePage(), dir.filePath("missing/folder/page.pdf")));
}

// Each paragraph holds 71 words: one paragraph wraps yet fits the 134 mm column, three fit only in
// smaller type, and five overflow even at the smallest type and go on to a second sheet.
void TestPage::flowGivesWayToLongTexts_data() {
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("sheets");
    QTest::addColumn<bool>("smaller");
    QStringList paragraphs;
    for (int i = 1; i <= 5; ++i) {
        paragraphs.append(QStringLiteral("Абзац %1: ").arg(i) +
                          QStringLiteral("слово ").repeated(70).trimmed());
    }
    QTest::newRow("one line") << QStringList{QStringLiteral("Короткий текст")} << 1 << false;
    QTest::newRow("several lines") << paragraphs.mid(0, 1) << 1 << false;
    QTest::newRow("longer than the column") << paragraphs.mid(0, 3) << 1 << true;
    QTest::newRow("longer than the column at the smallest type") << paragraphs << 2 << true;
}

// Rows under a long text move down, the rules with them; the column is set smaller only when it
// must be, never below the legible size, and then goes on over another sheet.
void TestPage::flowGivesWayToLongTexts() {
    QFETCH(QStringList, texts);
    QFETCH(int, sheets);
    QFETCH(bool, smaller);
    const Page page = flowPage(texts);
    const Layout layout = page.layout();
    // Nothing may overflow in any row, the two-sheet case included.
    QVERIFY2(layout.overflow.isEmpty(), qPrintable(layout.overflow.join(", ")));
    QCOMPARE(layout.sheets, sheets);
    QCOMPARE(page.pageCount(), sheets);
    // The bottom of the previous text's last line and its sheet; each later text must start at or
    // below that bottom, with 0.01 mm of rounding allowed, unless it stands on a later sheet.
    double bottom = 0;
    int sheet = 0;
    for (const PlacedText& text : layout.texts) {
        if (text.name == QStringLiteral("beside")) {
            QCOMPARE(text.rect, page.find("beside")->rect);
            continue;
        }
        // Every column text, not just the long ones, is set smaller than its label's own size
        // exactly when the row expects it.
        QCOMPARE(text.font.points < page.find(text.name)->font.points, smaller);
        QVERIFY(text.font.points >= kLegiblePoints);
        QVERIFY2(text.sheet > sheet || text.rect.top() >= bottom - 0.01, qPrintable(text.name));
        // A rule moved with its row lies on the same sheet, from the text's bottom edge to 1 mm
        // below it.
        const bool rulePlaced =
            std::any_of(layout.rules.begin(), layout.rules.end(), [&](const PlacedRule& rule) {
                return rule.sheet == text.sheet && rule.rule.line.y1() >= text.rect.bottom() &&
                       rule.rule.line.y1() <= text.rect.bottom() + 1;
            });
        QVERIFY2(text.name == QStringLiteral("under") || rulePlaced, qPrintable(text.name));
        sheet = text.sheet;
        bottom = text.lines.last().rect.bottom();
        QVERIFY(text.rect.bottom() <= 134);
    }
    // One flow frame with the 0.3 mm pen is placed on each sheet, so their count equals the sheet
    // count.
    QCOMPARE(std::count_if(layout.frames.begin(), layout.frames.end(),
                           [](const PlacedFrame& frame) { return frame.frame.penMm == 0.3; }),
             qsizetype(sheets));
    if (tool("pdftotext").isEmpty()) {
        QSKIP("pdftotext is not installed");
    }
    QTemporaryDir dir;
    QVERIFY(renderToPdf(page, dir.filePath("flow.pdf")));
    // simplified joins the wrapped lines with single spaces, so each whole paragraph can be found
    // as one string.
    const QString out =
        run(tool("pdftotext"), {"-raw", dir.filePath("flow.pdf"), "-"}).simplified();
    for (const QString& text : texts) {
        QVERIFY2(out.contains(text), qPrintable(text));
    }
    QVERIFY(out.contains(QStringLiteral("Последняя строка")));
}

void TestPage::overflowReported_data() {
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("wrap");
    QTest::addColumn<bool>("overflows");
    const QString longText = QStringLiteral("Длинный текст в узкой рамке ").repeated(4);
    // Whether a line fits depends on the rectangle: 120 mm holds a short word, a 30 mm box may set
    // a slightly long text smaller, and the 112-character text fails both on one line and wrapped
    // into 8 mm.
    QTest::newRow("fits") << QRectF(10, 100, 120, 8) << QStringLiteral("Короткий") << false
                          << false;
    QTest::newRow("set smaller to fit")
        << QRectF(10, 100, 30, 8) << QStringLiteral("Немного длинноватый") << false << false;
    QTest::newRow("one line too long") << QRectF(10, 100, 30, 8) << longText << false << true;
    QTest::newRow("too many lines") << QRectF(10, 100, 30, 8) << longText << true << true;
    // Running from x 150 to 210 passes the 198 mm edge of the area.
    QTest::newRow("off the page") << QRectF(150, 100, 60, 8) << QStringLiteral("Короткий") << false
                                  << true;
}

void TestPage::overflowReported() {
    QFETCH(QRectF, rect);
    QFETCH(QString, text);
    QFETCH(bool, wrap);
    QFETCH(bool, overflows);
    Page page = samplePage();
    QVERIFY(page.overflow().isEmpty());
    Label label = textAt("probe", 0, text);
    label.rect = rect;
    label.wrap = wrap;
    page.add(label);
    // Only the probe is named, since the sample page itself must report no overflow.
    QCOMPARE(page.overflow(), overflows ? QStringList{"probe"} : QStringList());
}

using Kinds = QVector<Fault::Kind>;

void TestPage::checkFindsFaults_data() {
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Kinds>("found");
    const QString shown = QStringLiteral("Видимый текст");
    QTest::newRow("clear of everything") << QRectF(10, 80, 120, 8) << shown << Kinds{};
    QTest::newRow("a title «№» of a column")
        << QRectF(10, 80, 120, 8) << QStringLiteral("№") << Kinds{};
    QTest::newRow("on another text")
        << QRectF(12, 2, 120, 8) << QStringLiteral("Другой текст") << Kinds{Fault::Kind::Overlap};
    // This rectangle overlaps the shown label's rectangle (x 10 to 130) yet no fault is expected,
    // so overlapping rectangles alone do not raise an Overlap.
    QTest::newRow("beside another text on its line")
        << QRectF(60, 2, 60, 8) << QStringLiteral("Рядом") << Kinds{};
    // The rule at y 60 runs through 57 to 65; a box from 54.8 still counts as crossing it, while
    // one from 54 to 62 does not, so the rectangle's full 8 mm height is not what decides.
    QTest::newRow("through a rule")
        << QRectF(10, 57, 120, 8) << shown << Kinds{Fault::Kind::Crossing};
    QTest::newRow("touching a rule from above")
        << QRectF(10, 54.8, 120, 8) << shown << Kinds{Fault::Kind::Crossing};
    QTest::newRow("clear above a rule") << QRectF(10, 54, 120, 8) << shown << Kinds{};
    // From x 185 to 225 the text runs across the frame's right side at 198.
    QTest::newRow("across the frame")
        << QRectF(185, 100, 40, 8) << QStringLiteral("Край листа") << Kinds{Fault::Kind::Crossing};
    QTest::newRow("a unit alone on its line")
        << QRectF(10, 80, 120, 12) << QStringLiteral("СОМОВ 00\rт.") << Kinds{Fault::Kind::Orphan};
    QTest::newRow("a number gone on from its №")
        << QRectF(10, 80, 120, 12) << QStringLiteral("ОРДЕРУ №\r205") << Kinds{Fault::Kind::Orphan};
}

// Every kind of fault the check looks for, next to its sound neighbours; the sample page itself
// (texts, a frame round the sheet, a rule) is sound.
void TestPage::checkFindsFaults() {
    QFETCH(QRectF, rect);
    QFETCH(QString, text);
    QFETCH(Kinds, found);
    Page page = samplePage();
    QVERIFY2(page.faults().isEmpty(), qPrintable(page.faults().join(u'\n')));
    Label label = textAt("probe", 0, text);
    label.rect = rect;
    label.wrap = true;
    page.add(label);
    Kinds kinds;
    for (const Fault& fault : check(page.layout())) {
        QVERIFY2(fault.name == "probe" || fault.other == "probe", qPrintable(fault.describe()));
        kinds.append(fault.kind);
    }
    // std::unique drops only adjacent repeats, so several faults of one kind count once, and the
    // kinds must come in the order the row lists them.
    kinds.erase(std::unique(kinds.begin(), kinds.end()), kinds.end());
    QCOMPARE(kinds, found);
    // The page's own fault list must agree with the check run on its layout.
    QCOMPARE(page.faults().isEmpty(), found.isEmpty());
}

void TestPage::numbersAndUnitsKeepTheirWord_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("together");
    QTest::newRow("title") << QStringLiteral("КВИТАНЦИЯ К ПРИХОДНОМУ КАССОВОМУ ОРДЕРУ № 205")
                           << QStringLiteral("№ 205");
    QTest::newRow("amount in words")
        << QStringLiteral("ДВАДЦАТЬ ПЯТЬ ТЫСЯЧ  СОМОВ 00 т.") << QStringLiteral("00 т.");
    QTest::newRow("short date") << QStringLiteral("12 Декабря 2026 г.")
                                << QStringLiteral("2026 г.");
    QTest::newRow("carried amount")
        << QStringLiteral("   5000,00 сом переводится на 2027-2028 уч.год.")
        << QStringLiteral("5000,00 сом");
}

// However narrow the room, a "№" keeps its number and a unit the word before it, and the check
// finds nothing to report.
void TestPage::numbersAndUnitsKeepTheirWord() {
    QFETCH(QString, text);
    QFETCH(QString, together);
    TextFont font;
    font.bold = true;
    const double whole = textWidthMm(text, font, font.points);
    // Widths run from just wider than the phrase that must stay whole, in 0.5 mm steps, to 2 mm
    // past the whole text, so the pair always fits on one line somewhere.
    for (double width = textWidthMm(together, font, font.points) + 0.5; width < whole + 2;
         width += 0.5) {
        const TextBlock block = setText(text, font, font.points, width, true);
        QStringList lines;
        for (const TextLine& line : block.lines) {
            lines.append(line.text);
        }
        // Lines are joined with a bar so that a pair split across two lines no longer reads as the
        // phrase.
        QVERIFY2(lines.join(u'|').contains(together), qPrintable(lines.join(u'|')));
        Page page(QStringLiteral("Проба"), QPageSize(QPageSize::A5), QPageLayout::Landscape,
                  QMarginsF(5, 7, 7, 7));
        Label label = textAt("probe", 0, text);
        // The label is 60 mm high so the lines always fit and any fault can only come from how the
        // text was broken.
        label.rect = QRectF(0, 0, width, 60);
        label.font = font;
        label.wrap = true;
        page.add(label);
        QVERIFY2(page.faults().isEmpty(), qPrintable(page.faults().join(u'\n')));
    }
}

// A wrapped text goes on under its own first line, at one pitch, blanks at its line ends unprinted.
void TestPage::wrappedTextHangsUnderItsFirstLine() {
    Page page = samplePage();
    // The text has blanks at both ends, which no printed line may keep.
    Label label = textAt("value", 70, QStringLiteral("  Рахманов Мирлан Русланович, студент  "));
    label.rect = QRectF(50, 70, 40, 20);
    label.wrap = true;
    page.add(label);
    const Layout layout = page.layout();
    const auto placed = std::find_if(layout.texts.begin(), layout.texts.end(),
                                     [](const PlacedText& text) { return text.name == "value"; });
    QVERIFY(placed != layout.texts.end());
    QVERIFY(placed->lines.size() >= 2);
    for (int i = 0; i < placed->lines.size(); ++i) {
        const TextLine& line = placed->lines[i];
        QCOMPARE(line.rect.left(), 50.0);
        // Lines sit one pitch for 13 points apart, starting at the label's top, and each starts at
        // its left edge rather than indented.
        QCOMPARE(line.rect.top(), 70 + i * linePitchMm(13));
        QCOMPARE(line.text, line.text.trimmed());
    }
    // The first 40 mm line holds two names and drops the leading blanks.
    QCOMPARE(placed->lines.first().text, QStringLiteral("Рахманов Мирлан"));
}

// Unlike the database tests, this one starts a GUI application, which QPrinter and the measuring
// of text with fonts rely on.
QTEST_MAIN(TestPage)
#include "test_page.moc"
