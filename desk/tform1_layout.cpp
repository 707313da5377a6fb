// The window's controls and their places.

#include "data/dm_smeta.h"
#include "desk/tform1.h"
#include "documents/money.h"
#include "platform/ui/db_lookup_combo_box.h"
#include "platform/ui/db_lookup_combobox_eh.h"
#include "platform/ui/db_lookup_list_box.h"
#include "platform/ui/db_text.h"

#include <QAction>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace zur::desk {

namespace {

// Builds the whole main window in code: a hidden search menu, a top bar of flat buttons with the
// barcode field, a tab widget of three pages (tuition, income, expense) and, below it, the payment
// group that every page shares. createControls is the entry point, and it calls the builders in an
// order the code depends on. The tabs must exist before their pages are filled, the top bar before
// the status bar takes three of its buttons, and every list before bindLists gives it a data
// source. Most inputs start disabled, and the income and expense pages get their field colours
// from colourPage.
const char* kIncomeColour = "rgb(192, 220, 192)";   // money green
// The same value is also written out literally in kTabStyle for the unselected last tab, so
// changing the expense colour means changing it in both places.
const char* kExpenseColour = "rgb(252, 210, 160)";  // the expense page

// The tabs of the pages: buttons 221 pixels wide, bold; the selected one silver and underlined,
// the unselected expense tab in the expense colour.
const char* kTabStyle =
    "QTabBar::tab { width: 215px; font-weight: bold; font-size: 8pt; padding: 4px; "
    "background: palette(button); }"
    "QTabBar::tab:selected { background: rgb(192, 192, 192); text-decoration: underline; }"
    "QTabBar::tab:last:!selected { background: rgb(252, 210, 160); }";

// Works for both lookup classes, since both take setDropDownRows. rows is how many entries the
// open list shows: 14 for the faculty, cash desk and year lists, 16 for most others, 24 for
// specialities and 8 for payment kinds.
template <typename Lookup>
Lookup* makeLookup(QWidget* parent, int rows) {
    auto* box = new Lookup(parent);
    box->setDropDownRows(rows);
    return box;
}

// Builds the bar's buttons. Auto-raise draws no button frame until the mouse is over it, and the
// pointing hand marks the button as clickable. The font is copied, made bold and set back because
// QWidget::font returns a copy.
QToolButton* flatButton(QWidget* parent, const QString& caption) {
    auto* button = new QToolButton(parent);
    button->setText(caption);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    QFont font = button->font();
    font.setBold(true);
    button->setFont(font);
    return button;
}

// QLineEdit refuses typing past maxLength characters and also cuts any text set through setText to
// that length.
QLineEdit* lineEdit(QWidget* parent, int maxLength) {
    auto* edit = new QLineEdit(parent);
    edit->setMaxLength(maxLength);
    return edit;
}

// The page's fields in its colour; closed fields grey, as closed fields of the other pages are.
void colourPage(QWidget* page, const char* colour) {
    // One sheet on the page reaches every QComboBox and QLineEdit inside it, with %1 replaced by
    // the colour, for example kIncomeColour on the income page. The disabled rule is more specific
    // than the general one, so a disabled field shows grey text on light grey instead of the page
    // colour.
    page->setStyleSheet(QStringLiteral("QComboBox, QLineEdit { background: %1; }"
                                       "QComboBox:disabled, QLineEdit:disabled { background: "
                                       "rgb(236, 236, 236); color: rgb(128, 128, 128); }")
                            .arg(colour));
}

}  // namespace

