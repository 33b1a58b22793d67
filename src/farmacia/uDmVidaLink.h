// uDmVidaLink.h - benefit program data module; one instance, made by the program block at start and kept to the end.
//
// The program is queried after the items. Its client reads requests in the station's folder `VidalinkDiretorio`
// "\Envio" and answers in its "\Resposta"; a sale without a query passes every step at once and writes nothing.
#pragma once
#include "farmacia/uConvenioComum.h"
#include "farmacia/uConvenioTroca.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/vcl/Forms.h"
#include <string>

namespace farmacia {

// The client's folders and the exchange's files.
enum TVidaLinkPathType { VlPathPrincipal, VlPathEnvio, VlPathResposta };
enum TVidaLinkNameFile { VlTesteDeAtividade, VlConsulta, VlVenda };

class TDmVidaLink : public TDataModule, public TConvenioSomas {
public:
    explicit TDmVidaLink(TComponent* AOwner);
    ~TDmVidaLink() override;

    TClientDataSet CdsConsulta;      // answer header of the query, with TipoAutorizacao; a row means it was made
    TClientDataSet CdsConsultaItem;  // items authorised: CodProd, Numero, Ean, QTAutorizada and the program's values
    TClientDataSet CdsVenda;         // answer header of the sale confirmation
    TClientDataSet CdsVendaItem;     // items of the sale (VendaItem_Add)
    TClientDataSet CdsVendaCupom;    // the program's receipt lines

    // Empties the query and the sale for a new sale and removes the exchange's old files; true, unless the
    // exchange folder's setting is missing or an old file stays.
    bool Iniciar();
    // Zeroes the totals and empties the sale tables; true.
    bool IniciarVenda();
    bool Finalizar() { return Iniciar(); }
    // True when the program's query of this sale is made; with pShowMessage it then says so.
    bool ConsultaFeita(bool pShowMessage);
    // The program's consultation screen over the calling form; true when one was opened (none yet, as above).
    bool AbrirConsulta(TForm* pChamadoPeloForm, TDataSet& pQuery);
    // Appends an item (the quantity in whole units) and adds it to the totals. True, or false for an item without
    // product and grade.
    bool VendaItem_Add(TForm* pChamadoPeloForm, const std::string& pCodProd, const std::string& pNumero,
                       const std::string& pEan, double pQtdade, Currency pPmc, Currency pPrecoDeVenda,
                       Currency pPrecoClienteAVista, Currency pPrecoClienteAReceber, Currency pSubsidio,
                       Currency pReembolso, Currency pPercDescontoReposicao, Currency pPercComissaoVidalinkReposicao);

    // Confirms the sale of the query with the fiscal coupon; true at once without a query.
    bool Venda(TForm* pChamadoPeloForm, TDataSet& pQuery, const std::string& pNumCupom);
    // Prints the program's receipt (CdsVendaCupom); true at once without a query.
    bool VendaPrintCupom(TForm* pChamadoPeloForm);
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
};

extern TDmVidaLink* DmVidaLink;

} // namespace farmacia
