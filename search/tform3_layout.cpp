// The controls of the order search window.

#include "data/dm_smeta.h"
#include "platform/ui/db_date_edit.h"
#include "platform/ui/db_edit.h"
#include "platform/ui/db_grid_eh.h"
#include "platform/ui/db_lookup_combobox_eh.h"
#include "platform/ui/db_memo.h"
#include "platform/ui/grid_export.h"
#include "platform/ui/record_count_label.h"
#include "search/tform3.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace zur::search {

namespace {

// Closed, the payment panel shows its caption with the check box that opens it.
const int kPanelClosed = 23;

// The list tabs, drawn as the cashiers know them: the shown tab silver with bold underlined
// text, "Расход" light orange, the others in the button face colour.
class ListTabBar : public QTabBar {
  public:
    using QTabBar::QTabBar;

  protected:
    // Every tab asks for the same 400 by 30 size, whatever its index or text, so the tabs never
    // shrink to fit their captions.
    QSize tabSizeHint(int) const override { return {400, 30}; }
    // Replaces the default tab drawing: no style frame is painted, only a filled rectangle and a
    // caption per tab. Each caption is 8 point bold, and only the current tab's caption is
    // underlined.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        for (int i = 0; i < count(); ++i) {
            const QRect rect = tabRect(i);
            const bool selected = i == currentIndex();
            QFont font = painter.font();
            font.setPointSize(8);
            font.setBold(true);
            font.setUnderline(selected);
            painter.setFont(font);
            // The selected colour is checked first, so "Расход" is light orange only while it is
            // not the current tab.
            QColor back = palette().color(QPalette::Button);
            if (selected) {
                back = QColor(0xC0, 0xC0, 0xC0);
            } else if (tabText(i) == QStringLiteral("Расход")) {
                back = QColor(0xFC, 0xD2, 0xA0);
            }
            painter.fillRect(rect, back);
            // A caption on a tab that is not shown is drawn one pixel up and to the left of
            // centre, so the text shifts by a pixel when its tab becomes current.
            const int offset = selected ? 0 : -1;
            const QFontMetrics metrics(font);
            // Centring comes from x and y, not from the alignment flag below. For example, a tab
            // at left 0 and width 400, with a caption 60 pixels wide, gives x = 0 + 200 - 30 = 170
            // when selected and 169 otherwise.
            const int x =
                rect.left() + rect.width() / 2 - metrics.horizontalAdvance(tabText(i)) / 2 + offset;
            const int y = rect.top() + rect.height() / 2 - metrics.height() / 2 + offset;
            // The text box starts at the centred x and keeps the full tab width, so left alignment
            // places the caption exactly at x.
            painter.drawText(QRect(x, y, rect.width(), metrics.height()), Qt::AlignLeft,
                             tabText(i));
        }
    }
};

// A tab widget whose bar is ListTabBar. Qt needs setTabBar before any tab is added, so the bar is
// swapped in the constructor.
class ListTabs : public QTabWidget {
  public:
    explicit ListTabs(QWidget* parent) : QTabWidget(parent) { setTabBar(new ListTabBar(this)); }
};

// The label's buddy is the edit, so the & mnemonic in the caption moves focus to the edit. The
// form is not placed anywhere here, so the caller must add it to a layout.
QLineEdit* labeledEdit(QWidget* parent, QFormLayout* form, const QString& label) {
    auto* edit = new QLineEdit(parent);
    auto* caption = new QLabel(label, parent);
    caption->setBuddy(edit);
    form->addRow(caption, edit);
    return edit;
}

// The date shows as day.month.year with a drop-down calendar. The caller puts the picker into a
// layout.
QDateEdit* datePicker(QWidget* parent) {
    auto* picker = new QDateEdit(parent);
    picker->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    picker->setCalendarPopup(true);
    return picker;
}

// A QToolButton takes no focus when clicked with the mouse (its default focus policy is tab
// focus). SpeedButton3Click relies on this: the focus stays in the criterion control the cashier
// was editing.
QToolButton* button(QWidget* parent, const QString& caption) {
    auto* result = new QToolButton(parent);
    result->setText(caption);
    return result;
}

