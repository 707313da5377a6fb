// The card's window: its controls, the cut-down name chooser of applicants and listeners, the
// events and the run of one name search.

#include "card/tform12.h"

#include "card/tform113.h"
#include "card/tform22.h"
#include "card/tform24.h"

#include "data/dm_smeta.h"
#include "platform/db/db_error.h"
#include "platform/ui/db_grid_eh.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/guard.h"

#include <QBoxLayout>
#include <QFrame>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QToolButton>

namespace zur::card {

namespace {

// The full card opens at this size; the cut-down chooser keeps only the width below, the names
// grid never shrinks under its minimum, and each right-hand grid keeps at least 100 pixels of
// height inside the splitter.
constexpr QSize kCardSize(1184, 714);
constexpr int kChooserWidth = 507;
constexpr int kNamesWidth = 340;
constexpr int kGridMinimum = 100;

// Creates a tool button that shows its frame only under the mouse and has a hand cursor; it is
// parented, so it is deleted with its panel.
QToolButton* flatButton(const QString& caption, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setText(caption);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

// Every card grid is read-only, refuses inserts, fits its columns to the width and selects one
// whole row at a time. The header font is copied from the header itself, so only the weight
// changes to bold.
ui::DBGridEh* grid(QWidget* parent, db::DataSource* source, const QList<ui::GridColumn>& columns) {
    auto* view = new ui::DBGridEh(parent);
    view->setDataSource(source);
    view->setColumns(columns);
    view->setReadOnly(true);
    view->setAllowInsert(false);
    view->setFitColumns(true);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    QFont bold = view->horizontalHeader()->font();
    bold.setBold(true);
    view->horizontalHeader()->setFont(bold);
    return view;
}

// Field names are plain ASCII and read as Latin-1, while titles are Cyrillic literals and are read
// as UTF-8. An empty alignment leaves the grid's own default.
ui::GridColumn column(const char* field, const char* title, Qt::Alignment align = {}) {
    return ui::GridColumn::of(QString::fromLatin1(field), QString::fromUtf8(title)).align(align);
}

}  // namespace

// The data sources must exist before createControls, because createGrids binds the right-hand
// grids to them. The connections are made before cutDown, so the chooser layouts get the same
// signals with some controls hidden.
TForm12::TForm12(CardLayout layout, QWidget* parent) : QDialog(parent), layout_(layout) {
    data::TDM_Smeta& dm = data::dm();
    linesSource_ = new db::DataSource(dm.ADOQ_Payment1V, this);
    paymentsSource_ = new db::DataSource(dm.ADOQ_Payment2V, this);
    refundsSource_ = new db::DataSource(dm.ADOQ_Payment3V, this);
    transfersSource_ = new db::DataSource(dm.ADOQ_V_PaymentTransferVirtual, this);
    setWindowTitle(kCaption);
    createControls();
    // No payment has been clicked yet, so the transfer command starts disabled.
    SpeedButton3->setEnabled(false);
    connectSteps();
    if (layout_ != CardLayout::Full) {
        cutDown();
    }
    // Centring runs last, so it uses the width that cutDown may have fixed (507 instead of 1184)
    // and the chooser lands in the middle of the primary screen's free area.
    move(QGuiApplication::primaryScreen()->availableGeometry().center() - rect().center());
}

TForm12::~TForm12() = default;

void TForm12::createControls() {
    resize(kCardSize);
    auto* outer = new QVBoxLayout(this);
    Panel3 = new QWidget(this);
    auto* top = new QHBoxLayout(Panel3);
    top->setContentsMargins(0, 0, 0, 0);
    SpeedButton2 = flatButton(QStringLiteral("Печать"), Panel3);
    SpeedButton5 = flatButton(QStringLiteral("Печать(движение студента)"), Panel3);
    // A flat push button styled as an olive underlined link; it stays hidden unless cutDown shows
    // it for applicants.
    Label3 = new QPushButton(QStringLiteral("Печать договора"), Panel3);
    Label3->setFlat(true);
    Label3->setCursor(Qt::PointingHandCursor);
    Label3->setStyleSheet(QStringLiteral(
        "QPushButton { color: olive; font-weight: bold; text-decoration: underline; border: 0; }"));
    Label3->hide();
    // The left-group notice takes stretch 1 below, so it gets the spare width of the top row and
    // wraps inside it.
    Label1 = new QLabel(QStringLiteral("   "), Panel3);
    Label1->setWordWrap(true);
    Label1->setStyleSheet(QStringLiteral("font-weight: bold;"));
    Bevel1 = new QFrame(Panel3);
    Bevel1->setFrameShape(QFrame::Box);
    auto* bevel = new QHBoxLayout(Bevel1);
    // Shows "***" until loadPerson finds a budget or contract value for a person.
    Label2 = new QLabel(QStringLiteral("***"), Bevel1);
    Label2->setStyleSheet(QStringLiteral("color: navy; font-weight: bold;"));
    bevel->addWidget(Label2);
    top->addWidget(SpeedButton2);
    top->addWidget(SpeedButton5);
    top->addWidget(Label3);
    top->addWidget(Label1, 1);
    top->addWidget(Bevel1);
    outer->addWidget(Panel3);

    auto* middle = new QHBoxLayout;
    // The names grid shows the rows of ADOQ_Lookup through the data module's DS_lookup.
    DBGridEh1 = grid(this, data::dm().DS_lookup, {column("s_fio", "ФИО")});
    DBGridEh1->setMinimumWidth(kNamesWidth);
    middle->addWidget(DBGridEh1);
    // createGrids creates Panel2, so it must run before Panel2 is added to the middle row.
    createGrids();
    middle->addWidget(Panel2, 1);
    outer->addLayout(middle, 1);

    Panel1 = new QWidget(this);
    auto* bottom = new QHBoxLayout(Panel1);
    bottom->setContentsMargins(0, 0, 0, 0);
    SpeedButton3 = flatButton(QStringLiteral("Дополнительные параметры прихода"), Panel1);
    // The virtual transfer command stays hidden until FormShow finds the switch on.
    SpeedButton1111 = flatButton(QStringLiteral("Виртуальный перенос денег"), Panel1);
    SpeedButton1111->hide();
    SpeedButton4 = flatButton(QStringLiteral("Особая оплата"), Panel1);
    Button1 = new QPushButton(QStringLiteral("Особая оплата на группу"), Panel1);
    Button1->setStyleSheet(QStringLiteral("font-weight: bold;"));
    BitBtn1 = new QPushButton(QStringLiteral("Оплатить"), Panel1);
    BitBtn1->setStyleSheet(QStringLiteral("font-weight: bold;"));
    BitBtn1->setCursor(Qt::PointingHandCursor);
    // "Оплатить" takes focus only by mouse, so Tab skips it, and it does not become the dialog's
    // default button when it gets focus.
    BitBtn1->setFocusPolicy(Qt::ClickFocus);
    BitBtn1->setAutoDefault(false);
    // Each element is cast to QWidget* because a braced list needs one element type.
    for (QWidget* command :
         {static_cast<QWidget*>(SpeedButton3), static_cast<QWidget*>(SpeedButton1111),
          static_cast<QWidget*>(SpeedButton4), static_cast<QWidget*>(Button1)}) {
        bottom->addWidget(command);
    }
    bottom->addStretch(1);
    bottom->addWidget(BitBtn1);
    outer->addWidget(Panel1);
}

void TForm12::createGrids() {
    Panel2 = new QWidget(this);
    auto* panel = new QVBoxLayout(Panel2);
    panel->setContentsMargins(0, 0, 0, 0);
    // The four grids are stacked in one vertical splitter: contract lines, payments, refunds,
    // transfers. Because children cannot collapse, no grid can be dragged to zero height.
    Splitters = new QSplitter(Qt::Vertical, Panel2);
    Splitters->setChildrenCollapsible(false);
    panel->addWidget(Splitters);
    const Qt::Alignment centre = Qt::AlignHCenter | Qt::AlignVCenter;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    DBGridEh3 =
        grid(Splitters, linesSource_,
             {column("p20", "Группа"), column("p22", "Курс"), column("p32", "Уч. Год", centre),
              column("p106", "Контракт", right), column("sum_opl", "Оплатил"),
              column("ost_sum", "Остаток"), column("p25_2", "Специальность в которую оплатил")});
    DBGridEh2 = grid(Splitters, paymentsSource_,
                     {column("uslugi", "Целевое назначение"), column("p22", "Курс", centre),
                      column("p104", "№ ордера", right), column("p32", "Уч. Год", centre),
                      column("p103", "Дата", centre), column("p102", "Оплатил"),
                      column("p105", "Вид оплаты", centre), column("p25_2", "Специальность ")});
    DBGridEh4 =
        grid(Splitters, refundsSource_,
             {column("uslugi", "Целевое назначение"), column("p104", "№ ордера"),
              column("p32", "Уч. Год"), column("p103", "Дата"), column("p102", "Расход"),
              column("p105", "Вид оплаты"), column("p25_2", "Специальность в которую оплатил")});
    DBGridEh5 =
        grid(Splitters, transfersSource_,
             {column("Year", "Уч.год"), column("rate", "Курс"), column("groups", "Группа"),
              column("orders", "Ордер"), column("SummaFrom", "Из суммы"), column("Dates", "Дата"),
              column("SUMMA", "Сумма"), column("speciality", "Специальность")});
    for (ui::DBGridEh* view : {DBGridEh3, DBGridEh2, DBGridEh4, DBGridEh5}) {
        view->setMinimumHeight(kGridMinimum);
        Splitters->addWidget(view);
    }
    // The virtual transfers: flat, in their fixed colour, navy bold titles; hidden until the
    // switch shows them.
    DBGridEh5->setFrameShape(QFrame::NoFrame);
    DBGridEh5->setStyleSheet(
        QStringLiteral("QTableView { background: rgb(221, 238, 238); } "
                       "QHeaderView::section { color: navy; font-weight: bold; }"));
    DBGridEh5->hide();
    // The contract line styler gets the selection flag, so a line of a left group keeps its own,
    // darker colour while selected. The payment styler needs the column instead.
    DBGridEh3->setCellStyler(
        [this](int row, int, bool selected) { return contractLineStyle(row, selected); });
    DBGridEh2->setCellStyler(
        [this](int row, int column, bool) { return paymentStyle(row, column); });
}

// Both choosers hide the right-hand side and fix the width. Applicants keep every command and also
// get "Печать договора". Listeners lose the two print commands, the notice, the transfer command
// and "Особая оплата". "Особая оплата на группу" stays visible in both.
void TForm12::cutDown() {
    Panel2->hide();
    setFixedWidth(kChooserWidth);
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    BitBtn1->setEnabled(true);
    if (layout_ == CardLayout::Applicants) {
        Label3->show();
        return;
    }
    for (QWidget* hidden :
         {static_cast<QWidget*>(SpeedButton2), static_cast<QWidget*>(SpeedButton3),
          static_cast<QWidget*>(SpeedButton5), static_cast<QWidget*>(Label1),
          static_cast<QWidget*>(SpeedButton4)}) {
        hidden->hide();
    }
}

// Data set scrolls and most commands go through connect_guarded. Accepting the dialog is connected
// directly.
void TForm12::connectSteps() {
    data::TDM_Smeta& dm = data::dm();
    ui::connect_guarded(dm.ADOQ_Lookup, &db::DataSet::scrolled, this,
                        &TForm12::ADOQ_LookupAfterScroll);
    ui::connect_guarded(dm.ADOQ_Payment1V, &db::DataSet::scrolled, this,
                        &TForm12::ADOQ_Payment1VAfterScroll);
    // A double click on a name and "Оплатить" both close the card with Accepted; the caller then
    // reads the person current in ADOQ_Lookup.
    connect(DBGridEh1, &QAbstractItemView::doubleClicked, this, &QDialog::accept);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    ui::connect_guarded(SpeedButton2, &QToolButton::clicked, this, &TForm12::SpeedButton2Click);
    ui::connect_guarded(SpeedButton5, &QToolButton::clicked, this, &TForm12::SpeedButton5Click);
    ui::connect_guarded(Label3, &QPushButton::clicked, this, &TForm12::Label3Click);
    ui::connect_guarded(SpeedButton3, &QToolButton::clicked, this, &TForm12::SpeedButton3Click);
    // A double click on a payment opens the same transfer window as the button.
    ui::connect_guarded(DBGridEh2, &QAbstractItemView::doubleClicked, this,
                        &TForm12::SpeedButton3Click);
    // The transfer moves the money of the payment the cashier has clicked, never of the one the
    // card happens to stand on.
    connect(DBGridEh2, &QAbstractItemView::clicked, this,
            [this] { SpeedButton3->setEnabled(true); });
    // A click in any grid other than the payments disables the transfer command again, so it is
    // enabled only while the last grid clicked was the payments.
    for (ui::DBGridEh* other : {DBGridEh1, DBGridEh3, DBGridEh4}) {
        connect(other, &QAbstractItemView::clicked, this,
                [this] { SpeedButton3->setEnabled(false); });
    }
    ui::connect_guarded(SpeedButton1111, &QToolButton::clicked, this,
                        &TForm12::SpeedButton1111Click);
    ui::connect_guarded(Button1, &QPushButton::clicked, this, &TForm12::Button1Click);
    ui::connect_guarded(SpeedButton4, &QToolButton::clicked, this, &TForm12::SpeedButton4Click);
}

// FormShow runs only on the first show, after the base class has shown the window. shownOnce_
// stops it from running again when the dialog is hidden and shown again.
void TForm12::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!shownOnce_) {
        shownOnce_ = true;
        ui::run_guarded([this] { FormShow(); });
    }
}