// Assigns every pointer in top, frame, tuition, income, expense and payment, directly or through
// the builders it calls. Code that uses those widgets, such as connectNameSearch with the search
// edit and button, has to run after it.
void TForm1::createControls() {
    setWindowTitle(kDesignCaption);
    // The user cannot resize the window; the layouts below are fitted to kWidth by kHeight.
    setFixedSize(kWidth, kHeight);
    // A system menu and a minimise box: a window of one size has nothing to maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);

    // The search menu and its Ctrl+F Find action are built, but the menu's action is hidden and
    // disabled and the whole menu bar is hidden, so this code never shows the menu. Find_M is
    // still reachable through its pointer.
    top.Edit1 = menuBar()->addMenu(QStringLiteral("Поиск"))->menuAction();
    top.Find_M = new QAction(QStringLiteral("Найти..."), this);
    top.Find_M->setShortcut(QKeySequence(QStringLiteral("Ctrl+F")));
    top.Edit1->menu()->addAction(top.Find_M);
    top.Edit1->setVisible(false);
    top.Edit1->setEnabled(false);
    menuBar()->hide();

    // The central column holds, from top to bottom, the top bar, the page tabs and the payment
    // group.
    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    // Tight margins: the window, its frame included, fits above the taskbar of a 1366×768
    // screen.
    column->setContentsMargins(6, 2, 6, 2);
    column->setSpacing(2);
    column->addWidget(createTopBar());

    // Tab index 0 is tuition, 1 is income and 2 is expense, in the order of the addTab calls. The
    // :last rule in kTabStyle colours whichever tab was added last, so a new tab after expense
    // would take the expense colour.
    frame.PageControl1 = new QTabWidget(central);
    // The sheet is set on the tab bar only, so it styles the tab buttons and not the pages'
    // contents.
    frame.PageControl1->tabBar()->setStyleSheet(QString::fromLatin1(kTabStyle));
    // The pages are created without a parent; addTab reparents them to the tab widget, which then
    // owns them.
    tuition.TabSheet1 = new QWidget;
    income.TabSheet2 = new QWidget;
    expense.TabSheet3 = new QWidget;
    frame.PageControl1->addTab(tuition.TabSheet1, QStringLiteral("Оплата за обучение"));
    frame.PageControl1->addTab(income.TabSheet2, QStringLiteral("Приход"));
    frame.PageControl1->addTab(expense.TabSheet3, QStringLiteral("Расход"));
    column->addWidget(frame.PageControl1);
    // Each builder lays out inside the TabSheet created just above, so these calls must come after
    // the pages exist.
    createTuitionPage();
    createIncomePage();
    createExpensePage();
    // The payment group sits below the tabs rather than on a page, so it stays in view whichever
    // page is selected. addWidget reparents the unparented group box into the central widget.
    createPaymentGroup();
    column->addWidget(payment.GroupBox1);
    setCentralWidget(central);

    // The day's closing commands stand on the window's foot, which has the room the top bar has
    // not at the window's width: no caption of either is cut.
    frame.StatusBar1 = new QStatusBar(this);
    // createTopBar creates these three buttons but never adds them to its row. addPermanentWidget
    // moves them to the right of the status bar, where temporary status messages do not cover
    // them.
    for (QWidget* command : {top.DayReportBtn, top.CashBookBtn, top.CashCountBtn}) {
        frame.StatusBar1->addPermanentWidget(command);
    }
    setStatusBar(frame.StatusBar1);
    // Runs last because it hands data sources to lists that the page builders above created.
    bindLists();
}

// Creates ten controls but lays out only seven. The day report, cash book and cash count buttons
// are left for createControls to place on the status bar. The bar is returned unparented and is
// reparented when it is added to the column.
QWidget* TForm1::createTopBar() {
    auto* bar = new QWidget;
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    // The flat buttons keep room around their text: no more between them, so that the barcode
    // field has room for a whole code.
    row->setSpacing(0);
    // This button is icon only, with the standard contents-view icon and a tooltip in place of
    // text.
    top.SpeedButton1 = flatButton(bar, QString());
    top.SpeedButton1->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    top.SpeedButton1->setToolTip(QStringLiteral("Поиск"));
    top.Celi__Btn = flatButton(bar, QStringLiteral("Цели"));
    top.SpeedButton2 = flatButton(bar, QStringLiteral("Счета"));
    // The check box has no caption of its own and sits just before the barcode label.
    top.CheckBox1 = new QCheckBox(bar);
    top.Label20 = new QLabel(QStringLiteral("№ штрих кода:"), bar);
    top.Label20->setStyleSheet(QStringLiteral("font-weight: bold;"));
    top.Label20->setCursor(Qt::PointingHandCursor);
    top.Edit2 = new QLineEdit(bar);
    top.Edit2->setEnabled(false);
    // Room for a whole code of six numbers, with its frame and margins.
    top.Edit2->setMinimumWidth(
        top.Edit2->fontMetrics().horizontalAdvance(QStringLiteral("9-99-9-9-99-999")) + 12);
    top.SpeedButton3 = flatButton(bar, QStringLiteral("Видимость специальностей"));
    top.DayReportBtn = flatButton(bar, QStringLiteral("Отчёт за день"));
    top.CashBookBtn = flatButton(bar, QStringLiteral("Кассовая книга"));
    top.CashCountBtn = flatButton(bar, QStringLiteral("Сверка кассы"));
    for (QWidget* control :
         {static_cast<QWidget*>(top.SpeedButton1), static_cast<QWidget*>(top.Celi__Btn),
          static_cast<QWidget*>(top.SpeedButton2), static_cast<QWidget*>(top.CheckBox1),
          static_cast<QWidget*>(top.Label20), static_cast<QWidget*>(top.Edit2),
          static_cast<QWidget*>(top.SpeedButton3)}) {
        row->addWidget(control);
    }
    // The trailing stretch keeps the controls packed to the left and puts any spare width after
    // them.
    row->addStretch(1);
    return bar;
}

