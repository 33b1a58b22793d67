// RegistroFechamento.cpp
#include "fechamento/RegistroFechamento.h"
#include "fechamento/RegistroFecharVenda.h"
#include "fechamento/RegistroFecharVendaRapido.h"
#include "fechamento/uFecharVendaTelaDeVendas.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaForms.h"
#include "encomendas/uFrmEncomendasJux.h"
#include "shell/uDMMaster.h"
#include "shell/uDmPedido.h"
#include "fechamento/uFrmFecharVendaRapido.h"
#include "fechamento/uFrmVendasConsignadoDelvol.h"
#include "fechamento/ufrmFecharDevolucao.h"
#include "fechamento/ufrmFecharVenda.h"
#include "fechamento/ufrmParcelasDaVenda.h"
#include "fechamento/uFecharVendaAutorizacao.h"
#include "fechamento/uFecharVendaCupom.h"
#include "fechamento/uFecharVendaDocumento.h"
#include "fechamento/uFecharVendaDocumentoDevido.h"
#include "fechamento/uFecharVendaExibicao.h"
#include "fechamento/uFecharVendaGravacao.h"
#include "fechamento/uFecharVendaPedido.h"
#include "fechamento/uFecharVendaTefPastas.h"
#include "fiscal/FuncoesImpressoraFiscal.h"
#include "fiscal/GanchosFiscal.h"
#include "fiscal/bibliotecaImpressoraTexto.h"
#include "pagamentos/BibliotecaACBrTEFD.h"
#include "pagamentos/bibliotecaTEF.h"
#include "pagamentos/uFrmVendas_PIX.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uFrmCadastroDeSenhaDeNivelPersonalizado.h"
#include "shell/uFrmSenhaNivel2.h"
#include "shell/uLojaParametros.h"
#include "shell/uRegistro.h"
#include "vendas/GanchosVendas.h"
#include "vendas/uFrmVendaManual.h"
#include "vendas/uFrmVendas.h"
#include "vendas/uFrmVendasReimpressao.h"

