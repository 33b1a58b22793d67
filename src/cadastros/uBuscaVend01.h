// uBuscaVend01.h - "Selecão de Vários vendedores": ticks several sellers of a kind and hands them back as the
// condition text, the display texts and the list of the ticked codes.
#pragma once
#include "core/bibliotecaDB.h"
#include "core/bibliotecaFormsDialogs.h"
#include "core/bibliotecaMoldura.h"
#include "plataforma/dados/grade.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Grids.h"
#include "plataforma/vcl/StdCtrls.h"
#include "shell/uDmMasterCadGerais.h"
#include <memory>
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

class TFrmBuscaVend01 : public TForm {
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

    core::TMoldura Moldura;
    TPanel* pnlForm;
    TPanel* pnlCaption;
    TLabel* lblPnlCaption;
    TSpeedButton* btnClose;
    TPanel* pnlBotoes;
    TBitBtn* btnOk;
    TBitBtn* btnCancelar;
    TPanel* pnlFiltro;
    TComboBox* cbOpcoes;
    TEdit* edPesquisa;
    TBitBtn* btnPesquisar;
    TCheckBox* cbNaoMostraInativos;
    TCheckBox* cbNaoMostraExcluidos;
    TPanel* pnlGrid;
    TDBGrid* DBGrid1;
    TCheckBox* cbMarcarTodas;
    TMemo* Memo1;  // hidden: the last statement
    core::TMsgScreenDialogs* vMsgScreenDialogs = nullptr;

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void cbOpcoesChange(TObject* Sender);
    void edPesquisaKeyPress(TObject* Sender, Char& Key);
    void edPesquisaKeyUp(TObject* Sender, Word& Key, TShiftState Shift);
    void btnPesquisarClick(TObject* Sender);
    void DBGrid1DblClick(TObject* Sender);
    void DBGrid1KeyPress(TObject* Sender, Char& Key);
    void cbMarcarTodasClick(TObject* Sender);
    void btnOkClick(TObject* Sender);
    void btnCancelarClick(TObject* Sender);

    // The search; false when it found nothing.
    bool Pesquisar(bool pMostrarMsg);

private:
    void cdsVend01BeforePost(TDataSet& DataSet);
    void Alternar();

    shell::TVend01TipoVend vTipoVend = shell::tpVendedor;
    std::string vLojaList;
    bool vPossuiVenda_ComPedi01 = false, vPossuiVenda_MostrarAtivosSemVendas = false;
    TDateTime vPossuiVenda_DataIni = 0, vPossuiVenda_DataFim = 0;
    std::string vPossuiVenda_LojaList;
    std::string vSelTitulo, vSelDetalheTitulo, vSelFiltro;
    std::vector<std::string> vSelCodigos;
    bool vMarcandoTodas = false;
    std::unique_ptr<TDataSetModel> m_modelo;
};

extern TFrmBuscaVend01* FrmBuscaVend01;

} // namespace cadastros
