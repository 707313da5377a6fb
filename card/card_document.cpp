#include "card/card_document.h"

#include "documents/form_kit.h"
#include "documents/money.h"
#include "platform/db/connection.h"

#include <QDateTime>

namespace zur::card {

namespace {

using documents::times;
using documents::Weight;
using report::Align;

constexpr double kWidthMm = 185;
constexpr double kHeightMm = 260;  // the rows' part of the page; the page number below
constexpr double kFooterMm = 263;
constexpr double kRowMm = 5.5;
constexpr double kCellPadMm = 1;
constexpr double kCellPoints = 9;
const QMarginsF kMarginsMm(15, 15, 10, 15);

db::ResultSet run(db::Connection& connection, const QString& sql, int student, int user = 0) {
    return connection.query(
        sql, {{QStringLiteral("id_student"), student}, {QStringLiteral("id_user"), user}});
}

CardTable contractLines(db::Connection& connection, int student, int user) {
    return {
        QStringLiteral("lines"),
        QStringLiteral("Договор"),
        {{QStringLiteral("Группа"), QStringLiteral("p20"), 25},
         {QStringLiteral("Курс"), QStringLiteral("p22"), 15, Align::Centre},
         {QStringLiteral("Уч. Год"), QStringLiteral("p32"), 20, Align::Centre},
         {QStringLiteral("Контракт"), QStringLiteral("p106"), 22, Align::Right, CellKind::Money},
         {QStringLiteral("Оплатил"), QStringLiteral("sum_opl"), 22, Align::Right, CellKind::Money},
         {QStringLiteral("Остаток"), QStringLiteral("ost_sum"), 22, Align::Right, CellKind::Money},
         {QStringLiteral("Специальность"), QStringLiteral("p25_2"), 59}},
        run(connection,
            QStringLiteral("SELECT p20, p22, p32, p106, sum_opl, ost_sum, p25_2 FROM Payment1V "
                           "WHERE id_student = :id_student AND id_ZUR_user = :id_user "
                           "ORDER BY come_date"),
            student, user)};
}

CardTable payments(db::Connection& connection, int student, int user) {
    return {QStringLiteral("payments"),
            QStringLiteral("Оплаты"),
            {{QStringLiteral("Целевое назначение"), QStringLiteral("uslugi"), 48},
             {QStringLiteral("Курс"), QStringLiteral("p22"), 14, Align::Centre},
             {QStringLiteral("№ ордера"), QStringLiteral("p104"), 18, Align::Right},
             {QStringLiteral("Уч. Год"), QStringLiteral("p32"), 18, Align::Centre},
             {QStringLiteral("Дата"), QStringLiteral("p103"), 20, Align::Centre, CellKind::Date},
             {QStringLiteral("Оплатил"), QStringLiteral("p102"), 22, Align::Right, CellKind::Money},
             {QStringLiteral("Вид оплаты"), QStringLiteral("p105"), 20, Align::Centre},
             {QStringLiteral("Специальность"), QStringLiteral("p25_2"), 25}},
            run(connection,
                QStringLiteral("SELECT uslugi, p22, p104, p32, p103, p102, p105, p25_2 FROM "
                               "Payment2V WHERE id_student = :id_student AND id_ZUR_user = "
                               ":id_user ORDER BY p103"),
                student, user)};
}

CardTable refunds(db::Connection& connection, int student) {
    return {QStringLiteral("refunds"),
            QStringLiteral("Возвраты"),
            {{QStringLiteral("Целевое назначение"), QStringLiteral("uslugi"), 55},
             {QStringLiteral("№ ордера"), QStringLiteral("p104"), 18, Align::Right},
             {QStringLiteral("Уч. Год"), QStringLiteral("p32"), 18, Align::Centre},
             {QStringLiteral("Дата"), QStringLiteral("p103"), 20, Align::Centre, CellKind::Date},
             {QStringLiteral("Расход"), QStringLiteral("p102"), 22, Align::Right, CellKind::Money},
             {QStringLiteral("Вид оплаты"), QStringLiteral("p105"), 22, Align::Centre},
             {QStringLiteral("Специальность"), QStringLiteral("p25_2"), 30}},
            run(connection,
                QStringLiteral("SELECT uslugi, p104, p32, p103, p102, p105, p25_2 FROM Payment3V "
                               "WHERE id_student = :id_student ORDER BY p103"),
                student)};
}

QString personName(db::Connection& connection, int student) {
    const db::ResultSet name =
        run(connection, QStringLiteral("SELECT s_fio FROM s_fio WHERE id_student = :id_student"),
            student);
    return name.rows.isEmpty() ? QString() : name.rows.first().value(0).toString();
}

// An applicant's name as the desk lists applicants: followed by " - [ code ]" when there is one.
QString applicantName(db::Connection& connection, int applicant) {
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

// The columns of a chooser person's payments or refunds, the amount titled `amountTitle`.
QVector<CardColumn> recordColumns(const QString& amountTitle) {
    return {{QStringLiteral("Целевое назначение"), QStringLiteral("uslugi"), 50},
            {QStringLiteral("№ ордера"), QStringLiteral("p104"), 18, Align::Right},
            {QStringLiteral("Уч. Год"), QStringLiteral("p32"), 18, Align::Centre},
            {QStringLiteral("Дата"), QStringLiteral("p103"), 20, Align::Centre, CellKind::Date},
            {amountTitle, QStringLiteral("p102"), 22, Align::Right, CellKind::Money},
            {QStringLiteral("Вид оплаты"), QStringLiteral("p105"), 22, Align::Centre},
            {QStringLiteral("Специальность"), QStringLiteral("p25_2"), 35}};
}

CardTable movementTable(db::ResultSet rows) {
    return {
        QStringLiteral("movement"),
        QStringLiteral("Движение студента"),
        {{QStringLiteral("Группа"), QStringLiteral("p20"), 50},
         {QStringLiteral("Курс"), QStringLiteral("p22"), 30, Align::Centre},
         {QStringLiteral("Уч. Год"), QStringLiteral("p32"), 30, Align::Centre},
         {QStringLiteral("Прибыл"), QStringLiteral("come_date"), 35, Align::Centre, CellKind::Date},
         {QStringLiteral("Выбыл"), QStringLiteral("id_leave"), 40, Align::Centre, CellKind::Left}},
        std::move(rows)};
}

// Puts one row of cells across the page at `y`.
void putRow(report::Page& page, const CardTable& table, const QString& rowName, double y,
            const std::function<QString(const CardColumn&)>& text, bool bold) {
    double x = 0;
    for (const CardColumn& column : table.columns) {
        documents::put(page, rowName + u'.' + column.field,
                       QRectF(x + kCellPadMm, y, column.widthMm - 2 * kCellPadMm, kRowMm),
                       text(column), times(kCellPoints, bold ? Weight::Bold : Weight::Regular),
                       column.align);
        x += column.widthMm;
    }
}

// Lays the pages out top to bottom, starting a new page when the next row does not fit.
class Layout {
  public:
    explicit Layout(report::PageBook& book) : book_(book) { newPage(); }

    report::Page& page() { return *page_; }
    double take(double heightMm) {
        if (y_ + heightMm > kHeightMm) {
            newPage();
        }
        const double top = y_;
        y_ += heightMm;
        return top;
    }
    bool fits(double heightMm) const { return y_ + heightMm <= kHeightMm; }
    void newPage() {
        page_ = &book_.addPage(QPageSize(QPageSize::A4), QPageLayout::Portrait, kMarginsMm);
        y_ = 0;
    }

  private:
    report::PageBook& book_;
    report::Page* page_ = nullptr;
    double y_ = 0;
};

void putHeader(Layout& layout, const CardTable& table) {
    const double y = layout.take(kRowMm);
    layout.page().addFrame(QRectF(0, y, kWidthMm, kRowMm), 0.2);
    putRow(
        layout.page(), table, table.name + QStringLiteral(".head"), y,
        [](const CardColumn& column) { return column.title; }, true);
}

void putTable(Layout& layout, const CardTable& table) {
    // The title, the header and the first row stay together.
    if (!layout.fits(3 * kRowMm + 2)) {
        layout.newPage();
    }
    const double titleY = layout.take(kRowMm + 2);
    documents::put(layout.page(), table.name + QStringLiteral(".title"),
                   QRectF(0, titleY + 1, kWidthMm, kRowMm + 1), table.title,
                   times(11, Weight::Bold));
    putHeader(layout, table);
    for (int row = 0; row < table.rows.rows.size(); ++row) {
        if (!layout.fits(kRowMm)) {
            layout.newPage();
            putHeader(layout, table);
        }
        const double y = layout.take(kRowMm);
        putRow(
            layout.page(), table, table.name + u'.' + QString::number(row), y,
            [&](const CardColumn& column) {
                return cell_text(table.rows.value(row, column.field), column.kind);
            },
            false);
        layout.page().addRule(QLineF(0, y + kRowMm, kWidthMm, y + kRowMm), 0.1);
    }
    layout.take(3);
}

}  // namespace

CardContents load_card(db::Connection& connection, int student, int user) {
    return {QStringLiteral("Карточка студента"),
            personName(connection, student),
            {contractLines(connection, student, user), payments(connection, student, user),
             refunds(connection, student)}};
}

CardContents load_movement(db::Connection& connection, int student) {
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
    if (kind == ChooserPerson::Listener) {
        return load_movement(connection, person);
    }
    return {QStringLiteral("Движение студента"),
            applicantName(connection, person),
            {movementTable({})}};
}

int first_user_seeing(db::Connection& connection, int student) {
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
    if (value.isNull()) {
        return {};
    }
    switch (kind) {
        case CellKind::Money:
            return documents::money_text(value.toDouble()).trimmed();
        case CellKind::Date:
            return value.toDateTime().toString(QStringLiteral("dd.MM.yyyy"));
        case CellKind::Left:
            return value.toInt() > 1 ? QStringLiteral("выбыл") : QString();
        case CellKind::Text:
            break;
    }
    return value.toString().trimmed();
}

std::unique_ptr<report::PageBook> card_document(const CardContents& contents) {
    auto book = std::make_unique<report::PageBook>(contents.heading);
    Layout layout(*book);
    const double headingY = layout.take(9);
    documents::put(layout.page(), QStringLiteral("heading"), QRectF(0, headingY, kWidthMm, 8),
                   contents.heading, times(14, Weight::Bold), Align::Centre);
    const double personY = layout.take(8);
    documents::put(layout.page(), QStringLiteral("person"), QRectF(0, personY, kWidthMm, 7),
                   QStringLiteral("ФИО: ") + contents.person, times(12, Weight::Bold));
    for (const CardTable& table : contents.tables) {
        putTable(layout, table);
    }
    const int count = book->pageCount();
    for (int index = 0; index < count; ++index) {
        documents::put(book->page(index), QStringLiteral("page"), QRectF(0, kFooterMm, kWidthMm, 4),
                       QStringLiteral("Страница %1 из %2").arg(index + 1).arg(count),
                       times(8, Weight::Regular), Align::Right);
    }
    return book;
}

}  // namespace zur::card
