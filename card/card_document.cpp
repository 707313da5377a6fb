/*
 * Reads the student card, the student movement and the chooser cards with parameterised
 * statements, then lays such contents out as a paged A4 document. Each loader pairs column
 * specifications (title, field, alignment, cell kind) with the result set of its statement in a
 * CardTable. card_document turns each table into a report::Table whose rows rowsOf formats through
 * cell_text, then flows the heading, the name line and the tables onto pages. Only after the flow
 * finishes is the page count known, so the "page X of Y" lines are stamped afterwards into each
 * page's foot.
 */
#include "card/card_document.h"

#include "documents/form_kit.h"
#include "documents/money.h"
#include "platform/db/connection.h"
#include "platform/report/sheet_flow.h"
#include "platform/report/table.h"

#include <QDateTime>

namespace zur::card {

namespace {

using documents::times;
using documents::Weight;
using report::Align;

// The page number is drawn from 4 mm above the bottom of the area down to its edge, inside this 7
// mm strip.
constexpr double kFootMm = 7;  // under the rows: the page number
constexpr double kCellPadMm = 1;
constexpr double kCellPoints = 9;
// Left, top, right, bottom: 15, 15, 10 and 15 mm.
const QMarginsF kMarginsMm(15, 15, 10, 15);

// Both parameters are always bound, even for statements that use only :id_student; user defaults
// to 0.
db::ResultSet run(db::Connection& connection, const QString& sql, int student, int user = 0) {
    return connection.query(
        sql, {{QStringLiteral("id_student"), student}, {QStringLiteral("id_user"), user}});
}

// Only the contract lines the given user sees (id_ZUR_user), in order of arrival date.
CardTable contractLines(db::Connection& connection, int student, int user) {
    return {QStringLiteral("lines"),
            QStringLiteral("Договор"),
            {{QStringLiteral("Группа"), QStringLiteral("p20")},
             {QStringLiteral("Курс"), QStringLiteral("p22"), Align::Centre},
             {QStringLiteral("Уч. Год"), QStringLiteral("p32"), Align::Centre},
             {QStringLiteral("Контракт"), QStringLiteral("p106"), Align::Right, CellKind::Money},
             {QStringLiteral("Оплатил"), QStringLiteral("sum_opl"), Align::Right, CellKind::Money},
             {QStringLiteral("Остаток"), QStringLiteral("ost_sum"), Align::Right, CellKind::Money},
             {QStringLiteral("Специальность"), QStringLiteral("p25_2")}},
            run(connection,
                QStringLiteral("SELECT p20, p22, p32, p106, sum_opl, ost_sum, p25_2 FROM Payment1V "
                               "WHERE id_student = :id_student AND id_ZUR_user = :id_user "
                               "ORDER BY come_date"),
                student, user)};
}

// The user's payments, in order of p103, the column printed as the date.
CardTable payments(db::Connection& connection, int student, int user) {
    return {QStringLiteral("payments"),
            QStringLiteral("Оплаты"),
            {{QStringLiteral("Целевое назначение"), QStringLiteral("uslugi")},
             {QStringLiteral("Курс"), QStringLiteral("p22"), Align::Centre},
             {QStringLiteral("№ ордера"), QStringLiteral("p104"), Align::Right},
             {QStringLiteral("Уч. Год"), QStringLiteral("p32"), Align::Centre},
             {QStringLiteral("Дата"), QStringLiteral("p103"), Align::Centre, CellKind::Date},
             {QStringLiteral("Оплатил"), QStringLiteral("p102"), Align::Right, CellKind::Money},
             {QStringLiteral("Вид оплаты"), QStringLiteral("p105"), Align::Centre},
             {QStringLiteral("Специальность"), QStringLiteral("p25_2")}},
            run(connection,
                QStringLiteral("SELECT uslugi, p22, p104, p32, p103, p102, p105, p25_2 FROM "
                               "Payment2V WHERE id_student = :id_student AND id_ZUR_user = "
                               ":id_user ORDER BY p103"),
                student, user)};
}

// The columns of payments or refunds without a course, the amount titled `amountTitle`.
QVector<CardColumn> recordColumns(const QString& amountTitle) {
    // The payment columns without the course, so refunds and chooser records share one layout and
    // differ only in the amount's title.
    return {{QStringLiteral("Целевое назначение"), QStringLiteral("uslugi")},
            {QStringLiteral("№ ордера"), QStringLiteral("p104"), Align::Right},
            {QStringLiteral("Уч. Год"), QStringLiteral("p32"), Align::Centre},
            {QStringLiteral("Дата"), QStringLiteral("p103"), Align::Centre, CellKind::Date},
            {amountTitle, QStringLiteral("p102"), Align::Right, CellKind::Money},
            {QStringLiteral("Вид оплаты"), QStringLiteral("p105"), Align::Centre},
            {QStringLiteral("Специальность"), QStringLiteral("p25_2")}};
}

// Unlike the contract lines and payments, refunds are not filtered by user.
CardTable refunds(db::Connection& connection, int student) {
    return {QStringLiteral("refunds"), QStringLiteral("Возвраты"),
            recordColumns(QStringLiteral("Расход")),
            run(connection,
                QStringLiteral("SELECT uslugi, p104, p32, p103, p102, p105, p25_2 FROM Payment3V "
                               "WHERE id_student = :id_student ORDER BY p103"),
                student)};
}

QString personName(db::Connection& connection, int student) {
    const db::ResultSet name =
        run(connection, QStringLiteral("SELECT s_fio FROM s_fio WHERE id_student = :id_student"),
            student);
    // A student without a name row gets an empty name.
    return name.rows.isEmpty() ? QString() : name.rows.first().value(0).toString();
}

// An applicant's name as the desk lists applicants: followed by " - [ code ]" when there is one.
QString applicantName(db::Connection& connection, int applicant) {
    // A NULL idid adds nothing; "Name" with idid "A12" becomes "Name - [ A12 ]".
    const db::ResultSet name = run(
        connection,
        QStringLiteral("SELECT ab_fio + CASE WHEN idid IS NULL THEN '' ELSE ' - [ ' + idid + ' ]' "
                       "END FROM ab_fio WHERE id_student = :id_student"),
        applicant);
    return name.rows.isEmpty() ? QString() : name.rows.first().value(0).toString();
}

// The payments ("Payment") or refunds ("Expense") whose column `payer` names the person.
db::ResultSet recordsOf(db::Connection& connection, const QString& table, const QString& payer,
                        int person) {
    // The table and the payer column are spliced in with arg(), not bound; load_chooser_card
    // passes only fixed names. The person is bound. LEFT JOINs keep a record whose service, year,
    // kind or speciality is missing; those cells are NULL and print blank. The aliases give
    // exactly the fields recordColumns names.
    return run(connection,
               QStringLiteral("SELECT u.uslugi, r.p104, y.p32, r.p103, r.p102, v.p105, sp.p25_2 "
                              "FROM %1 r LEFT JOIN uslugi u ON u.id_uslug = r.id_uslug LEFT JOIN "
                              "a_year y ON y.id_a_year = r.id_a_year LEFT JOIN v_opl v ON "
                              "v.id_v_opl = r.id_v_opl LEFT JOIN specialityRR sp ON "
                              "sp.id_speciality = r.id_speciality WHERE r.%2 = :id_student "
                              "ORDER BY r.p103")
                   .arg(table, payer),
               person);
}

// Takes the rows by value and moves them in. "Выбыл" uses CellKind::Left, so the leave id prints
// as a word or nothing.
CardTable movementTable(db::ResultSet rows) {
    return {QStringLiteral("movement"),
            QStringLiteral("Движение студента"),
            {{QStringLiteral("Группа"), QStringLiteral("p20")},
             {QStringLiteral("Курс"), QStringLiteral("p22"), Align::Centre},
             {QStringLiteral("Уч. Год"), QStringLiteral("p32"), Align::Centre},
             {QStringLiteral("Прибыл"), QStringLiteral("come_date"), Align::Centre, CellKind::Date},
             {QStringLiteral("Выбыл"), QStringLiteral("id_leave"), Align::Centre, CellKind::Left}},
            std::move(rows)};
}

// The table of the document: its title above it, a frame round its title row.
report::Table documentTable(const CardTable& table) {
    // Only title, field and alignment reach the report table. The cell kind is applied earlier, in
    // rowsOf, when the texts are made.
    report::Table out;
    out.name = table.name;
    for (const CardColumn& column : table.columns) {
        out.columns.append({column.title, column.field, column.align});
    }
    out.body = times(kCellPoints, Weight::Regular);
    out.head = times(kCellPoints, Weight::Bold);
    out.caption = table.title;
    out.captionFont = times(11, Weight::Bold);
    out.captionAboveMm = 4;
    out.padMm = kCellPadMm;
    out.headFrameMm = 0.2;
    return out;
}

QVector<QStringList> rowsOf(const CardTable& table) {
    QVector<QStringList> rows;
    // One string per column for each row, looked up by the column's field name, in column order.
    for (int row = 0; row < table.rows.rows.size(); ++row) {
        QStringList cells;
        for (const CardColumn& column : table.columns) {
            cells.append(cell_text(table.rows.value(row, column.field), column.kind));
        }
        rows.append(cells);
    }
    return rows;
}

// A line of text across the page, named `name`.
report::Block line(const QString& name, const QString& text, const report::TextFont& font,
                   double widthMm, double spaceAboveMm, Align align = Align::Left) {
    report::Block block = report::paragraph(text, font, widthMm, spaceAboveMm);
    // The paragraph's first label is given the name and alignment, so the heading and name lines
    // can be found and centred.
    block.labels.first().name = name;
    block.labels.first().align = align;
    return block;
}

}  // namespace

CardContents load_card(db::Connection& connection, int student, int user) {
    // Tables in print order: contract lines, then payments, then refunds.
    return {QStringLiteral("Карточка студента"),
            personName(connection, student),
            {contractLines(connection, student, user), payments(connection, student, user),
             refunds(connection, student)}};
}

CardContents load_movement(db::Connection& connection, int student) {
    // A movement row's year is found through g_r_y, which matches both its group and its rate.
    return {QStringLiteral("Движение студента"),
            personName(connection, student),
            {movementTable(run(
                connection,
                QStringLiteral("SELECT g.p20, r.p22, a.p32, m.come_date, m.id_leave FROM "
                               "movement_t m LEFT JOIN [group] g ON g.id_group = m.id_group LEFT "
                               "JOIN rate r ON r.id_rate = m.id_rate LEFT JOIN g_r_y y ON "
                               "y.id_group = m.id_group AND y.id_rate = m.id_rate LEFT JOIN a_year "
                               "a ON a.id_a_year = y.id_a_year WHERE m.id_student = :id_student "
                               "ORDER BY m.come_date"),
                student))}};
}

CardContents load_chooser_card(db::Connection& connection, ChooserPerson kind, int person) {
    const bool applicant = kind == ChooserPerson::Applicant;
    // The chooser's records name an applicant in id_abiturient and a listener in id_slushatel.
    const QString payer =
        applicant ? QStringLiteral("id_abiturient") : QStringLiteral("id_slushatel");
    return {
        applicant ? QStringLiteral("Карточка абитуриента") : QStringLiteral("Карточка слушателя"),
        applicant ? applicantName(connection, person) : personName(connection, person),
        {{QStringLiteral("payments"), QStringLiteral("Оплаты"),
          recordColumns(QStringLiteral("Оплатил")),
          recordsOf(connection, QStringLiteral("Payment"), payer, person)},
         {QStringLiteral("refunds"), QStringLiteral("Возвраты"),
          recordColumns(QStringLiteral("Расход")),
          recordsOf(connection, QStringLiteral("Expense"), payer, person)}}};
}

CardContents load_chooser_movement(db::Connection& connection, ChooserPerson kind, int person) {
    // A listener is a student row, so it gets the student movement. An applicant gets the same
    // heading over an empty movement table.
    if (kind == ChooserPerson::Listener) {
        return load_movement(connection, person);
    }
    return {QStringLiteral("Движение студента"),
            applicantName(connection, person),
            {movementTable({})}};
}

int first_user_seeing(db::Connection& connection, int student) {
    // Payment1V is asked first, Payment2V only when it has no user. MIN answers one row holding
    // NULL when nothing matches, hence the null test. With no contract lines but payments by users
    // 3 and 5, the result is 3.
    for (const QString& view : {QStringLiteral("Payment1V"), QStringLiteral("Payment2V")}) {
        const db::ResultSet user = run(connection,
                                       QStringLiteral("SELECT MIN(id_ZUR_user) FROM ") + view +
                                           QStringLiteral(" WHERE id_student = :id_student"),
                                       student);
        if (!user.rows.isEmpty() && !user.rows.first().value(0).isNull()) {
            return user.rows.first().value(0).toInt();
        }
    }
    return 0;
}

QString cell_text(const QVariant& value, CellKind kind) {
    // NULL prints blank whatever the kind, which also covers cells left empty by a LEFT JOIN.
    if (value.isNull()) {
        return {};
    }
    switch (kind) {
        case CellKind::Money:
            return documents::money_text(value.toDouble()).trimmed();
        case CellKind::Date:
            return value.toDateTime().toString(QStringLiteral("dd.MM.yyyy"));
        case CellKind::Left:
            // A leave id above 1 prints "выбыл"; 0 or 1 prints nothing.
            return value.toInt() > 1 ? QStringLiteral("выбыл") : QString();
        case CellKind::Text:
            break;
    }
    // Text, and anything else, prints as the trimmed string.
    return value.toString().trimmed();
}

std::unique_ptr<report::PageBook> card_document(const CardContents& contents) {
    auto book = std::make_unique<report::PageBook>(contents.heading);
    report::SheetSetup setup;
    setup.size = QPageSize(QPageSize::A4);
    setup.marginsMm = kMarginsMm;
    setup.footMm = kFootMm;
    report::SheetFlow flow(*book, setup);
    flow.add(line(QStringLiteral("heading"), contents.heading, times(14, Weight::Bold),
                  flow.widthMm(), 0, Align::Centre));
    flow.add(line(QStringLiteral("person"), QStringLiteral("ФИО: ") + contents.person,
                  times(12, Weight::Bold), flow.widthMm(), 2));
    for (const CardTable& table : contents.tables) {
        report::addTable(flow, documentTable(table), rowsOf(table));
    }
    // finish() lays out the rest and returns how many pages were made.
    const int count = flow.finish();
    for (int index = 0; index < count; ++index) {
        report::Page& page = book->page(index);
        const QSizeF area = page.areaMm();
        // With the count known, each page gets "Страница i из n" right-aligned in the foot.
        documents::put(page, QStringLiteral("page"),
                       QRectF(0, area.height() - kFootMm + 3, area.width(), 4),
                       QStringLiteral("Страница %1 из %2").arg(index + 1).arg(count),
                       times(8, Weight::Regular), Align::Right);
    }
    return book;
}

}  // namespace zur::card
