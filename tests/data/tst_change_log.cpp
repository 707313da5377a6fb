// The audit log of record changes and deletions on a small database: the rows it writes, quotes
// in the login, the computer name and the values, and a refused log statement that takes the
// change back with it.

#include "data/change_log.h"
#include "data/dm_smeta.h"
#include "data/session_context.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace zur;
using db::DataSet;

namespace {

// One Payment row (id 1, student 7, 1500, osnovanie "Заявление", dopol NULL) is what every test
// edits or deletes; ZUR_LOG holds the table, row id, description, login and computer name that the
// log writes.
const char* kSchema = R"(
CREATE TABLE Payment (id_payment INTEGER PRIMARY KEY AUTOINCREMENT, id_student INT, p102 FLOAT,
  p103 DATETIME, osnovanie VARCHAR(200), dopol VARCHAR(100));
CREATE TABLE ZUR_LOG (id_ZUR_LOG INTEGER PRIMARY KEY AUTOINCREMENT, [table] NVARCHAR(50),
  [row_id] INTEGER, [descr] NVARCHAR(1000), [ZUR_User] NVARCHAR(20), [comp] NVARCHAR(256));
CREATE TABLE Expense (id_expense INTEGER PRIMARY KEY, id_payment INT, p102 FLOAT, p103 DATETIME,
  p104 INT, Onul BIT);
CREATE TABLE PaymentTransfer (id_PaymentTransfer INTEGER PRIMARY KEY, id_payment INT,
  p102NewSpec FLOAT, id_NewYear INT);
CREATE TABLE PaymentTransfer_Virtual (id_PaymentTransfer INTEGER PRIMARY KEY, id_payment INT,
  p102NewSpec FLOAT, id_NewYear INT);
CREATE TABLE a_year (id_a_year INTEGER PRIMARY KEY, p32 VARCHAR(20));
INSERT INTO Payment (id_student, p102, p103, osnovanie, dopol)
  VALUES (7, 1500, '2010-03-05 10:00:00', 'Заявление', NULL);
)";

// The apostrophe and backslash check that the computer name lands in the comp column exactly as
// given.
const QString kWorkstation = QStringLiteral("PC'1\\10.0.0.1");

}  // namespace

