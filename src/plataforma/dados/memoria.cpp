/*
 * Fills and rebuilds in-memory tables from field definitions or from another dataset. Copying goes
 * through CopiarDe for the structure and AcrescentarDe for the records; the client dataset's Open
 * and the memory table's CopyDataSet build on these two. The base class Open is called by its
 * qualified name, because the client dataset's own Open reads its provider and would come back
 * into CopiarDe. A named index is translated into an order text for the base dataset.
 */
#include "plataforma/dados/memoria.h"
#include "plataforma/sistema/SysUtils.h"

// A closed table is just opened. In an open one the pending edit is cancelled before the rows go,
// so that it does not outlive its row.
void TMemDataSet::EmptyTable()
{
    if (!Active()) {
        TDataSet::Open();
        return;
    }
    Cancel();
    m_linhas.clear();
    Reorganizar();
}

void TMemDataSet::AddField(const std::string& nome, TFieldType tipo, int tamanho, bool obrigatorio)
{
    if (Active())
        throw EDatabaseError(Name() + ": Cannot perform this operation on an open dataset");
    m_defs.Add(nome, tipo, tamanho, obrigatorio);
}

void TMemDataSet::CriarComCampos(std::initializer_list<TFieldDef> campos)
{
    Close();
    m_defs.Clear();
    for (const TFieldDef& c : campos)
        m_defs.Add(c.Name, c.DataType, c.Size, c.Required);
    CreateDataSet();
}

void TMemDataSet::CopiarDe(TDataSet& origem, bool estrutura, bool dados)
{
    if (estrutura) {
        Close();
        m_defs.Clear();
        for (int i = 0; i < origem.FieldCount(); ++i) {
            TField& f = origem.Fields(i);
            // For the two decimal types the size of a definition is its number of decimals: a
            // column with 2 decimals is defined with size 2, not with its storage length.
            m_defs.Add(f.FieldName(), f.DataType(), f.DataType() == ftBCD || f.DataType() == ftFMTBcd ? f.Scale() : f.Size());
        }
        TDataSet::Open();
        for (int i = 0; i < origem.FieldCount() && i < FieldCount(); ++i)
            Fields(i).DisplayLabel(origem.Fields(i).DisplayLabel());
    } else if (!Active()) {
        TDataSet::Open();
    }
    if (dados)
        AcrescentarDe(origem);
}

void TMemDataSet::AcrescentarDe(TDataSet& origem)
{
    if (!Active())
        TDataSet::Open();
    Cancel();
    // Position of each target field in the source, -1 when the source has no field of that name;
    // such a field keeps the null it starts with.
    std::vector<int> mapa(size_t(FieldCount()), -1);
    for (int i = 0; i < FieldCount(); ++i)
        if (TField* f = origem.FindField(Fields(i).FieldName()))
            mapa[size_t(i)] = f->Index();
    // Converted apart first: a value that does not convert fails the load and leaves the table as it was.
    int n = origem.RecordCount();
    std::vector<Linha> novas;
    novas.reserve(size_t(n));
    for (int l = 0; l < n; ++l) {
        Linha linha(static_cast<size_t>(FieldCount()));
        for (int i = 0; i < FieldCount(); ++i)
            if (mapa[size_t(i)] >= 0)
                linha[size_t(i)] = origem.ValorNaLinha(l, mapa[size_t(i)]).Para(Fields(i).DataType());
        novas.push_back(std::move(linha));
    }
    m_linhas.reserve(m_linhas.size() + novas.size());
    for (auto& linha : novas)
        AcrescentarLinha(std::move(linha));
    Reorganizar();
}

// The structure option is looked at first: with the default options the fields are taken from the
// source too. Without it the fields stay, and the rows are emptied unless coAppend is given.
void TFDMemTable::CopyDataSet(TDataSet& origem, TFDCopyDataSetOptions opcoes)
{
    if (opcoes & coStructure) {
        CopiarDe(origem, true, true);
        return;
    }
    if (!(opcoes & coAppend))
        EmptyTable();
    AcrescentarDe(origem);
}

// The provider is left as it was found: one that was closed is opened for the copy and closed
// after it.
void TClientDataSet::Open()
{
    if (Active())
        return;
    if (!m_provedor) {
        TDataSet::Open();
        return;
    }
    bool aberto = m_provedor->Active();
    if (!aberto)
        m_provedor->Open();
    CopiarDe(*m_provedor, true, true);
    if (!aberto)
        m_provedor->Close();
}

void TClientDataSet::Refresh()
{
    if (!m_provedor || !Active())
        return;
    Close();
    // An open provider reads again in place (an in-memory provider keeps its records); a closed one is
    // opened and closed by Open.
    if (m_provedor->Active())
        m_provedor->Refresh();
    Open();
}

int TIndexDefs::IndexOf(const std::string& nome) const
{
    for (size_t i = 0; i < m_defs.size(); ++i)
        if (SameText(m_defs[i].Name, nome))
            return int(i);
    return -1;
}

const TIndexDef& TIndexDefs::Find(const std::string& nome) const
{
    const int i = IndexOf(nome);
    if (i < 0)
        throw EDatabaseError("Index '" + nome + "' not found");
    return m_defs[size_t(i)];
}

void TIndexDefs::Add(const std::string& nome, const std::string& campos, TIndexOptions opcoes)
{
    const int i = IndexOf(nome);
    if (i >= 0)
        m_defs[size_t(i)] = {nome, campos, opcoes};
    else
        m_defs.push_back({nome, campos, opcoes});
}

std::string TClientDataSet::IndexName() const
{
    return OrdemDoIndiceAtual().empty() ? std::string() : m_nomeIndice;
}

// Fields "A;B" with ixDescending give the order "A:D;B:D", with ixCaseInsensitive as well
// "A:DN;B:DN". An empty name drops the order only when it came from an index, so an order set by
// IndexFieldNames stays.
void TClientDataSet::IndexName(const std::string& nome)
{
    if (nome.empty()) {
        if (!OrdemDoIndiceAtual().empty())
            IndexFieldNames("");
        return;
    }
    const TIndexDef& d = m_indices.Find(nome);
    std::string ordem;
    const std::string opcoes = std::string(d.Options & ixDescending ? "D" : "") + (d.Options & ixCaseInsensitive ? "N" : "");
    size_t i = 0;
    // The last field has no ";" after it: f becomes the text's size and i goes one past it, which
    // ends the loop. Empty pieces, as in "A;;B", are skipped.
    while (i <= d.Fields.size()) {
        size_t f = d.Fields.find(';', i);
        if (f == std::string::npos)
            f = d.Fields.size();
        const std::string campo = d.Fields.substr(i, f - i);
        if (!campo.empty())
            ordem += (ordem.empty() ? "" : ";") + campo + (opcoes.empty() ? "" : ":" + opcoes);
        i = f + 1;
    }
    OrdemDoIndice(ordem);
    // Kept as it was defined, whatever the case of the name asked for.
    m_nomeIndice = d.Name;
}
