// uFrmCadCirculacaoClientes.h - the customer-traffic register "Cadastro de circulação de clientes / funcionários"
// and the plain class behind it: per store, day and seller the customers attended or the seller's absence.
#pragma once
#include "core/bibliotecaMoldura.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Mask.h"
#include "plataforma/vcl/StdCtrls.h"
#include <optional>
#include <string>
#include <vector>

namespace fidelidade {

// A row of CLIE01_CIRCULA with the seller's and the user's names.
struct TCirculacao {
    std::string Loja;
    TDateTime Data = 0;
    std::string Vendedor, NomeVend;
    int Presenca = 1;  // 1 "Presente", 2 "Folga", 3 "Falta", 4 "Atestado", 5 "Férias"
    int QtClientes = 0;
    std::string Obs;
    int CodUsr = 0;
    std::string NomeUsr;
};

// The filter of the search: with Filtrar only the days from Inicio to Fim.
struct TCirculacaoFiltro {
    bool Filtrar = true;
    TDateTime Inicio = 0, Fim = 0;
};

enum class TCirculacaoGravacao { Gravado, JaExiste, NaoGravado };

inline constexpr const char* kCirculacaoJaExiste = "Cadatro já existe,\r\nDeseja abri-lo!";
inline constexpr const char* kCirculacaoVendedor = "Vendedor não encontrado!";
inline constexpr const char* kCirculacaoDataFutura = "\"Data da circulação\" não pode ser superior a data de hoje!";
inline constexpr const char* kCirculacaoSemLinha = "Você deve primeiro selecionar um pedido !";
inline constexpr const char* kCirculacaoExcluir = "Deseja excluir o registro ?";
inline constexpr const char* kCirculacaoDataFinal = "\"Data final\" não pode ser inferior a data inicial!";
inline constexpr const char* kCirculacaoSemDados = "Não existe informações para esse filtro!";
inline constexpr const char* kCirculacaoModulo = "FrmCadastroDeCirculaoDeClientes";

// The presence's name; ":" for any other value.
std::string Circulacao_PresencaNome(int pPresenca);
// The presence rule while editing: a count above 0 is a present seller.
int Circulacao_Presenca(int pQtClientes, int pPresenca);
// A typed count: a text that is not a whole number counts as 0.
int Circulacao_Quantidade(const std::string& pTexto);

class TCirculacaoClientes {
public:
    explicit TCirculacaoClientes(TIBCConnection& pBanco) : m_banco(pBanco) {}

    // The row of the key with both names (nothing when absent or its seller or user is missing).
    std::optional<TCirculacao> Abrir(const std::string& pLoja, TDateTime pData, const std::string& pVendedor);
    // A row of this key exists.
    bool Existe(const std::string& pLoja, TDateTime pData, const std::string& pVendedor);
    // The seller's name among the active sellers (of pLoja unless pQualquerFilial); nothing when not found.
    std::optional<std::string> Vendedor(const std::string& pVendedor, const std::string& pLoja, bool pQualquerFilial);
    // Inserts (pNovo) or rewrites the whole row where the key matches; an empty count is 0.
    TCirculacaoGravacao Gravar(const TCirculacao& pLinha, bool pNovo);
    bool Excluir(const std::string& pLoja, TDateTime pData, const std::string& pVendedor);
    // Every store's rows, by date, store and seller.
    bool Pesquisar(const TCirculacaoFiltro& pFiltro, std::vector<TCirculacao>& pLinhas);

private:
    TIBCConnection& m_banco;
};

class TFrmCadCirculacaoClientes : public TForm {
public:
    explicit TFrmCadCirculacaoClientes(TComponent* AOwner);
    ~TFrmCadCirculacaoClientes() override;

    TPanel* pnlMenu;
    TSpeedButton *TbNovo, *TbAlterar, *TbExcluir, *TbGravar, *TbCancelar, *TbPesquisar, *TbImprimir, *SbSair;
    TPanel* pnlDados;
    TEdit* edtLoja;
    TDateEdit* edtData;
    TEdit* edtVendedor;
    TSpeedButton* btnVendedor;
    TEdit* edtNomeVend;
    TEdit* edtQtClientes;
    TComboBox* cbPresenca;
    TEdit* edtObs;

    // The row shown, whether one is shown, and the editing state.
    TCirculacao vLinha;
    bool vMostrado = false;
    bool vEditando = false;
    bool vInserindo = false;
    TDateTime vUltimaData = 0;
    bool vIncluir = false, vAlterar = false, vExcluir = false, vPesquisar = false;

    void FormShow(TObject* Sender);
    void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void FormKeyPress(TObject* Sender, Char& Key);
    void TbNovoClick(TObject* Sender);
    void TbAlterarClick(TObject* Sender);
    void TbExcluirClick(TObject* Sender);
    void TbGravarClick(TObject* Sender);
    void TbCancelarClick(TObject* Sender);
    void TbPesquisarClick(TObject* Sender);
    void SbSairClick(TObject* Sender);
    void edtDataExit(TObject* Sender);
    void edtVendedorExit(TObject* Sender);
    void btnVendedorClick(TObject* Sender);
    void edtQtClientesChange(TObject* Sender);

    // Opens the row of the key; the store and seller "-" clear the screen.
    void Abrir(const std::string& pLoja, TDateTime pData, const std::string& pVendedor);
    void Botoes();

private:
    void Mostrar();
    void LerControles();
    void RegraPresenca();
    bool Duplicado();
    bool m_tratando = false;
};

extern TFrmCadCirculacaoClientes* FrmCadCirculacaoClientes;

} // namespace fidelidade
