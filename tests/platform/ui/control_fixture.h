/*
 * UiFixture gives each test a fresh SQLite file in its own temporary directory, fills it from
 * kUiSchema and hands out data sets over that connection. open() has to run before query(),
 * payments() or scalar(); the control tests call it from init() and close the connection in
 * cleanup(). payments() takes the kinds data set for its lookup field, and the tests keep that set
 * alive and destroy it after the payments.
 */
#pragma once
// A small SQLite database of payment kinds, students and payments for the control tests.

#include "platform/db/connection.h"
#include "platform/db/dataset/dataset.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <memory>

namespace zur::test {

// Payments get ids 1 to 3 in insertion order: the first has kind 2 and a time of day; the second
// is annulled, has an order number and a midnight time; the third has kind 3 and an amount with
// three decimals.
inline const char* kUiSchema = R"(
CREATE TABLE v_opl (id_v_opl INTEGER PRIMARY KEY AUTOINCREMENT, p105 VARCHAR(50));
CREATE TABLE student (id_student INTEGER PRIMARY KEY, s_fio VARCHAR(60));
CREATE TABLE Payment (id_payment INTEGER PRIMARY KEY AUTOINCREMENT, fio VARCHAR(60), p102 FLOAT,
  p103 DATETIME, id_v_opl INT, num_prikaz VARCHAR(20), onul BIT);
INSERT INTO v_opl (p105) VALUES ('Наличные'), ('Перечисление'), ('Терминал');
INSERT INTO student VALUES (1, 'Иванов Иван'), (2, 'Иваненко Пётр'), (3, 'Петров Пётр'),
  (4, 'ЯКОВЛЕВ Яков'), (5, 'Андреев Антон');
INSERT INTO Payment (fio, p102, p103, id_v_opl, num_prikaz, onul) VALUES
  ('Иванов Иван', 1500, '2024-03-05 14:40:11', 2, NULL, 0),
  ('Петров Пётр', 200.5, '2024-03-06 00:00:00', 1, '12-к', 1),
  ('Андреев Антон', 12345.678, '2024-02-01 00:00:00', 3, NULL, 0);
)";

class UiFixture {
  public:
    db::Connection connection;

    void open() {
        // A random file name, so the databases of successive tests in the same directory never
        // meet.
        const QString name = QString::number(QRandomGenerator::global()->generate());
        connection.setConnectionString("Data Source=sqlite:" + dir_.filePath(name) +
                                       ".db;Create=1");
        connection.open();
        connection.runNativeScript(QString::fromUtf8(kUiSchema));
    }

    std::unique_ptr<db::DataSet> query(const QString& sql) {
        auto set = std::make_unique<db::DataSet>(&connection);
        set->setSql(sql);
        set->open();
        return set;
    }

    // The payments with their fields as a grid shows them (the name read-only, the amount and the
    // date with their display formats, the kind looked up in `kinds`), opened.
    std::unique_ptr<db::DataSet> payments(db::DataSet* kinds) {
        using db::FieldDef;
        using db::FieldType;
        auto set = std::make_unique<db::DataSet>(&connection);
        set->setSql({"SELECT id_payment, fio, p102, p103, id_v_opl, num_prikaz, onul",
                     "FROM Payment ORDER BY id_payment"});
        set->addField(FieldDef::data("id_payment", FieldType::AutoInc));
        set->addField(FieldDef::data("fio", FieldType::String, 60).readOnlyField());
        set->addField(FieldDef::data("p102", FieldType::Float).format("0.##"));
        set->addField(FieldDef::data("p103", FieldType::DateTime).format("DD.MM.YYYY"));
        set->addField(FieldDef::data("id_v_opl", FieldType::Integer));
        // The lookup field v_opl takes the payment's id_v_opl, finds the row of kinds whose
        // id_v_opl matches, and shows that row's p105.
        set->addField(FieldDef::lookup("v_opl", "id_v_opl", kinds, "id_v_opl", "p105", 50));
        set->addField(FieldDef::data("num_prikaz", FieldType::String, 20));
        set->addField(FieldDef::data("onul", FieldType::Boolean).label("Анул"));
        set->open();
        return set;
    }

    QVariant scalar(const QString& sql) {
        const db::ResultSet result = connection.query(sql);
        // Returns a null QVariant when the query yields no row; otherwise it returns the first
        // column of the first row.
        return result.rows.isEmpty() ? QVariant() : result.rows[0][0];
    }

  private:
    QTemporaryDir dir_;
};

}  // namespace zur::test
