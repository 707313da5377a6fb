// Every document the program prints, for every record of the demo database: the receipt of each
// payment, the expense order of each expense, each student's card and movement, the card of each
// paying applicant and listener, each cash desk's day. The page model finds no text on another,
// on a rule or alone on its line; the document of each kind that prints the most text reads back
// just as sound from its PDF.

#include <QTemporaryDir>
#include <QTest>

#include "card/card_document.h"
#include "documents/day_report.h"
#include "documents/day_report_document.h"
#include "documents/stored_document.h"
#include "embedded/demo.h"
#include "embedded/procedures.h"
#include "platform/db/connection.h"
#include "platform/report/painter.h"
#include "tests/support/pdf_layout.h"
#include "tests/support/pdf_text.h"

using namespace zur;

namespace {

// The overloads let Survey::take treat single pages and multi-page books alike; a book's faults
// are its pages' faults in page order.
QStringList faultsOf(const report::Page& page) {
    return page.faults();
}

QStringList faultsOf(const report::PageBook& book) {
    QStringList faults;
    for (const report::Page& page : book.pages()) {
        faults += page.faults();
    }
    return faults;
}

// Counts the characters of enabled labels only, so disabled labels never make a document the
// longest.
int printedLength(const report::Page& page) {
    int length = 0;
    for (const report::Label& label : page.labels()) {
        length += label.enabled ? int(label.text.size()) : 0;
    }
    return length;
}

// A book's length is the sum of its pages' lengths.
int printedLength(const report::PageBook& book) {
    int length = 0;
    for (const report::Page& page : book.pages()) {
        length += printedLength(page);
    }
    return length;
}

// The documents of one kind looked at one after the other: what is wrong with any of them, and
// the PDF of the one that prints the most text.
class Survey {
  public:
    explicit Survey(QString pdf) : pdf_(std::move(pdf)) {}

    // Every document is counted, and each of its faults is prefixed with what, e.g. "payment 7:
    // ...". Only a document strictly longer than all before it is rendered, so on a tie the
    // earlier one keeps the PDF; each new longest overwrites the same file pdf_.
    template <typename Document>
    void take(const QString& what, const Document& document) {
        ++count_;
        for (const QString& fault : faultsOf(document)) {
            faults_.append(what + QStringLiteral(": ") + fault);
        }
        const int length = printedLength(document);
        if (length > longest_) {
            longest_ = length;
            longestName_ = what;
            written_ = report::renderToPdf(document, pdf_);
            // The rules come from the same document as the PDF, so pdf_faults checks the file
            // against its own source.
            rules_ = test::printed_rules(document);
        }
    }

    // Fails the running test when any document was wrong, or its longest one reads wrong.
    void verify() const {
        // With no documents taken, nothing would be rendered or checked, so a survey of zero
        // documents fails on its own.
        QVERIFY(count_ > 0);
        // The message carries the fault and document counts and at most the first 20 faults.
        QVERIFY2(faults_.isEmpty(), qPrintable(QStringLiteral("%1 of %2 documents:\n%3")
                                                   .arg(faults_.size())
                                                   .arg(count_)
                                                   .arg(faults_.mid(0, 20).join(u'\n'))));
        QVERIFY2(written_, qPrintable(pdf_));
        // The model checks above always run; only the PDF read-back is skipped when pdftotext is
        // absent.
        if (!test::can_read_pdf()) {
            QSKIP("pdftotext is not installed");
        }
        const QStringList read = test::pdf_faults(pdf_, rules_);
        QVERIFY2(read.isEmpty(), qPrintable(longestName_ + ":\n" + read.join(u'\n')));
    }

  private:
    QString pdf_;
    int count_ = 0;
    QStringList faults_;
    // Starts below zero so that the first document, even one printing no text, becomes the longest
    // and is rendered.
    int longest_ = -1;
    QString longestName_;
    bool written_ = false;
    test::SheetRules rules_;
};

}  // namespace

