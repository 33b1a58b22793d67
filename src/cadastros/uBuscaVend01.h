// uBuscaVend01.h - "Selecão de Vários vendedores": ticks several sellers of a kind and hands them back as the
// condition text, the display texts and the list of the ticked codes.
#pragma once
#include "core/bibliotecaDB.h"
#include "core/bibliotecaPesquisa.h"
#include "plataforma/dados/memoria.h"
#include "shell/uDmMasterCadGerais.h"
#include <string>
#include <vector>

namespace cadastros {

// What the ticked sellers give, in code order.
struct TVend01Selecao {
    std::string SelFiltro;      // "(Vendedor between '0001' and '0003' or Vendedor='0007')"
    std::string Titulo;         // "0007 ANA" for one code, "VÁRIOS" otherwise
    std::string DetalheTitulo;  // per run the names joined by "/", the runs by ", "
    std::vector<std::string> Codigos;
};

// The results of the rows of pSelecao (fields Checar, Vendedor, NomeVend) that are ticked, ordered by code; a run
// is a row of codes that follow each other as numbers.
TVend01Selecao BuscaVend01_Resultado(TDataSet& pSelecao);

// The condition that callers bind instead of the text: "<pCampo> = :VEND0" for one code, "<pCampo> in (:VEND0,
// :VEND1 …)" for more, the codes going into pParametros; empty without codes. Between text codes a range could take
// in codes that were never ticked.
std::string BuscaVend01_Condicao(const std::string& pCampo, const std::vector<std::string>& pCodigos,
                                 core::TSqlParametros& pParametros);

// The filter fields of the combo, in its order.
enum TBuscaVend01Campo { bvCodigo, bvNome, bvCpf };

struct TBuscaVend01Filtro {
    shell::TVend01TipoVend Tipo = shell::tpVendedor;
    bool SoLojaDaEstacao = false;  // the user may see only the station's store
    std::string LojaEstacao;
    std::vector<std::string> Lojas;  // the stores allowed, when not only the station's
    bool PossuiVenda = false;
    bool MostrarAtivosSemVendas = false;
    TDateTime DataIni = 0, DataFim = 0;
    std::string PossuiVendaLoja;
    TBuscaVend01Campo Campo = bvNome;
    std::string Texto;
};

// The seller list's statement on VEND01 v; every value bound.
std::string BuscaVend01_Sql(const TBuscaVend01Filtro& pFiltro, core::TSqlParametros& pParametros);

// The codes of a comma-separated store list, trimmed, blanks left out.
std::vector<std::string> BuscaVend01_Lojas(const std::string& pLojaList);

class TFrmBuscaVend01 : public core::TPesquisa {
public:
    explicit TFrmBuscaVend01(TComponent* AOwner);
    ~TFrmBuscaVend01() override;

    void setTipo(shell::TVend01TipoVend v) { vTipoVend = v; }
    void setLojaList(const std::string& v) { vLojaList = v; }
    const std::string& getTitulo() const { return vSelTitulo; }
    const std::string& getDetalheTitulo() const { return vSelDetalheTitulo; }
    const std::string& getSelFiltro() const { return vSelFiltro; }
    // The ticked codes in code order, for an IN list of bound values (BuscaVend01_Condicao).
    const std::vector<std::string>& getSelCodigos() const { return vSelCodigos; }
    void setPossuiVenda(bool pMostrarAtivosSemVendas, const std::string& pLojaList, TDateTime pDataFim,
                        TDateTime pDataIni);

    TClientDataSet cdsVend01;     // Checar, lk_Checar, Vendedor, NomeVend, LojaVend, CpfVend, lkCpf
    TClientDataSet cdsSelVend01;  // the ticked sellers; outlives every search, emptied at every showing
    core::TListaPesquisa Lista{*this, cdsVend01};

    TComboBox*& cbOpcoes = cbxOpcoes;
    TPanel*& pnlFiltro = pnlPesquisa;
    TCheckBox* cbNaoMostraInativos;
    TCheckBox* cbNaoMostraExcluidos;
    TMemo* Memo1;  // hidden: the last statement

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void edPesquisaKeyUp(TObject* Sender, Word& Key, TShiftState Shift);

    // The search; false when it found nothing.
    bool Pesquisar(bool pMostrarMsg);

private:
    void cdsVend01BeforePost(TDataSet& DataSet);
    bool Confirmar();

    shell::TVend01TipoVend vTipoVend = shell::tpVendedor;
    std::string vLojaList;
    bool vPossuiVenda_ComPedi01 = false, vPossuiVenda_MostrarAtivosSemVendas = false;
    TDateTime vPossuiVenda_DataIni = 0, vPossuiVenda_DataFim = 0;
    std::string vPossuiVenda_LojaList;
    std::string vSelTitulo, vSelDetalheTitulo, vSelFiltro;
    std::vector<std::string> vSelCodigos;
};

extern TFrmBuscaVend01* FrmBuscaVend01;

} // namespace cadastros