// The page has three lists on top, then the sub-page tabs, then a search row. After
// createStudentSubPages has run, the enabled inputs on this page are Faculty_Lookup and the search
// row's controls.
void TForm1::createTuitionPage() {
    auto* form = new QFormLayout(tuition.TabSheet1);
    tuition.Faculty_Lookup = makeLookup<ui::DBLookupComboBox>(tuition.TabSheet1, 14);
    // The open list is 650 pixels wide regardless of the field's width, so that long names fit.
    tuition.Faculty_Lookup->setDropDownWidth(650);
    tuition.Year_Lookup = makeLookup<ui::DBLookupComboBox>(tuition.TabSheet1, 14);
    tuition.Uslug_DBLookupComboBox = makeLookup<ui::DBLookupComboBox>(tuition.TabSheet1, 16);
    form->addRow(QStringLiteral("Факультет или структурное подразделение:"),
                 tuition.Faculty_Lookup);
    form->addRow(QStringLiteral("Учебный год:"), tuition.Year_Lookup);
    form->addRow(QStringLiteral("Целевое назначение:"), tuition.Uslug_DBLookupComboBox);

    // Document mode draws the sub-page tabs without a frame around the pages.
    // createStudentSubPages fills this widget, so it must be created first.
    tuition.PageControl2 = new QTabWidget(tuition.TabSheet1);
    tuition.PageControl2->setDocumentMode(true);
    createStudentSubPages();
    form->addRow(tuition.PageControl2);

    auto* search = new QHBoxLayout;
    tuition.StaticText1 = new QLabel(QStringLiteral("Поиск по ФИО:"), tuition.TabSheet1);
    tuition.StaticText1->setStyleSheet(
        QStringLiteral("color: navy; font-weight: bold; text-decoration: underline;"));
    tuition.LookupFIOEdit = new QLineEdit(tuition.TabSheet1);
    // Click focus only, so the Tab key passes over the search edit and its button.
    tuition.LookupFIOEdit->setFocusPolicy(Qt::ClickFocus);
    tuition.LookupBtn = new QPushButton(QStringLiteral("Найти"), tuition.TabSheet1);
    tuition.LookupBtn->setFocusPolicy(Qt::ClickFocus);
    // The three radio buttons share TabSheet1 as their parent, so checking one unchecks the
    // others. Surname is the default, and LookupBtnClick also falls back to surname when neither
    // of the other two is checked.
    tuition.RadioButton1 = new QRadioButton(QStringLiteral("По фамилии"), tuition.TabSheet1);
    tuition.RadioButton2 = new QRadioButton(QStringLiteral("По имени"), tuition.TabSheet1);
    tuition.RadioButton3 = new QRadioButton(QStringLiteral("По ФИО"), tuition.TabSheet1);
    tuition.RadioButton1->setChecked(true);
    for (QWidget* control :
         {static_cast<QWidget*>(tuition.StaticText1), static_cast<QWidget*>(tuition.LookupFIOEdit),
          static_cast<QWidget*>(tuition.LookupBtn), static_cast<QWidget*>(tuition.RadioButton1),
          static_cast<QWidget*>(tuition.RadioButton2),
          static_cast<QWidget*>(tuition.RadioButton3)}) {
        search->addWidget(control);
    }
    form->addRow(search);
}

