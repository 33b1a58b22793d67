// uBuscaEmpresa.h - "Selecão de Várias Empresas": ticks one or more stores of LOJA01 for a search's or a report's
// store filter and hands them back as the condition text, the display texts, the stock-column sum and the list of
// the ticked codes, from which callers bind their own IN list.
#pragma once
#include "core/bibliotecaDB.h"
#include "core/bibliotecaPesquisa.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include <string>
#include <vector>

namespace cadastros {

// What the ticked stores give, in the list's order.
struct TLoja01Selecao {
    std::string Selecao;      // "LOJA = '03'", "LOJA in ('01', '12')"
    std::string Tipo;         // "03 CENTRO" for one store, "VÁRIOS" for more
    std::string TipoCodList;  // "01, 12"
    std::string TipoDetalhe;  // the names, commas made blanks, trimmed, at most 30 characters, joined by ", "
    std::string Estoque;      // "q.loja1+q.loja12": only columns of stores 1 … 60
    std::vector<std::string> Codigos;  // trimmed
};

// The results of the rows of pLista (fields Checar, CODLOJA, DESCLOJA) that are ticked, in its order.
TLoja01Selecao BuscaEmpresa_Resultado(TDataSet& pLista);

// The store condition that callers bind instead of the text: "<pCampo> = :LOJA0" or "<pCampo> in (:LOJA0, …)"
// with the codes in pParametros; empty without codes.
std::string BuscaEmpresa_Condicao(const std::string& pCampo, const std::vector<std::string>& pCodigos,
                                  core::TSqlParametros& pParametros);

// The search keys, in the combo's order.
enum TBuscaEmpresaChave { beCodigo, beNome };

struct TBuscaEmpresaFiltro {
    TBuscaEmpresaChave Chave = beNome;
    std::string Texto;                   // with beCodigo the six-digit text of the field
    bool Ativo = true, Inativo = false;  // neither: both
    std::vector<std::string> LojaPular;  // never listed
    std::string Loja01Grupo;             // the caller's condition on LOJA01 columns (program text, no alias)
};

// The store list's statement on LOJA01 l1; typed values bound.
std::string BuscaEmpresa_Sql(const TBuscaEmpresaFiltro& pFiltro, core::TSqlParametros& pParametros);

class TFrmBuscaEmpresas : public core::TPesquisa {
public:
    explicit TFrmBuscaEmpresas(TComponent* AOwner);
    ~TFrmBuscaEmpresas() override;

    const std::string& EscreveSelecao() const { return str_selecao; }
    const std::string& SelecaoCliente() const { return str_selecao; }
    const std::string& Tipo() const { return v_tipo; }
    const std::string& TipoCodList() const { return v_tipoCodList; }
    const std::string& TipoDetalhe() const { return v_tipoDetalhe; }
    const std::string& MontaEstoque() const { return str_estoque; }
    // The ticked codes, for an IN list of bound values (BuscaEmpresa_Condicao).
    const std::vector<std::string>& Codigos() const { return vCodigos; }
    void setLojaPular(const std::vector<std::string>& v) { vLojaPular = v; }
    void SetFiltro_MostrarInativo(bool v) { vMostrarInativo = v; }
    // Program text of the caller (a store-group condition), never typed input.
    void SetFiltro_Loja01Grupo(const std::string& v) { str_Loja01GrupoSelecionado = v; }

    TIBCQuery ibqFornecedor;
    TClientDataSet cdsForn01;  // Checar, lk_Checar, CODLOJA, DESCLOJA
    core::TListaPesquisa Lista{*this, cdsForn01};

    TPanel*& PnlRodape = pnlBotoes;
    TPanel*& PnlFiltro = pnlPesquisa;
    TGroupBox* gbAtiva;
    TCheckBox* cbAtivaS;
    TCheckBox* cbAtivaN;

    void FormShow(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void edPesquisaKeyUp(TObject* Sender, Word& Key, TShiftState Shift);

    // The search; false when it was refused or found nothing.
    bool Pesquisar();
    bool TrouxeTudo() const { return vDbPesquisar_TrouxeTudo; }

private:
    bool Confirmar();
    void Localizar(const std::string& pTexto);

    bool vDbPesquisar_TrouxeTudo = false;
    std::vector<std::string> vLojaPular;
    bool vMostrarInativo = false;
    std::string str_Loja01GrupoSelecionado;
    std::string str_selecao, v_tipo, v_tipoCodList, v_tipoDetalhe, str_estoque;
    std::vector<std::string> vCodigos;
};

extern TFrmBuscaEmpresas* FrmBuscaEmpresas;

// The store filter of a caller: the dialog created into FrmBuscaEmpresas, shown over pChamador with the shade (the
// caller's store-group condition, program text, passed on) and destroyed whatever the answer; true with
// pSelecao filled when confirmed.
bool BuscaEmpresa_Escolher(TForm* pChamador, TLoja01Selecao& pSelecao, const std::string& pLoja01Grupo = {});

} // namespace cadastros