void TForm12::FormShow() {
    if (virtualTransfersOn()) {
        DBGridEh5->show();
        SpeedButton1111->show();
    }
}

// ADOQ_movemntGroup is opened for the current student before the special payment dialog is built,
// because that dialog works on it. The inner block destroys the dialog before both movement sets
// are closed. The contract lines are then read again, so changed terms show in them.
void TForm12::SpeedButton4Click() {
    data::TDM_Smeta& dm = data::dm();
    if (layout_ != CardLayout::Full || !dm.ADOQ_Lookup->isOpen() || dm.ADOQ_Lookup->isEmpty()) {
        return;  // applicants and listeners have no movement rows
    }
    db::DataSet& groups = *dm.ADOQ_movemntGroup;
    groups.close();
    groups.setParam(QStringLiteral("id_student"),
                    dm.ADOQ_Lookup->value(QStringLiteral("id_student")));
    groups.open();
    {
        TForm113 privilege(this);
        ui::Dialogs::instance().runModal(privilege);
    }
    groups.close();
    dm.ADOQ_movement_t->close();
    reloadContractLines();
}

// The group window needs no person; the contract lines are read again afterwards in case it
// changed terms.
void TForm12::Button1Click() {
    TForm24 group(this);
    ui::Dialogs::instance().runModal(group);
    reloadContractLines();
}

