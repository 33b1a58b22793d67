// uFrmEncomendasJux_RelLocacao.h - the two printouts of a rental order: the contract "CONTRATO DE LOCAÇÃO" (the
// parties, place and time, the rented goods, the payment and the clauses) and the delivery inspection term
// "Termo de Vistoria de Entrega". The form is never shown: the two unit routines create it for one call.
#pragma once
#include "plataforma/dados/ibc.h"
#include "plataforma/relatorios/QuickRep.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/vcl/Forms.h"
#include <initializer_list>
#include <memory>
#include <string>

namespace encomendas {

// The error when the order cannot be read.
inline constexpr const char* cRelLocacao_MsgSemDados = "Não foi encontrado informações para esse filtro, verifique!";

// The customer's document: the CNPJ when the CGC holds digits, else the CPF, formatted.
std::string RelLocacao_CnpjCpf(const std::string& pCgc, const std::string& pCpf);
// With a CNPJ the state registration without punctuation, else the identity number as stored.
std::string RelLocacao_InscrRG(const std::string& pCgc, const std::string& pInscr, const std::string& pIdent);
// The phones formatted, the empty ones left out, joined by "  /  "; the fax after "Fax: ".
std::string RelLocacao_Telefones(const std::string& pTele, const std::string& pTele2, const std::string& pTele3,
                                 const std::string& pFax);
// "dd/mm/yyyy" while unpaid, else "PAGAMENTO EFETUADO EM: dd/mm/yyyy".
std::string RelLocacao_Vencimento(TDateTime pVenci, TDateTime pPagto);
// The deposit clause with the deposit (the items' deposit totals) merged in.
std::string RelLocacao_TextoCaucao(Currency pCaucao);
// The term's opening declaration: the contract's number and the rental period (dates as "dd/mm/yyyy").
std::string RelLocacao_TermoDeclara(const std::string& pPedido, const std::string& pDtaProc,
                                    const std::string& pDtaProducao);
// The term's closing declaration with the contract's number and the signature lines.
std::string RelLocacao_DeclaroQueConferi(const std::string& pPedido);

class TFrmEncomendasJux_RelLocacao : public TForm {
public:
    explicit TFrmEncomendasJux_RelLocacao(TComponent* AOwner);
    ~TFrmEncomendasJux_RelLocacao() override;

    // The order with its store, customer and seller; its items; its installments. Open after AbrirDados.
    std::unique_ptr<TIBCQuery> QryPedi01, QryMovi01, QryRece01;
    // The kept statements, each with the marker "/*Filtro*/" where the order's condition goes.
    std::string vQryInicial_QryPedi01, vQryInicial_QryMovi01, vQryInicial_QryRece01;

    // The contract: four reports joined; the inspection term.
    TQuickRep *QuickRep1, *QuickRep2, *QuickRep3, *QuickRep4, *QuickRepVistoria;
    TQRCompositeReport* QRCompositeReportContrato;
    // The labels whose text the order's data makes (PreencherContrato, PreencherTermo) and the fixed paragraphs.
    TQRLabel *QRLblNr = nullptr, *QRLbl_Emitido = nullptr, *QRLblPeriodo = nullptr, *QRLbl4_Texto = nullptr,
             *QRLbl4_Atencao = nullptr, *QRLbl6_Texto = nullptr, *QRLbl7_Texto = nullptr, *QRLbl8_Texto = nullptr,
             *QRLbl9_Texto = nullptr, *QRLbl10_Texto = nullptr, *QRLbl10_Data = nullptr,
             *QRLbl_TermVistoriaDeclara = nullptr, *QuickRepVistoria_DeclaroQueConferi = nullptr;

    // Keeps the three statements as designed.
    void FormCreate(TObject* Sender);
    // The contract is QuickRep1 to QuickRep4, in this order.
    void QRCompositeReportContratoAddReports(TObject* Sender);

    // Opens the three queries for the order; false when one failed or the order was not found.
    bool AbrirDados(const std::string& pPedido);
    // The contract in the standard preview; false with the error box when there is nothing to print.
    bool ImprimirContrato(const std::string& pPedido);
    // The term previewed, or sent straight to the printer without pPreview.
    bool ImprimirTermoDeVistoriaDeEntrega(const std::string& pPedido, bool pPreview);

    // Sums over the item rows.
    Currency SomaQtdade() const { return vSomaQtdade; }
    Currency SomaPrecoTotal() const { return vSomaPrecoTotal; }
    Currency SomaPrecoBrutoTotal() const { return vSomaPrecoBrutoTotal; }
    Currency SomaParcelas() const { return vSomaParcelas; }

private:
    // The labels computed from the opened order.
    void PreencherContrato();
    void PreencherTermo();
    void MontarContrato();
    void MontarVistoria();
    void Somar();
    // An item line: product, quantity and the four amounts in the order given.
    void ItensDetalhe(TQRBand* pBanda, std::initializer_list<const char*> pValores);
    // A field of the order's row; empty (0) before the data is opened.
    std::string Pedi01Texto(const char* pCampo) const;
    Currency Pedi01Valor(const char* pCampo) const;
    std::string Pedi01Data(const char* pCampo) const;
    Currency vSomaQtdade, vSomaPrecoTotal, vSomaPrecoBrutoTotal, vSomaParcelas;
};

extern TFrmEncomendasJux_RelLocacao* FrmEncomendasJux_RelLocacao;

// The rental contract of the order, previewed; false when it could not be printed.
bool Locacao_ImprimirContrato(const std::string& pPedido);
// The delivery inspection term of the order, previewed or printed directly.
bool Locacao_ImprimirTermoDeVistoria(const std::string& pPedido, bool pPreview);

} // namespace encomendas
