// uFrmQtda01Lote.h - the lot screen: choosing the lot of a sale item with the prescription of a controlled
// medicine, spreading a transfer's quantity over the lots of the origin store, and finding or copying a lot of
// another store. The rules, reads and saves are those of uQtda01LoteDados; the screen reads its fields and shows
// their answers.
#pragma once
#include "farmacia/uQtda01LoteCadastro.h"
#include "farmacia/uQtda01LoteDados.h"
#include "plataforma/dados/grade.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/DBCtrls.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Grids.h"
#include "plataforma/vcl/Mask.h"
#include "plataforma/vcl/StdCtrls.h"
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace farmacia {

class TfrmQtda01Lote : public TForm {
public:
    explicit TfrmQtda01Lote(TComponent* AOwner);
    ~TfrmQtda01Lote() override;

    // Prepares and shows the screen over pChamadoPeloForm; true when confirmed, or when the product has no lot in
    // the store and the mode lets it pass (asked, unless setMovimentarSemLote).
    bool Abrir(TForm* pChamadoPeloForm, TFrmQtda01LoteTela pTipoTela, const std::string& pCodProd,
               const std::string& pNumero, const std::string& pLoja, const std::string& pIdLote, double pQtMax);
    // The same in the order the stock transfer passes them: maximum quantity, default lot, store, grade, product.
    bool Abrir(TForm* pChamadoPeloForm, TFrmQtda01LoteTela pTipoTela, double pQtMax, const std::string& pIdLote,
               const std::string& pLoja, const std::string& pNumero, const std::string& pCodProd)
    {
        return Abrir(pChamadoPeloForm, pTipoTela, pCodProd, pNumero, pLoja, pIdLote, pQtMax);
    }
    // Loads into the list the one lot pIdLote of that product, grade and store; true when found.
    bool Pesquisar(TForm* pChamadoPeloForm, const std::string& pCodProd, const std::string& pNumero,
                   const std::string& pLoja, const std::string& pIdLote, bool pShowMessage);
    // The same in the stock transfer's order: product, show flag, lot, store, grade.
    bool Pesquisar(TForm* pChamadoPeloForm, const std::string& pCodProd, bool pShowMessage,
                   const std::string& pIdLote, const std::string& pLoja, const std::string& pNumero)
    {
        return Pesquisar(pChamadoPeloForm, pCodProd, pNumero, pLoja, pIdLote, pShowMessage);
    }
    // Makes the lot of store pTipo4Loja that matches lot pTipo3IdLote the chosen one, finding or creating it.
    bool Lote_Tipo3ToTipo4(int pTipo3IdLote, const std::string& pTipo4Loja);

    bool setProduto(const std::string& pCodProd, const std::string& pNumero);
    bool setLoja(const std::string& pLoja);

    // The chosen lot.
    std::string getIdLote() const { return vIdLote; }
    std::string getnLote() const { return vnLote; }
    TDateTime getdFab() const { return vdFab; }
    TDateTime getdVal() const { return vdVal; }

    void setTipoTela(TFrmQtda01LoteTela p) { vTipoTela = p; }
    void setMovimentarSemLote(bool p) { vMovimentarSemLote = p; }
    void setQtMax(double p) { vQtMax = p; }
    void setIdLoteDefault(const std::string& p) { vIdLoteDefault = p; }
    void setLoteSelQt_HabDig(bool p) { vLoteSelQt_HabDig = p; }

    std::string getcProdANVISA() const { return paramcProdANVISA; }
    std::string getRegistroMS() const { return paramRegistroMS; }
    std::string getProd01_Un() const { return paramProd01_Un; }
    std::string getProd01_FarmRec() const { return paramProd01_FarmRec; }
    std::string getProd01_FarmRecDescricao() const { return paramProd01_FarmRecDescricao; }
    std::string getProd01_FarmUso() const { return paramProd01_FarmUso; }
    std::string getProd01_FarmUsoDescricao() const { return paramProd01_FarmUsoDescricao; }
    std::string getProd01_ClasseTerapeutica() const { return paramProd01_ClasseTerapeutica; }
    std::string getSngpcItem_PerdaTipo() const { return paramSngpcItem_PerdaTipo; }

    // Presets; the Cds twins read the named fields of the dataset's current row.
    void setPrescritor_Conselho(const std::string& pProfConselho, const std::string& pProfNRegistro);
    void setPrescritor_ConselhoCds(TDataSet& pDataSet, const std::string& pFieldProfConselho,
                                   const std::string& pFieldProfNRegistro);
    void setRemSngpcItem(const std::string& pCid, const std::string& pNNotifMed, const TValor& pDPrescrMed);
    void setRemSngpcItemCds(TDataSet& pDataSet, const std::string& pFieldCid, const std::string& pFieldNNotifMed,
                            const std::string& pFieldDPrescrMed);
    void setProd01_cProdANVISA(const std::string& pValue);
    void setProd01_RegistroMS(const std::string& pRegistroMS);
    void setProd01_UnFarm(const std::string& pUnFarm);
    void setProd01_FarmRec(const TValor& pFarmRec);
    void setProd01_FarmUso(const TValor& pFarmUso);
    void setProd01_ClasseTerapeutica(const TValor& pValue);
    void setSngpcItem_Perda(const TValor& pTipoId);
    void setProd01_cProdANVISACds(TDataSet& pDataSet, const std::string& pField);
    void setProd01_RegistroMSCds(TDataSet& pDataSet, const std::string& pField);
    void setProd01_UnFarmCds(TDataSet& pDataSet, const std::string& pField);
    void setProd01_FarmRecCds(TDataSet& pDataSet, const std::string& pField);
    void setProd01_FarmUsoCds(TDataSet& pDataSet, const std::string& pField);
    void setProd01_ClasseTerapeuticaCds(TDataSet& pDataSet, const std::string& pField);
    void setSngpcItem_PerdaCds(TDataSet& pDataSet, const std::string& pField);

    // Units: the list's Id of a reference code and back (fallbacks in uQtda01LoteDados).
    int UnFarm_UnRefParaId(const std::string& pUnRef);
    std::string UnFarm_IdParaUnRef(int pId);

    // The selected key of a lookup field of this screen ("" when none), and the row of a key chosen (none for a key
    // not listed).
    std::string Chave(TDBLookupComboBox* pCampo);
    void ChaveDefinir(TDBLookupComboBox* pCampo, const std::string& pChave);

    // Lots: Id, Loja, nLote, dFab, dVal, Estoque, Qtdade.
    TVirtualTable cdsQtda01Lote;
    // The screen's copies of the lookup lists.
    TVirtualTable cdsProd01_UnFarm, cdsProd01_Conselho, cdsProd01_Receituario, cdsProd01_UsoMedicamento,
        cdsProd01_ClasseTerapeutica, cdsProd01_UsoProlongado, cdsSngpcItem_MotivoPerda, cdsUF;

    TEdit *edtCodProd, *edtNumero, *edtDescr, *edtRefe;

    // Sale panel.
    TPanel *PnlConsultarLote, *Panel4, *Panel1;
    TEdit* EdtCons_nLote;
    TDBGrid* DBGrid1;
    TEdit *edtPaciente_Cid, *edtPrescritor_IdPrescritor, *edtPrescritor_ProfNRegistro, *edtPrescritor_Nome;
    TDBLookupComboBox *edtPrescritor_ProfConselho, *edtPrescritor_UF, *edtProd01_Receituario,
        *edtProd01_UsoMedicamento, *edtProd01_UnFarm, *edtProd01_ClasseTerapeutica, *edtSngpc_usoProlongado;
    TEdit *edtProd01_RegistroMS, *edtSngpc_NNotifMed;
    TDateEdit* edtSngpc_DPrescrMed;
    TButton *btnOK, *btnCancelar, *btnOkSemLote;

    // Transfer panel.
    TPanel *PnlLoteSelQt, *Panel7, *Panel5;
    TDBGrid* DBGrid2;
    TDBLookupComboBox *edtProd01_ClasseTerapeutica2, *edtProd01_UsoMedicamento2, *edtProd01_Receituario2,
        *edtProd01_UnFarm2, *edtSngpcItem_PerdaTipo2;
    TEdit* edtProd01_RegistroMS2;
    TButton *SpeedButton2, *SpeedButton1;

    // Registration panel: the lot (Edt_Id, hidden, holds the Id of the lot being edited) and the product's
    // pharmacy fields.
    TPanel* PnlCadastrarLote;
    TDBLookupComboBox* Edt_Loja;
    TEdit *Edt_nLote, *Edt_Estoque, *Edt_Id;
    TDateEdit *Edt_dFab, *Edt_dVal;
    TEdit *edt_cProdANVISA, *edt_Prod01_RegistroMS;
    TDBLookupComboBox *edt_Prod01_UnFarm, *edt_Receituario, *edt_UsoMedicamento, *edt_Prod01_ClasseTerapeutica;
    TButton *btnSalvarOK, *btnSalvarCancelar, *btnSalvarLimpar;
    // The stores of the store field: CODLOJA, DESCLOJA.
    TVirtualTable cdsLoja;

    // Handlers.
    void FormShow();
    void FormClose();
    void FormKeyDown(Word& Key, TShiftState Shift);
    void EdtCons_nLoteChange();
    void edtPrescritor_ProfConselhoEnter();
    void edtPrescritor_ProfConselhoExit();
    void edtPrescritor_ProfNRegistroEnter();
    void edtPrescritor_ProfNRegistroExit();
    void btnOKClick();
    void btnOkSemLoteClick();
    void btnCancelarClick();
    void SpeedButton2Click();
    void SpeedButton1Click();
    void DBGrid2KeyDown(Word& Key, TShiftState Shift);
    void Edt_nLoteExit();
    void edt_cProdANVISAExit();
    void DBGrid1DblClick();
    void btnSalvarOKClick();
    void btnSalvarCancelarClick();
    void btnSalvarLimparClick();

    // Routines.
    bool LotesCarregar(bool pShowMessage);
    bool PrescritorPesquisar();
    void PrescritorLimpar();
    void PrescritorNovoHabilitar();
    bool PrescritorCadastrar();
    bool VendaValidar();
    bool LoteSelQtValidar();
    void CamposFarmaciaLer();
    bool DadosGravar();
    bool LoteGravar();
    // Lot registration and maintenance.
    void CamposCadastroLimpar();
    void CamposCadastroPreencher(const TQtda01LoteEscolhido& pLote);
    bool LoteLocalizar(const std::string& pnLote);
    bool setnLote(const std::string& pnLote);
    bool CadastroValidar();

private:
    void Lista(TDBLookupComboBox* pCampo, TVirtualTable& pLista, const std::string& pChave,
               const std::string& pMostrado);
    std::string TextoMostrado(TDBLookupComboBox* pCampo);
    void ProximoCampo();
    void CadastroMostrar();
    void CadastroFocar();
    bool Registro() const { return vTipoTela == TpEntrada || vTipoTela == TpCadProduto; }
    void Escolher(const TQtda01LoteEscolhido& pLote);
    TQtda01LoteFarmacia Carregados() const;

    // Which list each lookup field shows, with its key and shown fields.
    struct TListaDoCampo {
        TVirtualTable* lista;
        std::string chave, mostrado;
    };
    std::map<const TDBLookupComboBox*, TListaDoCampo> m_listas;
    std::unique_ptr<TDataSetModel> m_modelo1, m_modelo2;
    std::vector<TWinControl*> m_ordemVenda, m_ordemCadastro;
    TLabel* m_rotuloEstoque = nullptr;

public:
    int vPnlCadastrarLote_Width = 0, vPnlCadastrarLote_Height = 0, vPnlConsultarLote_Width = 0,
        vPnlConsultarLote_Height = 0, vPnlLoteSelQt_Width = 0, vPnlLoteSelQt_Height = 0;
    bool vEdtLoja_Enabled = false;
    TFrmQtda01LoteTela vTipoTela = TpNda;
    bool vMovimentarSemLote = false;
    double vQtMax = 0;
    std::string vIdLoteDefault;
    std::string vCodProd, vNumero, vLoja;
    std::string vIdLote, vnLote;
    TDateTime vdFab = 0, vdVal = 0;
    double vEstoque = 0;
    double vEstoqueOld = 0;
    std::string vPrescritor_ProfConselhoOld, vPrescritor_ProfNRegistroOld;
    std::string vTmpOld;
    bool vLoteSelQt_HabDig = true;
    std::string paramcProdANVISA, paramcProdANVISAOld, paramRegistroMS, paramRegistroMSOld, paramProd01_Un,
        paramProd01_UnOld, paramProd01_FarmRec, paramProd01_FarmRecOld, paramProd01_FarmUso, paramProd01_FarmUsoOld,
        paramProd01_ClasseTerapeutica, paramProd01_ClasseTerapeuticaOld, paramSngpcItem_PerdaTipo,
        paramSngpcItem_PerdaTipoOld;
    std::string paramProd01_FarmRecDescricao, paramProd01_FarmUsoDescricao;
};

} // namespace farmacia
