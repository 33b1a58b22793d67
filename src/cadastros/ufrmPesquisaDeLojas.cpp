// ufrmPesquisaDeLojas.cpp
#include "cadastros/ufrmPesquisaDeLojas.h"
#include "cadastros/Prod01Pesquisa.h"
#include "core/biblioteca.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaTeclas.h"
#include "core/uBibliotecaImagens.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uDMMaster.h"

namespace cadastros {

TfrmPesquisaDeLojas* frmPesquisaDeLojas = nullptr;

std::string PesquisaDeLojas_Sql(bool pPorCodigo, const std::string& pTexto, core::TSqlParametros& pParametros)
{
    std::string sql = "select l.codloja, l.descloja, l.Cnpj, l.ativa, uf.uf\r\n"
                      "from loja01 l\r\n"
                      "     left join cad_uf uf on (uf.uf_cod_ibge=l.cod_uf)\r\n"
                      "where 1 = 1\r\n";
    if (pPorCodigo)
        sql += "  and (" + Sql_IgualTexto("L.codloja", "CODLOJA", pTexto, pParametros) + ")\r\n";
    else
        sql += "  and (" + Sql_LikeCondicao("upper(L.descloja)", "DESCLOJA", UpperCase(pTexto), "", "%", pParametros) +
               ")\r\n";
    return sql + "order by L.codloja, L.descloja";
}

TfrmPesquisaDeLojas::TfrmPesquisaDeLojas(TComponent* AOwner)
    : TPesquisa(AOwner, {.Nome = "frmPesquisaDeLojas",
                         .Titulo = "Pesquisa de Lojas",
                         .Largura = 360,
                         .Altura = 360,
                         .BotaoFechar = false,
                         .NomePesquisa = "pnlProcura",
                         .AlturaPesquisa = 40,
                         .LarguraTexto = 260,
                         .NomeTexto = "Procura",
                         .Colunas = {{"CODLOJA", "Código", 50}, {"DESCLOJA", "Nome", 185}, {"ATIVA", "Ativo", 40}},
                         .Ordenar = false,
                         .Navegador = true,
                         .Cancelar = "Cancelar"})
{
    LOJA01.Name("LOJA01");
    core::Controle_NaTela<TLabel>(pnlProcura, 6, 12, 84, 16)->Caption("Procurar por:");
    Procura->SetBounds(92, 8, 260, 24);

    OnShow = [this](TObject* s) { FormShow(s); };
    AoPesquisar = [this] {
        if (Pesquisar(false, UpperCase(Procura->Text())))
            FocarGrade();
        else
            FocarTexto();
    };
    AoEscolher = [this] { Escolher(); };
}

TfrmPesquisaDeLojas::~TfrmPesquisaDeLojas()
{
    if (frmPesquisaDeLojas == this)
        frmPesquisaDeLojas = nullptr;
}

void TfrmPesquisaDeLojas::FormShow(TObject*)
{
    AplicarMoldura();
    // No store has the code -1: the list starts empty.
    Pesquisar(true, "-1");
    FocarTexto();
}

bool TfrmPesquisaDeLojas::Pesquisar(bool pPorCodigo, const std::string& pTexto)
{
    vcodloja.clear();
    vdescloja.clear();
    vUf.clear();
    vCnpj.clear();
    vAtiva.clear();
    core::TCursorEspera espera;
    return Lista.Preencher([&](TDataSet&) {
        if (!LOJA01.Connection() && shell::DMMaster)
            LOJA01.Connection(&shell::DMMaster->IBServer);
        core::TSqlParametros p;
        const bool abriu =
            LOJA01.Connection() && core::Sql_Abrir(LOJA01, PesquisaDeLojas_Sql(pPorCodigo, pTexto, p), p, true);
        return abriu && !LOJA01.IsEmpty();
    });
}

void TfrmPesquisaDeLojas::Publicar()
{
    if (!LOJA01.Active() || LOJA01.IsEmpty())
        return;
    vcodloja = LOJA01.FieldByName("CODLOJA").AsString();
    vdescloja = LOJA01.FieldByName("DESCLOJA").AsString();
    vUf = LOJA01.FieldByName("UF").AsString();
    vCnpj = LOJA01.FieldByName("CNPJ").AsString();
    vAtiva = LOJA01.FieldByName("ATIVA").AsString();
}

void TfrmPesquisaDeLojas::SetCodloja(const std::string& pCodLoja)
{
    Pesquisar(true, pCodLoja);
    Publicar();
}

void TfrmPesquisaDeLojas::Escolher()
{
    if (!TemLinhas()) {
        FocarTexto();
        return;
    }
    Publicar();
    ModalResult(mrOk);
}

} // namespace cadastros