void TForm12::SpeedButton3Click() {
    openTransfers(false);
}

void TForm12::SpeedButton1111Click() {
    openTransfers(true);
}

// Only the full card, and only with a non-empty, open payments set, opens the transfer window; the
// flag chooses the real or the virtual mode.
void TForm12::openTransfers(bool virtualTransfers) {
    const db::DataSet& payments = *data::dm().ADOQ_Payment2V;
    if (layout_ != CardLayout::Full || !payments.isOpen() || payments.isEmpty()) {
        return;  // no payment to move money from
    }
    TForm22 transfers(this);
    transfers.virtual_mode = virtualTransfers;
    transfers.ActivateTransferPayment();
    ui::Dialogs::instance().runModal(transfers);
}

void TForm12::reloadContractLines() {
    db::DataSet& lines = *data::dm().ADOQ_Payment1V;
    if (!lines.isOpen()) {
        return;  // no person's lines loaded
    }
    const int line = lines.recNo();
    lines.close();
    lines.open();
    if (line > 0 && line <= lines.recordCount()) {
        lines.setRecNo(line);
    }
    ADOQ_Payment1VAfterScroll();
}

// The card is built before ADOQ_Lookup opens, so its connections already exist when the names are
// loaded. The notice is then applied once for the contract line current at that moment.
bool run_name_search_card(CardLayout layout) {
    TForm12 card(layout);
    data::dm().ADOQ_Lookup->open();
    card.ADOQ_Payment1VAfterScroll();
    return ui::Dialogs::instance().runModal(card) == QDialog::Accepted;
}

}  // namespace zur::card
