// The transfer window: its controls, the target cascade, the amount keys, adding a transfer,
// changing one through TForm23 and the card put back on its payment and line on closing.

#include "card/tform22.h"

#include "card/card_controls.h"
#include "card/tform23.h"
#include "card/transfer_rules.h"
#include "data/dm_smeta.h"
#include "documents/money.h"
#include "platform/db/db_error.h"
#include "platform/notice/notices.h"
#include "platform/ui/db_grid_eh.h"
#include "platform/ui/db_lookup_combo_box.h"
#include "platform/ui/db_navigator.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/guard.h"

#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace zur::card {

namespace {

constexpr QSize kTransfersSize(863, 430);

ui::DBLookupComboBox* listBox(QWidget* parent, db::DataSource* source, const char* key,
                              const char* shown) {
    ui::DBLookupComboBox* box = lookup_box(parent, source, key, shown);
    box->setFont(QFont(QStringLiteral("Verdana")));
    return box;
}

void openIfClosed(db::DataSet& set) {
    if (!set.isOpen()) {
        set.open();
    }
}

}  // namespace

bool transfer_key_accepted(const QString& text, QChar typed) {
    if (typed == QLatin1Char('\b')) {
        return true;
    }
    const bool comma = typed == QLatin1Char(',');
    // After a lone "0" only the comma is accepted, so "05" can never be typed, while "0,5" can; a
    // digit typed after "0" returns false here before the digit rule below is reached.
    if (text == QLatin1String("0")) {
        return comma;
    }
    // The comma is accepted only after at least one digit and only once: with "12" it is accepted,
    // with "" or "12,5" it is refused.
    if (comma) {
        return !text.isEmpty() && !text.contains(QLatin1Char(','));
    }
    // Any other printable character, such as a letter, a minus or a point, is refused, so the
    // amount text holds only digits and at most one comma.
    return typed >= QLatin1Char('0') && typed <= QLatin1Char('9');
}

TForm22::TForm22(QWidget* parent) : QDialog(parent) {
    setWindowTitle(kCaption);
    // The lists the window chooses from and the ones its transfer list names targets by.
    openIfClosed(*data::dm().ADOT_a_year2);
    openIfClosed(*data::dm().ADOT_Rate);
    openIfClosed(*data::dm().ADOQ_Group);
    createControls();
    connectSteps();
    // createControls has already fixed the window size, so rect() holds its final size and the
    // window's centre lands on the centre of the primary screen's free area.
    move(QGuiApplication::primaryScreen()->availableGeometry().center() - rect().center());
}

TForm22::~TForm22() = default;

