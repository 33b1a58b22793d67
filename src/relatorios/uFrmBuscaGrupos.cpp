// uFrmBuscaGrupos.cpp
#include "relatorios/uFrmBuscaGrupos.h"

namespace relatorios {

// Sets up the shared tick-list form for product groups, with three-character codes and the column
// GRUPO. Its select is kept in vQry_Inicial and copied to the query at each showing; OK ends the
// form with mrOk.
TFrmBuscaGrupos* FrmBuscaGrupos = nullptr;

namespace {

constexpr int cTamanhoCodigoGrupo = 3;
const char* const cColunaGrupo = "GRUPO";

} // namespace

TBuscaMarcavelSelecao BuscaGrupos_Resultado(TDataSet& pLista)
{
    return BuscaMarcavel_Resultado(pLista, cColunaGrupo, cTamanhoCodigoGrupo);
}

std::string BuscaGrupos_Condicao(const std::string& pCampo, const std::vector<std::string>& pCodigos,
                                 core::TSqlParametros& pParametros)
{
    return Busca_Condicao(pCampo, "GRUPO", pCodigos, pParametros);
}

TFrmBuscaGrupos::TFrmBuscaGrupos(TComponent* AOwner)
    : TBuscaMarcavel(AOwner, {.Nome = "FrmBuscaGrupos",
                              .Titulo = "Selecão de Vários Grupos",
                              .Coluna = cColunaGrupo,
                              .LarguraCodigo = cTamanhoCodigoGrupo,
                              .TituloNome = "Título"})
{
    ibqGrupo.Name("ibqGrupo");
    ibqGrupo.SQL("select GRUPO, TITULO \r\nfrom GRUP01\r\norder by GRUPO");
    vQry_Inicial = ibqGrupo.SQL();
    OnShow = [this](TObject* s) { FormShow(s); };
}

TFrmBuscaGrupos::~TFrmBuscaGrupos()
{
    // Another instance may hold the global, which is then left alone.
    if (FrmBuscaGrupos == this)
        FrmBuscaGrupos = nullptr;
}

void TFrmBuscaGrupos::FormShow(TObject*)
{
    // Overwrites the query's text, so a caller's own select has to go into vQry_Inicial; a change
    // made directly on ibqGrupo is lost here.
    ibqGrupo.SQL(vQry_Inicial);
    Carregar(ibqGrupo, false);
}

void TFrmBuscaGrupos::Confirmado()
{
    ModalResult(mrOk);
}

} // namespace relatorios
