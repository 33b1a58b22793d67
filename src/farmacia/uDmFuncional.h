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

namespace farmacia {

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
    // The authorisation screen over the calling form; true when one was opened (none yet, as above).
    bool AbrirPreAuto(TForm* pChamadoPeloForm, TDataSet& pQuery);
    // Appends an item (the quantity in whole units; pPmc as PrecoBruto, pPrecoDeVenda as PrecoLiquido); no
    // totals are kept. True, or false for an item without product and grade.
    bool VendaItem_Add(TForm* pChamadoPeloForm, const std::string& pCodProd, const std::string& pNumero,
                       const std::string& pEan, const std::string& pUnd, double pQtdade, Currency pPmc,
                       Currency pPrecoDeVenda);

    // Prints the program's receipt of the sale; true at once without an authorisation.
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

    // The matched authorisation; vValorCartao is the part the program pays.
    bool vRealizada = false;
    std::string vDocumento;  // the 7-digit authorisation
    Currency vValorVista, vValorCartao;
};

extern TDmFuncional* DmFuncional;

} // namespace farmacia