void TForm22::createControls() {
    setFixedSize(kTransfersSize);
    auto* layout = new QGridLayout(this);
    Label1 = bold_label(QStringLiteral("Перенос оплаты [часть или полностью]"), this);
    layout->addWidget(Label1, 0, 0, 1, 2);
    Payment_Label = bold_label(QString(), this);
    Payment_Label->setStyleSheet(QStringLiteral("QLabel { color: navy; }"));
    layout->addWidget(Payment_Label, 0, 2, 1, 2);
    DBLookupComboBox1 = listBox(this, data::dm().DS_adot_a_year2, "id_a_year", "p32");
    DBLookupComboBox2 =
        listBox(this, new db::DataSource(data::dm().ADOT_Rate, this), "id_rate", "p22");
    DBLookupComboboxEh1 = listBox(this, data::dm().DS_p102NewSpec, "id_speciality", "p25_2");
    DBLookupComboboxEh1->setDropDownWidth(kSpecialityDropDown);
    DBLookupComboBox4 =
        listBox(this, new db::DataSource(data::dm().ADOQ_Group2, this), "id_group", "p20");
    Edit1 = new QLineEdit(this);
    const QList<std::pair<const char*, QWidget*>> rows = {
        {"На учебный год:", DBLookupComboBox1},
        {"На курс:", DBLookupComboBox2},
        {"На специальность:", DBLookupComboboxEh1},
        {"На группу:", DBLookupComboBox4},
        {"Сумма:", Edit1}};
    // Row 0 holds the title and the payment label, so the five target and amount rows take rows 1
    // to 5, the date and add button row 6, the grid row 7 and the navigator row 8.
    int row = 1;
    for (const auto& [caption, control] : rows) {
        layout->addWidget(bold_label(QString::fromUtf8(caption), this), row, 0);
        layout->addWidget(control, row++, 1);
        // Only the year box starts enabled; each pick enables the next control in the order year,
        // course, speciality, group, amount, through the Click handlers below.
        control->setEnabled(control == DBLookupComboBox1);
    }
    Label8 = bold_label(QStringLiteral("На дату:"), this);
    DateTimePicker1 = new QDateTimeEdit(this);
    DateTimePicker1->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    DateTimePicker1->setCalendarPopup(true);
    BitBtn1 = new QPushButton(QStringLiteral("Добавить запись"), this);
    BitBtn1->setStyleSheet(QStringLiteral("font-weight: bold;"));
    // The add button stays disabled until a key is released in the amount field (see eventFilter).
    BitBtn1->setEnabled(false);
    BitBtn1->setAutoDefault(false);
    layout->addWidget(Label8, row, 0);
    layout->addWidget(DateTimePicker1, row, 1);
    layout->addWidget(BitBtn1, row++, 2);

    DBGridEh1 = new ui::DBGridEh(this);
    // The grid and the navigator each get their own DataSource, but both sit on ADOQ_PayTransfer,
    // so the navigator acts on the row the grid shows as current.
    DBGridEh1->setDataSource(new db::DataSource(data::dm().ADOQ_PayTransfer, this));
    DBGridEh1->setColumns(
        {ui::GridColumn::of(QStringLiteral("NewYear"), QStringLiteral("На уч.год")),
         ui::GridColumn::of(QStringLiteral("NewRate"), QStringLiteral("На курс")),
         ui::GridColumn::of(QStringLiteral("p102NewSpec"), QStringLiteral("Сумма")),
         ui::GridColumn::of(QStringLiteral("Special"), QStringLiteral("На специальность")),
         ui::GridColumn::of(QStringLiteral("newGroup"), QStringLiteral("На группу"))});
    DBGridEh1->setReadOnly(true);
    DBGridEh1->setFont(QFont(QStringLiteral("Verdana")));
    layout->addWidget(DBGridEh1, row++, 0, 1, 4);
    DBNavigator1 = new ui::DBNavigator(this);
    DBNavigator1->setDataSource(new db::DataSource(data::dm().ADOQ_PayTransfer, this));
    using B = ui::DBNavigator::Button;
    // The navigator offers no insert or edit: rows are added through BitBtn1 and changed through
    // TForm23 on a double click.
    DBNavigator1->setVisibleButtons({B::Delete, B::Post, B::Refresh});
    layout->addWidget(DBNavigator1, row, 0, 1, 4);
}

void TForm22::connectSteps() {
    ui::connect_guarded(DBLookupComboBox1, &ui::DBLookupComboBox::picked, this,
                        &TForm22::DBLookupComboBox1Click);
    ui::connect_guarded(DBLookupComboBox2, &ui::DBLookupComboBox::picked, this,
                        &TForm22::DBLookupComboBox2Click);
    ui::connect_guarded(DBLookupComboboxEh1, &ui::DBLookupComboBox::picked, this,
                        &TForm22::DBLookupComboboxEh1Change);
    ui::connect_guarded(DBLookupComboBox4, &ui::DBLookupComboBox::picked, this,
                        &TForm22::DBLookupComboBox4Click);
    ui::connect_guarded(BitBtn1, &QPushButton::clicked, this, &TForm22::BitBtn1Click);
    ui::connect_guarded(DBGridEh1, &QAbstractItemView::doubleClicked, this,
                        &TForm22::DBGridEh1DblClick);
    Edit1->installEventFilter(this);
}

