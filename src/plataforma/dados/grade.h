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

    int rowCount(const QModelIndex& pai = {}) const override;
    int columnCount(const QModelIndex& pai = {}) const override;
    QVariant data(const QModelIndex& i, int papel = Qt::DisplayRole) const override;
    QVariant headerData(int secao, Qt::Orientation o, int papel = Qt::DisplayRole) const override;

    // Field shown in a column (only visible fields are columns).
    TField* CampoDaColuna(int coluna) const;
    // Moves the dataset to the record of a row; the grid calls it when the user picks a row.
    Q_INVOKABLE void IrParaLinha(int linha);
    // Row of the dataset's current record, -1 when none.
    Q_INVOKABLE int LinhaAtual() const;

signals:
    void LinhaAtualMudou(int linha);

private:
    void Evento(TEventoDataSet e);
    void Colunas();

    TDataSet* m_ds = nullptr;
    int m_chave = 0;
    std::vector<int> m_colunas;
};
