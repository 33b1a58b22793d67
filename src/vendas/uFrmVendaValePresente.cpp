// uFrmVendaValePresente.cpp
#include "vendas/uFrmVendaValePresente.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDBComandos.h"
#include "core/bibliotecaDBFireDAC.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaLayout.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTeclas.h"
#include "core/bibliotecaTexto.h"
#include "core/uBibliotecaImagens.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/uDMMaster.h"
#include "shell/uParametros.h"
#include "shell/uPedi01Cpl.h"
#include "shell/uSessao.h"
#include "vendas/uFrmVendas.h"
#include "vendas/uVendasComprovantes.h"
#include <algorithm>
#include <cmath>

namespace vendas {

// Sells and takes back gift vouchers within a sale: a dialog collects them in an in-memory table,
// the sales screen turns the rows into coupon lines, and the save writes them to the database. The
// sign of the value carries the direction throughout, positive for a voucher sold and negative for
// one taken back, in the dialog's table as in the stored rows. Control runs from
// ValePresente_DaVenda, which hands the dialog what the sale already holds, through the add
// buttons and OK, back to the coupon. Later the ECF_ functions read the coupon and the screen's
// taken-back lists and record them under the order, joining the caller's transaction when one is
// active. The free functions at the top hold the number format, lookup and expiry rules that the
// dialog relies on.
TFrmVendaValePresente* FrmVendaValePresente = nullptr;

namespace {

// Both the place of the "/" in a typed number and the index just after the tenth digit;
// ValePresente_Campo and btnDevolverValeNrAddClick write the same 10 out as a literal, so a change
// here must reach them too.
constexpr int cDigitosPedido = 10;

} // namespace

// Recovers the sold vouchers from the coupon alone, so it must agree with the code that
// ValePresente_DaVenda builds: "VALES001" splits into product "VALES" and sequence "001".
std::vector<TValePresenteVendido> ValePresenteVirtual_Vendidos(const TCupomFiscal& pCupom)
{
    std::vector<TValePresenteVendido> r;
    for (const TCupomLinha& l : pCupom.Linhas()) {
        // Positions count from 1. Anything past the eighth character is dropped before the two
        // parts are compared and copied.
        const std::string codigo = core::TextoCopia(l.Codigo, 1, 8);
        // Lines of vouchers taken back carry the same product code with quantity -1, so the
        // quantity test is what keeps them out; those are recorded from the screen's taken-back
        // lists instead.
        if (core::TextoCopia(codigo, 1, 5) != cValePresenteCodProd || l.Qtdade <= Currency())
            continue;
        r.push_back({core::TextoCopia(codigo, 6, 3), l.Qtdade * l.Preco});
    }
    return r;
}

std::string ValePresente_NumeroSeguinte(const std::string& pUltimo)
{
    // Blank or non-numeric text counts as 0, so the first voucher is "001"; "007" gives "008".
    return core::IntParaStrZeros(core::StrParaInteiroPadrao(Trim(pUltimo), 0) + 1, 3);
}

bool ValePresente_NumeroMaior(const std::string& pNumero, const std::string& pUltimo)
{
    // With no previous sequence, any non-blank number is the higher one, even "000", which the
    // numeric comparison below would turn down against 0.
    if (Trim(pUltimo).empty())
        return !Trim(pNumero).empty();
    return core::StrParaInteiroPadrao(Trim(pNumero), 0) > core::StrParaInteiroPadrao(Trim(pUltimo), 0);
}

// Rebuilds the text from scratch on each key: slashes are removed, the caret is recounted over the
// digits alone, and one slash is put back where it belongs. This keeps the slash in place when
// digits are inserted or deleted in the middle.
std::string ValePresente_NumeroDigitado(const std::string& pTexto, int& pCursor, bool pBackspace)
{
    std::string s;
    int cursor = pCursor;
    for (size_t i = 0; i < pTexto.size(); ++i) {
        // A slash before the caret is discounted here and counted again on reinsertion: in
        // "1234567890/12" with the caret at 13, it becomes 12 and then 13 again.
        if (pTexto[i] == '/') {
            if (int(i) < pCursor)
                --cursor;
            continue;
        }
        s += pTexto[i];
    }
    // Deleting the slash of "1234567890/" leaves ten digits with the caret at 10. Without this
    // step the slash would be put straight back and Backspace could never get past it; instead the
    // tenth digit goes too, leaving "123456789" and the caret at 9.
    if (pBackspace && cursor == cDigitosPedido && int(s.size()) >= cDigitosPedido) {
        s.erase(size_t(cDigitosPedido - 1), 1);
        cursor = cDigitosPedido - 1;
    }
    // From ten digits on, the slash is present even with nothing after it: typing the tenth digit
    // gives "1234567890/" and moves the caret from 10 to 11, ready for the sequence.
    if (int(s.size()) > cDigitosPedido - 1) {
        s.insert(size_t(cDigitosPedido), "/");
        if (cursor >= cDigitosPedido)
            ++cursor;
    }
    // The caret is kept inside the rebuilt text, which may be shorter than the one received.
    pCursor = std::clamp(cursor, 0, int(s.size()));
    return s;
}

std::string ValePresente_Campo(const std::string& pTexto)
{
    std::string campo = pTexto;
    std::replace(campo.begin(), campo.end(), '/', '|');
    campo = Trim(campo);
    // The length is tested first, which makes the index and both substr calls valid.
    // "1234567890/001" becomes "1234567890|001" and passes; "123456789/001" has 13 characters and
    // gives an empty result.
    if (campo.size() != 14 || campo[10] != '|' || !core::SomenteNumeros(campo.substr(0, 10)) || !core::SomenteNumeros(campo.substr(11)))
        return "";
    return campo;
}

// One query returns the sale and, through a left join, its taking back if there is one. The two
// are told apart by the sign of Valor: above 0 in subquery v, below 0 in subquery d.
bool ValePresente_Consultar(const std::string& pCampo, TValePresenteConsulta& pVale)
{
    // Cleared before anything can fail, so a false answer leaves no data of an earlier voucher
    // behind.
    pVale = {};
    if (!shell::DMMaster)
        return false;
    std::unique_ptr<TIBCQuery> q;
    if (!core::Sql_QueryCriar(shell::DMMaster->IBServer, q))
        return false;
    // Valor is read as a number only on the voucher module's rows: other modules keep texts there.
    const std::string sql =
        "select v.VndLoja, v.VndCodForn, v.VndClie01Nome, v.VndData, v.VndValor, v.VndUsuario,\r\n"
        "       d.DevLoja, d.DevCodForn, d.DevClie01Nome, d.DevData, d.DevValor, d.DevUsuario,\r\n"
        "       case when d.Campo is null then 'N' else 'S' end as Devolvido\r\n"
        "from (select pc.Campo, p.Loja as VndLoja, p.CodForn as VndCodForn, c.Nome as VndClie01Nome,\r\n"
        "             p.Data as VndData, cast(pc.Valor as numeric(15,2)) as VndValor, u.Nome as VndUsuario\r\n"
        "      from Pedi01_Cpl pc\r\n"
        "      inner join Pedi01 p on (p.Pedido = pc.Pedido) and (p.Tipo = '1')\r\n"
        "      left join Clie01 c on (c.CodClie = p.CodForn)\r\n"
        "      left join Usuario u on (u.Codigo = pc.Cod_Usr)\r\n"
        "      where (pc.Modulo = :MODULO) and (pc.Campo = :CAMPO)\r\n"
        "        and (case when pc.Modulo = :MODULO then cast(pc.Valor as numeric(15,2)) end > 0)) v\r\n"
        "left join (select pc.Campo, p.Loja as DevLoja, p.CodForn as DevCodForn, c.Nome as DevClie01Nome,\r\n"
        "                  coalesce(p.Data, cast(pc.Data as date)) as DevData, cast(pc.Valor as numeric(15,2)) as DevValor,\r\n"
        "                  u.Nome as DevUsuario\r\n"
        "           from Pedi01_Cpl pc\r\n"
        "           left join Pedi01 p on (p.Pedido = pc.Pedido)\r\n"
        "           left join Clie01 c on (c.CodClie = p.CodForn)\r\n"
        "           left join Usuario u on (u.Codigo = pc.Cod_Usr)\r\n"
        "           where (pc.Modulo = :MODULO) and (pc.Campo = :CAMPO)\r\n"
        "             and (case when pc.Modulo = :MODULO then cast(pc.Valor as numeric(15,2)) end < 0)) d\r\n"
        "  on (d.Campo = v.Campo)";
    const core::TSqlParametros parametros{
        {"MODULO", TValor(shell::Pedi01Cpl_ModuloToStr(shell::pcValePresenteValor))},
        {"CAMPO", TValor(UpperCase(pCampo))}};
    // A failed read and an unknown voucher give the same answer, so the caller's message cannot
    // tell them apart.
    if (!core::Sql_Abrir(*q, sql, parametros) || q->Eof())
        return false;
    const auto texto = [&](const char* c) { return q->FieldByName(c).AsString(); };
    pVale.VndLoja = texto("VndLoja");
    pVale.VndCodForn = texto("VndCodForn");
    pVale.VndClie01Nome = texto("VndClie01Nome");
    pVale.VndUsuario = texto("VndUsuario");
    pVale.VndData = q->FieldByName("VndData").AsDateTime();
    pVale.VndValor = q->FieldByName("VndValor").AsCurrency();
    pVale.DevLoja = texto("DevLoja");
    pVale.DevCodForn = texto("DevCodForn");
    pVale.DevClie01Nome = texto("DevClie01Nome");
    pVale.DevUsuario = texto("DevUsuario");
    // The date is null when the voucher was not taken back, and 0 stands for that; Devolvido is
    // the field to test.
    pVale.DevData = q->FieldByName("DevData").IsNull() ? 0 : q->FieldByName("DevData").AsDateTime();
    pVale.DevValor = q->FieldByName("DevValor").AsCurrency();
    pVale.Devolvido = texto("Devolvido") == "S";
    return true;
}

TDateTime ValePresente_Validade(TDateTime pVenda)
{
    // The time of day is dropped so that the limit is a whole day: with a parameter of 30, a sale
    // on 10 March at 15:40 gives 9 April. The caller must compare it with a date that has no time
    // either.
    return std::floor(pVenda) + shell::vPar_Venda_ValePresente_ValQtDias;
}

namespace {

// Shared by sales and takings back: both go to the same module, and only the sign of pValor tells
// ValePresente_Consultar which one a row is. pPedido is the order being saved, whereas the order
// inside pCampo is the one that sold the voucher.
bool Cpl_Gravar(core::TTransacaoEscopo& t, const std::string& pPedido, const std::string& pCampo, Currency pValor)
{
    const std::string sql = shell::Pedi01Cpl_SqlGravar(true, true, pPedido, shell::pcValePresenteValor, pCampo,
                                                       shell::Pedi01Cpl_ValorTexto(pValor));
    return core::Sql_Executar(t.Query(), sql, false, false);
}

} // namespace

// The voucher gets its full identity only here, since the order number is joined to the sequence
// at saving: order "1234567890" and sequence "002" give "1234567890|002". Rows written before a
// failure remain in the transaction, so a false answer obliges the caller to roll back.
bool ValePresenteVirtual_VendaGravar(core::TTransacaoEscopo& pTransacao, const std::string& pPedido,
                                     const std::vector<TValePresenteVendido>& pVendidos)
{
    for (const TValePresenteVendido& v : pVendidos)
        if (!Cpl_Gravar(pTransacao, pPedido, pPedido + "|" + v.Numero, v.Valor))
            return false;
    return true;
}

// pNumeros and pValores are paired by index, and the loop ends with the shorter one. The numbers
// already contain the selling order, so pPedido is not joined to them as it is for a sale.
bool ValePresenteVirtual_DevolveGravar(core::TTransacaoEscopo& pTransacao, const std::string& pPedido,
                                       const std::vector<std::string>& pNumeros, const std::vector<Currency>& pValores)
{
    for (size_t i = 0; i < pNumeros.size() && i < pValores.size(); ++i)
        if (!Cpl_Gravar(pTransacao, pPedido, pNumeros[i], pValores[i]))
            return false;
    return true;
}

// ---------------------------------------------------------------- the recording of the sale

bool TFrmVendaValePresente::ValePresenteVirtual_Venda(TForm* pChamadoPeloForm, const std::string& pPedido,
                                                      const TCupomFiscal& pCupom, TIBCTransaction& pTransacao)
{
    const std::vector<TValePresenteVendido> vendidos = ValePresenteVirtual_Vendidos(pCupom);
    // A sale without vouchers succeeds without a transaction being opened.
    if (vendidos.empty())
        return true;
    core::TTransacaoEscopo t(pTransacao);
    if (!t.Iniciada())
        return false;
    if (!ValePresenteVirtual_VendaGravar(t, pPedido, vendidos)) {
        t.Desfazer();
        return false;
    }
    if (!t.Confirmar())
        return false;
    // Printing is tied to the transaction being owned here: in a joined one the caller may still
    // roll back, and a printed voucher would then have no row behind it.
    if (t.Propria()) {
        // The printing takes two lists paired by index, so both are filled in the same pass.
        std::vector<std::string> numeros;
        std::vector<Currency> valores;
        for (const TValePresenteVendido& v : vendidos) {
            numeros.push_back(v.Numero);
            valores.push_back(v.Valor);
        }
        // The vouchers are stored: a print-out that fails ends the printing, not the sale.
        ValePresente_Imprimir(pChamadoPeloForm, pPedido, numeros, valores);
    }
    return true;
}

bool TFrmVendaValePresente::ValePresenteVirtual_Devolve(const std::string& pPedido,
                                                        const std::vector<std::string>& pNumeros,
                                                        const std::vector<Currency>& pValores,
                                                        TIBCTransaction& pTransacao)
{
    // With nothing taken back, this is a success that touches no transaction.
    if (pNumeros.empty())
        return true;
    core::TTransacaoEscopo t(pTransacao);
    if (!t.Iniciada())
        return false;
    if (!ValePresenteVirtual_DevolveGravar(t, pPedido, pNumeros, pValores)) {
        t.Desfazer();
        return false;
    }
    return t.Confirmar();
}

bool TFrmVendaValePresente::ECF_ValePresenteVirtual_Venda(TForm* pChamadoPeloForm, const std::string& pPedido,
                                                          TIBCTransaction& pTransacao)
{
    // Without the sales screen there is no coupon to read, so nothing is written and the caller's
    // save goes on.
    if (!frmVendas)
        return true;
    return ValePresenteVirtual_Venda(pChamadoPeloForm, pPedido, frmVendas->Cupom, pTransacao);
}

bool TFrmVendaValePresente::ECF_ValePresenteVirtual_Devolve(TForm*, const std::string& pPedido,
                                                            TIBCTransaction& pTransacao)
{
    // The two lists belong to the screen and are filled by ValePresente_DaVenda; without the
    // screen there is nothing to record.
    if (!frmVendas)
        return true;
    return ValePresenteVirtual_Devolve(pPedido, frmVendas->vValePresenteVirtual_DevolverNr,
                                       frmVendas->vValePresenteVirtual_DevolverValor, pTransacao);
}

// ---------------------------------------------------------------- the dialog

TFrmVendaValePresente::TFrmVendaValePresente(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmVendaValePresente");
    Caption("Vale presente");
    Position(poScreenCenter);
    KeyPreview(true);
    Moldura.Montar(this, {.Largura = 420, .Altura = 360, .DentroDaTela = true});
    std::tie(pnlForm, pnlCaption, lblPnlCaption, pnlBotoes) = Moldura.Partes();
    using core::Controle_NaTela;
    btnClose = Controle_NaTela<TSpeedButton>(pnlCaption, 0, 0, 25, 25);
    btnClose->Name("btnClose");
    btnClose->Caption("X");

    pnlModo = Moldura.CriarConteudo("pnlModo");
    pnlModo->Align(alTop);
    pnlModo->Height(40);
    BtnVenderVale = Controle_NaTela<TSpeedButton>(pnlModo, 8, 4, 120, 32);
    BtnVenderVale->Name("BtnVenderVale");
    BtnVenderVale->Caption("Vender vale");
    BtnDevolverVale = Controle_NaTela<TSpeedButton>(pnlModo, 132, 4, 120, 32);
    BtnDevolverVale->Name("BtnDevolverVale");
    BtnDevolverVale->Caption("Devolver vale");

    // A panel of one mode: its caption, the edit and the add button beside it.
    const auto painelDoModo = [&](const char* pNome, const char* pLegenda, TEdit* pEdit, const char* pNomeEdit,
                                  const char* pNomeBotao, TLabel*& pRotulo, TSpeedButton*& pBotao) {
        TPanel* p = Moldura.CriarConteudo(pNome);
        p->Align(alTop);
        p->Height(56);
        pRotulo = Controle_NaTela<TLabel>(p, 8, 4, 200, 16);
        pRotulo->Caption(pLegenda);
        pEdit->Parent(p);
        pEdit->Name(pNomeEdit);
        pEdit->SetBounds(8, 22, 160, 26);
        pBotao = Controle_NaTela<TSpeedButton>(p, 172, 22, 28, 26);
        pBotao->Name(pNomeBotao);
        pBotao->Caption("+");
        return p;
    };
    edtVenderValorAdd = new TCurrencyEdit(this);
    edtVenderValorAdd->DecimalPlaces(2);
    pnlVenderValePresente = painelDoModo("pnlVenderValePresente", "Valor do vale presente", edtVenderValorAdd,
                                         "edtVenderValorAdd", "btnVenderValorAdd", lblVenderValor, btnVenderValorAdd);
    edtDevolverValeNr = new TEdit(this);
    // Ten digits, the slash and three digits.
    edtDevolverValeNr->MaxLength(14);
    pnlDevolverValePresente = painelDoModo("pnlDevolverValePresente", "Vale presente nº", edtDevolverValeNr,
                                           "edtDevolverValeNr", "btnDevolverValeNrAdd", lblDevolverNr,
                                           btnDevolverValeNrAdd);

    pnlGrade = Moldura.CriarConteudo("pnlGrade");
    DBGrid1 = new TDBGrid(pnlGrade);
    DBGrid1->Parent(pnlGrade);
    DBGrid1->Name("DBGrid1");
    DBGrid1->Align(alClient);
    DBGrid1->ReadOnly(true);
    DBGrid1->ShowHint(true);

    btnOK = Controle_NaTela<TBitBtn>(pnlBotoes, 0, 3, 90, 31);
    btnOK->Name("btnOK");
    btnOK->Caption("OK");
    btnCancelar = Controle_NaTela<TBitBtn>(pnlBotoes, 0, 3, 90, 31);
    btnCancelar->Name("btnCancelar");
    btnCancelar->Caption("Cancelar");

    CdsVales.Name("CdsVales");
    // Pedido and Numero are text, which keeps leading zeros, and are as wide as the two parts of a
    // voucher number. BtnCadExcluir holds no data: it only gives the grid a column on which the
    // delete image is drawn and clicked.
    CdsVales.CriarComCampos({{"BtnCadExcluir", ftString, 10},
                             {"Ordem", ftSmallint},
                             {"Pedido", ftString, 10},
                             {"Numero", ftString, 3},
                             {"Valor", ftCurrency}});
    CdsVales.FieldByName("Ordem").DisplayFormat("00");
    CdsVales.FieldByName("Valor").DisplayFormat(",0.00");
    const struct {
        const char* campo;
        const char* titulo;
        int largura;
    } colunas[] = {{"BtnCadExcluir", " ", 24}, {"Ordem", "Ordem", 50}, {"Pedido", "Pedido", 100},
                   {"Numero", "Número", 60},   {"Valor", "Valor", 100}};
    for (const auto& c : colunas)
        core::DBGrid_AdicionaColuna(DBGrid1, c.campo, c.titulo, c.largura, true);
    // The grid reads through this adapter, which must outlive the link; the destructor undoes it.
    m_modelo = std::make_unique<TDataSetModel>(&CdsVales);
    DBGrid1->Modelo(m_modelo.get());
    // Selecting a grid row moves the table's cursor too, and CdsVales.Delete acts on that cursor.
    DBGrid1->AoMudarLinha = [this](int linha) { m_modelo->IrParaLinha(linha); };

    CdsVales.BeforePost = [this](TDataSet& d) { CdsValesBeforePost(d); };
    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
    BtnVenderVale->OnClick = [this](TObject* s) { BtnVenderValeClick(s); };
    BtnDevolverVale->OnClick = [this](TObject* s) { BtnDevolverValeClick(s); };
    edtVenderValorAdd->OnKeyPress = [this](TObject* s, Char& k) { edtVenderValorAddKeyPress(s, k); };
    btnVenderValorAdd->OnClick = [this](TObject* s) { btnVenderValorAddClick(s); };
    edtDevolverValeNr->OnKeyPress = [this](TObject* s, Char& k) { edtDevolverValeNrKeyPress(s, k); };
    edtDevolverValeNr->OnKeyUp = [this](TObject* s, Word& k, TShiftState sh) { edtDevolverValeNrKeyUp(s, k, sh); };
    btnDevolverValeNrAdd->OnClick = [this](TObject* s) { btnDevolverValeNrAddClick(s); };
    btnOK->OnClick = [this](TObject* s) { btnOKClick(s); };
    btnCancelar->OnClick = [this](TObject* s) { btnCancelarClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    DBGrid1->OnCellClick = [this](TColumn* c) { DBGrid1CellClick(c); };
    DBGrid1->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { DBGrid1KeyDown(s, k, sh); };
    DBGrid1->OnTitleClick = [this](TColumn* c) { core::DBGrid_OrdenaPelaColuna(DBGrid1, c); };
    DBGrid1->OnColEnter = [this](TObject*) { core::DBGrid_AoEntrarColuna(DBGrid1); };
    DBGrid1->OnExit = [this](TObject*) { DBGrid1->Repaint(); };
    DBGrid1->OnDrawColumnCell = [this](TObject*, const TRect& r, int col, TColumn* c, TGridDrawState st) {
        GradeDesenhar(r, col, c, st);
    };
    DBGrid1->OnMouseMove = [this](TObject*, TShiftState, int x, int) {
        // Finds the column under the mouse by adding up the widths of the visible ones: with 24
        // and 50 for the first two, x = 23 is still the delete column and x = 24 is already Ordem.
        // Hidden columns add nothing.
        const TColumn* c = nullptr;
        for (int i = 0, esquerda = 0; i < DBGrid1->Columns().Count() && !c; ++i) {
            TColumn* coluna = DBGrid1->Columns()[i];
            if (coluna->Visible() && x >= esquerda && x < esquerda + coluna->Width())
                c = coluna;
            esquerda += coluna->Visible() ? coluna->Width() : 0;
        }
        DBGrid1->Hint(c && c->FieldName() == "BtnCadExcluir" ? "Apagar o cadastro selecionado" : "");
    };
}

TFrmVendaValePresente::~TFrmVendaValePresente()
{
    // Both links are cut while everything still exists: the handler points into this object, and
    // the grid must not keep a pointer to m_modelo once that is destroyed.
    CdsVales.BeforePost = nullptr;
    DBGrid1->Modelo(nullptr);
    // The global is cleared only if it refers to this instance, so destroying another one leaves
    // it alone.
    if (FrmVendaValePresente == this)
        FrmVendaValePresente = nullptr;
}

// Brings the dialog to its empty state. It clears vDevolverSelNr and vVenderNumeroUltimo, so the
// caller has to fill them after this runs and before FormShow.
void TFrmVendaValePresente::FormCreate(TObject*)
{
    CdsVales.EmptyTable();
    vDevolverSelNr.clear();
    vVenderNumeroUltimo.clear();
    // The height set at construction is kept here because FormShow restores it at each showing;
    // the width is recalculated there from the columns, with this limit.
    vHeightMax = Height();
    vWidthMax = Screen->Width() - 2;
    core::Panel_BevelOuter({pnlForm, pnlCaption, pnlBotoes, pnlModo, pnlVenderValePresente, pnlDevolverValePresente,
                            pnlGrade},
                           bvNone);
    core::FormataTituloGrid(DBGrid1);
    if (core::BibliotecaImagens) {
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(btnOK, core::TDovrNameImagem::REL_OK);
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(btnCancelar, core::TDovrNameImagem::REL_CANCELAR);
        core::IconeBotoes({btnVenderValorAdd, btnDevolverValeNrAdd}, core::TDovrNameImagem::ITEM_ADICIONAR);
    }
    core::BotoesPlanos({btnClose, BtnVenderVale, BtnDevolverVale, btnVenderValorAdd, btnDevolverValeNrAdd}, true);
}

void TFrmVendaValePresente::FormShow(TObject*)
{
    Height(vHeightMax);
    Width(std::min(core::DBGrid_LarguraColunas(DBGrid1) + 50, vWidthMax));
    Moldura.Aplicar({btnClose}, {btnCancelar, btnOK});
    core::CentralizaFormNaTela(this);
    Modo_Definir(0);
    // Numbering carries on from what the sale already holds: with "002" sold before, the first
    // voucher added here is "003".
    vTmpVenderNumero = vVenderNumeroUltimo;
}

// Switches between selling and taking back; the button of the current mode is disabled and the
// other enabled. Rows already in the list stay, so one confirmation can hold both kinds.
void TFrmVendaValePresente::Modo_Definir(int pModo)
{
    vModo = pModo;
    // Layout is suspended while one panel is hidden and the other shown, so the form is arranged
    // once for both changes.
    DisableAlign();
    pnlVenderValePresente->Visible(pModo == 0);
    pnlDevolverValePresente->Visible(pModo == 1);
    BtnVenderVale->Enabled(pModo != 0);
    BtnDevolverVale->Enabled(pModo == 0);
    lblPnlCaption->Caption(Caption() + (pModo == 0 ? " - [Vender]" : " - [Devolver]"));
    Edits_Limpar();
    EnableAlign();
    // Comes after the panels are switched, since a control on a hidden panel cannot take the
    // focus.
    TWinControl* foco = pModo == 0 ? static_cast<TWinControl*>(edtVenderValorAdd) : edtDevolverValeNr;
    if (foco->CanFocus())
        foco->SetFocus();
}

void TFrmVendaValePresente::Edits_Limpar()
{
    edtVenderValorAdd->Clear();
    edtDevolverValeNr->Clear();
}

void TFrmVendaValePresente::BtnVenderValeClick(TObject*)
{
    Modo_Definir(0);
}

void TFrmVendaValePresente::BtnDevolverValeClick(TObject*)
{
    Modo_Definir(1);
}

void TFrmVendaValePresente::edtVenderValorAddKeyPress(TObject* Sender, Char& Key)
{
    if (Key != core::TECLA_ENTER)
        return;
    // The key is consumed, so the edit does not process Enter as well.
    Key = core::TECLA_NULA;
    btnVenderValorAddClick(Sender);
}

void TFrmVendaValePresente::btnVenderValorAddClick(TObject*)
{
    const Currency bruto = edtVenderValorAdd->Value();
    // The sign is discarded, so typing -50 sells a voucher of 50: a negative value in the list
    // would mean one taken back.
    const Currency valor = bruto < Currency() ? -bruto : bruto;
    std::string recusa;
    // Both limits are inclusive: a value equal to the minimum or the maximum is accepted.
    if (valor < shell::vPar_Venda_ValePresente_VlMin)
        recusa = "Valor não pode ser menor que " + core::FormataCurrCasas(2, shell::vPar_Venda_ValePresente_VlMin, true) + "!";
    else if (valor > shell::vPar_Venda_ValePresente_VlMAx)
        recusa = "Valor não pode ser maior que " + core::FormataCurrCasas(2, shell::vPar_Venda_ValePresente_VlMAx, true) + "!";
    if (!recusa.empty()) {
        core::Msg_InformacaoForm(this, recusa, core::cCaixaPequena);
    } else {
        // The sequence advances only for an accepted value, so a refusal leaves no gap. A deleted
        // row does not give its number back: after "001" and "002", deleting "002" still makes the
        // next one "003".
        vTmpVenderNumero = ValePresente_NumeroSeguinte(vTmpVenderNumero);
        CdsVales.Append();
        // The order is left blank because it is joined to the sequence only when the sale is
        // recorded. It also keeps these rows from matching the Pedido and Numero search made when
        // a voucher is taken back.
        CdsVales.FieldByName("Pedido").AsString("");
        CdsVales.FieldByName("Numero").AsString(vTmpVenderNumero);
        CdsVales.FieldByName("Valor").AsCurrency(valor);
        CdsVales.Post();
    }
    Edits_Limpar();
    if (edtVenderValorAdd->CanFocus())
        edtVenderValorAdd->SetFocus();
}

void TFrmVendaValePresente::edtDevolverValeNrKeyPress(TObject* Sender, Char& Key)
{
    // Enter is dealt with before the character filter below, which sees the other keys only.
    if (Key == core::TECLA_ENTER) {
        Key = core::TECLA_NULA;
        btnDevolverValeNrAddClick(Sender);
        return;
    }
    Key = core::TeclaSomenteNumeros(Key, true, false);
}

// Works on key up because the text then already contains the key's effect, which
// ValePresente_NumeroDigitado expects.
void TFrmVendaValePresente::edtDevolverValeNrKeyUp(TObject*, Word& Key, TShiftState)
{
    int cursor = edtDevolverValeNr->SelStart();
    const std::string texto = ValePresente_NumeroDigitado(edtDevolverValeNr->Text(), cursor, Key == VK_BACK);
    // The text is assigned only when it differs, and the caret is set afterwards because assigning
    // the text may move it.
    if (texto != edtDevolverValeNr->Text())
        edtDevolverValeNr->Text(texto);
    edtDevolverValeNr->SelStart(cursor);
}

// Common end of the refusals in taking back: the message comes first, then the edit is emptied and
// focused for the next number.
void TFrmVendaValePresente::Recusar(const std::string& pTexto, core::TCaixa pCaixa)
{
    core::Msg_InformacaoForm(this, pTexto, pCaixa);
    Edits_Limpar();
    if (edtDevolverValeNr->CanFocus())
        edtDevolverValeNr->SetFocus();
}

// Checks run from the cheapest to the dearest: format, vouchers already in the sale, rows of this
// dialog, and only then the database. The first that fails ends the method with nothing added.
void TFrmVendaValePresente::btnDevolverValeNrAddClick(TObject*)
{
    const std::string digitado = edtDevolverValeNr->Text();
    const std::string campo = ValePresente_Campo(digitado);
    if (campo.empty())
        return Recusar("Digite um \"Vale presente nº\" valido!", core::cCaixaEstreita);
    const std::string incluso = "Não é possível incluir \"Vale presente nº " + digitado + "\"," + "\r\n";
    // This list holds numbers as order "|" sequence, the form ValePresente_DaVenda stores, so the
    // search uses campo and not the typed text with its slash.
    if (core::ArrayContemString(vDevolverSelNr, campo))
        return Recusar(incluso + "já está incluso na venda!", core::cCaixaMedia);
    const std::string pedido = campo.substr(0, 10), numero = campo.substr(11, 3);
    // Both fields are needed, as the sequence restarts in each order: "001" alone would match
    // vouchers of other orders.
    if (CdsVales.Locate("Pedido;Numero", {TValor(pedido), TValor(numero)}))
        return Recusar(incluso + "já está incluso na lista abaixo!", core::cCaixaMedia);
    TValePresenteConsulta vale;
    if (!ValePresente_Consultar(campo, vale))
        return Recusar("Não foi encontrado \"Vale presente nº\" " + digitado + " !", core::cCaixaEstreita);
    if (vale.Devolvido)
        return Recusar("O cliente " + vale.DevClie01Nome + " " + "já devolveu esse vale presente no dia " +
                           core::Data_Texto(vale.DevData) + " " + "na loja " + vale.DevLoja + ", " +
                           "e realizada pelo operador " + vale.DevUsuario + ".",
                       core::cCaixaMedia);
    const TDateTime validade = ValePresente_Validade(vale.VndData);
    // Today is cut to a whole day as well, so the voucher is still accepted on the last day itself
    // and refused from the next one.
    if (validade < std::floor(shell::vDataHoje))
        return Recusar("O prazo máximo para resgatar o Vale Presente foi dia " + core::Data_Texto(validade),
                       core::cCaixaMedia);
    CdsVales.Append();
    CdsVales.FieldByName("Pedido").AsString(pedido);
    CdsVales.FieldByName("Numero").AsString(numero);
    // The value comes from the stored sale, not from the user, and is negated to mark the row as
    // taken back: a voucher sold for 50.00 enters as -50.00.
    CdsVales.FieldByName("Valor").AsCurrency(-vale.VndValor);
    CdsVales.Post();
    Edits_Limpar();
    if (edtDevolverValeNr->CanFocus())
        edtDevolverValeNr->SetFocus();
}

void TFrmVendaValePresente::CdsValesBeforePost(TDataSet& d)
{
    // Only a new row receives a position; one being edited keeps its own.
    if (d.State() == dsInsert)
        d.FieldByName("Ordem").AsInteger(d.RecordCount() + 1);
}

// Makes sure the voucher product and a grade for each sequence sold exist before the coupon refers
// to them. It uses its own transaction scope on the server connection, apart from the saving of
// the sale. It expects btnOKClick to have set the product fields and filtered CdsVales to the sold
// rows.
bool TFrmVendaValePresente::Produto_Registrar()
{
    if (!shell::DMMaster)
        return false;
    core::TTransacaoEscopo t(shell::DMMaster->IBServer);
    if (!t.Iniciada())
        return false;
    TFDQuery& q = t.QueryFD();
    vNcm.clear();
    vNcmCest.clear();
    // Picks the Ncm that occurs on the most products: with five products on one code and three on
    // another, the first is taken. "group by 2" and "order by 1" refer to the columns by position,
    // so reordering the select list changes the result.
    if (core::SqlFD_Abrir(q, "select first 1 count(*) as Qt, coalesce(pr.Ncm, '') as Ncm\r\n"
                             "from Prod01 pr\r\n"
                             "where (coalesce(pr.Ncm, '') <> '')\r\n"
                             "group by 2\r\n"
                             "order by 1 desc"))
        vNcm = Trim(q.FieldByName("Ncm").AsString());
    else if (!core::SqlFD_UltimoErro.empty())
        return false;
    if (!vNcm.empty()) {
        if (core::SqlFD_Abrir(q, "select Cest from Prod01_Ncm where (Ncm = :NCM)", {{"NCM", TValor(vNcm)}}))
            vNcmCest = Trim(q.FieldByName("Cest").AsString());
        else if (!core::SqlFD_UltimoErro.empty())
            return false;
    }
    q.Close();
    // Matched on CodProd, so a repeated OK refreshes the single voucher product rather than adding
    // another. Its price is a fixed one; the voucher's real value travels on the coupon line.
    core::TSqlComando prod;
    prod.Campo("CodProd", TValor(vCodProd))
        .Campo("Descr", TValor(vDescr))
        .Campo("Refe", TValor(vRefe))
        .Campo("Un", TValor(vUn))
        .Campo("Dtece", TValor(vDtece))
        .Campo("Lucro", TValor(vLucro))
        .Campo("Medio", TValor(vMedio))
        .Campo("Custo", TValor(vCusto))
        .Campo("Venda", TValor(0.02));
    // With no Ncm found the column is left out of the command instead of being written blank.
    if (!vNcm.empty())
        prod.Campo("Ncm", TValor(vNcm));
    if (!prod.Executar(q, core::TSqlOperacao::UpdateOrInsert, "Prod01", "CodProd"))
        return false;
    // Walks only the rows that pass the filter set by btnOKClick. With "001" at 50 and "003" at
    // -20, just "001" gets a row in Qtda01; the other sequence belongs to an earlier order.
    for (CdsVales.First(); !CdsVales.Eof(); CdsVales.Next()) {
        core::TSqlComando grade;
        grade.Campo("CodProd", TValor(vCodProd)).Campo("Numero", TValor(CdsVales.FieldByName("Numero").AsString()));
        if (!grade.Executar(q, core::TSqlOperacao::UpdateOrInsert, "Qtda01", "CodProd, Numero"))
            return false;
    }
    return t.Confirmar();
}

// Closes the dialog with success only once the product is registered. The product fields are set
// in every case, because ValePresente_DaVenda reads them for taken-back lines too; vNcm and
// vNcmCest are filled in Produto_Registrar alone.
void TFrmVendaValePresente::btnOKClick(TObject*)
{
    vCodProd = cValePresenteCodProd;
    vDescr = vRefe = "VALE PRESENTE";
    vUn = "2";
    vDtece = "A";
    vLucro = 100;
    vMedio = 0.01;
    vCusto = 0.01;
    // A row left half entered is discarded, so it is neither registered nor turned into a coupon
    // line.
    if (CdsVales.State() == dsEdit || CdsVales.State() == dsInsert)
        CdsVales.Cancel();
    CdsVales.Filter("Valor>0");
    CdsVales.Filtered(true);
    // Its destructor removes the filter on each way out. If the filter stayed, the caller's loop
    // over CdsVales would miss the vouchers taken back, and after a failed registration the list
    // would still hide them.
    struct SemFiltro {
        TVirtualTable& c;
        ~SemFiltro()
        {
            c.Filtered(false);
            c.Filter("");
        }
    } semFiltro{CdsVales};
    // IsEmpty sees the filtered rows, so a list with only taken-back vouchers skips the
    // registration. On failure ModalResult stays unset and the dialog remains open.
    if (!CdsVales.IsEmpty() && !Produto_Registrar())
        return;
    ModalResult(mrOk);
}

void TFrmVendaValePresente::btnCancelarClick(TObject*)
{
    ModalResult(mrCancel);
}

void TFrmVendaValePresente::btnCloseClick(TObject*)
{
    ModalResult(mrCancel);
}

void TFrmVendaValePresente::DBGrid1CellClick(TColumn* Column)
{
    // Deletion is offered only in browse state with a row present, the same condition under which
    // GradeDesenhar draws the active image.
    if (!Column || Column->FieldName() != "BtnCadExcluir" || CdsVales.IsEmpty() || CdsVales.State() != dsBrowse)
        return;
    if (core::Msg_Confirmacao(this, "Deseja excluir o registro?", {250, 220}))
        CdsVales.Delete();
}

void TFrmVendaValePresente::DBGrid1KeyDown(TObject*, Word& Key, TShiftState Shift)
{
    const bool ultima = CdsVales.RecNo() >= CdsVales.RecordCount();
    // Ctrl+Delete is swallowed so that rows leave the list only through the delete column and its
    // confirmation.
    if (Key == VK_DELETE && Shift.Contains(ssCtrl))
        Key = 0;
    else if ((Key == VK_TAB || Key == VK_DOWN) && (ultima || CdsVales.State() == dsInsert))
        Key = 0;
    else
        core::DBGrid_TeclaEnter(DBGrid1, Key, Shift, false);
}

void TFrmVendaValePresente::GradeDesenhar(const TRect& Rect, int DataCol, TColumn* Column, TGridDrawState State)
{
    // The cell is painted first; the image has to go on top, or the background would cover it.
    core::DBGrid_PintaCelula(DBGrid1, Rect, DataCol, Column, State, true, clWhite, clBlack);
    if (Column && Column->FieldName() == "BtnCadExcluir" && core::BibliotecaImagens)
        core::DBGrid_DesenhaImagemEstado(DBGrid1, Rect, !CdsVales.IsEmpty() && CdsVales.State() == dsBrowse,
                                         core::BibliotecaImagens->ImageDinamico(core::TDovrNameImagem::EXCLUIR),
                                         core::BibliotecaImagens->ImageDinamico(core::TDovrNameImagem::ExcluirInativo));
}

// ---------------------------------------------------------------- the sales screen's button

void ValePresente_DaVenda(TfrmVendas& pVendas)
{
    const auto preparar = [&](TFrmVendaValePresente& f) {
        f.vDevolverSelNr = pVendas.vValePresenteVirtual_DevolverNr;
        f.vVenderNumeroUltimo = pVendas.vValePresenteVirtual_VenderNumeroUltimo;
        return true;
    };
    // The dialog's vouchers become lines of the coupon.
    const auto ler = [&](TFrmVendaValePresente& f) {
        for (f.CdsVales.First(); !f.CdsVales.Eof(); f.CdsVales.Next()) {
            const std::string numero = f.CdsVales.FieldByName("Numero").AsString();
            const Currency valor = f.CdsVales.FieldByName("Valor").AsCurrency();
            // Neither sold nor taken back.
            if (valor == Currency())
                continue;
            const bool vendido = valor > Currency();
            Currency preco = vendido ? valor : -valor;
            // The higher number is kept rather than the last one read, because a click on a column
            // title can change the order of the rows. With "004" before "003" the screen keeps
            // "004", and the next dialog starts at "005".
            if (vendido && ValePresente_NumeroMaior(numero, pVendas.vValePresenteVirtual_VenderNumeroUltimo))
                pVendas.vValePresenteVirtual_VenderNumeroUltimo = numero;
            if (!vendido) {
                // Number and value are pushed together, since ValePresenteVirtual_DevolveGravar
                // pairs them by index. The value stays negative here, as the stored row needs it,
                // while the coupon line below gets the positive price.
                pVendas.vValePresenteVirtual_DevolverNr.push_back(f.CdsVales.FieldByName("Pedido").AsString() + "|" +
                                                                  numero);
                pVendas.vValePresenteVirtual_DevolverValor.push_back(valor);
            }
            // A voucher with the fixed tax data vouchers carry.
            TCupomEntrada e;
            // Product plus sequence, the form that ValePresenteVirtual_Vendidos takes apart when
            // the sale is recorded.
            e.Codigo = f.vCodProd + numero;
            e.Descr = f.vDescr;
            e.Refe = f.vRefe;
            e.Un = f.vUn;
            e.Ncm = f.vNcm;
            e.NcmCest = f.vNcmCest;
            e.SitTrib = "000";
            e.ProdIcm = 17;
            e.Icmi = 12;
            // The direction moves from the value to the quantity: a voucher of 50 taken back is -1
            // x 50 and lowers the total by 50. The sign also decides whether the line is later
            // recorded as a voucher sold.
            e.Qtdade = Currency(vendido ? 1 : -1);
            e.Preco = preco;
            e.Venda = preco;
            e.Custo = Currency::DeDouble(f.vCusto);
            e.QtEmb = 1;
            pVendas.CupomFiscal_AddListView(e);
        }
    };
    if (core::Form_MostrarModalELiberar<TFrmVendaValePresente>(FrmVendaValePresente, &pVendas,
                                                               core::TModalComo::SobreChamadorSombra, preparar,
                                                               ler) != mrOk)
        return;
    // Done once, after all the lines are in the coupon, instead of once per voucher.
    pVendas.AtualizaFormaDePagto();
    pVendas.Quantidade_Definir(Currency(1));
    pVendas.Repaint();
    pVendas.ControlaBotoes(true);
}

} // namespace vendas
