/*
 * Fills a list box from a folder on disk: a change of folder or mask is stored, then Update
 * replaces all the items with a fresh reading by ArquivosDaPasta. FileName puts the stored folder
 * back in front of the selected name.
 */
#include "plataforma/vcl/FileCtrl.h"
#include "plataforma/windows/Pastas.h"
#include <QDir>
#include <QStringList>

std::vector<std::string> ArquivosDaPasta(const std::string& pasta, const std::string& mascara)
{
    QDir dir(QString::fromStdString(CaminhoReal(pasta)));
    if (pasta.empty() || !dir.exists())
        return {};
    // "*.txt; *.xml" gives two filters, the second one trimmed; an empty mask or a lone ";" gives
    // none and falls back on "*".
    QStringList filtros = QString::fromStdString(mascara).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString& f : filtros) {
        f = f.trimmed();
        // "*.*" matches names without a dot too, as on Windows.
        if (f == QLatin1String("*.*"))
            f = QStringLiteral("*");
    }
    if (filtros.isEmpty())
        filtros << QStringLiteral("*");
    dir.setNameFilters(filtros);
    dir.setFilter(QDir::Files | QDir::Hidden | QDir::System);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    std::vector<std::string> r;
    for (const QString& n : dir.entryList())
        r.push_back(n.toStdString());
    return r;
}

void TFileListBox::Directory(const std::string& pasta)
{
    m_pasta = pasta;
    Update();
}

void TFileListBox::Mask(const std::string& mascara)
{
    m_mascara = mascara;
    Update();
}

void TFileListBox::Update() { Items().Assign(ArquivosDaPasta(m_pasta, m_mascara)); }

std::string TFileListBox::FileName()
{
    const int i = ItemIndex();
    if (i < 0 || i >= Count())
        return {};
    std::string pasta = m_pasta;
    // "C:\dados" gains a separator before the name, "C:\" does not; an empty folder leaves the
    // bare name.
    if (!pasta.empty() && pasta.back() != '\\' && pasta.back() != '/')
        pasta += '\\';
    return pasta + Items()[i];
}
