// filtro.h - filter expressions of datasets, compiled once and evaluated per record.
#pragma once
#include "plataforma/dados/dataset.h"

class TDataSetFiltro {
public:
    // Throws EDatabaseError for a bad expression or an unknown field.
    static std::shared_ptr<TDataSet::NoFiltro> Compilar(TDataSet& ds, const std::string& expressao,
                                                        TFilterOptions opcoes);
    static bool Avaliar(const TDataSet::NoFiltro& f, const std::vector<TValor>& linha);
};