class TestChangeLog : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString path_;
    std::unique_ptr<data::TDM_Smeta> dm_;
    std::unique_ptr<DataSet> payment_;
    std::unique_ptr<data::ChangeLog> log_;

    // Reads through a connection of its own, not the data module's, so the result is what reached
    // the file; each row's values are joined with " | ", e.g. "Payment | 1 | … | o'hara | " plus
    // the computer name.
    QStringList stored(const QString& sql) {
        db::Connection own;
        own.setConnectionString("Data Source=sqlite:" + path_);
        own.open();
        QStringList rows;
        for (const auto& row : own.query(sql).rows) {
            QStringList values;
            for (const QVariant& value : row) {
                values.append(value.toString());
            }
            rows.append(values.join(" | "));
        }
        return rows;
    }
    // Posts the current edit as the data module's before-post rule does with the window open.
    bool post() {
        payment_->beforePost = [this](DataSet& set) {
            log_->recordChanges(set, "Payment", "id_payment");
            log_->beginStore(set);
        };
        return payment_->post();
    }

  private slots:
    void init() {
        dm_ = std::make_unique<data::TDM_Smeta>();
        // dir_ lives as long as the test object, so each test gets a new random file name and
        // starts from a fresh one-row database.
        path_ = dir_.filePath(QString::number(QRandomGenerator::global()->generate()) + ".db");
        // Only this connection carries Create=1; the file exists before stored() opens it without
        // that option.
        dm_->ADOCon.setConnectionString("Data Source=sqlite:" + path_ + ";Create=1");
        dm_->ADOCon.open();
        dm_->ADOCon.runNativeScript(kSchema);
        // The session is reset before the login is set, so nothing from an earlier test leaks in;
        // the apostrophe in the login checks quoting.
        data::SessionContext::instance() = {};
        data::SessionContext::instance().current_login = "o'hara";
        payment_ = std::make_unique<DataSet>(&dm_->ADOCon);
        payment_->setSql("SELECT * FROM Payment");
        payment_->open();
        log_ = std::make_unique<data::ChangeLog>(kWorkstation);
    }
    // Torn down in reverse order of creation: the log and the dataset go before the data module
    // whose connection they use.
    void cleanup() {
        log_.reset();
        payment_.reset();
        dm_.reset();
    }

    // One log row per changed field, in the table's column order. p103 moves from 10:00 to 12:00
    // yet both sides read "05.03.2010" because only the date is written, and the NULL of dopol is
    // written as "NULL".
    void changesWithQuotesAreLoggedIntact() {
        QVERIFY(payment_->edit());
        payment_->fieldByName("osnovanie").setValue("Д'Артаньян");
        payment_->fieldByName("p103").setValue(QDateTime(QDate(2010, 3, 5), QTime(12, 0)));
        payment_->fieldByName("dopol").setValue("ОсОО 'Ак'");
        QVERIFY(post());
        QCOMPARE(stored("SELECT [table], row_id, descr, ZUR_User, comp FROM ZUR_LOG"),
                 (QStringList{
                     "Payment | 1 | Поле \"p103\" изменило значение \"05.03.2010\" на "
                     "\"05.03.2010\". | o'hara | " + kWorkstation,
                     "Payment | 1 | Поле \"osnovanie\" изменило значение \"Заявление\" на "
                     "\"Д'Артаньян\". | o'hara | " + kWorkstation,
                     "Payment | 1 | Поле \"dopol\" изменило значение \"NULL\" на \"ОсОО 'Ак'\". "
                     "| o'hara | " + kWorkstation,
                 }));
        QCOMPARE(stored("SELECT osnovanie FROM Payment"), QStringList{"Д'Артаньян"});
    }

    // The description names every field with its value: id_payment and id_student bare, p102 and
    // the others in quotes, and dopol as NULL.
    void deletionListsEveryField() {
        QVERIFY(log_->deleteRecord(*payment_, "Delete From Payment Where id_payment=1", "Payment",
                                   "id_payment"));
        QCOMPARE(stored("SELECT COUNT(*) FROM Payment"), QStringList{"0"});
        QCOMPARE(stored("SELECT descr FROM ZUR_LOG"),
                 QStringList{"Запись с уникальным номером - '1' была удалена - (id_payment[1], "
                             "id_student[7], p102['1500'], p103['05.03.2010 10:00:00'], "
                             "osnovanie['Заявление'], dopol[NULL])."});
    }

    // With ZUR_LOG dropped, writing the log fails: post throws, the file still holds 1500, and the
    // hook keeps no dataset or pending text.
    void refusedLogTakesTheChangeBack() {
        dm_->ADOCon.execute("DROP TABLE ZUR_LOG");
        QVERIFY(payment_->edit());
        payment_->fieldByName("p102").setValue(2000);
        QVERIFY_THROWS_EXCEPTION(db::DbError, (void)post());
        QCOMPARE(stored("SELECT p102 FROM Payment"), QStringList{"1500"});
        QVERIFY(log_->hook().DataSet == nullptr);
        QVERIFY(log_->hook().PendingLog.isEmpty());

        // A deletion whose log cannot be written also throws and leaves the row in place.
        QVERIFY_THROWS_EXCEPTION(
            db::DbError,
            (void)log_->deleteRecord(*payment_, "Delete From Payment Where id_payment=1", "Payment",
                                     "id_payment"));
        QCOMPARE(stored("SELECT COUNT(*) FROM Payment"), QStringList{"1"});
    }
};

QTEST_MAIN(TestChangeLog)
#include "tst_change_log.moc"
