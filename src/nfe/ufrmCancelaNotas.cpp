// ufrmCancelaNotas.cpp
#include "nfe/ufrmCancelaNotas.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaTexto.h"
#include "core/bibliotecaTransacao.h"
#include "estado/EmpresaPerfil.h"
#include "nfe/uFBibliotecaACBrNFe.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/uAcessoModulo.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uSessao.h"
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace nfe {

// Lists the notes not yet cancelled for a period and set of order types, and cancels the one
// selected. The screen turns its boxes and dates into an SQL filter, opens NOTA01 with it, and
// shows the selection page or the grid page according to whether rows came back. For a
// cancellation it copies the current row, has TCancelaNotasRegras check reason and deadline, asks
// for confirmation, and then lets the rules object do the work in a transaction. That work asks
// the fiscal authority first where the electronic models need it, and marks the order and the note
// only afterwards. The list is then read again, and the cancelled note drops out because its
// MOTIVO is filled.
TfrmCancelaNotas* frmCancelaNotas = nullptr;

const char* const cCancelaNotas_Sql =
    "select p.PEDIDO, p.Tipo, p.NUMNOTA, p.NF, p.CODCARG, p.NFE_CHAVE,\r\n"
    "       n.NUMERO, n.DATA, n.SECFAZ, n.HORA, n.MOTIVO,\r\n"
    "       case when coalesce(p.PEDIDOIMP, '')<>'' then p.PEDIDOIMP\r\n"
    "            when coalesce(p.nfe_chave, '')<>'' then '55' else '01' end as CodMod,\r\n"
    "       case when p.Tipo='1' then p.bruto when p.Tipo='2' then p.vl_fatu\r\n"
    "            when p.Tipo in ('3', '5', '6') then n.vr_venda else 0 end as VlMerc,\r\n"
    "       case when p.Tipo in ('1', '2') then p.desconto else 0 end as VlDesc,\r\n"
    "       case when p.Tipo='1' then n.vr_venda\r\n"
    "            when p.Tipo='2' then coalesce(p.vl_fatu, 0) + coalesce(p.VCOMISSAO, 0) + coalesce(p.FRETE, 0)"
    " - coalesce(p.desconto, 0)\r\n"
    "            when p.Tipo in ('3', '5', '6') then n.vr_venda else 0 end as VlDoc,\r\n"
    "       n.ICMS as VlIcms\r\n"
    "from PEDI01 p\r\n"
    "     inner join NOTA01 n on n.PEDIDO=p.PEDIDO\r\n"
    "where (n.MOTIVO is null)\r\n"
    "/*Filtro*/\r\n"
    "order by n.NUMERO";

// Returns the text and appends the matching parameters to p; the two must be used together. With
// sales and customer returns marked, the list is ":TIPO1, :TIPO2", bound to "1" and "5".
std::string CancelaNotas_Filtro(const TCancelaNotasFiltro& f, core::TSqlParametros& p)
{
    std::vector<std::string> tipos;
    const struct { bool marcado; const char* tipo; } lista[] = {
        {f.Vendas, "1"}, {f.Compras, "2"}, {f.Transferencias, "3"}, {f.DevCliente, "5"}, {f.DevFabrica, "6"}};
    for (const auto& t : lista)
        if (t.marcado)
            tipos.push_back(t.tipo);
    // With no type marked the condition is always false, so the statement stays valid and gives no
    // rows; "in ()" would be a syntax error.
    if (tipos.empty())
        return "  and (1<>1) ";
    std::string r = "  and (p.tipo in (";
    for (size_t i = 0; i < tipos.size(); ++i) {
        const std::string nome = "TIPO" + std::to_string(i + 1);
        r += (i ? ", :" : ":") + nome;
        p.emplace_back(nome, TValor(tipos[i]));
    }
    r += ") ";
    // Orders of type 7 belong to two boxes, told apart by Obsp4. These alternatives stay inside
    // the parenthesis opened before p.tipo, which closes after them; otherwise the "or" would let
    // rows past the date and store conditions.
    if (f.Vendas)
        r += " or ( (p.Tipo = '7') and (Obsp4<>'T5') ) ";
    if (f.DevCliente)
        r += " or ( (p.Tipo = '7') and (Obsp4 ='T5') ) ";
    r += ") ";
    r += " and (n.data between :DATAINI and :DATAFIM) ";
    // The time of day is cut off both limits, and "between" includes both days.
    p.emplace_back("DATAINI", TValor::Data(std::trunc(f.DataIni)));
    p.emplace_back("DATAFIM", TValor::Data(std::trunc(f.DataFim)));
    r += " and (p.Loja=:LOJA)";
    // The store is compared as two-digit text: "1" becomes "01".
    p.emplace_back("LOJA", TValor(core::ZerosEsquerda(f.Loja, 2)));
    // Tests the stored PEDIDOIMP and not the computed CodMod, so a note whose model is only
    // derived from its key is left out, and so is model 65.
    if (f.SomenteNFe)
        r += " and ((p.PEDIDOIMP is not null) and (p.PEDIDOIMP='55')) ";
    return r;
}

// Gives the type that marks an order as cancelled, such as "Z" for "1", or an empty text for a
// type that cannot be cancelled. No resulting type is itself a source type, so an order already
// marked is refused a second time.
std::string CancelaNotas_TipoCancelado(const std::string& pTipo)
{
    const struct { const char* de; const char* para; } tabela[] = {
        {"1", "Z"}, {"2", "P"}, {"3", "R"}, {"5", "Y"}, {"6", "Q"}, {"7", "O"}};
    for (const auto& t : tabela)
        if (pTipo == t.de)
            return t.para;
    return "";
}

// Only models 55 and 65 have a deadline. A note of the 10th at 14:00 passes all through the 10th
// and up to 14:00 on the 11th; at 14:01 it is refused, and from the 12th on it is refused at any
// hour. The day comes from pDataHoje and the time from pAgora, so the two should describe the same
// moment.
bool CancelaNotas_NoPrazo(const std::string& pCodMod, TDateTime pDataNota, const std::string& pHoraNota,
                          TDateTime pDataHoje, TDateTime pAgora)
{
    if (pCodMod != "55" && pCodMod != "65")
        return true;
    const double nota = std::trunc(pDataNota), ontem = std::trunc(pDataHoje) - 1;
    if (nota < ontem)
        return false;
    if (nota == ontem && core::Data_SoHora(pAgora) > core::Hora_DoTexto(pHoraNota))
        return false;
    return true;
}

// An empty result means accepted; otherwise it is the message to show. The reason is checked
// before the deadline.
std::string TCancelaNotasRegras::Validar(const TNotaACancelar& pNota, const std::string& pMotivo) const
{
    size_t caracteres = 0;
    // Counts characters and not bytes: UTF-8 continuation bytes have the top bits 10 and are
    // skipped, so "AÇÃO" counts 4 although it takes 6 bytes.
    for (unsigned char c : Trim(pMotivo))
        caracteres += (c & 0xC0) != 0x80;
    if (caracteres < 15)
        return "O \"motivo do cancelamento\" deve ter no mínimo 15 caracteres!";
    if (!CancelaNotas_NoPrazo(pNota.CodMod, pNota.Data, pNota.Hora, shell::vDataHoje, Now()))
        return "O prazo para cancelamento não pode ser superior à 24h!";
    return "";
}

// True only after the commit. The caller runs Validar first, as neither the reason nor the
// deadline is checked here.
bool TCancelaNotasRegras::Cancelar(TForm* pForm, const TNotaACancelar& pNota, const std::string& pMotivo)
{
    // Checked before the authority is asked: a type that cannot be marked must not be cancelled there either.
    const std::string cancelado = CancelaNotas_TipoCancelado(pNota.Tipo);
    if (cancelado.empty()) {
        core::Msg_ErroForm(pForm, "Não é possível cancelar, não existe tipo de Cancelamento automático!",
                           core::cCaixaPadrao);
        return false;
    }
    if (!shell::DMMaster)
        return false;
    TIBCQuery& q = shell::DMMaster->executa;
    // A step of the sale transaction: every way out that does not commit rolls it back to the last commit, an
    // abandoned action (EAbort) too.
    core::TTransacaoEscopo t(shell::DMMaster->IBCTransaction_Venda, core::Retendo);
    if (!t.Iniciada())
        return false;
    // Without this setting, or for another model, the authority step is skipped and only the
    // database is marked.
    const bool acbr = estado::empresa.vLojaMod_UtilizarNFe_Acbr;
    std::string mensagem;
    if (acbr && (pNota.CodMod == "55" || pNota.CodMod == "65")) {
        // Without the host the authority cannot be asked, so nothing is marked and the
        // cancellation ends here.
        TFBibliotecaACBrNFe* host = FBibliotecaACBrNFe;
        if (!host)
            return false;
        // Cancelled there before, its marking failed: only the marking is left to do.
        if (!host->NF_CanceladaNaAutoridade(q, pNota.Pedido, pNota.Numero) &&
            !host->NF_Cancela(pForm, q, shell::vCfg_LOJA, pNota.Pedido, pNota.Numero, cCancelaNotas_Justificativa, false,
                              true)) {
            // Rolled back before the message, so the transaction does not stay pending while the
            // user reads it.
            t.Desfazer();
            core::Msg_InformacaoForm(pForm, host->vNF_CancelaMsg + "\r\n\r\nNota não foi cancelada!",
                                     core::cCaixaPadrao);
            return false;
        }
        mensagem = host->vNF_CancelaMsg;
        // Fixes a point between the authority's answer and the marking. If an update below fails,
        // the rollback goes no further back than this, and the next attempt can find the note
        // already cancelled there and do the marking alone.
        t.Reter();
    }
    const TValor pedido(pNota.Pedido);
    bool marcado;
    // A sale with NF filled stays a sale and only loses its note number and key. In the other
    // cases the order takes the cancelled type, leaves its load and records the user.
    if (pNota.Tipo == "1" && !Trim(pNota.NF).empty())
        marcado = core::Sql_Executar(q, " UPDATE Pedi01 SET NumNota=null, nfe_chave=null \r\n WHERE (Pedido=:PEDIDO) ",
                                     {{"PEDIDO", pedido}}, false, true);
    else
        marcado = core::Sql_Executar(q,
                                     " UPDATE Pedi01 SET CodUsr_Update=:CODUSR, CodCarg=null, Tipo=:TIPO \r\n"
                                     " WHERE (Pedido=:PEDIDO) ",
                                     {{"CODUSR", TValor(shell::vCodUsr)}, {"TIPO", TValor(cancelado)}, {"PEDIDO", pedido}},
                                     false, true);
    // Runs only when the order was updated. Number and order are both matched because an order may
    // have several notes; filling MOTIVO is what takes this one off the list.
    marcado = marcado && core::Sql_Executar(q,
                                            " UPDATE Nota01 SET MOTIVO=:MOTIVO, SecFaz=null, Hora=null \r\n"
                                            " WHERE (Pedido=:PEDIDO) and (Numero=:NUMERO) ",
                                            {{"MOTIVO", TValor(Trim(pMotivo))}, {"PEDIDO", pedido},
                                             {"NUMERO", TValor(pNota.Numero)}},
                                            false, true);
    // Leaving without Confirmar makes the scope undo both updates, so order and note are never
    // marked one without the other.
    if (!marcado)
        return false;
    // Committed before the message box, so the result does not wait for the user to close it.
    t.Confirmar();
    if (acbr)
        core::Msg_InformacaoForm(pForm, mensagem + "\r\n\r\nNota cancelada com sucesso!", core::cCaixaPadrao);
    else
        core::Msg_InformacaoForm(pForm, "Cancelamento enviado!", core::cCaixaEstreita);
    return true;
}

// ---------------------------------------------------------------- the screen

TfrmCancelaNotas::TfrmCancelaNotas(TComponent* AOwner) : TForm(AOwner)
{
    Name("frmCancelaNotas");
    Caption("Cancelamento de notas");
    Position(poScreenCenter);
    NOTA01.Name("NOTA01");
    NOTA01.SQL(cCancelaNotas_Sql);
    // The template is kept apart because opening the list puts the filtered statement in NOTA01;
    // each search must start again from the text that still has the mark.
    vQryInicial_Nota01 = cCancelaNotas_Sql;
    // Without the data module the query has no connection, which AbrirLista tests before opening.
    if (shell::DMMaster)
        NOTA01.Connection(&shell::DMMaster->IBServer);

    Notebook1 = new TNotebook(this);
    Notebook1->Parent(this);
    Notebook1->Name("Notebook1");
    Notebook1->Align(alClient);
    // The notebook's own first page goes: the two pages are the form's 0 and 1.
    Notebook1->Pages().Clear();
    // PaginaEscolher and btnCancelaNotaClick refer to the pages by these names, so a renaming must
    // be made there too.
    Notebook1->Pages().Add("Selecao");
    Notebook1->Pages().Add("Cancelamento");
    TPage* selecao = Notebook1->Page(0);
    TPage* cancelamento = Notebook1->Page(1);
    pnSelecao = core::Controle_NaTela<TPanel>(selecao, 0, 0, 420, 250);
    pnCancelamento = core::Controle_NaTela<TPanel>(cancelamento, 0, 0, 700, 380);

    auto marca = [&](const char* nome, const char* texto, int topo) {
        TCheckBox* c = core::Controle_NaTela<TCheckBox>(pnSelecao, 16, topo, 220, 20);
        c->Name(nome);
        c->Caption(texto);
        return c;
    };
    cbSoNFe = marca("cbSoNFe", "Somente NF-e", 8);
    cbVendas = marca("cbVendas", "Vendas", 36);
    cbCompras = marca("cbCompras", "Compras", 58);
    cbTransferencias = marca("cbTransferencias", "Transferências", 80);
    cbDevCliente = marca("cbDevCliente", "Devolução de cliente", 102);
    cbDevFabrica = marca("cbDevFabrica", "Devolução para a fábrica", 124);
    edDataIni = core::Controle_NaTela<TDateEdit>(pnSelecao, 16, 160, 100, 24);
    edDataIni->Name("edDataIni");
    edDataFim = core::Controle_NaTela<TDateEdit>(pnSelecao, 130, 160, 100, 24);
    edDataFim->Name("edDataFim");
    cbLoja = core::Controle_NaTela<TComboBox>(pnSelecao, 250, 160, 100, 24);
    cbLoja->Name("cbLoja");
    btnOk = core::Controle_NaTela<TButton>(pnSelecao, 16, 200, 90, 28);
    btnOk->Name("btnOk");
    btnOk->Caption("&OK");
    btnCancelar = core::Controle_NaTela<TButton>(pnSelecao, 120, 200, 90, 28);
    btnCancelar->Name("btnCancelar");
    btnCancelar->Caption("&Cancelar");

    DBGrid1 = core::Controle_NaTela<TDBGrid>(pnCancelamento, 0, 0, 700, 260);
    DBGrid1->Name("DBGrid1");
    DBGrid1->ReadOnly(true);
    DBGrid1->Options(dgTitles | dgIndicator | dgColLines | dgRowLines | dgRowSelect | dgAlwaysShowSelection);
    const struct { const char* campo; const char* titulo; int largura; } colunas[] = {
        {"PEDIDO", "Pedido", 86}, {"NUMERO", "Número", 80}, {"DATA", "Data", 86}, {"VLMERC", "Vl.Mec.", 90},
        {"VLICMS", "ICMS", 80}, {"VLDOC", "Vl.Doc", 90}, {"SECFAZ", "Tx", 30}, {"HORA", "Hora", 70}};
    for (const auto& c : colunas)
        core::DBGrid_AdicionaColuna(DBGrid1, c.campo, c.titulo, c.largura, true);
    // The grid reads NOTA01 through this model. It is detached whenever the query is closed or
    // reopened and attached again afterwards.
    m_modelo = std::make_unique<TDataSetModel>(&NOTA01);
    DBGrid1->Modelo(m_modelo.get());
    lblChave = core::Controle_NaTela<TLabel>(pnCancelamento, 8, 268, 600, 20);
    lblChave->Name("lblChave");
    edMotivo = core::Controle_NaTela<TEdit>(pnCancelamento, 8, 292, 400, 24);
    edMotivo->Name("edMotivo");
    edMotivo->CharCase(ecUpperCase);
    // Together with the minimum in Validar this leaves room for reasons of 15 to 30 characters.
    edMotivo->MaxLength(30);
    btnCancelaNota = core::Controle_NaTela<TButton>(pnCancelamento, 8, 330, 120, 28);
    btnCancelaNota->Name("btnCancelaNota");
    btnCancelaNota->Caption("&Cancela Nota");
    btnVoltar = core::Controle_NaTela<TButton>(pnCancelamento, 140, 330, 90, 28);
    btnVoltar->Name("btnVoltar");
    btnVoltar->Caption("&Voltar");

    OnShow = [this](TObject* s) { FormShow(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    btnOk->OnClick = [this](TObject* s) { btnOkClick(s); };
    btnCancelaNota->OnClick = [this](TObject* s) { btnCancelaNotaClick(s); };
    btnVoltar->OnClick = [this](TObject* s) { btnVoltarClick(s); };
    btnCancelar->OnClick = [this](TObject*) { ModalResult(mrCancel); };
    // Moves the dataset to the line chosen in the grid. NotaAtual reads the dataset's current row,
    // so without this the note cancelled could differ from the one highlighted.
    DBGrid1->AoMudarLinha = [this](int linha) {
        m_modelo->IrParaLinha(linha);
        lblChave->Caption(NOTA01.Active() && !NOTA01.IsEmpty() ? NOTA01.FieldByName("NFE_CHAVE").AsString() : "");
    };
    DBGrid1->OnTitleClick = [this](TColumn* c) { core::DBGrid_OrdenaPelaColuna(DBGrid1, c); };
    edDataIni->OnKeyDown = [this](TObject*, Word& k, TShiftState) {
        if (k == VK_RETURN)
            edDataFim->SetFocus();
    };
    edDataFim->OnKeyDown = [this](TObject* s, Word& k, TShiftState) {
        if (k == VK_RETURN)
            btnOkClick(s);
    };
    // Ctrl+Delete is swallowed by zeroing the key, so it does not reach the grid's own handling.
    // Enter closes the screen and cancels no note.
    DBGrid1->OnKeyDown = [this](TObject*, Word& k, TShiftState sh) {
        if (k == VK_DELETE && sh.Contains(ssCtrl))
            k = 0;
        else if (k == VK_RETURN)
            ModalResult(mrOk);
    };
}

TfrmCancelaNotas::~TfrmCancelaNotas()
{
    // The model is a member and is destroyed before the form's base part, so the grid must let go
    // of it first.
    DBGrid1->Modelo(nullptr);
    if (frmCancelaNotas == this)
        frmCancelaNotas = nullptr;
}

// The page follows from the state of NOTA01 alone: the grid when it has rows, the selection when
// it is closed or empty. The window takes the size of the panel shown, plus 25 in height, and is
// centred again.
void TfrmCancelaNotas::PaginaEscolher()
{
    const bool comLinhas = NOTA01.Active() && !NOTA01.IsEmpty();
    Notebook1->ActivePage(comLinhas ? "Cancelamento" : "Selecao");
    TPanel* p = comLinhas ? pnCancelamento : pnSelecao;
    ClientWidth(p->Width());
    ClientHeight(p->Height() + 25);
    Position(poScreenCenter);
}

void TfrmCancelaNotas::FormShow(TObject*)
{
    PaginaEscolher();
    cbSoNFe->Visible(estado::empresa.vLojaMod_UtilizarNFe);
    cbSoNFe->Checked(estado::empresa.vLojaMod_UtilizarNFe);
    cbSoNFe->Enabled(!vSelSoNFe);
    // A type given by the caller ticks its own box and locks all five: with "2" only Compras is
    // ticked and none can be changed. An empty type ticks them all and leaves them free.
    const struct { TCheckBox* c; const char* tipo; } tipos[] = {
        {cbVendas, "1"}, {cbCompras, "2"}, {cbTransferencias, "3"}, {cbDevCliente, "5"}, {cbDevFabrica, "6"}};
    for (const auto& t : tipos) {
        t.c->Checked(vSelTipo.empty() || vSelTipo == t.tipo);
        t.c->Enabled(vSelTipo.empty());
    }
    edDataIni->Date(shell::vDataHoje);
    edDataFim->Date(shell::vDataHoje);
    // The store box only displays the station's store and stays hidden; AbrirLista takes the store
    // from the configuration, not from this box.
    cbLoja->Items().Clear();
    cbLoja->Items().Add(shell::vCfg_LOJA);
    cbLoja->ItemIndex(0);
    cbLoja->Visible(false);
    cbLoja->Enabled(false);
    if (edDataIni->CanFocus())
        edDataIni->SetFocus();
}

bool TfrmCancelaNotas::AbrirLista()
{
    TCancelaNotasFiltro f;
    f.Vendas = cbVendas->Checked();
    f.Compras = cbCompras->Checked();
    f.Transferencias = cbTransferencias->Checked();
    f.DevCliente = cbDevCliente->Checked();
    f.DevFabrica = cbDevFabrica->Checked();
    f.DataIni = edDataIni->Date();
    f.DataFim = edDataFim->Date();
    f.Loja = shell::vCfg_LOJA;
    f.SomenteNFe = cbSoNFe->Checked();
    core::TSqlParametros p;
    const std::string filtro = CancelaNotas_Filtro(f, p);
    // The grid is detached so that it does not read the query while it is closed and reopened, and
    // is attached again whether or not the opening succeeds.
    DBGrid1->Modelo(nullptr);
    NOTA01.Close();
    const bool abriu = NOTA01.Connection() &&
                       core::Sql_Abrir(NOTA01, core::SubstituiTexto(vQryInicial_Nota01, "/*Filtro*/", filtro), p, true);
    DBGrid1->Modelo(m_modelo.get());
    return abriu;
}

void TfrmCancelaNotas::btnOkClick(TObject*)
{
    // A reason typed for a note of the previous list must not carry over to the new one.
    edMotivo->Text("");
    AbrirLista();
    PaginaEscolher();
    if (NOTA01.Active() && !NOTA01.IsEmpty()) {
        if (DBGrid1->CanFocus())
            DBGrid1->SetFocus();
    } else {
        core::Msg_InformacaoForm(this, "Não há Notas para o período informado !", core::cCaixaPadrao);
    }
}

// Returns a copy, which stays valid after the list is reopened. An empty Pedido means that no note
// is selected. Type and model are trimmed because the rules compare them exactly, and a padded "1
// " would match no table entry.
TNotaACancelar TfrmCancelaNotas::NotaAtual() const
{
    TNotaACancelar n;
    if (!NOTA01.Active() || NOTA01.IsEmpty())
        return n;
    auto& q = const_cast<TIBCQuery&>(NOTA01);
    n.Pedido = q.FieldByName("PEDIDO").AsString();
    n.Tipo = Trim(q.FieldByName("TIPO").AsString());
    n.Numero = q.FieldByName("NUMERO").AsString();
    n.NF = q.FieldByName("NF").AsString();
    n.CodMod = Trim(q.FieldByName("CODMOD").AsString());
    n.Hora = q.FieldByName("HORA").AsString();
    n.Data = q.FieldByName("DATA").AsDateTime();
    return n;
}

void TfrmCancelaNotas::btnCancelaNotaClick(TObject*)
{
    // Copied before any dialog, so the checks, the question and the cancellation all work on the
    // same note.
    const TNotaACancelar nota = NotaAtual();
    if (nota.Pedido.empty())
        return;
    const std::string motivo = Trim(edMotivo->Text());
    const std::string recusa = m_regras.Validar(nota, motivo);
    if (!recusa.empty()) {
        core::Msg_InformacaoForm(this, recusa, core::cCaixaPadrao);
        if (edMotivo->CanFocus())
            edMotivo->SetFocus();
        return;
    }
    if (!core::Msg_Confirmacao(this, "Confirma Cancelamento da nota  '" + nota.Numero + "' ?", core::cCaixaMedia))
        return;
    if (!m_regras.Cancelar(this, nota, motivo))
        return;
    const int linha = NOTA01.RecNo();
    AbrirLista();
    if (NOTA01.Active() && !NOTA01.IsEmpty())
        NOTA01.RecNo(std::min(linha, NOTA01.RecordCount()));
    edMotivo->Text("");
    // When the last note of the list was cancelled this goes back to the selection page, hence the
    // page test before the grid is focused.
    PaginaEscolher();
    if (Notebook1->ActivePage() == "Cancelamento" && DBGrid1->CanFocus())
        DBGrid1->SetFocus();
}

void TfrmCancelaNotas::btnVoltarClick(TObject*)
{
    DBGrid1->Modelo(nullptr);
    // Closing the query is what brings the selection page back, since PaginaEscolher looks only at
    // the dataset.
    NOTA01.Close();
    DBGrid1->Modelo(m_modelo.get());
    PaginaEscolher();
}

void TfrmCancelaNotas::FormClose(TObject*, TCloseAction&)
{
    DBGrid1->Modelo(nullptr);
    NOTA01.Close();
    DBGrid1->Modelo(m_modelo.get());
    // The caller's type applies to one showing; left in place, it would lock the boxes in the
    // next.
    vSelTipo.clear();
}

void CancelaNotas_Abrir(TForm* pOwner, const std::string& pTipo, bool pSoNFe)
{
    // Runs ahead of the access check, and its result does not decide whether the screen opens.
    if (FBibliotecaACBrNFe)
        FBibliotecaACBrNFe->CertificadoConferido(pOwner, shell::vCfg_LOJA, true);
    if (!shell::Acesso_ModuloMsg("frmCancelaNotas"))
        return;
    core::Form_MostrarModalELiberar<TfrmCancelaNotas>(frmCancelaNotas, pOwner, core::TModalComo::Proprio,
                                                      [&](TfrmCancelaNotas& f) {
                                                          // FormShow reads both values to tick and lock the
                                                          // boxes, so they have to be set before the form is
                                                          // shown.
                                                          f.vSelTipo = pTipo;
                                                          f.vSelSoNFe = pSoNFe;
                                                          return true;
                                                      });
}

} // namespace nfe
