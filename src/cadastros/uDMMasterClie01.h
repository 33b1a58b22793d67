// uDMMasterClie01.h - customer data module; one instance, made by the program block at start and kept to the end:
// new customer codes, dependant and campaign kinds, balances and credit limit, duplicate document and phone
// checks, the franchise-owner discount and the person kind.
#pragma once
#include "core/bibliotecaDB.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/vcl/DBCtrls.h"
#include "plataforma/vcl/Forms.h"
#include <string>
#include <vector>

namespace cadastros {

enum TClie01_TipoPessoa { tpPessoaJuridica, tpPessoaFisica, tpProdutorRural };

// The text as a bound parameter :pNome that keeps its whole length: a parameter takes the size of the column it
// is compared with, and a longer typed text would make the statement fail instead of simply not matching.
std::string Clie01_ParametroTexto(const std::string& pNome, const std::string& pValor);

// The new customer code from a generator value: the store code and the value in 4 digits with LJ_CODCLI on, else
// the value in 6 digits. A longer value is kept whole (the insert then refuses it).
std::string Clie01_CodigoNovo(int64_t pValor, bool pComLoja, const std::string& pLoja);

// Campaign kinds of CLIE01_PROMO.TIPO: their operation kind, their discount kind, and the default kind of an
// operation kind (pTipo when it already belongs to it).
std::string Clie01Promo_TipoToTpOp(const std::string& pTipo);
std::string Clie01Promo_TipoToTipoDesc(const std::string& pTipo);
std::string Clie01Promo_TpOpToTipoDefault(const std::string& pTpOp, const std::string& pTipo);

// A CNPJ makes a company; without it an empty or "ISENTO" state registration a person, any other a rural producer.
TClie01_TipoPessoa Clie01_TipoPessoa_FieldsToType(const std::string& pCgc, const std::string& pCpf,
                                                   const std::string& pIE);

// Half the sale, truncated to 2 decimals; the sale after that discount.
double DonoFraquia_CalcVlDesconto(double pVenda);
double DonoFraquia_CalcVlVendaComDesc(double pVenda);

// One customer found by the duplicate-phone check.
struct TClie01FoneRepetido {
    std::string CodClie, Nome;
};
// The message of the duplicate-phone check (names and codes made safe for HTML) and its height.
std::string FoneRepetido_Html(const std::string& pFone, const std::vector<TClie01FoneRepetido>& pClientes);
int FoneRepetido_Altura(int pLinhas);

class TDMMasterClie01 : public TDataModule {
public:
    explicit TDMMasterClie01(TComponent* AOwner);
    ~TDMMasterClie01() override;

    TIBCQuery QryConsulta;
    TVirtualTable CdsTipoDep;           // Id, Nome (40), Grau; by Grau, Nome
    TVirtualTable CdsClie01Promo_TpOp;  // Id (2), Nome (40); by Nome, Id
    TDataSource dsTipoDep{nullptr}, dsClie01Promo_TpOp{nullptr};

    // The next code of GEN_CLIE01.
    std::string genClie01_Inc();

    bool PreencheTableTipoDep();
    // The kind's name; empty when not in the list (told on pChamadoPeloForm with pShowMessage).
    std::string PreencheTableTipoDepLocaliza(TForm* pChamadoPeloForm, bool pShowMessage, int pId);
    bool Clie01Promo_TpOpPreenche();
    std::string Clie01Promo_TpOpLocaliza(TForm* pChamadoPeloForm, bool pShowMessage, const std::string& pId);

    // Each reads through the caller's query (its statement is replaced, it is closed afterwards) and is true
    // when a row was read; no row, or a failed read (reported by the SQL routine), leaves 0.
    bool SetRetornaRece01Pendente(TIBCQuery& pIBCQuery, const std::string& pCodClie);
    bool SetRetornaRece01Atrazada(TIBCQuery& pIBCQuery, const std::string& pCodClie);
    bool SetRetornaLimite(TIBCQuery& pIBCQuery, const std::string& pCodClie);
    // The limit and, when the customer exists, the open balance and what is left of the limit.
    bool SetRetornaLimiteRestante(TIBCQuery& pIBCQuery, const std::string& pCodClie);
    // The customer into the module fields with its balances; false (all emptied) when it does not exist.
    bool SetPesquisarClie01(TIBCQuery& pIBCQuery, const std::string& pCodClie);

    // Another customer, of any status, has the document.
    bool CpfCnpjRepetido(TForm* pChamadoPeloForm, const std::string& pCodClieAtual, const std::string& pCpfCnpj,
                         bool ExibeMsgErro);
    // Another active customer has the phone in any of its three phones.
    bool FoneRepetido(TForm* pChamadoPeloForm, const std::string& pCodClieAtual, const std::string& pFone,
                      bool ExibeMsgErro);
    // The franchise-owner discount applies to this user: profile ZUV and the right to add products.
    bool DonoFraquia_VlConcedido();

    Currency GetRece01Pendente() const { return vRece01Pendente; }
    Currency GetRece01Atrazada() const { return vRece01Atrazada; }
    Currency GetLimite() const { return vLimite; }
    Currency GetLimiteRestante() const { return vLimiteRestante; }
    const std::string& GetCodClie() const { return vCodClie; }
    const std::string& GetNome() const { return vNome; }
    const std::string& GetAtivo() const { return vAtivo; }
    const std::string& GetEnde() const { return vEnde; }
    const std::string& GetBairo() const { return vBAIRRO; }
    const std::string& GetCida() const { return vCIDA; }
    const std::string& GetUF() const { return vUF; }
    const std::string& GetCep() const { return vCEP; }
    const std::string& GetTele() const { return vTELE; }
    const std::string& GetCGC() const { return vCGC; }

private:
    // Opens sql with the code bound, reads pCampo of the first row into pValor (0 without a row).
    bool LerValor(TIBCQuery& pIBCQuery, const std::string& pSql, const std::string& pCodClie, const char* pCampo,
                  Currency& pValor);
    void LimiteRestanteCalcular() { vLimiteRestante = vLimite - vRece01Pendente; }

    Currency vRece01Pendente, vRece01Atrazada, vLimite, vLimiteRestante;
    std::string vCodClie, vNome, vAtivo, vEnde, vBAIRRO, vCIDA, vUF, vCEP, vTELE, vCGC;
};

extern TDMMasterClie01* DMMasterClie01;

} // namespace cadastros
