// uDmVidaLink.h - benefit program data module; one instance, made by the program block at start and kept to the end.
//
// The program is queried after the items. Its client reads requests in the station's folder `VidalinkDiretorio`
// "\Envio" and answers in its "\Resposta"; a sale without a query passes every step at once and writes nothing.
// Requests and answers are fixed-width lines in the Windows code page; the sequence field keeps the last four
// digits of the fiscal printer's counter, written and compared that way.
#pragma once
#include "farmacia/uConvenioComum.h"
#include "farmacia/uConvenioTroca.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/vcl/Forms.h"
#include <string>
#include <vector>

namespace farmacia {

// The client's folders and the exchange's files.
enum TVidaLinkPathType { VlPathPrincipal, VlPathEnvio, VlPathResposta };
enum TVidaLinkNameFile { VlTesteDeAtividade, VlConsulta, VlVenda };

// The four digits of a sequence number in the requests (the counter modulo 10000).
std::string VidaLink_Sequencia(int pSequencia);
// The number typed on the screen, spaces removed; the message when it cannot be queried (empty when it can).
std::string VidaLink_AutorizacaoConferir(std::string& pNumero);

class TDmVidaLink : public TDataModule, public TConvenioSomas {
public:
    explicit TDmVidaLink(TComponent* AOwner);
    ~TDmVidaLink() override;

    TClientDataSet CdsConsulta;      // answer header of the query, with TipoAutorizacao; a row means it was made
    TClientDataSet CdsConsultaItem;  // items authorised: CodProd, Numero, Ean, QTAutorizada and the program's values
    TClientDataSet CdsVenda;         // answer header of the sale confirmation
    TClientDataSet CdsVendaItem;     // items of the sale (VendaItem_Add)
    TClientDataSet CdsVendaCupom;    // the program's receipt lines
    TClientDataSet CdsConciliacao;         // header records of a reconciliation file
    TClientDataSet CdsConciliacaoDetalhe;  // its detail records

    // Empties the query and the sale for a new sale and removes the exchange's old files; true, unless the
    // exchange folder's setting is missing or an old file stays.
    bool Iniciar();
    // Zeroes the totals and empties the sale tables; true.
    bool IniciarVenda();
    bool Finalizar() { return Iniciar(); }
    // True when the program's query of this sale is made; with pShowMessage it then says so.
    bool ConsultaFeita(bool pShowMessage);
    // Tests the client, shows the screen over the calling form and queries the number typed there (the screen
    // again after a failed query); true with the authorised items in CdsConsultaItem, false when cancelled.
    bool AbrirConsulta(TForm* pChamadoPeloForm, TDataSet& pQuery);
    // Appends an item (the quantity in whole units) and adds it to the totals; the screen, if still there, goes.
    // True, or false for an item without product and grade.
    bool VendaItem_Add(TForm* pChamadoPeloForm, const std::string& pCodProd, const std::string& pNumero,
                       const std::string& pEan, double pQtdade, Currency pPmc, Currency pPrecoDeVenda,
                       Currency pPrecoClienteAVista, Currency pPrecoClienteAReceber, Currency pSubsidio,
                       Currency pReembolso, Currency pPercDescontoReposicao, Currency pPercComissaoVidalinkReposicao);

    // True when the answer file of the kind came within the tests.
    bool RespostaAguarda(TVidaLinkPathType pPathType, TVidaLinkNameFile pNameFile);
    // The activity test: true when the client answered it "OK".
    bool TesteDeAtividade();
    // The query of an authorisation: true with the answer in CdsConsulta and its items in CdsConsultaItem; on
    // false the module is started again.
    bool Consulta(TDataSet& pQuery, const std::string& pNumAutoricacao);
    // Sends the sale of CdsVendaItem under the query with the fiscal coupon; true with the receipt in
    // CdsVendaCupom. True at once without a query.
    bool Venda(TForm* pChamadoPeloForm, TDataSet& pQuery, const std::string& pNumCupom);
    // Prints the program's receipt (CdsVendaCupom, COPIAS_TEF copies); true in every case.
    bool VendaPrintCupom(TForm* pChamadoPeloForm);
    // Reads a reconciliation file ("MV" + yymmdd + "." + a numeric extension) into CdsConciliacao and
    // CdsConciliacaoDetalhe; false, said why, for a name out of that form or a file that cannot be read.
    bool ReceberConciliacao(const std::string& pArquivoComPath);

    // A file of the exchange in one of its folders (Windows path), and the exchange of a request: written in the
    // configured folder, moved into "\Envio", answered in "\Resposta".
    static std::string Arquivo(TVidaLinkPathType pPathType, TVidaLinkNameFile pNameFile);
    static TConvenioTroca Troca(TVidaLinkNameFile pNameFile);

    // The query's authorisation kind and number (CdsConsulta's TipoAutorizacao and Autorizao).
    TField& CdsConsultaTipoAutorizacao() { return CdsConsulta.FieldByName("TipoAutorizacao"); }
    TField& CdsConsultaAutorizao() { return CdsConsulta.FieldByName("Autorizao"); }

    // Totals of the items handed over: quantity x PrecoClienteAReceber, and the four of TConvenioSomas.
    Currency vVendaSoma_PrecoClienteAReceber;
    Currency GetVendaSoma_PrecoClienteAReceber() const { return vVendaSoma_PrecoClienteAReceber; }
    Currency GetVendaSoma_PrecoClienteAVista() const { return vVendaSoma_PrecoClienteAVista; }
    Currency getVendaSoma_Subsidio() const { return vVendaSoma_Subsidio; }
    Currency getVendaSoma_TReenbolso() const { return vVendaSoma_TReenbolso; }
    Currency getVendaSoma_PrecoConvVidalink() const { return vVendaSoma_PrecoConvVidalink; }

private:
    // A sequence number drawn for a request; false when the draw failed.
    bool Sequencia(int& pSequencia);
    // The request written in the configured folder and moved into "\Envio"; false, said why, when it could not be.
    bool RequisicaoGravar(TVidaLinkNameFile pNameFile, const std::vector<std::string>& pLinhas);
    // The request sent, the answer waited for and read (its lines as bytes of the code page); false, said why.
    bool Trocar(TVidaLinkNameFile pNameFile, const std::vector<std::string>& pLinhas, std::vector<std::string>& pResposta);
    // The answer's header against the request: sequence, function and "OK"; false, said why.
    bool CabecalhoConferir(const std::string& pLinha, int pSequencia, TVidaLinkNameFile pNameFile,
                           const std::string& pMensagem);
    bool ConsultaPassos(TDataSet& pQuery, const std::string& pNumAutoricacao);
    bool VendaPassos(TForm* pChamadoPeloForm, const std::string& pNumCupom);
};

extern TDmVidaLink* DmVidaLink;

} // namespace farmacia
