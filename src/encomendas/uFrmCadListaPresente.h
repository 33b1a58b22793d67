// uFrmCadListaPresente.h - the gift-list screen "Lista de presente": a list's name, event date, place and size,
// and the products (with their grade) the guests may buy; lists are created, changed, searched and printed. The
// rules, reads and the save are those of uListaPresente; the screen reads its fields and shows their answers.
#pragma once
#include "core/bibliotecaFormsDialogs.h"
#include "core/bibliotecaMoldura.h"
#include "encomendas/uFrmPesquisaDeListaPresente.h"
#include "encomendas/uListaPresente.h"
#include "plataforma/dados/grade.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Grids.h"
#include "plataforma/vcl/Mask.h"
#include "plataforma/vcl/StdCtrls.h"
#include <memory>
#include <string>
#include <vector>

namespace encomendas {

class TFrmCadListaPresente : public TForm {
public:
    explicit TFrmCadListaPresente(TComponent* AOwner);
    ~TFrmCadListaPresente() override;

    core::TMoldura Moldura;
    TPanel *pnlForm = nullptr, *pnlCaption = nullptr, *pnlBotoes = nullptr;
    TLabel* lblPnlCaption = nullptr;
    TSpeedButton* btnClose = nullptr;

    TPanel* Pnl_Menu = nullptr;
    TButton *TbNovo, *TbAlterar, *TbExcluir, *TbGravar, *TbCancelar, *TbPesquisar, *TbImprimir, *SbSair;

    TPanel* pnlCadastro = nullptr;
    TEdit *dbId, *dbDescricao, *dbLocalEvento, *dbTamanho;
    TDateEdit* dbDataIni;

    TPanel* pnlListaEventoItens_Insert = nullptr;
    TEdit *edtItemCodProd, *edtItemNumero, *edtItemDescr, *edtItemRefe, *edtItemCor, *edtItemVenda;
    TButton *spBuscaProd, *btnProd01LojaPreco_Insert;
    TDBGrid* DBGrid4 = nullptr;

    // The list shown: one row; its items.
    TVirtualTable cdsListaEvento, cdsListaEventoItens;

    core::TMsgScreenDialogs* vMsgScreenDialogs = nullptr;
    int vHeightMax = 0, vWidthMax = 0;
    bool vDbIncluir = false, vDbAlterar = false, vDbExcluir = false, vDbPesquisa = false;
    TFrmPesquisaDeListaPresente* vFormPesquisa = nullptr;
    std::string vItem_ListNumero;

    // Handlers.
    void FormShow();
    void FormKeyDown(Word& Key, TShiftState Shift);
    void TbNovoClick();
    void TbAlterarClick();
    void TbGravarClick();
    void TbCancelarClick();
    void TbPesquisarClick();
    void TbImprimirClick();
    void SbSairClick();
    void spBuscaProdClick();
    void edtItemCodProdKeyPress(Char& Key);
    void edtItemCodProdKeyDown(Word& Key, TShiftState Shift);
    void edtItemNumeroEnter();
    void edtItemNumeroExit();
    void edtItemNumeroKeyDown(Word& Key, TShiftState Shift);
    void DBGrid4CellClick(TColumn* Column);

    // Routines.
    void ModoEditar(bool pEditar);
    bool Editando() const { return m_editando; }
    bool CamposValidar();
    bool ListaGravar();
    bool ListaCarregar(int pId);
    bool ItensCarregar();
    bool ProdutoPesquisar();
    bool ItemNumeroConferir();
    bool ItemIncluir();
    void ItemExcluir();
    void ItemLimpar();
    // The list as its fields hold it.
    TListaEvento ListaDosCampos() const;
    const TListaEvento& ListaMostrada() const { return m_lista; }

private:
    void CamposMostrar(const TListaEvento& pLista);
    void ProximoCampo();
    void ListaLimpar();
    void Avisar(core::TMsgScreenDialogsDlgType pTipo, const std::string& pTexto);

    TListaEvento m_lista;        // as saved (Id 0 while new)
    bool m_editando = false;
    bool m_nova = false;         // the list being edited was never saved
    bool m_mostrada = false;     // a list is shown
    TListaProduto m_produto;     // the product in the item entry
    std::unique_ptr<TDataSetModel> m_modelo;
};

extern TFrmCadListaPresente* FrmCadListaPresente;

} // namespace encomendas
