// uFrmDespesasLoja.cpp
#include "financeiro/uFrmDespesasLoja.h"
#include "cadastros/ufrmPesquisaGeral.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTeclas.h"
#include "core/bibliotecaTexto.h"
#include "core/bibliotecaTransacao.h"
#include "financeiro/uPesquisaPlano.h"
#include "financeiro/ufrmPesquisaDeContasApagar.h"
#include "fiscal/bibliotecaImpressoraTexto.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/uAcessoModulo.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uDmMasterCadGerais.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uFrmCadastroDeSenhaDeNivelPersonalizado.h"
#include "shell/uSessao.h"

namespace financeiro {

// Records a shop's day-to-day expenses as payable rows that are already paid, and lets the
// operator look one up, delete it or print a receipt for it. TDespesaLojaRegras holds the database
// work and hands refusals back as a message and a field, while TFrmDespesasLoja turns them into
// boxes and focus. The screen keeps one record, vDespesa, and two flags, vEditando and vMostrando;
// AbrirDespesa and btnNovoClick set the flags, then call Mostrar and AtualizaBotoes to bring boxes
// and buttons into line. A save runs Conferir, Gravar, a reload through AbrirDespesa and then the
// receipt. A deletion runs ConferirExclusao, a question and Excluir.
TFrmDespesasLoja* FrmDespesasLoja = nullptr;

namespace {

// Cuts the time out of the combined text by position: eight characters after a ten-character date
// and one separator, so "05/03/2024 14:07:09" gives "14:07:09". A change of that text's layout
// breaks this, and substr throws on a text shorter than eleven characters.
std::string Hora(TDateTime pMomento)
{
    return core::Data_TextoComHora(pMomento).substr(11, 8);
}

} // namespace

// ---- the rules

std::optional<TDespesaRecusa> TDespesaLojaRegras::Fornecedor(const std::string& pCodigo,
                                                            TFornecedorDespesa& pFornecedor)
{
    // The result is emptied first, so a refusal on the early returns never leaves the data of a
    // previous supplier in the caller's variable.
    pFornecedor = TFornecedorDespesa{};
    // Codes are compared in their six-digit form, so a typed "123" is looked up as "000123". A
    // code still longer than six after padding is refused without a query.
    const std::string codigo = core::ZerosEsquerda(Trim(pCodigo), 6);
    if (!shell::DMMaster || core::TextoTamanho(codigo) > 6)
        return TDespesaRecusa{"Fornecedor não cadastrado !", TDespesaCampo::Fornecedor};
    // This query belongs to the data module and is shared, so it is closed before use and again on
    // each way out once it has been opened.
    TIBCQuery& q = shell::DMMaster->FORN01;
    q.Close();
    q.ParamByName("vCodForn").AsString(codigo);
    if (!core::Sql_Abrir(q, q.SQL(), {{"vCodForn", TValor(codigo)}}) || q.Eof()) {
        q.Close();
        return TDespesaRecusa{"Fornecedor não cadastrado !", TDespesaCampo::Fornecedor};
    }
    // An expense supplier has SIGLA "D" and L03 null or zero. btnFornecedorClick filters its list
    // by the same two conditions; change both together, or the search will offer suppliers that
    // are refused here.
    const bool despesa = Trim(q.FieldByName("SIGLA").AsString()) == "D" &&
                         (q.FieldByName("L03").IsNull() || q.FieldByName("L03").AsFloat() == 0);
    pFornecedor.CodForn = q.FieldByName("CODFORN").AsString();
    pFornecedor.Nome = q.FieldByName("NOME").AsString();
    // An account of zero counts as no account: PlanoConta stays without a value, and the screen
    // then shows an empty box instead of "0".
    if (!q.FieldByName("PLANOCONTA").IsNull() && q.FieldByName("PLANOCONTA").AsInteger() != 0)
        pFornecedor.PlanoConta = q.FieldByName("PLANOCONTA").AsInteger();
    q.Close();
    if (!despesa) {
        pFornecedor = TFornecedorDespesa{};
        return TDespesaRecusa{"Esse fornecedor não é válido como fornecedor de despesa !", TDespesaCampo::Fornecedor};
    }
    return std::nullopt;
}

// Returns the first refusal found, value before supplier, or nothing when the expense may be
// saved. The caller decides pValorPreenchido, since a currency field of zero can't tell an empty
// box from a typed 0.
std::optional<TDespesaRecusa> TDespesaLojaRegras::Conferir(bool pValorPreenchido, const TDespesaLoja& pDespesa)
{
    if (!pValorPreenchido)
        return TDespesaRecusa{"Informe o valor", TDespesaCampo::Valor};
    if (Trim(pDespesa.CodForn).empty())
        return TDespesaRecusa{"Informe o fornecedor", TDespesaCampo::Fornecedor};
    return std::nullopt;
}

// Works on a copy, so a failed save leaves the caller's record as it was typed. Number, date,
// parcel, kind and user are set here whatever the caller put in them; the value, supplier,
// account, store and remark come from the caller.
bool TDespesaLojaRegras::Gravar(TDespesaLoja& pDespesa, int pUsuario)
{
    TDespesaLoja d = pDespesa;
    d.Parcela = "001";
    d.Tipo = "D";
    // "L" marks the row as a shop expense. ConferirExclusao relies on it to let a paid row be
    // deleted.
    d.AmRefe = "L";
    d.Data = shell::vDataHoje;
    // The expense is born settled: what is due and what was paid are the same amount, and the
    // insert gives the due and payment dates the same day.
    d.VlPago = d.VlDevi;
    d.UsuarioIncl = pUsuario;
    std::string numero;
    {
        core::TTransacaoEscopo t(m_banco);
        if (!t.Iniciada())
            return false;
        // The number is drawn inside the transaction of the insert that uses it.
        if (!core::Pedido_GerarNumero(numero, &t.Transacao()))
            return false;
        const TValor data = TValor::Data(core::Data_SoData(d.Data));
        // Values match columns by position, nulls included, so a new column needs its value at the
        // same place. :DATA fills four columns: due date, payment date, DATA and authorisation
        // date. The including user is also written, as text, as the one who authorised.
        if (!core::Sql_Executar(
                t.Query(),
                "insert into PAGA01 (PEDIDO, PARCELA, LOJA, TIPODOC, TIPODOC_PAGO, CODFORN, PLANOCONTA, VL_DEVI, "
                "VL_PAGO, DTA_VENCI, DTA_PAGTO, BANCO, DOCUMENTO, PAGOU, OBS, AMREFE, DATA, TIPO, DESPESA, "
                "USUARIO_INCL, USUARIO_BX, TIPO_BX, PEDIDO_LOTE, DTA_AUTORIZA, PEDIDO_AUTORIZA, DOCUMENTO_PAGO) "
                "values (:PEDIDO, :PARCELA, :LOJA, '1', null, :CODFORN, :PLANOCONTA, :VL_DEVI, :VL_PAGO, :DATA, :DATA, "
                "null, null, null, :OBS, :AMREFE, :DATA, :TIPO, null, :USUARIO, null, null, null, :DATA, "
                ":AUTORIZA, null)",
                {{"PEDIDO", TValor(numero)},
                 {"PARCELA", TValor(d.Parcela)},
                 {"LOJA", TValor(d.Loja)},
                 {"CODFORN", TValor(d.CodForn)},
                 {"PLANOCONTA", d.PlanoConta ? TValor(*d.PlanoConta) : TValor::Null()},
                 {"VL_DEVI", TValor(d.VlDevi)},
                 {"VL_PAGO", TValor(d.VlPago)},
                 {"DATA", data},
                 {"OBS", TValor(d.Obs)},
                 {"AMREFE", TValor(d.AmRefe)},
                 {"TIPO", TValor(d.Tipo)},
                 {"USUARIO", TValor(pUsuario)},
                 {"AUTORIZA", TValor(std::to_string(pUsuario))}},
                false, false))
            return false;
        // A commit whose answer was lost is asked of the database by the row's own key.
        TDespesaLoja lida;
        if (!t.Confirmar() && !Abrir(numero, d.Parcela, lida))
            return false;
    }
    // The caller receives the number and the fixed fields only after the row is known to be
    // stored; the screen reloads the row by this number.
    d.Pedido = numero;
    pDespesa = d;
    return true;
}

// Loads one expense with the names of its supplier, user and account. It returns false with an
// emptied pDespesa when there is no such row. The supplier is an inner join, so a row without one
// counts as not found; a missing user or account just leaves that name blank.
bool TDespesaLojaRegras::Abrir(const std::string& pPedido, const std::string& pParcela, TDespesaLoja& pDespesa)
{
    // The key is copied before pDespesa is cleared because the arguments may be references into
    // that same record: after a save, the screen passes vDespesa.Pedido and vDespesa.Parcela along
    // with vDespesa itself. Without the copies the query would search for an empty key.
    const std::string pedido = pPedido, parcela = pParcela;
    pDespesa = TDespesaLoja{};
    core::TTransacaoEscopo t(m_banco);
    if (!t.Iniciada())
        return false;
    TIBCQuery& q = t.Query();
    if (!core::Sql_Abrir(q,
                         "select p.*, f.Nome as lkForn01_Nome, u.Nome as lkUsuario_Nome, pc.Descricao as "
                         "lkPlanoConta_Descricao from Paga01 p inner join Forn01 f on (f.codforn = p.codforn) left "
                         "join Usuario u on (u.Codigo = p.Usuario_Incl) left join PlanoConta pc on (pc.Reduzida = "
                         "p.PlanoConta) where p.Pedido = :PEDIDO and p.Parcela = :PARCELA",
                         {{"PEDIDO", TValor(pedido)}, {"PARCELA", TValor(parcela)}}))
        return false;
    // Taken before the query is closed, since the answer depends on the open result.
    const bool achou = !q.Eof();
    if (achou) {
        pDespesa.Pedido = Trim(q.FieldByName("PEDIDO").AsString());
        pDespesa.Parcela = q.FieldByName("PARCELA").AsString();
        pDespesa.Loja = q.FieldByName("LOJA").AsString();
        pDespesa.CodForn = q.FieldByName("CODFORN").AsString();
        if (!q.FieldByName("PLANOCONTA").IsNull())
            pDespesa.PlanoConta = q.FieldByName("PLANOCONTA").AsInteger();
        pDespesa.VlDevi = q.FieldByName("VL_DEVI").AsCurrency();
        pDespesa.VlPago = q.FieldByName("VL_PAGO").AsCurrency();
        pDespesa.Obs = q.FieldByName("OBS").AsString();
        // Trimmed because ConferirExclusao compares it with exactly "L"; padding from the column
        // would make a shop expense look like an ordinary paid title.
        pDespesa.AmRefe = Trim(q.FieldByName("AMREFE").AsString());
        pDespesa.Tipo = q.FieldByName("TIPO").AsString();
        pDespesa.Data = q.FieldByName("DATA").AsDateTime();
        pDespesa.UsuarioIncl = q.FieldByName("USUARIO_INCL").AsInteger();
        pDespesa.lkForn01_Nome = q.FieldByName("LKFORN01_NOME").AsString();
        pDespesa.lkUsuario_Nome = q.FieldByName("LKUSUARIO_NOME").AsString();
        pDespesa.lkPlanoConta_Descricao = q.FieldByName("LKPLANOCONTA_DESCRICAO").AsString();
    }
    q.Close();
    return achou;
}

// Checks in order that an expense is chosen, that it isn't a title settled elsewhere and that it
// is from today. A null pointer stands for nothing on the screen.
std::optional<TDespesaRecusa> TDespesaLojaRegras::ConferirExclusao(const TDespesaLoja* pDespesa,
                                                                  TDateTime pDataHoje)
{
    if (!pDespesa || pDespesa->Pedido.empty())
        return TDespesaRecusa{"Você deve primeiro selecionar um pedido !"};
    // Expenses saved here are paid from the start, so payment alone can't forbid deletion. A row
    // with 50.00 paid and "L" goes on to the date check, while 50.00 paid with another mark is
    // refused.
    if (pDespesa->VlPago != Currency() && pDespesa->AmRefe != "L")
        return TDespesaRecusa{"Impossível excluir. Título já baixado!"};
    // Only the day counts: an expense of 09:00 can still be deleted at 18:00, but not the next
    // day.
    if (core::Data_SoData(pDespesa->Data) != core::Data_SoData(pDataHoje))
        return TDespesaRecusa{"Não pode excluir contas de despesas de outras datas!"};
    return std::nullopt;
}

// Deletes the row and stamps its history with who removed it and when, both in one transaction, so
// that neither change is stored without the other.
bool TDespesaLojaRegras::Excluir(const TDespesaLoja& pDespesa, int pUsuario, TDateTime pDataHoje)
{
    core::TTransacaoEscopo t(m_banco);
    if (!t.Iniciada())
        return false;
    const core::TSqlParametros chave{
        {"PEDIDO", TValor(pDespesa.Pedido)}, {"PARCELA", TValor(pDespesa.Parcela)}, {"LOJA", TValor(pDespesa.Loja)}};
    if (!core::Sql_Executar(t.Query(),
                            "delete from PAGA01 where PEDIDO = :PEDIDO and PARCELA = :PARCELA and LOJA = :LOJA",
                            chave, false, false))
        return false;
    // Starts from the key of the delete, so both statements address the same number, parcel and
    // store. The day is the caller's working date, while the time comes from the clock.
    core::TSqlParametros par = chave;
    par.push_back({"USUARIO", TValor(std::to_string(pUsuario))});
    par.push_back({"DATA", TValor::Data(core::Data_SoData(pDataHoje))});
    par.push_back({"HORA", TValor(Hora(Relogio::Atual().Agora()))});
    if (!core::Sql_Executar(t.Query(),
                            "update HISTORICO_PAGA01 set USUARIO_EXCLUSAO = :USUARIO, DATA_EXCLUSAO = :DATA, "
                            "HORA_EXCLUSAO = :HORA where PEDIDO = :PEDIDO and PARCELA = :PARCELA and LOJA = :LOJA",
                            par, false, false))
        return false;
    if (t.Confirmar())
        return true;
    TDespesaLoja ainda;
    return !Abrir(pDespesa.Pedido, pDespesa.Parcela, ainda);
}

// Builds the receipt as text of pLargura columns with CRLF line ends: heading, expense data, then
// two signature lines, the first over the operator's name and the second for whoever received the
// money. The names come from d, so it must be a record loaded by Abrir.
std::string DespesaLoja_Comprovante(TForm* pForm, const TDespesaLoja& d, const std::string& pUsuarioNome,
                                    int pLargura)
{
    using fiscal::ImpTexto_Centralizar;
    using fiscal::ImpTexto_Negrito;
    std::string texto;
    fiscal::ImpTexto_Cabecalho(pForm, shell::vCfg_LOJA, "Despesas da loja", texto, false, true, pLargura, "");
    texto += "\r\n";
    texto += "Despesa Nº " + ImpTexto_Negrito(d.Pedido + "/" + d.Parcela) + "\r\n";
    texto += "Data " + ImpTexto_Negrito(core::Data_Texto(d.Data)) + "\r\n";
    texto += "Participante" + ImpTexto_Negrito(d.lkForn01_Nome) + "\r\n";
    texto += "Valor " + ImpTexto_Negrito(core::CompletaEspacos(d.VlDevi.Formatar(2), "E", 10)) + "\r\n";
    // A blank remark leaves out its label and the empty line before it as well.
    if (!Trim(d.Obs).empty())
        texto += "\r\nObservação " + ImpTexto_Negrito(d.Obs) + "\r\n";
    texto += "\r\n";
    texto += ImpTexto_Centralizar("________________________", pLargura) + "\r\n";
    texto += ImpTexto_Centralizar(pUsuarioNome, pLargura) + "\r\n";
    texto += "\r\n";
    texto += ImpTexto_Centralizar("________________________", pLargura) + "\r\n";
    texto += ImpTexto_Centralizar("Assinatura do recebedor", pLargura) + "\r\n";
    texto += "\r\n";
    texto += fiscal::ImpTexto_Rodape(pLargura, false);
    return texto;
}

// Prints the receipt and returns true also when there is nothing to print, so false means only
// that printing failed.
bool DespesaLoja_Imprimir(TForm* pForm, const TDespesaLoja& pDespesa, const std::string& pUsuarioNome,
                          bool pImprimir)
{
    // Nothing is printed when the caller turned printing off, when the value is zero or negative,
    // when vCfg_POSSUI_IF is "S", or when neither vCfg_NFCe nor vCfg_SAT is on.
    if (!pImprimir || pDespesa.VlDevi <= Currency() || shell::vCfg_POSSUI_IF == "S" ||
        (!shell::vCfg_NFCe && !shell::vCfg_SAT))
        return true;
    const int largura = fiscal::NFCePrint_Colunas(pForm, 48);
    const std::string texto = DespesaLoja_Comprovante(pForm, pDespesa, pUsuarioNome, largura);
    // The receipt is printed again until the operator confirms that it came out. A print that
    // fails ends the loop at once without asking.
    for (;;) {
        if (!fiscal::NFCePrint_Imprimir(pForm, shell::vCfg_LOJA, {texto}, 3, shell::vCfg_NFePrint_Drive != 0, 1))
            return false;
        if (core::Msg_ConfirmacaoImpresso(pForm, "Foi impresso comprovante", core::cCaixaMedia))
            return true;
    }
}

// ---- the screen

TFrmDespesasLoja::TFrmDespesasLoja(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmDespesasLoja");
    Caption("Despesas da loja");
    Position(poScreenCenter);
    BorderStyle(bsSingle);
    // Lets the form see keys before the focused box does; FormKeyDown and FormKeyPress depend on
    // it for Escape and Enter.
    KeyPreview(true);
    ClientWidth(560);
    ClientHeight(250);

    pnlMenu = core::Controle_NaTela<TPanel>(this, 0, 0, 560, 40);
    pnlMenu->Name("pnlMenu");
    pnlMenu->Align(alTop);
    pnlMenu->ShowCaption(false);
    // Menu buttons are 32 high; the small ones beside the boxes take 23, the height of the boxes.
    const auto botao = [this](TWinControl* pai, int x, int y, int l, const char* nome, const char* legenda) {
        return core::Controle_BotaoMenu(pai, nome, legenda, x, y, l, pai == pnlMenu ? 32 : 23);
    };
    btnNovo = botao(pnlMenu, 4, 4, 74, "btnNovo", "&Novo");
    btnPesquisar = botao(pnlMenu, 80, 4, 74, "btnPesquisar", "&Pesquisar");
    btnExcluir = botao(pnlMenu, 156, 4, 74, "btnExcluir", "&Excluir");
    btnImprimir = botao(pnlMenu, 232, 4, 74, "btnImprimir", "&Imprimir");
    // Gravar and Cancelar sit exactly over Novo and Pesquisar. AtualizaBotoes keeps the pairs
    // apart by showing one set while editing and the other otherwise.
    btnGravar = botao(pnlMenu, 4, 4, 74, "btnGravar", "&Gravar");
    btnCancelar = botao(pnlMenu, 80, 4, 74, "btnCancelar", "&Cancelar");
    btnSair = botao(pnlMenu, 482, 4, 74, "btnSair", "&Sair");

    pnlDados = core::Controle_NaTela<TPanel>(this, 0, 40, 560, 210);
    pnlDados->Name("pnlDados");
    pnlDados->Align(alClient);
    pnlDados->ShowCaption(false);
    const auto rotulo = [this](int x, int y, const char* nome, const char* texto) {
        return core::Controle_RotuloNomeado(pnlDados, nome, texto, x, y, 160);
    };
    lblOperador = rotulo(300, 8, "lblOperador", "");
    lblOperador->Width(250);
    lblOperador->Visible(false);
    lblLoja = rotulo(12, 8, "lblLoja", "Loja");
    cbLoja = core::Controle_NaTela<TComboBox>(pnlDados, 12, 26, 60, 23);
    cbLoja->Name("cbLoja");
    cbLoja->Style(csDropDownList);
    // The stores are the two-digit texts "01" to "60"; Mostrar finds the record's store by
    // comparing it with these texts.
    for (int i = 1; i <= 60; ++i)
        cbLoja->Items().Add(core::IntParaStrZeros(i, 2));
    rotulo(80, 8, "lblPedido", "Pedido");
    edtPedido = core::Controle_Caixa<TEdit>(pnlDados, "edtPedido", 80, 26, 100, 23, true);
    rotulo(186, 8, "lblParcela", "Parcela");
    edtParcela = core::Controle_Caixa<TEdit>(pnlDados, "edtParcela", 186, 26, 40, 23, true);
    rotulo(232, 8, "lblData", "Data");
    edtData = core::Controle_Caixa<TEdit>(pnlDados, "edtData", 232, 26, 90, 23, true);
    rotulo(12, 54, "lblFornecedor", "Fornecedor");
    edtCodForn = core::Controle_Caixa<TEdit>(pnlDados, "edtCodForn", 12, 72, 70, 23);
    edtCodForn->MaxLength(6);
    btnFornecedor = botao(pnlDados, 84, 72, 23, "btnFornecedor", "...");
    edtFornNome = core::Controle_Caixa<TEdit>(pnlDados, "edtFornNome", 110, 72, 300, 23, true);
    rotulo(12, 100, "lblPlanoConta", "Plano de conta");
    edtPlanoConta = core::Controle_Caixa<TEdit>(pnlDados, "edtPlanoConta", 12, 118, 70, 23);
    btnPlanoConta = botao(pnlDados, 84, 118, 23, "btnPlanoConta", "...");
    edtPlanoDescricao = core::Controle_Caixa<TEdit>(pnlDados, "edtPlanoDescricao", 110, 118, 300, 23, true);
    rotulo(420, 54, "lblValor", "Valor");
    edtValor = core::Controle_Caixa<TEdit>(pnlDados, "edtValor", 420, 72, 120, 23);
    edtValor->Alignment(taRightJustify);
    // Digits and one decimal separator; Tab and the other control keys pass.
    edtValor->OnKeyPress = [this](TObject*, Char& k) {
        if (k >= 32 || k == core::TECLA_BACKSPACE)
            k = core::TeclaNumericaTEdit(edtValor, k, true);
    };
    rotulo(12, 146, "lblObs", "Observação");
    edtObs = core::Controle_Caixa<TEdit>(pnlDados, "edtObs", 12, 164, 528, 23);
    edtObs->CharCase(ecUpperCase);
    edtObs->MaxLength(45);

    OnShow = [this](TObject* s) { FormShow(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { FormKeyDown(s, k, sh); };
    OnKeyPress = [this](TObject* s, Char& k) { FormKeyPress(s, k); };
    btnNovo->OnClick = [this](TObject* s) { btnNovoClick(s); };
    btnPesquisar->OnClick = [this](TObject* s) { btnPesquisarClick(s); };
    btnExcluir->OnClick = [this](TObject* s) { btnExcluirClick(s); };
    btnImprimir->OnClick = [this](TObject* s) { btnImprimirClick(s); };
    btnGravar->OnClick = [this](TObject* s) { btnGravarClick(s); };
    btnCancelar->OnClick = [this](TObject* s) { btnCancelarClick(s); };
    btnSair->OnClick = [this](TObject*) { Close(); };
    btnFornecedor->OnClick = [this](TObject* s) { btnFornecedorClick(s); };
    btnPlanoConta->OnClick = [this](TObject* s) { btnPlanoContaClick(s); };
    // An empty supplier isn't checked on leaving, so the operator can move on or cancel without a
    // message; Conferir catches it at the save.
    edtCodForn->OnExit = [this](TObject*) {
        if (vEditando && !Trim(edtCodForn->Text()).empty())
            ValidaFornecedor();
    };
    // Here an empty box is checked too, because ValidaPlanoConta then removes the account from the
    // record.
    edtPlanoConta->OnExit = [this](TObject*) {
        if (vEditando)
            ValidaPlanoConta();
    };
    pCodUsuario = shell::vCodUsr;
    AtualizaBotoes();
}

// The global pointer is cleared only when it refers to this very form, so destroying another
// instance leaves it alone.
TFrmDespesasLoja::~TFrmDespesasLoja()
{
    if (FrmDespesasLoja == this)
        FrmDespesasLoja = nullptr;
}

// Opens for a user who has the module right; without it, the level password is asked for and a
// refusal there ends the call. The calling form and the user are handed over in the callback.
void TFrmDespesasLoja::Abrir(TForm* pChamadoPeloForm)
{
    if (!shell::Acesso_Modulo("Paga01DespesasDaLoja") &&
        !shell::TfrmCadastroDeSenhaDeNivelPersonalizado::VerificaAcesso(
            pChamadoPeloForm, "Paga01DespesasDaLoja", "É necessário autorização de nível\r\n\"Despesas da loja\"!",
            true))
        return;
    core::Form_MostrarModalELiberar<TFrmDespesasLoja>(FrmDespesasLoja, pChamadoPeloForm,
                                                      core::TModalComo::SobreChamador, [&](TFrmDespesasLoja& f) {
                                                          f.pChamadoPeloForm = pChamadoPeloForm;
                                                          f.setCodUsuario(shell::vCodUsr);
                                                          return true;
                                                      });
}

// Sets the user recorded in saves and deletions and the name printed on receipts. For a user that
// isn't found the name stays empty and the label is hidden.
void TFrmDespesasLoja::setCodUsuario(int pCodigo)
{
    pCodUsuario = pCodigo;
    pUsuario_Nome.clear();
    if (shell::DMMaster && shell::DMMaster->LocalizaUsuarioPorCodigo(pCodigo))
        pUsuario_Nome = shell::DMMaster->USUARIO.FieldByName("NOME").AsString();
    lblOperador->Caption("Operador: " + std::to_string(pCodigo) + " " + pUsuario_Nome);
    lblOperador->Visible(!pUsuario_Nome.empty());
}

void TFrmDespesasLoja::FormShow(TObject*)
{
    // Set before AbrirDespesa below, because AtualizaBotoes reads it to decide whether the print
    // button appears.
    vDespesaLoja_Imprimir = !shell::Empresa_Perfil("QOX");
    const bool kzq = shell::Empresa_Perfil("KZQ");
    // The store can be seen only in the "KZQ" profile, and changed there only by users without the
    // "ResumodoDiaPorOperador" right. Elsewhere the expense keeps the store btnNovoClick gave it.
    lblLoja->Visible(kzq);
    cbLoja->Visible(kzq);
    cbLoja->Enabled(kzq && !shell::Acesso_Modulo("ResumodoDiaPorOperador"));
    AbrirDespesa("-", "-");
}

void TFrmDespesasLoja::FormClose(TObject*, TCloseAction&)
{
    pCodUsuario = shell::vCodUsr;
    lblOperador->Visible(false);
}

// Copies vDespesa to the boxes according to the two flags; with neither set, the text boxes are
// emptied. It doesn't touch the record, so it can be called after any change of state.
void TFrmDespesasLoja::Mostrar()
{
    const bool linha = vMostrando || vEditando;
    edtPedido->Text(linha ? vDespesa.Pedido : "");
    edtParcela->Text(linha && vMostrando ? vDespesa.Parcela : "");
    edtData->Text(linha && vDespesa.Data > 0 ? core::Data_Texto(vDespesa.Data) : "");
    edtCodForn->Text(linha ? vDespesa.CodForn : "");
    edtFornNome->Text(linha ? vDespesa.lkForn01_Nome : "");
    edtPlanoConta->Text(linha && vDespesa.PlanoConta ? std::to_string(*vDespesa.PlanoConta) : "");
    edtPlanoDescricao->Text(linha ? vDespesa.lkPlanoConta_Descricao : "");
    // While a new expense is typed the value starts empty instead of "0,00", which lets
    // btnGravarClick notice that none was entered.
    edtValor->Text(vMostrando ? vDespesa.VlDevi.Formatar(2) : "");
    edtObs->Text(linha ? vDespesa.Obs : "");
    // A store outside the list gives -1, which leaves the combo without a selection.
    const int i = cbLoja->Items().IndexOf(vDespesa.Loja);
    cbLoja->ItemIndex(i);
    // For a stored expense the label names the user who entered it, not the operator at the
    // screen.
    if (vMostrando)
        lblOperador->Caption(std::to_string(vDespesa.UsuarioIncl) + " " + vDespesa.lkUsuario_Nome);
}

void TFrmDespesasLoja::AtualizaBotoes()
{
    btnNovo->Visible(!vEditando);
    btnPesquisar->Visible(!vEditando);
    btnExcluir->Visible(!vEditando && vMostrando);
    btnImprimir->Visible(!vEditando && vMostrando && vDespesaLoja_Imprimir);
    btnGravar->Visible(vEditando);
    btnCancelar->Visible(vEditando);
    // Outside editing the boxes are read-only and skipped by Tab rather than disabled.
    for (TEdit* e : {edtCodForn, edtPlanoConta, edtValor, edtObs}) {
        e->ReadOnly(!vEditando);
        e->TabStop(vEditando);
    }
    btnFornecedor->Enabled(vEditando);
    btnPlanoConta->Enabled(vEditando);
}

// Ends editing and shows the given expense, or an empty screen when it can't be loaded. The number
// "-" asks for the empty screen directly, without a query.
void TFrmDespesasLoja::AbrirDespesa(const std::string& pPedido, const std::string& pParcela)
{
    vEditando = false;
    vMostrando = shell::DMMaster && pPedido != "-" &&
                 TDespesaLojaRegras(shell::DMMaster->IBServer).Abrir(pPedido, pParcela, vDespesa);
    // Needed for "-", where the load isn't run and vDespesa would keep the previous expense.
    if (!vMostrando)
        vDespesa = TDespesaLoja{};
    Mostrar();
    AtualizaBotoes();
}

void TFrmDespesasLoja::btnNovoClick(TObject*)
{
    // The drawer opens whatever happens next.
    struct Gaveta {
        TForm* f;
        // Runs when btnNovoClick returns, after the screen has been made ready for typing.
        ~Gaveta() { fiscal::NFCePrint_AbrirGaveta(f, shell::vCfg_LOJA); }
    } gaveta{this};
    // A new expense starts with the station's store and the working date. The store stays unless a
    // visible combo has another one selected at the save.
    vDespesa = TDespesaLoja{};
    vDespesa.Loja = shell::vCfg_LOJA;
    vDespesa.Data = shell::vDataHoje;
    vMostrando = false;
    vEditando = true;
    Mostrar();
    AtualizaBotoes();
    if (cbLoja->Visible() && cbLoja->Enabled() && cbLoja->CanFocus())
        cbLoja->SetFocus();
    else if (edtCodForn->CanFocus())
        edtCodForn->SetFocus();
}

bool TFrmDespesasLoja::ValidaFornecedor()
{
    // The box of a refusal takes the focus from the field: its exit must not check it again.
    if (m_validando)
        return false;
    m_validando = true;
    // Lowers the flag on each way out, so a refusal doesn't block the next check.
    struct Fim {
        bool& b;
        ~Fim() { b = false; }
    } fim{m_validando};
    TFornecedorDespesa forn;
    if (const auto recusa = TDespesaLojaRegras::Fornecedor(edtCodForn->Text(), forn)) {
        core::Msg_InformacaoForm(this, recusa->Mensagem, core::cCaixaPadrao);
        // The record loses its supplier while the typed code stays in the box for correction.
        // Since Conferir looks at the record, the refused code can't be saved.
        vDespesa.CodForn.clear();
        vDespesa.lkForn01_Nome.clear();
        edtFornNome->Text("");
        if (edtCodForn->CanFocus())
            edtCodForn->SetFocus();
        return false;
    }
    vDespesa.CodForn = forn.CodForn;
    vDespesa.lkForn01_Nome = forn.Nome;
    edtCodForn->Text(forn.CodForn);
    edtFornNome->Text(forn.Nome);
    // The supplier's usual account replaces what was in the box. This must come before
    // ValidaPlanoConta, which reads its code from there.
    edtPlanoConta->Text(forn.PlanoConta ? std::to_string(*forn.PlanoConta) : "");
    if (!forn.PlanoConta) {
        vDespesa.PlanoConta.reset();
        vDespesa.lkPlanoConta_Descricao.clear();
        edtPlanoDescricao->Text("");
    }
    // The supplier is accepted even if its account isn't; in that case the focus doesn't go on to
    // the value.
    if (ValidaPlanoConta() && edtValor->CanFocus())
        edtValor->SetFocus();
    return true;
}

bool TFrmDespesasLoja::ValidaPlanoConta()
{
    std::string codigo = Trim(edtPlanoConta->Text());
    // The account is optional: an empty box is valid and clears the account and its description.
    if (codigo.empty()) {
        vDespesa.PlanoConta.reset();
        vDespesa.lkPlanoConta_Descricao.clear();
        edtPlanoDescricao->Text("");
        return true;
    }
    std::string descricao;
    if (!shell::DmMasterCadGerais || !shell::DmMasterCadGerais->PlanoContas_Consulta(this, codigo, descricao)) {
        if (edtPlanoConta->CanFocus())
            edtPlanoConta->SetFocus();
        return false;
    }
    vDespesa.PlanoConta = core::StrParaInteiroPadrao(codigo, 0);
    vDespesa.lkPlanoConta_Descricao = descricao;
    edtPlanoConta->Text(codigo);
    edtPlanoDescricao->Text(descricao);
    return true;
}

// Reads the value, remark and store from the controls; supplier and account are already in
// vDespesa, put there by their checks and searches.
void TFrmDespesasLoja::btnGravarClick(TObject*)
{
    if (!vEditando || !shell::DMMaster)
        return;
    // Both an empty box and a text that doesn't convert count as no value, so each leads to the
    // same refusal with the focus on the value.
    bool valor = !Trim(edtValor->Text()).empty();
    try {
        vDespesa.VlDevi = Currency::Ler(edtValor->Text());
    } catch (const EConvertError&) {
        valor = false;
    }
    vDespesa.Obs = edtObs->Text();
    if (cbLoja->Visible() && cbLoja->ItemIndex() >= 0)
        vDespesa.Loja = cbLoja->Items()[cbLoja->ItemIndex()];
    if (const auto recusa = TDespesaLojaRegras::Conferir(valor, vDespesa)) {
        core::Msg_InformacaoForm(this, recusa->Mensagem, core::cCaixaPadrao);
        TWinControl* campo = recusa->Campo == TDespesaCampo::Valor ? static_cast<TWinControl*>(edtValor)
                                                                   : static_cast<TWinControl*>(edtCodForn);
        if (campo->CanFocus())
            campo->SetFocus();
        return;
    }
    TDespesaLojaRegras regras(shell::DMMaster->IBServer);
    // When the save fails, the screen stays in editing with everything typed still there.
    if (!regras.Gravar(vDespesa, pCodUsuario))
        return;
    // The reload fetches the joined names and sets vMostrando, without which ImprimirDespesa would
    // print nothing.
    AbrirDespesa(vDespesa.Pedido, vDespesa.Parcela);
    ImprimirDespesa();
}

void TFrmDespesasLoja::btnCancelarClick(TObject*)
{
    AbrirDespesa("-", "-");
}

void TFrmDespesasLoja::btnPesquisarClick(TObject*)
{
    TfrmPesquisaDeContasApagar* p = nullptr;
    core::Form_CriarSeNil(p, 3);
    if (!p)
        return;
    std::unique_ptr<TfrmPesquisaDeContasApagar> dono(p);
    // Set before the form is shown, so that the search opens in its shop expense mode.
    p->vDespesaLoja = true;
    if (p->ShowModal() != mrOk || !p->cdsContasApagar.Active() || p->cdsContasApagar.IsEmpty())
        return;
    AbrirDespesa(Trim(p->cdsContasApagar.FieldByName("PEDIDO").AsString()),
                 p->cdsContasApagar.FieldByName("PARCELA").AsString());
}

void TFrmDespesasLoja::btnExcluirClick(TObject*)
{
    // A null pointer is passed when no expense is shown, which gives the refusal asking for a
    // selection.
    if (const auto recusa = TDespesaLojaRegras::ConferirExclusao(vMostrando ? &vDespesa : nullptr,
                                                                 shell::vDataHoje)) {
        // The box is chosen by the start of the message: the refusal for other dates is shown as
        // an error, the others as information. Rewording that message in ConferirExclusao changes
        // its box.
        if (recusa->Mensagem.rfind("Não pode excluir", 0) == 0)
            core::Msg_ErroForm(this, recusa->Mensagem, core::cCaixaPadrao);
        else
            core::Msg_InformacaoForm(this, recusa->Mensagem, core::cCaixaPadrao);
        return;
    }
    if (!core::Msg_Confirmacao(this, "Deseja excluir o registro ?", core::cCaixaMedia))
        return;
    // The screen is emptied only after a successful deletion; otherwise the expense stays in view.
    if (shell::DMMaster &&
        TDespesaLojaRegras(shell::DMMaster->IBServer).Excluir(vDespesa, pCodUsuario, shell::vDataHoje))
        AbrirDespesa("-", "-");
}

void TFrmDespesasLoja::btnImprimirClick(TObject*)
{
    ImprimirDespesa();
}

void TFrmDespesasLoja::ImprimirDespesa()
{
    // Prints only a loaded expense, with the name of the operator at the screen. The result isn't
    // used, since the expense is already stored by then.
    if (vMostrando)
        DespesaLoja_Imprimir(this, vDespesa, pUsuario_Nome, vDespesaLoja_Imprimir);
}

void TFrmDespesasLoja::btnFornecedorClick(TObject*)
{
    if (!vEditando || !shell::DMMaster)
        return;
    // The search form works on this query and the chosen row is read from its current position, so
    // it must outlive the form; being declared first, it is destroyed last.
    TIBCQuery q(shell::DMMaster->IBServer);
    if (!core::Sql_Abrir(q, "select CODFORN, NOME from FORN01 where (SIGLA = 'D') and (coalesce(L03, 0) = 0) order "
                            "by NOME",
                         true))
        return;
    cadastros::TfrmPesquisaGeral* p = nullptr;
    core::Form_CriarSeNil(p, 3);
    if (!p)
        return;
    std::unique_ptr<cadastros::TfrmPesquisaGeral> dono(p);
    p->Caption("Pesquisa - Fornecedor");
    p->Pesquisa(&q, "CODFORN", "NOME");
    if (p->ShowModal() == mrOk && !q.Eof()) {
        edtCodForn->Text(q.FieldByName("CODFORN").AsString());
        // The choice goes through the same check as a typed code, which also fills in the name and
        // the usual account.
        ValidaFornecedor();
    }
    if (edtCodForn->CanFocus() && vDespesa.CodForn.empty())
        edtCodForn->SetFocus();
}

void TFrmDespesasLoja::btnPlanoContaClick(TObject*)
{
    if (!vEditando)
        return;
    TFrmConsultaPlano* p = nullptr;
    core::Form_CriarSeNil(p, 3);
    if (!p)
        return;
    std::unique_ptr<TFrmConsultaPlano> dono(p);
    p->setChamadoPeloForm(this);
    if (p->ShowModal() == mrOk && p->cdsPlanoContas.Active() && !p->cdsPlanoContas.IsEmpty()) {
        vDespesa.PlanoConta = p->cdsPlanoContas.FieldByName("Reduzida").AsInteger();
        vDespesa.lkPlanoConta_Descricao = p->cdsPlanoContas.FieldByName("Descricao").AsString();
    } else {
        // Closing the search without a choice removes the account the expense had.
        vDespesa.PlanoConta.reset();
        vDespesa.lkPlanoConta_Descricao.clear();
    }
    edtPlanoConta->Text(vDespesa.PlanoConta ? std::to_string(*vDespesa.PlanoConta) : "");
    edtPlanoDescricao->Text(vDespesa.lkPlanoConta_Descricao);
    if (edtValor->CanFocus())
        edtValor->SetFocus();
}

void TFrmDespesasLoja::FormKeyDown(TObject*, Word& Key, TShiftState)
{
    if (Key != VK_ESCAPE)
        return;
    // The key is consumed so that the focused control doesn't handle it as well.
    Key = 0;
    Close();
}

// Makes Enter move through the form: on an empty supplier or account it opens the search, on the
// remark it saves, and elsewhere it acts as Tab. The exit checks of the boxes therefore run as
// they do with the Tab key.
void TFrmDespesasLoja::FormKeyPress(TObject*, Char& Key)
{
    if (Key != core::TECLA_ENTER)
        return;
    // Cleared before anything else, so the box with the focus doesn't receive the Enter.
    Key = core::TECLA_NULA;
    TWinControl* ativo = ActiveControl();
    if (!ativo)
        return;
    if (vEditando && ativo == edtCodForn) {
        if (Trim(edtCodForn->Text()).empty()) {
            btnFornecedorClick(btnFornecedor);
        } else if (ValidaFornecedor() && !edtPlanoConta->Text().empty() && edtValor->CanFocus()) {
            edtValor->SetFocus();
        }
        return;
    }
    if (vEditando && ativo == edtPlanoConta && Trim(edtPlanoConta->Text()).empty()) {
        btnPlanoContaClick(btnPlanoConta);
        return;
    }
    if (vEditando && ativo == edtObs) {
        btnGravarClick(btnGravar);
        return;
    }
    ativo->PressionarTecla(VK_TAB);
}

} // namespace financeiro