// The order of these addTab calls fixes the sub-page indexes that LookupBtnClick casts to SubPage:
// student first, applicant second, listener third.
void TForm1::createStudentSubPages() {
    tuition.TabSheet4 = new QWidget;
    tuition.TabSheet5 = new QWidget;
    tuition.TabSheet6 = new QWidget;
    tuition.PageControl2->addTab(tuition.TabSheet4, QStringLiteral("Студент"));
    tuition.PageControl2->addTab(tuition.TabSheet5, QStringLiteral("Абитуриент"));
    tuition.PageControl2->addTab(tuition.TabSheet6, QStringLiteral("Слушатель"));

    auto* students = new QFormLayout(tuition.TabSheet4);
    tuition.Speciality_Lookup = makeLookup<ui::DBLookupComboBox>(tuition.TabSheet4, 24);
    // Speciality names get the widest drop-down, 1000 pixels and 24 rows; the applicant page's
    // speciality list below does the same.
    tuition.Speciality_Lookup->setDropDownWidth(1000);
    tuition.Rate_ComboBox = makeLookup<ui::DBLookupComboBox>(tuition.TabSheet4, 16);
    tuition.Group_ComboBox = makeLookup<ui::DBLookupComboBox>(tuition.TabSheet4, 16);
    // The person lists on all three pages use the Eh variant of the lookup.
    tuition.Student_Lookup = makeLookup<ui::DBLookupComboboxEh>(tuition.TabSheet4, 16);
    students->addRow(QStringLiteral("Специальность и спецализация:"), tuition.Speciality_Lookup);
    students->addRow(QStringLiteral("Курс:"), tuition.Rate_ComboBox);
    students->addRow(QStringLiteral("Группа:"), tuition.Group_ComboBox);
    students->addRow(QStringLiteral("Студент:"), tuition.Student_Lookup);

    auto* applicants = new QFormLayout(tuition.TabSheet5);
    tuition.Ab_Speciality_Lookup = makeLookup<ui::DBLookupComboBox>(tuition.TabSheet5, 24);
    tuition.Ab_Speciality_Lookup->setDropDownWidth(1000);
    tuition.CheckBox3 =
        new QCheckBox(QStringLiteral("(показать толко рекомендованных)"), tuition.TabSheet5);
    tuition.Ab_Student_Lookup = makeLookup<ui::DBLookupComboboxEh>(tuition.TabSheet5, 16);
    tuition.BitBtn1 = new QPushButton(QStringLiteral("Обновить абитуриентов"), tuition.TabSheet5);
    // The refresh button is hidden from the start, and DBText1 below is hidden as well.
    tuition.BitBtn1->setVisible(false);
    applicants->addRow(QStringLiteral("Специальность и спецализация:"),
                       tuition.Ab_Speciality_Lookup);
    applicants->addRow(tuition.CheckBox3);
    applicants->addRow(QStringLiteral("Абитуриент:"), tuition.Ab_Student_Lookup);
    applicants->addRow(tuition.BitBtn1);

    auto* listeners = new QFormLayout(tuition.TabSheet6);
    tuition.DBLookupComboBox3 = makeLookup<ui::DBLookupComboBox>(tuition.TabSheet6, 16);
    tuition.DBText1 = new ui::DBText(tuition.TabSheet6);
    tuition.DBText1->setVisible(false);
    tuition.DBLookupComboBox2 = makeLookup<ui::DBLookupComboBox>(tuition.TabSheet6, 16);
    // Stretch factor 1 gives the group list all the spare width of the row, next to the hidden
    // DBText1.
    auto* group = new QHBoxLayout;
    group->addWidget(tuition.DBLookupComboBox3, 1);
    group->addWidget(tuition.DBText1);
    listeners->addRow(QStringLiteral("Группа:"), group);
    listeners->addRow(QStringLiteral("Слушатель:"), tuition.DBLookupComboBox2);

    // These lists start disabled, which leaves Faculty_Lookup as the only enabled list on the
    // tuition page.
    for (QWidget* list : {static_cast<QWidget*>(tuition.Year_Lookup),
                          static_cast<QWidget*>(tuition.Uslug_DBLookupComboBox),
                          static_cast<QWidget*>(tuition.Speciality_Lookup),
                          static_cast<QWidget*>(tuition.Rate_ComboBox),
                          static_cast<QWidget*>(tuition.Group_ComboBox),
                          static_cast<QWidget*>(tuition.Student_Lookup),
                          static_cast<QWidget*>(tuition.Ab_Speciality_Lookup),
                          static_cast<QWidget*>(tuition.Ab_Student_Lookup),
                          static_cast<QWidget*>(tuition.DBLookupComboBox3),
                          static_cast<QWidget*>(tuition.DBLookupComboBox2)}) {
        list->setEnabled(false);
    }
}

