#pragma once
// "Видимость специальностей": per faculty, which specialities the desk's lists offer.

#include <QDialog>

namespace zur::ui {
class DBGridEh;
class DBLookupComboBox;
class DBNavigator;
}  // namespace zur::ui

namespace zur::reference {

class TForm11 : public QDialog {
    Q_OBJECT
  public:
    explicit TForm11(QWidget* parent = nullptr);
    // FormDestroy.
    ~TForm11() override;

    ui::DBLookupComboBox* Faculty_Lookup;
    ui::DBGridEh* DBGridEh1;
    ui::DBNavigator* DBNavigator1;

    // A faculty chosen or cleared: its specialities, or an empty grid.
    void Faculty_LookupClick();
    // Leaving the window: a pending change is posted; a post that fails is shown (the change is
    // then not kept) and the list is closed.
    void FormDestroy();

    static inline const QString kNotSaved =
        QStringLiteral("Изменение видимости специальности не сохранено:\n");
};

}  // namespace zur::reference
