// The group special payment window: the faculty, year, course and group cascade, the student
// list with its select-all button, and the save of the ticked students in one transaction with
// the progress window and the result line.

#include "card/tform24.h"

#include "card/card_controls.h"
#include "data/dm_smeta.h"
#include "data/session_context.h"
#include "platform/db/db_error.h"
#include "platform/notice/notices.h"
#include "platform/ui/check_list_box.h"
#include "platform/ui/db_lookup_combo_box.h"
#include "platform/ui/guard.h"
#include "platform/ui/tform25.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include <memory>

namespace zur::card {

namespace {

// The window starts at this size and cannot be shrunk below it.
constexpr QSize kGroupTermsSize(700, 575);

// This message is shown by Button2Click when the amount is not an integer.
const QString kNotNumber =
    QStringLiteral("Особая оплата должна быть целым числом. Исправьте сумму или процент.");
// This text is shown in Label7 when saveTicked returns -1.
const QString kNothingSaved =
    QStringLiteral("Особые оплаты не записаны: база данных отказала в записи.");

// A box with no key gives toInt() of an empty QVariant, which is 0, so the text is "0".
QString id(const ui::DBLookupComboBox* box) {
    return QString::number(box->keyValue().toInt());
}

}  // namespace

TForm24::TForm24(QWidget* parent) : QDialog(parent) {
    setWindowTitle(kCaption);
    createControls();
    connectSteps();
    ui::run_guarded([this] { FormCreate(); });
}

TForm24::~TForm24() = default;

void TForm24::createControls() {
    setMinimumSize(kGroupTermsSize);
    resize(kGroupTermsSize);
    setStyleSheet(QStringLiteral("QLabel, QPushButton { font-weight: bold; }"));
    auto* layout = new QGridLayout(this);
    Button1 = new QPushButton(kSelectAll, this);
    CheckListBox1 = new ui::CheckListBox(this);
    CheckListBox1->setStyleSheet(QStringLiteral("background: rgb(236, 255, 236);"));
    layout->addWidget(Button1, 0, 0);
    layout->addWidget(CheckListBox1, 1, 0, 9, 1);
    // Each lookup box gets its own DataSource parented to this dialog, built on the data module's
    // F24 sets.
    const auto source = [this](db::DataSet* set) { return new db::DataSource(set, this); };
    DBLookupComboBox1 = lookup_box(this, source(data::dm().ADOQ_FacultyF24), "id_faculty", "p23-1");
    DBLookupComboBox4 = lookup_box(this, source(data::dm().ADOQ_YearF24), "id_a_year", "p32");
    DBLookupComboBox2 = lookup_box(this, source(data::dm().ADOQ_RateF24), "id_rate", "p22");
    DBLookupComboBox3 = lookup_box(this, source(data::dm().ADOQ_GroupF24), "id_group", "p20");
    Edit1 = new QLineEdit(QStringLiteral("0"), this);
    make_privilege_edit(Edit1);
    const QList<std::pair<const char*, QWidget*>> rows = {{"Факультет:", DBLookupComboBox1},
                                                          {"Учебный год:", DBLookupComboBox4},
                                                          {"Курс:", DBLookupComboBox2},
                                                          {"Группа:", DBLookupComboBox3},
                                                          {"Особая оплата:", Edit1}};
    // Rows 0 to 4 hold the five fields, rows 5 and 6 the two modes, row 7 the comment, row 8 the
    // buttons and row 9 the result line. The check list in column 0 spans rows 1 to 9.
    int row = 0;
    for (const auto& [caption, control] : rows) {
        layout->addWidget(new QLabel(QString::fromUtf8(caption), this), row, 1);
        layout->addWidget(control, row++, 2);
        // The faculty box and the amount start enabled; the year, course and group boxes are
        // enabled one by one as the cascade is picked.
        control->setEnabled(control == DBLookupComboBox1 || control == Edit1);
    }
    RadioButton1 = new QRadioButton(QStringLiteral("Льгота в процентах (от прейскуранта)"), this);
    RadioButton2 = new QRadioButton(QStringLiteral("Определенная сумма"), this);
    // Percent mode is the default: priv_var is saved as false in it and true in the fixed-sum
    // mode.
    RadioButton1->setChecked(true);
    for (QRadioButton* mode : {RadioButton1, RadioButton2}) {
        mode->setCursor(Qt::PointingHandCursor);
        layout->addWidget(mode, row++, 1, 1, 2);
    }
    Memo1 = new QPlainTextEdit(this);
    layout->addWidget(new QLabel(QStringLiteral("Комментарий:"), this), row, 1, Qt::AlignTop);
    layout->addWidget(Memo1, row++, 2);
    Button2 = new QPushButton(QStringLiteral("Сохранить"), this);
    Button3 = new QPushButton(QStringLiteral("Отмена"), this);
    Label7 = new QLabel(QStringLiteral("--"), this);
    layout->addWidget(Button2, row, 1);
    layout->addWidget(Button3, row++, 2);
    layout->addWidget(Label7, row, 1, 1, 2);
}

void TForm24::connectSteps() {
    ui::connect_guarded(DBLookupComboBox1, &ui::DBLookupComboBox::picked, this,
                        &TForm24::DBLookupComboBox1Click);
    ui::connect_guarded(DBLookupComboBox4, &ui::DBLookupComboBox::picked, this,
                        &TForm24::DBLookupComboBox4Click);
    ui::connect_guarded(DBLookupComboBox2, &ui::DBLookupComboBox::picked, this,
                        &TForm24::DBLookupComboBox2Click);
    ui::connect_guarded(DBLookupComboBox3, &ui::DBLookupComboBox::picked, this,
                        &TForm24::DBLookupComboBox3Click);
    ui::connect_guarded(Button1, &QPushButton::clicked, this, &TForm24::Button1Click);
    ui::connect_guarded(Edit1, &QLineEdit::editingFinished, this, &TForm24::Edit1Exit);
    // Only the percent button re-limits the amount when clicked, since a percent may have a
    // tighter limit than a sum.
    ui::connect_guarded(RadioButton1, &QRadioButton::clicked, this, &TForm24::Edit1Exit);
    ui::connect_guarded(Button2, &QPushButton::clicked, this, &TForm24::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &QDialog::reject);
}

void TForm24::FormCreate() {
    db::DataSet& faculties = *data::dm().ADOQ_FacultyF24;
    faculties.close();
    // Only faculties linked in KasFak to the session's cash desk are listed. The set is closed
    // first so the new SQL is used on open.
    faculties.setSql(
        QStringLiteral("SELECT id_faculty,[p23-1] FROM [ZUR].[dbo].[faculty] Where id_faculty "
                       "in(SELECT [id_faculty] FROM [ZUR].[dbo].[KasFak]  WHERE id_kassa=") +
        QString::number(data::SessionContext::instance().cash_desk_id) +
        QStringLiteral(")  Order by [p23-1]"));
    faculties.open();
}

void TForm24::DBLookupComboBox1Click() {
    // Picking a faculty clears everything below it, so no group or student of another faculty
    // stays listed.
    for (ui::DBLookupComboBox* box : {DBLookupComboBox3, DBLookupComboBox2, DBLookupComboBox4}) {
        box->clear();
    }
    CheckListBox1->clear();
    if (DBLookupComboBox1->hasValue()) {
        // The year set is opened only once and then reused; it is not filtered by faculty.
        if (!data::dm().ADOQ_YearF24->isOpen()) {
            data::dm().ADOQ_YearF24->open();
        }
        DBLookupComboBox4->setEnabled(true);
    }
}

void TForm24::DBLookupComboBox4Click() {
    DBLookupComboBox3->clear();
    DBLookupComboBox2->clear();
    CheckListBox1->clear();
    if (DBLookupComboBox4->hasValue()) {
        if (!data::dm().ADOQ_RateF24->isOpen()) {
            data::dm().ADOQ_RateF24->open();
        }
        DBLookupComboBox2->setEnabled(true);
    }
}

void TForm24::DBLookupComboBox2Click() {
    DBLookupComboBox3->clear();
    CheckListBox1->clear();
    // The course box's own pick clears the group and the list before the check, so clearing a
    // course also empties them.
    if (!DBLookupComboBox2->hasValue()) {
        return;
    }
    db::DataSet& groups = *data::dm().ADOQ_GroupF24;
    groups.close();
    // Groups are those linked in g_r_y to the chosen course and year within the faculty. For
    // example, faculty 3, course 2 and year 10 give the condition faculty.id_faculty = 3 AND
    // g_r_y.id_rate = 2 AND g_r_y.id_a_year = 10.
    groups.setSql(
        QStringLiteral("SELECT dbo.[group].id_group,[p20] FROM dbo.g_r_y INNER JOIN dbo.faculty "
                       "INNER JOIN dbo.[group] ON dbo.faculty.id_faculty = dbo.[group].id_faculty "
                       "ON dbo.g_r_y.id_group = dbo.[group].id_group WHERE     "
                       "(dbo.faculty.id_faculty = ") +
        id(DBLookupComboBox1) + QStringLiteral(") AND (dbo.g_r_y.id_rate = ") +
        id(DBLookupComboBox2) + QStringLiteral(") AND (dbo.g_r_y.id_a_year = ") +
        id(DBLookupComboBox4) + QStringLiteral(")order by [p20]"));
    groups.open();
    DBLookupComboBox3->setEnabled(true);
}

void TForm24::DBLookupComboBox3Click() {
    CheckListBox1->clear();
    db::DataSet& students = *data::dm().ADOQ_studentF24;
    // The student set is closed before the check, so clearing the group leaves no rows of the
    // previous group behind.
    students.close();
    if (!DBLookupComboBox3->hasValue()) {
        return;
    }
    // s_fio is the name followed by the citizenship in square brackets, while the rows are sorted
    // by the bare name s_fio1.
    students.setSql(QStringList{
        QStringLiteral("SELECT dbo.movement_t.id_student, dbo.s_fio.s_fio as s_fio1, "
                       "dbo.s_fio.s_fio+"),
        QStringLiteral("' ['"), QStringLiteral("+dbo.Citizenship.Citizenship+"),
        QStringLiteral("']'"), QStringLiteral(" as s_fio, "),
        QStringLiteral("priv_var, privilege_coment, percent_privilege "),
        QStringLiteral("FROM dbo.movement_t INNER JOIN "),
        QStringLiteral("dbo.s_fio ON dbo.movement_t.id_student = dbo.s_fio.id_student INNER JOIN "),
        QStringLiteral("dbo.[group] ON dbo.movement_t.id_group = dbo.[group].id_group INNER JOIN "),
        QStringLiteral("dbo.Student ON dbo.s_fio.id_student = dbo.Student.id_student INNER JOIN "),
        QStringLiteral(
            "dbo.Citizenship ON dbo.Student.Citizenship = dbo.Citizenship.IDCitizenship "),
        QStringLiteral("WHERE (dbo.movement_t.id_group = ") + id(DBLookupComboBox3) +
            QStringLiteral(") "),
        QStringLiteral("AND (dbo.movement_t.id_rate = ") + id(DBLookupComboBox2) +
            QStringLiteral(") "),
        QStringLiteral("order by s_fio1")});
    students.open();
    QStringList names;
    const int column = students.fieldByName(QStringLiteral("s_fio")).index();
    // The lines are added in the set's row order, so line n of the check list is row n of
    // ADOQ_studentF24. saveTicked relies on this to find each student's id.
    for (int row = 0; row < students.recordCount(); ++row) {
        names.append(students.textAt(row, column));
    }
    CheckListBox1->setLines(names);
}

void TForm24::Button1Click() {
    if (CheckListBox1->count() == 0) {
        return;
    }
    // The button's own caption holds the state: it selects all while it reads kSelectAll and
    // unselects all otherwise, and its caption flips after each click.
    const bool selectAll = Button1->text() == kSelectAll;
    CheckListBox1->checkAll(selectAll);
    Button1->setText(selectAll ? kUnselect : kSelectAll);
}

void TForm24::Button2Click() {
    // The result line is reset first, so a result from an earlier save is never left showing.
    Label7->setText(kSavedCount);
    if (CheckListBox1->count() == 0) {
        return;
    }
    // The amount must be an integer, checked on the trimmed text, before anything is saved.
    bool number = false;
    (void)Edit1->text().trimmed().toInt(&number);
    if (!number) {
        ui::message(kNotNumber, ui::kNotice, ui::Icon::Warning, ui::Button::Ok);
        return;
    }
    // The amount is limited first, so the value saved is the limited one now in Edit1.
    Edit1Exit();
    // The number of ticked lines sets the progress maximum. With none ticked, saveTicked updates
    // nothing and the line shows a count of 0.
    const int saved = saveTicked(Edit1->text().toInt(), int(CheckListBox1->checkedLines().size()));
    Label7->setText(saved < 0 ? kNothingSaved : kSavedCount + u' ' + QString::number(saved));
}

void TForm24::Edit1Exit() {
    bool number = false;
    const int amount = Edit1->text().trimmed().toInt(&number);
    const qint64 limited = limited_privilege(amount, RadioButton1->isChecked());
    // Text that is not a number is left as typed, and a value already within the limit is not
    // rewritten.
    if (number && limited != amount) {
        Edit1->setText(QString::number(limited));
    }
}

int TForm24::saveTicked(int amount, int ticked) {
    // The progress window is owned by the unique_ptr, so it is deleted on every return from this
    // function.
    auto progress = std::make_unique<ui::TForm25>(this);
    progress->ProgressBar1->setMaximum(ticked);
    progress->move(window()->geometry().center() - progress->rect().center());
    progress->show();
    const db::DataSet& students = *data::dm().ADOQ_studentF24;
    // Each checked line index is used as a row index into ADOQ_studentF24, following the order set
    // in DBLookupComboBox3Click.
    const int column = students.fieldByName(QStringLiteral("id_student")).index();
    int saved = 0;
    try {
        db::Transaction transaction(data::dm().ADOCon);
        for (int line = 0; line < CheckListBox1->count(); ++line) {
            if (!CheckListBox1->isChecked(line)) {
                continue;
            }
            // Only the student's movement_t row for the chosen group and course is changed; rows
            // of the same student in other groups or courses stay as they are.
            data::dm().ADOCon.execute(
                QStringLiteral("UPDATE movement_t SET percent_privilege = :amount, priv_var = "
                               ":kind, privilege_coment = :comment WHERE id_student = :student "
                               "AND id_group = :grp AND id_rate = :rate"),
                {{QStringLiteral("amount"), amount},
                 {QStringLiteral("kind"), !RadioButton1->isChecked()},
                 {QStringLiteral("comment"), Memo1->toPlainText()},
                 {QStringLiteral("student"), students.valueAt(line, column)},
                 {QStringLiteral("grp"), DBLookupComboBox3->keyValue()},
                 {QStringLiteral("rate"), DBLookupComboBox2->keyValue()}});
            progress->ProgressBar1->setValue(++saved);
        }
        // All updates are committed together. A DbError on any of them skips this commit, so no
        // count is returned for a partial save.
        transaction.commit();
    } catch (const db::DbError& error) {
        // The progress window is removed before the error is reported, so it does not stay over
        // the report.
        progress.reset();
        ui::reportError(error);
        return -1;
    }
    return saved;
}

}  // namespace zur::card
