// uFrmBuscaGrupos.h - "Selecão de Vários Grupos": ticks product groups of GRUP01 for a report's filter.
#pragma once
#include "relatorios/BuscaMarcavel.h"

namespace relatorios {

// The ticked rows of pLista (Checar, CODIGO, NOME): " GRUPO = '001' or GRUPO = '004'".
TBuscaMarcavelSelecao BuscaGrupos_Resultado(TDataSet& pLista);
// The ticked groups on the report's own column, bound.
std::string BuscaGrupos_Condicao(const std::string& pCampo, const std::vector<std::string>& pCodigos,
                                 core::TSqlParametros& pParametros);

class TFrmBuscaGrupos : public TBuscaMarcavel {
public:
    explicit TFrmBuscaGrupos(TComponent* AOwner);
    ~TFrmBuscaGrupos() override;

    // The base select, copied from ibqGrupo; a caller may replace it (program text) before showing.
    std::string vQry_Inicial;
    TIBCQuery ibqGrupo;

    void FormShow(TObject* Sender);

protected:
    void Confirmado() override;
};

extern TFrmBuscaGrupos* FrmBuscaGrupos;

} // namespace relatorios
