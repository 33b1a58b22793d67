// uFecharVendaEmissao.h - the fiscal document of the full closing's saved sale on values: the items, installments
// and fields the screen read once the payments were taken, and the order the save drew (the model's
// Cabecalho.Pedido, handed on as Venda.Pedido to the NOTA01 row). The model calls it itself; the answers go back
// into its OK state.
#pragma once
#include "fechamento/uFecharVendaConfirmar.h"
#include "fechamento/uFecharVendaNFCe.h"
#include "fechamento/uFecharVendaNFCeConteudo.h"
#include "fechamento/uFecharVendaSAT.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/vcl/Forms.h"
#include "shell/uDmPedido.h"
#include <string>
#include <vector>

namespace fechamento {

// What the document takes of the screen.
struct TFecharVendaEmissaoDados {
    TForm* Dono = nullptr;                 // the screen the document's boxes belong to (none: the active window)
    TNFCeVenda Venda;                      // the closing's fields; Venda.Pedido is the saved order
    std::vector<TNFCeItem> Itens;          // the sale's items in the coupon layout
    std::vector<TNFCeParcela> Parcelas;    // its installments with the card answers of the payments
    std::vector<Currency> PrecosGravados;  // each item row's unit price as the save wrote it (none: the items')
    bool NFe = false;                      // a company customer's NF-e on an NFC-e station
    shell::TFrmVenda_CpfNaNota* CpfNaNota = nullptr;  // the cashier's CPF answer kept for the sale
};

// The answers of the document the closing keeps.
struct TFecharVendaEmissaoRespostas {
    std::string& Numero;     // the number drawn for an NFC-e (the sale's fiscal document number)
    std::string& ArqDFePdf;  // its PDF, or the CF-e's extract
    std::string& NFeChave;
};

// The NFC-e (an NF-e for a company customer) of the saved sale; pNumNota a number given, else one is drawn.
bool NFCe_Gravar(const TFecharVendaEmissaoDados& d, const std::string& pNumNota, std::string& pReciboCompactado,
                 TFecharVendaEmissaoRespostas pRespostas);
// The CF-e of the saved sale.
bool SAT_Gravar(const TFecharVendaEmissaoDados& d, std::string& pReciboCompactado, std::string& pArqDFePdf);
// The driving-school sale's document of the saved order (FecharVendaNFSe_Gravar) for the station's store.
bool NFSe_Gravar(const TFecharVendaEmissaoDados& d);

// The document pDocumento of the saved sale; true when it was issued (or none was due).
bool FecharVenda_DocumentoEmitir(TFecharVendaDocumentoFiscal pDocumento, const TFecharVendaEmissaoDados& d,
                                 std::string& pReciboCompactado, TFecharVendaEmissaoRespostas pRespostas);

} // namespace fechamento
