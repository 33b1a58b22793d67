#include "plataforma/dados/grade.h"
#include "plataforma/dados/dataset.h"

TDataSetModel::TDataSetModel(TDataSet* ds, QObject* pai) : QAbstractTableModel(pai)
{
    DataSet(ds);
}

TDataSetModel::~TDataSetModel()
{
    if (m_ds)
        m_ds->Desobservar(m_chave);
}

void TDataSetModel::DataSet(TDataSet* ds)
{
    beginResetModel();
    if (m_ds)
        m_ds->Desobservar(m_chave);
    m_ds = ds;
    setProperty("TDataSet", QVariant::fromValue(static_cast<void*>(ds)));
    if (m_ds)
        m_chave = m_ds->Observar([this](TEventoDataSet e) { Evento(e); });
    Colunas();
    endResetModel();
}

void TDataSetModel::Colunas()
{
    m_colunas.clear();
    if (!m_ds)
        return;
    for (int i = 0; i < m_ds->FieldCount(); ++i)
        if (m_ds->Fields(i).Visible())
            m_colunas.push_back(i);
}

void TDataSetModel::Evento(TEventoDataSet e)
{
    switch (e) {
    case TEventoDataSet::Estrutura:
    case TEventoDataSet::Dados:
        beginResetModel();
        Colunas();
        endResetModel();
        emit LinhaAtualMudou(LinhaAtual());
        break;
    case TEventoDataSet::Registro: {
        int l = LinhaAtual();
        if (l >= 0 && !m_colunas.empty())
            emit dataChanged(index(l, 0), index(l, int(m_colunas.size()) - 1));
        break;
    }
    case TEventoDataSet::Posicao: emit LinhaAtualMudou(LinhaAtual()); break;
    }
}

int TDataSetModel::rowCount(const QModelIndex& pai) const
{
    return pai.isValid() || !m_ds ? 0 : m_ds->RecordCount();
}

int TDataSetModel::columnCount(const QModelIndex& pai) const
{
    return pai.isValid() ? 0 : int(m_colunas.size());
}

TField* TDataSetModel::CampoDaColuna(int coluna) const
{
    if (!m_ds || coluna < 0 || size_t(coluna) >= m_colunas.size())
        return nullptr;
    return &m_ds->Fields(m_colunas[size_t(coluna)]);
}

QVariant TDataSetModel::data(const QModelIndex& i, int papel) const
{
    TField* f = CampoDaColuna(i.column());
    if (!f || i.row() < 0 || i.row() >= rowCount())
        return {};
    TValor v = m_ds->ValorNaLinha(i.row(), f->Index());
    switch (papel) {
    case Qt::DisplayRole: return QString::fromStdString(f->Texto(v));
    case Qt::EditRole:
        switch (v.tipo()) {
        case TValor::Nulo: return {};
        case TValor::Inteiro: return QVariant::fromValue<qlonglong>(v.AsLargeInt());
        case TValor::Real:
        case TValor::Moeda:
        case TValor::DataHora: return v.AsFloat();
        case TValor::Logico: return v.AsBoolean();
        default: return QString::fromStdString(v.AsString());
        }
    case Qt::TextAlignmentRole:
        switch (f->DataType()) {
        case ftSmallint:
        case ftInteger:
        case ftLargeint:
        case ftWord:
        case ftAutoInc:
        case ftFloat:
        case ftCurrency:
        case ftBCD:
        case ftFMTBcd: return int(Qt::AlignRight | Qt::AlignVCenter);
        default: return int(Qt::AlignLeft | Qt::AlignVCenter);
        }
    default: return {};
    }
}

QVariant TDataSetModel::headerData(int secao, Qt::Orientation o, int papel) const
{
    if (o == Qt::Vertical)
        return papel == Qt::DisplayRole ? QVariant(secao + 1) : QVariant();
    TField* f = CampoDaColuna(secao);
    if (!f)
        return {};
    if (papel == Qt::DisplayRole)
        return QString::fromStdString(f->DisplayLabel());
    if (papel == TDataSetModel::PapelNomeDoCampo)  // the grid binds its columns by field name
        return QString::fromStdString(f->FieldName());
    return {};
}

void TDataSetModel::IrParaLinha(int linha)
{
    if (m_ds && m_ds->Active() && linha >= 0 && linha < m_ds->RecordCount())
        m_ds->RecNo(linha + 1);
}

int TDataSetModel::LinhaAtual() const
{
    return m_ds && m_ds->Active() ? m_ds->RecNo() - 1 : -1;
}
