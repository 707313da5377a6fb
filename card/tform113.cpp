// The special payment dialog: its controls and the rules of group, course, mode, amount,
// comment, save and removal.

#include "card/tform113.h"

#include "card/card_controls.h"

#include "data/dm_smeta.h"
#include "platform/db/db_error.h"
#include "platform/notice/notices.h"
#include "platform/ui/db_edit.h"
#include "platform/ui/db_lookup_combo_box.h"
#include "platform/ui/db_memo.h"
#include "platform/ui/db_text.h"
#include "platform/ui/guard.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QToolButton>

namespace zur::card {

namespace {

// The dialog's smallest size. The layout's own minimum wins where it is larger.
constexpr QSize kTermsSize(389, 262);

QRadioButton* modeButton(const QString& text, QWidget* parent) {
    auto* button = new QRadioButton(text, parent);
    button->setStyleSheet(QStringLiteral("font-weight: bold;"));
    button->setCursor(Qt::PointingHandCursor);
    // Auto-exclusive among radio buttons of the same parent, so checking one mode unchecks the
    // other.
    button->setAutoExclusive(true);
    return button;
}

}  // namespace

TForm113::TForm113(QWidget* parent) : QDialog(parent) {
    setWindowTitle(kCaption);
    // Controls first, then the connections that need them. Centring uses the fixed size set in
    // createControls, and FormCreate runs last over the finished dialog.
    createControls();
    connectSteps();
    move(QGuiApplication::primaryScreen()->availableGeometry().center() - rect().center());
    ui::run_guarded([this] { FormCreate(); });
}

TForm113::~TForm113() = default;

void TForm113::createControls() {
    data::TDM_Smeta& dm = data::dm();
    // Both sources belong to the dialog. The groups fill the group box; the movement query feeds
    // the course box, the amount edit and the comment.
    auto* groups = new db::DataSource(dm.ADOQ_movemntGroup, this);
    auto* courses = new db::DataSource(dm.ADOQ_movement_t, this);
    auto* layout = new QGridLayout(this);
    DBText1 = new ui::DBText(this);
    DBText1->setDataSource(dm.DS_lookup);
    DBText1->setDataField(QStringLiteral("s_fio"));
    DBText1->setAlignment(Qt::AlignCenter);
    DBText1->setStyleSheet(QStringLiteral("font-weight: bold;"));
    layout->addWidget(DBText1, 0, 0, 1, 2);

    DBLookupComboBox2 = lookup_box(this, groups, "id_group", "p20");
    DBLookupComboBox1 = lookup_box(this, courses, "id_rate", "p22");
    // The course box starts disabled.
    DBLookupComboBox1->setEnabled(false);
    DBEdit1 = new ui::DBEdit(this);
    DBEdit1->setDataSource(courses);
    DBEdit1->setDataField(QStringLiteral("percent_privilege"));
    make_privilege_edit(DBEdit1);
    layout->addWidget(bold_label(QStringLiteral("Группа:"), this), 1, 0);
    layout->addWidget(DBLookupComboBox2, 1, 1);
    layout->addWidget(bold_label(QStringLiteral("Курс:"), this), 2, 0);
    layout->addWidget(DBLookupComboBox1, 2, 1);
    layout->addWidget(bold_label(QStringLiteral("Особая оплата:"), this), 3, 0);
    layout->addWidget(DBEdit1, 3, 1);

    RadioButton1 = modeButton(QStringLiteral("Льгота в процентах (от прейскуранта)"), this);
    RadioButton2 = modeButton(QStringLiteral("Определенная сумма"), this);
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setText(QStringLiteral("Убрать льготу"));
    SpeedButton1->setAutoRaise(true);
    SpeedButton1->setStyleSheet(QStringLiteral("font-weight: bold;"));
    layout->addWidget(RadioButton1, 4, 0, 1, 2);
    layout->addWidget(RadioButton2, 5, 0);
    layout->addWidget(SpeedButton1, 5, 1, Qt::AlignRight);

    DBMemo1 = new ui::DBMemo(this);
    DBMemo1->setDataSource(courses);
    DBMemo1->setDataField(QStringLiteral("privilege_coment"));
    layout->addWidget(bold_label(QStringLiteral("Комментарий:"), this), 6, 0, Qt::AlignTop);
    layout->addWidget(DBMemo1, 6, 1);

    BitBtn1 = new QPushButton(QStringLiteral("Сохранить"), this);
    // Not made the default button on focus, so Enter, which the amount edit handles itself, does
    // not press Save.
    BitBtn1->setAutoDefault(false);
    BitBtn1->setEnabled(false);
    BitBtn2 = new QPushButton(QStringLiteral("Отмена"), this);
    BitBtn2->hide();
    layout->addWidget(BitBtn1, 7, 1, Qt::AlignRight);
    // Never smaller than its controls need in the workstation's fonts.
    setFixedSize(kTermsSize.expandedTo(layout->minimumSize()));
}

void TForm113::connectSteps() {
    ui::connect_guarded(DBLookupComboBox2, &ui::DBLookupComboBox::picked, this,
                        &TForm113::DBLookupComboBox2Click);
    ui::connect_guarded(DBLookupComboBox1, &ui::DBLookupComboBox::picked, this,
                        &TForm113::DBLookupComboBox1Click);
    ui::connect_guarded(RadioButton1, &QRadioButton::clicked, this, &TForm113::RadioButton1Click);
    ui::connect_guarded(RadioButton2, &QRadioButton::clicked, this, &TForm113::RadioButton2Click);
    ui::connect_guarded(DBEdit1, &QLineEdit::textChanged, this, &TForm113::DBEdit1Change);
    ui::connect_guarded(DBEdit1, &QLineEdit::editingFinished, this, &TForm113::DBEdit1Exit);
    ui::connect_guarded(DBMemo1, &ui::DBMemo::changed, this, &TForm113::DBMemo1Change);
    ui::connect_guarded(BitBtn1, &QPushButton::clicked, this, &TForm113::BitBtn1Click);
    ui::connect_guarded(SpeedButton1, &QToolButton::clicked, this, &TForm113::SpeedButton1Click);
    // The edit's focus loss and Enter, and the course box's focus-in, are handled in eventFilter.
    DBEdit1->installEventFilter(this);
    DBLookupComboBox1->installEventFilter(this);
}

bool TForm113::eventFilter(QObject* watched, QEvent* event) {
    if (watched == DBEdit1) {
        const bool enter = event->type() == QEvent::KeyPress &&
                           (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return ||
                            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Enter);
        // This runs besides editingFinished, which also fires DBEdit1Exit.
        if (event->type() == QEvent::FocusOut || enter) {
            (void)acceptTypedAmount();  // a refused amount is shown again; nothing to stop
        }
    } else if (watched == DBLookupComboBox1 && event->type() == QEvent::FocusIn) {
        ui::run_guarded([this] { DBLookupComboBox1Enter(); });
    }
    // The event always goes on to the normal handling; the filter never swallows it.
    return QDialog::eventFilter(watched, event);
}

// Only an unchecked button is checked and its step run, so choosing the mode already set does
// nothing. setChecked does not emit clicked, hence the direct call.
void TForm113::check(QRadioButton* button, void (TForm113::*step)()) {
    if (!button->isChecked()) {
        button->setChecked(true);
        (this->*step)();
    }
}

db::DataSet& TForm113::movement() {
    return *data::dm().ADOQ_movement_t;
}

bool TForm113::hasRow() const {
    // A row exists only while the movement query is open and not empty.
    return movement().isOpen() && !movement().isEmpty();
}

bool TForm113::editRow() {
    // A row already being edited is not put into edit again.
    return movement().isEditing() || movement().edit();
}

bool TForm113::acceptTypedAmount() {
    // When the edit holds no typing of its own, there is nothing to check.
    if (!DBEdit1->dataLink().isTyping()) {
        return true;
    }
    const QString typed = DBEdit1->text().trimmed();
    // A cleared edit means 0.
    if (typed.isEmpty()) {
        DBEdit1->setText(QStringLiteral("0"));
        return true;
    }
    bool number = false;
    (void)typed.toInt(&number);
    if (number) {
        return true;
    }
    ui::message(kAmountNotNumber, ui::kNotice, ui::Icon::Warning, ui::Button::Ok);
    // The typed text is replaced by the data link's text, the value of the row.
    DBEdit1->setText(DBEdit1->dataLink().text());
    return false;
}

}  // namespace zur::card
