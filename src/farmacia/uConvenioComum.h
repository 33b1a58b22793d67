// uConvenioComum.h - what the four benefit-program data modules share: the shapes of their in-memory tables,
// the sale totals and the "query already made" answer.
#pragma once
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/vcl/Forms.h"
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace farmacia {

// Opens each table empty with its fields (widths in characters, money as ftCurrency).
// Answer header of a TrnCentre or ePharma query.
void Convenio_CriarConsulta(TClientDataSet& cds);
// Authorised items of TrnCentre, ePharma and Funcional: the product and tax columns and the program's values.
void Convenio_CriarConsultaItem(TClientDataSet& cds);
// Answer header of a sale confirmation (all four).
void Convenio_CriarVenda(TClientDataSet& cds);
// Items of a TrnCentre or ePharma sale as the sales screen hands them over.
void Convenio_CriarVendaItem(TClientDataSet& cds);

// Four of the five totals of the items handed over, under the names the callers read (the first total is the
// module's own: vVendaSoma_PrecoLiquido, or Vidalink's vVendaSoma_PrecoClienteAReceber). Quantities are whole
// units; each product keeps four decimals.
struct TConvenioSomas {
    Currency vVendaSoma_PrecoClienteAVista;
    Currency vVendaSoma_Subsidio;
    Currency vVendaSoma_TReenbolso;
    Currency vVendaSoma_PrecoConvVidalink;  // the program's total, recomputed after every item

    void Zerar(Currency& pPrimeiro)
    {
        *this = TConvenioSomas{};
        pPrimeiro = Currency();
    }
    // pVidalink: the program's total starts from the first total, otherwise from vVendaSoma_PrecoClienteAVista.
    void Somar(Currency& pPrimeiro, int pQtdade, Currency pBase, Currency pPrecoClienteAVista, Currency pSubsidio,
               Currency pReembolso, bool pVidalink);
};

// The folder of the programs' exchange files must be set on a pharmacy station with a fiscal printer: false,
// after saying so, when it is blank there.
bool Convenio_PastaConfigurada();

// Appends a row with the named values and posts it.
void Convenio_LinhaAcrescentar(TDataSet& ds, std::initializer_list<std::pair<const char*, TValor>> valores);

// A program sale takes only items of the store's register: an answer line whose barcode matched no product and
// grade here is refused (false) and the caller says so.
bool Convenio_ItemAceito(const std::string& pCodProd, const std::string& pNumero);

// An item a program queried before the items authorised, as its answer gives it.
struct TConvenioItemAutorizado {
    std::string Ean;
    std::string U;
    std::string Status;
    int Qtdade = 0;
    Currency PrecoBruto, PrecoLiquido, VlRecolherAVista, Desconto;
};

// The item's barcode (trimmed) looked up with the programs' product query on pQuery (bound, on the business
// date and the store's state), and a row of pItens appended: the product columns copied by name, the answer's
// values (zeros for a quantity 0) and the price chosen (TrnCentre_PrecoEscolher). pCodProd and pNumero get the
// product found. False, said over pChamadoPeloForm, for a barcode the store does not know or a failed read.
bool Convenio_ProdutoItemAcrescentar(TForm* pChamadoPeloForm, TIBCQuery& pQuery, TClientDataSet& pItens,
                                     const TConvenioItemAutorizado& pItem, std::string& pCodProd,
                                     std::string& pNumero);

// Whole units of a quantity: the fraction is dropped.
int Convenio_Quantidade(double pQtdade);

// The store's product of a program's barcode (Qtda01 by barcode, or a returned piece by its defect code) with the
// product and tax columns an item row copies (Convenio_ProdutoColunas; pComUn adds the unit, TblProd01_Un) and the
// promotion valid on the business date: the query open, first by product and grade. False when it failed (said).
bool Convenio_ProdutoAbrir(TIBCQuery& pQuery, const std::string& pEan, bool pComUn = false);
// The columns of that query an item row of CdsConsultaItem copies by name.
const std::vector<const char*>& Convenio_ProdutoColunas();

// True when the query table has a current row; with pShowMessage it then says that the program's query was
// already made ("Já foi realizada a consulta do convênio <programa>!").
bool Convenio_ConsultaFeita(TDataSet& pConsulta, bool pShowMessage, const std::string& pPrograma);
// The same message, for a module that keeps a flag instead of a row.
void Convenio_ConsultaFeitaAvisar(const std::string& pPrograma);

// While a module works over its calling form: the form disabled and the hourglass up, both back on every way out.
class TConvenioEmTrabalho {
public:
    explicit TConvenioEmTrabalho(TForm* pChamadoPeloForm);
    ~TConvenioEmTrabalho();
    TConvenioEmTrabalho(const TConvenioEmTrabalho&) = delete;
    TConvenioEmTrabalho& operator=(const TConvenioEmTrabalho&) = delete;

private:
    TForm* m_form;
    bool m_habilitado;
};

// An operation of a module for its callers: a failure that escapes pPassos is said over the calling form
// ("Erro na comunicação com o <pCliente>:" and the reason) and answers false, so that no exception reaches the
// sales or closing screens; the silent abort passes on.
bool Convenio_Protegido(TForm* pChamadoPeloForm, const std::string& pCliente, const std::function<bool()>& pPassos);

// The wait window up with a text while a module works, closed on every way out.
class TConvenioAguarde {
public:
    explicit TConvenioAguarde(const std::string& pTexto);
    ~TConvenioAguarde();
    TConvenioAguarde(const TConvenioAguarde&) = delete;
    TConvenioAguarde& operator=(const TConvenioAguarde&) = delete;
};

// The module of a program queried before the items (TrnCentre, ePharma): its tables, its totals and the steps
// of a sale that both fill in alike.
class TDmConvenioPreAuto : public TDataModule, public TConvenioSomas {
public:
    // pConferePasta: Iniciar also checks the exchange folder's setting (Convenio_PastaConfigurada).
    TDmConvenioPreAuto(TComponent* AOwner, const std::string& pNome, const std::string& pPrograma, bool pConferePasta);

    TClientDataSet CdsConsulta;      // answer header of the query; a row means the sale runs under the program
    TClientDataSet CdsConsultaItem;  // items the program authorised
    TClientDataSet CdsVenda;         // answer header of the sale confirmation
    TClientDataSet CdsVendaItem;     // items of the sale (VendaItem_Add)

    // Empties the query and the sale of the program for a new sale; true, unless the exchange folder's setting
    // is checked and missing.
    bool Iniciar(TForm* pChamadoPeloForm);
    bool IniciarConsulta();
    // Zeroes the totals and empties the sale tables; true.
    bool IniciarVenda();
    // True when the program's query of this sale is made; with pShowMessage it then says so.
    bool ConsultaFeita(TForm* pChamadoPeloForm, bool pShowMessage);
    // The program's pre-authorisation screen over the calling form, on its query; true when one was opened. The
    // screen comes with the pharmacy work: none is opened yet.
    bool AbrirPreAuto(TForm* pChamadoPeloForm, TDataSet& pQuery);
    // Appends an item (the quantity in whole units) and adds it to the totals; the two replacement rates belong
    // to another program and are not kept. True, or false for an item without product and grade.
    bool VendaItem_Add(TForm* pChamadoPeloForm, const std::string& pCodProd, const std::string& pNumero,
                       const std::string& pEan, const std::string& pUnd, double pQtdade, Currency pPmc,
                       Currency pPrecoDeVenda, Currency pPrecoClienteAVista, Currency pSubsidio, Currency pReembolso,
                       Currency pPercDescontoReposicao, Currency pPercComissaoVidalinkReposicao, Currency pDesconto);

    // Totals of the items handed over: quantity x PrecoDeVenda, and the four of TConvenioSomas.
    Currency vVendaSoma_PrecoLiquido;
    Currency GetVendaSoma_PrecoLiquido() const { return vVendaSoma_PrecoLiquido; }
    Currency GetVendaSoma_PrecoClienteAVista() const { return vVendaSoma_PrecoClienteAVista; }
    Currency GetVendaSoma_Subsidio() const { return vVendaSoma_Subsidio; }
    Currency GetVendaSoma_TReenbolso() const { return vVendaSoma_TReenbolso; }
    Currency GetVendaSoma_PrecoConvVidalink() const { return vVendaSoma_PrecoConvVidalink; }

protected:
    // What a start does that is the program's own (the answer files an earlier sale left removed, its identifiers
    // cleared); false when an old answer stays.
    virtual bool IniciarPrograma() { return true; }
    const std::string& Programa() const { return vPrograma; }

private:
    std::string vPrograma;
    bool vConferePasta;
};

} // namespace farmacia
