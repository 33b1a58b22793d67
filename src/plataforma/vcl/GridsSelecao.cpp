// GridsSelecao.cpp
#include "plataforma/vcl/GridsSelecao.h"
#include <QItemSelectionModel>
#include <QTableView>
#include <algorithm>

namespace {

// A grid whose widget is not a QTableView gives nullptr as well, so both functions below treat it
// like a missing grid.
QTableView* Vista(const TDBGrid* pGrid)
{
    return pGrid ? qobject_cast<QTableView*>(pGrid->Widget()) : nullptr;
}

} // namespace

std::vector<int> DBGrid_LinhasSelecionadas(const TDBGrid* pGrid)
{
    std::vector<int> linhas;
    QTableView* v = Vista(pGrid);
    if (!v || !v->selectionModel())
        return linhas;
    // There is one index per selected cell, so a selected row of five columns comes up five times.
    // The sort has to come first because std::unique drops only neighbouring repeats.
    for (const QModelIndex& i : v->selectionModel()->selectedIndexes())
        linhas.push_back(i.row());
    std::sort(linhas.begin(), linhas.end());
    linhas.erase(std::unique(linhas.begin(), linhas.end()), linhas.end());
    return linhas;
}

void DBGrid_SelecionaLinha(TDBGrid* pGrid, int pLinha, bool pSelecionada)
{
    QTableView* v = Vista(pGrid);
    if (!v || !v->model() || !v->selectionModel() || pLinha < 0 || pLinha >= v->model()->rowCount())
        return;
    // Rows widens the index of column 0 to the entire row; the selection of other rows stays as it
    // is.
    v->selectionModel()->select(v->model()->index(pLinha, 0),
                                (pSelecionada ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) |
                                    QItemSelectionModel::Rows);
}
