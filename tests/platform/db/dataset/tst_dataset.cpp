/*
 * Checks the database data set (DataSet) against a fresh SQLite file for each test, seeded from
 * kSchema: fields, navigation, editing and posting, cancel, events and aborts, error handling,
 * value conversion and display, parameters, lookups, filters, sorting, locate, inserts, deletes
 * and signals. init opens a new file before every test function and every data row, so no test
 * sees another's writes; cleanup closes the connection. payments() gives the common three-record
 * data set over Payment, and run() drives the edit, insert, append, cancel and delete sequences
 * that the event and abort tests share. EventLog hooks every event of a data set, records the
 * events in the order they fire, and can throw Abort from one named event.
 */
#include "platform/db/connection.h"
#include "platform/db/dataset/dataset.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace zur::db;

namespace {

// Seed data the tests count on: v_opl ids 1 to 5, where id 3 'Старый' is the only one with visible
// = 0; Payment ids 1 to 3 with amounts 1500, 200.5 and 900, kinds 2, 3 and 1, and years 7, 7 and
// 8. So payment 1 shows 'Перечисление', payment 2 points at the hidden kind, and the next
// autoincrement key is 4.
const char* kSchema = R"(
CREATE TABLE v_opl (id_v_opl INTEGER PRIMARY KEY AUTOINCREMENT, p105 VARCHAR(50), visible BIT);
CREATE TABLE Payment (id_payment INTEGER PRIMARY KEY AUTOINCREMENT, p102 FLOAT, p103 DATETIME,
  id_v_opl INT, osnovanie VARCHAR(200), id_a_year INT);
INSERT INTO v_opl (p105, visible) VALUES ('Наличные', 1), ('Перечисление', 1), ('Старый', 0),
  ('Бартер', 1), ('Терминал', 1);
INSERT INTO Payment (p102, p103, id_v_opl, osnovanie, id_a_year) VALUES
  (1500, '2024-03-05 14:40:11', 2, 'за обучение', 7),
  (200.5, '2024-03-06 00:00:00', 3, NULL, 7),
  (900, '2024-02-01 00:00:00', 1, 'взнос', 8);
)";

// Records every event of a data set by name.
struct EventLog {
    // Event names in the order the data set called them, so a test can compare the whole sequence.
    QStringList names;
    // Name of the event that throws Abort after it is recorded; the abort tests then expect the
    // last recorded name to be this one.
    QString abortIn;

    // Assigns a recording closure to each of the eleven event hooks; a hook assigned earlier is
    // replaced.
    void attach(DataSet& set) {
        // Builds one closure per event name; it captures this, so the EventLog must outlive the
        // data set's use of the hooks.
        const auto hook = [this](const QString& name) {
            return [this, name](DataSet&) {
                names.append(name);
                if (name == abortIn) {
                    // The name is appended before the throw, so the aborting event still appears
                    // in names and nothing after it does.
                    throw Abort{};
                }
            };
        };
        set.beforeInsert = hook("beforeInsert");
        set.afterInsert = hook("afterInsert");
        set.beforeEdit = hook("beforeEdit");
        set.afterEdit = hook("afterEdit");
        set.beforePost = hook("beforePost");
        set.afterPost = hook("afterPost");
        set.beforeCancel = hook("beforeCancel");
        set.afterCancel = hook("afterCancel");
        set.beforeDelete = hook("beforeDelete");
        set.afterDelete = hook("afterDelete");
        set.afterScroll = hook("afterScroll");
    }
};

}  // namespace

class TestDataSet : public QObject {
    Q_OBJECT

  private:
    // Holds the database files; each test makes its own file inside this directory.
    QTemporaryDir dir_;
    Connection connection_;

