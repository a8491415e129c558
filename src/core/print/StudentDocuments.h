#pragma once
// Documents of students printed by the print job: each drawn by the job's
// own renderer in print mode (its fonts and pictures kept for the whole job),
// the texts that would be cut listed by their place on the form. One
// student's document (the one shown, or one named on the command line) or a
// whole class.
#include "PrintDocuments.h"
#include "render/DocumentRenderer.h"

namespace krevol {

class DocumentModel;
struct DocumentDefinition;

// How the documents are printed: "Drukuj tylko dane" and "Wykreskuj puste pola".
struct PrintOptions
{
    bool dataOnly = false;
    bool crossOutEmpty = false;
};

class StudentDocuments : public PrintDocuments
{
public:
    explicit StudentDocuments(const DocumentDefinition &definition, PrintOptions options = {});

    const DocumentDefinition &definition() const { return m_definition; }
    int pageCount() const override;
    bool portrait() const override;
    PrintOptions options;

protected:
    // Draws the document's chosen pages for print; each cut text becomes a
    // line naming its place, led by `who` when it is not "".
    bool drawDocument(const DocumentModel &document, PageChoice pages, PageTarget &target, QStringList &cut,
                      const QString &who);

private:
    const DocumentDefinition &m_definition;
    DocumentRenderer m_renderer{CalibrationReading::OncePerJob};
};

// The document of the student a session holds (or its sample texts).
class CurrentDocument : public StudentDocuments
{
public:
    CurrentDocument(const DocumentModel &document, PrintOptions options = {});
    int count() const override { return 1; }
    QString label(int) const override { return QString(); }
    bool draw(int index, PageChoice pages, PageTarget &target, QStringList &cut) override;

private:
    const DocumentModel &m_document;
};

} // namespace krevol
