// uFecharVendaPagamentos.cpp - the payments of a saved sale (see the header).
#include "fechamento/uFecharVendaPagamentos.h"
#include "core/bibliotecaTransacao.h"
#include "fechamento/uParcelasDaVendaRegras.h"
#include "fechamento/uFecharVendaCupomFechar.h"
#include "fechamento/uFecharVendaTefComprovantes.h"
#include "fiscal/FuncoesImpressoraFiscal.h"
#include "fiscal/bibliotecaEcf.h"
#include "fiscal/bibliotecaImpressoraTexto.h"
#include "pagamentos/BibliotecaACBrTEFD.h"
#include "pagamentos/bibliotecaTEF.h"
#include "pagamentos/uFrmFuncoesTEF.h"
#include "pagamentos/uFrmVendas_PixAuto.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/sistema/SysUtils.h"
#include "vendas/GanchosVendas.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uLojaParametros.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"

namespace fechamento {

namespace {

const char* const cMsgRece01 = "Houve um erro ao gravar o contas a rereber, verifique!";

// Only the text is put in upper case, so the prefix must be given in upper case already: "Cartao"
// starts with "CART" but not with "Cart".
bool Comeca(const std::string& pTexto, const char* pPrefixo)
{
    return UpperCase(pTexto).rfind(pPrefixo, 0) == 0;
}

// Every line trimmed on the right, joined by line breaks.
std::string CupomTexto(const std::vector<std::string>& pLinhas)
{
    // The break goes in only when r already has text, so blank lines at the start vanish: "", "A",
    // "", "B" gives "A", an empty line and "B".
    std::string r;
    for (const std::string& l : pLinhas) {
        if (!r.empty())
            r += "\r\n";
        r += TrimRight(l);
    }
    return r;
}

} // namespace

// Fills what depends on the station and the session. The sale's own fields, such as the order
// number, the net total, the change and the document types, keep their defaults here and are the
// caller's to set before Executar.
TFecharVendaPagamentosDados PagamentosDados_DaEstacao()
{
    TFecharVendaPagamentosDados d;
    d.TipoTef = shell::vCfg_TIPO_TEF;
    d.ACBrTipoTEF = shell::vCfg_ACBrTipoTEF;
    d.Cappta = shell::Loja_TefApiCappta();
    d.FiscalPrinter = shell::vCfg_POSSUI_IF == "S";
    d.TelaSimplificada = shell::vPar_Venda_HabilitarTelaSimplificada;
    d.HomologacaoTEF = vendas::Ganchos_TefHomologado();
    d.EsperaGerenciadorSeg = shell::vCfg_TefGerenciadorEspera;
    d.Loja = shell::vCfg_LOJA;
    d.Usuario = shell::vCodUsr;
    return d;
}

// The && chain confirms only after the rows were written. An exception becomes false too, so the
// caller has a single failure answer to handle.
bool Rece01_Regravar(TIBCTransaction& pTransacao, const TFecharVendaCabecalho& pCab, const std::string& pPedido,
                     const std::vector<TFecharVendaParcela>& pParcelas)
{
    try {
        core::TTransacaoEscopo t(pTransacao, core::Retendo);
        return t.Iniciada() && Grava_Rece01(t.Query(), pCab, pPedido, pParcelas) && t.Confirmar();
    } catch (const std::exception&) {
        return false;
    }
}

void CupomRece01_TefAtualizar(TVirtualTable& c, const TParcelaLinha& l)
{
    if (!c.Active())
        return;
    // The loop moves the table's cursor through every row, so the position is kept here and
    // restored at the end; whoever else is using the table finds it on the row it had. There is no
    // early exit: each row with that installment number is updated.
    const int marca = c.GetBookmark();
    for (c.First(); !c.Eof(); c.Next()) {
        if (c.FieldByName("Parcela").AsString() != l.Parcela)
            continue;
        c.Edit();
        c.FieldByName("TefNomeBandeiraCartao").AsString(l.TefNomeBandeiraCartao);
        c.FieldByName("TefTipoDaTransacao").AsString(l.TefTipoDaTransacao);
        c.FieldByName("Retorno30").AsString(l.Retorno30);
        c.Post();
    }
    if (marca >= 0)
        c.GotoBookmark(marca);
}

// pTef is kept as a plain pointer, not owned, and may be null: the methods that call it directly
// test it first. The approved answers are owned by m_lista, which Desistir and the other ways out
// go through to undo them.
TFecharVendaPagamentos::TFecharVendaPagamentos(TForm* pChamadoPeloForm, core::TPerguntas& pPerguntas,
                                               pagamentos::TTefDedicado* pTef, TFecharVendaPagamentosDados pDados)
    : m_form(pChamadoPeloForm), m_perguntas(pPerguntas), m_tef(pTef), m_dados(std::move(pDados)),
      m_lista(std::make_unique<pagamentos::TListaTefResp>())
{
}

// ---- defaults of the screen and the providers

bool TFecharVendaPagamentos::Perguntar(const std::string& pTexto, int pLargura, int pAltura)
{
    return m_perguntas.Confirmacao(pTexto, {pLargura, pAltura});
}

void TFecharVendaPagamentos::Informar(const std::string& pTexto, int pLargura, int pAltura)
{
    m_perguntas.Informacao(pTexto, {pLargura, pAltura});
}

void TFecharVendaPagamentos::Erro(const std::string& pTexto, int pLargura, int pAltura)
{
    m_perguntas.Erro(pTexto, {pLargura, pAltura});
}

// With this default a failed payment is not offered again: falhou in Executar gets false and the
// sale's payment ends there.
bool TFecharVendaPagamentos::ParcelasMostrarDeNovo(const std::string&) { return false; }

TRece01Venda TFecharVendaPagamentos::Rece01Venda()
{
    TRece01Venda v;
    v.Pedido = m_dados.Pedido;
    v.TotalLiquido = m_dados.TotalLiquido;
    return v;
}

// With this default, giving up with VendasAberta set shows the cancellation error, since nothing
// here cancels the sale.
bool TFecharVendaPagamentos::VendaCancelar() { return false; }

std::unique_ptr<pagamentos::TTefResp> TFecharVendaPagamentos::TefOperacao(pagamentos::TFrmFuncoesTEF_Tela pOperacao,
                                                                          const TParcelaLinha& p,
                                                                          const std::string& pCartao, int pCartaoNum)
{
    return pagamentos::Tef_Operacao(m_form, m_tef, pOperacao, p.Valor, pCartao, p.TpDoc, p.NomeTipoDoc,
                                    m_dados.CondPagto, p.Parcela, m_dados.Pedido, pCartaoNum);
}

bool TFecharVendaPagamentos::GerenciadorAtivo() { return pagamentos::Tef_GerenciadorAtivo(m_form, m_tef, true); }

bool TFecharVendaPagamentos::TefConfirmar(pagamentos::TTefResp& r)
{
    return pagamentos::Tef_Confirmar(m_form, r, m_tef);
}

bool TFecharVendaPagamentos::TefCancelar(pagamentos::TTefResp& r)
{
    return pagamentos::Tef_Cancelar(m_form, r, m_tef);
}

bool TFecharVendaPagamentos::PixAbrir(const TParcelaLinha& p, const std::string& pCodigo, std::string& pTxId,
                                      std::string& pCupom)
{
    return pagamentos::TFrmVendas_PixAuto::Abrir(m_form, m_dados.Loja, m_dados.Pedido, p.Parcela, pCodigo, p.Valor,
                                                 pTxId, pCupom);
}

// With this default a payment link counts as not paid, so Executar asks whether to go on.
bool TFecharVendaPagamentos::LinkComprovante(const TParcelaLinha&, const std::string&, std::string&) { return false; }

void TFecharVendaPagamentos::AcbrIni(Currency pTotal) { pagamentos::TFBibliotecaACBrTEFD::Ini(pTotal); }
void TFecharVendaPagamentos::AcbrFim() { pagamentos::TFBibliotecaACBrTEFD::Fim(); }
void TFecharVendaPagamentos::AcbrOutros(Currency pValor)
{
    pagamentos::TFBibliotecaACBrTEFD::AdicionarPgtoOutros(pValor);
}

std::string TFecharVendaPagamentos::FormaPgtoDescricao(const std::string& pDescricao)
{
    return fiscal::Ecf_FormaPgtoDescricao(pDescricao);
}

void TFecharVendaPagamentos::TipoDocResolver(const std::string& pDescricao, std::string& pCodigo, int& pTpDoc)
{
    // A description that is not in the table leaves pCodigo and pTpDoc as the caller passed them,
    // so they must hold usable values before the call.
    if (m_dados.TiposDoc.PorDescricao(pDescricao)) {
        pCodigo = m_dados.TiposDoc.Codigo(pDescricao);
        pTpDoc = m_dados.TiposDoc.TpDoc(pDescricao);
    }
}

bool TFecharVendaPagamentos::ReciboImprimir(const std::string& pTexto)
{
    return fiscal::NFCePrint_Imprimir(m_form, m_dados.Loja, {pTexto}, 3, true, 1);
}

// Returns the paper status and joins the printer's answer and the status text, with a line break
// only when both exist. ImpressoraAguardar takes the printer as ready only on 1 with an empty
// text.
int TFecharVendaPagamentos::ImpressoraEstado(std::string& pTexto)
{
    const int r = fiscal::Ecf_StatusPapel();
    pTexto = fiscal::Ecf_RetornoTexto(m_form, false);
    const std::string status = fiscal::Ecf_StatusTexto(false, false, false);
    if (!pTexto.empty() && !status.empty())
        pTexto += "\r\n";
    pTexto += status;
    return r;
}

// ---- the four TEF routines and the bounded wait

bool TFecharVendaPagamentos::GerenciadorAguardar(bool pCancelando)
{
    Relogio& relogio = Relogio::Atual();
    const TDateTime inicio = relogio.Agora();
    // TDateTime counts days, so the seconds are divided by 86400: 30 seconds make about 0.000347.
    // Zero or a negative setting becomes 1 second. The manager is asked before the limit is
    // tested, so at least one attempt is made, and then about two per second.
    const double limite = std::max(1, m_dados.EsperaGerenciadorSeg) / 86400.0;
    for (;;) {
        if (GerenciadorAtivo())
            return true;
        // When undoing, each failed attempt also clears the request left for the manager, except
        // with Cappta, and brings the screen back to the front.
        if (pCancelando) {
            if (!m_dados.Cappta && m_tef)
                m_tef->ApagaRequisicao();
            TelaFrente();
        }
        if (relogio.Agora() - inicio >= limite)
            return false;
        Sleep(500);
    }
}

// Only the simplified screen with TipoTef 0 waits for the manager first; the other setups go
// straight to TefConfirmar. When the wait runs out, m_pendente stays set and Executar then leaves
// the TEF transaction unfinished.
bool TFecharVendaPagamentos::TefRespConfirmar(pagamentos::TTefResp& pResp)
{
    if (m_dados.TelaSimplificada && m_dados.TipoTef == 0 && !GerenciadorAguardar(false)) {
        // Left pending: the start-up recovery settles it from its marker.
        m_pendente = true;
        return false;
    }
    return TefConfirmar(pResp);
}

bool TFecharVendaPagamentos::TefRespCancelar(pagamentos::TTefResp& pResp)
{
    if (m_dados.TelaSimplificada && m_dados.TipoTef == 0 && !GerenciadorAguardar(true)) {
        m_pendente = true;
        return false;
    }
    return TefCancelar(pResp);
}

// The result of each action is not looked at, so one answer that cannot be settled does not keep
// the following ones from being tried, and the return is true in every case. What stayed unsettled
// is told by m_pendente.
bool TFecharVendaPagamentos::TodosAplicar(const pagamentos::TListaTefResp& pLista,
                                          bool (TFecharVendaPagamentos::*pAcao)(pagamentos::TTefResp&))
{
    // A Cappta multi-card payment stands in its first answer.
    for (int i = 0; i < pLista.Count(); ++i) {
        (this->*pAcao)(*pLista.Resp(i));
        if (m_dados.Cappta)
            break;
    }
    return true;
}

bool TFecharVendaPagamentos::TefConfirmarTodos(const pagamentos::TListaTefResp& pLista)
{
    return TodosAplicar(pLista, &TFecharVendaPagamentos::TefRespConfirmar);
}

bool TFecharVendaPagamentos::TefCancelarTodos(const pagamentos::TListaTefResp& pLista)
{
    return TodosAplicar(pLista, &TFecharVendaPagamentos::TefRespCancelar);
}

// ---- writes

TParcelaLinha* TFecharVendaPagamentos::Parcela(const std::string& pParcela)
{
    for (TParcelaLinha& l : Parcelas)
        if (l.Parcela == pParcela)
            return &l;
    return nullptr;
}

// Writes the receipt complement, when there is one, and all the installments in a single step, so
// neither is stored without the other. Failures and exceptions come back as false without a
// message; the caller decides what to show.
bool TFecharVendaPagamentos::PagamentoGravar(const TParcelaLinha& pLinha, const std::vector<std::string>& pCupom)
{
    if (!shell::DMMaster)
        return false;
    try {
        core::TTransacaoEscopo t(shell::DMMaster->IBCTransaction_Venda, core::Retendo);
        if (!t.Iniciada())
            return false;
        TRece01Venda v = Rece01Venda();
        if (!pCupom.empty()) {
            const TRece01Complemento c{pLinha.Parcela, pLinha.Parcela, financeiro::rcTef, "Cupom", CupomTexto(pCupom)};
            // The complement joins the buffer so that later writes of the same sale carry the
            // receipts of the earlier payments too; Executar empties the buffer at its start and
            // end.
            Complementos.push_back(c);
            const std::string sql =
                financeiro::Rece01Cpl_SqlSalvar(true, v.Pedido, c.Parcela, c.Modulo, c.Campo, c.Valor);
            if (!financeiro::Rece01Cpl_Executar(t.Query(), sql))
                return false;
        }
        v.Complementos = Complementos;
        // A copy is handed over, so Parcelas stays unchanged whatever the write does to the lines.
        std::vector<TParcelaLinha> linhas = Parcelas;
        if (!Grava_Rece01TefParcela(t.Query(), v, linhas, m_dados.TipoDocTroca))
            return false;
        return t.Confirmar();
    } catch (const std::exception&) {
        // The step was rolled back; the caller answers by its own path.
        return false;
    }
}

bool TFecharVendaPagamentos::ParcelasGravar()
{
    TParcelaLinha vazia;
    // With an empty receipt the line passed is not read, so a blank one will do and only the
    // installments are written again.
    return PagamentoGravar(vazia, {});
}

void TFecharVendaPagamentos::RespostasApagar(int pCartao)
{
    if (!m_tef)
        return;
    m_tef->ApagaResposta();
    m_tef->ApagaRespostaMultiplos(pCartao);
}

// ---- the give-up

TFecharVendaPagamentos::TPergunta TFecharVendaPagamentos::PerguntaDesistencia(const std::string& pParcela)
{
    ParcelaMarcar(pParcela);
    if (Perguntar("Deseja continuar nessa venda?", 400, 220))
        return TPergunta::Continuar;
    Desistir();
    return TPergunta::Desistir;
}

void TFecharVendaPagamentos::Desistir()
{
    m_cartao = 0;
    // Every approved answer is undone before the saved sale is cancelled.
    TefCancelarTodos(*m_lista);
    RespostasApagar(0);
    CancelarClicar();
    if (m_dados.VendasAberta && !VendaCancelar())
        Erro("Ocorreu um erro durante o cancelamento da venda!", 500, 220);
    Abort();
}

// Leaves the loop only when the printer is ready or the cashier refuses another try. Refusing
// gives up the whole sale: the approved answers are undone while their files still exist, the
// files are then erased, and the sale is cancelled if the sales screen is open.
void TFecharVendaPagamentos::ImpressoraAguardar()
{
    for (;;) {
        std::string texto;
        if (ImpressoraEstado(texto) == 1 && texto.empty())
            return;
        const std::string pergunta =
            (texto.empty() ? std::string() : texto + "\r\n" + "\r\n") + "Impressora não responde. Tentar novamente?";
        if (!Perguntar(pergunta, 400, 220))
            break;
    }
    TefImpressaoCancelada = true;
    TefCancelarTodos(*m_lista);
    RespostasApagar(m_cartao);
    CancelarClicar();
    if (m_dados.VendasAberta && !VendaCancelar())
        Erro("Ocorreu um erro durante o cancelamento da venda!", 500, 220);
    Abort();
}

// ---- the road

bool TFecharVendaPagamentos::Executar(std::string& pReciboCompactado)
{
    // Whatever way out: the complements' buffer emptied and the component's sale finished.
    struct TFim {
        TFecharVendaPagamentos& p;
        // This also runs while an exception such as the one from Abort is unwinding, and a second
        // exception leaving a destructor would end the program, so those of AcbrFim are swallowed.
        ~TFim()
        {
            p.Complementos.clear();
            try {
                p.AcbrFim();
            } catch (...) {
            }
        }
    };
    AcbrIni(m_dados.TotalLiquido);
    Complementos.clear();
    // Set up after AcbrIni, so AcbrFim runs only for a sale that the component has begun.
    TFim fim{*this};

    // A working copy: the fiscal coupon adds the change to the first cash payment and then zeroes
    // it, leaving m_dados as it was.
    Currency troco = m_dados.Troco;
    TefImpressaoCancelada = false;
    TefSomaDesconto = Currency();
    m_aprovadas = 0;
    if (m_dados.TipoTef == 0 && m_dados.ACBrTipoTEF)
        AguardeFechar();
    m_cartao = m_processados = 0;
    if (m_dados.Cappta)
        pagamentos::vCapptaQtMaxCartoes = 9;

    // The index is moved by hand because a failed payment that is tried again sends it back to 0.
    // Each path through the body must therefore advance it, restart it or return; otherwise the
    // same payment would be charged again.
    size_t i = 0;
    while (i < Pagamentos.size()) {
        TParcelaLinha& p = Pagamentos[i];
        // 1. the card flag.
        bool cartao = false;
        const bool descCartao = Comeca(FormaPgtoDescricao(p.NomeTipoDoc), "CART");
        // Type 112 is a PIX made through the TEF, so it needs TipoTef 0 with ACBrTipoTEF on. Any
        // other terminal stops here, before the payment is counted.
        if (p.TpDoc == 112) {
            if (m_dados.TipoTef != 0 || !m_dados.ACBrTipoTEF) {
                m_perguntas.Informacao("Essa opção de PIX não é habilitado para esse terminal!", {500, 220});
                return false;
            }
            cartao = true;
        } else if (descCartao) {
            // With TipoTef 2 a card payment does not go through the TEF here: it gets a leading
            // "-" and cartao stays false, so it takes the road of the other documents.
            if (m_dados.TipoTef == 2)
                p.NomeTipoDoc = "-" + p.NomeTipoDoc;
            else
                cartao = true;
        }
        // 3. closed payments are skipped.
        if (!p.Habilitado) {
            ++i;
            continue;
        }
        // Copied because falhou still needs the number after the installments were offered again,
        // when p may no longer refer to the same row.
        const std::string atual = p.Parcela;
        ++m_cartao;
        ++m_processados;
        if (m_cartao > 1)
            MensagemTefFechar();

        // A failure asks whether to go on: "yes" starts again from the first row, closed rows skipped.
        auto falhou = [&](bool pVoltarContador) {
            // Takes back the count of the failed attempt, so the retried card gets the same
            // number: m_cartao goes from 2 to 1 and the next pass makes it 2 again.
            if (pVoltarContador) {
                --m_cartao;
                --m_processados;
            }
            PerguntaDesistencia(atual);
            if (!ParcelasMostrarDeNovo(atual))
                return false;
            VendaComCartao = !Pagamentos.empty() && Comeca(Pagamentos.front().NomeTipoDoc, "CART");
            i = 0;
            return true;
        };

        if (!cartao) {
            // 4. PIX, payment links and every other document.
            std::string codigo = p.Codigo;
            int tpdoc = p.TpDoc;
            TipoDocResolver(p.NomeTipoDoc, codigo, tpdoc);
            const bool pix = tpdoc == 110 || tpdoc == 111, link = tpdoc >= 101 && tpdoc <= 104;
            if (pix || link) {
                std::string txid, cupom;
                const bool pago = pix ? PixAbrir(p, codigo, txid, cupom) : LinkComprovante(p, codigo, cupom);
                if (!pago) {
                    if (!falhou(false))
                        return false;
                    continue;
                }
                // 5. stored in one step, before its receipt prints.
                std::string impresso;
                // The installment takes the PIX transaction id, the paid value and the receipt
                // text and is locked before PagamentoGravar, which writes Parcelas and not the
                // payment row. The text is copied to impresso for printing after the write.
                if (TParcelaLinha* r = Parcela(p.Parcela)) {
                    r->Retorno30 = txid;
                    r->VlPago = r->Valor;
                    r->TefCupomLoja =
                        pagamentos::TFrmVendas_PixAuto::getCupomComprovanteDePagtoText_Replace(m_dados.Pedido,
                                                                                              p.Parcela, cupom);
                    r->Habilitado = false;
                    impresso = r->TefCupomLoja;
                }
                p.Habilitado = false;
                ParcelaFechar(p.Parcela);
                if (!PagamentoGravar(p, {})) {
                    Erro(cMsgRece01, 500, 220);
                    return false;
                }
                // A blank receipt is not an error and goes on. A receipt that fails to print ends
                // the routine, with the payment already stored.
                if (!Trim(impresso).empty() && !ReciboImprimir(impresso))
                    return false;
            }
            // Each payment outside the TEF is reported to the component opened by AcbrIni, so that
            // it knows how much of the sale's total was settled by other means.
            AcbrOutros(p.Valor);
            ++i;
            continue;
        }

        // 6. through the TEF.
        if (m_dados.TipoTef == 2) {
            ++i;
            continue;
        }
        // An earlier answer still pending must be settled before a new operation starts. If that
        // fails, no card is asked for and the cashier decides whether to try again.
        if (m_tef && !pagamentos::Tef_ReenviarPendente(*m_tef, false)) {
            TelaFrente();
            Informar(pagamentos::kTef_ErroComunicacao, 500, 220);
            TefImpressaoCancelada = false;
            if (!falhou(true))
                return false;
            continue;
        }
        // From the second card on, a one-second pause comes before the next operation.
        if (m_cartao > 1) {
            Sleep(1000);
            TelaFrente();
        }
        if (!GerenciadorAtivo()) {
            TefImpressaoCancelada = false;
            if (!falhou(true))
                return false;
            continue;
        }
        const bool crt = p.TpDoc == 112 || descCartao;
        std::unique_ptr<pagamentos::TTefResp> resp =
            TefOperacao(crt ? pagamentos::tTefCrt : pagamentos::tTefChq, p,
                        crt ? std::to_string(p.TipoDocCartao) : std::string(), m_cartao);
        HabilitaFechaVenda(true);
        // Receipt lines outweigh an error flag: an answer with an error and a message counts as
        // failed only when it brings no receipt.
        const bool temCupom = resp && resp->getNumeroDeLinhasDoCupomTEF() > 0;
        if (!resp || (resp->getErro() && resp->getTemMensagemTEF() && !temCupom)) {
            if (!falhou(true))
                return false;
            continue;
        }
        // Type 112 goes on without receipt lines. For the others the method ends without asking
        // the cashier anything.
        if (!temCupom && p.TpDoc != 112) {
            // No receipt: nothing was taken.
            if (!m_dados.Cappta && m_tef) {
                m_tef->TerminaTransacaoTEF();
                RespostasApagar(m_cartao);
            }
            Application->ProcessMessages();
            return false;
        }
        // The reference is taken before the move. The list receives the same object, so r stays
        // valid while resp becomes null.
        pagamentos::TTefResp& r = *resp;
        m_lista->Adicionar(std::move(resp));
        TefSomaDesconto += r.getDesconto();
        ++m_aprovadas;
        // Every approved answer is written into its installment and locked.
        p.VlTroco = r.getTroco();
        p.VlDesc = r.getDesconto();
        p.Habilitado = false;
        if (TParcelaLinha* l = Parcela(p.Parcela)) {
            l->QtParcela = r.getQuantidadeDeParcelas();
            l->VlTroco = r.getTroco();
            l->VlDesc = r.getDesconto();
            l->TipoTransacao = r.getTipoDaTransacao();
            // The manager answers its own transaction code; the installment keeps the card kind (D, CV, CP).
            l->TefTipoDaTransacao = TefTipoDaTransacao_De(l->TipoTransacao, l->QtParcela);
            l->TefNomeAdquirente = r.getNomeAdquirente();
            l->TefNomeBandeiraCartao = r.getNomeBandeiraCartao();
            l->TefNumeroControle = r.getNumeroControle();
            l->Retorno30 = r.getNsu();
            l->Documento = r.getNDoc();
            l->Habilitado = false;
            l->CartaoId = m_cartao;
        }
        ParcelaFechar(p.Parcela);
        // Stored before TefRespConfirmar below, so a card is confirmed only once its installment
        // and receipt are in the database. Reversing the two could leave a confirmed charge with
        // no record of it.
        if (!PagamentoGravar(p, r.getCupom().Linhas()))
            return false;
        if (const TParcelaLinha* l = Parcela(p.Parcela))
            CupomRece01Atualizar(*l);
        TelaFrente();
        if (r.getTemMensagemTEF())
            MensagemPainel(r.getMensagemTEF());
        // Confirms card by card only for a plain setup: no Cappta, TefTag 0 and no homologation.
        // Cappta and TipoTef 1 are confirmed together after the loop, and homologation only after
        // the receipts have printed.
        if (!m_dados.Cappta && m_dados.TefTag == 0 && !m_dados.HomologacaoTEF && descCartao)
            TefRespConfirmar(r);
        if (m_dados.FiscalPrinter)
            ImpressoraAguardar();
        EtapaPagamentoCupom = Pagamentos.size() == size_t(m_processados) ? "F" : "I";
        ++i;
    }

    // The fiscal printer's coupon: subtotal, each payment, the closing.
    if (m_dados.FiscalPrinter) {
        // Abort leaves by an exception, so nothing after a call to abortar runs. The answers are
        // undone first, while their files are still there.
        auto abortar = [&] {
            TefCancelarTodos(*m_lista);
            RespostasApagar(m_cartao);
            CancelarClicar();
            Abort();
        };
        if (!IniciaFechaCupom())
            abortar();
        // The counters start again because the coupon takes every payment, including those closed
        // earlier that the first loop skipped.
        m_cartao = m_processados = 0;
        const int n = int(Pagamentos.size());
        for (const TParcelaLinha& p : Pagamentos) {
            ++m_cartao;
            ++m_processados;
            const std::string forma = FormaPgtoDescricao(p.NomeTipoDoc);
            if (!Comeca(forma, "CART") && (!Comeca(forma, "CHEQ") || !m_dados.HomologacaoTEF) && n < m_processados)
                Erro("Houve erro nos contadores \"icontLoop\"=" + std::to_string(m_processados) +
                         " / \"cdsRece01_Vnd\"=" + std::to_string(n),
                     500, 220);
            // "F" marks the last payment and "I" those before it: with three payments the third
            // gives 3 <= 3.
            EtapaPagamentoCupom = n <= m_processados ? "F" : "I";
            // The coupon gets what was really settled: 100.00 with a discount of 5.00 registers
            // 95.00. The sale's change goes on the first "DINHEIRO" payment only: 50.00 with 10.00
            // of change registers 60.00, and a second cash payment gets none.
            Currency valor = p.Valor + p.VlTroco - p.VlDesc;
            if (troco != Currency() && UpperCase(Trim(p.NomeTipoDoc)) == "DINHEIRO") {
                valor += troco;
                troco = Currency();
            }
            if (!FechaCupomNovo(forma, valor))
                abortar();
        }
    }

    bool resultado = true;
    if (m_aprovadas > 0) {
        VendaComCartao = true;
        // A failure is shown but does not stop the closing, since PagamentoGravar already stored
        // each approved payment in the loop.
        if (!ParcelasGravar())
            Erro(cMsgRece01, 500, 220);
        m_cartao = 0;
        // These setups are confirmed together before the receipts print; m_cartao was zeroed just
        // above, so the erasing in FimComum works with 0.
        if ((m_dados.TipoTef == 0 && m_dados.Cappta) || m_dados.TipoTef == 1)
            TefConfirmarTodos(*m_lista);
        MensagemPainel("Mouse e Teclado estão bloqueados.\r\nAguarde fim da impressão!");
        ComprovantesTefImprimir(pReciboCompactado);
        MensagemTefFechar();
        if (m_dados.TelaSimplificada && !GerenciadorAguardar(false)) {
            // As for a manager that does not answer: the cashier goes on with the answers pending, or gives up.
            m_pendente = true;
            if (!Perguntar("Deseja continuar nessa venda?", 400, 220))
                Desistir();
        }
        // A cancelled printing undoes the answers and makes the result false, but the closing
        // steps below still run.
        if (TefImpressaoCancelada) {
            TefCancelarTodos(*m_lista);
            resultado = false;
        } else if (m_dados.TefTag == 0 && m_dados.HomologacaoTEF) {
            TefConfirmarTodos(*m_lista);
        }
        // Skipped while an answer is pending, because finishing the transaction here would get in
        // the way of the recovery that settles it at start-up.
        if (m_tef && !m_pendente) {
            m_tef->TerminaTransacaoTEF();
            Application->ProcessMessages();
            if (!m_tef->RecebeuIntPosSTS())
                m_tef->SalvaIntPos001();
        }
        SlipsAposPagamentos(true);
        // Without a fiscal printer, NFC-e slips that fail end here, and with FimComum skipped the
        // stored answers are not erased.
        if (!m_dados.FiscalPrinter && !SlipsNFCe())
            return resultado;
        return FimComum(resultado, false);
    }
    // No payment was approved through the TEF, so there is nothing to confirm or undo; the shared
    // ending is called with pComVale true, unlike the road above.
    VendaComCartao = false;
    SlipsAposPagamentos(false);
    if (!m_dados.FiscalPrinter && !SlipsNFCe())
        return resultado;
    return FimComum(resultado, true);
}

// The result passes through unchanged except when ConveniosRecibos fails, which makes it false. A
// sale without a loyalty bonus, or one the benefit program did not confirm, ends before the
// receipts and keeps the result it came with.
bool TFecharVendaPagamentos::FimComum(bool pResultado, bool pComVale)
{
    if (m_dados.TipoTef != 2)
        RespostasApagar(m_cartao);
    TelaFrente();
    SlipsFimComum(pComVale);
    if (!FidelidadeBonusUsado())
        return pResultado;
    // Whatever the sale's fiscal document (coupon, NFC-e, SAT), the benefit program that granted its prices is
    // told of it; a sale without a query passes at once.
    if (!ConveniosVendaConfirmar())
        return pResultado;
    if (!ConveniosRecibos())
        return false;
    return pResultado;
}

} // namespace fechamento
