// ufrmPesquisaDeClientes.h - "Pesquisa de clientes": picks one customer (or prescriber) of CLIE01 by code, name,
// CNPJ/CPF, city, an approximate name, phone or loyalty card; on mrOk the current row of QPesquisaCliente is the
// chosen one.
#pragma once
#include "core/bibliotecaDB.h"
#include "core/bibliotecaPesquisa.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include <string>

namespace cadastros {

// Rows of CLIE01 that are customers or prescribers of a prescription.
enum TClie01Tipo { TpClient, TpFarmac };

// The search keys, in the order of the key list.
enum TPesquisaDeClientesChave { pcCodigo, pcNome, pcCgcCpf, pcCidade, pcAproximada, pcTelefone, pcCartao };
inline constexpr int cPesquisaDeClientesChaves = 7;

// The typed text as a LIKE pattern's literal part: "\", "%" and "_" escaped by "\" (the statements say
// escape '\').
std::string PesquisaDeClientes_LikeTexto(const std::string& pTexto);

// A code key's value of other than 6 characters, trimmed and filled with "0" in front to 6; any other as typed.
std::string PesquisaDeClientes_PreencheComZero(int pChave, const std::string& pValor);

struct TPesquisaDeClientesFiltro {
    int Chave = pcNome;
    std::string Valor;              // as typed (upper case); a code already filled by PreencheComZero
    TClie01Tipo Tipo = TpClient;
    bool SoAtivos = true;
    bool SoCartFidelidade = false;
    bool FidelidadeCnpjCpf = false;  // the company parameter Fidelidade_CnpjCpf
};

// The statement of a search, every typed value a bound parameter.
std::string PesquisaDeClientes_Sql(const TPesquisaDeClientesFiltro& pFiltro, core::TSqlParametros& pParametros);

// The shown columns of the current row of a result: document, phones, status and whether a seller is the customer.
void PesquisaDeClientes_Calcular(TDataSet& pResultado);

class TfrmPesquisaDeClientes : public core::TPesquisa {
public:
    explicit TfrmPesquisaDeClientes(TComponent* AOwner);
    ~TfrmPesquisaDeClientes() override;

    void SetTipo(TClie01Tipo v) { pCie01Tipo = v; }
    void SetSoCartFidelidade(bool v) { pSoCartFidelidade = v; }

    // The result: the columns of the statement and the shown ones (lkCgcCpf, lkTele, lkTele2, lkTele3,
    // lkAtivo, lkFuncionario).
    TVirtualTable QPesquisaCliente;
    TField& QPesquisaClienteCODCLIE() { return QPesquisaCliente.FieldByName("CODCLIE"); }
    // The statement runs here, on the main connection; its rows go to QPesquisaCliente.
    TIBCQuery QConsulta;
    core::TListaPesquisa Lista{*this, QPesquisaCliente};

    TPanel*& PnlPesquisa = pnlPesquisa;
    TComboBox*& cbOpcoes = cbxOpcoes;
    TPanel*& PnlRodape = pnlBotoes;
    TCheckBox* cbMostrarSoAtivos;
    TBitBtn* btnCadClientes;

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void FormKeyPress(TObject* Sender, Char& Key);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void DBGrid1DrawColumnCell(TObject* Sender, const TRect& Rect, int DataCol, TColumn* Column,
                               TGridDrawState State);

    // The value edit with the key "Código": filled to 6 characters.
    void PreencheComZero();
    bool Pesquisar();

private:
    int vHeightMax = 0, vWidthMax = 0;
    bool pSoCartFidelidade = false;
    TClie01Tipo pCie01Tipo = TpClient;
};

extern TfrmPesquisaDeClientes* frmPesquisaDeClientes;

} // namespace cadastros