// The font is copied, made bold and set back, so the caption keeps the button's other font
// settings.
QPushButton* boldButton(QWidget* parent, const QString& caption) {
    auto* result = new QPushButton(caption, parent);
    QFont font = result->font();
    font.setBold(true);
    result->setFont(font);
    return result;
}

}  // namespace

// The panels are stacked top to bottom, and only the lists get stretch 1, so any extra height goes
// to the grids. defineGridColumns has to run after createLists, because it uses the grid pointers
// stored there.
void TForm3::createControls() {
    setWindowTitle(QStringLiteral("Поиск по ордеру..."));
    auto* column = new QVBoxLayout(this);
    column->addWidget(createSearchPanel());
    column->addWidget(createPaymentPanel());
    column->addWidget(createLists(), 1);
    defineGridColumns();
}

// The criteria tabs take the stretch on the left, and Apply and Print sit in a column on the
// right.
QWidget* TForm3::createSearchPanel() {
    auto* box = new QWidget(this);
    auto* row = new QHBoxLayout(box);
    panel.PageControl2 = new QTabWidget(box);
    // Document mode without the tab base gives flat tabs over the criteria.
    panel.PageControl2->setDocumentMode(true);
    panel.PageControl2->tabBar()->setDrawBase(false);
    // Each tab page is built without a parent, and addTab below reparents it into the tab widget.
    panel.TabSheet2 = createOthersTab();
    panel.TabSheet4 = createApplicantTab();
    panel.TabSheet5 = createListenerTab();
    panel.PageControl2->addTab(panel.TabSheet2, QStringLiteral("Остальные"));
    panel.PageControl2->addTab(panel.TabSheet4, QStringLiteral("Абитуриент"));
    panel.PageControl2->addTab(panel.TabSheet5, QStringLiteral("Слушатель"));
    row->addWidget(panel.PageControl2, 1);
    // The criteria close around their controls: the lists below keep the height for their rows.
    for (QGroupBox* criterion : panel.PageControl2->findChildren<QGroupBox*>()) {
        // This loop runs after all three tabs exist, so it reaches the group boxes of every tab.
        // Each group box built by the tab builders gets a layout before this point, so layout() is
        // not null here.
        criterion->layout()->setContentsMargins(6, 2, 6, 2);
        criterion->layout()->setSpacing(2);
    }
    auto* buttons = new QVBoxLayout;
    panel.SavBtn = boldButton(box, QStringLiteral("Применить"));
    // Apply starts disabled.
    panel.SavBtn->setEnabled(false);
    panel.PrintBtn = boldButton(box, QStringLiteral("Печать"));
    buttons->addWidget(panel.SavBtn);
    buttons->addWidget(panel.PrintBtn);
    // The stretch keeps both buttons at the top of the column.
    buttons->addStretch();
    row->addLayout(buttons);
    return box;
}

