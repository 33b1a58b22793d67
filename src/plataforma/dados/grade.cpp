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
    m_linhaNova = m_ds && m_ds->State() == dsInsert;
    m_linhas = m_ds ? m_ds->LinhasCarregadas() : 0;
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
        if (m_linhaNova != (m_ds->State() == dsInsert)) {
            // An insert begun or dropped: the extra row comes or goes.
            beginResetModel();
            Colunas();
            endResetModel();
            emit LinhaAtualMudou(LinhaAtual());
            break;
        }
        int l = LinhaAtual();
        if (l >= 0 && !m_colunas.empty())
            emit dataChanged(index(l, 0), index(l, int(m_colunas.size()) - 1));
        break;
    }
    case TEventoDataSet::Posicao: emit LinhaAtualMudou(LinhaAtual()); break;
    case TEventoDataSet::Linhas: {
        const int n = m_ds->LinhasCarregadas();
        if (n > m_linhas && !m_linhaNova) {
            beginInsertRows({}, m_linhas, n - 1);
            m_linhas = n;
            endInsertRows();
        } else if (n != m_linhas) {
            beginResetModel();
            Colunas();
            endResetModel();
        }
        emit LinhaAtualMudou(LinhaAtual());
        break;
    }
    }
}

int TDataSetModel::rowCount(const QModelIndex& pai) const
{
    return pai.isValid() || !m_ds ? 0 : m_linhas + (m_linhaNova ? 1 : 0);
}

bool TDataSetModel::canFetchMore(const QModelIndex& pai) const
{
    return !pai.isValid() && m_ds && m_ds->TemMaisLinhas();
}

void TDataSetModel::fetchMore(const QModelIndex& pai)
{
    if (canFetchMore(pai))
        m_ds->CarregarMais(kLinhasPorPagina);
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
    const bool nova = m_linhaNova && i.row() == m_linhas;
    TValor v = nova ? f->Value() : m_ds->ValorNaLinha(i.row(), f->Index());
    switch (papel) {
    case Qt::DisplayRole: return QString::fromStdString(f->Texto(v));
    case Qt::EditRole:
        switch (v.tipo()) {
        case TValor::Nulo: return {};
        case TValor::Inteiro: return QVariant::fromValue<qlonglong>(v.AsLargeInt());
        case TValor::Real:
        case TValor::Moeda: return v.AsFloat();
        case TValor::DataHora: return QString::fromStdString(f->Texto(v));  // typed as it is shown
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

Qt::ItemFlags TDataSetModel::flags(const QModelIndex& i) const
{
    Qt::ItemFlags fl = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const TField* f = CampoDaColuna(i.column());
    if (f && m_ds->CanModify() && !f->ReadOnly())
        fl |= Qt::ItemIsEditable;
    return fl;
}

bool TDataSetModel::setData(const QModelIndex& i, const QVariant& v, int papel)
{
    // Only the current record is edited: the grid hands over a cell's value before it moves the record, so a
    // value for another row comes from an editor the record has already left.
    TField* f = CampoDaColuna(i.column());
    if (papel != Qt::EditRole || !f || !(flags(i) & Qt::ItemIsEditable) || i.row() != LinhaAtual())
        return false;
    // The cell editor runs inside the toolkit: a value the field refuses keeps the field as it was.
    try {
        if (m_ds->State() == dsBrowse)
            m_ds->Edit();
        TValor valor;
        if (!v.isNull()) {
            switch (v.typeId()) {
            case QMetaType::Bool: valor = TValor(v.toBool()); break;
            case QMetaType::Int:
            case QMetaType::LongLong: valor = TValor(v.toLongLong()); break;
            case QMetaType::Double: valor = TValor(v.toDouble()); break;
            default: {
                const std::string texto = v.toString().toStdString();
                if (!texto.empty())
                    valor = TValor(texto);
            }
            }
        }
        f->Value(valor);
    } catch (const std::exception&) {
        return false;
    }
    const int l = LinhaAtual();
    emit dataChanged(index(l, 0), index(l, columnCount() - 1));
    return true;
}

void TDataSetModel::IrParaLinha(int linha)
{
    if (!m_ds || !m_ds->Active() || linha < 0 || linha >= m_linhas || linha == LinhaAtual())
        return;
    try {
        m_ds->RecNo(linha + 1);
    } catch (...) {
        emit LinhaAtualMudou(LinhaAtual());
        throw;
    }
}

int TDataSetModel::LinhaAtual() const
{
    if (!m_ds || !m_ds->Active())
        return -1;
    return m_linhaNova ? m_linhas : m_ds->RecNo() - 1;
}

bool TDataSetModel::CancelarEdicao()
{
    if (!m_ds || (m_ds->State() != dsEdit && m_ds->State() != dsInsert))
        return false;
    m_ds->Cancel();
    return true;
}
