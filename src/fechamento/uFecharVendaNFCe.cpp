// uFecharVendaNFCe.cpp
#include "fechamento/uFecharVendaNFCe.h"
#include "fechamento/uFecharVendaDocumentoDevido.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaErroTraduz.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaPerguntas.h"
#include "core/bibliotecaTexto.h"
#include "core/bibliotecaTransacao.h"
#include "fiscal/bibliotecaImpressoraTexto.h"
#include "fiscal/uDmEcf.h"
#include "nfe/uDocumentoFiscal.h"
#include "nfe/uEmissaoDeNotas.h"
#include "nfe/uNFeServico.h"
#include "nfe/uNFeIntegGerar.h"
#include "nfe/uNFeIntegMovi01.h"
#include "nfe/ufrmPedidosDeVenda_NFe_Integracao.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include <cctype>
#include <memory>

namespace fechamento {

namespace {

// The host's count of documents pending from contingency read again; a failure leaves the count as it was.
void PendentesAtualizar()
{
    try {
        if (nfe::NFeServico() && shell::DMMaster) {
            nfe::NFeServico()->NF_ContigenciaExiste(shell::DMMaster->Consulta, false, -1);
            if (nfe::vPendentesNFCe == 0)
                nfe::vPendentesNFCe = -1;
        }
    } catch (...) {
    }
}

// The stored document of the order and number has the authority's final refusal (a rejection or a denial),
// not an authorisation nor a send left without an answer.
bool NFCe_RecusadaGravada(TIBCQuery& q, const std::string& pPedido, const std::string& pNumero)
{
    if (!core::Sql_Abrir(q, "select XMLSTATUS, iif(XMLDEST is null, 0, 1) as AUTORIZADA from NOTA01 "
                            "where PEDIDO = :PEDIDO and NUMERO = :NUMERO",
                         {{"PEDIDO", TValor(pPedido)}, {"NUMERO", TValor(core::ZerosEsquerda(Trim(pNumero), 6))}}))
        return false;
    const std::string status = q.Eof() ? "" : Trim(q.FieldByName("XMLSTATUS").AsString());
    const bool autorizada = !q.Eof() && q.FieldByName("AUTORIZADA").AsInteger() == 1;
    q.Close();
    const int codigo = core::StrParaInteiroPadrao(status.substr(0, 3), 0);
    return !autorizada && (codigo >= 200 || codigo == 110);
}

// The five components of one call, released on every way out, and the pending count refreshed.
struct TNFCeFimComum {
    std::unique_ptr<nfe::TAcbr_NFe> comp = fiscal::NFCePrint_ComponentesCriar();
    ~TNFCeFimComum()
    {
        fiscal::NFCePrint_ComponentesLiberar(comp);
        PendentesAtualizar();
    }
};

using nfe::TNFeResolver55;

// The note's number drawn and its NOTA01 row written for the order, the refusal told; the number given back.
bool NFeNota_Gravar(TForm* pForm, const std::string& pPedido, std::string& pNumero)
{
    nfe::TEmissaoDeNotas notas;
    notas.NovoNumero(pPedido, false);
    core::TPerguntasCaixas caixas(pForm);
    if (!nfe::EmissaoDeNotas_Gravar(caixas, notas, pPedido, false))
        return false;
    pNumero = notas.c_numero;
    return true;
}

bool NFCeRoad_NFe(TForm* pForm, TNFCeEmissao& e, const std::string& pRecibo)
{
    TNFCeFimComum fim;
    TNFeResolver55 resolver;
    const std::string pedido = e.Venda.Pedido, loja = e.Venda.Loja.empty() ? shell::vCfg_LOJA : e.Venda.Loja;
    if (!nfe::NFeInteg_Movi01ImpostosGravar(pForm, pedido, "1"))
        return false;
    if (!nfe::NFeInteg_ClienteConferir(pForm, Trim(e.Venda.CodClie)))
        return false;
    if (!NFeNota_Gravar(pForm, pedido, e.Numero))
        return false;
    // The integration's building state is a form of the call when none is resident.
    return nfe::TfrmPedidosDeVenda_NFe_Integracao::NFeInteg_Gerar(pForm, loja, pedido, true, false, pRecibo, true);
}

} // namespace

bool FecharVendaNFSe_Gravar(core::TPerguntas& pPerguntas, TForm* pForm, const std::string& pPedido,
                            const std::string& pCodClie, const std::string& pLoja, const std::string& pUFLoja)
{
    if (!SameText(Trim(pUFLoja), "DF")) {
        pPerguntas.Informacao("Falta fazer NFSe, para esse caso!", core::cCaixaPadrao);
        return true;
    }
    // No item-tax write before it, unlike the NF-e of a company customer.
    return FecharVenda_NFeDoPedido(pForm, pPedido, pCodClie, pLoja, true, false);
}

bool FecharVenda_NFeDoPedido(TForm* pForm, const std::string& pPedido, const std::string& pCodClie,
                             const std::string& pLoja, bool pImprimir, bool pPendentesAtualizar)
{
    struct TPendentes {
        bool atualizar;
        ~TPendentes()
        {
            if (atualizar)
                PendentesAtualizar();
        }
    } pendentes{pPendentesAtualizar};
    TNFeResolver55 resolver;
    if (!nfe::NFeInteg_ClienteConferir(pForm, Trim(pCodClie)))
        return false;
    std::string numero;
    if (!NFeNota_Gravar(pForm, pPedido, numero))
        return false;
    // A document that was not issued is a failed document step, not one that went out.
    return nfe::TfrmPedidosDeVenda_NFe_Integracao::NFeInteg_Gerar(pForm, pLoja, pPedido, true, false, "", pImprimir);
}

bool NFCeGravar_NFePrint(bool pNFCe, const std::string& pCnpjCpf) { return pNFCe && Trim(pCnpjCpf).size() == 14; }

bool VendaParaForaDoEstado(bool pNFCe, const std::string& pCnpjCpf, const std::string& pUFCliente,
                           const std::string& pUFLoja)
{
    return NFCeGravar_NFePrint(pNFCe, pCnpjCpf) && !SameText(Trim(pUFCliente), Trim(pUFLoja));
}

bool CpfNaNota_Incluir(core::TPerguntas& pPerguntas, const std::string& pCpf, Currency pTotal,
                       shell::TFrmVenda_CpfNaNota& pCpfNaNota, const TNFCePergunta& pPerguntar)
{
    if (Trim(pCpf).empty())
        return false;
    if (pTotal >= Currency::Ler("9999,99"))
        return true;
    if (pCpfNaNota == shell::VCpfNaNotaNao)
        return false;
    if (pCpfNaNota == shell::VCpfNaNotaSim)
        return true;
    const std::string texto = "Deseja colocar o\r\n\"CPF\" na nota?";
    const bool sim = pPerguntar ? pPerguntar(nullptr, texto) : pPerguntas.Confirmacao(texto, core::cCaixaMedia);
    pCpfNaNota = sim ? shell::VCpfNaNotaSim : shell::VCpfNaNotaNao;
    return sim;
}

namespace {

bool NFCeRoad_NFCe(TForm* pForm, TNFCeEmissao& e, std::string& pRecibo, shell::TFrmVenda_CpfNaNota& pCpfNaNota);

} // namespace

bool FecharVendaNFCe_Gravar(TForm* pForm, TNFCeEmissao& e, std::string& pRecibo, shell::TFrmVenda_CpfNaNota& pCpfNaNota)
{
    try {
        if (!NFCeRoad_NFCe(pForm, e, pRecibo, pCpfNaNota))
            return false;
        if (e.NFe && shell::DMMaster) {
            // The order's NF-e was issued by the integration: the sale owes nothing more.
            core::TTransacaoEscopo t(shell::DMMaster->IBCTransaction_Venda, core::Retendo);
            bool marcada = false;
            if (t.Iniciada() && DocumentoDevido_Limpar(t.Query(), e.Venda.Pedido, marcada))
                t.Confirmar();
        }
        return true;
    } catch (const EDatabaseError& erro) {
        if (!erro.ConexaoPerdida())
            throw;
        // The link went in the document's step: the sale is saved and still owes its document, which the resend
        // issues once the server answers again. The till goes on.
        nfe::NFeMensagens().Erro(pForm, core::Erro_Traduzir(erro.what()), core::cCaixaPadrao);
        return false;
    }
}

namespace {

bool NFCeRoad_NFCe(TForm* pForm, TNFCeEmissao& e, std::string& pRecibo, shell::TFrmVenda_CpfNaNota& pCpfNaNota)
{
    e.Numero.clear();
    e.ArqDFePdf.clear();
    e.NFeChave.clear();
    e.Recusada = false;
    if (e.NFe)
        return NFCeRoad_NFe(pForm, e, pRecibo);
    nfe::TNFeServico* host = nfe::NFeServico();
    if (!host || !shell::DMMaster)
        return false;
    nfe::TNFeTelaForm tela(pForm);
    TNFCeFimComum fim;
    nfe::TAcbr_NFe& c = *fim.comp;

    std::string numero = Trim(e.NumNota);
    if (core::StrParaInteiroPadrao(numero, 0) <= 0) {
        // Noted on the sale's mark in the draw's own commit: a number is never drawn without the note, so a road
        // stopped anywhere from here on leaves it to the resend, which issues the document under it.
        const auto anotar = [&](TIBCQuery& q, int n) {
            if (e.Venda.Pedido.empty())
                return true;
            if (!DocumentoDevido_NumeroAnotar(q, e.Venda.Pedido, std::to_string(n), e.Reenvio))
                return false;
            if (e.Sorteado)
                e.Sorteado(std::to_string(n));
            return true;
        };
        if (!fiscal::DmEcf || !fiscal::DmEcf->Gera_Seq_Inc(fiscal::IdNFCe, 1, anotar))
            return false;
        numero = std::to_string(fiscal::DmEcf->vGera_Seq_IncId);
        e.Numero = numero;
    }
    std::string lote;
    for (char ch : numero)
        if (std::isdigit(static_cast<unsigned char>(ch)))
            lote += ch;
    if (Trim(lote).empty()) {
        nfe::NFeMensagens().Erro(pForm, "Número do Lote inválido.", core::cCaixaPadrao);
        return false;
    }
    const std::string loja = e.Venda.Loja.empty() ? shell::vCfg_LOJA : e.Venda.Loja;
    if (!host->NF_Ini(&tela, c.fACBrNFe, c.fDANFe, c.fPrinter, c.fDanfeNFCe, c.fDanfeNFCeForte, loja, nfe::docNFCe,
                      true, true))
        return false;

    TIBCTransaction& venda = shell::DMMaster->IBCTransaction_Venda;
    TIBCQuery& executa = shell::DMMaster->executa;
    e.Venda.ReciboCompactado = pRecibo;
    core::TPerguntasCaixas caixas(pForm);
    e.Venda.CpfIncluir = [&](const std::string& cpf, Currency total) {
        return CpfNaNota_Incluir(caixas, cpf, total, pCpfNaNota, e.Perguntar);
    };
    {
        // The items' figures written back by the builder join this step and are committed with the stored
        // document, in one commit: a document that could not be built or stored leaves neither.
        core::TTransacaoEscopo documento(venda, core::Retendo);
        dfe::TNFe nfe;
        if (!documento.Iniciada() ||
            !(e.Montar ? e.Montar(venda, numero, nfe) : NFCe_Montar(venda, e.Venda, e.Itens, e.Parcelas, numero, nfe)))
            return false;
        // The sale's mark goes with the stored document, in its commit; a resend whose mark another road took
        // issues nothing.
        bool marcada = false;
        if (!DocumentoDevido_Limpar(documento.Query(), e.Venda.Pedido, marcada) || (e.Reenvio && !marcada))
            return false;
        TIBCConnection* conexao = venda.DefaultConnection();
        if (!conexao)
            return false;
        nfe::TDocumentoFiscal fiscal(*conexao, {loja, e.Venda.Pedido}, *c.fACBrNFe);
        fiscal.Montar(std::move(nfe));
        fiscal.Assinar();
        // Its commit takes the figures along: the step is left with nothing pending.
        if (!fiscal.Guardar(venda, "5102", nfe::tpXml))
            return false;
        // The send records its answer on the same document.
        host->NotaDefinir(fiscal.Nota());
    }

    const nfe::TNFeImpressao impressao =
        shell::vCfg_NFePrint_Drive != 0 ? nfe::NFePrintSimplificado : nfe::NFePrintA4;
    core::TTransacaoEscopo::Manter(venda);
    // A send that fails leaves the stored document for the contingency resend.
    const bool enviada =
        host->Enviar(&tela, *c.fACBrNFe, c.fDANFe, c.fPrinter, c.fDanfeNFCe, c.fDanfeNFCeForte, executa, venda,
                     e.Venda.Pedido, loja, 1, lote, shell::vCfg_NFePrint_Drive == 0 && !e.Reenvio, true, false, false,
                     impressao);
    {
        // What a failed recording left in the sale transaction is kept; a recorded answer was committed already.
        core::TTransacaoEscopo t(venda, core::Retendo);
        if (t.Iniciada()) {
            if (e.RecusadaNaoEmitida)
                e.Recusada = NFCe_RecusadaGravada(t.Query(), e.Venda.Pedido, numero);
            t.Confirmar();
        }
    }
    if (e.Recusada && e.RecusadaNaoEmitida) {
        const bool bloqueada = core::vEntradaBloqueada;
        core::Entrada_Bloquear(false);
        nfe::NFeMensagens().Erro(pForm, "NFC-e não autorizada.\r\n" + host->vXmlStatus, core::cCaixaPadrao);
        core::Entrada_Bloquear(bloqueada);
        return false;
    }
    if (!enviada && !e.Reenvio) {
        // The print question with the input free; the block as it was afterwards.
        const bool bloqueada = core::vEntradaBloqueada;
        core::Entrada_Bloquear(false);
        struct TBloqueioRepor {
            bool b;
            ~TBloqueioRepor() { core::Entrada_Bloquear(b); }
        } repor{bloqueada};
        if (host->Enviar_ImprimirNFCe(&tela))
            host->NF_Imprimir(&tela, *c.fACBrNFe, c.fDANFe, c.fPrinter, c.fDanfeNFCe, c.fDanfeNFCeForte, loja, false,
                              false, impressao, 3);
    }

    nfe::TACBrNFeDANFE* danfe = c.fACBrNFe->DANFE;
    c.fACBrNFe->DANFE = c.fDanfeNFCeForte;
    try {
        host->NF_PdfGerar(*c.fACBrNFe, "", e.ArqDFePdf);
    } catch (...) {
        c.fACBrNFe->DANFE = danfe;
        throw;
    }
    c.fACBrNFe->DANFE = danfe;
    e.NFeChave = nfe::NFeConv_Chave(*c.fACBrNFe);
    if (!e.Reenvio)
        fiscal::NFCePrint_AbrirGaveta(pForm, loja);
    host->NF_Ini(&tela, c.fACBrNFe, c.fDANFe, c.fPrinter, c.fDanfeNFCe, c.fDanfeNFCeForte, loja, nfe::docLimpar, false,
                 false);
    return true;
}

} // namespace

} // namespace fechamento
