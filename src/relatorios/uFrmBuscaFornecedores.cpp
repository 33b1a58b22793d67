// uFrmBuscaFornecedores.cpp
#include "relatorios/uFrmBuscaFornecedores.h"

namespace relatorios {

// Sets up the shared tick-list form for suppliers: the base class gets the titles, the column and
// the code width, and the query is handed to it at each showing. The free functions use the same
// column and width to turn ticked rows into a selection, or codes into a bound condition.
TFrmBuscaFornecedores* FrmBuscaFornecedores = nullptr;

namespace {

constexpr int cTamanhoCodigoForn = 6;
const char* const cColunaForn = "F.CodForn";

} // namespace

TBuscaMarcavelSelecao BuscaFornecedores_Resultado(TDataSet& pLista)
{
    return BuscaMarcavel_Resultado(pLista, cColunaForn, cTamanhoCodigoForn);
}

std::string BuscaFornecedores_Condicao(const std::string& pCampo, const std::vector<std::string>& pCodigos,
                                       core::TSqlParametros& pParametros)
{
    return Busca_Condicao(pCampo, "FORN", pCodigos, pParametros);
}

TFrmBuscaFornecedores::TFrmBuscaFornecedores(TComponent* AOwner)
    : TBuscaMarcavel(AOwner, {.Nome = "FrmBuscaFornecedores",
                              .Titulo = "Selecão de Vários Fornecedores",
                              .Coluna = cColunaForn,
                              .LarguraCodigo = cTamanhoCodigoForn,
                              .TituloNome = "Nome"})
{
    ibqFornecedor.Name("ibqFornecedor");
    ibqFornecedor.SQL("select CODFORN, NOME  from FORN01 \r\norder by NOME");
    OnShow = [this](TObject* s) { FormShow(s); };
}

TFrmBuscaFornecedores::~TFrmBuscaFornecedores()
{
    // The global is cleared only when it points to this instance, so destroying another one does
    // not lose it.
    if (FrmBuscaFornecedores == this)
        FrmBuscaFornecedores = nullptr;
}

void TFrmBuscaFornecedores::FormShow(TObject*)
{
    // The query goes in with the text it has at this moment, so a replacement must be set before
    // showing.
    Carregar(ibqFornecedor, true);
}

void TFrmBuscaFornecedores::Confirmado()
{
    Close();
}

} // namespace relatorios