    // Returns the first column of the first row, or an invalid QVariant when the query yields no
    // rows, such as a WHERE that matches nothing.
    QVariant scalar(const QString& sql) {
        const ResultSet result = connection_.query(sql);
        return result.rows.isEmpty() ? QVariant() : result.rows[0][0];
    }
    // Opens Payment in key order, so the current record after opening is id 1 and recNo counts 1,
    // 2, 3 in id order.
    std::unique_ptr<DataSet> payments() {
        auto set = std::make_unique<DataSet>(&connection_);
        set->setSql({"SELECT id_payment, p102, p103, id_v_opl, osnovanie", "FROM Payment",
                     "ORDER BY id_payment"});
        set->open();
        return set;
    }
    // Runs one of the operations the event tests use.
    static bool run(DataSet& set, const QString& operation) {
        // Each branch assigns a value, so a later cancel or post has a real change to undo or
        // write; the bool returned by post, cancel or deleteRecord is what the tests check.
        if (operation == "edit+post") {
            (void)set.edit();
            set.fieldByName("p102").setValue(10);
            return set.post();
        }
        if (operation == "insert+cancel") {
            (void)set.insert();
            return set.cancel();
        }
        if (operation == "append+post") {
            (void)set.append();
            set.fieldByName("p102").setValue(5);
            return set.post();
        }
        if (operation == "edit+cancel") {
            (void)set.edit();
            set.fieldByName("p102").setValue(7);
            return set.cancel();
        }
        // Any operation name not matched above, "delete" included, deletes the current record.
        return set.deleteRecord();
    }

  private slots:
    void init() {
        QVERIFY(dir_.isValid());
        // A random file name per run of init gives every test and data row an empty database,
        // which the script then seeds again.
        const QString path = dir_.filePath(QString::number(QRandomGenerator::global()->generate()));
        // Create=1 lets the connection make the file that does not exist yet.
        connection_.setConnectionString("Data Source=sqlite:" + path + ".db;Create=1");
        connection_.open();
        connection_.runNativeScript(kSchema);
    }
    // Closing here lets the next init reopen the same Connection on a new file.
    void cleanup() { connection_.close(); }

    void fieldsFollowTheResultInOrder() {
        auto set = payments();
        // Five fields for the five columns selected, in select order, so field(1) is the second
        // column, p102.
        QCOMPARE(set->fieldCount(), 5);
        QCOMPARE(set->field(1).name(), "p102");
        // "P102" finds p102, so field names are looked up without regard to case.
        QCOMPARE(set->fieldByName("P102").type(), FieldType::Float);
        QCOMPARE(set->fieldByName("p103").type(), FieldType::DateTime);
        QCOMPARE(set->fieldByName("osnovanie").type(), FieldType::String);
        // The size comes from VARCHAR(200) in the table definition.
        QCOMPARE(set->fieldByName("osnovanie").size(), 200);
        QCOMPARE(set->fieldByName("p103").asDateTime(),
                 QDateTime(QDate(2024, 3, 5), QTime(14, 40, 11)));
        QVERIFY(set->findField("nothing") == nullptr);
        // findField reports a missing name with nullptr, while fieldByName throws DbError for it.
        QVERIFY_THROWS_EXCEPTION(DbError, set->fieldByName("nothing"));
    }

    void navigation() {
        auto set = payments();
        QCOMPARE(set->recordCount(), 3);
        // Just after opening, the current record is the first one and bof is already true.
        QVERIFY(set->bof());
        QVERIFY(!set->eof());
        int seen = 0;
        for (set->first(); !set->eof(); set->next()) {
            ++seen;
        }
        QCOMPARE(seen, 3);
        // recNo counts from 1: after next steps past the third record, eof is true and recNo stays
        // 3, and prior then lands on id 2.
        QCOMPARE(set->recNo(), 3);
        set->prior();
        QCOMPARE(set->fieldByName("id_payment").asInteger(), 2);
        set->first();
        // prior on the first record does not move; it only sets bof.
        set->prior();
        QVERIFY(set->bof());
        QCOMPARE(set->recNo(), 1);
    }

