// uFrmCadastroDeProdutos_CodBarRelacional.h - the related barcodes "Codigos de Barra Relacionados" of one product
// variant, each with its pack quantity (DEVI01: CodClie holds the variant number, Defeito the barcode).
#pragma once
#include "core/bibliotecaPesquisa.h"
#include "estoque/uCodBarRelacional.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/DBCtrls.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Grids.h"
#include "plataforma/vcl/Mask.h"
#include "plataforma/vcl/StdCtrls.h"
#include <memory>
#include <string>

namespace estoque {

class TFrmCadastroDeProdutos_CodBarRelacional : public TForm {
public:
    explicit TFrmCadastroDeProdutos_CodBarRelacional(TComponent* AOwner);
    ~TFrmCadastroDeProdutos_CodBarRelacional() override;

    TPanel* pnlCaption;
    TLabel* lblCaption;
    TSpeedButton* btnClose;
    TPanel* pnlMenu;
    TSpeedButton *TbNovo, *TbAlterar, *TbExcluir, *TbGravar, *TbCancelar, *SbSair;
    TPanel* pnlCabecalho;
    TEdit* edCodProd;
    TEdit* edNumero;
    TPanel* pnlEntrada;
    TEdit* edBarraRelac;
    TCurrencyEdit* edDevi01_QtEmb;
    TCheckBox* cbBarraRelacQtEmbAlterar;
    TPanel* pnlLista;
    TClientDataSet* cdsBarras;
    TDataSource* dsBarras;
    TDBGrid* DBGrid4;

    // The variant, set by Abrir.
    std::string vCodProd, vNumero;
    // "I" new, "A" change, empty when not editing.
    std::string vOperaBarras;
    bool vProd01Incluir = false, vProd01Alterar = false, vProd01Excluir = false, vProd01Pesquisa = false;
    int vHeightMax_Devi01Grid = 0, vWidthMax_Devi01Grid = 0;

    // Creates the screen for the variant, shows it modally over the calling form with the shade and releases it.
    static void Abrir(TForm* pChamadoPeloForm, const std::string& pCodProd, const std::string& pNumero);

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void FormKeyPress(TObject* Sender, Char& Key);
    void TbNovoClick(TObject* Sender);
    void TbAlterarClick(TObject* Sender);
    void TbExcluirClick(TObject* Sender);
    void TbGravarClick(TObject* Sender);
    void TbCancelarClick(TObject* Sender);
    void SbSairClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);
    void edBarraRelacKeyPress(TObject* Sender, Char& Key);
    void cbBarraRelacQtEmbAlterarClick(TObject* Sender);
    void DBGrid4KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void DBGrid4TitleClick(TColumn* Column);

    // The list's rows again from DEVI01.
    void Carregar();
    // The buttons, panels and height for editing or browsing.
    void EstadoTela(bool pEditando);
    // The last save's outcome (the Enter key starts the next entry after a stored new one).
    bool vGravou = false;

private:
    // Lets go of the list before the list goes.
    std::unique_ptr<core::TGradeLigada> m_grade;
};

extern TFrmCadastroDeProdutos_CodBarRelacional* FrmCadastroDeProdutos_CodBarRelacional;

} // namespace estoque
