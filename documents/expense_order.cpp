/*
 * Lays out the expense cash order TForm9 on one A5 landscape page, inside a box, top to bottom:
 * header, amount table, recipient, amount in words and signatures, with rules between them. One
 * Rows cursor moves down the box and each helper takes its rows in turn, so the order of calls is
 * the order on the page. Labels get fixed names so that the show and set methods can find and
 * change them later. After construction the caller chooses showCashDesk or showFacultyHeader and
 * may fill the identity document line.
 */
#include "documents/expense_order.h"

#include "documents/order_text.h"
#include "platform/report/text_block.h"

namespace zur::documents {

namespace {

using report::Align;

// Every text of the order is set at this size, which also fixes the row pitch of Rows.
constexpr double kPoints = 13;
// In millimetres, like every measure on the page.
constexpr QRectF kBox(0, 0, 198, 134);  // A5 landscape less the margins
constexpr double kShortCaptionMm = 14;
constexpr double kSignGapMm = 4;  // between the recipient's date and "Подпись"
const QString kTitlePrefix = QStringLiteral("РАСХОДНЫЙ КАССОВЫЙ ОРДЕР № ");

// deskRow is handed back so that the cash desk pair can be centred again once its value is known.
void addHeader(report::Page& page, Rows& rows, const TOplataRec& rec, const QString& date,
               QRectF& deskRow) {
    const auto header = times(kPoints, Weight::BoldItalic);
    const auto bold = times(kPoints, Weight::Bold);
    put(page, QStringLiteral("QRLabel22"), rows.take(), rec.institution_name, header,
        Align::Centre);
    // The caller shows either the centred line or the caption with the cash desk field.
    deskRow = rows.take();
    // Both header variants are laid out on the same row: the empty centred line and the caption
    // with its field; one of them is emptied later.
    put(page, QStringLiteral("QRLabel10"), deskRow, QString(), header, Align::Centre);
    put(page, QStringLiteral("QRLabel25"), deskRow, QStringLiteral("Касса:"), header);
    // The field is empty here; its text comes from the bound column.
    put(page, QStringLiteral("QR_Faculty_lbl"), deskRow, QString(), header).dataColumn =
        TForm9::cashDeskColumn();
    // Centring now, with an empty value, places the caption alone; showCashDesk centres the pair
    // again.
    centrePair(page, deskRow, QStringLiteral("QRLabel25"), QStringLiteral("QR_Faculty_lbl"));
    put(page, QStringLiteral("QRLabel1"), rows.take(), kTitlePrefix + rec.order_no, header,
        Align::Centre);
    captioned(page, rows.take(), kShortCaptionMm, QStringLiteral("DateCaption"),
              QStringLiteral("Дата:"), times(kPoints, Weight::Regular),
              QStringLiteral("QRDate_Lbl"), date, bold);
}

// The values are centred in their columns instead of the table's default right alignment.
void addTable(report::Page& page, Rows& rows, const TOplataRec& rec) {
    AmountTable table;
    table.totalCaption = QStringLiteral("Выдано:");
    table.total = QStringLiteral("QR_Sum_Lbl");
    table.purpose = QStringLiteral("QRL_CelNaz");
    table.sum1 = QStringLiteral("QR_Sum2_lbl");
    table.account1 = QStringLiteral("QR_Shet1Lbl");
    table.account2Name = QStringLiteral("QR_Shet2NameLbl");
    table.sum2 = QStringLiteral("QRSum_3_Lbl");
    table.account2 = QStringLiteral("QR_Shet2Lbl");
    table.valueAlign = Align::Centre;
    addAmountTable(page, rows, table, rec);
}

// The captions of the order's values and signatures, and the column they take.
double captionMm() {
    // Every caption of the value column is measured, so the recipient, words and signature values
    // all start at one x. A new caption in that column belongs in this list.
    return captionColumn({QStringLiteral("Получатель:"), QStringLiteral("Основание:"),
                          QStringLiteral("Сумма прописью:"), QStringLiteral("Руководитель:"),
                          QStringLiteral("Главный бухгалтер:"), QStringLiteral("Получил:"),
                          QStringLiteral("Документ:"), QStringLiteral("Выдал кассир:")},
                         times(kPoints, Weight::Regular));
}

void addRecipient(report::Page& page, Rows& rows, const TOplataRec& rec) {
    const auto regular = times(kPoints, Weight::Regular);
    const auto bold = times(kPoints, Weight::Bold);
    captioned(page, rows.take(), captionMm(), QStringLiteral("RecipientCaption"),
              QStringLiteral("Получатель:"), regular, QStringLiteral("QR_StudentLbl"),
              rec.payer_name, bold);
    captioned(page, rows.take(), captionMm(), QStringLiteral("BasisCaption"),
              QStringLiteral("Основание:"), regular, QStringLiteral("QR_Osnovanie_Lbl"), rec.basis,
              bold);
    // Only the caption is placed; it takes a row of its own.
    put(page, QStringLiteral("NoteCaption"), rows.take(), QStringLiteral("Примечание:"), regular);
}

// The recipient dates and signs: "Дата:", the date, "Подпись" and a rule to sign on.
void addRecipientSignature(report::Page& page, Rows& rows, const QString& shortDate) {
    const auto italic = times(kPoints, Weight::Italic);
    const auto regular = times(kPoints, Weight::Regular);
    const QRectF row = rows.take();
    // The date's width plus 0.5 mm sets where "Подпись" begins. For example, a 20 mm date puts it
    // at row.x + 14 + 20.5 + 4 = 38.5 mm.
    const double dateMm = report::textWidthMm(shortDate, italic, kPoints) + 0.5;
    captioned(page, QRectF(row.x(), row.y(), kShortCaptionMm + dateMm, row.height()),
              kShortCaptionMm, QStringLiteral("SignDateCaption"), QStringLiteral("Дата:"), regular,
              QStringLiteral("QRLabel11"), shortDate, italic);
    const QString sign = QStringLiteral("  Подпись");
    const QRectF signRect(row.x() + kShortCaptionMm + dateMm + kSignGapMm, row.y(),
                          report::textWidthMm(sign.trimmed(), regular, kPoints) + 0.5,
                          row.height());
    put(page, QStringLiteral("SignatureCaption"), signRect, sign, regular);
    // The rule starts 1 mm after the "Подпись" rect.
    addSignatureRule(page, signRect.right() + 1, row.y(), kPoints);
}

// Page order: head, chief accountant, "Получил:" with the amount in words, the recipient's date
// and signature, the document line, and the cashier last.
void addSignatures(report::Page& page, Rows& rows, const QString& words, const QString& shortDate,
                   const Officials& officials) {
    const auto italic = times(kPoints, Weight::Italic);
    const auto regular = times(kPoints, Weight::Regular);
    const Signature head{QStringLiteral("HeadCaption"), QStringLiteral("Руководитель:"),
                         QStringLiteral("QRLabel24"), officials.rukov};
    const Signature chief{QStringLiteral("ChiefCaption"), QStringLiteral("Главный бухгалтер:"),
                          QStringLiteral("QRLabel13"), officials.glavBuh};
    const Signature cashier{QStringLiteral("CashierCaption"), QStringLiteral("Выдал кассир:"),
                            QStringLiteral("QRLabel12"), officials.kasir};
    // All three signers are measured together, so their names stand alike, either beside or under
    // their rules.
    const SignatureLines lines({head, chief, cashier}, rows.width(), captionMm(), italic);
    lines.add(page, rows, head);
    lines.add(page, rows, chief);
    captioned(page, rows.take(), captionMm(), QStringLiteral("ReceivedCaption"),
              QStringLiteral("Получил:"), regular, QStringLiteral("QR_Oplata_Lbl2"), words, italic);
    addRecipientSignature(page, rows, shortDate);
    captioned(page, rows.take(), captionMm(), QStringLiteral("DocumentCaption"),
              QStringLiteral("Документ:"), regular, QStringLiteral("QRLabel23"), QString(), italic);
    lines.add(page, rows, cashier);
}

}  // namespace

TForm9::TForm9(TOplataRec record, const ExpenseInputs& inputs)
    : CashOrder(kTitlePrefix, std::move(record)) {
    const TOplataRec& rec = this->record();
    // The amount in words is built once and printed twice, under "Сумма прописью:" and under
    // "Получил:".
    const QString words = amount_line(rec.total_sum, WordsVariant::Expense);
    addFlow({kBox, 0.3});
    // The column is inset kBoxInset on each side, so 194 mm wide, and starts 1.5 mm below the
    // box's top.
    Rows rows(*this, kBox.x() + kBoxInset, kBox.width() - 2 * kBoxInset, kBox.y() + 1.5, kPoints);
    addHeader(*this, rows, rec, date_time_line(rec.pay_date, inputs.now), deskRow_);
    rows.rule();
    addTable(*this, rows, rec);
    rows.rule();
    addRecipient(*this, rows, rec);
    rows.rule();
    captioned(*this, rows.take(), captionMm(), QStringLiteral("WordsCaption"),
              QStringLiteral("Сумма прописью:"), times(kPoints, Weight::Regular),
              QStringLiteral("QR_Oplata_Lbl"), words, times(kPoints, Weight::Bold));
    rows.rule();
    addSignatures(*this, rows, words, short_date_line(rec.pay_date), inputs.officials);

    // When the second account's sum rounds to zero (for example 0.004 becomes 0.00), its sum, name
    // and account labels are removed. The table's heads and its other rows stay.
    if (round_money(rec.sum2) == 0) {
        remove(QStringLiteral("QRSum_3_Lbl"));
        remove(QStringLiteral("QR_Shet2NameLbl"));
        remove(QStringLiteral("QR_Shet2Lbl"));
    }
}

// Binds the cash desk field, empties the centred alternative, and centres the caption and field
// again on the row saved at construction.
void TForm9::showCashDesk(const QString& kassaName) {
    bind(cashDeskColumn(), kassaName);
    setText(QStringLiteral("QRLabel10"), QString());
    centrePair(*this, deskRow_, QStringLiteral("QRLabel25"), QStringLiteral("QR_Faculty_lbl"));
}

// Removes the field, so a later showCashDesk finds no QR_Faculty_lbl and centrePair leaves the row
// as it is.
void TForm9::showFacultyHeader(const QString& nameFac) {
    setText(QStringLiteral("QRLabel25"), QString());
    remove(QStringLiteral("QR_Faculty_lbl"));
    setText(QStringLiteral("QRLabel10"), QStringLiteral("Касса: ") + nameFac);
}

void TForm9::setIdentityDocument(const QString& line) {
    setText(QStringLiteral("QRLabel23"), line);
}

}  // namespace zur::documents