// Builds one demo database for the whole class and connects to it; each test slot then surveys one
// kind of document over every matching record.
class TestDemoDocuments : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    db::Connection connection_;

    // Runs a native query and takes the first column of every row as an id; a NULL becomes 0.
    QVector<qlonglong> ids(const QString& sql) {
        QVector<qlonglong> out;
        for (const QVector<QVariant>& row : connection_.queryNative(sql).rows) {
            out.append(row.value(0).toLongLong());
        }
        return out;
    }

    QString pdf(const char* name) const { return dir_.filePath(QString::fromUtf8(name)); }

  private slots:
    // Registers the procedures, creates the demo file in the class's temporary folder, then opens
    // it through a sqlite connection string.
    void initTestCase() {
        embedded::registerProcedures();
        const QString path = dir_.filePath(QStringLiteral("demo.db"));
        embedded::createDemo(path);
        connection_.setConnectionString(QStringLiteral("Data Source=sqlite:") + path);
        connection_.open();
    }

    void receipts() {
        Survey survey(pdf("receipt.pdf"));
        for (const qlonglong id : ids(QStringLiteral("SELECT id_payment FROM Payment"))) {
            const auto stored = documents::load_stored_receipt(connection_, id);
            // On a missing record QVERIFY returns from the slot, so survey.verify is not reached.
            QVERIFY(stored);
            survey.take(QStringLiteral("payment %1").arg(id), documents::receipt_form(*stored));
        }
        survey.verify();
    }

    void expenseOrders() {
        Survey survey(pdf("expense.pdf"));
        for (const qlonglong id : ids(QStringLiteral("SELECT id_expense FROM Expense"))) {
            const auto stored = documents::load_stored_expense(connection_, id);
            QVERIFY(stored);
            survey.take(QStringLiteral("expense %1").arg(id), documents::expense_form(*stored));
        }
        survey.verify();
    }

    // Cards come from three sources: each student's card as seen by the first user who can see it,
    // then each distinct applicant and each distinct listener that has a payment.
    void cards() {
        Survey survey(pdf("card.pdf"));
        for (const qlonglong id : ids(QStringLiteral("SELECT id_student FROM Student"))) {
            const int student = int(id);
            const card::CardContents card = card::load_card(
                connection_, student, card::first_user_seeing(connection_, student));
            survey.take(QStringLiteral("card of %1").arg(id), *card::card_document(card));
        }
        for (const auto& [kind, payer] :
             {std::pair{card::ChooserPerson::Applicant, QStringLiteral("id_abiturient")},
              std::pair{card::ChooserPerson::Listener, QStringLiteral("id_slushatel")}}) {
            // The column name is spliced into the SQL twice through %1, and the IS NOT NULL filter
            // leaves out payments made by the other payer kind.
            for (const qlonglong id : ids(QStringLiteral("SELECT DISTINCT %1 FROM Payment WHERE "
                                                         "%1 IS NOT NULL")
                                              .arg(payer))) {
                survey.take(
                    QStringLiteral("card of %1 %2").arg(payer).arg(id),
                    *card::card_document(card::load_chooser_card(connection_, kind, int(id))));
            }
        }
        survey.verify();
    }

    void movements() {
        Survey survey(pdf("movement.pdf"));
        for (const qlonglong id : ids(QStringLiteral("SELECT id_student FROM Student"))) {
            survey.take(QStringLiteral("movement of %1").arg(id),
                        *card::card_document(card::load_movement(connection_, int(id))));
        }
        survey.verify();
    }

    void dayReports() {
        Survey survey(pdf("day.pdf"));
        // UNION gives each (desk, day) pair once across payments and expenses, so a day with only
        // expenses still gets a report; date() cuts p103 down to its ISO day.
        const db::ResultSet days =
            connection_.queryNative(QStringLiteral("SELECT id_kassa, date(p103) FROM Payment UNION "
                                                   "SELECT id_kassa, date(p103) FROM Expense"));
        for (const QVector<QVariant>& row : days.rows) {
            const QDate day = QDate::fromString(row.value(1).toString(), Qt::ISODate);
            const documents::DayReport report =
                documents::load_day_report(connection_, row.value(0).toLongLong(), day);
            survey.take(QStringLiteral("day %1 of desk %2")
                            .arg(day.toString(Qt::ISODate))
                            .arg(row.value(0).toLongLong()),
                        documents::day_report_document(report, QDateTime(day, QTime(18, 0))));
        }
        survey.verify();
    }
};

QTEST_MAIN(TestDemoDocuments)
#include "tst_demo_documents.moc"
