// DBCtrls.h - data sources and the data-aware controls: each names its record field through a data link.
// The controls are the plain ones of the layer; moving values between the field and the control is the
// screen's own work for now.
#pragma once
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Mask.h"
#include "plataforma/vcl/StdCtrls.h"
#include <string>

class TDataSet;

// The link between data-aware controls and one dataset (not owned).
class TDataSource : public TComponent {
public:
    explicit TDataSource(TComponent* AOwner) : TComponent(AOwner) {}
    TDataSet* DataSet() const { return m_dados; }
    void DataSet(TDataSet* d) { m_dados = d; }
    bool Enabled() const { return m_ligado; }
    void Enabled(bool v) { m_ligado = v; }

private:
    TDataSet* m_dados = nullptr;
    bool m_ligado = true;
};

// The data source and the field name of one data-aware control.
class TFieldDataLink {
public:
    TDataSource* DataSource() const { return m_fonte; }
    void DataSource(TDataSource* f) { m_fonte = f; }
    std::string FieldName() const { return m_campo; }
    void FieldName(const std::string& s) { m_campo = s; }

private:
    TDataSource* m_fonte = nullptr;
    std::string m_campo;
};

// What every data-aware control offers: its data link and the two properties over it.
class TControleDeDados {
public:
    virtual ~TControleDeDados() = default;
    TFieldDataLink& DataLink() { return m_link; }
    const TFieldDataLink& DataLink() const { return m_link; }
    TDataSource* DataSource() const { return m_link.DataSource(); }
    void DataSource(TDataSource* f) { m_link.DataSource(f); }
    std::string DataField() const { return m_link.FieldName(); }
    void DataField(const std::string& s) { m_link.FieldName(s); }

private:
    TFieldDataLink m_link;
};

// A field shown as a label.
class TDBText : public TLabel, public TControleDeDados {
public:
    explicit TDBText(TComponent* AOwner) : TLabel(AOwner) {}
};

class TDBEdit : public TEdit, public TControleDeDados {
public:
    explicit TDBEdit(TComponent* AOwner) : TEdit(AOwner) {}
};

class TDBMemo : public TMemo, public TControleDeDados {
public:
    explicit TDBMemo(TComponent* AOwner) : TMemo(AOwner) {}
};

class TDBComboBox : public TComboBox, public TControleDeDados {
public:
    explicit TDBComboBox(TComponent* AOwner) : TComboBox(AOwner) {}
};

// A combo box whose items come from a second data source: KeyField is stored, ListField is shown.
class TDBLookupComboBox : public TComboBox, public TControleDeDados {
public:
    explicit TDBLookupComboBox(TComponent* AOwner) : TComboBox(AOwner) {}
    TDataSource* ListSource() const { return m_lista; }
    void ListSource(TDataSource* f) { m_lista = f; }
    std::string KeyField() const { return m_chave; }
    void KeyField(const std::string& s) { m_chave = s; }
    std::string ListField() const { return m_mostrado; }
    void ListField(const std::string& s) { m_mostrado = s; }

private:
    TDataSource* m_lista = nullptr;
    std::string m_chave, m_mostrado;
};

class TDBDateEdit : public TDateEdit, public TControleDeDados {
public:
    explicit TDBDateEdit(TComponent* AOwner) : TDateEdit(AOwner) {}
};

class TDBCheckBox : public TCheckBox, public TControleDeDados {
public:
    explicit TDBCheckBox(TComponent* AOwner) : TCheckBox(AOwner) {}
};

class TDBRadioGroup : public TRadioGroup, public TControleDeDados {
public:
    explicit TDBRadioGroup(TComponent* AOwner) : TRadioGroup(AOwner) {}
};
