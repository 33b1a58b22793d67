// memoria.h - in-memory tables: the virtual table, the client dataset and the second stack's memory table.
// All share one in-memory dataset: fields from FieldDefs, append/edit/post/delete, sort, filter, locate.
#pragma once
#include "plataforma/dados/dataset.h"

class TMemDataSet : public TDataSet {
public:
    // Opens with the fields of FieldDefs (an open table keeps its rows).
    void CreateDataSet() { Open(); }
    // Removes every record; the table stays open.
    void EmptyTable();
    void EmptyDataSet() { EmptyTable(); }
    void Clear() { EmptyTable(); }
    // Adds a field definition (the table must be closed).
    void AddField(const std::string& nome, TFieldType tipo, int tamanho = 0, bool obrigatorio = false);
    // Closes the table, takes these field definitions in place of its own and opens it empty.
    void CriarComCampos(std::initializer_list<TFieldDef> campos);

    // Copies the source's fields (name, type, size) and, with dados, its records in view order;
    // the source's cursor does not move.
    void CopiarDe(TDataSet& origem, bool estrutura, bool dados);
    // Appends the source's records, field by name; target fields the source lacks stay null.
    void AcrescentarDe(TDataSet& origem);

protected:
    bool Editavel() const override { return true; }
};

class TVirtualTable : public TMemDataSet {
public:
    // Structure and records of the source.
    void Assign(TDataSet& origem) { CopiarDe(origem, true, true); }
    void LoadFromDataSet(TDataSet& origem) { CopiarDe(origem, true, true); }
};

enum TIndexOption : unsigned { ixPrimary = 1, ixUnique = 2, ixDescending = 4, ixCaseInsensitive = 8 };
using TIndexOptions = unsigned;

// A named index of a client dataset: its fields (";"-separated) and options.
struct TIndexDef {
    std::string Name;
    std::string Fields;
    TIndexOptions Options = 0;
};

class TIndexDefs {
public:
    int Count() const { return int(m_defs.size()); }
    const TIndexDef& Items(int i) const { return m_defs.at(size_t(i)); }
    // Names compare without case; -1 when there is none.
    int IndexOf(const std::string& nome) const;
    // The index of the name; throws EDatabaseError "Index 'X' not found" when there is none.
    const TIndexDef& Find(const std::string& nome) const;
    // Adds the index, or replaces the one of that name.
    void Add(const std::string& nome, const std::string& campos, TIndexOptions opcoes);
    void Clear() { m_defs.clear(); }

private:
    std::vector<TIndexDef> m_defs;
};

// With a provider dataset, opening reads all its records (opening and closing it as needed).
class TClientDataSet : public TMemDataSet {
public:
    TIndexDefs& IndexDefs() { return m_indices; }
    void AddIndex(const std::string& nome, const std::string& campos, TIndexOptions opcoes = 0)
    {
        m_indices.Add(nome, campos, opcoes);
    }
    // The named index that orders the records, empty when none (IndexFieldNames and IndexName exclude each
    // other). Naming an index that is not defined throws EDatabaseError and keeps the order.
    std::string IndexName() const;
    void IndexName(const std::string& nome);

    TDataSet* ProviderDataSet() const { return m_provedor; }
    void ProviderDataSet(TDataSet* ds) { m_provedor = ds; }
    void Open() override;
    void Refresh() override;

    bool LogChanges() const { return false; }
    void LogChanges(bool) {}
    void MergeChangeLog() {}

private:
    TDataSet* m_provedor = nullptr;
    TIndexDefs m_indices;
    std::string m_nomeIndice;
};

enum TFDCopyDataSetOption : unsigned { coStructure = 1, coRestart = 2, coAppend = 4 };
using TFDCopyDataSetOptions = unsigned;

class TFDMemTable : public TMemDataSet {
public:
    // coStructure: take the source's fields; coAppend: keep the records already here.
    void CopyDataSet(TDataSet& origem, TFDCopyDataSetOptions opcoes = coStructure | coRestart | coAppend);
};