// Five criteria are laid out in a three-row grid. Each is a radio button beside a group box
// holding its control, and the free cell at row 2, column 1 takes the Search and Return buttons.
QWidget* TForm3::createOthersTab() {
    auto* tab = new QWidget;
    auto* grid = new QGridLayout(tab);
    // The created radio button and group box are written back through the reference parameters
    // into the matching members of `others`.
    const auto criterion = [&](QRadioButton*& radio, QGroupBox*& box, const QString& caption,
                               int row, int column) {
        radio = new QRadioButton(tab);
        box = new QGroupBox(caption, tab);
        auto* line = new QHBoxLayout;
        line->addWidget(radio);
        line->addWidget(box, 1);
        grid->addLayout(line, row, column);
    };
    criterion(others.RadioButton1, others.GroupBox2, QStringLiteral(" По № ордера"), 0, 0);
    criterion(others.RadioButton2, others.GroupBox1, QStringLiteral(" ФИО "), 0, 1);
    criterion(others.RadioButton3, others.GroupBox3, QStringLiteral(" По специальности"), 1, 0);
    criterion(others.RadioButton4, others.GroupBox4, QStringLiteral(" По целевому назначению:"), 1,
              1);
    criterion(others.RadioButton5, others.GroupBox5, QStringLiteral(" По дате:"), 2, 0);
    // All five radio buttons share the tab as parent, so Qt keeps them mutually exclusive. The
    // order number criterion starts checked, which is why the loop at the end leaves only
    // LabeledEdit1 enabled.
    others.RadioButton1->setChecked(true);

    auto* number = new QVBoxLayout(others.GroupBox2);
    others.LabeledEdit1 = new QLineEdit(others.GroupBox2);
    number->addWidget(others.LabeledEdit1);

    auto* names = new QFormLayout(others.GroupBox1);
    // Each name part row is an edit followed by a check box. The check box decides whether the
    // edit is enabled, and name_search reads only enabled edits.
    const auto namePart = [&](QCheckBox*& box, QLineEdit*& edit, const QString& label) {
        auto* line = new QWidget(others.GroupBox1);
        auto* layout = new QHBoxLayout(line);
        layout->setContentsMargins(0, 0, 0, 0);
        edit = new QLineEdit(line);
        box = new QCheckBox(line);
        layout->addWidget(edit, 1);
        layout->addWidget(box);
        auto* caption = new QLabel(label, others.GroupBox1);
        caption->setBuddy(edit);
        names->addRow(caption, line);
    };
    // The & in each label gives the mnemonic that focuses that row's edit through the buddy.
    namePart(others.CheckBox1, others.LabeledEdit2, QStringLiteral("&Фамилия:"));
    namePart(others.CheckBox2, others.LabeledEdit3, QStringLiteral("&Имя:"));
    namePart(others.CheckBox3, others.LabeledEdit4, QStringLiteral("&Отчество:"));
    // At start only the surname takes part in a name search.
    others.CheckBox1->setChecked(true);

    // Fills a criterion's group box with a lookup box. The box lists the rows of `list`, keys them
    // by `key`, shows `shown`, and drops down 20 rows at 1200 pixels wide.
    const auto lookup = [&](ui::DBLookupComboboxEh*& box, QGroupBox* owner, db::DataSet* list,
                            const QString& key, const QString& shown) {
        box = new ui::DBLookupComboboxEh(owner);
        (new QVBoxLayout(owner))->addWidget(box);
        box->setListSource(source(list));
        box->setKeyField(key);
        box->setListField(shown);
        box->setDropDownRows(20);
        box->setDropDownWidth(1200);
    };
    lookup(others.DBLookupComboboxEh1, others.GroupBox3, data::dm().ADOQ_Update_Spec,
           QStringLiteral("id_speciality"), QStringLiteral("p25_2"));
    lookup(others.DBLookupComboboxEh2, others.GroupBox4, data::dm().ADOT_Uslugi_2,
           QStringLiteral("id_uslug"), QStringLiteral("uslugi"));

    others.DateTimePicker1 = datePicker(others.GroupBox5);
    (new QVBoxLayout(others.GroupBox5))->addWidget(others.DateTimePicker1);

    // The command row goes into the grid cell beside the date criterion, under the purpose
    // criterion.
    auto* commands = new QHBoxLayout;
    others.SpeedButton3 = button(tab, QStringLiteral("Поиск"));
    others.ReturnBtn = new QPushButton(QStringLiteral("Возврат"), tab);
    commands->addWidget(others.SpeedButton3);
    commands->addWidget(others.ReturnBtn);
    commands->addStretch();
    grid->addLayout(commands, 2, 1);

    // Every criterion control except the order number edit starts disabled, matching the checked
    // RadioButton1. RadioButtonClick changes this when another criterion is chosen.
    for (QWidget* control :
         {static_cast<QWidget*>(others.DateTimePicker1),
          static_cast<QWidget*>(others.DBLookupComboboxEh1),
          static_cast<QWidget*>(others.DBLookupComboboxEh2),
          static_cast<QWidget*>(others.LabeledEdit2), static_cast<QWidget*>(others.LabeledEdit3),
          static_cast<QWidget*>(others.LabeledEdit4), static_cast<QWidget*>(others.CheckBox1),
          static_cast<QWidget*>(others.CheckBox2), static_cast<QWidget*>(others.CheckBox3)}) {
        control->setEnabled(false);
    }
    return tab;
}

