// uFrmFecharEncomendasJux_Impressao.cpp - the printouts of the order closing: the print data read from the screen
// or from the database, the choice of printout, the text ticket, the kitchen jobs and the driving-school contract.
#include "core/bibliotecaDocumentos.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaMoldura.h"
#include "encomendas/uContratoAutoEscola.h"
#include "encomendas/uEncomendasJuxImpressao.h"
#include "encomendas/uFrmEncomendasJux.h"
#include "encomendas/uFrmEncomendasJux_RelLocacao.h"
#include "encomendas/uFrmFecharEncomendasJux.h"
#include "encomendas/uFrmFecharEncomendasJux_Parcela.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uDmPedido.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uSessao.h"

namespace encomendas {

namespace {

// Prints an order from two data sets of shell::DmPedido, cdsPedi01 and cdsMovi01. ImprimeCdsAbrir
// fills them from the stored order, ImprimeCdsPreencher from the screen's controls and the orders
// screen's list. One of the two has to run before ImprimeEncomendas or ImprimeContratoAutoEscola,
// and again before another print, because both printing methods empty the sets on return.
// ImprimeEncomendas picks the printout by screen kind and company profile. The kitchen jobs bypass
// the data sets and are built straight from the list.
constexpr core::TCaixa cCaixaEscolha{400, 220};

// The orders screen's list as it stands.
std::vector<vendas::TCupomLinha> LinhasDaLista()
{
    std::vector<vendas::TCupomLinha> r;
    // Without an orders screen the result is an empty list, so callers must cope with an order
    // that has no rows.
    if (!frmEncomendasJux)
        return r;
    vendas::TCupomFiscal& cupom = frmEncomendasJux->Cupom;
    for (int i = 0; i < cupom.Count(); ++i)
        r.push_back(cupom.Linha(i));
    return r;
}

// Both print data sets emptied when the print ends, however it ends.
struct TEsvaziarAoFim {
    // Runs on a normal return and when an exception leaves the method. DmPedido is tested here
    // because ImprimeContratoAutoEscola creates this object before its own null check.
    ~TEsvaziarAoFim()
    {
        if (shell::DmPedido)
            ImpressaoCds_Esvaziar(shell::DmPedido->cdsPedi01, shell::DmPedido->cdsMovi01);
    }
};

// Hour and minute padded to two digits, seconds dropped: 9 h 5 min gives "09:05".
std::string HoraAgora()
{
    const THoraPartes h = DecodeTime(Now());
    const auto dois = [](int n) { return std::string(n < 10 ? "0" : "") + std::to_string(n); };
    return dois(h.hora) + ":" + dois(h.minuto);
}

} // namespace

// A missing data module gives the same false as an order that could not be read.
bool TFrmFecharEncomendasJux::ImprimeCdsAbrir(const std::string& pPedido)
{
    if (!shell::DmPedido || !shell::DMMaster)
        return false;
    return ImpressaoCds_Abrir(shell::DMMaster->Consulta, pPedido, shell::DmPedido->cdsPedi01,
                              shell::DmPedido->cdsMovi01);
}

// Takes the customer from the labels and edits, so the customer must still be on screen, and
// vPedido must already hold the saved number.
void TFrmFecharEncomendasJux::ImprimeCdsPreencher()
{
    if (!shell::DmPedido)
        return;
    TImpressaoTela t;
    t.Pedido = vPedido;
    t.Data = shell::vDataHoje;
    t.Hora = HoraAgora();
    t.CodForn = edCodClie->Text();
    t.Nome = edCliente->Text();
    t.Cpf = core::LimpaCpf(Lbl_Cpf->Caption());
    t.Ende = Lbl_Endereco->Caption();
    t.Bairro = Lbl_Bairro->Caption();
    t.Cep = Lbl_Cep->Caption();
    t.Cidade = Lbl_Cidade->Caption();
    t.Uf = Lbl_Uf->Caption();
    t.Tele = Lbl_Tele->Caption();
    t.Tele2 = Lbl_Tele2->Caption();
    t.Tele3 = Lbl_Tele3->Caption();
    t.Vendedor = CodVendedor->Text();
    t.NomeVend = Vendedor->Text();
    t.Transp = EdtRespTecnico->Text();
    t.NomeRespTecnico = EdtRespTecnicoNome->Text();
    t.Condicao = CodCondicao->Text();
    t.CondDescr = Condicao->Text();
    // The code comes from TipoDocEscolhido because the list may be hidden or empty; the
    // description below is just the list's text.
    t.Tpg = TipoDocEscolhido(*this);
    t.TipoDocDescr = cbxFormaDePagto->Text();
    t.Obsp1 = edNome2->Text();
    t.Bruto = TotalBruto->Value();
    // The print data has one discount, so both are added: 10,00 typed plus 5,00 of marketing
    // prints as 15,00.
    t.Desconto = edDesconto->Value() + edMarketingDesconto->Value();
    t.Frete = VlFrete->Value();
    ImpressaoCds_Preencher(t, LinhasDaLista(), shell::DmPedido->cdsPedi01, shell::DmPedido->cdsMovi01);
}

bool TFrmFecharEncomendasJux::ImprimeEncomendas(const std::string& pPedido)
{
    Screen->Cursor(crDefault);
    // Created before the choice of printout, so giving up at the question empties the data too; a
    // new attempt needs it filled again.
    TEsvaziarAoFim esvaziar;
    // A return is printed when there is something to charge: with 150,00 it follows the path of an
    // order, with 0,00 it skips both branches and the method returns true with nothing printed.
    const bool devolucao = pForm_TipoTela == shell::TipoTela_LocacaoDevolucao && vBrutoComDiariaMaisTaxas > Currency();
    if (pForm_TipoTela == shell::TipoTela_Encomenda || devolucao) {
        if (shell::Empresa_PerfilEntre({"QOV", "JQX", "QAVO", "VX "}))
            ImprimeRelatorio();
        else if (shell::Empresa_Marca("QOJ YIQ")) {
            // The button codes carry other captions here: tmbSim is the compact ticket, tmbNao the
            // A4 report and tmbCancel gives up.
            const core::TMyButtons r = core::Msg_Personalizada(this, core::cmtConfirmation,
                                                         "Qual tipo de impressão que deseja?", core::tmbSim,
                                                         {core::tmbSim, core::tmbNao, core::tmbCancel},
                                                         {"Com&pactada", "&A4", "&Cancelar"}, cCaixaEscolha);
            if (r == core::tmbSim)
                ImprimeCupom();
            else if (r == core::tmbNao)
                ImprimeRelatorio();
            else if (r == core::tmbCancel)
                return false;
        } else
            ImprimeCupom();
    } else if (pForm_TipoTela == shell::TipoTela_LocacaoReserva)
        // A reprint's hidden screen holds no order of its own: the order asked for is the one printed.
        Locacao_ImprimirContrato(pPedido.empty() ? vPedido : pPedido);
    return true;
}

void TFrmFecharEncomendasJux::ImprimeCupom()
{
    if (!shell::DmPedido || !shell::DMMaster)
        return;
    bool flag;
    // flag is true when the user was asked and agreed; when no question applies, it tells whether
    // there is a receipt printer. Layout, lines and output must all receive the same value.
    if (Cupom_PerguntaImprimir()) {
        if (!core::Msg_ConfirmacaoSistema("Deseja imprimir?", true))
            return;
        flag = true;
    } else
        flag = Cupom_TemImpressoraRecibo();
    TCupomEntrada e;
    e.Flag = flag;
    e.FormaPagtoVisivel = cbxFormaDePagto->Visible();
    // The installments come from the set the installments dialog fills. With no dialog, a closed
    // set or a missing field, the ticket simply gets none.
    if (FrmFecharEncomendasJux_Parcela) {
        TVirtualTable& rece = FrmFecharEncomendasJux_Parcela->CdsRece01;
        TField* descr = rece.Active() ? rece.FindField("lkTipo_Doc_Descricao") : nullptr;
        TField* valor = rece.Active() ? rece.FindField("Vl_Devi") : nullptr;
        if (descr && valor)
            for (rece.First(); !rece.Eof(); rece.Next())
                e.Parcelas.emplace_back(descr->AsString(), valor->AsCurrency());
    }
    const std::vector<std::string> linhas =
        Cupom_Linhas(this, shell::DMMaster->Consulta, e, Cupom_Layout(this, flag), shell::DmPedido->cdsPedi01,
                     shell::DmPedido->cdsMovi01);
    Cupom_Imprimir(this, linhas, flag);
}

bool TFrmFecharEncomendasJux::ImprimeComandaArtigos()
{
    // The question is put only when Cupom_PerguntaImprimir asks for it; otherwise the jobs are
    // sent straight away.
    if (Cupom_PerguntaImprimir() && !core::Msg_ConfirmacaoSistema("Deseja imprimir?", true))
        return false;
    // Built from the orders screen's list, so this works whether or not the print data sets are
    // filled.
    const std::vector<TComandaTrabalho> trabalhos =
        Comanda_Trabalhos(this, LinhasDaLista(), vPedido, vNumNota, vVend01Nome, Now());
    if (!Comanda_Enviar(this, trabalhos)) {
        core::Msg_InformacaoForm(this, "A página de testes não foi impresso!", core::cCaixaPadrao);
        return false;
    }
    return true;
}

bool TFrmFecharEncomendasJux::ImprimeContratoAutoEscola(TForm* pChamadoPeloForm, int pQtCopias)
{
    TEsvaziarAoFim esvaziar;
    if (!shell::DmPedido || !shell::DMMaster)
        return false;
    // The customer is taken from the screen, while the items come from cdsMovi01, which must be
    // filled before this call.
    const TContratoAutoEscolaCliente cliente{edCliente->Text(),     Lbl_Cpf->Caption(),    Lbl_Endereco->Caption(),
                                             Lbl_Bairro->Caption(), Lbl_Cidade->Caption(), Lbl_Uf->Caption(),
                                             Lbl_Cep->Caption()};
    try {
        const core::TDynamicStringArray tags =
            ContratoAutoEscola_Tags(shell::DMMaster->Consulta, shell::vCfg_LOJA, vPedido, cliente,
                                    TotalLiquido->Value(), ContratoAutoEscola_Itens(shell::DmPedido->cdsMovi01));
        ContratoAutoEscola_Imprimir(pChamadoPeloForm, pQtCopias, tags);
    } catch (const std::exception& e) {
        // The order is saved: the closing ends and logs the print as failed instead of leaving the screen open
        // for a second save of the same order.
        core::Msg_InformacaoForm(pChamadoPeloForm, e.what(), core::cCaixaPadrao);
        return false;
    }
    return pQtCopias >= 0;
}

} // namespace encomendas
