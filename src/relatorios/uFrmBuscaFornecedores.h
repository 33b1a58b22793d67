// uFrmBuscaFornecedores.h - "Selecão de Vários Fornecedores": ticks suppliers of FORN01 for a report's filter; one
// instance, made by the program block at start. Its OK ends by closing (cancel), so callers read it after every
// showing.
#pragma once
#include "relatorios/BuscaMarcavel.h"

namespace relatorios {

// The ticked rows of pLista (Checar, CODIGO, NOME): " F.CodForn = '000001' or F.CodForn = '000007'".
TBuscaMarcavelSelecao BuscaFornecedores_Resultado(TDataSet& pLista);
// The ticked suppliers on the report's own column, bound.
std::string BuscaFornecedores_Condicao(const std::string& pCampo, const std::vector<std::string>& pCodigos,
                                       core::TSqlParametros& pParametros);

class TFrmBuscaFornecedores : public TBuscaMarcavel {
public:
    explicit TFrmBuscaFornecedores(TComponent* AOwner);
    ~TFrmBuscaFornecedores() override;

    // A caller may replace its text (program text) before showing.
    TIBCQuery ibqFornecedor;

    void FormShow(TObject* Sender);

protected:
    void Confirmado() override;
};

extern TFrmBuscaFornecedores* FrmBuscaFornecedores;

} // namespace relatorios
