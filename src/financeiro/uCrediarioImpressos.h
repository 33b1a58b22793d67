// uCrediarioImpressos.h - the documents of a store-credit sale as plain data: the lines of the open-balance
// receipt and of the credit receipt, their printing, the carnet report and the contract's tag list.
#pragma once
#include "core/bibliotecaArray.h"
#include "plataforma/relatorios/QuickRep.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/vcl/Forms.h"
#include <string>
#include <vector>

class TDataSet;

namespace financeiro {

// The sale as the screen's list row holds it.
struct TCrediarioVenda {
    std::string Pedido, Loja, CodClie, Nome, Cpf, RG, Cep, Ende, Bairro, Cidade, UF;
    TDateTime Data = 0;
    Currency Limite, VlVenda, VlParc;
    double Taxa = 0;
};

struct TCrediarioParcela {
    std::string Pedido, Parcela;
    TDateTime Dta_Venci = 0;
    Currency Vl_Devi;
};

struct TCrediarioItem {
    std::string CodProd, Numero, Descr, Tipo;
    double Qtdade = 0, Preco = 0;
};

// Receipt width: the receipt printer's columns, 48 on a station without one.
int Crediario_LarguraRecibo(TForm* pForm);
// A row of the open-balance receipt: order (10, left), blank and instalment (5, left), blank, due date and blank
// (11, right), blank and amount (8, right). An amount longer than its column widens the row instead of losing
// its leading digits.
std::string Crediario_LinhaSaldo(const std::string& pPedido, const std::string& pParcela, const std::string& pData,
                                 const std::string& pValor);
// The open-balance receipt of the customer: every unpaid instalment given and their total.
std::vector<std::string> Crediario_LinhasSaldoEmAberto(TForm* pForm, const std::string& pNome, const std::string& pCpf,
                                                       const std::vector<TCrediarioParcela>& pPendentes, int pLargura);
// The credit receipt of the sale; pTotal the amount of all its store-credit instalments.
std::vector<std::string> Crediario_LinhasCupom(TForm* pForm, const TCrediarioVenda& pVenda, Currency pTotal,
                                               int pLargura);
// The lines on the receipt printer (NFC-e or SAT station, 3 attempts) or as a management report on the fiscal
// printer; true when the printing routine printed them.
bool Crediario_ImprimirRecibo(TForm* pForm, const std::vector<std::string>& pLinhas);

// The carnet's instruction: empty for a rate of 0 or less.
std::string Crediario_InstrucaoCarne(double pTaxa);
// The contract's tags in the order they are replaced; pItens are the sale's items in loaded order (only those of
// kind "1" are listed), pParcelas all its store-credit instalments.
core::TDynamicStringArray Crediario_TagsContrato(const TCrediarioVenda& pVenda, Currency pCreditoAberto,
                                           const std::vector<TCrediarioItem>& pItens,
                                           const std::vector<TCrediarioParcela>& pParcelas);
// The template of the contract.
inline constexpr const char* cCrediarioContrato = "C:\\Mervan\\ContratoCrediario.docx";

// The carnet: Letter, portrait, 10 mm margins, one payment form (stub and main part) per row of the instalment
// dataset given, the sale's data taken from the venda set before printing.
class TQrCarneCrediario : public TQuickRep {
public:
    explicit TQrCarneCrediario(TComponent* AOwner);
    // The instalments to print (fields Pedido, Parcela, Dta_Venci, Vl_Devi) and the sale they belong to.
    void Preparar(TDataSet* pParcelas, const TCrediarioVenda& pVenda);

    TQRBand* DetailBand1;
    TQRLabel *qrlReciboTitulo, *qrlReciboContrato, *qrlReciboVencimento, *qrlReciboParcela, *qrlReciboValor;
    TQRLabel *qrlFantasia, *qrlVencimento, *qrlCedente, *qrlValor, *qrlContrato, *qrlEmissao, *qrlParcela,
        *qrlInstrucoes, *qrlSacado;
    TQRImage* qrImgCodBarra;

private:
    void DetailBand1BeforePrint(TQRCustomBand* Sender, bool& PrintBand);
    TCrediarioVenda m_venda;
};

} // namespace financeiro
