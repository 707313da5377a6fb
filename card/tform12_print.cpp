// The card's print commands: the reports of the report server where the university has one
// (VuzDefaults row 22), the card and the movement printed by the desk itself where it has none.

#include "card/card_document.h"
#include "card/tform12.h"

#include "data/dm_smeta.h"
#include "data/session_context.h"
#include "platform/ui/dialogs.h"

namespace zur::card {

namespace {

const QString kCardReport = QStringLiteral(
    "/reportserver/Pages/ReportViewer.aspx?%2fVUZ%2fuch_kart_o&rs:Command=Render&st=");
const QString kMovementReport = QStringLiteral(
    "/reportserver/Pages/ReportViewer.aspx?%2fVUZ%2fuch_kart_mov&rs:Command=Render&st=");
const QString kContractReport = QStringLiteral(
    "/reportserver/Pages/ReportViewer.aspx?%2fVUZ%2fabit_agreement&rs:Command=Render&id_abit=");

const QString kNoReportServer =
    QStringLiteral("Адрес сервера отчётов не задан: договор напечатать нельзя.");

// The current person of the name list; nullopt when the list is empty.
std::optional<int> currentPerson() {
    const db::DataSet& persons = *data::dm().ADOQ_Lookup;
    if (!persons.isOpen() || persons.isEmpty()) {
        return std::nullopt;
    }
    return persons.value(QStringLiteral("id_student")).toInt();
}

// A browser that does not start is not reported: the cashier sees no report and may try again.
void openReport(const QString& server, const QString& path, int person) {
    (void)ui::Dialogs::instance().openUrl(
        QUrl::fromUserInput(server + path + QString::number(person)));
}

}  // namespace

QString TForm12::reportServer() {
    return data::dm()
        .ADOCon
        .query(QStringLiteral("SELECT n_field  FROM dbo.VuzDefaults WHERE (id_vuz_defaults = 22)"))
        .first(QStringLiteral("n_field"))
        .toString()
        .trimmed();
}

void TForm12::printCard(const QString& reportPath, bool movement) {
    const std::optional<int> person = currentPerson();
    if (!person) {
        return;
    }
    db::Connection& connection = data::dm().ADOCon;
    if (layout_ != CardLayout::Full) {
        // The chooser lists applicants or listeners, whose ids are not those of the students the
        // report server's cards are keyed by: the desk prints the person it shows.
        const ChooserPerson kind =
            layout_ == CardLayout::Applicants ? ChooserPerson::Applicant : ChooserPerson::Listener;
        ui::Dialogs::instance().printPreview(
            *card_document(movement ? load_chooser_movement(connection, kind, *person)
                                    : load_chooser_card(connection, kind, *person)));
        return;
    }
    const QString server = reportServer();
    if (!server.isEmpty()) {
        openReport(server, reportPath, *person);
        return;
    }
    const CardContents contents =
        movement ? load_movement(connection, *person)
                 : load_card(connection, *person, data::SessionContext::instance().current_user_id);
    ui::Dialogs::instance().printPreview(*card_document(contents));
}

void TForm12::SpeedButton2Click() {
    printCard(kCardReport, false);
}

void TForm12::SpeedButton5Click() {
    printCard(kMovementReport, true);
}

void TForm12::Label3Click() {
    const std::optional<int> person = currentPerson();
    if (!person) {
        return;
    }
    const QString server = reportServer();
    if (server.isEmpty()) {
        ui::message(kNoReportServer, ui::kNotice, ui::Icon::Warning);
        return;
    }
    openReport(server, kContractReport, *person);
}

}  // namespace zur::card