    void editPostStoresOnlyThatRecord_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QVariant>("stored");
        // A decimal comma in text is accepted for a float: "1600,25" is stored as 1600.25.
        QTest::newRow("amount typed with a comma")
            << "p102" << QVariant("1600,25") << QVariant(1600.25);
        QTest::newRow("text") << "osnovanie" << QVariant("о'кей") << QVariant("о'кей");
        QTest::newRow("text emptied to null") << "osnovanie" << QVariant() << QVariant();
        // Day.month.year text becomes a DATETIME at midnight.
        QTest::newRow("typed date") << "p103" << QVariant("07.03.2024")
                                    << QVariant(QDateTime(QDate(2024, 3, 7), QTime(0, 0)));
        // The spaces around " 5 " are accepted and the integer 5 is stored.
        QTest::newRow("kind as text") << "id_v_opl" << QVariant(" 5 ") << QVariant(5);
    }
    void editPostStoresOnlyThatRecord() {
        QFETCH(QString, field);
        QFETCH(QVariant, value);
        QFETCH(QVariant, stored);
        auto set = payments();
        const QVariant before = set->fieldByName(field).value();
        QVERIFY(set->edit());
        set->fieldByName(field).setValue(value);
        // While editing, oldValue keeps the value read before the change.
        QCOMPARE(set->fieldByName(field).oldValue(), before);
        QVERIFY(set->isModified());
        QVERIFY(set->post());
        QCOMPARE(set->state(), DataSetState::Browse);
        // After post, oldValue has caught up with the posted value.
        QCOMPARE(set->fieldByName(field).oldValue(), set->fieldByName(field).value());
        const QVariant inDb = scalar("SELECT " + field + " FROM Payment WHERE id_payment = 1");
        QCOMPARE(inDb, stored);
        // Only record 1 is written: record 2 still holds its seeded 200.5.
        QCOMPARE(scalar("SELECT p102 FROM Payment WHERE id_payment = 2").toDouble(), 200.5);
    }

    void cancelRestoresTheRecord() {
        auto set = payments();
        QVERIFY(set->edit());
        set->fieldByName("p102").setValue(1);
        set->fieldByName("osnovanie").setValue("x");
        QVERIFY(set->cancel());
        // cancel puts back the values read from the database, and the database itself was never
        // written.
        QCOMPARE(set->fieldByName("p102").asFloat(), 1500.0);
        QCOMPARE(set->fieldByName("osnovanie").asString(), "за обучение");
        QCOMPARE(scalar("SELECT p102 FROM Payment WHERE id_payment = 1").toDouble(), 1500.0);
    }

    void movingAwayPostsAChangeAndDropsAnUntouchedInsert() {
        auto set = payments();
        QVERIFY(set->edit());
        set->fieldByName("p102").setValue(11);
        // Moving to another record while editing posts the change, so 11 is already in the
        // database.
        set->next();
        QCOMPARE(scalar("SELECT p102 FROM Payment WHERE id_payment = 1").toDouble(), 11.0);
        QVERIFY(set->append());
        // Leaving an appended record that was never assigned drops it without posting: still 3
        // records in the data set and 3 rows in the table.
        set->first();
        QCOMPARE(set->state(), DataSetState::Browse);
        QCOMPARE(set->recordCount(), 3);
        QCOMPARE(scalar("SELECT COUNT(*) FROM Payment").toInt(), 3);
    }

    void eventOrder_data() {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QStringList>("events");
        QTest::newRow("edit, post")
            << "edit+post" << QStringList{"beforeEdit", "afterEdit", "beforePost", "afterPost"};
        QTest::newRow("edit, cancel")
            << "edit+cancel"
            << QStringList{"beforeEdit", "afterEdit", "beforeCancel", "afterCancel"};
        // Insert and append move to the new record, so afterScroll fires between afterInsert and
        // the post or cancel events; edit does not scroll.
        QTest::newRow("insert, cancel") << "insert+cancel"
                                        << QStringList{"beforeInsert", "afterInsert", "afterScroll",
                                                       "beforeCancel", "afterCancel"};
        QTest::newRow("append, post")
            << "append+post"
            << QStringList{"beforeInsert", "afterInsert", "afterScroll", "beforePost", "afterPost"};
        // After a delete the current record changes, so afterScroll follows afterDelete.
        QTest::newRow("delete") << "delete"
                                << QStringList{"beforeDelete", "afterDelete", "afterScroll"};
    }
    void eventOrder() {
        QFETCH(QString, operation);
        QFETCH(QStringList, events);
        auto set = payments();
        EventLog log;
        log.attach(*set);
        // With no abort set, every operation must report success.
        QVERIFY(run(*set, operation));
        QCOMPARE(log.names, events);
    }

    void abortIsSilentAndChangesNothing_data() {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("abortIn");
        QTest::addColumn<DataSetState>("state");
        QTest::addColumn<int>("rowsInDb");
        QTest::addColumn<double>("amountInDb");
        // Aborting in a before-event leaves the state the data set had before that step: Browse
        // for edit, insert and delete, Edit for post and cancel. The database keeps 3 rows and
        // amount 1500 either way.
        QTest::newRow("before edit") << "edit+post"
                                     << "beforeEdit" << DataSetState::Browse << 3 << 1500.0;
        QTest::newRow("before post") << "edit+post"
                                     << "beforePost" << DataSetState::Edit << 3 << 1500.0;
        QTest::newRow("before insert") << "append+post"
                                       << "beforeInsert" << DataSetState::Browse << 3 << 1500.0;
        QTest::newRow("before delete") << "delete"
                                       << "beforeDelete" << DataSetState::Browse << 3 << 1500.0;
        QTest::newRow("before cancel") << "edit+cancel"
                                       << "beforeCancel" << DataSetState::Edit << 3 << 1500.0;
    }
    void abortIsSilentAndChangesNothing() {
        QFETCH(QString, operation);
        QFETCH(QString, abortIn);
        QFETCH(DataSetState, state);
        QFETCH(int, rowsInDb);
        QFETCH(double, amountInDb);
        auto set = payments();
        EventLog log;
        log.abortIn = abortIn;
        log.attach(*set);
        try {
            // An aborted operation returns false instead of throwing Abort to the caller.
            QVERIFY(!run(*set, operation));
        } catch (const DbError&) {
            // setValue in browse state after an aborted edit/insert
            QVERIFY(abortIn == "beforeEdit" || abortIn == "beforeInsert");
        }
        // The abort leaves the state as it was when the aborting event fired.
        QCOMPARE(set->state(), state);
        // No event after the aborting one is called.
        QCOMPARE(log.names.last(), abortIn);
        QCOMPARE(scalar("SELECT COUNT(*) FROM Payment").toInt(), rowsInDb);
        QCOMPARE(scalar("SELECT p102 FROM Payment WHERE id_payment = 1").toDouble(), amountInDb);
    }

    void postErrorHandlerDecides() {
        auto set = std::make_unique<DataSet>(&connection_);
        set->setSql("SELECT id_payment, p102 FROM Payment");
        // The update table does not exist, so the write that post makes must fail.
        set->setUpdateTable("NoSuchTable", {"id_payment"});
        set->open();
        int calls = 0;
        set->onPostError = [&calls](DataSet&, const DbError&, ErrorAction& action) {
            ++calls;
            // Abort from the handler turns the failure into a false result from post, with no
            // exception.
            action = ErrorAction::Abort;
        };
        QVERIFY(set->edit());
        set->fieldByName("p102").setValue(1);
        // The handler runs once for the one failed post, and the record stays in Edit so it can be
        // fixed or cancelled.
        QVERIFY(!set->post());
        QCOMPARE(calls, 1);
        QCOMPARE(set->state(), DataSetState::Edit);
        set->onPostError = nullptr;
        // Without a handler the same failure reaches the caller as DbError, and the state is still
        // Edit.
        QVERIFY_THROWS_EXCEPTION(DbError, (void)set->post());
        QCOMPARE(set->state(), DataSetState::Edit);
    }

    void assignmentRefusesWhatTheTypeCannotTake_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("letters in an integer") << "id_v_opl" << QVariant("12a");
        // "1,5" is refused for an integer, although the same decimal comma is accepted for a
        // float.
        QTest::newRow("fraction text in an integer") << "id_v_opl" << QVariant("1,5");
        QTest::newRow("letters in a float") << "p102" << QVariant("15оо");
        // Day 32 and month 13 are out of range, so the text is refused and not rolled over into
        // another date.
        QTest::newRow("impossible date") << "p103" << QVariant("32.13.2024");
        QTest::newRow("text in a date") << "p103" << QVariant("вчера");
    }
    void assignmentRefusesWhatTheTypeCannotTake() {
        QFETCH(QString, field);
        QFETCH(QVariant, value);
        auto set = payments();
        QVERIFY(set->edit());
        const QVariant before = set->fieldByName(field).value();
        try {
            set->fieldByName(field).setValue(value);
            QFAIL("assignment accepted");
        } catch (const FieldError& error) {
            // The error message names both the field and the value that was refused.
            QVERIFY(error.message().contains(value.toString()));
            QVERIFY(error.message().contains(field));
        }
        QCOMPARE(set->fieldByName(field).value(), before);
        // A refused assignment changes neither the value nor the modified flag.
        QVERIFY(!set->isModified());
    }

    void assignmentOutsideEditingIsRefused() {
        auto set = payments();
        // Assigning while in Browse state, without edit or insert first, throws DbError.
        QVERIFY_THROWS_EXCEPTION(DbError, set->fieldByName("p102").setValue(1));
    }

    void displayText_data() {
        QTest::addColumn<FieldType>("type");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("money 0.##, whole")
            << FieldType::Float << "0.##" << QVariant(1500.0) << "1500";
        // Formatted output uses a decimal comma, and "0.##" drops the decimals when they are zero:
        // 1500.0 shows as "1500", 200.5 as "200,5".
        QTest::newRow("money 0.##, one decimal")
            << FieldType::Float << "0.##" << QVariant(200.5) << "200,5";
        // "0.##" keeps at most two decimals and rounds: 2.456 shows as "2,46".
        QTest::newRow("money 0.##, rounded")
            << FieldType::Float << "0.##" << QVariant(2.456) << "2,46";
        QTest::newRow("float unformatted") << FieldType::Float << "" << QVariant(0.1) << "0,1";
        QTest::newRow("date DD.MM.YYYY")
            << FieldType::DateTime << "DD.MM.YYYY"
            << QVariant(QDateTime(QDate(2024, 3, 5), QTime(14, 40))) << "05.03.2024";
        // Upper and lower case date patterns both give day.month.year with leading zeros.
        QTest::newRow("date dd.mm.yyyy")
            << FieldType::DateTime << "dd.mm.yyyy"
            << QVariant(QDateTime(QDate(2010, 12, 1), QTime(0, 0))) << "01.12.2010";
        // A null value shows as empty text whatever the format.
        QTest::newRow("null") << FieldType::Float << "0.##" << QVariant() << "";
    }
    void displayText() {
        QFETCH(FieldType, type);
        QFETCH(QString, format);
        QFETCH(QVariant, value);
        QFETCH(QString, text);
        DataSet set;
        Field& field = set.addField(FieldDef::data("f", type).format(format));
        // convert turns the raw value into the field's type before format renders it; the data set
        // needs no connection for this.
        QCOMPARE(field.format(field.convert(value)), text);
    }

    void parametersByName() {
        DataSet set(&connection_);
        set.setSql({"SELECT id_payment FROM Payment",
                    "WHERE id_a_year = :id_a_year AND id_v_opl <> :@id_v_opl"});
        // The names are listed once each, without the ':' or '@' prefix.
        QCOMPARE(set.paramNames(), (QStringList{"id_a_year", "id_v_opl"}));
        // setParam matches names without regard to case and accepts the '@' prefix.
        set.setParam("ID_A_YEAR", 7);
        set.setParam("@id_v_opl", 3);
        set.open();
        // Year 7 matches payments 1 and 2, and id_v_opl <> 3 drops payment 2, leaving only id 1.
        QCOMPARE(set.recordCount(), 1);
        QCOMPARE(set.fieldByName("id_payment").asInteger(), 1);
        set.close();
        set.setParam("id_v_opl", QVariant());  // unset parameters are NULL: nothing matches
        set.open();
        // A NULL parameter makes "id_v_opl <> NULL" unknown for every row, so nothing is selected.
        QCOMPARE(set.recordCount(), 0);
    }

    void lookupFilterAndSort() {
        DataSet kinds(&connection_);
        kinds.setTableName("v_opl");
        kinds.open();
        kinds.setFilter("visible = 1");
        kinds.setFiltered(true);
        // Of the five kinds, only id 3 has visible = 0, so four remain under the filter.
        QCOMPARE(kinds.recordCount(), 4);

        DataSet set(&connection_);
        set.setSql("SELECT id_payment, id_v_opl, p102 FROM Payment");
        set.addField(FieldDef::data("id_payment", FieldType::AutoInc));
        set.addField(FieldDef::data("id_v_opl", FieldType::Integer));
        set.addField(FieldDef::data("p102", FieldType::Float).format("0.##"));
        // Fills the lookup field v_opl by finding this record's id_v_opl among the kinds' id_v_opl
        // and taking that record's p105.
        set.addField(FieldDef::lookup("v_opl", "id_v_opl", &kinds, "id_v_opl", "p105", 50));
        set.open();
        // Payment 1 has kind 2, so the lookup shows 'Перечисление'.
        QCOMPARE(set.fieldByName("v_opl").asString(), "Перечисление");
        set.next();
        // Payment 2 has kind 3, which the filter on kinds hides, so the lookup gives null.
        QVERIFY2(set.fieldByName("v_opl").isNull(), "a hidden kind shows no name");
        kinds.setFiltered(false);
        // Dropping the filter on kinds changes what the lookup shows on the current record; no
        // reopen is needed.
        QCOMPARE(set.fieldByName("v_opl").asString(), "Старый");

        set.setSort("v_opl");
        QStringList order;
        for (set.first(); !set.eof(); set.next()) {
            order.append(set.fieldByName("v_opl").asString());
        }
        // Sorting by the lookup's text orders payments 3, 1, 2, whose kinds are 1, 2, 3.
        QCOMPARE(order, (QStringList{"Наличные", "Перечисление", "Старый"}));
        set.setSort("v_opl DESC");
        set.first();
        QCOMPARE(set.fieldByName("v_opl").asString(), "Старый");

        // Only payment 1 has a kind other than 3 and an amount over 1000 (1500).
        set.setFilter("id_v_opl <> 3 AND p102 > 1000");
        set.setFiltered(true);
        QCOMPARE(set.recordCount(), 1);
        QCOMPARE(set.fieldByName("id_payment").asInteger(), 1);
        // A filter with an operator the data set does not accept is refused with DbError when it
        // is set.
        QVERIFY_THROWS_EXCEPTION(DbError, set.setFilter("p102 ~ 1"));
    }

    void lookupFieldAssignmentSetsTheKey() {
        DataSet kinds(&connection_);
        kinds.setTableName("v_opl");
        kinds.open();
        DataSet set(&connection_);
        set.setSql("SELECT id_payment, id_v_opl FROM Payment");
        set.addField(FieldDef::data("id_payment", FieldType::AutoInc));
        set.addField(FieldDef::data("id_v_opl", FieldType::Integer));
        set.addField(FieldDef::lookup("v_opl", "id_v_opl", &kinds, "id_v_opl", "p105"));
        set.open();
        QVERIFY(set.edit());
        // Assigning a name to the lookup field finds that name among the kinds and writes its key
        // into id_v_opl: 'Терминал' is id 5.
        set.fieldByName("v_opl").setValue("Терминал");
        QCOMPARE(set.fieldByName("id_v_opl").asInteger(), 5);
        QVERIFY(set.post());
        QCOMPARE(scalar("SELECT id_v_opl FROM Payment WHERE id_payment = 1").toInt(), 5);
    }

    void calculatedFields() {
        DataSet set(&connection_);
        set.setSql("SELECT id_v_opl, p105 FROM v_opl");
        set.addField(FieldDef::data("id_v_opl", FieldType::AutoInc));
        set.addField(FieldDef::data("p105", FieldType::String, 50));
        set.addField(FieldDef::calculated("shown", FieldType::String, 80));
        set.onCalcFields = [](DataSet& d) {
            // onCalcFields runs for each record the data set computes, including rows read through
            // textAt and the current record after a change.
            d.fieldByName("shown").setValue(QString("(%1) %2").arg(
                d.fieldByName("id_v_opl").asString(), d.fieldByName("p105").asString()));
        };
        set.open();
        QCOMPARE(set.fieldByName("shown").asString(), "(1) Наличные");
        // textAt takes a row and a column counted from 0: row 1 is the second kind, column 2 the
        // calculated field.
        QCOMPARE(set.textAt(1, 2), "(2) Перечисление");
        QVERIFY(set.edit());
        set.fieldByName("p105").setValue("Нал");
        // Assigning p105 while editing recomputes the calculated field at once.
        QCOMPARE(set.fieldByName("shown").asString(), "(1) Нал");
        // Outside onCalcFields a calculated field refuses assignment with DbError.
        QVERIFY_THROWS_EXCEPTION(DbError, set.fieldByName("shown").setValue("x"));
    }

    void locate_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("options");
        QTest::addColumn<int>("recNo");
        QTest::newRow("integer") << "id_v_opl" << QVariant(4) << 0 << 4;
        // Text is converted to the field's type before comparing, so "2" finds id 2.
        QTest::newRow("integer given as text") << "id_v_opl" << QVariant("2") << 0 << 2;
        QTest::newRow("text exact") << "p105" << QVariant("Бартер") << 0 << 4;
        // Without options the match is exact and case-sensitive, so 'бартер' does not match
        // 'Бартер'.
        QTest::newRow("text in other case is not exact") << "p105" << QVariant("бартер") << 0 << 0;
        QTest::newRow("text ignoring case")
            << "p105" << QVariant("бартер") << int(LocateOption::CaseInsensitive) << 4;
        // PartialKey matches the start of the text: "Пере" finds 'Перечисление', record 2.
        QTest::newRow("partial") << "p105" << QVariant("Пере") << int(LocateOption::PartialKey)
                                 << 2;
        QTest::newRow("absent") << "id_v_opl" << QVariant(99) << 0 << 0;
        // A value the integer field cannot convert is treated as not found rather than raising an
        // error.
        QTest::newRow("value the field cannot take") << "id_v_opl" << QVariant("x") << 0 << 0;
    }
    void locate() {
        QFETCH(QString, field);
        QFETCH(QVariant, value);
        QFETCH(int, options);
        QFETCH(int, recNo);
        DataSet set(&connection_);
        set.setTableName("v_opl");
        set.open();
        set.last();
        // The search starts from the last record yet still finds matches before it.
        const bool found = set.locate(field, value, LocateOptions(options));
        QCOMPARE(found, recNo != 0);
        // When nothing is found the current record stays where it was, record 5.
        QCOMPARE(set.recNo(), found ? recNo : 5);
    }

    void templateInsertReadsBackItsKey_data() {
        QTest::addColumn<QString>("sql");
        // Both queries return no rows, so the data set starts empty with its fields taken from the
        // result's columns.
        QTest::newRow("table columns") << "SELECT TOP(0) Payment.* FROM Payment";
        // The same column listed twice must still be written only once on insert.
        QTest::newRow("a column listed twice")
            << "SELECT TOP(0) id_payment, id_a_year, p102, osnovanie, id_a_year FROM dbo.Payment";
    }
    void templateInsertReadsBackItsKey() {
        QFETCH(QString, sql);
        DataSet set(&connection_);
        set.setSql(sql);
        set.open();
        QCOMPARE(set.recordCount(), 0);
        QVERIFY(set.append());
        set.fieldByName("p102").setValue("300,5");
        set.fieldByName("id_a_year").setValue(9);
        set.fieldByName("osnovanie").setValue("долг");
        QVERIFY(set.post());
        const qint64 key = set.fieldByName("id_payment").asInteger();
        // After post the generated key is read back into the record; 4 follows the three seeded
        // ids.
        QCOMPARE(key, 4);
        // The SQL Server style query still writes to the SQLite table, with the decimal comma
        // stored as 300.5.
        QCOMPARE(scalar("SELECT p102 || '/' || id_a_year || '/' || osnovanie FROM Payment WHERE "
                        "id_payment = 4")
                     .toString(),
                 "300.5/9/долг");
    }

    void joinedListWritesToItsDeclaredTable() {
        DataSet set(&connection_);
        set.setSql(
            "SELECT Payment.p102, v_opl.p105 FROM Payment INNER JOIN v_opl ON "
            "Payment.id_v_opl = v_opl.id_v_opl WHERE id_payment = :id_payment");
        set.setParam("id_payment", 1);
        set.open();
        QVERIFY(set.edit());
        set.fieldByName("p102").setValue(1);
        // With a join the table to write to is not known, so post throws and the record stays in
        // Edit.
        QVERIFY_THROWS_EXCEPTION(DbError, (void)set.post());  // which table is not known
        set.setUpdateTable("Payment", {"id_payment"});  // the key from the parameter
        QVERIFY(set.post());
        QCOMPARE(scalar("SELECT p102 FROM Payment WHERE id_payment = 1").toDouble(), 1.0);
    }

    void deleteRemovesTheRecord() {
        auto set = payments();
        set->next();
        QVERIFY(set->deleteRecord());
        QCOMPARE(set->recordCount(), 2);
        // Deleting record 2 moves to the record that followed it, id 3.
        QCOMPARE(set->fieldByName("id_payment").asInteger(), 3);
        QCOMPARE(scalar("SELECT COUNT(*) FROM Payment WHERE id_payment = 2").toInt(), 0);
        set->last();
        QVERIFY(set->deleteRecord());
        // Deleting the last record moves back to the new last one, id 1.
        QCOMPARE(set->fieldByName("id_payment").asInteger(), 1);
    }

    void signalsFollowTheRecord() {
        auto set = payments();
        QSignalSpy scrolled(set.get(), &DataSet::scrolled);
        QSignalSpy state(set.get(), &DataSet::stateChanged);
        QSignalSpy fields(set.get(), &DataSet::fieldChanged);
        set->next();
        QVERIFY(set->edit());
        set->fieldByName("p102").setValue(3);
        QVERIFY(set->post());
        // next scrolls once; edit and post change the state twice; one assignment changes one
        // field.
        QCOMPARE(scrolled.count(), 1);
        QCOMPARE(state.count(), 2);
        QCOMPARE(fields.count(), 1);
    }
};

// The tests need no GUI, only an event loop for the signals.
QTEST_GUILESS_MAIN(TestDataSet)
#include "tst_dataset.moc"
