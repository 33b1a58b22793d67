// filtro.h - filter expressions of datasets, compiled once and evaluated per record. In LIKE, "%" and "*" match any
// run of characters and "_" any one; after the character of an optional ESCAPE 'c' the next one stands for itself.
#pragma once
#include "plataforma/dados/dataset.h"

class TDataSetFiltro {
public:
    // Throws EDatabaseError for a bad expression or an unknown field.
    static std::shared_ptr<TDataSet::NoFiltro> Compilar(TDataSet& ds, const std::string& expressao,
                                                        TFilterOptions opcoes);
    static bool Avaliar(const TDataSet::NoFiltro& f, const std::vector<TValor>& linha);
};
