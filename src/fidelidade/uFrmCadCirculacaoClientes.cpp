// uFrmCadCirculacaoClientes.cpp
#include "fidelidade/uFrmCadCirculacaoClientes.h"
#include "cadastros/ufrmPesquisaDeVendedoresAtivos.h"
#include "core/biblioteca.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTeclas.h"
#include "core/bibliotecaTransacao.h"
#include "fidelidade/bibliotecaFidelidade.h"
#include "fidelidade/uFrmCadCirculacaoClientes_Pesquisa.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/uAcessoModulo.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include <memory>

namespace fidelidade {

// Keeps the daily customer count and presence of a seller in CLIE01_CIRCULA, one row per store,
// day and seller, through a rules class that runs the SQL and a form that edits one row at a time.
// The form works on vLinha: Abrir loads it by key, drops any edit in progress, and redraws with
// Mostrar and then Botoes. A save goes the other way, from the controls through LerControles and
// RegraPresenca into vLinha, then to Gravar, and a saved row is opened again. The key "-" matches
// no row and is how the form blanks itself. m_tratando silences the exit and change handlers while
// code is filling the controls.
TFrmCadCirculacaoClientes* FrmCadCirculacaoClientes = nullptr;

// ---- the rules

std::string Circulacao_PresencaNome(int pPresenca)
{
    // The position is the stored code less one, so the order is tied to the data: code 2 reads
    // nomes[1], "Folga". The presence combo is filled in the same order.
    static const char* const nomes[] = {"Presente", "Folga", "Falta", "Atestado", "Férias"};
    // The range test comes before the index, so a code such as 0 or 6 answers ":" instead of
    // reading outside the array.
    return pPresenca >= 1 && pPresenca <= 5 ? nomes[pPresenca - 1] : ":";
}

// A seller who served customers was present: 12 customers with code 3 gives 1, while 0 customers
// keeps the 3. RegraPresenca applies the same rule to the controls.
int Circulacao_Presenca(int pQtClientes, int pPresenca)
{
    return pQtClientes > 0 ? 1 : pPresenca;
}

// Both RegraPresenca and LerControles read the count box through here, so the locking of the
// presence and the saved row judge the same number.
int Circulacao_Quantidade(const std::string& pTexto)
{
    return core::StrParaInteiroPadrao(Trim(pTexto), 0);
}

namespace {

// The inner joins drop a row whose seller or user has no match in VEND01 or USUARIO. Abrir and
// Pesquisar therefore do not return such a row, while Existe, which reads CLIE01_CIRCULA alone,
// still finds it. The text ends after the joins because its users append their own where or order
// by.
const char* const kBase =
    "select c.LOJA, c.DATA, c.VENDEDOR, c.VENDEDORPRESENCA, c.QTCLIENTES, c.OBS, c.COD_USR, v.NOMEVEND, "
    "u.NOME as NOMEUSR from CLIE01_CIRCULA c inner join VEND01 v on v.VENDEDOR = c.VENDEDOR "
    "inner join USUARIO u on u.CODIGO = c.COD_USR";

// Reads the row under the cursor without moving it, so a loop must call Next itself. The query has
// to select the columns and aliases of kBase, NOMEUSR included.
TCirculacao Ler(TIBCQuery& q)
{
    TCirculacao l;
    l.Loja = q.FieldByName("LOJA").AsString();
    l.Data = q.FieldByName("DATA").AsDateTime();
    l.Vendedor = q.FieldByName("VENDEDOR").AsString();
    l.NomeVend = q.FieldByName("NOMEVEND").AsString();
    // An empty presence reads as present.
    l.Presenca = q.FieldByName("VENDEDORPRESENCA").IsNull() ? 1 : q.FieldByName("VENDEDORPRESENCA").AsInteger();
    l.QtClientes = q.FieldByName("QTCLIENTES").AsInteger();
    l.Obs = q.FieldByName("OBS").AsString();
    l.CodUsr = q.FieldByName("COD_USR").AsInteger();
    l.NomeUsr = q.FieldByName("NOMEUSR").AsString();
    return l;
}

// The key as parameters for the select, insert, update and delete statements; the names must match
// their :LOJA, :DATA and :VENDEDOR. The date goes through Data_SoData so that a time of day does
// not take part in the key.
core::TSqlParametros Chave(const std::string& pLoja, TDateTime pData, const std::string& pVendedor)
{
    return {{"LOJA", TValor(pLoja)},
            {"DATA", TValor::Data(core::Data_SoData(pData))},
            {"VENDEDOR", TValor(pVendedor)}};
}


} // namespace

// Answers nothing both for a missing row and for a query that failed, so the caller cannot tell
// the two apart from the result.
std::optional<TCirculacao> TCirculacaoClientes::Abrir(const std::string& pLoja, TDateTime pData,
                                                      const std::string& pVendedor)
{
    // "-" in the store or the seller means no row is wanted, and no query is run.
    if (pLoja == "-" || pVendedor == "-")
        return std::nullopt;
    TIBCQuery q(m_banco);
    if (!core::Sql_Abrir(q,
                         std::string(kBase) +
                             " where c.LOJA = :LOJA and c.DATA = :DATA and c.VENDEDOR = :VENDEDOR",
                         Chave(pLoja, pData, pVendedor)) ||
        q.Eof())
        return std::nullopt;
    TCirculacao l = Ler(q);
    q.Close();
    return l;
}

// Looks at the bare table, without the joins of kBase. A query that fails answers false, as a
// missing row does.
bool TCirculacaoClientes::Existe(const std::string& pLoja, TDateTime pData, const std::string& pVendedor)
{
    TIBCQuery q(m_banco);
    if (!core::Sql_Abrir(q,
                         "select 1 from CLIE01_CIRCULA where LOJA = :LOJA and DATA = :DATA and VENDEDOR = :VENDEDOR",
                         Chave(pLoja, pData, pVendedor)))
        return false;
    const bool existe = !q.Eof();
    q.Close();
    return existe;
}

// The name of a seller who may be entered: active, with no TIPOVEND, and of store pLoja unless
// pQualquerFilial lifts that limit. Nothing means refused, whichever condition failed.
std::optional<std::string> TCirculacaoClientes::Vendedor(const std::string& pVendedor, const std::string& pLoja,
                                                         bool pQualquerFilial)
{
    // Without the coalesce a null TIPOVEND would make the comparison unknown, and the seller would
    // be left out.
    std::string sql = "select NOMEVEND from VEND01 where VENDEDOR = :VENDEDOR and SITUACAO = 'A' and "
                      "coalesce(trim(TIPOVEND), '') = ''";
    core::TSqlParametros par{{"VENDEDOR", TValor(pVendedor)}};
    // The store condition and its parameter are added together, so the statement does not end up
    // with one and not the other.
    if (!pQualquerFilial) {
        sql += " and LOJAVEND = :LOJA";
        par.push_back({"LOJA", TValor(pLoja)});
    }
    TIBCQuery q(m_banco);
    if (!core::Sql_Abrir(q, sql, par) || q.Eof())
        return std::nullopt;
    const std::string nome = q.FieldByName("NOMEVEND").AsString();
    q.Close();
    return nome;
}

// Writes the row in its own transaction and tells three outcomes apart: written, key already taken
// (insert only), and not written. pNovo chooses the insert; otherwise the row with the key of
// pLinha is updated, so a change of key cannot be made through here.
TCirculacaoGravacao TCirculacaoClientes::Gravar(const TCirculacao& pLinha, bool pNovo)
{
    {
        // The inner block ends the transaction object before the row is read back below.
        core::TTransacaoEscopo t(m_banco);
        if (!t.Iniciada())
            return TCirculacaoGravacao::NaoGravado;
        TIBCQuery& q = t.Query();
        // Both statements use the same parameter names, so one set of assignments serves either; a
        // new column needs its parameter in both.
        q.SQL(pNovo ? "insert into CLIE01_CIRCULA (LOJA, DATA, VENDEDOR, VENDEDORPRESENCA, QTCLIENTES, OBS, COD_USR) "
                      "values (:LOJA, :DATA, :VENDEDOR, :PRESENCA, :QTCLIENTES, :OBS, :COD_USR)"
                    : "update CLIE01_CIRCULA set LOJA = :LOJA, DATA = :DATA, VENDEDOR = :VENDEDOR, "
                      "VENDEDORPRESENCA = :PRESENCA, QTCLIENTES = :QTCLIENTES, OBS = :OBS, COD_USR = :COD_USR "
                      "where LOJA = :LOJA and DATA = :DATA and VENDEDOR = :VENDEDOR");
        for (const auto& [nome, valor] : Chave(pLinha.Loja, pLinha.Data, pLinha.Vendedor))
            q.ParamByName(nome).Value(valor);
        q.ParamByName("PRESENCA").Value(TValor(pLinha.Presenca));
        q.ParamByName("QTCLIENTES").Value(TValor(pLinha.QtClientes));
        q.ParamByName("OBS").Value(TValor(pLinha.Obs));
        q.ParamByName("COD_USR").Value(TValor(pLinha.CodUsr));
        try {
            q.ExecSQL();
        } catch (const EDatabaseError& e) {
            // Another station saved the same store, day and seller first.
            if (pNovo && Fidelidade_ChaveUnica(e))
                return TCirculacaoGravacao::JaExiste;
            core::Msg_Erro(e.what(), core::TCaixa{core::Sql_MsgLargura, core::Sql_MsgAltura});
            return TCirculacaoGravacao::NaoGravado;
        }
        if (t.Confirmar())
            return TCirculacaoGravacao::Gravado;
    }
    // The commit's answer was lost: the row read back by its key says whether it landed.
    const std::optional<TCirculacao> lido = Abrir(pLinha.Loja, pLinha.Data, pLinha.Vendedor);
    // Finding the key is not enough, since on an update the old row is there too. The columns
    // outside the key must also hold the values just sent.
    const bool landed = lido && lido->QtClientes == pLinha.QtClientes && lido->Presenca == pLinha.Presenca &&
                        lido->Obs == pLinha.Obs && lido->CodUsr == pLinha.CodUsr;
    return landed ? TCirculacaoGravacao::Gravado : TCirculacaoGravacao::NaoGravado;
}

// False when the transaction does not start or the statement fails. When the commit is not
// confirmed, the block is left and the table itself is asked.
bool TCirculacaoClientes::Excluir(const std::string& pLoja, TDateTime pData, const std::string& pVendedor)
{
    {
        core::TTransacaoEscopo t(m_banco);
        if (!t.Iniciada())
            return false;
        if (!core::Sql_Executar(t.Query(),
                                "delete from CLIE01_CIRCULA where LOJA = :LOJA and DATA = :DATA and VENDEDOR = :VENDEDOR",
                                Chave(pLoja, pData, pVendedor), false, false))
            return false;
        if (t.Confirmar())
            return true;
    }
    // The row being gone is what counts as deleted.
    return !Existe(pLoja, pData, pVendedor);
}

// The list is emptied first, so a failed search leaves no rows of an earlier one behind.
bool TCirculacaoClientes::Pesquisar(const TCirculacaoFiltro& pFiltro, std::vector<TCirculacao>& pLinhas)
{
    pLinhas.clear();
    std::string sql = kBase;
    core::TSqlParametros par;
    if (pFiltro.Filtrar) {
        // Both ends are included: the same day as Inicio and Fim lists that one day. Without
        // Filtrar there is no condition and the whole table is listed.
        sql += " where c.DATA between :INICIO and :FIM";
        par = {{"INICIO", TValor::Data(core::Data_SoData(pFiltro.Inicio))},
               {"FIM", TValor::Data(core::Data_SoData(pFiltro.Fim))}};
    }
    sql += " order by c.DATA, c.LOJA, c.VENDEDOR";
    TIBCQuery q(m_banco);
    if (!core::Sql_Abrir(q, sql, par, true))
        return false;
    for (; !q.Eof(); q.Next())
        pLinhas.push_back(Ler(q));
    q.Close();
    return true;
}

// ---- the screen

TFrmCadCirculacaoClientes::TFrmCadCirculacaoClientes(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmCadCirculacaoClientes");
    Caption("Cadastro de circulação de clientes / funcionários");
    Position(poScreenCenter);
    BorderStyle(bsSingle);
    // The form sees the keys before the focused control does, which FormKeyDown and FormKeyPress
    // need for Escape and Enter.
    KeyPreview(true);
    ClientWidth(620);
    ClientHeight(220);

    pnlMenu = core::Controle_NaTela<TPanel>(this, 0, 0, 620, 40);
    pnlMenu->Name("pnlMenu");
    pnlMenu->Align(alTop);
    pnlMenu->ShowCaption(false);
    const auto botao = [this](int esquerda, const char* nome, const char* legenda) {
        return core::Controle_BotaoMenu(pnlMenu, nome, legenda, esquerda, 4, 74, 32);
    };
    // TbNovo and TbGravar share position 4, TbAlterar and TbCancelar position 80. Botoes shows the
    // first of each pair outside an edit and the second inside one, so they do not overlap on
    // screen.
    TbNovo = botao(4, "TbNovo", "&Novo");
    TbAlterar = botao(80, "TbAlterar", "A&lterar");
    TbExcluir = botao(156, "TbExcluir", "&Excluir");
    TbGravar = botao(4, "TbGravar", "&Gravar");
    TbCancelar = botao(80, "TbCancelar", "&Cancelar");
    TbPesquisar = botao(232, "TbPesquisar", "&Pesquisar");
    TbImprimir = botao(308, "TbImprimir", "&Imprimir");
    SbSair = botao(542, "SbSair", "&Sair");

    pnlDados = core::Controle_NaTela<TPanel>(this, 0, 40, 620, 180);
    pnlDados->Name("pnlDados");
    pnlDados->Align(alClient);
    pnlDados->ShowCaption(false);
    const auto rotulo = [this](int esquerda, int topo, const char* nome, const char* texto) {
        return core::Controle_RotuloNomeado(pnlDados, nome, texto, esquerda, topo, 150);
    };
    rotulo(12, 8, "lblLoja", "Loja");
    edtLoja = core::Controle_Caixa<TEdit>(pnlDados, "edtLoja", 12, 26, 40, 23, true);
    rotulo(60, 8, "lblData", "Data da circulação");
    edtData = core::Controle_Caixa<TDateEdit>(pnlDados, "edtData", 60, 26, 100, 23);
    rotulo(168, 8, "lblVendedor", "Vendedor");
    edtVendedor = core::Controle_Caixa<TEdit>(pnlDados, "edtVendedor", 168, 26, 50, 23);
    // Four characters is also the width to which the code is filled with zeros before it is looked
    // up.
    edtVendedor->MaxLength(4);
    btnVendedor = core::Controle_Nomeado<TSpeedButton>(pnlDados, "btnVendedor", 220, 26, 24, 23);
    btnVendedor->Caption("...");
    edtNomeVend = core::Controle_Caixa<TEdit>(pnlDados, "edtNomeVend", 248, 26, 360, 23, true);
    rotulo(12, 56, "lblQtClientes", "Qt. clientes");
    edtQtClientes = core::Controle_Caixa<TEdit>(pnlDados, "edtQtClientes", 12, 74, 100, 23);
    rotulo(120, 56, "lblPresenca", "Presença");
    cbPresenca = core::Controle_Nomeado<TComboBox>(pnlDados, "cbPresenca", 120, 74, 140, 23);
    cbPresenca->Style(csDropDownList);
    // Added in code order, so ItemIndex is the presence code less one; the conversions in Mostrar
    // and LerControles depend on it.
    for (int p = 1; p <= 5; ++p)
        cbPresenca->Items().Add(Circulacao_PresencaNome(p));
    rotulo(12, 104, "lblObs", "Observação");
    edtObs = core::Controle_Caixa<TEdit>(pnlDados, "edtObs", 12, 122, 596, 23);
    edtObs->CharCase(ecUpperCase);
    edtObs->MaxLength(200);

    OnShow = [this](TObject* s) { FormShow(s); };
    OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { FormKeyDown(s, k, sh); };
    OnKeyPress = [this](TObject* s, Char& k) { FormKeyPress(s, k); };
    TbNovo->OnClick = [this](TObject* s) { TbNovoClick(s); };
    TbAlterar->OnClick = [this](TObject* s) { TbAlterarClick(s); };
    TbExcluir->OnClick = [this](TObject* s) { TbExcluirClick(s); };
    TbGravar->OnClick = [this](TObject* s) { TbGravarClick(s); };
    TbCancelar->OnClick = [this](TObject* s) { TbCancelarClick(s); };
    TbPesquisar->OnClick = [this](TObject* s) { TbPesquisarClick(s); };
    SbSair->OnClick = [this](TObject* s) { SbSairClick(s); };
    edtData->OnExit = [this](TObject* s) { edtDataExit(s); };
    edtVendedor->OnExit = [this](TObject* s) { edtVendedorExit(s); };
    btnVendedor->OnClick = [this](TObject* s) { btnVendedorClick(s); };
    edtQtClientes->OnChange = [this](TObject* s) { edtQtClientesChange(s); };
    edtQtClientes->OnExit = [this](TObject* s) { edtQtClientesChange(s); };
    Botoes();
}

// Clears the global pointer only when it refers to this form, so destroying one instance does not
// lose another.
TFrmCadCirculacaoClientes::~TFrmCadCirculacaoClientes()
{
    if (FrmCadCirculacaoClientes == this)
        FrmCadCirculacaoClientes = nullptr;
}

void TFrmCadCirculacaoClientes::FormShow(TObject*)
{
    vIncluir = shell::Acesso_ModuloDireito(kCirculacaoModulo, "INCLUIR");
    vAlterar = shell::Acesso_ModuloDireito(kCirculacaoModulo, "ALTERAR");
    vExcluir = shell::Acesso_ModuloDireito(kCirculacaoModulo, "EXCLUIR");
    vPesquisar = shell::Acesso_ModuloDireito(kCirculacaoModulo, "PESQUISAR");
    // The date offered to the first new row. Enter in the count or observation box later replaces
    // it with the date being worked on, so a series of rows for one past day needs the date typed
    // once.
    vUltimaData = shell::vDataHoje;
    Abrir("-", 0, "-");
}

// Fills the controls from vLinha, or blanks them when no row is shown or being inserted. The flags
// must therefore be set before the call.
void TFrmCadCirculacaoClientes::Mostrar()
{
    // Filling the count box fires its change event; with the flag on, RegraPresenca does not run
    // against a half-filled screen.
    m_tratando = true;
    const bool linha = vMostrado || vInserindo;
    edtLoja->Text(linha ? vLinha.Loja : "");
    if (linha && vLinha.Data > 0)
        edtData->Date(vLinha.Data);
    else
        edtData->Text("");
    edtVendedor->Text(linha ? vLinha.Vendedor : "");
    edtNomeVend->Text(linha ? vLinha.NomeVend : "");
    // A saved count of 0 appears as "0", while a new row with 0 leaves the box empty for typing.
    edtQtClientes->Text(linha && (vMostrado || vLinha.QtClientes) ? std::to_string(vLinha.QtClientes) : "");
    cbPresenca->ItemIndex(linha ? vLinha.Presenca - 1 : -1);
    edtObs->Text(linha ? vLinha.Obs : "");
    m_tratando = false;
}

// Derives the buttons and the read-only state from the rights and the three state flags, so it
// must run after any of them changes. It also ends with RegraPresenca, which reads the count box,
// so Mostrar goes first when the row changes.
void TFrmCadCirculacaoClientes::Botoes()
{
    const bool e = vEditando;
    TbNovo->Visible(vIncluir && !e);
    TbAlterar->Visible(vAlterar && !e && vMostrado);
    TbExcluir->Visible(vExcluir && !e && vMostrado);
    TbGravar->Visible(e && (vIncluir || vAlterar));
    TbCancelar->Visible(e && (vIncluir || vAlterar));
    TbPesquisar->Visible(vPesquisar && !e);
    TbImprimir->Visible(false);
    // Date and seller belong to the key and open only during an insertion; count and observation
    // open in any edit.
    edtData->ReadOnly(!vInserindo);
    edtData->TabStop(vInserindo);
    edtVendedor->ReadOnly(!vInserindo);
    edtVendedor->TabStop(vInserindo);
    btnVendedor->Enabled(vInserindo);
    edtQtClientes->ReadOnly(!e);
    edtQtClientes->TabStop(e);
    edtObs->ReadOnly(!e);
    edtObs->TabStop(e);
    RegraPresenca();
}

// With a count of 3 and "Folga" chosen, the combo goes to "Presente", vLinha.Presenca becomes 1
// and the combo is locked. Setting the count back to 0 unlocks it but does not bring the earlier
// choice back.
void TFrmCadCirculacaoClientes::RegraPresenca()
{
    const int qt = Circulacao_Quantidade(edtQtClientes->Text());
    cbPresenca->Enabled(vEditando && qt == 0);
    if (vEditando && qt > 0 && cbPresenca->ItemIndex() != 0) {
        cbPresenca->ItemIndex(0);
        vLinha.Presenca = 1;
    }
}

// Store and seller are not read here: vLinha.Vendedor holds a code accepted by edtVendedorExit or
// picked in btnVendedorClick, not the raw text of the box.
void TFrmCadCirculacaoClientes::LerControles()
{
    try {
        vLinha.Data = edtData->Date();
    } catch (const EConvertError&) {
        // A date that does not convert becomes 0, which TbGravarClick refuses.
        vLinha.Data = 0;
    }
    vLinha.QtClientes = Circulacao_Quantidade(edtQtClientes->Text());
    vLinha.Presenca = Circulacao_Presenca(vLinha.QtClientes, cbPresenca->ItemIndex() < 0 ? 1 : cbPresenca->ItemIndex() + 1);
    vLinha.Obs = edtObs->Text();
}

// Ends any insertion or change without asking and shows the row of the key, or a blank screen when
// there is none.
void TFrmCadCirculacaoClientes::Abrir(const std::string& pLoja, TDateTime pData, const std::string& pVendedor)
{
    vEditando = vInserindo = false;
    std::optional<TCirculacao> l;
    if (shell::DMMaster)
        l = TCirculacaoClientes(shell::DMMaster->IBServer).Abrir(pLoja, pData, pVendedor);
    vMostrado = l.has_value();
    // Callers pass fields of vLinha itself as the key, by reference, so vLinha may be overwritten
    // only after the query has used them.
    vLinha = l.value_or(TCirculacao{});
    Mostrar();
    Botoes();
}

void TFrmCadCirculacaoClientes::TbNovoClick(TObject*)
{
    if (!vIncluir || vEditando)
        return;
    Abrir("-", 0, "-");
    vLinha = TCirculacao{};
    vLinha.Loja = shell::vCfg_LOJA;
    vLinha.Data = vUltimaData;
    vLinha.Presenca = 1;
    // Set after Abrir, which clears both flags, and before Mostrar and Botoes, which would
    // otherwise show a blank, locked screen.
    vEditando = vInserindo = true;
    Mostrar();
    Botoes();
    if (edtData->CanFocus())
        edtData->SetFocus();
}

// True means the key typed for a new row already exists and the insertion has been dropped,
// whatever the user answers; a yes also opens the existing row. An incomplete key answers false
// without a query.
bool TFrmCadCirculacaoClientes::Duplicado()
{
    if (!vInserindo || !shell::DMMaster)
        return false;
    TDateTime data = 0;
    try {
        data = edtData->Date();
    } catch (const EConvertError&) {
        return false;
    }
    const std::string vendedor = Trim(edtVendedor->Text());
    if (vLinha.Loja.empty() || data <= 0 || vendedor.empty())
        return false;
    // The padded code is what is stored, so "12" must be looked for as "0012".
    const std::string codigo = core::Str_ZerosAEsquerda(vendedor, 4);
    if (!TCirculacaoClientes(shell::DMMaster->IBServer).Existe(vLinha.Loja, data, codigo))
        return false;
    // Copied because the next Abrir replaces vLinha.
    const std::string loja = vLinha.Loja;
    Abrir("-", 0, "-");
    if (core::Msg_Confirmacao(this, kCirculacaoJaExiste, core::cCaixaMedia))
        Abrir(loja, data, codigo);
    return true;
}

void TFrmCadCirculacaoClientes::edtDataExit(TObject*)
{
    // Once Duplicado has dropped the insertion, vInserindo is false, so a later exit event does
    // not ask again.
    if (m_tratando || !vInserindo)
        return;
    m_tratando = true;
    Duplicado();
    m_tratando = false;
}

// Turns the typed code into an accepted seller: first the duplicate check, then the empty box,
// then the lookup. vLinha.Vendedor is filled only when the lookup succeeds, and an insertion
// cannot be saved while it is empty.
void TFrmCadCirculacaoClientes::edtVendedorExit(TObject*)
{
    if (m_tratando || !vInserindo)
        return;
    m_tratando = true;
    // Clears m_tratando on each of the returns below, and on an exception too; left on, it would
    // keep the handlers silent.
    struct Fim {
        bool& f;
        ~Fim() { f = false; }
    } fim{m_tratando};
    // The screen now shows another row or none, so the typed seller no longer matters.
    if (Duplicado())
        return;
    const std::string vendedor = Trim(edtVendedor->Text());
    if (vendedor.empty()) {
        vLinha.Vendedor.clear();
        vLinha.NomeVend.clear();
        edtNomeVend->Text("");
        return;
    }
    const std::string codigo = core::Str_ZerosAEsquerda(vendedor, 4);
    const std::optional<std::string> nome =
        shell::DMMaster ? TCirculacaoClientes(shell::DMMaster->IBServer)
                              .Vendedor(codigo, shell::vCfg_LOJA, shell::vPar_VendedorTrabQualquerFilial)
                        : std::nullopt;
    // An unknown seller is wiped from both vLinha and the boxes, so that neither keeps a code the
    // other lacks.
    if (!nome) {
        core::Msg_InformacaoForm(this, kCirculacaoVendedor, core::cCaixaPadrao);
        vLinha.Vendedor.clear();
        vLinha.NomeVend.clear();
        edtVendedor->Text("");
        edtNomeVend->Text("");
        if (edtVendedor->CanFocus())
            edtVendedor->SetFocus();
        return;
    }
    vLinha.Vendedor = codigo;
    vLinha.NomeVend = *nome;
    edtVendedor->Text(codigo);
    edtNomeVend->Text(*nome);
}

void TFrmCadCirculacaoClientes::btnVendedorClick(TObject*)
{
    if (!vInserindo)
        return;
    // Created without an owner, so the unique_ptr is what frees the form, after its selected row
    // has been read.
    std::unique_ptr<cadastros::TfrmPesquisaDeVendedoresAtivos> pesquisa(
        NovoForm<cadastros::TfrmPesquisaDeVendedoresAtivos>(nullptr));
    pesquisa->AbrirVend01("");
    if (core::MostraModal(this, pesquisa.get(), false) != mrOk || pesquisa->cdsPesquisaVendedores.IsEmpty()) {
        if (edtVendedor->CanFocus())
            edtVendedor->SetFocus();
        return;
    }
    m_tratando = true;
    vLinha.Vendedor = core::Str_ZerosAEsquerda(pesquisa->cdsPesquisaVendedores.FieldByName("Vendedor").AsString(), 4);
    vLinha.NomeVend = pesquisa->cdsPesquisaVendedores.FieldByName("NomeVend").AsString();
    edtVendedor->Text(vLinha.Vendedor);
    edtNomeVend->Text(vLinha.NomeVend);
    m_tratando = false;
    // The pick completes the key, so it is checked here as on leaving the box; focus moves on only
    // if the insertion is still open.
    if (!Duplicado() && edtQtClientes->CanFocus())
        edtQtClientes->SetFocus();
}

void TFrmCadCirculacaoClientes::edtQtClientesChange(TObject*)
{
    if (!m_tratando)
        RegraPresenca();
}

// Validates, saves and acts on the outcome. The checks run in screen order and put the focus on
// the field that was refused.
void TFrmCadCirculacaoClientes::TbGravarClick(TObject*)
{
    if (!vEditando || !shell::DMMaster)
        return;
    // Saving while the cursor is still in the date would skip its exit handler. Moving the focus
    // fires edtDataExit, and with it the duplicate check, before anything is written.
    if (ActiveControl() == edtData && edtQtClientes->CanFocus()) {
        edtQtClientes->SetFocus();
        if (!vEditando)  // the typed key belonged to another row, now opened
            return;
    }
    LerControles();
    // Compared by day: today is accepted, tomorrow is refused, and so is the 0 of an empty or
    // unreadable date.
    if (vLinha.Data <= 0 || core::Data_SoData(vLinha.Data) > core::Data_SoData(shell::vDataHoje)) {
        core::Msg_InformacaoForm(this, kCirculacaoDataFutura, core::cCaixaPadrao);
        if (edtData->CanFocus())
            edtData->SetFocus();
        return;
    }
    if (vInserindo && vLinha.Vendedor.empty()) {
        core::Msg_InformacaoForm(this, kCirculacaoVendedor, core::cCaixaPadrao);
        if (edtVendedor->CanFocus())
            edtVendedor->SetFocus();
        return;
    }
    RegraPresenca();
    // Read again because RegraPresenca may just have moved the combo to "Presente".
    vLinha.Presenca = cbPresenca->ItemIndex() < 0 ? 1 : cbPresenca->ItemIndex() + 1;
    vLinha.CodUsr = shell::vCodUsr;
    TCirculacaoClientes regras(shell::DMMaster->IBServer);
    switch (regras.Gravar(vLinha, vInserindo)) {
    case TCirculacaoGravacao::Gravado:
        // Opening the row again closes the edit and shows what the table holds, with the names
        // from the joins.
        Abrir(vLinha.Loja, vLinha.Data, vLinha.Vendedor);
        break;
    case TCirculacaoGravacao::JaExiste: {
        // A copy, since the Abrir that follows blanks vLinha and the key is still needed if the
        // user wants the existing row.
        const TCirculacao l = vLinha;
        Abrir("-", 0, "-");
        if (core::Msg_Confirmacao(this, kCirculacaoJaExiste, core::cCaixaMedia))
            Abrir(l.Loja, l.Data, l.Vendedor);
        break;
    }
    // The edit stays open with what was typed, so saving can be tried again.
    case TCirculacaoGravacao::NaoGravado:
        if (edtQtClientes->CanFocus())
            edtQtClientes->SetFocus();
        break;
    }
}

void TFrmCadCirculacaoClientes::TbCancelarClick(TObject*)
{
    if (!vEditando)
        return;
    // A new row has nothing to return to, so the screen goes blank. A changed row is read again by
    // its key, which a change cannot alter, and that discards what was typed.
    if (vInserindo)
        Abrir("-", 0, "-");
    else
        Abrir(vLinha.Loja, vLinha.Data, vLinha.Vendedor);
}

void TFrmCadCirculacaoClientes::TbAlterarClick(TObject*)
{
    if (!vMostrado) {
        core::Msg_InformacaoForm(this, kCirculacaoSemLinha, core::cCaixaPadrao);
        return;
    }
    vEditando = true;
    vInserindo = false;
    // A stored presence of 0 gives index -1, no choice; the edit then starts from "Presente".
    if (cbPresenca->ItemIndex() < 0)
        cbPresenca->ItemIndex(0);
    Botoes();
    if (edtQtClientes->CanFocus())
        edtQtClientes->SetFocus();
}

void TFrmCadCirculacaoClientes::TbExcluirClick(TObject*)
{
    if (!vMostrado) {
        core::Msg_InformacaoForm(this, kCirculacaoSemLinha, core::cCaixaPadrao);
        return;
    }
    if (!core::Msg_Confirmacao(this, kCirculacaoExcluir, core::cCaixaMedia) || !shell::DMMaster)
        return;
    // A refused or failed deletion leaves the row on screen.
    if (TCirculacaoClientes(shell::DMMaster->IBServer).Excluir(vLinha.Loja, vLinha.Data, vLinha.Vendedor))
        Abrir("-", 0, "-");
}

void TFrmCadCirculacaoClientes::TbPesquisarClick(TObject*)
{
    if (vEditando)
        return;
    std::unique_ptr<TFrmCadCirculacaoClientes_Pesquisa> pesquisa(NovoForm<TFrmCadCirculacaoClientes_Pesquisa>(nullptr));
    // Only the key of the chosen line is used; the row itself is read again, so the screen does
    // not depend on the search's copy.
    if (core::MostraModal(this, pesquisa.get(), false) == mrOk && pesquisa->vEscolhido)
        Abrir(pesquisa->vEscolhido->Loja, pesquisa->vEscolhido->Data, pesquisa->vEscolhido->Vendedor);
}

void TFrmCadCirculacaoClientes::SbSairClick(TObject*)
{
    ModalResult(mrCancel);
}

// Escape goes one step at a time: during an edit it cancels, and pressed again it closes the form.
// Zeroing the key keeps the focused control from handling it as well.
void TFrmCadCirculacaoClientes::FormKeyDown(TObject*, Word& Key, TShiftState)
{
    if (Key != VK_ESCAPE)
        return;
    Key = 0;
    if (vEditando)
        TbCancelarClick(TbCancelar);
    else
        ModalResult(mrCancel);
}

// Makes Enter walk through the form: it saves, opens the seller search or moves to the next
// control, depending on where the focus is.
void TFrmCadCirculacaoClientes::FormKeyPress(TObject*, Char& Key)
{
    if (Key != core::TECLA_ENTER)
        return;
    Key = core::TECLA_NULA;
    TWinControl* ativo = ActiveControl();
    if (!ativo)
        return;
    if (vEditando && (ativo == edtQtClientes || ativo == edtObs)) {
        LerControles();
        // Remembered before the save, so the next new row starts at this date; an unreadable date
        // keeps the former one.
        vUltimaData = vLinha.Data > 0 ? vLinha.Data : vUltimaData;
        RegraPresenca();
        // With a count of 7 the presence is locked and Enter saves at once; with 0 it goes to the
        // presence first. From the observation it saves.
        if (ativo == edtQtClientes && cbPresenca->Enabled())
            cbPresenca->SetFocus();
        else
            TbGravarClick(TbGravar);
        return;
    }
    // Enter on an empty seller box opens the search instead of leaving the box.
    if (ativo == edtVendedor && vInserindo && Trim(edtVendedor->Text()).empty()) {
        btnVendedorClick(btnVendedor);
        return;
    }
    // Elsewhere Enter acts as Tab, so leaving the date or the seller this way still runs its exit
    // handler.
    ativo->PressionarTecla(VK_TAB);
}

} // namespace fidelidade
