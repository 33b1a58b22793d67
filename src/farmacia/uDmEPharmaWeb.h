// uDmEPharmaWeb.h - benefit program data module; one instance, made by the program block at start and kept to the end.
//
// The program's plug-in reads requests in its folder's "\Env" and answers in its "\Rec" (station setting
// "EPharma_Pasta", "C:\e-PharmaPlugin" unless set); the system archives every request and answer under
// "C:\Mervan\ePharma". A sale without a query passes every step at once and writes nothing. The authorisation
// typed goes only into the request files and the order's complement rows.
#pragma once
#include "farmacia/uConvenioComum.h"
#include "farmacia/uConvenioTroca.h"
#include "farmacia/uEPharmaArquivos.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/vcl/Forms.h"
#include <string>
#include <vector>

namespace farmacia {

class TDmEPharmaWeb : public TDmConvenioPreAuto, public TEPharmaResposta {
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

    // The cashier types the pre-authorisation on the screen and the plug-in is asked for it; true when it
    // authorised items the store knows, then in CdsConsultaItem. On false the module is started again.
    bool AbrirPreAuto(TForm* pChamadoPeloForm, TDataSet& pQuery);
    // The answer row of the query appended to CdsConsulta.
    bool CdsConsulta_Add();
    // The answered items turned into rows of CdsConsultaItem (product by barcode, price chosen); false, said
    // why, for a barcode the store does not know.
    bool CdsProdutos_Add(TForm* pChamadoPeloForm);
    // Sends the sale of the query with the order, the fiscal coupon and the NFC-e key; true at once without a
    // query. An accepted sale keeps the authorisation and the NSU with the order (Pedi01_Cpl).
    bool Venda(TForm* pChamadoPeloForm, const std::string& pPedido, const std::string& pNumCupom,
               const std::string& pNFCe_Chave);
    // Prints the program's receipt of the sale (two copies); true whatever the printing did, and at once
    // without a query.
    bool VendaPrintCupom(TForm* pChamadoPeloForm, const std::string& pNumDoDocumentoFiscal,
                         const std::string& pNFCe_Chav);
    // The day closing sent to the plug-in; true when every line of its answer says "OK".
    bool FechamentoDoDia(TForm* pChamadoPeloForm);
    // The administration screen (price list, day closing) over the calling form.
    void Adm_Abrir(TForm* pChamadoPeloForm);
    // The price list for the plug-in; true when it was written.
    bool TabelaDePrecos_Gerar(TForm* pChamadoPeloForm, bool pGravarTabelaApenasUmaVezPorDia);

    // The operation's answer removed; true when it is gone.
    bool RespostaApaga(TePharma_Transasao pOperacao);
    // The answers of the query, the sale and the closing removed; true when all three are gone.
    bool RespostaApagaPendente();
    // True when the operation's answer came in time.
    bool RespostaAguarda(TePharma_Transasao pOperacao);
    // Reads the operation's answer (its copy archived), checks it against the request and fills the answer
    // variables and, for a query, the tables; a sale's complement rows are written. False, said why, otherwise.
    bool RespostaLe(TForm* pChamadoPeloForm, TePharma_Transasao pOperacao);

    // The request's fields.
    std::string vConv_Seq, vConv_Funcao, vConv_Func_Det, vConv_Tipo, vAutorizacao;
    // The sale's identifiers, from Venda to the next Iniciar.
    std::string vNumPdv, vConv_Pedido, vConv_NumDocFiscal, vConv_NFCe_Chav;
    int vTabelaDePrecos_Gerar_Count = 0;

protected:
    bool IniciarPrograma() override;

private:
    bool AbrirPreAutoPassos(TForm* pChamadoPeloForm);
    bool VendaPassos(TForm* pChamadoPeloForm);
    bool VendaPrintCupomPassos(TForm* pChamadoPeloForm);
    bool FechamentoDoDiaPassos(TForm* pChamadoPeloForm);
    // The request written for the plug-in, the answer waited for and read.
    bool Trocar(TForm* pChamadoPeloForm, TePharma_Transasao pOperacao, const std::vector<std::string>& pLinhas);
    // A new ePharma number in vConv_Seq; false, said why, when the counter failed.
    bool SequenciaNova(TForm* pChamadoPeloForm);
    // The authorisation and the NSU kept with the order, tried twice; after a second failure the cashier is told
    // both values. The sale stays accepted either way.
    void ComplementoGravar(TForm* pChamadoPeloForm);
};

extern TDmEPharmaWeb* DmEPharmaWeb;

} // namespace farmacia
