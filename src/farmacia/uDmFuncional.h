// uDmFuncional.h - benefit program data module; one instance, made by the program block at start and kept to the end.
//
// The program's authorisation is read from its client's daily log, "IFV" + the day as ddmmyy + ".txt" in the client's
// log folder (station setting "Funcional_Pasta", "C:\micronet\log" unless set); a matched authorisation is the
// state in vRealizada and the amounts (ConsultaFeita). A sale without one passes every step at once.
#pragma once
#include "plataforma/dados/memoria.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/vcl/Forms.h"
#include <string>
#include <vector>

namespace farmacia {

// One authorisation of the client's log: the card, the number, the amounts and at most ten items.
struct TFuncionalItem {
    std::string Ean;  // as written (13 characters)
    Currency PrecoBruto, Preco;
    int Qtdade = 0;
    std::string Status;
};
struct TFuncionalAutorizacao {
    std::string Cartao;  // untrimmed
    int Autorizacao = 0;
    Currency Total, Desconto, ValorVista, ValorSubsidio, Saldo;
    std::vector<TFuncionalItem> Itens;
};
inline constexpr int cFuncionalItens = 10;

// The authorisation number of a log line (0 when it is not a number).
int Funcional_LinhaAutorizacao(const std::string& pLinha);
// The whole line read; false, with the conversion error in pErro, when an amount or a quantity is not a number.
bool Funcional_LinhaLer(const std::string& pLinha, TFuncionalAutorizacao& pAutorizacao, std::string& pErro);

class TDmFuncional : public TDataModule {
public:
    explicit TDmFuncional(TComponent* AOwner);
    ~TDmFuncional() override;

    TClientDataSet cdsConsulta;      // Cartao, Documento and the money of the authorisation
    TClientDataSet cdsConsultaItem;  // items authorised
    TClientDataSet cdsVenda;         // answer header of the sale
    TClientDataSet cdsVendaItem;     // items of the sale (VendaItem_Add): Preco, PrecoBruto, PrecoLiquido

    // Empties the authorisation and the sale for a new sale; true.
    bool Iniciar(TForm* pChamadoPeloForm);
    bool IniciarConsulta();
    bool IniciarVenda();
    // True when the authorisation of this sale was matched; with pShowMessage it then says so.
    bool ConsultaFeita(TForm* pChamadoPeloForm, bool pShowMessage);
    // Today's log searched for the number typed on the screen, refused when a sale of the store already holds
    // it; true with the amounts in the module and the items, as the store's products, in cdsConsultaItem. False
    // without a word when there is no log or the number is not in it.
    bool AbrirPreAuto(TForm* pChamadoPeloForm, TDataSet& pQuery);
    // Appends an item (the quantity in whole units; pPmc as PrecoBruto, pPrecoDeVenda as PrecoLiquido); no
    // totals are kept. True, or false for an item without product and grade.
    bool VendaItem_Add(TForm* pChamadoPeloForm, const std::string& pCodProd, const std::string& pNumero,
                       const std::string& pEan, const std::string& pUnd, double pQtdade, Currency pPmc,
                       Currency pPrecoDeVenda);

    // Prints the two copies of the program's receipt on a station of NFC-e or SAT, asked again until the cashier
    // says they came out; true at once without an authorisation and on other stations.
    bool VendaPrintCupom(TForm* pChamadoPeloForm, TDataSet& pQuery, const std::string& pNumDoDocumentoFiscal);
    // The client's log folder and the log of a day (Windows paths).
    static std::string Pasta();
    static std::string ArquivoDoDia(TDateTime pDia);

    Currency getValorVista() const { return vValorVista; }
    Currency getValorCartao() const { return vValorCartao; }
    const std::string& getDocumento() const { return vDocumento; }

    // The authorisation number padded with "0" to 7 digits.
    static std::string Formata_Documento(int pDocumento);
    // "Fcl" and the padded number, vDocumento padded for 0: the value an order's FONE keeps.
    std::string DbValue_Documento(int pDocumento) const;

    // The two copies of the receipt (the customer's and the store's), pLargura characters wide.
    std::vector<std::string> ComprovanteUsuario(int pLargura) const;
    std::vector<std::string> ComprovanteCredenciado(int pLargura);

    // The matched authorisation; vValorCartao is the part the program pays.
    bool vRealizada = false;
    std::string vCartao;
    std::string vDocumento;  // the 7-digit authorisation
    Currency vTotal, vDesconto, vTotalLiq, vValorVista, vValorCartao;

private:
    bool AbrirPreAutoPassos(TForm* pChamadoPeloForm, TDataSet& pQuery);
    bool VendaPrintCupomPassos(TForm* pChamadoPeloForm);
    // The copies' common lines: the card to the amounts in words.
    void ComprovanteMeio(std::vector<std::string>& pLinhas) const;
};

extern TDmFuncional* DmFuncional;

} // namespace farmacia
