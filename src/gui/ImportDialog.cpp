#include "ImportDialog.h"

#include "Accelerators.h"
#include "Session.h"
#include "StudentDialog.h"
#include "datafile/StudentStore.h"
#include "system/ErrorReport.h"
#include "system/Runtime.h"

#include "system/Fonts.h"

#include <QListWidget>
#include <QPushButton>

namespace krevol {

TFImport::TFImport(Session &session, TFDaneUcznia *studentForm, QWidget *parent)
    : QDialog(parent)
    , m_session(session)
    , m_studentForm(studentForm)
    , m_studentFormParent(studentForm->parentWidget())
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
    m_rowInForm = -1;
    const std::optional<QString> path =
        runtime::prompter().openFileName(kImportSourcesFilter);
    if (!path)
        return;
    // A file that cannot be read leaves the list empty, without a message;
    // one that is no file at all (a FIFO, a folder) or beyond the import's
    // bounds is named.
    if (!m_file.load(*path) && !m_file.problem().isEmpty())
        reportWarning(m_file.problem(), QStringLiteral("Importuj dane uczniów"));
    for (int i = 0; i < m_file.keys().size(); ++i) {
        const QString refusal = m_file.refusal(i);
        if (refusal.isEmpty()) {
            ListaUczniowListBox->addItem(m_file.keys().at(i));
            continue;
        }
        // A row that cannot be imported is shown greyed, with the reason, and cannot be chosen.
        auto *item = new QListWidgetItem(m_file.keys().at(i) + QStringLiteral(" – odrzucony: ") + refusal);
        item->setToolTip(item->text()); // the list is narrow; the whole reason on hovering
        item->setFlags(Qt::NoItemFlags);
        ListaUczniowListBox->addItem(item);
    }
}

void TFImport::AddButtonClick()
{
    const int row = ListaUczniowListBox->currentRow();
    if (row < 0 || !ListaUczniowListBox->currentItem()->isSelected()) {
        runtime::prompter().message(QStringLiteral("Zaznacz ucznia którego dane mają zostać importowane"),
                                    QStringLiteral("Brak wyboru"), MessageIcon::None, MessageButtons::Ok);
        return;
    }
    if (m_studentForm->isOpen() && (row == m_rowInForm || !mayReplaceOpenStudent(m_file.keys().at(row)))) {
        // The same student again, or the user keeps the one typed into:
        // the form stays as it is.
        showStudentForm();
        return;
    }
    importStudentForEditing(m_session, m_file, row);
    m_rowInForm = row;
    if (m_studentForm->isOpen())
        m_studentForm->FormShow(); // the open form shows the student just read
    showStudentForm();
}

bool TFImport::mayReplaceOpenStudent(const QString &newKey)
{
    if (!m_studentForm->hasUnsavedChanges())
        return true;
    return runtime::prompter().message(QStringLiteral("Dane ucznia \"") + m_session.student().composedKey()
                                           + QStringLiteral("\" nie zostały zapisane.\nCzy zastąpić je danymi ucznia \"")
                                           + newKey + QStringLiteral("\" ?"),
                                       QStringLiteral("Import"), MessageIcon::Question, MessageButtons::YesNo)
        == MessageAnswer::Yes;
}

void TFImport::showStudentForm()
{
    if (m_studentForm->parentWidget() != this)
        m_studentForm->setParent(this, m_studentForm->windowFlags());
    m_studentForm->setWindowModality(Qt::NonModal);
    m_studentForm->show();
    m_studentForm->raise();
    m_studentForm->activateWindow();
}

void TFImport::done(int result)
{
    const bool studentLeftOpen = m_studentForm->isOpen() && m_studentForm->parentWidget() == this;
    if (m_studentForm->parentWidget() == this)
        m_studentForm->setParent(m_studentFormParent, m_studentForm->windowFlags());
    m_rowInForm = -1;
    QDialog::done(result);
    // Not lost with the list: the student is finished first, the rest of
    // the program waiting meanwhile.
    if (studentLeftOpen)
        m_studentForm->open();
}

void TFImport::ImportujWszystkichButtonClick()
{
    if (m_file.keys().isEmpty()) {
        runtime::prompter().message(QStringLiteral("Najpierw wczytaj plik z listą uczniów"),
                                    QStringLiteral("Brak wyboru"), MessageIcon::None, MessageButtons::Ok);
        return;
    }
    // Rows whose PESEL number failed its check are asked about once, all together.
    const ImportSummary summary = m_file.importAll(m_session, {}, [](const QStringList &rows) {
        return runtime::prompter().message(doubtfulPeselQuestion(rows), QStringLiteral("PESEL"), MessageIcon::Warning,
                                           MessageButtons::YesNo)
            == MessageAnswer::Yes;
    });
    if (!summary.readProblem.isEmpty()) {
        reportError(QStringLiteral("Funkcja: ImportujWszystkichButtonClick()\n\n") + summary.readProblem);
        return;
    }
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