void TForm1::createIncomePage() {
    // The income page's fields take kIncomeColour, and its disabled fields turn grey.
    colourPage(income.TabSheet2, kIncomeColour);
    auto* form = new QFormLayout(income.TabSheet2);
    income.Faculty_2_Lookup = makeLookup<ui::DBLookupComboBox>(income.TabSheet2, 14);
    income.Faculty_2_Lookup->setDropDownWidth(650);
    income.Usluga_Lookup = makeLookup<ui::DBLookupComboBox>(income.TabSheet2, 16);
    form->addRow(QStringLiteral("Факультет или структурное подразделение:"),
                 income.Faculty_2_Lookup);
    form->addRow(QStringLiteral("Целевое назначение:"), income.Usluga_Lookup);

    // Each radio button stands in the label column of the row it selects. The four buttons share
    // TabSheet2, so they are mutually exclusive, and Student_RBtn is the default.
    income.Student_RBtn = new QRadioButton(QStringLiteral("Студент:"), income.TabSheet2);
    income.Student_2_Lookup = makeLookup<ui::DBLookupComboboxEh>(income.TabSheet2, 16);
    income.Teacher_RBtn = new QRadioButton(QStringLiteral("Сотрудник:"), income.TabSheet2);
    income.Teacher_Lookup = makeLookup<ui::DBLookupComboboxEh>(income.TabSheet2, 16);
    income.Dopol_RBtn = new QRadioButton(QStringLiteral("Дополнительно:"), income.TabSheet2);
    // The free-text payer field accepts at most 100 characters; the expense page's matching field
    // has the same limit.
    income.Dopol_edit = lineEdit(income.TabSheet2, 100);
    income.RadioButton4 = new QRadioButton(QStringLiteral("Слушатель:"), income.TabSheet2);
    income.Slushatel_Lookup = makeLookup<ui::DBLookupComboboxEh>(income.TabSheet2, 16);
    form->addRow(income.Student_RBtn, income.Student_2_Lookup);
    form->addRow(income.Teacher_RBtn, income.Teacher_Lookup);
    form->addRow(income.Dopol_RBtn, income.Dopol_edit);
    form->addRow(income.RadioButton4, income.Slushatel_Lookup);
    income.Student_RBtn->setChecked(true);
    // Everything on the income page starts disabled except the faculty list and Dopol_edit.
    for (QWidget* control :
         {static_cast<QWidget*>(income.Usluga_Lookup), static_cast<QWidget*>(income.Student_RBtn),
          static_cast<QWidget*>(income.Student_2_Lookup),
          static_cast<QWidget*>(income.Teacher_RBtn), static_cast<QWidget*>(income.Teacher_Lookup),
          static_cast<QWidget*>(income.Dopol_RBtn), static_cast<QWidget*>(income.RadioButton4),
          static_cast<QWidget*>(income.Slushatel_Lookup)}) {
        control->setEnabled(false);
    }
}

