// BuscaMarcavel.cpp
#include "relatorios/BuscaMarcavel.h"
#include "cadastros/Prod01Pesquisa.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDBComandos.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaTexto.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uDMMaster.h"
#include <algorithm>

namespace relatorios {

std::string Busca_CondicaoIgual(const std::string& pAntes, const std::string& pColuna,
                                const std::vector<std::string>& pCodigos)
{
    std::string termos;
    for (const std::string& c : pCodigos)
        termos += (termos.empty() ? "" : " or ") + pColuna + " = " + core::Sql_Texto(c);
    return termos.empty() ? "" : pAntes + termos;
}

std::string Busca_Condicao(const std::string& pCampo, const std::string& pPrefixo,
                           const std::vector<std::string>& pCodigos, core::TSqlParametros& pParametros)
{
    return cadastros::Sql_CondicaoLista(pCampo, pPrefixo, {pCodigos.begin(), pCodigos.end()}, pParametros);
}

std::string BuscaMarcavel_Texto(const std::string& pCodigo, const std::string& pNome, int pLarguraCodigo)
{
    const int falta = std::max(0, pLarguraCodigo - core::TextoTamanho(pCodigo));
    return pCodigo + std::string(size_t(falta), ' ') + "  " + pNome;
}

TBuscaMarcavelSelecao BuscaMarcavel_Resultado(TDataSet& pLista, const std::string& pColuna, int pLarguraCodigo)
{
    TBuscaMarcavelSelecao r;
    std::vector<std::string> codigos;  // as the rows hold them: the condition compares the stored code
    for (pLista.First(); !pLista.Eof(); pLista.Next()) {
        if (!pLista.FieldByName("Checar").AsBoolean())
            continue;
        const std::string codigo = pLista.FieldByName("CODIGO").AsString();
        if (codigos.empty())
            r.Tipo = BuscaMarcavel_Texto(codigo, pLista.FieldByName("NOME").AsString(), pLarguraCodigo);
        codigos.push_back(codigo);
        r.Codigos.push_back(Trim(codigo));
    }
    pLista.First();
    r.Selecao = Busca_CondicaoIgual(" ", pColuna, codigos);
    if (codigos.size() > 1)
        r.Tipo = "VÁRIOS";
    return r;
}

int BuscaMarcavel_Localizar(const std::vector<std::string>& pNomes, const std::string& pTexto)
{
    const std::string procurado = UpperCase(Trim(pTexto));
    if (procurado.empty())
        return -1;
    for (size_t i = 0; i < pNomes.size(); ++i)
        if (pNomes[i].starts_with(procurado))
            return int(i);
    return -1;
}

TBuscaMarcavel::TBuscaMarcavel(TComponent* AOwner, const TBuscaMarcavelAjuste& a)
    : TPesquisa(AOwner, {.Nome = a.Nome,
                         .Titulo = a.Titulo,
                         .Largura = 460,
                         .Altura = 500,
                         .Posicao = poDesktopCenter,
                         .AlturaPesquisa = 40,
                         .LarguraTexto = 330,
                         .NomeTexto = "EdNome",
                         .NomeGrade = "rxList",
                         .Colunas = {{"lk_Checar", "  ", 16},
                                     {"CODIGO", "Código", 60},
                                     {"NOME", a.TituloNome, 330}},
                         .Ordenar = false,
                         .Multiselecao = true,
                         .Ok = "&OK"}),
      m_ajuste(a)
{
    cdsLista.Name("cdsLista");
    cdsLista.CriarComCampos({{"Checar", ftBoolean},
                             {"lk_Checar", ftString, 1},
                             {"CODIGO", ftString, a.LarguraCodigo},
                             {"NOME", ftString, 60}});
    cdsLista.BeforePost = [](TDataSet& ds) { core::Multiselecao_Marca(ds); };
    btnMarcaTodos = core::Controle_NaTela<TSpeedButton>(pnlPesquisa, 6, 8, 26, 26);
    btnMarcaTodos->Name("btnMarcaTodos");
    btnMarcaTodos->Caption("+");
    btnMarcaTodos->Hint("Marca Todos");
    btnMarcaTodos->ShowHint(true);
    btnDesmarcaTodos = core::Controle_NaTela<TSpeedButton>(pnlPesquisa, 34, 8, 26, 26);
    btnDesmarcaTodos->Name("btnDesmarcaTodos");
    btnDesmarcaTodos->Caption("-");
    btnDesmarcaTodos->Hint("Desmarca Todos");
    btnDesmarcaTodos->ShowHint(true);
    EdNome->Left(66);

    OnClose = [this](TObject* s, TCloseAction& ac) { FormClose(s, ac); };
    AoPesquisar = [this] { EdNomeEnter(); };
    AoConfirmar = [this] {
        m_selecao = Lista.SemGrade(
            [this](TDataSet& d) { return BuscaMarcavel_Resultado(d, m_ajuste.Coluna, m_ajuste.LarguraCodigo); });
        Confirmado();
        return false;
    };
    btnMarcaTodos->OnClick = [this](TObject* s) { btnMarcaTodosClick(s); };
    btnDesmarcaTodos->OnClick = [this](TObject* s) { btnDesmarcaTodosClick(s); };
}

TBuscaMarcavel::~TBuscaMarcavel()
{
    cdsLista.BeforePost = nullptr;
}

void TBuscaMarcavel::Carregar(TIBCQuery& pQuery, bool pAbrirDireto)
{
    m_query = &pQuery;
    AplicarMoldura();
    FecharAviso();
    EdNome->Text("");
    if (!pQuery.Connection() && shell::DMMaster)
        pQuery.Connection(&shell::DMMaster->IBServer);
    Lista.Preencher([&](TDataSet&) {
        cdsLista.EmptyTable();
        pQuery.Close();
        // The group list reports a failing statement itself; the supplier list's statement opens as it is and
        // a failure reaches the program's handler.
        if (pAbrirDireto)
            pQuery.Open();
        else if (!core::Sql_Abrir(pQuery, pQuery.SQL(), true))
            return;
        for (pQuery.First(); !pQuery.Eof(); pQuery.Next()) {
            cdsLista.Append();
            cdsLista.FieldByName("Checar").AsBoolean(false);
            cdsLista.FieldByName("CODIGO").AsString(pQuery.Fields(0).AsString());
            cdsLista.FieldByName("NOME").AsString(pQuery.Fields(1).AsString());
            cdsLista.Post();
        }
        cdsLista.First();
    });
    FocarTexto();
}

void TBuscaMarcavel::FormClose(TObject*, TCloseAction&)
{
    FecharAviso();
    if (m_query)
        m_query->Close();
}

void TBuscaMarcavel::EdNomeEnter()
{
    std::vector<std::string> nomes;
    Lista.SemGrade([&](TDataSet& d) {
        for (d.First(); !d.Eof(); d.Next())
            nomes.push_back(Trim(d.FieldByName("NOME").AsString()));
    });
    const int achado = BuscaMarcavel_Localizar(nomes, EdNome->Text());
    if (achado < 0)
        return;
    // Highlighted only: the row is not ticked.
    cdsLista.RecNo(achado + 1);
}

void TBuscaMarcavel::btnMarcaTodosClick(TObject*)
{
    Lista.SemGrade([](TDataSet& d) { core::Multiselecao_MarcarTodas(d, true); });
}

void TBuscaMarcavel::btnDesmarcaTodosClick(TObject*)
{
    Lista.SemGrade([](TDataSet& d) { core::Multiselecao_MarcarTodas(d, false); });
}

} // namespace relatorios
