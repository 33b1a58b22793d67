// UFrmVenda_CadCliente_ResumidoRegras.h - the record work of the quick customer registration ("Dados do
// Cliente"): the lookup that loads one CLIE01 row (or a new one) with its defaults and reactivation, the
// required-field rules, the validation texts, the save with its audit rows, the dependants and the purchase
// history. No widget: the dialog reads and writes the record and shows what these answer.
#pragma once
#include "cadastros/WebServCep.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include <functional>
#include <string>
#include <vector>

namespace cadastros {

// What the CPF/CNPJ web lookup found, as the dialog copies it into the record.
struct TCadClienteWeb {
    std::string Nome, Fantasia, IE;
    bool EndPossui = false;
    std::string Cep, CodUf, CodCida, Bairro, EndeCompleto, Email, Fone1, Fone2;
};

// The statement of a lookup by "CODCLIE", "CPF", "CNPJ" or "TELE" (any case), the argument quoted; false for
// any other field.
bool CadCliente_SqlLocaliza(const std::string& pFieldLocate, const std::string& pArgumento, std::string& pSql);

// The message of a lookup field that is not offered.
std::string CadCliente_MsgCampoInvalido(const std::string& pFieldLocate);

// The captions the validation names fields by.
inline constexpr const char* cCadCliente_RotuloTele = "Telefone(Celular)";
inline constexpr const char* cCadCliente_RotuloTele2 = "Telefone 2";
inline constexpr const char* cCadCliente_RotuloTele3 = "Telefone 3";
inline constexpr const char* cCadCliente_RotuloOrgao = "Org.Exp.";

// One error line of the validation and the column whose control takes the focus.
struct TCadClienteErro {
    std::string Campo;
    std::string Linha;
};

// What the validation decided once its texts are gathered.
enum class TCadClienteDecisao { Seguir, Erro, Recusar, Perguntar };

class TVenda_CadCliente_ResumidoRegras {
public:
    explicit TVenda_CadCliente_ResumidoRegras(TIBCConnection& pBanco);
    ~TVenda_CadCliente_ResumidoRegras();
    TVenda_CadCliente_ResumidoRegras(const TVenda_CadCliente_ResumidoRegras&) = delete;
    TVenda_CadCliente_ResumidoRegras& operator=(const TVenda_CadCliente_ResumidoRegras&) = delete;

    // Error box (500 by 220) and confirmation (400 by 220) of the dialog; without them errors are silent and
    // questions answer no.
    std::function<void(const std::string&)> Avisar;
    std::function<bool(const std::string&)> Perguntar;

    // The dialog's own transaction: reactivations and saves; rolled back unless a save commits it.
    TIBCTransaction IBCTransactionClie01;
    // The edited row: the columns of CLIE01 and lkTele, lkTele2, lkTele3; always in edit or insert after a lookup.
    TVirtualTable CLIE01;
    TVirtualTable CdsClie01_Dep;
    TVirtualTable cdsVendaItem;
    TVirtualTable cdsUF, cdsCidade;  // UF_COD_IBGE, UF / MUNICIPIO_COD_IBGE, UF_COD_IBGE, NOME_MUNICIPIO

    bool vExisteTabelaClie01_Dep = false;
    bool vCampoObrigatorio_Nome = true, vCampoObrigatorio_Cnpj = false, vCampoObrigatorio_Endereco = false;
    bool vPessoaFisica = true;
    bool vNovoCliente = false;  // a save of this dialog inserted the customer
    bool vDocClieSoLeitura = false;

    // Whether the dependants are in use: the store switch and the table in the database.
    void Clie01DepVerificar();
    // Loads the editor; false (told) for an unsupported field or a failed read.
    bool LocalizaCliente(const std::string& pFieldLocate, const std::string& pArgumento);
    // Natural person or not: the documents of the other kind are cleared and the required fields decided.
    void PessoaFisica(bool pFisica);
    void CamposObrigatorios();

    // The cities of the state (all of them for an empty one).
    void CidadesFiltrar(const std::string& pCodUf);
    std::string UfTexto(const std::string& pCodUf);
    std::string CidadeTexto(const std::string& pCodCida);

    // The chosen city lies in another state.
    bool CidadeNaoCorrespondeUF();
    static const char* MsgCidadeUF() { return "Cidade não corresponde a UF selecionada,\r\nVerifique!"; }
    // The error lines in order (the state registration cleaned in place when valid), and the warnings text.
    std::vector<TCadClienteErro> ValidaCampos_Erros();
    std::string ValidaCampos_Advertencias();
    // The decision and the text to show for them.
    static TCadClienteDecisao ValidaCampos_Decidir(const std::vector<TCadClienteErro>& pErros,
                                                   const std::string& pAdvertencias, std::string& pTexto);
    // The dependant row being edited is posted when it has a name or a birth date, else cancelled.
    void Clie01DepFinalizarEdicao();

    // The save after the validation: code, defaults, audit rows, the row, the dependants, one commit. False
    // leaves the record as it was (not posted) and the transaction rolled back; pCampo names the column to
    // focus when a column was refused.
    bool Salvar(std::string& pCampo);

    // The dependants of the current customer, and the write of those changed today inside pTr.
    void Clie01DepCarregar();
    bool Clie01DepGravar(TIBCTransaction& pTr, std::vector<std::pair<int, int>>& pNovos);
    int Clie01DepProximoId(TIBCQuery& pQuery, const std::string& pCodClie);
    // Before a dependant row is deleted: a saved one leaves the database at once.
    bool Clie01DepApagarAtual();

    void VendaItemCarregar(const std::string& pCodClie);
    void VendaItemLimpar() { cdsVendaItem.EmptyTable(); }

    // The postcode service's answer into the record (district cut to 20, street to 60).
    void CepAplicar(const TCep& pCep);
    // The web lookup's answer into the record.
    void WebAplicar(const TCadClienteWeb& pWeb);
    // The formatted phones of the calculated fields.
    void CalcularFones();

private:
    bool Abrir(TIBCQuery& q, const std::string& sql);
    void Carregar(TIBCQuery& q);
    bool SalvarNoBanco(std::string& pCampo, std::vector<std::pair<int, int>>& pNovos);
    bool Auditar(TIBCQuery& pQuery, bool pNovo);
    std::string Texto(const char* campo) { return CLIE01.FieldByName(campo).AsString(); }
    bool Vazio(const char* campo);

    TIBCConnection& m_banco;
    std::vector<std::string> m_colunas;  // the table's columns as read, written back on save
};

} // namespace cadastros