// Two criteria for applicants: RadioButton6 with a name edit, and RadioButton7 with a date group
// box. Both radios share the tab as parent, so they exclude each other, and the name criterion
// starts checked.
QWidget* TForm3::createApplicantTab() {
    auto* tab = new QWidget;
    auto* grid = new QGridLayout(tab);
    applicants.RadioButton6 = new QRadioButton(tab);
    applicants.RadioButton6->setChecked(true);
    auto* form = new QFormLayout;
    // The leading blanks indent the caption inside the form row.
    applicants.Ab_Student_FIO_Edt = labeledEdit(tab, form, QStringLiteral("     &ФИО:"));
    grid->addWidget(applicants.RadioButton6, 0, 0);
    grid->addLayout(form, 0, 1);
    applicants.RadioButton7 = new QRadioButton(tab);
    applicants.GroupBox7 = new QGroupBox(QStringLiteral("   По дате:"), tab);
    applicants.DateTimePicker2 = datePicker(applicants.GroupBox7);
    (new QVBoxLayout(applicants.GroupBox7))->addWidget(applicants.DateTimePicker2);
    grid->addWidget(applicants.RadioButton7, 1, 0);
    grid->addWidget(applicants.GroupBox7, 1, 1);
    auto* commands = new QHBoxLayout;
    applicants.SpeedButton1 = button(tab, QStringLiteral("Найти"));
    applicants.SpeedButton2 = button(tab, QStringLiteral("Возврат"));
    commands->addWidget(applicants.SpeedButton1);
    commands->addWidget(applicants.SpeedButton2);
    commands->addStretch();
    grid->addLayout(commands, 2, 1);
    return tab;
}

// The listener criteria use captioned radio buttons and no group boxes, so the margin loop in
// createSearchPanel does not touch this tab. By-name starts checked.
QWidget* TForm3::createListenerTab() {
    auto* tab = new QWidget;
    auto* grid = new QGridLayout(tab);
    listeners.RadioButton9 = new QRadioButton(QStringLiteral("по ФИО"), tab);
    listeners.RadioButton9->setChecked(true);
    listeners.Edit1 = new QLineEdit(tab);
    listeners.RadioButton10 = new QRadioButton(QStringLiteral("по Дате"), tab);
    listeners.DateTimePicker3 = datePicker(tab);
    listeners.SpeedButton4 = button(tab, QStringLiteral("Найти"));
    grid->addWidget(listeners.RadioButton9, 0, 0);
    grid->addWidget(listeners.Edit1, 0, 1);
    grid->addWidget(listeners.RadioButton10, 1, 0);
    grid->addWidget(listeners.DateTimePicker3, 1, 1);
    // The search button is left-aligned in its cell instead of spanning the column.
    grid->addWidget(listeners.SpeedButton4, 2, 1, Qt::AlignLeft);
    return tab;
}

