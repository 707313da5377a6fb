#include "documents/expense_order.h"

#include "documents/order_text.h"

namespace zur::documents {

namespace {

using report::Align;

constexpr double kPoints = 13;
constexpr QRectF kBox(0, 0, 198, 134);  // A5 landscape less the margins
constexpr double kCaptionMm = 39;
constexpr double kShortCaptionMm = 14;
constexpr double kShortDateMm = 41;    // "30 Сентября 2016 г."
constexpr double kSignCaptionMm = 21;  // "  Подпись"
const QString kTitlePrefix = QStringLiteral("РАСХОДНЫЙ КАССОВЫЙ ОРДЕР № ");

void addHeader(report::Page& page, Rows& rows, const TOplataRec& rec, const QString& date) {
    const auto header = times(kPoints, Weight::BoldItalic);
    const auto bold = times(kPoints, Weight::Bold);
    put(page, QStringLiteral("QRLabel22"), rows.take(), rec.institution_name, header,
        Align::Centre);
    // The caller shows either the centred line or the caption with the cash desk field.
    const QRectF desk = rows.take();
    put(page, QStringLiteral("QRLabel10"), desk, QString(), header, Align::Centre);
    const QRectF deskField(desk.center().x() - 45, desk.y(), 90, desk.height());
    captioned(page, deskField, 18, QStringLiteral("QRLabel25"), QStringLiteral("Касса:"), header,
              QStringLiteral("QR_Faculty_lbl"), QString(), header)
        .dataColumn = TForm9::cashDeskColumn();
    put(page, QStringLiteral("QRLabel1"), rows.take(), kTitlePrefix + rec.order_no, header,
        Align::Centre);
    captioned(page, rows.take(), kShortCaptionMm, QStringLiteral("DateCaption"),
              QStringLiteral("Дата:"), times(kPoints, Weight::Regular),
              QStringLiteral("QRDate_Lbl"), date, bold);
}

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
    table.purposeLines = 2;
    addAmountTable(page, rows, table, rec);
}

void addRecipient(report::Page& page, Rows& rows, const TOplataRec& rec) {
    const auto regular = times(kPoints, Weight::Regular);
    const auto bold = times(kPoints, Weight::Bold);
    captioned(page, rows.take(), kCaptionMm, QStringLiteral("RecipientCaption"),
              QStringLiteral("Получатель:"), regular, QStringLiteral("QR_StudentLbl"),
              rec.payer_name, bold);
    // A longer basis takes more lines; the rows under it move down.
    captioned(page, rows.take(2), kCaptionMm, QStringLiteral("BasisCaption"),
              QStringLiteral("Основание:"), regular, QStringLiteral("QR_Osnovanie_Lbl"), rec.basis,
              bold);
    put(page, QStringLiteral("NoteCaption"), rows.take(), QStringLiteral("Примечание:"), regular);
}

void addSignatures(report::Page& page, Rows& rows, const QString& words, const QString& shortDate,
                   const Officials& officials) {
    const auto italic = times(kPoints, Weight::Italic);
    const auto regular = times(kPoints, Weight::Regular);
    // The columns of a row split at `leftMm`.
    const auto left = [&](const QRectF& row, double leftMm) {
        return QRectF(row.x(), row.y(), leftMm - 2, row.height());
    };
    const auto right = [&](const QRectF& row, double leftMm) {
        return QRectF(row.x() + leftMm + 2, row.y(), row.width() - leftMm - 2, row.height());
    };

    QRectF row = rows.take();
    const double half = row.width() / 2;
    addSignature(page, left(row, half), 29, QStringLiteral("HeadCaption"),
                 QStringLiteral("Руководитель:"), QStringLiteral("QRLabel24"), officials.rukov,
                 italic);
    addSignature(page, right(row, half), 39, QStringLiteral("ChiefCaption"),
                 QStringLiteral("Главный бухгалтер:"), QStringLiteral("QRLabel13"),
                 officials.glavBuh, italic);
    captioned(page, rows.take(2), kCaptionMm, QStringLiteral("ReceivedCaption"),
              QStringLiteral("Получил:"), regular, QStringLiteral("QR_Oplata_Lbl2"), words, italic);
    // The recipient dates and signs on the left; the cashier signs on the right.
    row = rows.take();
    const QRectF date(row.x(), row.y(), kShortCaptionMm + kShortDateMm, row.height());
    captioned(page, date, kShortCaptionMm, QStringLiteral("SignDateCaption"),
              QStringLiteral("Дата:"), regular, QStringLiteral("QRLabel11"), shortDate, italic);
    const QRectF sign(date.right() + 1, row.y(), kSignCaptionMm, row.height());
    put(page, QStringLiteral("SignatureCaption"), sign, QStringLiteral("  Подпись"), regular);
    const double signEnd = addSignatureRule(page, sign.right(), row.y(), kPoints);
    addSignature(page, right(row, signEnd - row.x()), 29, QStringLiteral("CashierCaption"),
                 QStringLiteral("Выдал кассир:"), QStringLiteral("QRLabel12"), officials.kasir,
                 italic);
    captioned(page, rows.take(), kCaptionMm, QStringLiteral("DocumentCaption"),
              QStringLiteral("Документ:"), regular, QStringLiteral("QRLabel23"), QString(), italic);
}

}  // namespace

TForm9::TForm9(TOplataRec record, const ExpenseInputs& inputs)
    : CashOrder(kTitlePrefix, std::move(record)) {
    const TOplataRec& rec = this->record();
    const QString words = amount_line(rec.total_sum, WordsVariant::Expense);
    addFlow({kBox, 0.3});
    Rows rows(*this, kBox.x() + kBoxInset, kBox.width() - 2 * kBoxInset, kBox.y() + 1.5, kPoints);
    addHeader(*this, rows, rec, date_time_line(rec.pay_date, inputs.now));
    rows.rule();
    addTable(*this, rows, rec);
    rows.rule();
    addRecipient(*this, rows, rec);
    rows.rule();
    captioned(*this, rows.take(2), kCaptionMm, QStringLiteral("WordsCaption"),
              QStringLiteral("Сумма прописью:"), times(kPoints, Weight::Regular),
              QStringLiteral("QR_Oplata_Lbl"), words, times(kPoints, Weight::Bold));
    rows.rule();
    addSignatures(*this, rows, words, short_date_line(rec.pay_date), inputs.officials);

    if (round_money(rec.sum2) == 0) {
        remove(QStringLiteral("QRSum_3_Lbl"));
        remove(QStringLiteral("QR_Shet2NameLbl"));
        remove(QStringLiteral("QR_Shet2Lbl"));
    }
}

void TForm9::showCashDesk(const QString& kassaName) {
    bind(cashDeskColumn(), kassaName);
    setText(QStringLiteral("QRLabel10"), QString());
}

void TForm9::showFacultyHeader(const QString& nameFac) {
    setText(QStringLiteral("QRLabel25"), QString());
    remove(QStringLiteral("QR_Faculty_lbl"));
    setText(QStringLiteral("QRLabel10"), QStringLiteral("Касса: ") + nameFac);
}

void TForm9::setIdentityDocument(const QString& line) {
    setText(QStringLiteral("QRLabel23"), line);
}

}  // namespace zur::documents
