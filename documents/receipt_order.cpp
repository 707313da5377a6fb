/*
 * Lays out the cash receipt order as two halves on one page, the counterfoil on the left and the
 * order on the right. Both halves are built by the same addHalf, which takes a table of control
 * names and a style for each half. valuesOf computes once the texts both halves print alike. After
 * both halves are added, the constructor removes or blanks controls by name in both halves through
 * the member pointers of HalfNames. Because of that, the names in kOrder and kCounterfoil must
 * stay the names addHalf gives its controls.
 */
#include "documents/receipt_order.h"

#include "documents/order_text.h"

namespace zur::documents {

namespace {

using report::Align;

// The controls of one half; the counterfoil repeats the order's under names of its own.
struct HalfNames {
    // Each field is the object name of one control of the half. removeFromBothHalves selects a
    // field by member pointer and removes that control from both halves at once.
    const char* institution;
    const char* faculty;
    const char* title;
    const char* date;
    const char* total;
    const char* purpose;
    const char* sum1;
    const char* account1;
    const char* account2Name;
    const char* sum2;
    const char* account2;
    const char* payer;
    const char* basis;
    const char* note;
    const char* transfer;
    const char* words;
    const char* chief;
    const char* cashier;
    const char* suffix;       // for the captions of the half
    const char* titlePrefix;  // the title before the order number
};

// The order's suffix is empty, so its captions are named plainly ("DateCaption"). The
// counterfoil's "_left" turns these into "DateCaption_left", so the two halves never share a name.
constexpr HalfNames kOrder = {"QRLabel19",
                              "QR_Faculty_lbl",
                              "QRLabel1",
                              "QRDate_Lbl",
                              "QR_Sum_Lbl",
                              "QRL_CelNaz",
                              "QR_Sum2_lbl",
                              "QR_Shet1Lbl",
                              "QR_Shet2NameLbl",
                              "QRSum_3_Lbl",
                              "QR_Shet2Lbl",
                              "QR_StudentLbl",
                              "QR_Osnovanie_Lbl",
                              "QRLabel4",
                              "QRLabel30",
                              "QR_Oplata_Lbl",
                              "QRLabel27",
                              "QRLabel24",
                              "",
                              "ПРИХОДНЫЙ КАССОВЫЙ ОРДЕР № "};

constexpr HalfNames kCounterfoil = {"QRLabel21",
                                    "QR_Faculty_lbl_left",
                                    "QRLabel2",
                                    "QRDate_Lbl_left",
                                    "QR_Sum_Lbl_left",
                                    "QRL_CelNaz_left",
                                    "QR_Sum2_lbl_left",
                                    "QR_Shet1Lbl_Left",
                                    "QR_Shet2NameLbl_Left",
                                    "QRSum_3_Lbl_left",
                                    "QR_Shet2Lbl_Left",
                                    "QR_StudentLbl_Left",
                                    "QR_Osnovanie_Lbl_left",
                                    "QRLabel8",
                                    "QRLabel33",
                                    "QR_Oplata_Lbl_left",
                                    "QRLabel28",
                                    "QRLabel29",
                                    "_left",
                                    "КВИТАНЦИЯ К ПРИХОДНОМУ КАССОВОМУ ОРДЕРУ № "};

// Sizes and extras that differ between the two halves; all three values reach addHalf unchanged.
struct HalfStyle {
    double points;       // every text of the half
    double smallPoints;  // its title and its amount in words
    bool stampPlace;     // the place of the stamp ("М.П.") before the signatures
};

constexpr HalfStyle kOrderStyle = {13, 13, false};
// The counterfoil is 84 mm wide against the order's 110 mm, so it prints smaller: 11 pt text, with
// a 9 pt title and amount in words. It is also the only half with a stamp place.
constexpr HalfStyle kCounterfoilStyle = {11, 9, true};

// Values printed alike on both halves.
struct Values {
    QString date;
    QString words;
    QString note;
    QString transfer;
};

// A5 landscape less the margins is 198 x 134 mm: the counterfoil on the left, the order right.
constexpr double kAreaHeight = 134;
// The counterfoil ends at 84 mm and the order starts at 88 mm, leaving a 4 mm gap; 88 + 110 gives
// the 198 mm width.
constexpr QRectF kCounterfoilBox(0, 0, 84, kAreaHeight);
constexpr QRectF kOrderBox(88, 0, 110, kAreaHeight);

// For example, name("DateCaption", "_left") gives "DateCaption_left".
QString name(const char* base, const char* suffix) {
    return QString::fromUtf8(base) + QString::fromUtf8(suffix);
}

void addHalf(report::Page& page, const QRectF& box, const HalfNames& n, const HalfStyle& style,
             const TOplataRec& rec, const Values& v, const Officials& officials) {
    page.addFlow({box, 0.3});
    // Rows start kBoxInset inside the box's left edge and 1.5 mm below its top. They are kBoxInset
    // narrower on each side.
    Rows rows(page, box.x() + kBoxInset, box.width() - 2 * kBoxInset, box.y() + 1.5, style.points);
    const double pt = style.points;
    const auto header = times(pt, Weight::BoldItalic);
    const auto bold = times(pt, Weight::Bold);
    const auto regular = times(pt, Weight::Regular);
    // One caption width is passed to every captioned row and to the signatures, so the values of a
    // half all start in the same column.
    const double captionMm =
        captionColumn({QStringLiteral("Плательщик:"), QStringLiteral("Основание:"),
                       QStringLiteral("Примечание:"), QStringLiteral("Сумма прописью:"),
                       QStringLiteral("Главный бухгалтер:"), QStringLiteral("Кассир:")},
                      regular);

    // Each text takes a row; a longer one takes more lines and the rows under it move down, so
    // what is left free at the foot of the half is room to grow into.
    put(page, n.institution, rows.take(), rec.institution_name, header, Align::Centre);
    // The faculty label is added empty. Its text comes later through the data column "p23-2",
    // which bindFaculty fills.
    put(page, n.faculty, rows.take(), QString(), header, Align::Centre).dataColumn =
        TForm4::facultyColumn();
    put(page, n.title, rows.take(), QString::fromUtf8(n.titlePrefix) + rec.order_no,
        times(style.smallPoints, Weight::BoldItalic), Align::Centre);
    captioned(page, rows.take(), captionMm, name("DateCaption", n.suffix), QStringLiteral("Дата:"),
              bold, n.date, v.date, bold);
    rows.rule();
    // The table receives this half's control names and suffix, so its own controls follow the same
    // naming as the rest of the half.
    AmountTable table;
    table.suffix = QString::fromUtf8(n.suffix);
    table.totalCaption = QStringLiteral("Итого к оплате:");
    table.total = n.total;
    table.purpose = n.purpose;
    table.sum1 = n.sum1;
    table.account1 = n.account1;
    table.account2Name = n.account2Name;
    table.sum2 = n.sum2;
    table.account2 = n.account2;
    addAmountTable(page, rows, table, rec);
    rows.rule();
    captioned(page, rows.take(), captionMm, name("PayerCaption", n.suffix),
              QStringLiteral("Плательщик:"), regular, n.payer, rec.payer_name, bold);
    captioned(page, rows.take(), captionMm, name("BasisCaption", n.suffix),
              QStringLiteral("Основание:"), regular, n.basis, rec.basis, bold);
    captioned(page, rows.take(), captionMm, name("NoteCaption", n.suffix),
              QStringLiteral("Примечание:"), regular, n.note, v.note, bold);
    // The transfer line goes on under the note, and takes a row only when it is printed.
    const bool transfer = rec.next_year_transfer.has_value();
    // The transfer control is always added, so both halves have it by name. Without a transfer it
    // gets a row of zero lines, and the rows below do not move.
    const QRectF transferRow = rows.take(transfer ? 1 : 0);
    // Shifting the row by captionMm puts the transfer text in the value column, under the note's
    // value rather than under its caption.
    put(page, n.transfer, transferRow.adjusted(captionMm, 0, 0, 0), v.transfer, header).enabled =
        transfer;
    captioned(page, rows.take(), captionMm, name("WordsCaption", n.suffix),
              QStringLiteral("Сумма прописью:"), regular, n.words, v.words,
              times(style.smallPoints, Weight::Bold));
    rows.rule();
    // Only the counterfoil's style asks for the stamp place, so "М.П." appears on the left half
    // alone.
    if (style.stampPlace) {
        put(page, name("StampPlace", n.suffix), rows.take(), QStringLiteral("М.П."), regular);
    }
    const Signature chief{name("ChiefCaption", n.suffix), QStringLiteral("Главный бухгалтер:"),
                          QString::fromUtf8(n.chief), officials.glavBuh};
    const Signature cashier{name("CashierCaption", n.suffix), QStringLiteral("Кассир:"),
                            QString::fromUtf8(n.cashier), officials.kasir};
    // Both signatures are given to SignatureLines together before either is added, with the half's
    // width and caption column. Chief accountant then cashier is the printed order.
    const SignatureLines signatures({chief, cashier}, rows.width(), captionMm, bold);
    signatures.add(page, rows, chief);
    signatures.add(page, rows, cashier);
}

// With a carried-over amount, the record's own note is dropped. It is replaced by the group and
// the speciality, separated by '\r', and the transfer line reads "<sum> переводится на <name>
// уч.год.".
Values valuesOf(const TOplataRec& rec, const ReceiptInputs& inputs) {
    Values v;
    v.date = date_time_line(rec.pay_date, inputs.now);
    v.words = amount_line(rec.total_sum, WordsVariant::Receipt);
    v.note = rec.note;
    if (const auto& carried = rec.next_year_transfer) {
        v.transfer = carried->sum + QStringLiteral(" переводится на ") + carried->name +
                     QStringLiteral(" уч.год.");
        v.note =
            QStringLiteral(" гр.") + inputs.group_name + QLatin1Char('\r') + inputs.speciality_text;
    }
    return v;
}

// The same member pointer is applied to both tables. For example, &HalfNames::faculty removes
// "QR_Faculty_lbl" and "QR_Faculty_lbl_left".
void removeFromBothHalves(report::Page& page,
                          std::initializer_list<const char * HalfNames::*> fields) {
    for (const auto field : fields) {
        page.remove(QString::fromUtf8(kOrder.*field));
        page.remove(QString::fromUtf8(kCounterfoil.*field));
    }
}

}  // namespace

TForm4::TForm4(TOplataRec record, const ReceiptInputs& inputs)
    : CashOrder(QString::fromUtf8(kOrder.titlePrefix), std::move(record)) {
    // `record` has been moved into the base class, so the form's copy is used from here on.
    const TOplataRec& rec = this->record();
    const Values values = valuesOf(rec, inputs);
    addHalf(*this, kCounterfoilBox, kCounterfoil, kCounterfoilStyle, rec, values, inputs.officials);
    addHalf(*this, kOrderBox, kOrder, kOrderStyle, rec, values, inputs.officials);

    // The comparison ignores case. When the record loads no faculty, both names are empty and
    // equal, and the faculty labels are removed as well.
    if (rec.institution_name.toUpper() == inputs.faculty_doc_name.toUpper()) {
        removeFromBothHalves(*this, {&HalfNames::faculty});
    }
    // The amount is rounded first, so a sum2 below half a tyiyn counts as zero. In that case both
    // halves lose the second account's name, sum and number.
    if (round_money(rec.sum2) == 0) {
        removeFromBothHalves(*this,
                             {&HalfNames::account2Name, &HalfNames::sum2, &HalfNames::account2});
    }
    // Here the institution labels are emptied rather than removed, so they still take their rows.
    if (inputs.rs_opl) {
        setText(QString::fromUtf8(kOrder.institution), QString());
        setText(QString::fromUtf8(kCounterfoil.institution), QString());
    }
}

}  // namespace zur::documents
