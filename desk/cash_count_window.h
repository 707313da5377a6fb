#pragma once
// "Сверка кассы": the cashier counts the notes and coins in the till at the end of a day and
// sees the sum counted against the closing balance of the cash book, and the excess or the
// shortage. "Сохранить" records the count as it is, a difference included (the rules in
// documents/cash_count.h); a day counted again keeps its earlier counts.
//
// Reads the cash book on the data module's connection; its steps run through the event guard,
// so a database error is shown in the error box and nothing is saved.

#include <QDialog>
#include <QVector>

#include "documents/cash_count.h"

class QDateEdit;
class QLabel;
class QPushButton;
class QSpinBox;

namespace zur::desk {

class CashCountWindow : public QDialog {
    Q_OBJECT
  public:
    static inline const QString kCaption = QStringLiteral("Сверка кассы");
    // Said when the count is saved, with its difference: "Сверка сохранена. Недостача 20,00."
    static inline const QString kSaved = QStringLiteral("Сверка сохранена. %1.");

    CashCountWindow(qlonglong cashDesk, const QString& login, const QDate& today,
                    QWidget* parent = nullptr);

    // ---- controls
    QDateEdit* DateEdit = nullptr;  // the day counted
    QVector<QSpinBox*> Pieces;      // how many of each denomination, as denominations() lists
    QLabel* CountedLbl = nullptr;   // "Пересчитано: 1234,50"
    QLabel* ExpectedLbl = nullptr;  // "Остаток по книге: 1250,00"
    QLabel* DifferenceLbl = nullptr;  // "Недостача 15,50", "Излишек …", "Расхождения нет"
    QPushButton* SaveBtn = nullptr;   // "Сохранить"
    QPushButton* CloseBtn = nullptr;  // "Закрыть"

    // ---- steps
    void DateEditChange();  // the closing balance of the day chosen
    void PiecesChange();    // the sum counted and the difference
    void SaveBtnClick();    // records the count and closes the window

  private:
    documents::CashCount count() const;

    qlonglong cashDesk_;
    QString login_;
    qint64 expected_ = 0;
};

}  // namespace zur::desk