bool TForm22::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Edit1 && event->type() == QEvent::KeyPress) {
        const QString typed = static_cast<QKeyEvent*>(event)->text();
        // Only single printable characters are checked. Backspace, Delete and the arrow keys are
        // not printable and pass unchecked, so the backspace branch of transfer_key_accepted is
        // never reached from here.
        if (typed.size() == 1 && typed[0].isPrint() &&
            !transfer_key_accepted(Edit1->text(), typed[0])) {
            return true;  // the key is dropped
        }
    } else if (watched == Edit1 && event->type() == QEvent::KeyRelease) {
        // Any key released in the amount field enables the add button, even a key that was
        // dropped; BitBtn1Click itself checks the amount and the targets before adding.
        BitBtn1->setEnabled(true);
    }
    return QDialog::eventFilter(watched, event);
}

void TForm22::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // FormShow runs only on the first show; ActivateTransferPayment calls it again, so the date is
    // reset on each activation too.
    if (!shownOnce_) {
        shownOnce_ = true;
        FormShow();
    }
}

// The same name is used for the SELECT, the update table and the INSERT, so virtual_mode must be
// set before ActivateTransferPayment and left unchanged while the window is open.
QString TForm22::GetTransferTableName() const {
    return virtual_mode ? QStringLiteral("PaymentTransfer_Virtual")
                        : QStringLiteral("PaymentTransfer");
}

void TForm22::ActivateTransferPayment() {
    const db::DataSet& payment = *data::dm().ADOQ_Payment2V;
    // The text comes from the current row of ADOQ_Payment2V: p104 is shown as the order number,
    // p103 as the date and p102, through money_text, as the amount.
    Payment_Label->setText(
        QStringLiteral("Оплата по ордеру № %1 от %2 на сумму %3")
            .arg(
                payment.value(QStringLiteral("p104")).toString(),
                payment.value(QStringLiteral("p103"))
                    .toDateTime()
                    .toString(QStringLiteral("dd.MM.yyyy")),
                documents::money_text(payment.value(QStringLiteral("p102")).toDouble()).trimmed()));
    db::DataSet& transfers = *data::dm().ADOQ_PayTransfer;
    // The set is closed first, so that the new SQL and update table take effect when it is
    // reopened below.
    transfers.close();
    transfers.setSql(QStringLiteral("SELECT *  FROM [ZUR].[dbo].[") + GetTransferTableName() +
                     QStringLiteral("] Where id_payment=") +
                     QString::number(payment.value(QStringLiteral("id_payment")).toInt()));
    // The update table and its key id_PaymentTransfer are what the navigator's Delete and Post
    // write to; TForm23 also reads this name to tell a virtual transfer from a real one.
    transfers.setUpdateTable(GetTransferTableName(), {QStringLiteral("id_PaymentTransfer")});
    transfers.open();
    FormShow();
}

void TForm22::FormShow() {
    DateTimePicker1->setDateTime(QDateTime::currentDateTime());
    Label8->setVisible(virtual_mode);
    DateTimePicker1->setVisible(virtual_mode);
}

void TForm22::DBLookupComboBox1Click() {
    DBLookupComboBox2->setEnabled(true);
}

void TForm22::DBLookupComboBox2Click() {
    DBLookupComboboxEh1->setEnabled(true);
}

void TForm22::DBLookupComboboxEh1Change() {
    DBLookupComboBox4->setEnabled(true);
    // The group box is enabled even when no speciality is chosen; groups are loaded only for a
    // chosen speciality.
    if (DBLookupComboboxEh1->hasValue()) {
        load_groups_of(DBLookupComboboxEh1->keyValue().toInt());
    }
}

void TForm22::DBLookupComboBox4Click() {
    Edit1->setEnabled(true);
}

