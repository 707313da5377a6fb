/*
 * Reads a stored payment or expense by its id with one joined query and turns the first result row
 * into a TOplataRec, plus the inputs its cash order needs. Further queries fill in what the join
 * does not give: the group, the faculty and institution, the officials of the cash desk and the
 * recipient's identity document. Both load functions return nothing when the id matches no row.
 * receipt_form and expense_form then build the printable forms from the loaded values.
 */
#include "documents/stored_document.h"

#include "documents/order_inputs.h"
#include "documents/passport_line.h"
#include "platform/db/connection.h"

namespace zur::documents {

namespace {

// One stored record with the names its lookups give; `table` is "Payment" or "Expense".
QString recordStatement(const QString& table, const QString& key, qlonglong id) {
    // Every lookup is a LEFT JOIN, so a record whose purpose, person or year is missing still
    // gives a row, with those names null. The table, key and id are written into the text of the
    // statement.
    return QStringLiteral(
               "SELECT r.*, u.uslugi, u.proc1, u.proc2, s.shet AS shet1, s.shet2, s.n_shet2, "
               "sf.s_fio AS student_name, sl.s_fio AS listener_name, t.t_fio AS teacher_name, "
               "ab.ab_fio AS applicant_name, ab.idid AS applicant_code, rt.p22 AS rate_name, y.p32 "
               "AS year_name, "
               "sp.p25_2 AS speciality_name, k.name AS kassa_name "
               "FROM %1 r "
               "LEFT JOIN uslugi u ON u.id_uslug = r.id_uslug AND u.id_kassa = r.id_kassa "
               "LEFT JOIN shet s ON s.id_shet = u.id_shet "
               "LEFT JOIN s_fio sf ON sf.id_student = r.id_student "
               "LEFT JOIN s_fio sl ON sl.id_student = r.id_slushatel "
               "LEFT JOIN t_fio t ON t.id_teacher = r.id_teacher "
               "LEFT JOIN ab_fio ab ON ab.id_student = r.id_abiturient "
               "LEFT JOIN rate rt ON rt.id_rate = r.id_rate "
               "LEFT JOIN a_year y ON y.id_a_year = r.id_a_year "
               "LEFT JOIN specialityRR sp ON sp.id_speciality = r.id_speciality "
               "LEFT JOIN Kassa k ON k.id_kassa = r.id_kassa "
               "WHERE r.%2 = %3")
        .arg(table, key, QString::number(id));
}

// A stored record's columns by name.
class Row {
  public:
    // Only the first row is read. Row keeps a reference, so it must not outlive the ResultSet it
    // was made from.
    Row(const db::ResultSet& result) : result_(result) {}
    QVariant value(const char* column) const { return result_.value(0, QString::fromUtf8(column)); }
    QString text(const char* column) const { return value(column).toString(); }
    // A null value reads as empty text, so a null column and an empty one both count as absent.
    bool has(const char* column) const { return !text(column).isEmpty(); }

