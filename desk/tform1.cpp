// The window's life: creation with the login, the login's hooks and closing.

#include "desk/tform1.h"

#include "data/dm_smeta.h"
#include "platform/notice/notices.h"
#include "platform/ui/db_lookup_combo_box.h"
#include "platform/ui/db_lookup_list_box.h"
#include "session/session_loader.h"

#include <QCloseEvent>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTimer>

namespace zur::desk {

namespace {

constexpr int kRecentListHeight = 43;
// The window's controls are built this long after the login began: its window is on the screen
// by then, and a cashier needs far longer to type the login.
constexpr int kBuildDelayMs = 100;

}  // namespace

TForm1::TForm1(const LoginRunner& login, QWidget* parent) : QMainWindow(parent) {
    FormCreate(login);
}

void TForm1::build() {
    if (built_) {
        return;
    }
    built_ = true;
    createControls();
    connectCascade();
    connectPaymentGroup();
    connectOtherPages();
    connectTopBar();
    connectNameSearch();
    installKeyFilters();
    PageControl1Change();  // the tuition page is shown: its controls as that page has them
}

TForm1::~TForm1() = default;

void TForm1::FormCreate(const LoginRunner& login) {
    // Built while the login window waits for the cashier, or at once when the login's hooks need
    // the window sooner.
    QTimer::singleShot(kBuildDelayMs, this, &TForm1::build);
    loggedIn_ = login(*this);
    build();
    payment.DateTimePicker->setDate(QDate::currentDate());
    expense.return_mode = false;
    tuition.default_year_id.reset();
    payment.DBLookupListBox1->setFixedHeight(kRecentListHeight);
    payment.DBLookupListBox2->setFixedHeight(kRecentListHeight);
    tuition.PageControl2->setCurrentIndex(kStudentSubPage);
    // The cashier starts at the faculty list.
    tuition.Faculty_Lookup->setFocus();
}

void TForm1::FormClose() {
    data::dm().ADOCon.close();
}

void TForm1::closeEvent(QCloseEvent* event) {
    FormClose();
    event->accept();
}

void TForm1::setCaptionSuffix(const QString& suffix) {
    build();  // over the design caption
    const QString caption = kDesignCaption + suffix;
    ui::set_application_title(caption);
    setWindowTitle(caption);
}

void TForm1::applySwitches(const session::SessionSwitches& switches) {
    build();
    if (switches.orderEditReadOnly) {
        payment.Order_Edit->setReadOnly(*switches.orderEditReadOnly);
    }
    if (switches.expenseFacultyVisible) {
        expense.Label24->setVisible(*switches.expenseFacultyVisible);
        expense.DBLookupComboBox4->setVisible(*switches.expenseFacultyVisible);
    }
}

}  // namespace zur::desk
