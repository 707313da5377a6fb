#pragma once
// The data module: the program's one connection, every shared data set with its data source,
// and the rules that run when payment and expense records are edited.

#include "data/record_notices.h"
#include "platform/db/connection.h"
#include "platform/db/dataset/dataset.h"

#include <QObject>
#include <QStringList>

namespace zur::data {

class TDM_Smeta : public QObject {
    Q_OBJECT
  public:
    explicit TDM_Smeta(QObject* parent = nullptr);
    ~TDM_Smeta() override;

    // What the record rules announce while a found receipt or expense is edited; the order
    // search window subscribes while it is open.
    RecordNotices notices;

    // The payment kind "Оплата по терминалу": only a user with terminal rights gives it.
    static constexpr int kTerminalPayment = 5;
    // Whether the logged-in user has terminal rights (`canTerminal`), read now.
    bool userCanTerminal();

    db::Connection ADOCon;

    // Each data set below names the windows that read it (TForm1 the desk, TForm3 the order
    // search, TForm12 the student card; the legend of the others is in the README). The login
    // (session/session_loader.cpp) opens the reference lists.

    // Record sets that windows edit.
    db::DataSet* ADOQ_Payment;         // TForm3: the receipts found ("Приход"), edited there
    db::DataSet* ADOQ_Expense;         // TForm3: the expenses found ("Расход"), edited there
    db::DataSet* ADOQ_PayTransfer;     // TForm22: the transfers of a payment; TForm23 edits one
    db::DataSet* ADOQ_NewSpeciality;   // TForm22: the payment's course and new speciality
    db::DataSet* ADOT_Shet;            // TForm7: the accounts; TForm1, TUslugi_Form: a purpose's
    db::DataSet* ADOT_Uslugi_2;        // TForm1: the purposes and the registered one's split;
                                       // TForm3: the purpose criterion; TUslugi_Form edits them
    db::DataSet* ADOQ_SpecialVisible;  // TForm11: the specialities of a faculty and their flag

    // Reference lists.
    db::DataSet* ADOT_a_year;        // TForm1: the academic years of the tuition and expense pages
    db::DataSet* ADOT_a_year2;       // TForm19, TForm22, TForm23: the year a payment goes to
    db::DataSet* ADOT_Update_Year;   // TForm3: the year column of both lists
    db::DataSet* ADOT_Rate;          // TForm1: the courses; TForm22, TForm23: the target course;
                                     // TForm3, TForm12: the course columns
    db::DataSet* ADOT_Teacher;       // TForm1: the staff payers; TForm3: the staff columns
    db::DataSet* ADOT_V_Opl;         // TForm1, TForm3: the payment kinds
    db::DataSet* ADOT_Update_V_Opl;  // TForm3: the payment kind column of both lists
    db::DataSet* ADOQ_Faculty;       // TForm1: the user's faculties (and the registered one's
                                     // institution); TForm11: the faculty list
    db::DataSet* ADOQ_kassa;         // TForm1: the user's cash desk on the expense page
    db::DataSet* ADOQ_Speciality;    // TForm1: the specialities of the faculty
    db::DataSet* ADOQ_Update_Spec;   // TForm3: the speciality criterion and column
    db::DataSet* ADOQ_Uslug;         // TForm1: the purpose names of ADOT_Pay_Educ
    db::DataSet* ADOT_Pay_Educ;      // TForm1: the purposes a tuition payment is checked against
    db::DataSet* ADOQ_Group;         // TForm3, TForm12, TForm22: the group names of the lists
    db::DataSet* ADOQ_Group2;        // TForm22, TForm23: the groups of the target speciality
    db::DataSet* ADOQ_group_slushatel;   // TForm1: the listener groups of the tuition page
    db::DataSet* ADOQ_Group_slushatel2;  // TForm3: the listener group column
    db::DataSet* ADOQ_Update_s_fio;      // TForm3: the student names of both lists

    // Person lists.
    db::DataSet* ADOQ_Grid1;          // TForm1: the students of the group
    db::DataSet* ADOQ_Grid2;          // TForm1: every student (income and expense pages);
                                      // TForm3: the student of a receipts or expenses row
    db::DataSet* ADOQ_Abiturient;     // TForm1: the applicants of the applicant sub-page
    db::DataSet* ADOQ_ExpensiveAbit;  // TForm1: the applicants of the expense page
    db::DataSet* ADOQ_Abiturient2;    // TForm3: the applicant of a receipts or expenses row
    db::DataSet* ADOQ_slushatel2;     // TForm1: the listeners of the income and expense pages
    db::DataSet* ADOQ_slushatel;      // TForm1: the listeners of the listener sub-page