namespace fechamento {

namespace {

bool ParcelasDaVendaPreencherSemMostrar(TForm*, TDataSet& pParcelas);

// The fields both closing screens take from the sales screen.
template <class TTela>
void EntregaComum(TTela& t, const vendas::TVendasFechamentoEntrega& e)
{
    t.pForm_TipoTela = e.pForm_TipoTela;
    t.vOperador_Tmp = e.vOperador_Tmp;
    t.TotalCupomTmp = e.TotalCupomTmp;
    t.vCodUsuario_Desconto = e.vCodUsuario_Desconto;
    t.vPedi01IdTab = e.vPedi01IdTab;
    t.FPedido = e.FPedido;
    t.vNumNota = e.vNumNota;
    t.vVendaSerie = e.vVendaSerie;
    t.vFrenteDeCaixaDescCampEmProm_Tipo_Desconto = e.vFrenteDeCaixaDescCampEmProm_Tipo_Desconto;
}

// What the TEF router shows on the closing screens and the folders of the full one's client.
void TefGanchosLigar()
{
    pagamentos::TTefGanchos& g = pagamentos::TefGanchos();
    g.FecharVendaAberto = [] { return frmFecharVenda != nullptr; };
    g.FecharVendaVisivel = [] { return frmFecharVenda && frmFecharVenda->Visible(); };
    g.FecharVendaMensagem = [](const std::string& pTexto) {
        if (frmFecharVenda)
            frmFecharVenda->pnlFormMsgShow(pTexto);
    };
    g.FecharVendaPastas = [](pagamentos::TTefPastasResposta& p) {
        if (!frmFecharVenda)
            return false;
        pagamentos::TTefDedicado& tef = *frmFecharVenda->TefDedicado;
        p.Resp = TefDedicadoSelecionaPastaResp(tef, shell::Config_TipoTef());
        p.RespBackup = TefDedicadoSelecionaPastaRespBackup(tef, shell::Config_TipoTef());
        p.RespMervan = TefDedicadoSelecionaPastaRespMervan(tef);
        return true;
    };
    // While the sale's payments are taken the closing shows its blank page: the window stands over its message
    // panel.
    g.FecharVendaTela = [](pagamentos::TTefFecharVendaTela& t) {
        if (!frmFecharVenda)
            return false;
        t.Tela = frmFecharVenda;
        t.PaginaPagamentos = frmFecharVenda->Notebook1->PageIndex() == 1;
        t.MensagemTop = frmFecharVenda->pnlFormMSG->Top();
        t.MensagemLeft = frmFecharVenda->pnlFormMSG->Left();
        return true;
    };
    g.FecharVendaRapidoAberto = [] { return FrmFecharVendaRapido != nullptr; };
    g.FecharVendaRapidoMensagem = [](const std::string& pTexto) {
        if (!FrmFecharVendaRapido)
            return;
        FrmFecharVendaRapido->lMensagemOperador->Caption(pTexto);
        FrmFecharVendaRapido->pMensagemOperador->Visible(!Trim(pTexto).empty());
        FrmFecharVendaRapido->pMensagem->Visible(FrmFecharVendaRapido->pMensagemOperador->Visible());
    };
}

// The PIX receipts of the closing screens go to the station's receipt printer.
void PixGanchosLigar()
{
    pagamentos::TPixGanchos& g = pagamentos::PixGanchos();
    g.NFCePrint_ImpressoraWindows = fiscal::NFCePrint_ImpressoraWindows;
    g.NFCePrint_ImprimirLista = fiscal::NFCePrint_ImprimirLista;
}

// What the reprint of a saved sale reaches of the full closing screen; the issuing routines come with the
// closing work.
void ReemissaoGanchosLigar()
{
    vendas::TVendasReemissao& r = vendas::VendasReemissao();
    r.FechamentoCriar = [](int pOperador) {
        core::Form_CriarSeNil(frmFecharVenda, 3);
        if (!frmFecharVenda)
            return false;
        frmFecharVenda->vOperador_Tmp = pOperador;
        return true;
    };
    r.FechamentoDestruir = [] {
        delete frmFecharVenda;
        frmFecharVenda = nullptr;
    };
    r.Preparar = [](TForm*, const vendas::TReimpressaoVenda& v) {
        core::Form_CriarSeNil(frmFecharVenda, 3);
        if (!frmFecharVenda)
            return false;
        frmFecharVenda->CodVendedor->Text(v.Vendedor);
        frmFecharVenda->edCodClie->Text(v.CodForn);
        frmFecharVenda->CodCondicao->Text(v.Condicao);
        frmFecharVenda->FPedido = v.Pedido;
        return true;
    };
    r.PedidoDefinir = [](const std::string& pPedido) {
        if (frmFecharVenda)
            frmFecharVenda->FPedido = pPedido;
    };
    r.Pedi01Banco = [] {
        return Pedi01Banco(frmFecharVenda && VendaParaForaDoEstado(shell::vCfg_NFCe, frmFecharVenda->vTmpClie01.CnpjCpf(),
                                                                   frmFecharVenda->vTmpClie01.UF,
                                                                   shell::vLoja01_UF.at(size_t(shell::vCfg_LojaNum))));
    };
    // F8 on a sale without its stored document: the NFC-e issued now from the reprint's tables.
    r.NFCe_Gravar = [](TForm* pDono, TMemDataSet& pItens, TMemDataSet& pParcelas) {
        if (!frmFecharVenda)
            return false;
        TfrmFecharVenda& f = *frmFecharVenda;
        TFecharVendaEmissaoDados d =
            FecharVendaEmissao_Dados(f, f, f.Sessao, f.vTroca_Vlr, fdfNFCe, pItens, NFCeParcelas_DaTabela(pParcelas),
                                     vendas::frmVendas && !vendas::frmVendas->CdsPedi01SelApenasUmPedido(false));
        d.Dono = pDono;
        d.CpfNaNota = &f.vCpfNaNota;
        std::string recibo;
        return NFCe_Gravar(d, "", recibo, {vNumDocFiscal, f.vArqDFePdf, f.vNFeChave});
    };
    // ... and on a SAT station the CF-e, its payments through the installments screen (released when made here).
    r.SAT_Gravar = [](TForm* pDono, TMemDataSet& pItens, TMemDataSet& pParcelas) {
        if (!frmFecharVenda)
            return false;
        struct TParcelasLiberar {
            bool criada = !frmParcelasDaVenda;
            ~TParcelasLiberar()
            {
                if (criada) {
                    delete frmParcelasDaVenda;
                    frmParcelasDaVenda = nullptr;
                }
            }
        } liberar;
        if (!ParcelasDaVendaPreencherSemMostrar(pDono, pParcelas))
            return false;
        TfrmFecharVenda& f = *frmFecharVenda;
        TFecharVendaEmissaoDados d = FecharVendaEmissao_Dados(f, f, f.Sessao, f.vTroca_Vlr, fdfSAT, pItens,
                                                              SATParcelas_DaTabela(frmParcelasDaVenda->cdsRece01), false);
        d.Dono = pDono;
        d.CpfNaNota = &f.vCpfNaNota;
        std::string recibo;
        return SAT_Gravar(d, recibo, f.vArqDFePdf);
    };
    // The customer-return declaration of the reprinted sale, with the exchange list its items gave the closing.
    r.ECF_CupomTroca = [](TForm* pDono, const std::string& pCupom) {
        if (frmFecharVenda)
            frmFecharVenda->ECF_CupomTroca(pDono, pCupom, frmFecharVenda->vTroca_Vlr);
    };
    // A reprinted sale without its stored document: its items as the order's (type "1").
    r.GravaItensUpdateBTo1 = [](TIBCQuery& pQuery, TIBCTransaction&) {
        return frmFecharVenda &&
               FecharVenda_GravaItensUpdateBTo1(pQuery, frmFecharVenda->Cabecalho(true, false), frmFecharVenda->FPedido);
    };
    // F8 on a fiscal-printer station: the coupon of the closing's order opened, its items' rate codes.
    r.AbrirCupom = [](TForm* pDono) {
        if (!frmFecharVenda || !shell::DMMaster)
            return false;
        // The reprinted sale's own customer goes on its coupon, never the one of the last closing.
        TFecharVendaCliente c;
        const std::string codigo = Trim(frmFecharVenda->edCodClie->Text());
        if (codigo.empty() || !Cliente_Ler(shell::DMMaster->Consulta, Cliente_Codigo(codigo), c))
            c = TFecharVendaCliente();
        frmFecharVenda->vTmpClie01 = c;
        frmFecharVenda->edCliente->Text(c.Nome);
        return frmFecharVenda->AbrirCupom(pDono);
    };
    r.BuscaAliquota = [](const std::string& pCodProd) {
        std::string aliquota;
        if (shell::DMMaster)
            BuscaAliquota(shell::DMMaster->executa, pCodProd, aliquota);
        return aliquota;
    };
}

// The sales screen's SAT road: the installments screen as the holder of the sale's rows, never shown.
bool ParcelasDaVendaPreencherSemMostrar(TForm*, TDataSet& pParcelas)
{
    core::Form_CriarSeNil(frmParcelasDaVenda, 3);
    if (!frmParcelasDaVenda)
        return false;
    TClientDataSet& r = frmParcelasDaVenda->cdsRece01;
    r.EmptyDataSet();
    for (pParcelas.First(); !pParcelas.Eof(); pParcelas.Next()) {
        r.Append();
        r.FieldByName("PEDIDO").AsString(pParcelas.FieldByName("Pedido").AsString());
        r.FieldByName("PARCELA").AsString(pParcelas.FieldByName("Parcela").AsString());
        r.FieldByName("codigo").AsString(pParcelas.FieldByName("TipoDoc").AsString());
        r.FieldByName("NOMETIPODOC").AsString(pParcelas.FieldByName("lkTipoDoc_Descricao").AsString());
        r.FieldByName("VENCIMENTO").AsDateTime(pParcelas.FieldByName("Dta_Venci").AsDateTime());
        r.FieldByName("Retorno30").AsString(pParcelas.FieldByName("Retorno30").AsString());
        r.FieldByName("VALOR").AsCurrency(pParcelas.FieldByName("Vl_Devi").AsCurrency());
        r.Post();
    }
    return true;
}

} // namespace

namespace {

// A screen made for one routine when it did not exist, and destroyed at its end.
template <class F>
struct TTelaDaRotina {
    F*& tela;
    bool criada;
    explicit TTelaDaRotina(F*& pTela) : tela(pTela), criada(!pTela) { core::Form_CriarSeNil(tela, 3); }
    ~TTelaDaRotina()
    {
        if (criada) {
            delete tela;
            tela = nullptr;
        }
    }
};

// A pre-sale left open before a Z reduction: its coupon opened as the closing's for the order without customer,
// its items and installments printed and paid as the sales screen prints a sale.
bool PreVendaCupomImprimir(TForm* pDono, const std::string& pPedido, Currency pValor)
{
    TTelaDaRotina<TfrmFecharVenda> fechar(frmFecharVenda);
    TTelaDaRotina<vendas::TfrmVendas> vendas(vendas::frmVendas);
    TTelaDaRotina<encomendas::TfrmEncomendasJux> encomendas(encomendas::frmEncomendasJux);
    if (!frmFecharVenda || !vendas::frmVendas || !shell::DMMaster)
        return false;
    TfrmFecharVenda& f = *frmFecharVenda;
    f.vTmpClie01 = TFecharVendaCliente();
    f.edCliente->Text("");
    f.lblClie01Endereco->Caption("");
    f.FPedido = pPedido;
    f.TotalLiquido->Value(pValor);
    const bool aberto = f.AbrirCupom(pDono);
    if (aberto) {
        vendas::TfrmVendas& v = *vendas::frmVendas;
        v.cdsCupomPedi01.EmptyTable();
        v.cdsCupomMovi01.EmptyTable();
        v.cdsCupomRece01.EmptyTable();
        if (v.cdsCupomMovi01_Abrir(pDono, v.cdsCupomMovi01, pPedido) &&
            v.cdsCupomRece01_Abrir(pDono, v.cdsCupomRece01, pPedido) &&
            vendas::ImprimeItensDoCupomFiscal(pDono, v.cdsCupomMovi01, pPedido))
            vendas::FechaCupomFiscal(pDono, v.cdsCupomMovi01, pPedido, v.cdsCupomRece01);
        v.cdsCupomMovi01.EmptyTable();
        v.cdsCupomRece01.EmptyTable();
    }
    f.TotalLiquido->Value(Currency());
    return aberto;
}

} // namespace

// The TEF component's dialogs open over the closing screen that is open.
void ACBrTefGanchosLigar()
{
    pagamentos::ACBrTEFDGanchos().TelaAberta = []() -> TForm* {
        if (frmFecharVenda)
            return frmFecharVenda;
        return FrmFecharVendaRapido;
    };
    pagamentos::ACBrTEFDGanchos().FecharVendaQRCode = [](const QImage& pImagem) {
        if (frmFecharVenda)
            FecharVendaExibicao_QRCode(*frmFecharVenda, pImagem);
    };
    // The quick closing's payment rows are the TEF component's; its QR code takes the notebook's second page.
    pagamentos::ACBrTEFDGanchos().FecharVendaRapidoPagamento = [](const pagamentos::TACBrTEFDPagamentoLinha& l) {
        if (TFrmFecharVendaRapido* f = FrmFecharVendaRapido)
            FormaPagamento_Linha(f->cdsFormaPagamento, f->cdsTipoDoc,
                                 {l.NroItem, l.PgtoCodigo, l.PgtoDescricao, l.Valor, l.ValorComDesc, l.QtParcelas,
                                  l.NSU, l.Rede, l.CredenciadoraCNPJ, l.NrCartao, l.StsCancel, l.StsConfir, l.StsPend,
                                  l.StsDescr});
    };
    pagamentos::ACBrTEFDGanchos().FecharVendaRapidoQRCode = [](const QImage& pImagem) {
        if (!FrmFecharVendaRapido)
            return;
        FrmFecharVendaRapido->Notebook1->PageIndex(pImagem.isNull() ? 0 : 1);
        if (pImagem.isNull())
            FrmFecharVendaRapido->imgQRCode->Picture().Clear();
        else
            core::DesenhaNoObjeto(FrmFecharVendaRapido->imgQRCode, 0, 0, pImagem);
    };
}

namespace {

// The discount authorisation's prompts, over the closing that asks.
void AutorizacaoTelasLigar()
{
    using shell::TfrmCadastroDeSenhaDeNivelPersonalizado;
    const auto usuario = [](bool pOk, std::string& pUsuario) {
        if (pOk && shell::frmCadastroDeSenhaDeNivelPersonalizado)
            pUsuario = shell::frmCadastroDeSenhaDeNivelPersonalizado->V_Usuario;
        return pOk;
    };
    TFecharVendaAutorizacaoTelas& telas = FecharVenda_AutorizacaoTelas();
    telas.VerificaAcesso = [usuario](TWinControl* pSobre, const std::string& pDireito, const std::string& pTexto,
                                     std::string& pUsuario) {
        TForm* tela = dynamic_cast<TForm*>(pSobre);
        return usuario(TfrmCadastroDeSenhaDeNivelPersonalizado::VerificaAcesso(tela, pDireito, pTexto, true),
                       pUsuario);
    };
    telas.VerificaGerente = [usuario](TWinControl* pSobre, const std::string& pTexto, std::string& pUsuario) {
        TForm* tela = dynamic_cast<TForm*>(pSobre);
        return usuario(TfrmCadastroDeSenhaDeNivelPersonalizado::VerificaGerente(tela, pTexto), pUsuario);
    };
    telas.SenhaNivel2 = [](TWinControl* pSobre) {
        TForm* tela = dynamic_cast<TForm*>(pSobre);
        return core::Form_MostrarModalELiberar<shell::TfrmSenhaNivel2>(shell::frmSenhaNivel2, tela,
                                                                       core::TModalComo::SobreChamador) != mrCancel;
    };
}

// The consignment returned with a sale is settled by its screen's step inside the sale's save.
void ConsignadoGanchoLigar()
{
    FecharVenda_ConsignadoConcluirSalvar() = [](TIBCQuery& q, const std::string& pPedido) {
        return !FrmVendasConsignadoDelvol || FrmVendasConsignadoDelvol->ConsignadoConcluirSalvar(q, pPedido);
    };
}

// Also at load: a closing made without the program's registration (a test's, a tool's) still asks and settles.
[[maybe_unused]] const bool kGanchosLigados = (AutorizacaoTelasLigar(), ConsignadoGanchoLigar(), true);

} // namespace

void Registrar()
{
    // At the start, before the contingency count: the documents this cash desk's saved sales still owe.
    shell::Registro().Acao("DocumentoDevido_EmitirTodos", [](TForm* dono) {
        DocumentoDevido_EmitirTodos(dono, shell::vCfg_LOJA, shell::vCfg_Caixa_Num, 0);
    });
    TefGanchosLigar();
    AutorizacaoTelasLigar();
    ConsignadoGanchoLigar();
    ACBrTefGanchosLigar();
    PixGanchosLigar();
    ReemissaoGanchosLigar();
    FecharVendaRapido_TelaDeVendasLigar();
    FecharVenda_TelaDeVendasLigar();
    fiscal::vFiscalGanchos.NumDocFiscal = [](const std::string& pNumero) { vNumDocFiscal = pNumero; };
    fiscal::vFiscalGanchos.PreVendaCupomImprimir = PreVendaCupomImprimir;
    vendas::VendasGanchos().ParcelasDaVenda_Preencher = ParcelasDaVendaPreencherSemMostrar;
    vendas::VendasGanchos().ParcelasDaVenda_Liberar = [] {
        delete frmParcelasDaVenda;
        frmParcelasDaVenda = nullptr;
    };
    vendas::TVendasFechamento& f = vendas::VendasFechamento();
    f.Criar = [](bool pRapido) {
        if (pRapido) {
            core::Form_CriarSeNil(FrmFecharVendaRapido, 3);
            return FrmFecharVendaRapido != nullptr;
        }
        core::Form_CriarSeNil(frmFecharVenda, 3);
        return frmFecharVenda != nullptr;
    };
    f.Liberar = [](bool pRapido) {
        if (pRapido) {
            delete FrmFecharVendaRapido;
            FrmFecharVendaRapido = nullptr;
        } else {
            delete frmFecharVenda;
            frmFecharVenda = nullptr;
        }
    };
    f.OperadorDefinir = [](bool pRapido, int pOperador) {
        if (pRapido && FrmFecharVendaRapido)
            FrmFecharVendaRapido->vOperador_Tmp = pOperador;
        else if (!pRapido && frmFecharVenda)
            frmFecharVenda->vOperador_Tmp = pOperador;
    };
    f.OperadorAtual = [](bool pRapido) {
        if (pRapido)
            return FrmFecharVendaRapido ? FrmFecharVendaRapido->vOperador_Tmp : 0;
        return frmFecharVenda ? frmFecharVenda->vOperador_Tmp : 0;
    };
    f.Existe = [](bool pRapido) { return pRapido ? FrmFecharVendaRapido != nullptr : frmFecharVenda != nullptr; };
    f.Fechar = [](bool pRapido, TForm* pDono, const vendas::TVendasFechamentoEntrega& e,
                  vendas::TVendasFechamentoEscolhas& pEscolhas) {
        if (pRapido) {
            core::Form_CriarSeNil(FrmFecharVendaRapido, 3);
            if (!FrmFecharVendaRapido)
                return int(mrCancel);
            TFrmFecharVendaRapido& r = *FrmFecharVendaRapido;
            EntregaComum(r, e);
            r.vArqAutoSave = e.vArqAutoSave;
            const int resultado = core::MostraModal(pDono, &r, true);
            if (FrmFecharVendaRapido && vendas::Fechamento_Inacabado(resultado)) {
                pEscolhas.edCodClie = r.edCodClie->Text();
                pEscolhas.CodCondicao = r.CodCondicao->Text();
            }
            return resultado;
        }
        // One screen for the sales screen's life: shown again for each sale, cleaned by its close.
        core::Form_CriarSeNil(frmFecharVenda, 3);
        if (!frmFecharVenda)
            return int(mrCancel);
        TfrmFecharVenda& v = *frmFecharVenda;
        EntregaComum(v, e);
        v.vConv_TDesconto = e.vConv_TDesconto;
        v.vConv_TPrecoClienteAVista = e.vConv_TPrecoClienteAVista;
        v.vConv_TPrecoClienteAReceber = e.vConv_TPrecoClienteAReceber;
        v.vConv_TSubsidio = e.vConv_TSubsidio;
        v.vConv_TReenbolso = e.vConv_TReenbolso;
        const int resultado = core::MostraModal(pDono, &v, true);
        if (frmFecharVenda == &v && vendas::Fechamento_Inacabado(resultado)) {
            pEscolhas.CodVendedor = v.CodVendedor->Text();
            pEscolhas.edCodClie = v.edCodClie->Text();
            pEscolhas.CodCondicao = v.CodCondicao->Text();
            pEscolhas.cbxFormaDePagto = v.cbxFormaDePagto->Text();
        }
        return resultado;
    };
    // The dialog belongs to the sales screen, which releases it when it closes: a new sale only finishes the
    // return in progress.
    f.ConsignadoConcluirFim = [] {
        if (FrmVendasConsignadoDelvol)
            FrmVendasConsignadoDelvol->ConsignadoConcluirFim();
    };
    f.ConsignadoCriar = []() -> TForm* {
        FrmVendasConsignadoDelvol = nullptr;
        core::Form_CriarSeNil(FrmVendasConsignadoDelvol, 3);
        return FrmVendasConsignadoDelvol;
    };
    f.ConsignadoAbrir = [](TForm* pDialogo, TForm* pDono, vendas::TVendasConsignadoDevolucao& pDevolucao) {
        auto* d = dynamic_cast<TFrmVendasConsignadoDelvol*>(pDialogo);
        if (!d)
            return false;
        d->vChamadoPeloForm = pDono;
        if (core::MostraModal(pDono, d, true) != mrOk)
            return false;
        pDevolucao = {};
        pDevolucao.Pedido = d->vPedido;
        if (d->vPedido.empty())
            return true;
        if (!d->cdsPedi01.IsEmpty()) {
            pDevolucao.CodForn = d->cdsPedi01.FieldByName("CodForn").AsString();
            pDevolucao.Clie01Nome = d->cdsPedi01.FieldByName("lkClie01_Nome").AsString();
            pDevolucao.Vendedor = d->cdsPedi01.FieldByName("Vendedor").AsString();
            pDevolucao.Vend01Nome = d->cdsPedi01.FieldByName("lkVend01Nome").AsString();
        }
        TVirtualTable& v = d->cdsMovi01Vender;
        for (v.First(); !v.Eof(); v.Next())
            pDevolucao.Itens.push_back({v.FieldByName("lkCodigo").AsString(), v.FieldByName("QtdadeSol").AsFloat()});
        return true;
    };
    // The manual sale: a new order, its items read from the manual sale's table while saving.
    vendas::VendaManualGanchos().Fechar = [](TForm* pDono, const std::string& pNF, int pOperador, Currency pTotal) {
        core::Form_CriarSeNil(frmFecharVenda, 3);
        if (!frmFecharVenda)
            return int(mrCancel);
        frmFecharVenda->pForm_TipoTela = shell::TipoTela_VendaManual;
        frmFecharVenda->vNF = pNF;
        frmFecharVenda->FPedido.clear();
        frmFecharVenda->vOperador_Tmp = pOperador;
        frmFecharVenda->TotalCupomTmp = pTotal;
        struct Liberar {
            ~Liberar()
            {
                if (frmFecharVenda) {
                    frmFecharVenda->Release();
                    frmFecharVenda = nullptr;
                }
            }
        } liberar;
        return core::MostraModal(pDono, frmFecharVenda, false);
    };
    f.MostrarErros = [](bool pMostrar) { fiscal::Ecf_MostrarErro = pMostrar; };
    // The consignment being returned with this sale brought in line with the sale's items before a closing.
    f.ConsignadoVendaConfirmCds = [](TForm* pDono) {
        auto* vendas = dynamic_cast<vendas::TfrmVendas*>(pDono);
        if (!FrmVendasConsignadoDelvol || !vendas || vendas->vPedidoConsignadoDelvolver.empty())
            return true;
        return FrmVendasConsignadoDelvol->ConsignadoVendaConfirmCds(pDono, vendas->Cupom, true);
    };
    // A reprint reads the sale's items before its closing screen is made: made here, so that its exchange list is
    // the reprinted sale's when the declaration prints.
    f.TrocaLista_Ini = [] {
        core::Form_CriarSeNil(frmFecharVenda, 3);
        if (frmFecharVenda)
            frmFecharVenda->TrocaLista_Ini();
    };
    f.TrocaLista_AddTitulo = [](TForm*) {
        if (frmFecharVenda)
            TrocaLista_AddTitulo(frmFecharVenda->Troca);
    };
    // The price is not used: the unit is the total over the quantity.
    f.TrocaLista_AddItem = [](TForm*, const std::string& pCodigo, Currency pTotal, Currency, double pQtdade,
                              const std::string& pDescr) {
        if (frmFecharVenda)
            TrocaLista_AddItem(frmFecharVenda->Troca, pCodigo, pTotal, pQtdade, pDescr);
    };
    f.FecharDevolucao = [](TForm* pDono, const std::string& pPedido) {
        const int r = core::Form_MostrarModalELiberar<TfrmFecharDevolucao>(
            frmFecharDevolucao, pDono, core::TModalComo::SobreChamador, [&](TfrmFecharDevolucao& d) {
                d.vPedido = pPedido;
                return true;
            });
        return r == mrOk;
    };
}

} // namespace fechamento
