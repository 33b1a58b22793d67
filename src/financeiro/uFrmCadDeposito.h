// uFrmCadDeposito.h - "Cadastro de depósito": registers, changes, deletes and finds the store's bank deposits
// (uDepositoBancario); cash in one amount, cheques one by one in the cheque panel.
#pragma once
#include "core/bibliotecaPesquisa.h"
#include "financeiro/uDepositoBancario.h"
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

namespace financeiro {

enum TCadDepositoDbState { cdBrowse, cdEdit, cdInsert };

class TFrmCadDeposito : public TForm {
public:
    explicit TFrmCadDeposito(TComponent* AOwner);
    ~TFrmCadDeposito() override;

    // The user's rights on "frmCadastroDeDeposito".
    bool vMovContas_Incluir = false, vMovContas_Alterar = false, vMovContas_Excluir = false,
         vMovContas_Pesquisa = false;
    int vTp_Doc = 0;
    TCadDepositoDbState vCadDeposito_DbState = cdBrowse;
    int vHeightCad = 0, vHeightItem = 0;
    int vCdsProd01_Locate = 0;
    bool vEditando = false;

    TDeposito vDeposito;
    std::vector<TDepositoUsuario> vUsuarios;
    std::vector<TDepositoConta> vContas;
    std::vector<TDepositoDocumento> vDocumentos;
    // The accounts the list shows (all, or the station's store's while a restricted user edits).
    std::vector<int> vContasListadas;

    TPanel* pnlMenu;
    TSpeedButton *btnNovo, *btnAlterar, *btnExcluir, *btnGravar, *btnCancelar, *btnPesquisar, *btnSair;
    TBevel *sep1, *sep2, *sep3;
    TPanel* pnlCadDeposito;
    TEdit *dbPedido, *dbParcela, *dbHistorico, *dbLoja, *dbLoja01_DescLoja, *dbData_Conciliado;
    TDateEdit* dbData;
    TSpeedButton* btnBuscaLojaDestino;
    TCurrencyEdit* dbValor;
    TComboBox *dbConta, *cbTipoPagto, *DbUsuario;
    TPanel* pnlCadDepositoPGrid;
    TPanel* pnlCheque;
    TEdit* edtCheque;
    TCurrencyEdit* edtValor;
    TBitBtn* btnAdicionar;
    TDBGrid* DBGrid1;
    TEdit* edtSomaValor;
    TClientDataSet cdsCheques;  // Seq, Parcela, Cheque, Valor, BtnApagar

    // Each list into its vector; false with its message over pChamadoPeloForm.
    bool UsuarioAbrir(TForm* pChamadoPeloForm);
    bool Loja01_CcAbrir(TForm* pChamadoPeloForm);
    bool TipoDoc_CcAbrir(TForm* pChamadoPeloForm);

    void FormShow(TObject* Sender);
    void FormKeyPress(TObject* Sender, Char& Key);
    void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void btnNovoClick(TObject* Sender);
    void btnAlterarClick(TObject* Sender);
    void btnExcluirClick(TObject* Sender);
    void btnGravarClick(TObject* Sender);
    void btnCancelarClick(TObject* Sender);
    void btnPesquisarClick(TObject* Sender);
    void btnAdicionarClick(TObject* Sender);
    void btnBuscaLojaDestinoClick(TObject* Sender);
    void DBGrid1CellClick(TColumn* Column);
    void cbTipoPagtoExit(TObject* Sender);
    // Leaving the store field (pPelaSaida: the field's own exit); false aborts the action.
    bool dbLojaExit(bool pPelaSaida);

    // Loads the deposit into the screen (its message when there is none).
    bool DepositoAbrir(const std::string& pPedido);
    bool DepositoValidar();
    // The empty screen: header, cheques, total, entry row; kind and size refreshed.
    void Limpar();
    // Editing on or off: buttons, fields, the state and the size.
    void Editar(bool pEditando);
    void TipoDocAtualizar();
    void TamanhoAtualizar();

private:
    void LerCampos();
    void Mostrar();
    void MostrarCheques();
    void ContasListar();
    void Focar(TDepositoCampo pCampo);
    bool m_lojaConferindo = false;
    std::unique_ptr<core::TGradeLigada> m_grade;
};

extern TFrmCadDeposito* FrmCadDeposito;

// Creates the deposit screen, loads its lists and, when all three have rows, shows it modally over the calling
// form; it is released afterwards in every case.
void CadDeposito_Abrir(TForm* pChamadoPeloForm);

} // namespace financeiro
