// DBCGrids.h - the data control grid: a panel of data-aware controls that edits the current record of its
// data source. Here only the current record's panel is shown.
#pragma once
#include "plataforma/vcl/DBCtrls.h"

class TDBCtrlGrid : public TWinControl {
public:
    explicit TDBCtrlGrid(TComponent* AOwner);
    TDataSource* DataSource() const { return m_fonte; }
    void DataSource(TDataSource* f) { m_fonte = f; }
    // The data source's dataset, nullptr without one.
    TDataSet* DataSet() const { return m_fonte ? m_fonte->DataSet() : nullptr; }
    int RowCount() const { return m_linhas; }
    void RowCount(int n) { m_linhas = n < 1 ? 1 : n; }
    int ColCount() const { return m_colunas; }
    void ColCount(int n) { m_colunas = n < 1 ? 1 : n; }
    int PanelHeight() const { return ClientHeight() / m_linhas; }
    int PanelWidth() const { return ClientWidth() / m_colunas; }

protected:
    void AplicarCorVcl() override { PreencherFundo(); }

private:
    TDataSource* m_fonte = nullptr;
    int m_linhas = 3, m_colunas = 1;
};
