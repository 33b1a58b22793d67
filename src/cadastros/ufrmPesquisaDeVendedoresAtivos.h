// ufrmPesquisaDeVendedoresAtivos.h - "Pesquisa de vendedores": picks one active seller of a kind, with the
// advance still available to each when asked.
#pragma once
#include "core/bibliotecaDB.h"
#include "core/bibliotecaPesquisa.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include "shell/uDmMasterCadGerais.h"
#include <string>

namespace cadastros {

// The kind's condition on VEND01 (alias v), starting with "  and ": salespeople have TIPOVEND null or "V", the other
// kinds their own text (bound).
std::string Vend01_CondicaoTipo(shell::TVend01TipoVend pTipo, core::TSqlParametros& pParametros);

// The active sellers of the kind: salespeople of the station's store only unless VendedorTrabQualquerFilial is
// on. With pPorCodigo the one seller pVendedor (ordered by name and code), else the names starting with pNome
// (ordered by name).
std::string PesquisaDeVendedoresAtivos_Sql(shell::TVend01TipoVend pTipo, bool pPorCodigo,
                                           const std::string& pVendedor, const std::string& pNome,
                                           core::TSqlParametros& pParametros);

class TfrmPesquisaDeVendedoresAtivos : public core::TPesquisa {
public:
    explicit TfrmPesquisaDeVendedoresAtivos(TComponent* AOwner);
    ~TfrmPesquisaDeVendedoresAtivos() override;

    void setTipoVend(shell::TVend01TipoVend v) { vTipoVend = v; }
    void setMostrarValeDisponivel(bool v) { vMostrarValeDisponivel = v; }

    // The sellers of the kind, only pVendedor when given; true when one was found. Works while hidden.
    bool AbrirVend01(const std::string& pVendedor);

    TIBCQuery QPesquisaVendedores_old;
    TClientDataSet cdsPesquisaVendedores;  // Vendedor, NomeVend, CpfVend, ComissaoVe, ValeDisponivel
    core::TListaPesquisa Lista{*this, cdsPesquisaVendedores};

    TLabel* lblProcura;
    TEdit*& edProcura = edPesquisa;
    TBitBtn*& BtnPesquisar = btnPesquisar;

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void FormKeyPress(TObject* Sender, Char& Key);
    void BtnPesquisarClick(TObject* Sender);

private:
    // Fills the list from the statement; true with rows.
    bool Listar(const std::string& pSql, const core::TSqlParametros& pParametros);
    void PreencherValeDisponivel();
    void AjustarColunaNome();

    shell::TVend01TipoVend vTipoVend = shell::tpVendedor;
    bool vMostrarValeDisponivel = false;
};

extern TfrmPesquisaDeVendedoresAtivos* frmPesquisaDeVendedoresAtivos;

// The caption of the dialog for the kind.
std::string PesquisaDeVendedoresAtivos_Titulo(shell::TVend01TipoVend pTipo);

} // namespace cadastros