// The box is fixed at kPanelClosed height, so only its caption row shows. Its layout's top margin
// is the same kPanelClosed, so the form starts just below the visible part.
QWidget* TForm3::createPaymentPanel() {
    paymentPanel.GroupBox6 = new QGroupBox(QStringLiteral("  Оплата:"), this);
    // The object name lets the style sheet's #GroupBox6 selectors style this box and its title
    // without reaching its child widgets.
    paymentPanel.GroupBox6->setObjectName(QStringLiteral("GroupBox6"));
    paymentPanel.GroupBox6->setStyleSheet(
        QStringLiteral("#GroupBox6 { margin-top: 4px; } "
                       "#GroupBox6::title { subcontrol-origin: "
                       "margin; left: 20px; }"));
    paymentPanel.GroupBox6->setFixedHeight(kPanelClosed);
    auto* column = new QVBoxLayout(paymentPanel.GroupBox6);
    column->setContentsMargins(4, kPanelClosed, 4, 4);
    // Over the blanks that begin the caption.
    paymentPanel.CheckBox4 = new QCheckBox(paymentPanel.GroupBox6);
    // CheckBox4 is in no layout: it is placed by hand at (2, 0) of the box.
    paymentPanel.CheckBox4->move(2, 0);
    auto* form = new QFormLayout;
    // The payment kind lists DS_V_Opl, is keyed by id_v_opl and shows p105. Its own record binding
    // is set in rebindPaymentPanel.
    paymentPanel.Vid_Oplaty_ComboBox = new ui::DBLookupComboBox(paymentPanel.GroupBox6);
    paymentPanel.Vid_Oplaty_ComboBox->setListSource(data::dm().DS_V_Opl);
    paymentPanel.Vid_Oplaty_ComboBox->setKeyField(QStringLiteral("id_v_opl"));
    paymentPanel.Vid_Oplaty_ComboBox->setListField(QStringLiteral("p105"));
    paymentPanel.Oplata_Edit = new ui::DBEdit(paymentPanel.GroupBox6);
    paymentPanel.DBDateTimeEdit = new ui::DBDateEdit(paymentPanel.GroupBox6);
    auto* order = new QHBoxLayout;
    paymentPanel.Order_Edit = new ui::DBEdit(paymentPanel.GroupBox6);
    paymentPanel.CheckBox5 = new QCheckBox(paymentPanel.GroupBox6);
    order->addWidget(paymentPanel.Order_Edit);
    order->addWidget(paymentPanel.CheckBox5);
    paymentPanel.Osnovanie = new ui::DBMemo(paymentPanel.GroupBox6);
    paymentPanel.Memo1 = new ui::DBMemo(paymentPanel.GroupBox6);
    form->addRow(QStringLiteral("Вид оплаты:"), paymentPanel.Vid_Oplaty_ComboBox);
    form->addRow(QStringLiteral("Оплата:"), paymentPanel.Oplata_Edit);
    form->addRow(QStringLiteral("Дата:"), paymentPanel.DBDateTimeEdit);
    // The order number row holds the edit and CheckBox5 side by side.
    form->addRow(QStringLiteral("№ Ордера:"), order);
    form->addRow(QStringLiteral("Основание:"), paymentPanel.Osnovanie);
    form->addRow(QStringLiteral("Примечание:"), paymentPanel.Memo1);
    column->addLayout(form);
    // At start the note is bound to the expenses list and hidden under the basis.
    paymentPanel.Memo1->setVisible(false);
    // The basis gets twice the 76 pixels PageControl1Change later gives it (152 = 2 × 76), filling
    // the place of the hidden note.
    paymentPanel.Osnovanie->setFixedHeight(152);
    rebindPaymentPanel(data::dm().DS_Payment);
    // This must follow rebindPaymentPanel, which binds Memo1 to the payments source too. In the
    // other order the note would stay on payments.
    paymentPanel.Memo1->setDataSource(data::dm().DS_Expense);
    // Runs once at build time, after all bindings above are in place.
    CheckBox5Click();
    return paymentPanel.GroupBox6;
}

// Builds the two lists: "Приход" over DS_Payment and "Расход" over DS_Expense. The loop gives each
// tab a header panel, a grid and a record count label, all picking the same source by isReceipts.
QWidget* TForm3::createLists() {
    lists.PageControl1 = new ListTabs(this);
    lists.TabSheet1 = new QWidget;
    lists.TabSheet3 = new QWidget;
    lists.PageControl1->addTab(lists.TabSheet1, QStringLiteral("Приход"));
    lists.PageControl1->addTab(lists.TabSheet3, QStringLiteral("Расход"));
    for (const bool isReceipts : {true, false}) {
        QWidget* sheet = isReceipts ? lists.TabSheet1 : lists.TabSheet3;
        auto* column = new QVBoxLayout(sheet);
        column->addWidget(createHeaderPanel(isReceipts));
        auto* grid = new ui::DBGridEh(sheet);
        grid->setDataSource(isReceipts ? data::dm().DS_Payment : data::dm().DS_Expense);
        // Extended selection lets the cashier select several rows with Shift and Ctrl.
        grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
        column->addWidget(grid, 1);
        (isReceipts ? lists.DBGridEh1 : lists.DBGridEh3) = grid;
        auto* count = new ui::RecordCountLabel(
            isReceipts ? data::dm().DS_Payment : data::dm().DS_Expense, sheet);
        column->addWidget(count);
        (isReceipts ? lists.ReceiptsCount : lists.ExpensesCount) = count;
    }
    return lists.PageControl1;
}