    // Student card and transfers.
    db::DataSet* ADOQ_Lookup;     // TForm1's name search fills it; TForm12 shows the persons;
                                  // TForm113: the person
    db::DataSet* ADOQ_Payment1V;  // TForm12: the contract lines; TForm1 (payFor), TForm22,
                                  // TForm113: the line chosen
    db::DataSet* ADOQ_Payment2V;  // TForm12: the payments; TForm22: the payment chosen
    db::DataSet* ADOQ_Payment3V;  // TForm12: the expenses
    db::DataSet* ADOQ_V_PaymentTransferVirtual;  // TForm12: the dated virtual transfers
    db::DataSet* ADOQ_movement_t;      // TForm113: the courses of the group and their privileges
    db::DataSet* ADOQ_movemntGroup;    // TForm113: the student's groups (TForm12 opens it)
    db::DataSet* ADOQ_specForNewSpec;  // TForm22: the speciality names of ADOQ_NewSpeciality
    db::DataSet* ADOQ_P102NewSpec;     // TForm22, TForm23: the target specialities (TForm12 opens
                                       // it)

    // Group special payments.
    db::DataSet* ADOQ_FacultyF24;  // TForm24: the faculties
    db::DataSet* ADOQ_RateF24;     // TForm24: the courses
    db::DataSet* ADOQ_YearF24;     // TForm24: the years around today
    db::DataSet* ADOQ_GroupF24;    // TForm24: the groups of the faculty, year and course
    db::DataSet* ADOQ_studentF24;  // TForm24: the students of the group

    // General-purpose queries. One-off reads go to ADOCon.query(), never to a shared data set.
    db::DataSet* ADOQ_Exec;        // TForm1: the record template a registration appends its
                                   // payment or expense to
    db::DataSet* ADOQ_temp;        // TForm1: the record template of a tuition payment's carried
                                   // part (PaymentTransfer)
    db::DataSet* ADOQ_Order1;      // TForm1: the recent order numbers of the direction
    db::DataSet* ADOQ_Order2;      // TForm1: the recent additional numbers
    db::DataSet* ADOQ_Groups;      // TForm1: the groups of the course; TForm3: a refunded
                                   // receipt's group
    db::DataSet* ADOQ_facExpence;  // TForm1: the faculties of the expense page's cash desk
    db::DataSet* ADOQ_uslug_tx;    // TForm1: the cash desk's default purposes, for an applicant's
                                   // admission record

    // Data sources of the bound controls.
    db::DataSource* DS_Payment;       // TForm3: the receipts grid and the payment panel
    db::DataSource* DS_Expense;       // TForm3: the expenses grid and the payment panel
    db::DataSource* DS_faculty;       // TForm1: the faculty lists; TForm11: the faculty list
    db::DataSource* DS_Spec;          // TForm1: the speciality lists
    db::DataSource* DS_kassa;         // TForm1: the cash desk list of the expense page
    db::DataSource* DS_V_Opl;         // TForm1, TForm3: the payment kind lists
    db::DataSource* DS_lookup;        // TForm12: the persons grid; TForm113: the person's name
    db::DataSource* DS_PaymentOrder;  // TForm1: the recent order numbers
    db::DataSource* DS_expanceOrder;  // TForm1: the recent additional numbers
    db::DataSource* DS_adot_a_year2;  // TForm19, TForm22, TForm23: the year lists
    db::DataSource* DS_p102NewSpec;   // TForm22, TForm23: the speciality lists

    // Filled and read by the student card.
    QStringList left_groups;

    // The data set or data source of that name; nullptr when there is none.
    db::DataSet* dataSet(const QString& name) const;
    db::DataSource* dataSource(const QString& name) const;

  private:
    db::DataSet* make(const char* name, const QStringList& sql = {});
    db::DataSource* source(const char* name, db::DataSet* dataSet);
    void createLists();
    void createCardLists();
    void defineRecordFields();
    void defineListFields();
    void attachRules();
    void attachReferenceRules();  // data/reference_rules.cpp

    // The record rules.
    void paymentBeforePost();
    void applyTerminalRule(db::DataSet& payment);
    // A number or date of an order changed: the number must be a whole number within the
    // column's range, not used by another record of its series (direction 1: Payment,
    // 0: Expense). Refuses the post otherwise.
    void checkOrderNumber(db::DataSet& record, int direction);
    void expenseBeforePost();
    // The expense posted last was a row the expenses grid appended (data/appended_expense.h).
    bool expenseAppended_ = false;
    void paymentBeforeEdit();
    void stampRecord(db::DataSet& record);
    // Announces that `record` is about to be written, when it is being edited.
    void announceWriting(db::DataSet& record);
};

// The data module of the run, created at start before the main window and living until the end:
// the one way the windows reach the connection and the shared data sets.
TDM_Smeta& dm();

}  // namespace zur::data
