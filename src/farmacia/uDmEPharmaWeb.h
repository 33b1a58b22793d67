// uDmEPharmaWeb.h - benefit program data module; one instance, made by the program block at start and kept to the end.
//
// The program's plug-in reads requests in its folder's "\Env" and answers in its "\Rec" (station setting
// "EPharma_Pasta", "C:\e-PharmaPlugin" unless set); the system archives every request and answer under
// "C:\Mervan\ePharma". A sale without a query passes every step at once and writes nothing.
#pragma once
#include "farmacia/uConvenioComum.h"
#include "farmacia/uConvenioTroca.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/vcl/Forms.h"
#include <string>
#include <vector>

namespace farmacia {

// The operations, each its file: the name followed by ".Txt".
enum TePharma_Transasao { ePhConsulta04, ePhVenda03, ePhFechamento10_20 };

class TDmEPharmaWeb : public TDmConvenioPreAuto {
public:
    explicit TDmEPharmaWeb(TComponent* AOwner);
    ~TDmEPharmaWeb() override;

    // Whether the plug-in's folder exists; without it the button and the administration entry stay hidden.
    bool ePharmaExiste() const;
    // The plug-in's folder (Windows path).
    static std::string Pasta();
    // The file of the operation: "ePhConsulta04.Txt" ...
    static std::string Arquivo(TePharma_Transasao pOperacao);
    // The exchange of the operation: the plug-in's "\Env" and "\Rec", the archive copies named after the moment.
    static TConvenioTroca Troca(TePharma_Transasao pOperacao);

    // Sends the sale of the query with the order, the fiscal coupon and the NFC-e key; true at once without a
    // query.
    bool Venda(TForm* pChamadoPeloForm, const std::string& pPedido, const std::string& pNumCupom,
               const std::string& pNFCe_Chave);
    // Prints the program's receipt of the sale; true at once without a query.
    bool VendaPrintCupom(TForm* pChamadoPeloForm, const std::string& pNumDoDocumentoFiscal,
                         const std::string& pNFCe_Chav);
    // The day closing sent to the plug-in; true when every line of its answer says "OK".
    bool FechamentoDoDia(TForm* pChamadoPeloForm);
    // The administration functions of the plug-in; without it, the user is told so.
    void Adm_Abrir(TForm* pChamadoPeloForm);
    // The answers of the query, the sale and the closing removed; true when all three are gone.
    bool RespostaApagaPendente();

    // The sale's identifiers, from Venda to the next Iniciar.
    std::string vConv_Pedido, vConv_NFCe_Chav, vConv_NumDocFiscal;
    int vNumPdv = 0;

protected:
    bool IniciarPrograma() override;

private:
    // The answer's lines checked against the request's sequence and function; false, said why, at the first that
    // fails.
    bool RespostaConfere(TForm* pChamadoPeloForm, const std::vector<std::string>& pLinhas, const std::string& pSeq,
                         const std::string& pFuncao);
};

extern TDmEPharmaWeb* DmEPharmaWeb;

} // namespace farmacia