void TForm1::createExpensePage() {
    // The expense page's fields take kExpenseColour, and its disabled fields turn grey.
    colourPage(expense.TabSheet3, kExpenseColour);
    auto* form = new QFormLayout(expense.TabSheet3);
    // What a return fills in is said above it, with the command that abandons it.
    expense.Return_Panel = new QWidget(expense.TabSheet3);
    auto* returnRow = new QHBoxLayout(expense.Return_Panel);
    returnRow->setContentsMargins(0, 0, 0, 0);
    expense.Return_Label = new QLabel(expense.Return_Panel);
    expense.Return_Label->setStyleSheet(
        QStringLiteral("QLabel { color: rgb(160, 0, 0); font-weight: bold; }"));
    expense.CancelReturn_Btn =
        new QPushButton(QStringLiteral("Отменить возврат"), expense.Return_Panel);
    returnRow->addWidget(expense.Return_Label, 1);
    returnRow->addWidget(expense.CancelReturn_Btn);
    form->addRow(expense.Return_Panel);
    // The return panel starts hidden, and its label starts empty.
    expense.Return_Panel->hide();
    // Despite its name, this list is labelled and bound as the cash desk list, on DS_kassa with
    // key id_kassa.
    expense.Expense_FacultyComboBox = makeLookup<ui::DBLookupComboBox>(expense.TabSheet3, 14);
    expense.Expense_FacultyComboBox->setDropDownWidth(650);
    expense.DBLookupComboBox1 = makeLookup<ui::DBLookupComboBox>(expense.TabSheet3, 14);
    // The faculty row's label is a widget rather than text so that it can be hidden together with
    // its list, as is done below.
    expense.Label24 = new QLabel(QStringLiteral("Факультет:"), expense.TabSheet3);
    expense.DBLookupComboBox4 = makeLookup<ui::DBLookupComboBox>(expense.TabSheet3, 16);
    expense.Expense_CellNaznachenie_ComboBox =
        makeLookup<ui::DBLookupComboBox>(expense.TabSheet3, 16);
    form->addRow(QStringLiteral("Касса:"), expense.Expense_FacultyComboBox);
    form->addRow(QStringLiteral("Учебный год:"), expense.DBLookupComboBox1);
    form->addRow(expense.Label24, expense.DBLookupComboBox4);
    form->addRow(QStringLiteral("Целевое назначение:"), expense.Expense_CellNaznachenie_ComboBox);
    expense.Label24->setVisible(false);
    expense.DBLookupComboBox4->setVisible(false);
    // Dark blue text while enabled. Each sheet sets only the text colour, so the page's background
    // rules from colourPage still apply to these lists.
    for (auto* list : {expense.Expense_FacultyComboBox, expense.DBLookupComboBox4,
                       expense.Expense_CellNaznachenie_ComboBox}) {
        list->setStyleSheet(QStringLiteral("QComboBox:enabled { color: rgb(0, 0, 125); }"));
    }

    // The five radio buttons share TabSheet3, so they are mutually exclusive, and
    // Expense_Student_RBtn is the default.
    expense.Expense_Student_RBtn = new QRadioButton(QStringLiteral("Студент:"), expense.TabSheet3);
    expense.Expense_StudentComboBox = makeLookup<ui::DBLookupComboboxEh>(expense.TabSheet3, 16);
    expense.Expense_Teacher_RBtn =
        new QRadioButton(QStringLiteral("Сотрудник:"), expense.TabSheet3);
    expense.Expense_TeacherComboBox = makeLookup<ui::DBLookupComboboxEh>(expense.TabSheet3, 16);
    expense.Expense_Dopol_RBtn =
        new QRadioButton(QStringLiteral("Дополнительно:"), expense.TabSheet3);
    expense.Expense_DopolEdit = lineEdit(expense.TabSheet3, 100);
    expense.Expense_DopolEdit->setStyleSheet(
        QStringLiteral("QLineEdit:enabled { color: rgb(0, 0, 125); }"));
    expense.Expense_Abiturient_RBtn =
        new QRadioButton(QStringLiteral("Абитуриент:"), expense.TabSheet3);
    expense.Expense_AbiturientComboBox = makeLookup<ui::DBLookupComboboxEh>(expense.TabSheet3, 16);
    expense.Expense_slushatel_RBtn =
        new QRadioButton(QStringLiteral("Слушатель:"), expense.TabSheet3);
    expense.Expense_SlushatelComboBox = makeLookup<ui::DBLookupComboboxEh>(expense.TabSheet3, 16);
    form->addRow(expense.Expense_Student_RBtn, expense.Expense_StudentComboBox);
    form->addRow(expense.Expense_Teacher_RBtn, expense.Expense_TeacherComboBox);
    form->addRow(expense.Expense_Dopol_RBtn, expense.Expense_DopolEdit);
    form->addRow(expense.Expense_Abiturient_RBtn, expense.Expense_AbiturientComboBox);
    form->addRow(expense.Expense_slushatel_RBtn, expense.Expense_SlushatelComboBox);
    expense.Expense_Student_RBtn->setChecked(true);
    // Everything on the expense page starts disabled except the cash desk list, the free-text
    // field, the hidden faculty row and the return panel.
    for (QWidget* control : {static_cast<QWidget*>(expense.DBLookupComboBox1),
                             static_cast<QWidget*>(expense.Expense_CellNaznachenie_ComboBox),
                             static_cast<QWidget*>(expense.Expense_Student_RBtn),
                             static_cast<QWidget*>(expense.Expense_StudentComboBox),
                             static_cast<QWidget*>(expense.Expense_Teacher_RBtn),
                             static_cast<QWidget*>(expense.Expense_TeacherComboBox),
                             static_cast<QWidget*>(expense.Expense_Dopol_RBtn),
                             static_cast<QWidget*>(expense.Expense_Abiturient_RBtn),
                             static_cast<QWidget*>(expense.Expense_AbiturientComboBox),
                             static_cast<QWidget*>(expense.Expense_slushatel_RBtn),
                             static_cast<QWidget*>(expense.Expense_SlushatelComboBox)}) {
        control->setEnabled(false);
    }
}