// Builds one row per payer kind: a check box, the bound control (disabled) and a caption. Every
// control writes into the receipts or expenses source, chosen by isReceipts.
QWidget* TForm3::createHeaderPanel(bool isReceipts) {
    auto* panel = new QWidget;
    auto* form = new QGridLayout(panel);
    form->setContentsMargins(0, 0, 0, 0);
    form->setVerticalSpacing(2);
    db::DataSource* records = isReceipts ? data::dm().DS_Payment : data::dm().DS_Expense;
    int row = 0;
    // Rows are numbered by the shared counter, so the order of the payer calls sets the row order.
    const auto payer = [&](QCheckBox*& box, QWidget* control, const QString& label) {
        box = new QCheckBox(panel);
        // The controls are created without a parent, so they are reparented here before being laid
        // out.
        control->setParent(panel);
        control->setEnabled(false);
        form->addWidget(box, row, 0);
        form->addWidget(control, row, 1);
        form->addWidget(new QLabel(label, panel), row, 2);
        ++row;
    };
    // Each box is bound twice: to `list` for its choices and to `records` for the value it edits.
    // The caller sets the data field.
    const auto lookup = [&](db::DataSet* list, const QString& key, const QString& shown) {
        auto* box = new ui::DBLookupComboBox;
        box->setListSource(source(list));
        box->setKeyField(key);
        box->setListField(shown);
        box->setDropDownRows(20);
        box->setDataSource(records);
        return box;
    };
    auto* student =
        lookup(data::dm().ADOQ_Grid2, QStringLiteral("id_student"), QStringLiteral("s_fio"));
    student->setDataField(QStringLiteral("id_student"));
    // The student of the current record is read by key; the whole list opens only when the
    // cashier chooses another student.
    student->setKeyText([](const QVariant& key) { return data::dm().studentListText(key); });
    auto* teacher =
        lookup(data::dm().ADOT_Teacher, QStringLiteral("id_teacher"), QStringLiteral("t_fio"));
    teacher->setDataField(QStringLiteral("id_teacher"));
    auto* applicant = lookup(data::dm().ADOQ_Abiturient2, QStringLiteral("id_student"),
                             QStringLiteral("abi_fio"));
    applicant->setDataField(QStringLiteral("id_abiturient"));
    auto* dopol = new ui::DBEdit;
    dopol->setDataSource(records);
    dopol->setDataField(QStringLiteral("dopol"));
    // Both branches store the same four controls and lay out the same rows in the same order:
    // student, teacher, applicant, additional at rows 0 to 3. Only the receiving members differ.
    if (isReceipts) {
        receiptPayers.Panel2 = panel;
        receiptPayers.Student_Lookup = student;
        receiptPayers.Teacher_Lookup = teacher;
        receiptPayers.Abiturient_Lookup = applicant;
        receiptPayers.Dopol_Edit = dopol;
        payer(receiptPayers.CheckBox6, student, QStringLiteral("Студент"));
        payer(receiptPayers.CheckBox7, teacher, QStringLiteral("Преподаватель"));
        payer(receiptPayers.CheckBox13, applicant, QStringLiteral("Абитуриент"));
        payer(receiptPayers.CheckBox8, dopol, QStringLiteral("Дополнительно"));
    } else {
        expensePayers.Panel3 = panel;
        expensePayers.DBLookupComboBox1 = student;
        expensePayers.DBLookupComboBox2 = teacher;
        expensePayers.DBLookupComboBox3 = applicant;
        expensePayers.DBEdit1 = dopol;
        payer(expensePayers.CheckBox9, student, QStringLiteral("Студент"));
        payer(expensePayers.CheckBox10, teacher, QStringLiteral("Преподаватель"));
        payer(expensePayers.CheckBox12, applicant, QStringLiteral("Абитуриент"));
        payer(expensePayers.CheckBox11, dopol, QStringLiteral("Дополнительно"));
    }
    // Only the control column stretches, so the check boxes and captions keep their own width.
    form->setColumnStretch(1, 1);
    return panel;
}

