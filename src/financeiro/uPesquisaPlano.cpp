// uPesquisaPlano.cpp
#include "financeiro/uPesquisaPlano.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaTexto.h"
#include "financeiro/bibliotecaConsultas.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uDMMaster.h"
#include <algorithm>

namespace financeiro {

TFrmConsultaPlano* FrmConsultaPlano = nullptr;

namespace {
constexpr int kDescricao = 40;
}

bool PlanoConta_Pesquisar(TIBCConnection& pBanco, const TPlanoContaFiltro& pFiltro,
                          std::vector<TPlanoContaLinha>& pLinhas)
{
    pLinhas.clear();
    core::TSqlParametros par;
    std::string sql = "select Reduzida, Codigo, Descricao\r\nfrom PlanoConta pc where (1=1)";
    const std::string texto = Trim(pFiltro.Texto);
    if (core::TextoTamanho(texto) == kDescricao) {
        sql += " and (Descricao = :TEXTO)";
        par.push_back({"TEXTO", TValor(texto)});
    } else if (!texto.empty()) {
        // Wider than the column: the pattern holds the text and its "%" signs.
        sql += " and (Descricao like cast(:TEXTO as varchar(42)))";
        par.push_back({"TEXTO", TValor("%" + texto + "%")});
    }
    sql += "\r\n";
    std::vector<std::string> tipos;
    if (pFiltro.Despesa)
        tipos.push_back(PlanoConta_TipoParaStr(pctDespesa));
    if (pFiltro.Receita)
        tipos.push_back(PlanoConta_TipoParaStr(pctReceita));
    if (tipos.empty()) {
        sql += "  and (1<>1)";
    } else {
        sql += "  and (pc.Tipo in (";
        for (size_t i = 0; i < tipos.size(); ++i) {
            const std::string nome = "TIPO" + std::to_string(i);
            sql += (i ? ", :" : ":") + nome;
            par.push_back({nome, TValor(tipos[i])});
        }
        sql += "))";
    }
    sql += pFiltro.MostrarExcluido ? "\r\n  and (pc.Excluido in (0, 1) )\r\n" : "\r\n  and (pc.Excluido in (0) )\r\n";
    sql += "order by Descricao, Codigo, Reduzida";
    return Consulta_Linhas(pBanco, sql, par, [&](TIBCQuery& q) {
        pLinhas.push_back({q.FieldByName("REDUZIDA").AsInteger(), q.FieldByName("CODIGO").AsString(),
                           q.FieldByName("DESCRICAO").AsString()});
    });
}

TFrmConsultaPlano::TFrmConsultaPlano(TComponent* AOwner)
    : TPesquisa(AOwner, {.Nome = "FrmConsultaPlano",
                         .Titulo = "Resultados",
                         .Largura = 520,
                         .Altura = 400,
                         .AlturaPesquisa = 50,
                         .RotuloTexto = "Descrição",
                         .LarguraTexto = 300,
                         .NomeTexto = "Procura",
                         .Pesquisar = "&Pesquisar",
                         .Colunas = {{"Codigo", "Plano de conta", 150},
                                     {"Descricao", "Descrição", 250},
                                     {"Reduzida", "Reduzida", 60}},
                         .Faixa = true,
                         .Ok = "&OK"})
{
    edPesquisa->MaxLength(kDescricao);
    cdsPlanoContas.Name("cdsPlanoContas");
    cdsPlanoContas.CriarComCampos(
        {{"Reduzida", ftInteger}, {"Codigo", ftString, 40}, {"Descricao", ftString, 40}});
    OnShow = [this](TObject* s) { FormShow(s); };
    AoPesquisar = [this] { Pesquisar(); };
    edPesquisa->OnKeyUp = [this](TObject*, Word&, TShiftState) { ProcuraKeyUp(); };
}

TFrmConsultaPlano::~TFrmConsultaPlano()
{
    if (FrmConsultaPlano == this)
        FrmConsultaPlano = nullptr;
}

void TFrmConsultaPlano::setTipo(const TDynamicPanoContaTipo& pTipos)
{
    vTipoDespesa = std::find(pTipos.begin(), pTipos.end(), pctDespesa) != pTipos.end();
    vTipoReceita = std::find(pTipos.begin(), pTipos.end(), pctReceita) != pTipos.end();
}

void TFrmConsultaPlano::FormShow(TObject*)
{
    int largura = 60;
    for (const core::TPesquisaColuna& c : Ajuste().Colunas)
        largura += c.Largura;
    vWidthMax = Screen ? Screen->Width() - 2 : largura;
    vHeightMax = vChamadoPeloForm ? vChamadoPeloForm->Height() - 2 : Height();
    ClientWidth(std::min(largura, vWidthMax));
    if (vChamadoPeloForm)
        Height(vHeightMax);
    AplicarMoldura();
    FocarTexto();
}

void TFrmConsultaPlano::Pesquisar()
{
    FecharAviso();
    if (!shell::DMMaster)
        return;
    TPlanoContaFiltro filtro;
    filtro.Texto = UpperCase(edPesquisa->Text());
    filtro.Despesa = vTipoDespesa;
    filtro.Receita = vTipoReceita;
    filtro.MostrarExcluido = vMostrarExcluido;
    std::vector<TPlanoContaLinha> linhas;
    const bool ok = Lista.Preencher([&](TDataSet& ds) {
        auto& cds = static_cast<TClientDataSet&>(ds);
        cds.EmptyDataSet();
        if (!PlanoConta_Pesquisar(shell::DMMaster->IBServer, filtro, linhas))
            return false;
        for (const TPlanoContaLinha& l : linhas) {
            cds.Append();
            cds.FieldByName("Reduzida").AsInteger(l.Reduzida);
            cds.FieldByName("Codigo").AsString(l.Codigo);
            cds.FieldByName("Descricao").AsString(l.Descricao);
            cds.Post();
        }
        cds.First();
        return true;
    });
    if (ok)
        Listou();
}

void TFrmConsultaPlano::ProcuraKeyUp()
{
    if (cdsPlanoContas.Active() && !cdsPlanoContas.IsEmpty() && !edPesquisa->Text().empty())
        cdsPlanoContas.Locate("Descricao", TValor(edPesquisa->Text()), loPartialKey);
}

} // namespace financeiro