void TForm1::createPaymentGroup() {
    // The group box is created without a parent; createControls adds it to the central column,
    // which reparents it.
    payment.GroupBox1 = new QGroupBox(QStringLiteral("Произвести оплату:"));
    auto* form = new QFormLayout(payment.GroupBox1);
    form->setSpacing(4);
    payment.Vid_Oplaty_ComboBox = makeLookup<ui::DBLookupComboBox>(payment.GroupBox1, 8);
    // The amount's length limit comes from documents::kAmountEditLength, next to the money helpers
    // used to fill this field.
    payment.Oplata_Edit = lineEdit(payment.GroupBox1, documents::kAmountEditLength);
    payment.DateTimePicker = new QDateTimeEdit(payment.GroupBox1);
    // Only the date is shown, with a calendar that opens on demand.
    payment.DateTimePicker->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    payment.DateTimePicker->setCalendarPopup(true);
    payment.DateTimePicker->setDateTime(QDateTime(QDate::currentDate(), QTime(14, 40, 11, 734)));
    payment.Order_Edit = lineEdit(payment.GroupBox1, 10);
    // Pale yellow marks the first order number field.
    payment.Order_Edit->setStyleSheet(QStringLiteral("background: rgb(255, 255, 225);"));
    payment.Order_Edit2 = lineEdit(payment.GroupBox1, 10);
    payment.CheckBox4 = new QCheckBox(QStringLiteral("Авто вставка"), payment.GroupBox1);
    payment.DBLookupListBox1 = new ui::DBLookupListBox(payment.GroupBox1);
    payment.DBLookupListBox2 = new ui::DBLookupListBox(payment.GroupBox1);
    // The two list boxes take focus only on click, so the tab chain below passes over them.
    for (auto* recent : {payment.DBLookupListBox1, payment.DBLookupListBox2}) {
        recent->setFocusPolicy(Qt::ClickFocus);
    }
    payment.Osnovanie_RichEdit = new QPlainTextEdit(payment.GroupBox1);
    // Tab moves to the next field instead of typing a tab character; the note field below does the
    // same.
    payment.Osnovanie_RichEdit->setTabChangesFocus(true);
    payment.Label17 = new QLabel(QStringLiteral("Примечание:"), payment.GroupBox1);
    payment.Primechanie_RichEdit = new QPlainTextEdit(payment.GroupBox1);
    payment.Primechanie_RichEdit->setTabChangesFocus(true);
    payment.AddBtn = new QPushButton(style()->standardIcon(QStyle::SP_DialogApplyButton),
                                     QStringLiteral("Произвести оплату"), payment.GroupBox1);
    // With click focus only, the Tab key never lands on the pay button, so it is reached by the
    // mouse.
    payment.AddBtn->setFocusPolicy(Qt::ClickFocus);

    auto* order = new QHBoxLayout;
    order->addWidget(payment.Order_Edit);
    order->addWidget(payment.Order_Edit2);
    order->addWidget(payment.CheckBox4);
    auto* recent = new QHBoxLayout;
    recent->addWidget(payment.DBLookupListBox1);
    recent->addWidget(payment.DBLookupListBox2);
    form->addRow(QStringLiteral("Вид оплаты:"), payment.Vid_Oplaty_ComboBox);
    form->addRow(QStringLiteral("Оплата:"), payment.Oplata_Edit);
    form->addRow(QStringLiteral("Дата:"), payment.DateTimePicker);
    form->addRow(QStringLiteral("№ Ордера:"), order);
    form->addRow(QString(), recent);
    form->addRow(QStringLiteral("Основание:"), payment.Osnovanie_RichEdit);
    form->addRow(payment.Label17, payment.Primechanie_RichEdit);
    form->addRow(payment.AddBtn);

    // Sets the keyboard path through the group: payment kind, amount, date, both order numbers,
    // basis, then note.
    QWidget::setTabOrder(payment.Vid_Oplaty_ComboBox, payment.Oplata_Edit);
    QWidget::setTabOrder(payment.Oplata_Edit, payment.DateTimePicker);
    QWidget::setTabOrder(payment.DateTimePicker, payment.Order_Edit);
    QWidget::setTabOrder(payment.Order_Edit, payment.Order_Edit2);
    QWidget::setTabOrder(payment.Order_Edit2, payment.Osnovanie_RichEdit);
    QWidget::setTabOrder(payment.Osnovanie_RichEdit, payment.Primechanie_RichEdit);
    // Everything in the group starts disabled except the second order number, the auto insert box
    // and the two list boxes.
    for (QWidget* control :
         {static_cast<QWidget*>(payment.Vid_Oplaty_ComboBox),
          static_cast<QWidget*>(payment.Oplata_Edit), static_cast<QWidget*>(payment.DateTimePicker),
          static_cast<QWidget*>(payment.Order_Edit),
          static_cast<QWidget*>(payment.Osnovanie_RichEdit),
          static_cast<QWidget*>(payment.Primechanie_RichEdit),
          static_cast<QWidget*>(payment.AddBtn)}) {
        control->setEnabled(false);
    }
}

// Returns one DataSource per DataSet, creating it on the first request with the form as owner.
// operator[] inserts a null entry for a new key, and the check replaces that entry with a new
// source. As a result, lists bound to the same set share one source, such as the two year lists on
// ADOT_a_year.
db::DataSource* TForm1::source(db::DataSet* dataSet) {
    db::DataSource*& found = sources_[dataSet];
    if (!found) {
        found = new db::DataSource(dataSet, this);
    }
    return found;
}

