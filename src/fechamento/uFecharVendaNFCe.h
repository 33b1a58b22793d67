// uFecharVendaNFCe.h - the fiscal document of a saved till sale on an NFC-e station: an NF-e for a company customer
// (the order-to-NF-e integration), else an NFC-e numbered, built, stored in the sale transaction, sent, printed,
// its PDF written and its key kept; the store's pending contingency count refreshed on every way out. And the
// CPF-on-the-document decision shared with the CF-e.
#pragma once
#include "core/bibliotecaPerguntas.h"
#include "fechamento/uFecharVendaNFCeConteudo.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/vcl/Forms.h"
#include "shell/uDmPedido.h"
#include <functional>
#include <string>
#include <vector>

namespace fechamento {

// The customer's stored document (CNPJ, else CPF, trimmed) makes the sale an NF-e on an NFC-e station: 14
// characters exactly.
bool NFCeGravar_NFePrint(bool pNFCe, const std::string& pCnpjCpf);
// ... and the customer of another UF than the store's.
bool VendaParaForaDoEstado(bool pNFCe, const std::string& pCnpjCpf, const std::string& pUFCliente,
                           const std::string& pUFLoja);

// The question "Deseja colocar o\r\n\"CPF\" na nota?"; true for yes.
using TNFCePergunta = std::function<bool(TForm* pForm, const std::string& pTexto)>;
// Whether a person's CPF goes on the document: none without a CPF; always from R$ 9,999.99; else the answer
// kept in pCpfNaNota, asked once (pPerguntar, else pPerguntas) and stored there.
bool CpfNaNota_Incluir(core::TPerguntas& pPerguntas, const std::string& pCpf, Currency pTotal,
                       shell::TFrmVenda_CpfNaNota& pCpfNaNota, const TNFCePergunta& pPerguntar);

// What the road needs of the closing and gives back.
struct TNFCeEmissao {
    TNFCeVenda Venda;               // Venda.CpfIncluir is set by the road
    std::vector<TNFCeItem> Itens;
    std::vector<TNFCeParcela> Parcelas;
    std::string NumNota;            // a positive number is used as it is; otherwise one is drawn
    bool NFe = false;               // NFCeGravar_NFePrint of the sale
    TNFCePergunta Perguntar;        // the CPF question (the core confirmation box when unset)
    // A closing's own builder in place of NFCe_Montar (same contract, the number given).
    std::function<bool(TIBCTransaction& pTransacao, const std::string& pNumero, dfe::TNFe& pNFe)> Montar;
    // A document the authority answered with a refusal is told on the form and answers false; only a send that
    // got no answer stays stored for the resend.
    bool RecusadaNaoEmitida = false;
    // The document of a saved sale issued by the resend: only while the sale's mark is there (no other road
    // issued it); no print question for one left to the contingency resend, no drawer. An authorised one prints
    // as every send prints it (never in the follow-up program).
    bool Reenvio = false;
    // Told the number drawn inside the draw's own transaction, noted on the sale's mark, before its commit.
    std::function<void(const std::string& pNumero)> Sorteado;
    // Given back.
    std::string Numero;             // the number drawn (empty when NumNota was used)
    std::string ArqDFePdf, NFeChave;
    bool Recusada = false;          // the authority refused the document
};

// The document of a driving-school sale: outside "DF" only the notice "Falta fazer NFSe, para esse caso!" (through
// pPerguntas) and true;
// in "DF" an NF-e (model 55) of the order through the integration, true when it was issued. False when the
// recipient, the note's number or row or the NF-e failed. The resolver's switches are back to both models and the
// two forms made for the call released on every way out.
bool FecharVendaNFSe_Gravar(core::TPerguntas& pPerguntas, TForm* pChamadoPeloForm, const std::string& pPedido,
                            const std::string& pCodClie, const std::string& pLoja, const std::string& pUFLoja);
// The NF-e (model 55) of an order already saved, on the integration's forms (made for the call when missing and then
// released; the resolver on model 55 only while it runs): the recipient pCodClie checked, the note's number and
// NOTA01 row given, the document built, sent and recorded for store pLoja, the DANFE printed with pImprimir, and
// with pPendentesAtualizar the host's pending count read again. True only when the document was issued.
bool FecharVenda_NFeDoPedido(TForm* pChamadoPeloForm, const std::string& pPedido, const std::string& pCodClie,
                             const std::string& pLoja, bool pImprimir, bool pPendentesAtualizar);

// The document of the saved sale; true when it was stored (sent or not). The items' figures written back by the
// build and the stored document are committed together, once. False, nothing stored or sent and no figure
// written back, when the number, the component's setup, the build or the store failed; on the NF-e road when
// the item taxes, the recipient, the note's number or row or the integration failed.
bool FecharVendaNFCe_Gravar(TForm* pChamadoPeloForm, TNFCeEmissao& pEmissao, std::string& pReciboCompactado,
                            shell::TFrmVenda_CpfNaNota& pCpfNaNota);

} // namespace fechamento
