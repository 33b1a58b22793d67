// uFrmFechaDiaTessio.cpp
#include "financeiro/uFrmFechaDiaTessio.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDBComandos.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaTeclas.h"
#include "core/bibliotecaTransacao.h"
#include "fiscal/bibliotecaImpressoraTexto.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uSessao.h"

namespace financeiro {

// Closes a store's day by writing an amount and a closed mark on a row of PEDI01 that already
// exists, through a small modal screen. Showing the form starts the work: the row is located,
// loaded into vFundo and either shown as already closed or opened for typing the amount. Saving
// hands vFundo and the amount to the rules class, whose result decides whether the form ends with
// mrOk, ends with mrCancel or stays open. The database methods open a transaction scope each, so
// nothing stays locked by them while the user types, and the update itself checks again that the
// row is still open.
TFrmFechaDiaTessio* FrmFechaDiaTessio = nullptr;

namespace {

// The mark written to PEDIDOORIGEM on closing. The screen and the update take any non-empty
// PEDIDOORIGEM as closed; only the check after a failed commit compares with this exact text.
constexpr const char* kFechado = "Fechado";

} // namespace

// ---- the rules

std::string TFechaDiaRegras::FechaDiaTessio_Localizar(TDateTime pData, const std::string& pLoja, int pOperador)
{
    // An empty result stands for no database, a failed query and no row alike; the caller can't
    // tell them apart.
    if (!shell::DMMaster)
        return "";
    core::TSqlParametros par{{"DATA", TValor::Data(core::Data_SoData(pData))}, {"LOJA", TValor(pLoja)}};
    std::string sql = "select first 1 PEDIDO from PEDI01 where TIPO = 'G' and DATA = :DATA and LOJA = :LOJA";
    // Under this profile the day is closed once per store; otherwise once per operator. With
    // operators 7 and 8 in one store, the profile gives both the same row, while without it each
    // finds only the row with their own code. JaFechado words its message by the same test, so the
    // two must change together.
    if (!shell::Empresa_Perfil("KZQ")) {
        sql += " and OPERADOR = :OPERADOR";
        // OPERADOR is compared as text, hence the number turned into a string; Carregar casts
        // USUARIO.CODIGO for the same reason.
        par.push_back({"OPERADOR", TValor(std::to_string(pOperador))});
    }
    // With several matching rows, "first 1" takes the lowest PEDIDO, so repeated calls settle on
    // the same row.
    sql += " order by PEDIDO";
    core::TTransacaoEscopo t(shell::DMMaster->IBServer);
    if (!t.Iniciada())
        return "";
    TIBCQuery& q = t.Query();
    if (!core::Sql_Abrir(q, sql, par))
        return "";
    const std::string pedido = q.Eof() ? "" : Trim(q.FieldByName("PEDIDO").AsString());
    q.Close();
    return pedido;
}

// Fills pFundo from one row and returns whether it was found. pFundo is reset first, so after a
// false result it holds defaults, not the previous row. The inner join also demands a user: a row
// whose OPERADOR matches no USUARIO code counts as not found.
bool TFechaDiaRegras::Carregar(const std::string& pPedido, TFechaDia& pFundo)
{
    // Copied before the reset below, because pPedido may refer to pFundo.Pedido itself and would
    // then be emptied before the query used it.
    const std::string pedido = pPedido;
    pFundo = TFechaDia{};
    if (!shell::DMMaster)
        return false;
    core::TTransacaoEscopo t(shell::DMMaster->IBServer);
    if (!t.Iniciada())
        return false;
    TIBCQuery& q = t.Query();
    if (!core::Sql_Abrir(q,
                         "select P.PEDIDO, P.DATA, P.TIPO, P.LOJA, P.VL_FATU, P.OPERADOR, P.QTPARCELA, U.NOME as "
                         "LK_OPERADOR, P.BRUTO, P.RETIRADAS, P.PEDIDOORIGEM from PEDI01 P inner join USUARIO U on "
                         "cast(U.CODIGO as varchar(11)) = P.OPERADOR where P.PEDIDO = :PEDIDO",
                         {{"PEDIDO", TValor(pedido)}}))
        return false;
    const bool achou = !q.Eof();
    if (achou) {
        pFundo.Pedido = Trim(q.FieldByName("PEDIDO").AsString());
        pFundo.Data = q.FieldByName("DATA").AsDateTime();
        pFundo.Tipo = q.FieldByName("TIPO").AsString();
        pFundo.Loja = q.FieldByName("LOJA").AsString();
        pFundo.VlFatu = q.FieldByName("VL_FATU").AsCurrency();
        pFundo.Operador = q.FieldByName("OPERADOR").AsString();
        pFundo.QtParcela = q.FieldByName("QTPARCELA").AsInteger();
        pFundo.LkOperador = q.FieldByName("LK_OPERADOR").AsString();
        pFundo.Bruto = q.FieldByName("BRUTO").AsCurrency();
        pFundo.Retiradas = q.FieldByName("RETIRADAS").AsCurrency();
        pFundo.PedidoOrigem = q.FieldByName("PEDIDOORIGEM").AsString();
    }
    q.Close();
    return achou;
}

std::string TFechaDiaRegras::JaFechado(TDateTime pData)
{
    return "O dia \"" + core::Sql_DataTexto(pData) + "\"\r\n" +
           (shell::Empresa_Perfil("KZQ") ? "já foi fechado!" : "já realizou essa função para esse operador!");
}

// Works on a copy and assigns it to pFundo only on success. After NaoGravado the caller still
// holds the row as loaded, with PedidoOrigem still open, and can try again.
TFechaDiaGravacao TFechaDiaRegras::Fechar(TFechaDia& pFundo, Currency pValor, int pUsuario)
{
    if (!shell::DMMaster || pFundo.Pedido.empty())
        return TFechaDiaGravacao::NaoGravado;
    TFechaDia f = pFundo;
    // Money already holds the currency's precision.
    f.Retiradas = pValor;
    f.PedidoOrigem = kFechado;
    // QTPARCELA holds the code of the user who closed the day, not a number of instalments; the
    // check after a failed commit relies on it.
    f.QtParcela = pUsuario;
    core::TTransacaoEscopo t(shell::DMMaster->IBServer);
    if (!t.Iniciada())
        return TFechaDiaGravacao::NaoGravado;
    TIBCQuery& q = t.Query();
    // Only an open row: a day closed at another station since it was loaded keeps its amount.
    if (!core::Sql_Executar(q,
                            "update PEDI01 set PEDIDO = :PEDIDO, BRUTO = :BRUTO, DATA = :DATA, VL_FATU = :VL_FATU, "
                            "LOJA = :LOJA, TIPO = :TIPO, RETIRADAS = :RETIRADAS, OPERADOR = :OPERADOR, "
                            "PEDIDOORIGEM = :PEDIDOORIGEM, QTPARCELA = :QTPARCELA where PEDIDO = :OLD_PEDIDO and "
                            "coalesce(PEDIDOORIGEM, '') = ''",
                            {{"PEDIDO", TValor(f.Pedido)},
                             {"BRUTO", TValor(f.Bruto)},
                             {"DATA", TValor::Data(core::Data_SoData(f.Data))},
                             {"VL_FATU", TValor(f.VlFatu)},
                             {"LOJA", TValor(f.Loja)},
                             {"TIPO", TValor(f.Tipo)},
                             {"RETIRADAS", TValor(f.Retiradas)},
                             {"OPERADOR", TValor(f.Operador)},
                             {"PEDIDOORIGEM", TValor(f.PedidoOrigem)},
                             {"QTPARCELA", TValor(f.QtParcela)},
                             {"OLD_PEDIDO", TValor(pFundo.Pedido)}},
                            false, false))
        return TFechaDiaGravacao::NaoGravado;
    // No row touched means PEDIDOORIGEM was filled in the meantime or the row is gone; both are
    // reported as already closed.
    if (q.RowsAffected() < 1)
        return TFechaDiaGravacao::JaFechado;
    if (!t.Confirmar()) {
        // The commit's answer may have been lost: the row says whether it landed.
        TFechaDia lido;
        // All three values must match for the closing to count as this one. If user 7 closes with
        // 150,00 and the row reads back as closed by 7 with 150,00, the result is Gravado; closed
        // by user 8, or with 120,00, it is NaoGravado.
        if (!Carregar(f.Pedido, lido) || lido.PedidoOrigem != kFechado || lido.QtParcela != pUsuario ||
            lido.Retiradas != f.Retiradas)
            return TFechaDiaGravacao::NaoGravado;
    }
    pFundo = f;
    return TFechaDiaGravacao::Gravado;
}

// ---- the screen

TFrmFechaDiaTessio::TFrmFechaDiaTessio(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmFechaDiaTessio");
    Caption("Fecha dia");
    Position(poScreenCenter);
    BorderStyle(bsSingle);
    KeyPreview(true);
    ClientWidth(440);
    ClientHeight(150);
    vData = shell::vDataHoje;

    pnlMenu = core::Controle_NaTela<TPanel>(this, 0, 0, 440, 40);
    pnlMenu->Name("pnlMenu");
    pnlMenu->Align(alTop);
    pnlMenu->ShowCaption(false);
    const auto botao = [this](int x, const char* nome, const char* legenda) {
        return core::Controle_BotaoMenu(pnlMenu, nome, legenda, x, 4, 84, 32);
    };
    TbFecharDia = botao(4, "TbFecharDia", "&FecharDia");
    TbGravar = botao(90, "TbGravar", "&Gravar");
    TbCancelar = botao(176, "TbCancelar", "&Cancelar");
    SbSair = botao(352, "SbSair", "&Sair");

    pnlDados = core::Controle_NaTela<TPanel>(this, 0, 40, 440, 110);
    pnlDados->Name("pnlDados");
    pnlDados->Align(alClient);
    pnlDados->ShowCaption(false);
    const auto rotulo = [this](int x, int y, const char* texto) {
        TLabel* l = core::Controle_NaTela<TLabel>(pnlDados, x, y, 130, 17);
        l->Caption(texto);
        return l;
    };
    rotulo(8, 6, "Pedido");
    DBEdtPedido = core::Controle_Caixa<TEdit>(pnlDados, "DBEdtPedido", 8, 24, 110, 23, true);
    rotulo(124, 6, "Data");
    DBEdtData = core::Controle_Caixa<TEdit>(pnlDados, "DBEdtData", 124, 24, 100, 23, true);
    rotulo(230, 6, "Loja");
    DBEdtLoja = core::Controle_Caixa<TEdit>(pnlDados, "DBEdtLoja", 230, 24, 40, 23, true);
    DBEdtOperador = core::Controle_Caixa<TEdit>(pnlDados, "DBEdtOperador", 276, 24, 120, 23, true);
    DBEdtOperador->Visible(false);
    btnOperador = core::Controle_Nomeado<TSpeedButton>(pnlDados, "btnOperador", 398, 24, 23, 23);
    btnOperador->Caption("...");
    btnOperador->Visible(false);
    rotulo(8, 54, "Vl.Caixa p/prox.dia");
    DBEdtValor = core::Controle_Caixa<TEdit>(pnlDados, "DBEdtValor", 8, 72, 130, 23);
    DBEdtValor->Alignment(taRightJustify);
    // Printable characters and backspace go through the numeric filter; other control characters
    // reach the edit box unchanged.
    DBEdtValor->OnKeyPress = [this](TObject*, Char& k) {
        if (k >= 32 || k == core::TECLA_BACKSPACE)
            k = core::TeclaNumericaTEdit(DBEdtValor, k, true);
    };

    OnShow = [this](TObject* s) { FormShow(s); };
    OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { FormKeyDown(s, k, sh); };
    OnKeyPress = [this](TObject* s, Char& k) { FormKeyPress(s, k); };
    TbFecharDia->OnClick = [this](TObject* s) { TbFecharDiaClick(s); };
    TbGravar->OnClick = [this](TObject* s) { TbGravarClick(s); };
    TbCancelar->OnClick = [this](TObject* s) { TbCancelarClick(s); };
    SbSair->OnClick = [this](TObject*) { Close(); };
    // Editing stays off until TbFecharDiaClick has loaded an open row.
    Botoes(false);
}

TFrmFechaDiaTessio::~TFrmFechaDiaTessio()
{
    // Clears the global only when it points to this instance, so destroying another one doesn't
    // lose the current form.
    if (FrmFechaDiaTessio == this)
        FrmFechaDiaTessio = nullptr;
}

// The whole data panel follows the editing state, so the amount can take the focus only after
// Botoes(true).
void TFrmFechaDiaTessio::Botoes(bool pEditando)
{
    TbFecharDia->Enabled(!pEditando);
    TbGravar->Enabled(pEditando);
    TbCancelar->Enabled(pEditando);
    pnlDados->Enabled(pEditando);
}

void TFrmFechaDiaTessio::Mostrar()
{
    DBEdtPedido->Text(vCarregado ? vFundo.Pedido : "");
    DBEdtData->Text(vCarregado ? core::Data_Texto(vFundo.Data) : "");
    DBEdtLoja->Text(vCarregado ? vFundo.Loja : "");
    DBEdtOperador->Text(vCarregado ? vFundo.LkOperador : "");
    // A zero amount is shown as a blank box, which Valor reads back as zero.
    DBEdtValor->Text(vCarregado && vFundo.Retiradas != Currency() ? vFundo.Retiradas.Formatar(2) : "");
}

// Blank text and text that can't be converted both give zero instead of an error.
Currency TFrmFechaDiaTessio::Valor() const
{
    const std::string texto = Trim(DBEdtValor->Text());
    if (texto.empty())
        return Currency();
    try {
        return Currency::Ler(texto);
    } catch (const EConvertError&) {
        return Currency();
    }
}

void TFrmFechaDiaTessio::FormShow(TObject*)
{
    vCarregado = false;
    vFundo = TFechaDia{};
    Mostrar();
    // Runs at every showing, before the row is looked up, so also when the day turns out to be
    // closed.
    fiscal::NFCePrint_AbrirGaveta(this, shell::vCfg_LOJA);
    SbSair->Visible(false);
    TbFecharDia->Visible(false);
    // The visible buttons from the left.
    TbGravar->Left(4);
    TbCancelar->Left(90);
    SbSair->Left(176);
    TbFecharDiaClick(TbFecharDia);
}

void TFrmFechaDiaTessio::TbFecharDiaClick(TObject*)
{
    const std::string pedido = TFechaDiaRegras::FechaDiaTessio_Localizar(vData, shell::vCfg_LOJA, shell::vCodUsr);
    // Without a row the fields stay blank and saving stays disabled, as vCarregado is still false
    // from FormShow.
    if (pedido.empty() || !TFechaDiaRegras::Carregar(pedido, vFundo))
        return;
    vCarregado = true;
    Mostrar();
    DBEdtValor->Color(clWindow);
    DBEdtValor->Font().Color(clBlack);
    if (!vFundo.PedidoOrigem.empty()) {
        core::Msg_InformacaoForm(this, TFechaDiaRegras::JaFechado(vData), core::cCaixaPadrao);
        // A closed day is for viewing only: Sair replaces Gravar and Cancelar, and the greyed
        // amount stays disabled because Botoes(true) is not reached.
        SbSair->Visible(true);
        TbGravar->Visible(false);
        TbCancelar->Visible(false);
        DBEdtValor->Color(clGray);
        DBEdtValor->Font().Color(clWhite);
        return;
    }
    Botoes(true);
    vFundo.QtParcela = shell::vCodUsr;
    if (DBEdtValor->CanFocus())
        DBEdtValor->SetFocus();
}

void TFrmFechaDiaTessio::TbGravarClick(TObject*)
{
    // Also called from the Enter key, so the state is tested here and not left to the button
    // alone.
    if (!vCarregado || !TbGravar->Enabled())
        return;
    const Currency valor = Valor();
    // The amount becomes the next day's float: a negative one is no amount of money.
    if (valor < Currency()) {
        core::Msg_InformacaoForm(this, kFechaDiaValorNegativo, core::cCaixaPadrao);
        if (DBEdtValor->CanFocus())
            DBEdtValor->SetFocus();
        return;
    }
    switch (TFechaDiaRegras::Fechar(vFundo, valor, shell::vCodUsr)) {
    case TFechaDiaGravacao::Gravado:
        Botoes(false);
        ModalResult(mrOk);
        return;
    case TFechaDiaGravacao::JaFechado:
        core::Msg_InformacaoForm(this, TFechaDiaRegras::JaFechado(vData), core::cCaixaPadrao);
        Botoes(false);
        ModalResult(mrCancel);
        return;
    case TFechaDiaGravacao::NaoGravado:
        // The form stays open with the typed amount and the buttons enabled, ready for another
        // attempt.
        if (DBEdtValor->CanFocus())
            DBEdtValor->SetFocus();
        return;
    }
}

void TFrmFechaDiaTessio::TbCancelarClick(TObject*)
{
    Botoes(false);
    ModalResult(mrCancel);
}

void TFrmFechaDiaTessio::FormKeyDown(TObject*, Word& Key, TShiftState)
{
    if (Key != VK_ESCAPE)
        return;
    // The key is consumed here. Escape cancels in every state of the form, even when the Cancelar
    // button is hidden.
    Key = 0;
    TbCancelarClick(TbCancelar);
}

void TFrmFechaDiaTessio::FormKeyPress(TObject*, Char& Key)
{
    if (Key != core::TECLA_ENTER)
        return;
    Key = core::TECLA_NULA;
    TWinControl* ativo = ActiveControl();
    // Enter saves only an amount above zero. With a blank or zero box it moves on like Tab, so
    // closing with zero takes a deliberate use of the Gravar button.
    if (ativo == DBEdtValor && TbGravar->Visible() && TbGravar->Enabled() && Valor() > Currency()) {
        TbGravarClick(TbGravar);
        return;
    }
    if (ativo)
        ativo->PressionarTecla(VK_TAB);
}

} // namespace financeiro
