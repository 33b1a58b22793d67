// grade.h - a table model over any dataset, so a grid shows it; rows follow the dataset's view.
#pragma once
#include <QAbstractTableModel>
#include <vector>

class TDataSet;
class TField;
enum class TEventoDataSet;

class TDataSetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // Header role that carries each column's field name (the UI grid reads the same role).
    static constexpr int PapelNomeDoCampo = Qt::UserRole + 1;

    explicit TDataSetModel(TDataSet* ds = nullptr, QObject* pai = nullptr);
    ~TDataSetModel() override;

    TDataSet* DataSet() const { return m_ds; }
    // The dataset must outlive the model or be detached (DataSet(nullptr)) first. The model's property
    // "TDataSet" holds it too, for the grid that shows the model.
    void DataSet(TDataSet* ds);

    // The rows fetched so far; a query that fetches as it is read gives more as the view scrolls to its end.
    int rowCount(const QModelIndex& pai = {}) const override;
    bool canFetchMore(const QModelIndex& pai) const override;
    void fetchMore(const QModelIndex& pai) override;
    static constexpr int kLinhasPorPagina = 100;
    int columnCount(const QModelIndex& pai = {}) const override;
    QVariant data(const QModelIndex& i, int papel = Qt::DisplayRole) const override;
    QVariant headerData(int secao, Qt::Orientation o, int papel = Qt::DisplayRole) const override;
    // A cell is editable when the dataset can be modified and its field is not read-only (the grid may
    // still refuse). Setting a cell of the current record edits it; moving to another row posts it.
    Qt::ItemFlags flags(const QModelIndex& i) const override;
    bool setData(const QModelIndex& i, const QVariant& v, int papel = Qt::EditRole) override;

    // Field shown in a column (only visible fields are columns).
    TField* CampoDaColuna(int coluna) const;
    // Moves the dataset to the record of a row; the grid calls it when the user picks a row. A record that
    // cannot be posted keeps the dataset where it was (the row is announced again) and the error goes on.
    Q_INVOKABLE void IrParaLinha(int linha);
    // Row of the dataset's current record, -1 when none. A record being inserted is an extra last row.
    Q_INVOKABLE int LinhaAtual() const;
    // Drops the pending edit or insert; false when there was none.
    Q_INVOKABLE bool CancelarEdicao();

signals:
    void LinhaAtualMudou(int linha);

private:
    void Evento(TEventoDataSet e);
    void Colunas();

    TDataSet* m_ds = nullptr;
    int m_chave = 0;
    std::vector<int> m_colunas;
    int m_linhas = 0;  // the dataset's rows the views were told of
    bool m_linhaNova = false;
};
