// uFrmPesquisaDeFundoDeCaixa.cpp
#include "financeiro/uFrmPesquisaDeFundoDeCaixa.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaMensagens.h"
#include "financeiro/uFrmFundoDeCaixa.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uAcessoModulo.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uSessao.h"
#include <algorithm>

namespace financeiro {

TfrmPesquisaDeFundoDeCaixa::TfrmPesquisaDeFundoDeCaixa(TComponent* AOwner)
    : TPesquisa(AOwner, {.Nome = "frmPesquisaDeFundoDeCaixa",
                         .Titulo = "Pesquisa de Fundo de Caixa",
                         .Largura = 560,
                         .Altura = 380,
                         .AlturaPesquisa = 50,
                         .Chaves = {{"Pedido", 10}, {"Nome operador", 35}},
                         .ChaveInicial = 1,
                         .LarguraTexto = 200,
                         .Pesquisar = "&Pesquisar",
                         .Colunas = {{"Loja", "Loja", 40},
                                     {"Pedido", "Pedido", 90},
                                     {"Data", "Data", 80},
                                     {"Operador", "Operador", 60},
                                     {"Vl_Fatu", "Vl.fundo caixa", 100},
                                     {"Retiradas", "Vl.dia seguinte", 100}},
                         .Cancelar = "Cancelar"})
{
    // The start date after the search button.
    const int x = btnPesquisar->Left() + btnPesquisar->Width() + 8;
    lblData1 = core::Controle_NaTela<TLabel>(pnlPesquisa, x, 4, 100, 17);
    lblData1->Name("lblData1");
    lblData1->Caption("Apartir de:");
    Data1 = core::Controle_NaTela<TDateEdit>(pnlPesquisa, x, 22, 100, 23);
    Data1->Name("Data1");
    Data1->Date(core::Data_PrimeiroDiaDoMes(core::Data_SubtrairMeses(1, shell::vDataHoje)));

    cdsFundoDeCaixa.Name("cdsFundoDeCaixa");
    cdsFundoDeCaixa.CriarComCampos({{"Loja", ftString, 2},
                                    {"Pedido", ftString, 10},
                                    {"Data", ftDate},
                                    {"Tipo", ftString, 1},
                                    {"Operador", ftString, 3},
                                    {"Nome", ftString, 35},
                                    {"Vl_Fatu", ftCurrency},
                                    {"Retiradas", ftCurrency}});
    cdsFundoDeCaixa.FieldByName("Data").DisplayFormat("dd/mm/yyyy");
    cdsFundoDeCaixa.FieldByName("Vl_Fatu").DisplayFormat(",0.00");
    cdsFundoDeCaixa.FieldByName("Retiradas").DisplayFormat(",0.00");

    OnShow = [this](TObject* s) { FormShow(s); };
    AoPesquisar = [this] { btnPesquisarClick(); };
}

TfrmPesquisaDeFundoDeCaixa::~TfrmPesquisaDeFundoDeCaixa() = default;

void TfrmPesquisaDeFundoDeCaixa::FormShow(TObject*)
{
    int largura = 60;
    for (const core::TPesquisaColuna& c : Ajuste().Colunas)
        largura += c.Largura;
    ClientWidth(std::min(largura, Screen ? Screen->Width() - 2 : largura));
    if (vChamadoPeloForm && vChamadoPeloForm->Height() - 2 > Height())
        ClientHeight(vChamadoPeloForm->Height() - 2);
    AplicarMoldura();
    FocarTexto();
}

void TfrmPesquisaDeFundoDeCaixa::btnPesquisarClick()
{
    FecharAviso();
    TDateTime inicio = 0;
    try {
        inicio = Data1->Date();
    } catch (const EConvertError&) {
        inicio = -1;
    }
    if (inicio < 0 || core::Data_SoData(inicio) > core::Data_SoData(shell::vDataHoje)) {
        core::Msg_InformacaoForm(this, "Não é possível filtrar \"Fundo de Caixa\" de datas futuras!",
                                 core::cCaixaPadrao);
        if (Data1->CanFocus())
            Data1->SetFocus();
        return;
    }
    if (!shell::DMMaster)
        return;
    TFundoDeCaixaFiltro filtro;
    filtro.Chave = Chave();
    filtro.Texto = edPesquisa->Text();
    filtro.Inicio = inicio;
    if (shell::Acesso_Modulo("ResumodoDiaPorOperador"))
        filtro.Loja = shell::vCfg_LOJA;
    std::vector<TFundoDeCaixaLinha> linhas;
    const bool ok = Lista.Preencher([&](TDataSet& ds) {
        auto& cds = static_cast<TClientDataSet&>(ds);
        cds.EmptyDataSet();
        if (!TFundoDeCaixaRegras(shell::DMMaster->IBServer).Pesquisar(filtro, linhas))
            return false;
        for (const TFundoDeCaixaLinha& l : linhas) {
            cds.Append();
            cds.FieldByName("Loja").AsString(l.Loja);
            cds.FieldByName("Pedido").AsString(l.Pedido);
            cds.FieldByName("Data").AsDateTime(l.Data);
            cds.FieldByName("Tipo").AsString(l.Tipo);
            cds.FieldByName("Operador").AsString(l.Operador);
            cds.FieldByName("Nome").AsString(l.Nome);
            cds.FieldByName("Vl_Fatu").AsCurrency(l.VlFatu);
            cds.FieldByName("Retiradas").AsCurrency(l.Retiradas);
            cds.Post();
        }
        cds.First();
        return true;
    });
    if (ok)
        Listou(false);
}

std::string TfrmPesquisaDeFundoDeCaixa::PedidoEscolhido()
{
    if (!cdsFundoDeCaixa.Active() || cdsFundoDeCaixa.IsEmpty())
        return "";
    return Trim(cdsFundoDeCaixa.FieldByName("Pedido").AsString());
}

} // namespace financeiro