void TForm3::defineGridColumns() {
    using ui::GridColumn;
    // Field names are Latin-1 literals. Columns are plain unless `button` is passed as true.
    const auto column = [](const char* field, const QString& title, bool button = false) {
        return GridColumn::of(QString::fromLatin1(field), title).button(button);
    };
    // The columns of the order, the same in both grids.
    const QList<GridColumn> order{
        column("p104", QStringLiteral("№ Ордера"), true),
        column("p104_1", QStringLiteral("№ Ордера (доп.)"), true)
            .align(Qt::AlignRight | Qt::AlignVCenter),
        column("v_opl", QStringLiteral("Вид оплаты"), true),
        column("p102", QStringLiteral("Сумма"), true),
        column("p103", QStringLiteral("Дата"), true),
        column("Year", QStringLiteral("Уч. год"), true),
        column("num_prikaz", QStringLiteral("Корректировка|№ приказа")),
        column("data_prikaz", QStringLiteral("Корректировка|дата")),
    };
    // The receipts grid has 14 columns: FIO 0, Group 1, Speciality 2, Rate 3, Uslugi 4, the order
    // columns 5 to 12 (p104 to data_prikaz) and dop_info 13. DBGridEh1TitleBtnClick and
    // PageControl2Change rely on these indices.
    lists.DBGridEh1->setColumns(
        QList<GridColumn>{
            column("FIO", QStringLiteral("ФИО"), true).readOnlyColumn().fill(),
            column("Group", QStringLiteral("Группа")),
            column("Speciality", QStringLiteral("Специальность"), true),
            column("Rate", QStringLiteral("Курс")),
            column("Uslugi", QStringLiteral("Целевое назначение")),
        } +
        order + QList<GridColumn>{column("dop_info", QStringLiteral("Корректировка|примечание"))});
    // The expenses grid also has 14 columns, but without Rate: FIO 0, Group 1, Speciality 2,
    // Uslugi 3, the order columns 4 to 11, dop_info 12 and Onul 13.
    lists.DBGridEh3->setColumns(
        QList<GridColumn>{
            column("FIO", QStringLiteral("ФИО"), true).fill(),
            column("Group", QStringLiteral("Группа")),
            column("Speciality", QStringLiteral("Специальность")),
            column("Uslugi", QStringLiteral("Услуга"), true),
        } +
        order +
        QList<GridColumn>{column("dop_info", QStringLiteral("При меч ание")),
                          column("Onul", QStringLiteral("Анул"))});
    // In the expenses grid, indices 10 and 11 are num_prikaz and data_prikaz, which start hidden.
    lists.DBGridEh3->setColumnHidden(10, true);
    lists.DBGridEh3->setColumnHidden(11, true);
    // Each grid has its own key, so the two grids keep separate column widths.
    lists.DBGridEh1->setWidthsKey(QStringLiteral("TForm3/DBGridEh1"));
    lists.DBGridEh3->setWidthsKey(QStringLiteral("TForm3/DBGridEh3"));
    // Each grid gets an export entry whose title comes from the lambda.
    ui::add_export_entry(*lists.DBGridEh1, [] { return kFoundReceipts; });
    ui::add_export_entry(*lists.DBGridEh3, [] { return kFoundExpenses; });
}

}  // namespace zur::search