// The DS_ members come from the data module as ready sources, while the other data sets are
// wrapped through source(). The Eh lists are also passed to the lambda, so they convert to its
// DBLookupComboBox pointer.
void TForm1::bindLists() {
    data::TDM_Smeta& dm = data::dm();
    // For each box, the lambda sets the rows to list, the field whose text is shown and the key
    // field whose value setKeyValue selects by, as payFor does.
    const auto bind = [](ui::DBLookupComboBox* box, db::DataSource* list, const char* shown,
                         const char* key) {
        box->setListSource(list);
        box->setListField(QString::fromUtf8(shown));
        box->setKeyField(QString::fromUtf8(key));
    };
    bind(tuition.Faculty_Lookup, dm.DS_faculty, "p23-1", "id_faculty");
    bind(tuition.Year_Lookup, source(dm.ADOT_a_year), "p32", "id_a_year");
    bind(tuition.Uslug_DBLookupComboBox, source(dm.ADOT_Uslugi_2), "uslugi", "id_uslug");
    bind(tuition.Speciality_Lookup, dm.DS_Spec, "p25_2", "id_speciality");
    bind(tuition.Rate_ComboBox, source(dm.ADOT_Rate), "p22", "id_rate");
    bind(tuition.Group_ComboBox, source(dm.ADOQ_Groups), "p20", "id_group");
    bind(tuition.Student_Lookup, source(dm.ADOQ_Grid1), "s_fio", "id_student");
    bind(tuition.Ab_Speciality_Lookup, dm.DS_Spec, "p25_2", "id_speciality");
    bind(tuition.Ab_Student_Lookup, source(dm.ADOQ_Abiturient), "ab_fio", "id_student");
    bind(tuition.DBLookupComboBox3, source(dm.ADOQ_group_slushatel), "name_full",
         "id_group_slushatel");
    // DBText1 uses the same source as DBLookupComboBox3 and shows the short group name beside it.
    tuition.DBText1->setDataSource(source(dm.ADOQ_group_slushatel));
    tuition.DBText1->setDataField(QStringLiteral("name_short"));
    bind(tuition.DBLookupComboBox2, source(dm.ADOQ_slushatel), "s_fio", "id_student");

    bind(income.Faculty_2_Lookup, dm.DS_faculty, "p23-1", "id_faculty");
    bind(income.Usluga_Lookup, source(dm.ADOT_Uslugi_2), "uslugi", "id_uslug");
    bind(income.Student_2_Lookup, source(dm.ADOQ_Grid2), "s_fio", "id_student");
    bind(income.Teacher_Lookup, source(dm.ADOT_Teacher), "t_fio", "id_teacher");
    // This list is keyed by s_fio, the same field it shows; the expense page's listener list is
    // bound the same way.
    bind(income.Slushatel_Lookup, source(dm.ADOQ_slushatel2), "s_fio", "s_fio");

    bind(expense.Expense_FacultyComboBox, dm.DS_kassa, "name", "id_kassa");
    bind(expense.DBLookupComboBox1, source(dm.ADOT_a_year), "p32", "id_a_year");
    // This list fills the faculty row of the expense page, which is hidden at the start.
    bind(expense.DBLookupComboBox4, source(dm.ADOQ_facExpence), "nameFac", "id_faculty");
    bind(expense.Expense_CellNaznachenie_ComboBox, source(dm.ADOT_Uslugi_2), "uslugi", "id_uslug");
    bind(expense.Expense_StudentComboBox, source(dm.ADOQ_Grid2), "s_fio", "id_student");
    bind(expense.Expense_TeacherComboBox, source(dm.ADOT_Teacher), "t_fio", "id_teacher");
    bind(expense.Expense_AbiturientComboBox, source(dm.ADOQ_ExpensiveAbit), "ab_fio", "id_student");
    bind(expense.Expense_SlushatelComboBox, source(dm.ADOQ_slushatel2), "s_fio", "s_fio");

    bind(payment.Vid_Oplaty_ComboBox, dm.DS_V_Opl, "p105", "id_v_opl");
    // One box lists payment orders and the other expense orders, and both show and key by p104.
    payment.DBLookupListBox1->setListSource(dm.DS_PaymentOrder);
    payment.DBLookupListBox2->setListSource(dm.DS_expanceOrder);
    for (auto* recent : {payment.DBLookupListBox1, payment.DBLookupListBox2}) {
        recent->setListField(QStringLiteral("p104"));
        recent->setKeyField(QStringLiteral("p104"));
    }
}

}  // namespace zur::desk
