// uFrmFecharVendaRapido_Totais.cpp - the quick closing's item list, buyer rules, totals, discount and
// freight: each method reads the screen, calls the closing's rules and shows the answer.
#include "fechamento/uFrmFecharVendaRapido.h"
#include "fechamento/uFecharVendaNFCe.h"
#include "fechamento/uFecharVendaPedido.h"
#include "fechamento/uFecharVendaRapidoItens.h"
#include "fiscal/bibliotecaImpressoraTexto.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uLojaParametros.h"
#include "shell/uSessao.h"
#include "vendas/uFrmVendas.h"
#include "vendas/uFrmVendasPercParaValor.h"

namespace fechamento {

namespace {

// Feeds the closing's shared rules from the quick closing's screen. Methods with a namesake in the
// fechamento namespace only add the customer, station and store values to the call, while the
// discount and freight boxes are passed on to m_campos. Movi01List rebuilds the item list, the
// gift coupon list and the exchange list together, so that they describe the same coupon.
Currency ValorDaCaixa(const TCurrencyEdit* e) { return e ? e->Value() : Currency(); }

} // namespace

// ---- items

bool TFrmFecharVendaRapido::Movi01List(TForm*)
{
    // The gift coupon form is made once and kept; later calls only restart its list.
    if (!vFormVendasCupomPresente)
        vFormVendasCupomPresente.reset(NovoForm<vendas::TFrmVendasCupomPresente>(nullptr));
    vFormVendasCupomPresente->ListIni();
    vTotalVlBonusPoProd01 = vTotalVlBonusPoProd01Liquido = Currency();
    // Troca has to be set up before the fill below, which receives it together with cdsMovi01.
    TrocaLista_Ini();
    vendas::TFrmVendasCupomPresente& presente = *vFormVendasCupomPresente;
    // Without a sales screen the fill gets an empty list of lines instead of a null coupon.
    vTotalVlBonusPoProd01 = Movi01List_Preencher(
        vendas::frmVendas ? vendas::frmVendas->Cupom.Linhas() : std::vector<vendas::TCupomLinha>{},
        FecharVendaRapido_Movi01(pForm_TipoTela, vTmpConsignado, vPedi01Data, shell::vDataHoje), cdsMovi01, Troca,
        [&presente](const vendas::TCupomLinha& l) {
            presente.ListAdd(l.Codigo, l.Descricao, l.Refe, l.Qtdade.ToDouble());
        });
    return true;
}

void TFrmFecharVendaRapido::TrocaLista_Ini()
{
    // The qualifier is needed: inside the class the bare name finds this method, not the function.
    // Any setting other than "N", blank included, is passed as true.
    fechamento::TrocaLista_Ini(Troca, shell::vCfg_POSSUI_IF != "N", fiscal::NFCePrint_Colunas(this, 48));
}

void TFrmFecharVendaRapido::cbCupomPresenteClick(TObject*)
{
    // Unchecked, the chosen quantities go back to 0 when the sale is finished.
    if (cbCupomPresente->Checked() && vFormVendasCupomPresente)
        vFormVendasCupomPresente->ListSeleciona(this);
}

// ---- buyer and fiscal operation

bool TFrmFecharVendaRapido::NFCeGravar_NFePrint()
{
    return fechamento::NFCeGravar_NFePrint(shell::vCfg_NFCe, vTmpClie01.CnpjCpf());
}

bool TFrmFecharVendaRapido::VendaParaForaDoEstado()
{
    // A store number outside the table throws in at(); a negative one becomes a huge index through
    // the cast and is refused too.
    return fechamento::VendaParaForaDoEstado(shell::vCfg_NFCe, vTmpClie01.CnpjCpf(), vTmpClie01.UF,
                                             shell::vLoja01_UF.at(size_t(shell::vCfg_LojaNum)));
}

std::string TFrmFecharVendaRapido::Pedi01Banco() { return fechamento::Pedi01Banco(VendaParaForaDoEstado()); }


// ---- totals

// ---- the discount box

void TFrmFecharVendaRapido::edDescontoEnter(TObject*) { m_campos.edDescontoEnter(); }

void TFrmFecharVendaRapido::edDescontoExit(TObject*) { m_campos.edDescontoExit(); }

void TFrmFecharVendaRapido::edDescontoKeyDown(TObject*, Word&, TShiftState) {}

void TFrmFecharVendaRapido::edDescontoKeyPress(TObject*, Char&) {}

void TFrmFecharVendaRapido::BtnDescPercParaValorClick(TObject*)
{
    // The dialog starts from the current discount and writes its answer back into this variable. A
    // result of 0 never reaches m_campos, so the discount stays as it was.
    double valor = ValorDaCaixa(edDesconto).ToDouble();
    if (vendas::PercParaValor_Abrir(this, valor, "", ValorDaCaixa(TotalBruto).ToDouble()) && valor != 0)
        m_campos.DescontoPercParaValor(valor);
}

void TFrmFecharVendaRapido::VlFreteEnter(TObject*) { m_campos.VlFreteEnter(); }

void TFrmFecharVendaRapido::VlFreteExit(TObject*) { m_campos.VlFreteExit(); }

} // namespace fechamento