void TForm22::BitBtn1Click() {
    // The checks run in this order: an amount that typed_transfer cannot read (nullopt), then any
    // of the four targets left unchosen, then the payment limit. Each one ends the click without
    // adding a row.
    const std::optional<double> amount = typed_transfer(Edit1->text());
    if (!amount) {
        return;
    }
    for (const ui::DBLookupComboBox* box :
         {DBLookupComboBox1, DBLookupComboBox2, DBLookupComboboxEh1, DBLookupComboBox4}) {
        if (!box->hasValue()) {
            return;  // a target not chosen: nothing to add
        }
    }
    const int payment = data::dm().ADOQ_Payment2V->value(QStringLiteral("id_payment")).toInt();
    // The limit is checked on the new amount plus what transferred_from gives for this payment.
    // For example, 2000 typed with 3000 already transferred is checked as 5000.
    if (!within_payment(*amount + transferred_from(payment))) {
        return;
    }
    // A virtual transfer is dated with the chosen day (no time); a real one has no date.
    const QVariant date =
        virtual_mode ? QVariant(DateTimePicker1->date().startOfDay()) : QVariant();
    // Every value is passed as a bound parameter. The amount goes to p102NewSpec and the
    // speciality key to id_newSpecP102.
    data::dm().ADOCon.execute(
        QStringLiteral(" INSERT INTO [") + GetTransferTableName() +
            QStringLiteral("]([id_payment],[id_NewYear],[id_newRate]  ,[id_newGroup],"
                           "[p102NewSpec],[id_newSpecP102], [ondate])  VALUES (:p, :y, :r, :g, "
                           ":a, :s, :d)"),
        {{QStringLiteral("p"), payment},
         {QStringLiteral("y"), DBLookupComboBox1->keyValue()},
         {QStringLiteral("r"), DBLookupComboBox2->keyValue()},
         {QStringLiteral("g"), DBLookupComboBox4->keyValue()},
         {QStringLiteral("a"), *amount},
         {QStringLiteral("s"), DBLookupComboboxEh1->keyValue()},
         {QStringLiteral("d"), date}});
    // Reopening reruns the SQL set by ActivateTransferPayment, so the grid shows the new row.
    data::dm().ADOQ_PayTransfer->close();
    data::dm().ADOQ_PayTransfer->open();
}

void TForm22::DBGridEh1DblClick() {
    // TForm23 reads the current transfer row when it is built, so it is opened only when the list
    // has a row.
    if (data::dm().ADOQ_PayTransfer->isEmpty()) {
        return;
    }
    TForm23 change(this);
    ui::Dialogs::instance().runModal(change);
}

void TForm22::FormClose() {
    // Pending edits are cancelled before the sets are closed and reopened below.
    for (db::DataSet* set :
         {data::dm().ADOQ_Payment2V, data::dm().ADOQ_NewSpeciality, data::dm().ADOQ_movement_t}) {
        if (set->isEditing()) {
            (void)set->cancel();  // a handler refusing the cancel has said why
        }
    }
    db::DataSet& payments = *data::dm().ADOQ_Payment2V;
    // The current payment's key is read before the close, so the same payment can be located again
    // once its rows are reread.
    const QVariant payment = payments.value(QStringLiteral("id_payment"));
    payments.close();
    payments.open();
    // The rows are sorted by p103, the payment date, before locate returns to the payment that was
    // current.
    payments.setSort(QStringLiteral("p103"));
    (void)payments.locate(QStringLiteral("id_payment"), payment);

    db::DataSet& lines = *data::dm().ADOQ_Payment1V;
    // The contract line is remembered by its group and course pair, and locate uses both fields
    // together to find the same line after the reopen.
    const QVariantList line = {lines.value(QStringLiteral("id_group")),
                               lines.value(QStringLiteral("id_rate"))};
    lines.close();
    lines.open();
    (void)lines.locate({QStringLiteral("id_group"), QStringLiteral("id_rate")}, line);
    data::dm().ADOQ_movemntGroup->close();
    data::dm().ADOQ_movement_t->close();
}

void TForm22::done(int result) {
    // accept, reject and closing the window all pass through done, so FormClose runs however the
    // dialog ends, before QDialog finishes it.
    ui::run_guarded([this] { FormClose(); });
    QDialog::done(result);
}

}  // namespace zur::card
