// uFrmTransferenciaDeProdutos_Salvar.cpp - the transfer screen's save of the header and its cancellation of a
// document: the screen reads its controls, asks the user and shows the answers of TTransferenciaDeProdutosSalvar.
#include "core/biblioteca.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaNumeros.h"
#include "estoque/uFrmTransferenciaDeProdutos.h"
#include "fiscal/uDmEcf.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uFrmCadastroDeSenhaDeNivelPersonalizado.h"
#include "shell/uSessao.h"

namespace estoque {

namespace {

// Moves what the controls hold into the header dataset, validates it there, and hands a list of
// columns to m_salvar, which does the database writing. A save runs in a fixed order: read the
// controls, validate, give the order its number, fix PONTUAL, run the before-post check, write,
// then reload from the database. GravarCabecalhoDoItem takes a shorter way through the same
// validation and column list, on a query its caller owns. Cancelling first ends any edit and then
// runs on another transaction. The methods share m_regras for the data and m_salvar, which is
// created on first use.
inline constexpr const char* kTransfNaoGravada = "Não foi possível gravar a transferência!";
inline constexpr const char* kTransfNaoCancelada = "Não foi possível cancelar a transferência!";

// Gives m_salvar a connection to be built on even when there is no DMMaster. The fallback is
// static because a reference is returned and must outlive the call.
TIBCConnection& ConexaoDoSalvar()
{
    static TIBCConnection semBanco;
    return shell::DMMaster ? shell::DMMaster->IBServer : semBanco;
}

// Adds the last SQL error to the screen's refusal, after a blank line. With no error recorded the
// refusal stands alone, so callers clear Sql_UltimoErro before the operation or an older error
// would be shown as its cause.
std::string ComErro(const char* pTexto)
{
    const std::string erro = core::Sql_UltimoErro;
    return erro.empty() ? std::string(pTexto) : std::string(pTexto) + "\r\n\r\n" + erro;
}

// The SQL routines stay silent inside a save: its one refusal says what failed.
struct TSilencio {
    TSilencio() { core::Sql_ErroModoSilencioso(); }
    // The destructor brings messages back on every way out of the block, an exception included. It
    // sets the default mode, not whichever mode was on before.
    ~TSilencio() { core::Sql_ErroModoPadrao(false); }
};

} // namespace

// Copies the controls into the header dataset. It must run before ValidarCabecalho and
// ColunasDoCabecalho, which read the dataset. A disabled control leaves its field as it is.
void TfrmTransferenciaDeProdutos::LerCabecalho()
{
    TDataSet& h = m_regras->QTransferenciaDeProdutos;
    if (dbObs->Enabled())
        h.FieldByName("OBS").AsString(dbObs->Text());
    // An empty box does not erase OBSP1: the value already in the dataset stays and is the one
    // validated.
    if (!Trim(dbNaturezaOperacao->Text()).empty())
        h.FieldByName("OBSP1").AsString(dbNaturezaOperacao->Text());
    if (DBEdit7->Enabled())
        h.FieldByName("VOLUMEDESCR").AsString(DBEdit7->Text());
    for (auto [edit, campo] : {std::pair{dbPesoBrt, "PESOBRT"}, std::pair{dbPesoLiq, "PESOLIQ"}})
        if (edit->Enabled() && edit->Visible()) {
            // An emptied weight becomes null, not 0, so "no weight given" stays apart from a
            // weight of zero.
            if (Trim(edit->Text()).empty())
                h.FieldByName(campo).Clear();
            else
                h.FieldByName(campo).AsFloat(core::TextoParaFloatPadrao(edit->Text(), 0));
        }
}

// Runs the pending exit checks, then sends a snapshot of the header to m_salvar's rules. On a
// refusal it shows the reason, moves the focus to the field at fault and returns false. Nothing is
// written here.
bool TfrmTransferenciaDeProdutos::ValidarCabecalho()
{
    try {
        if (!pnlPedidoOrigem->Visible()) {
            // The field being left is checked first, as its exit would.
            TWinControl* foco = ActiveControl();
            // A click on a toolbar button may leave the focus in the edit, so its exit check has
            // not run yet. The two store fields are checked directly; for other controls the focus
            // is moved, which makes them exit.
            if (foco == dbLojaOrigem)
                dbLojaOrigemExit(dbLojaOrigem);
            else if (foco == dbLojaDestino)
                dbLojaDestinoExit(dbLojaDestino);
            else if (foco == dbObs)
                FocarProximoCampo(dbData);
            else if (dbObs->CanFocus())
                dbObs->SetFocus();
        } else if (!PedidoOrigemValidar(true)) {
            return false;
        }
    } catch (const EAbort&) {
        return false;  // the exit check said why
    }
    TDataSet& h = m_regras->QTransferenciaDeProdutos;
    TTransfValidacao c;
    c.ModTransf = vModulo == shell::ModTransf;
    c.NaturezaVazia = Trim(m_regras->Texto("OBSP1")).empty();
    c.PerfilKWX = shell::Empresa_Perfil("KWX");
    c.Inserindo = h.State() == dsInsert;
    c.Pedido = m_regras->Texto("PEDIDO");
    c.Loja = m_regras->Texto("LOJA");
    c.Condicao = m_regras->Texto("CONDICAO");
    c.Obs = m_regras->Texto("OBS");
    // The values before the edit go along with the new ones, so the rules can tell a changed store
    // from an unchanged one.
    c.LojaAntiga = h.FieldByName("LOJA").OldValue().AsString();
    c.CondicaoAntiga = h.FieldByName("CONDICAO").OldValue().AsString();
    // A null date is passed as empty text and 0, so the field is not read as a date when it has
    // none.
    c.DataTexto = h.FieldByName("DATA").IsNull() ? "" : m_regras->Texto("DATA");
    c.Data = h.FieldByName("DATA").IsNull() ? 0 : h.FieldByName("DATA").AsDateTime();
    c.Hoje = shell::vDataHoje;
    if (!m_salvar)
        m_salvar = std::make_unique<TTransferenciaDeProdutosSalvar>(ConexaoDoSalvar());
    const TTransfRecusa r = m_salvar->ValidarCabecalho(c);
    // A TTransfRecusa that tests false means there is no refusal.
    if (!r)
        return true;
    core::Msg_InformacaoForm(this, r.Mensagem, core::cCaixaPadrao);
    // OBSP1 is edited in dbNaturezaOperacao, so that control is focused directly; the other fields
    // are found by their name.
    if (r.Campo == "OBSP1") {
        if (dbNaturezaOperacao->CanFocus())
            dbNaturezaOperacao->SetFocus();
    } else {
        FocalizaControle(r.Campo);
    }
    return false;
}

// Looks for another document of the same kind using this PONTUAL, and lets the user keep the
// repeated number. Null, 0 or a header that is not being inserted passes without a query. m_salvar
// must already exist; PontualAdd creates it before calling here.
bool TfrmTransferenciaDeProdutos::PontualVerificar()
{
    TDataSet& h = m_regras->QTransferenciaDeProdutos;
    const double numero = h.FieldByName("PONTUAL").IsNull() ? 0 : h.FieldByName("PONTUAL").AsFloat();
    if (numero == 0 || h.State() != dsInsert)
        return true;
    std::string outro;
    TDateTime data = 0;
    if (!m_salvar->PontualUsado(TfrmTransferenciaDeProdutos_ModuloToTipo(vModulo), numero, m_regras->Texto("PEDIDO"),
                                outro, data))
        return true;
    return core::Msg_Confirmacao(this, TransferenciaSalvar_MsgPontualUsado(outro, data), core::TCaixa{400, 220});
}

// Chooses PONTUAL from one of three sources: derived from the order number under vCfg_CONFEITARIA,
// the number already in the header, or the next one of the sequence. False means the save must
// stop, either because the user refused a repeated number or because none could be drawn.
bool TfrmTransferenciaDeProdutos::PontualAdd(const std::string& pPedido, double& pPontual)
{
    if (!m_salvar)
        m_salvar = std::make_unique<TTransferenciaDeProdutosSalvar>(ConexaoDoSalvar());
    if (shell::vCfg_CONFEITARIA) {
        pPontual = TransferenciaSalvar_PontualDoPedido(pPedido);
        return true;
    }
    TField& campo = m_regras->QTransferenciaDeProdutos.FieldByName("PONTUAL");
    const double atual = campo.IsNull() ? 0 : campo.AsFloat();
    // Null and 0 both mean "no number yet" and go on to the sequence. A header holding 152 keeps
    // 152, subject to PontualVerificar.
    if (atual != 0) {
        pPontual = atual;
        return PontualVerificar();
    }
    // Drawn and committed on its own before the header is written: a save refused later leaves a gap.
    // The program block makes the module at start; a program without it gets one here.
    if (!fiscal::DmEcf)
        fiscal::DmEcf = NovoForm<fiscal::TDmEcf>(Application);
    if (!fiscal::DmEcf->Gera_Seq_Inc(fiscal::IdTp3Pontual, 1))
        return false;
    pPontual = fiscal::DmEcf->vGera_Seq_IncId;
    return true;
}

// Builds the name and value pairs to write. On an update nulls are included, so a field the user
// cleared is cleared in the database too; on an insert null columns are left out. An emptied
// PESOBRT is therefore sent as null for an existing header and not mentioned for a new one.
core::TSqlParametros TfrmTransferenciaDeProdutos::ColunasDoCabecalho(bool pInserindo)
{
    // An existing header takes only what this screen edits: the confirmation, the note and the stamp other
    // stations write stay theirs.
    static const char* const editadas[] = {"DATA",    "LOJA",    "CONDICAO",  "OBS",         "OBSP1",
                                           "PEDIDOORIGEM", "VOLUMEQT", "VOLUMEDESCR", "PESOBRT", "PESOLIQ",
                                           "OPERADOR", "CODUSR_UPDATE", "PONTUAL", "BRUTO", "DESCONTO"};
    static const char* const novas[] = {"VENDEDOR", "BANCO", "FONE", "TIPO", "CPF", "NF", "OBSP2",
                                        "NUMNOTA",  "TPG",   "PEDIDO_LOTE", "NFE_CHAVE"};
    TDataSet& h = m_regras->QTransferenciaDeProdutos;
    core::TSqlParametros p;
    auto junta = [&](const char* c) {
        const TValor v = h.FieldByName(c).Value();
        if (!pInserindo || !v.IsNull())
            p.push_back({c, v});
    };
    for (const char* c : editadas)
        junta(c);
    if (pInserindo)
        for (const char* c : novas)
            junta(c);
    return p;
}

// Saves the header being edited. Each early return before the write leaves the dataset in editing,
// so the user can correct it and click again.
void TfrmTransferenciaDeProdutos::TbGravarClick(TObject*)
{
    if (!m_regras->Editando())
        return;
    if (!m_salvar)
        m_salvar = std::make_unique<TTransferenciaDeProdutosSalvar>(ConexaoDoSalvar());
    LerCabecalho();
    if (!ValidarCabecalho() || !FramePedi01Transp1->Valida())
        return;
    TDataSet& h = m_regras->QTransferenciaDeProdutos;
    const bool inserindo = h.State() == dsInsert;
    std::string pedido = Trim(m_regras->Texto("PEDIDO"));
    // The number is drawn only after validation, so a refused header does not use one up. It is
    // put in the dataset at once, and a second click finds it there instead of drawing another.
    if (pedido.empty()) {
        if (!core::Pedido_GerarNumero(pedido))
            return;
        h.FieldByName("PEDIDO").AsString(pedido);
    }
    h.FieldByName("OPERADOR").AsString(IntToStr(shell::vCodUsr));
    if (!inserindo)
        h.FieldByName("CODUSR_UPDATE").AsInteger(shell::vCodUsr);
    double pontual = 0;
    if (vModulo == shell::ModTransf) {
        if (!PontualAdd(pedido, pontual))
            return;
        // Kept in the header for the same reason: after a failed write the next attempt finds a
        // nonzero number and checks it instead of drawing again.
        h.FieldByName("PONTUAL").AsFloat(pontual);
    }
    try {
        // Called by hand because the write goes through Gravar and not through a Post of the
        // dataset. It comes before ColunasDoCabecalho so that values it sets are collected too.
        QTransferenciaDeProdutosBeforePost(h);
    } catch (const EAbort&) {
        return;  // its message was shown
    }
    TTransfGravar g;
    g.Pedido = pedido;
    g.Inserindo = inserindo;
    g.PontualNosItens = !inserindo && vModulo == shell::ModTransf;
    g.Pontual = pontual;
    g.Colunas = ColunasDoCabecalho(inserindo);
    // The carrier frame writes on the transaction it is given, not on one of its own. The order
    // number is captured by value.
    g.Transportadora = [this, pedido](TIBCTransaction& tr) { return FramePedi01Transp1->Salvar(tr, pedido); };
    bool gravou = false;
    {
        // The block ends the silence before the error message below is shown.
        TSilencio silencio;
        core::Sql_UltimoErro.clear();
        gravou = m_salvar->Gravar(m_regras->IBCTransactionTransf, g);
    }
    if (!gravou) {
        // Nothing was kept: the header stays in editing with what was typed.
        core::Msg_ErroForm(this, ComErro(kTransfNaoGravada), core::cCaixaPadrao);
        MostrarCabecalho();
        return;
    }
    // Shows the header as the database now holds it, and opens the items when the transfer has
    // none yet.
    PesquisarTransferencia(pedido);
    if (!m_regras->cdsMovi01.Active() || m_regras->cdsMovi01.IsEmpty())
        tbItensClick(tbItens);
}

// Rewrites the header for a change in the items, using the caller's query, so the write belongs to
// the caller's transaction. It shows no message of its own: a refusal or a failed write is thrown
// as ETransferenciaItens, and the caller must then not commit.
void TfrmTransferenciaDeProdutos::GravarCabecalhoDoItem(TIBCQuery& pQuery, Currency pTotal)
{
    if (!m_salvar)
        m_salvar = std::make_unique<TTransferenciaDeProdutosSalvar>(ConexaoDoSalvar());
    TDataSet& h = m_regras->QTransferenciaDeProdutos;
    // The header is saved and shown: its own checks, stores unchanged.
    TTransfValidacao c;
    c.ModTransf = vModulo == shell::ModTransf;
    c.NaturezaVazia = Trim(m_regras->Texto("OBSP1")).empty();
    c.PerfilKWX = shell::Empresa_Perfil("KWX");
    c.Pedido = m_regras->Texto("PEDIDO");
    // Old and new stores are given the same value, so the rules see no change of store.
    c.Loja = c.LojaAntiga = m_regras->Texto("LOJA");
    c.Condicao = c.CondicaoAntiga = m_regras->Texto("CONDICAO");
    c.Obs = m_regras->Texto("OBS");
    c.DataTexto = h.FieldByName("DATA").IsNull() ? "" : m_regras->Texto("DATA");
    c.Data = h.FieldByName("DATA").IsNull() ? 0 : h.FieldByName("DATA").AsDateTime();
    c.Hoje = shell::vDataHoje;
    const TTransfRecusa r = m_salvar->ValidarCabecalho(c);
    if (r)
        throw ETransferenciaItens(r.Mensagem);
    TTransfGravar g;
    g.Pedido = c.Pedido;
    g.PontualNosItens = vModulo == shell::ModTransf;
    g.Pontual = shell::vCfg_CONFEITARIA ? TransferenciaSalvar_PontualDoPedido(c.Pedido)
                : h.FieldByName("PONTUAL").IsNull() ? 0
                                                   : h.FieldByName("PONTUAL").AsFloat();
    // The new values replace those in the returned list only; the dataset on screen is not
    // touched. With a pTotal of 150.00, BRUTO is written as 150.00 and DESCONTO as 0, whatever the
    // header held.
    for (auto& [nome, valor] : ColunasDoCabecalho(false)) {
        if (nome == "BRUTO")
            valor = TValor(pTotal);
        else if (nome == "DESCONTO")
            valor = TValor(Currency(0));
        else if (nome == "OPERADOR")
            valor = TValor(IntToStr(shell::vCodUsr));
        else if (nome == "CODUSR_UPDATE")
            valor = TValor(shell::vCodUsr);
        else if (nome == "PONTUAL")
            valor = TValor(g.Pontual);
        g.Colunas.push_back({nome, valor});
    }
    if (!m_salvar->Escrever(pQuery, g))
        throw ETransferenciaItens(TransferenciaItens_MsgFalha(core::Sql_UltimoErro));
}

// Cancels the document without asking; callers must have the user's agreement first. False means
// nothing was cancelled, and a failed attempt has already shown its message.
bool TfrmTransferenciaDeProdutos::CancelarTransferencia(const std::string& pPedido)
{
    if (!shell::DMMaster)
        return false;
    if (!m_salvar)
        m_salvar = std::make_unique<TTransferenciaDeProdutosSalvar>(ConexaoDoSalvar());
    // The edit's row lock would hold the cancellation back.
    m_regras->Cancelar();
    bool cancelou = false;
    {
        TSilencio silencio;
        core::Sql_UltimoErro.clear();
        cancelou = m_salvar->Cancelar(shell::DMMaster->IBCTransaction_Venda, pPedido,
                                      TfrmTransferenciaDeProdutos_ModuloToTipo(vModulo));
    }
    if (!cancelou) {
        core::Msg_ErroForm(this, ComErro(kTransfNaoCancelada), core::cCaixaPadrao);
        return false;
    }
    PesquisarTransferencia("-1");
    return true;
}

// Answers whether the screen may leave the current document. No order, a header still being
// inserted, or a list with items gives true. A saved order without items gives true only if the
// user agrees to cancel it and the cancellation works; with pPerguntar false it gives false
// without asking.
bool TfrmTransferenciaDeProdutos::VerificarPedidoSemItens(bool pPerguntar)
{
    const std::string pedido = m_regras->Texto("PEDIDO");
    if (Trim(pedido).empty() || m_regras->QTransferenciaDeProdutos.State() == dsInsert)
        return true;
    if (m_regras->cdsMovi01.Active() && !m_regras->cdsMovi01.IsEmpty())
        return true;
    if (!pPerguntar)
        return false;
    return core::Msg_ConfirmacaoExclusao(this, TransferenciaSalvar_MsgSemItens(pedido), core::TCaixa{300, 220}) &&
           CancelarTransferencia(pedido);
}

// Asks about an existing note first, then requires a loaded document and a manager, and only then
// chooses the kind of confirmation.
void TfrmTransferenciaDeProdutos::TbExcluirClick(TObject*)
{
    if (m_regras->TemNota() &&
        !core::Msg_Confirmacao(this, kTransfNotaExiste, core::TCaixa{400, 220}))
        return;
    if (!m_regras->TemDocumento()) {
        core::Msg_InformacaoForm(this, kTransfSemPedido, core::cCaixaPadrao);
        return;
    }
    if (shell::vUsrGerente != "S") {
        core::Msg_InformacaoForm(this, kTransfApenasGerente, core::cCaixaPadrao);
        return;
    }
    const std::string pedido = m_regras->Texto("PEDIDO");
    TDataSet& h = m_regras->QTransferenciaDeProdutos;
    const bool outraLoja = m_regras->Texto("LOJA") != shell::vCfg_LOJA;
    // Dates count whole days with the time as a fraction, so int() compares days only: 45000.75
    // and 45000 are the same day. A null date is treated as another day and takes the stricter
    // path.
    const bool outroDia = h.FieldByName("DATA").IsNull() ||
                          int(h.FieldByName("DATA").AsDateTime()) != int(shell::vDataHoje);
    if (outraLoja || outroDia) {
        // For another store or day the level password stands in place of the plain confirmation,
        // so the user is not asked twice.
        if (shell::TfrmCadastroDeSenhaDeNivelPersonalizado::VerificaAcesso(
                this, "Nivel1", TransferenciaSalvar_MsgNivel1(pedido, outraLoja), true))
            CancelarTransferencia(pedido);
        return;
    }
    if (core::Msg_ConfirmacaoExclusao(this, TransferenciaSalvar_MsgExcluir(pedido), core::TCaixa{300, 220}))
        CancelarTransferencia(pedido);
}

} // namespace estoque
