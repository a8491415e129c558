#include "ImportDialog.h"

#include "Accelerators.h"
#include "Session.h"
#include "datafile/StudentStore.h"
#include "system/ErrorReport.h"
#include "system/Runtime.h"

#include "FormFont.h"

#include <QListWidget>
#include <QPushButton>

namespace krevol {

TFImport::TFImport(Session &session, std::function<void()> showStudentForm, QWidget *parent)
    : QDialog(parent), m_session(session), m_showStudentForm(std::move(showStudentForm))
{
    setObjectName(QStringLiteral("TFImport"));
    setWindowTitle(QStringLiteral("Importuj dane uczniów"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    // One row below the design's buttons holds "Importuj wszystkich".
    setFont(formFont()); // the design's sizes are for the forms' small font
    setFixedSize(283, 376);
    ListaUczniowListBox = new QListWidget(this);
    ListaUczniowListBox->setObjectName(QStringLiteral("ListaUczniowListBox"));
    ListaUczniowListBox->setGeometry(8, 8, 265, 297);
    ListaUczniowListBox->setSelectionMode(QAbstractItemView::SingleSelection);
    auto button = [this](const char *name, const QString &caption, QRect place) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(place);
        b->setAutoDefault(false);
        return b;
    };
    WczytajPlikButton = button("WczytajPlikButton", QStringLiteral("Wczytaj plik"), QRect(8, 312, 75, 25));
    AddButton = button("AddButton", QStringLiteral("Importuj ucznia"), QRect(112, 312, 83, 25));
    Button3 = button("Button3", QStringLiteral("Zamknij"), QRect(200, 312, 75, 25));
    ImportujWszystkichButton =
        button("ImportujWszystkichButton", QStringLiteral("Importuj wszystkich"), QRect(112, 344, 163, 25));
    connect(WczytajPlikButton, &QPushButton::clicked, this, &TFImport::WczytajPlikButtonClick);
    connect(AddButton, &QPushButton::clicked, this, &TFImport::AddButtonClick);
    connect(ImportujWszystkichButton, &QPushButton::clicked, this, &TFImport::ImportujWszystkichButtonClick);
    connect(Button3, &QPushButton::clicked, this, &QDialog::accept);
    giveAccelerators(this);
}

void TFImport::WczytajPlikButtonClick()
{
    ListaUczniowListBox->clear();
    const std::optional<QString> path =
        runtime::prompter().openFileName(kDlmFilter + QLatin1Char('|') + kClassListFilter);
    if (!path)
        return;
    // A file that cannot be read leaves the list empty, without a message;
    // one that is no file at all (a FIFO, a folder) is named.
    if (!m_file.load(*path) && !m_file.problem().isEmpty())
        reportWarning(m_file.problem(), QStringLiteral("Importuj dane uczniów"));
    ListaUczniowListBox->addItems(m_file.keys());
}

void TFImport::AddButtonClick()
{
    const int row = ListaUczniowListBox->currentRow();
    if (row < 0 || !ListaUczniowListBox->currentItem()->isSelected()) {
        runtime::prompter().message(QStringLiteral("Zaznacz ucznia którego dane mają zostać importowane"),
                                    QStringLiteral("Brak wyboru"), MessageIcon::None, MessageButtons::Ok);
        return;
    }
    importStudentForEditing(m_session, m_file, row);
    if (m_showStudentForm)
        m_showStudentForm();
}

void TFImport::ImportujWszystkichButtonClick()
{
    if (m_file.keys().isEmpty()) {
        runtime::prompter().message(QStringLiteral("Najpierw wczytaj plik z listą uczniów"),
                                    QStringLiteral("Brak wyboru"), MessageIcon::None, MessageButtons::Ok);
        return;
    }
    const ImportSummary summary = m_file.importAll(m_session);
    if (summary.writeFailed) {
        reportError(QStringLiteral("Funkcja: ImportujWszystkichButtonClick()\n\nBłąd podczas próby zapisu danych uczniów\n")
                    + m_session.workingCopyPath() + QStringLiteral("\nKod błędu: ")
                    + QString::number(summary.writeErrorCode));
        return;
    }
    if (summary.imported > 0)
        m_session.changed = true;
    StudentStore(m_session).bFunWczytajListeUczniow();
    runtime::prompter().message(summary.message(), QStringLiteral("Import"),
                                summary.errors.isEmpty() ? MessageIcon::Information : MessageIcon::Warning,
                                MessageButtons::Ok);
}

} // namespace krevol
