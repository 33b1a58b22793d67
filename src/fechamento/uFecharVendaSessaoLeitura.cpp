// uFecharVendaSessaoLeitura.cpp
#include "fechamento/uFecharVendaSessaoLeitura.h"
#include "fechamento/uFecharVendaLeitura.h"
#include "fechamento/uFecharVendaCamposTela.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uLojaParametros.h"
#include "shell/uSessao.h"
#include "vendas/GanchosVendas.h"

namespace fechamento {

// Copies the closing's controls, its kept state and what the sales screen tells into plain
// structs: the session header, the save header, the quotation slip and the installments input.
// FecharVendaSessao_Ler fills s.Cabecalho and has to run before FecharVendaSessao_ParcelasEntrada,
// which takes order, customer, condition, document and net total from that header instead of the
// controls. It also reads s.OK.Area, so the session's OK part must be filled before it.
// FecharVendaSessao_ParcelasEntrada is the one routine here that writes back into the kept state,
// so calling it twice does not give the same answer.
void FecharVendaSessao_Ler(const TFecharVendaControles& c, const TFecharVendaCamposEstado& e,
                           const TFecharVendaTelaVendas& v, TFecharVendaSessao& s)
{
    TFecharVendaSessaoCabecalho& h = s.Cabecalho;
    FecharVendaLeitura_Cabecalho(c, h);
    h.Loja = shell::vCfg_LOJA;
    // The lookup is range-checked: a store number outside the table throws, and a negative one
    // becomes a huge size_t and throws too.
    h.LojaUF = shell::vLoja01_UF.at(size_t(shell::vCfg_LojaNum));
    h.TipoTela = e.pForm_TipoTela;
    // Without a sales screen behind it the closing counts as its own caller, so the field does not
    // stay empty.
    h.TipoTelaChamador = v.Aberta ? v.TipoTela : e.pForm_TipoTela;
    h.TelaVendasAberta = v.Aberta;
    h.Pedi01IsEmpty = e.vPedi01IsEmpty;
    h.Operador = e.vOperador_Tmp;
    h.CnpjCpf = e.vTmpClie01.CnpjCpf();
    h.ClienteFone = e.vTmpClie01.Fone;
    h.ClienteUF = e.vTmpClie01.UF;
    h.ClienteInscr = e.vTmpClie01.Inscr;
    h.PagtoTipo = vFecharVenda.PagtoTipo;
    const TFecharVendaDocumento* d = FecharVendaLeitura_Documento(e.vDocumentos, c.cbxFormaDePagto->Text());
    // When no document matches the text of the combo, d is null and the header gets an empty code
    // and 0.
    h.TipoDocCodigo = d ? d->Codigo : std::string();
    h.TpDoc = d ? d->TpDoc : 0;
    // The label's text is the state here: exactly "Acrescimo", without an accent, means a
    // surcharge, and any other text means a discount. Changing that caption changes the sale's
    // arithmetic sign.
    h.Acrescimo = e.vLblAcrecDesc == "Acrescimo";
    h.CreditoTrocaDesconto = e.vCreditoTrocaDesconto;
    h.CreditoTrocaDocumento = e.vCreditoTrocaDocumento;
    h.VlConcedidoAuto = e.vVlConcedidoDisponivel_ValorAuto;
    h.BonusPorProduto = e.vTotalVlBonusPoProd01;
    h.CrediarioPodeVender = e.vCrediarioPodeVender;
    h.CrediarioCamposEmBranco = e.vCrediariolistCampoBranco;
    h.Area = s.OK.Area;
    h.PedidoConsignadoDelvolver = v.PedidoConsignadoDelvolver;
    h.ImprimirContrato = c.cbImprimirContrato->Checked();
}

void FecharVendaSessao_CabecalhoDaTela(const TFecharVendaControles& c, const TFecharVendaCamposEstado& e,
                                       const TFecharVendaTelaVendas& v, TFecharVendaCabecalho& g)
{
    // Both parts are needed: an order number in v while the sales screen is closed does not make
    // this sale a consignment return.
    g.ConsignadoDevolvendo = v.Aberta && !v.PedidoConsignadoDelvolver.empty();
    g.Conv_SomaDesc = e.vConv_SomaDesc;
    g.Cond01PercComis = e.vTmpCond01.fPerc_Comis;
    g.Vend01ComissaoVe = e.vVend01Comissao;
    g.NF = e.vNF;
    g.NumNota = e.vNumNota;
    g.CliePromoId = e.vCliePromoId;
    g.IdTab = e.vPedi01IdTab;
    g.Pedi01Data = e.vPedi01Data;
    // Runs after the assignments above, so a field set by both would keep the value this call
    // reads from the controls.
    FecharVendaLeitura_Gravacao(c, g);
    g.CodUsuarioDesconto = e.vCodUsuario_Desconto;
}

TFecharVendaOrcamento FecharVendaSessao_Orcamento(const TFecharVendaControles& c, const TFecharVendaCamposEstado& e,
                                                  const std::string& pPedido)
{
    TFecharVendaOrcamento o;
    FecharVendaLeitura_Orcamento(c, o);
    o.Empresa = shell::vEmpresa;
    o.Pedido = pPedido;
    o.Data = shell::vDataHoje;
    // Only the exact value "S" turns this on; an empty or lowercase flag gives false.
    o.PrecoDaLista = e.vTmpCond01.fPromocao == "S";
    o.Versao = shell::vVersao;
    return o;
}

TFecharVendaParcelasEntrada FecharVendaSessao_ParcelasEntrada(const TFecharVendaControles& c,
                                                              TFecharVendaCamposEstado& e,
                                                              const TFecharVendaSessao& s)
{
    TFecharVendaParcelasEntrada p;
    const int indice = c.cbxFormaDePagto->ItemIndex();
    // Must come before the three _Old assignments, because it compares the controls with those
    // values. If the discount goes from 0 to 5, this call answers true and stores 5; a second call
    // with nothing changed then answers false.
    p.Recalcular = FecharVenda_ContasRecalcular(c, e);
    e.vFormaDePagtoIndex_Old = indice;
    e.vCodCondicao_Old = Trim(c.CodCondicao->Text());
    e.vDesconto_Old = c.edDesconto->Value();
    const TFecharVendaSessaoCabecalho& h = s.Cabecalho;
    // From here to TotalLiquido the values come from the header read earlier, so a control changed
    // after that reading does not show in them.
    p.Pedido = h.Pedido;
    p.CodClie = h.CodClie;
    p.CodCondicao = h.Condicao;
    p.TipoDocCodigo = h.TipoDocCodigo;
    p.TipoDocDescricao = h.TipoDocDescricao;
    p.TipoDocTpDoc = h.TpDoc;
    p.TotalLiquido = h.Liquido;
    p.CreditoTroca = e.vCreditoTrocaDocumento;
    p.ConcedidoAuto = e.vVlConcedidoDisponivel_ValorAuto;
    p.Clie01VlConcedido = c.edtClie01VlConcedido->Value();
    p.Cond01Pagto = e.vTmpCond01.fPagto;
    p.Cond01Int = e.vTmpCond01.fInt;
    p.CondicaoDescricao = c.Condicao->Text();
    p.TipoTela = e.pForm_TipoTela;
    // The index is -1 when no payment form is selected, the same as the struct's default.
    p.DocIndice = indice;
    p.TipoDocTroca_Codigo = e.vDocumentos.CodigoTroca;
    p.PickListDocumentos = e.vDocumentos.PickList;
    p.TiposDoc = FecharVendaLeitura_TiposDoc(e.vDocumentos);
    p.TotalVlBonusPoProd01 = s.OK.BonusPorProdutoLiquido;
    // Inverted on purpose of the name: a station with homologated TEF gets false.
    p.QtCartaoPodeAlterar = !vendas::Ganchos_TefHomologado();
    p.CrediarioPodeVender = e.vCrediarioPodeVender;
    p.CrediariolistCampoBranco = e.vCrediariolistCampoBranco;
    return p;
}

} // namespace fechamento
