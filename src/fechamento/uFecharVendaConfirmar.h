// uFecharVendaConfirmar.h - the rules of the closing's OK: the checks before anything is written, each answering
// the message to show and the field to focus, and the road the sale takes once saved. No widget and no box: the
// form reads its controls into these values, shows the answer and calls the save.
#pragma once
#include "cadastros/Biblioteca.Classes.Cond01.Variaveis.h"
#include "core/bibliotecaMoldura.h"
#include "fechamento/uFecharVendaAbertura.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/sistema/Currency.h"
#include <string>
#include <vector>

namespace fechamento {

// A check that failed: its message, box size and kind, and the field that takes the focus.
struct TFecharVendaAviso {
    bool Falhou = false;
    std::string Texto;
    core::TCaixa Caixa = core::cCaixaPadrao;
    TFecharVendaCampo Foco = fcNenhum;
    bool Erro = false;  // an error box, else information
    explicit operator bool() const { return Falhou; }
};
TFecharVendaAviso Aviso(const std::string& pTexto, core::TCaixa pCaixa, TFecharVendaCampo pFoco = fcNenhum,
                        bool pErro = false);

// A sale without the customer's CPF or CNPJ may reach this net total in the store's state.
Currency Confirmar_LimiteSemCpf(const std::string& pUF);

// The customer's identity against the net total: a CNPJ (more than 13 digits) goes through the NF-e recipient
// check, a CPF passes, none is held to the state's cap.
enum TFecharVendaIdentidade { fiSegue, fiConferirDestinatario };
TFecharVendaIdentidade Confirmar_ClienteIdentidade(const std::string& pCnpjCpf, Currency pLiquido,
                                                   const std::string& pUFLoja, TFecharVendaAviso& pAviso);

// The checks that follow the customer's identity, in their order.
struct TFecharVendaPreChecagem {
    bool OKJaClicado = false;              // the sale of this opening was already saved
    Currency CreditoTrocaDocumento;        // return credit used as a payment document
    bool ExisteDocumentoTroca = false;
    Currency Liquido;
    Currency VlConcedidoAuto;              // granted credit applied automatically
    int TpDocEscolhido = 0;
};
TFecharVendaAviso Confirmar_PreChecagens(const TFecharVendaPreChecagem& c);

// The loyalty bonus by product after the sale's discount.
struct TFecharVendaBonus {
    bool FidelidadeCnpjCpf = false, SemBonusComDesconto = false;
    bool ClienteTemCnpjCpfOuFone = false;
    Currency Desconto, Bruto, Liquido, BonusPorProduto;
};
Currency Confirmar_BonusLiquido(const TFecharVendaBonus& b);

// Installments are written unless a rental hand-over closes an existing order.
bool Confirmar_ParcelasNecessarias(const std::string& pTipoTela, bool pPedi01IsEmpty);

// The chosen document against the station and the condition.
struct TFecharVendaDocumentoChecagem {
    std::string Descricao;
    int TpDoc = 0;
    int TipoTef = 0;          // station setting TIPO_TEF
    bool ACBrTipoTEF = false;  // the TEF component has a type
    cadastros::TCond01_PagtoTipo PagtoTipo = cadastros::cptOutro;
    Currency CreditoTrocaDocumento;
    bool CrediarioPodeVender = true;
    std::string CrediarioCamposEmBranco;
};
TFecharVendaAviso Confirmar_Documento(const TFecharVendaDocumentoChecagem& c);

// Open consignments of the customer (type 'K' not closed), leaving out pPedidoDevolvendo.
int Confirmar_ConsignacoesAbertas(TIBCQuery& pQuery, const std::string& pCodClie,
                                  const std::string& pPedidoDevolvendo);
TFecharVendaAviso Confirmar_ConsignacaoAviso(int pAbertas);

// The sale goes down its road once saved, unless it is a quote or a distributor's pre-sale whose installments
// were not confirmed (a consignment always goes on).
bool Confirmar_SegueAposGravar(bool pParcelasConfirmadas, bool pDistribuidor, bool pConsignado,
                               const std::string& pTipoTelaChamador);

// The installments' totals by TP_DOC are all granted credit (TP_DOC 11): the sale has no fiscal document.
bool Confirmar_SoPermuta(const std::vector<std::string>& pTpDoc, const std::vector<Currency>& pValor,
                         Currency pTotal);

// Where the saved sale goes: the fiscal printer's coupon, or the document road (NFC-e, SAT, NFS-e or none).
enum TFecharVendaCaminho { fcmEcf, fcmDocumento };
TFecharVendaCaminho Confirmar_Caminho(bool pPossuiIF, const std::string& pTipoTela, bool pConsignado,
                                      bool pValeSemCupom);

// The fiscal document of a till sale on the document road.
enum TFecharVendaDocumentoFiscal { fdfNenhum, fdfNFSe, fdfNFCe, fdfSAT };
TFecharVendaDocumentoFiscal Confirmar_DocumentoFiscal(bool pAutoEscola, bool pNFCe, bool pSAT);

// The coupon's closing lines: customer (the consumer only with a CPF/CNPJ) and seller.
std::string Confirmar_MsgECF(const std::string& pCodClie, const std::string& pNome, const std::string& pCnpjCpf,
                             const std::string& pVendedor, const std::string& pVendedorNome);

// The after-sale message from its template: "<avaliacao>", "<vendedorNome>", "<clienteNome>".
std::string WhatsAppPosVenda_Texto(const std::string& pModelo, const std::string& pPedido,
                                   const std::string& pCnpjLoja, const std::string& pVendedorNome,
                                   const std::string& pClienteNome);

// The message of a lost PAF-ECF registration file.
std::string Confirmar_PafEcfPerdidoTexto(const std::string& pFone);

} // namespace fechamento