  private:
    const db::ResultSet& result_;
};

// The first column of the first row, or an empty string when the query returns no rows.
QString firstText(db::Connection& connection, const QString& sql) {
    const db::ResultSet result = connection.query(sql);
    return result.rows.isEmpty() ? QString() : result.rows.first().value(0).toString();
}

// The fields both orders take from the record alike.
TOplataRec commonFields(const Row& row) {
    TOplataRec rec;
    // The order number in "p104_1" takes precedence over "p104" whenever it is not empty.
    rec.order_no = row.has("p104_1") ? row.text("p104_1") : row.text("p104");
    rec.percent1 = row.value("proc1").toDouble();
    rec.percent2 = row.value("proc2").toDouble();
    // According to its header, the stored split lets only percent2 decide. The parts therefore add
    // up to the stored p102, even where a registration's split would give a different total.
    const AmountSplit split =
        split_stored_amount(row.value("p102").toDouble(), rec.percent1, rec.percent2);
    rec.total_sum = split.total;
    rec.sum1 = split.sum1;
    rec.sum2 = split.sum2;
    rec.pay_date = row.value("p103").toDateTime();
    rec.purpose_name = row.text("uslugi");
    rec.account1 = row.text("shet1");
    rec.account2 = row.text("shet2");
    rec.account2_name = row.text("n_shet2");
    return rec;
}

// The person's name: a student, a staff member, an applicant, a listener, or the typed text.
// The desk's receipt names an applicant with the code after the name ("… - [ А-010 ]"), its
// expense order without it: `applicantCode` says which.
QString payerName(const Row& row, bool applicantCode) {
    // The name comes from the first of these that is not empty, in this order: student, staff
    // member, applicant, listener, and finally the typed "dopol".
    for (const char* column : {"student_name", "teacher_name"}) {
        if (row.has(column)) {
            return row.text(column);
        }
    }
    if (row.has("applicant_name")) {
        // The code is appended only when it is asked for and present, giving "<name> - [ <code>
        // ]".
        return applicantCode && row.has("applicant_code")
                   ? row.text("applicant_name") + QStringLiteral(" - [ ") +
                         row.text("applicant_code") + QStringLiteral(" ]")
                   : row.text("applicant_name");
    }
    return row.has("listener_name") ? row.text("listener_name") : row.text("dopol");
}

// The receipt's note: course, group, year and speciality as far as the record names them; an
// applicant or a listener pays for the first course.
QString receiptNote(db::Connection& connection, const Row& row) {
    // An applicant or a listener always gets the first-course note, whatever group or rate the
    // record names.
    if (row.has("id_abiturient") || row.has("id_slushatel")) {
        return QStringLiteral("На 1 курс за ") + row.text("year_name") +
               QStringLiteral(" уч. год. \r") + row.text("speciality_name");
    }
    QString group;
    // The group is looked up only when all four ids are present. Otherwise the note falls back to
    // the year form, or to nothing.
    if (row.has("id_rate") && row.has("id_a_year") && row.has("id_speciality") &&
        row.has("id_group")) {
        group = firstText(
            connection,
            QStringLiteral("SELECT TOP 1 [group].p20 FROM Groups_payment INNER JOIN [group] ON "
                           "Groups_payment.id_group = [group].id_group WHERE "
                           "Groups_payment.id_rate = %1 AND Groups_payment.id_speciality = %2 AND "
                           "Groups_payment.id_group = %3")
                .arg(row.text("id_rate"), row.text("id_speciality"), row.text("id_group")));
    }
    const QString rate = row.text("rate_name");
    const QString year = row.text("year_name");
    const QString speciality = row.text("speciality_name");
    // With a group: "<rate> гр.<group> за <year> уч. год. \r<speciality>". Without one, a year
    // gives "<rate> за <year> уч. год.(<speciality>)". With neither, the note is empty.
    if (!group.isEmpty()) {
        return rate + QStringLiteral(" гр.") + group + QStringLiteral(" за ") + year +
               QStringLiteral(" уч. год. \r") + speciality;
    }
    if (!year.isEmpty()) {
        return rate + QStringLiteral(" за ") + year + QStringLiteral(" уч. год.(") + speciality +
               QLatin1Char(')');
    }
    return {};
}

}  // namespace

std::optional<StoredReceipt> load_stored_receipt(db::Connection& connection, qlonglong id) {
    const db::ResultSet result = connection.query(
        recordStatement(QStringLiteral("Payment"), QStringLiteral("id_payment"), id));
    if (result.rows.isEmpty()) {
        return std::nullopt;
    }
    const Row row(result);
    StoredReceipt receipt;
    receipt.document = commonFields(row);
    // The rest of the receipt is filled through this reference into the returned value.
    TOplataRec& rec = receipt.document;
    rec.basis = row.text("osnovanie");
    rec.payer_name = payerName(row, true);
    rec.note = receiptNote(connection, row);

    ReceiptInputs& inputs = receipt.inputs;
    // The officials are those of the record's own cash desk.
    inputs.officials = load_officials(connection, row.value("id_kassa").toLongLong());
    // Without a faculty, the institution and faculty names stay empty and rs_opl stays false.
    if (row.has("id_faculty")) {
        const db::ResultSet faculty = connection.query(
            QStringLiteral("SELECT TOP(1) Vuz.v2, Faculty.[p23-2], Faculty.RS_opl FROM Faculty "
                           "LEFT JOIN Vuz ON Faculty.id_vuz = Vuz.id_vuz WHERE "
                           "Faculty.id_faculty = ") +
            row.text("id_faculty"));
        if (!faculty.rows.isEmpty()) {
            rec.institution_name = faculty.rows.first().value(0).toString();
            inputs.faculty_doc_name = faculty.rows.first().value(1).toString();
            // Only the value 1 counts; any other value, including null, prints the institution
            // line.
            inputs.rs_opl = faculty.rows.first().value(2).toInt() == 1;
        }
    }
    return receipt;
}

std::optional<StoredExpense> load_stored_expense(db::Connection& connection, qlonglong id) {
    const db::ResultSet result = connection.query(
        recordStatement(QStringLiteral("Expense"), QStringLiteral("id_expense"), id));
    if (result.rows.isEmpty()) {
        return std::nullopt;
    }
    const Row row(result);
    StoredExpense expense;
    expense.document = commonFields(row);
    TOplataRec& rec = expense.document;
    // The basis and the note share one field, with '\r' between them.
    rec.basis = row.text("osnovanie") + QLatin1Char('\r') + row.text("primech");
    rec.payer_name = payerName(row, false);
    // The institution comes from the first Vuz row, whatever the record names.
    rec.institution_name = firstText(connection, QStringLiteral("SELECT TOP(1) Vuz.v2 FROM Vuz"));

    expense.inputs.officials = load_officials(connection, row.value("id_kassa").toLongLong());
    expense.cash_desk_name = row.text("kassa_name");
    expense.recipient = recipient_of_expense(row.value("id_student"), row.value("id_teacher"));
    // The passport line is read now and kept in the result, so expense_form prints it without a
    // query.
    expense.passport = passport_line(connection, expense.recipient);
    return expense;
}

TForm4 receipt_form(const StoredReceipt& stored) {
    TForm4 form(stored.document, stored.inputs);
    // The faculty is bound after construction. When the constructor removed the faculty labels,
    // this binds nothing.
    form.bindFaculty(stored.inputs.faculty_doc_name);
    return form;
}

TForm9 expense_form(const StoredExpense& stored) {
    TForm9 form(stored.document, stored.inputs);
    form.showCashDesk(stored.cash_desk_name);
    form.setIdentityDocument(stored.passport);
    return form;
}

}  // namespace zur::documents
