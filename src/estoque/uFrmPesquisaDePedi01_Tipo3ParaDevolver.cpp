// uFrmPesquisaDePedi01_Tipo3ParaDevolver.cpp
#include "estoque/uFrmPesquisaDePedi01_Tipo3ParaDevolver.h"
#include "cadastros/Prod01Pesquisa.h"
#include "core/biblioteca.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaDBMemoria.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTeclas.h"
#include "core/bibliotecaTexto.h"
#include "core/uBibliotecaImagens.h"
#include "estoque/uPesquisaDeDevolucao.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Dialogs.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include <algorithm>

namespace estoque {

// Turns the answer of Tipo3ParaDevolver_Produto into what the two edits show. It returns normally
// for an empty, accepted or unresolved barcode text, and throws EAbort for a product refused or
// given up, so a caller must expect the exception.
void Tipo3ParaDevolver_ProdutoSair(TEdit* pProduto, TEdit* pNome, bool pRecusaComoErro)
{
    // Without the data module there is no connection to check against, so the text stays as typed
    // and the focus may move on.
    if (!shell::DMMaster)
        return;
    const TTipo3Produto r = Tipo3ParaDevolver_Produto(shell::DMMaster->IBServer, pProduto->Text(),
                                                      {shell::vEmpresa, shell::vPar_GRADE_UNICA, shell::vCfg_EAN13});
    switch (r.Resultado) {
    case TTipo3Produto::Vazio:
        pProduto->Clear();
        pNome->Clear();
        return;
    // The only failing case that neither clears the edits nor throws: the user can leave the field
    // with the barcode still in it.
    case TTipo3Produto::CodBarraErro:
        MessageBox(r.Mensagem, "Erro", MB_OK | MB_ICONERROR);
        return;
    case TTipo3Produto::Aceito:
        pProduto->Text(r.Texto);
        pNome->Text(r.Descricao);
        return;
    case TTipo3Produto::Recusado:
        if (pRecusaComoErro)
            core::Msg_Erro(r.Mensagem, core::cCaixaPadrao);
        else
            core::Msg_Informacao(r.Mensagem, core::cCaixaPadrao);
        // A refusal differs from Abandonado only by its message; both then share the clearing and
        // the focus.
        [[fallthrough]];
    case TTipo3Produto::Abandonado:
        pProduto->Clear();
        pNome->Clear();
        if (pProduto->CanFocus())
            pProduto->SetFocus();
        // EAbort is the VCL's silent exception: it stops the event that led here without a second
        // message. It comes last because the clearing and the focus must already be done.
        throw EAbort();
    }
}

TFrmPesquisaDePedi01_Tipo3ParaDevolver* FrmPesquisaDePedi01_Tipo3ParaDevolver = nullptr;

namespace {

int Tamanho(const std::string& s)
{
    return core::TextoTamanho(s);
}

} // namespace

// Pads by length alone and looks nothing up. With the single size, "123" gives "00123001", "12345"
// gives "12345001" and "123456" gives "00123456"; without it "123" gives "00000123".
// Tipo3ParaDevolver_Sql relies on the result being 5 characters of code followed by 3 of size.
std::string Tipo3ParaDevolver_CompletarProduto(const std::string& pTexto, bool pGradeUnica)
{
    const int n = Tamanho(pTexto);
    if (!pGradeUnica)
        return n < 8 ? core::ZerosEsquerda(pTexto, 8) : pTexto;
    if (n <= 4)
        return core::ZerosEsquerda(pTexto, 5) + "001";
    if (n == 5)
        return pTexto + "001";
    if (n == 6 || n == 7)
        return core::ZerosEsquerda(pTexto, 8);
    return pTexto;
}

// Builds the text and the parameter list side by side: each optional condition adds its SQL and
// its bound value in the same branch, so a placeholder never stands without its value. When a
// condition is changed, both have to change together.
std::string Tipo3ParaDevolver_Sql(const TTipo3ParaDevolverFiltro& f, core::TSqlParametros& p)
{
    std::string sql = "select p.PEDIDO, p.TIPO, p.DATA,\r\n"
                      "       p.LOJA    , lo.descloja as lkLojaOrigem,\r\n"
                      "       p.CONDICAO, ld.descloja as lkLojaDestino,\r\n"
                      "       p.OBS, p.bruto, p.desconto, p.numnota, p.NF,\r\n"
                      "      (select sum(m.qtdade*m.preco) from movi01 m where p.pedido=m.pedido and m.Tipo='3') as "
                      "lkTotalProduto\r\n"
                      "from PEDI01 p\r\n"
                      "     inner join loja01 lo on lo.codloja=p.loja\r\n"
                      "     inner join loja01 ld on ld.codloja=p.CONDICAO\r\n"
                      "where (p.tipo='3')\r\n";
    if (f.UmaLoja) {
        sql += " and (loja = :LOJA)\r\n";
        p.push_back({"LOJA", TValor(f.Loja)});
    }
    // The period always counts for a destination store and never for a note number. For an order
    // number it counts only with a "%": "12%" is searched inside the dates, while a full number is
    // found whatever its date.
    const bool padrao = f.Texto.find('%') != std::string::npos;
    if (f.Chave == t3LojaDestino || (f.Chave == t3Pedido && padrao)) {
        sql += " and (p.data between :DATA1 and :DATA2)\r\n";
        p.push_back({"DATA1", TValor::Data(f.Data1)});
        p.push_back({"DATA2", TValor::Data(f.Data2)});
    }
    switch (f.Chave) {
    case t3Pedido:
        // An empty text and a lone "%" both leave the order number free, but only the "%" has
        // added the period above; the empty text lists the orders of any date.
        if (!f.Texto.empty() && f.Texto != "%") {
            if (Tamanho(f.Texto) == 10) {
                sql += "  and (p.pedido = :PEDIDO)\r\n";
            } else {
                // The typed text is the pattern; its length may pass the column's, so it is cast to its own.
                sql += "  and (p.pedido LIKE cast(:PEDIDO as varchar(" + std::to_string(std::max(1, Tamanho(f.Texto))) +
                       ") character set UTF8))\r\n";
            }
            p.push_back({"PEDIDO", TValor(f.Texto)});
        }
        break;
    case t3LojaDestino:
        // The name typed is the beginning of the store's name, its "%" and "_" meant as themselves.
        if (!f.Texto.empty() && f.Texto != "%")
            sql += "  and (" + cadastros::Sql_LikeCondicao("ld.DescLoja", "LOJADESTINO", f.Texto, "", "%", p) +
                   ")\r\n";
        break;
    case t3CupomFiscal:
        sql += "  and (p.nf = :NF)\r\n";
        // "123" is searched as "000123". A text that is not a number falls back to 0 and so to
        // "000000".
        p.push_back({"NF", TValor(core::IntParaStrZeros(core::StrParaInteiroPadrao(f.Texto, 0), 6))});
        break;
    default:
        break;
    }
    std::string produto;
    // The product condition is kept apart because it belongs inside the exists below. There it
    // applies to the same item whose balance is tested; outside, an order could match by one item
    // and have its balance in another.
    if (!f.Produto.empty()) {
        produto = " and ((m.CodProd=:CODPROD) and (m.Numero=:NUMERO))";
        // The completed text is cut by position: "00123001" becomes code "00123" and size "001".
        p.push_back({"CODPROD", TValor(core::TextoCopia(f.Produto, 1, 5))});
        p.push_back({"NUMERO", TValor(core::TextoCopia(f.Produto, 6, 3))});
    }
    // An order stays in the list while at least one item has a balance. The inner select adds up
    // what the type "6" orders pointing to it have taken back, by product and size. An item of 5
    // with returns of 2 and 1 leaves 5 - 3 = 2 and keeps the order; with 5 returned the balance is
    // 0 and the item no longer counts. The left join and the coalesce keep items without any
    // return, whose returned quantity would otherwise be null.
    sql += "   and exists (select m.pedido \r\n"
           "               from Movi01 m\r\n"
           "                    left join (select p2.PedidoOrigem, m2.CodProd, m2.Numero, sum(m2.Qtdade) as Qtdade\r\n"
           "                               from Pedi01 p2 inner join Movi01 m2 on m2.Pedido=p2.Pedido\r\n"
           "                               where (p2.Tipo='6')\r\n"
           "                               group by p2.PedidoOrigem, m2.CodProd, m2.Numero) mv2\r\n"
           "                               on (mv2.PedidoOrigem=m.Pedido) and (mv2.CodProd=m.CodProd) and "
           "(mv2.Numero=m.Numero) \r\n"
           "               where (m.pedido=p.pedido) and ((m.Qtdade-coalesce(mv2.Qtdade, 0))>0) " +
           produto + " )\r\n";
    return sql + "order by p.data, ld.DescLoja, p.loja";
}

// Resolves the typed text in three steps: a barcode is exchanged for the stored code and size, a
// short code is padded to 8 characters, and the pair is then looked up among the products. The
// steps depend on this order, because the length of the text decides how it is read. It shows
// nothing itself; the message travels in the result.
TTipo3Produto Tipo3ParaDevolver_Produto(TIBCConnection& pConexao, const std::string& pTexto,
                                        const TTipo3ProdutoAjuste& a)
{
    TTipo3Produto r;
    std::string texto = pTexto;
    // The result starts as Vazio, so returning it untouched tells the caller to clear the code and
    // the description.
    if (texto.empty())
        return r;
    const bool xw = a.Empresa.starts_with("XW");
    // For these companies a short code gets size "001" whatever GradeUnica says: "77" becomes
    // "00077001". At 8 characters it then passes the barcode test below as a plain code.
    if (a.Empresa.starts_with("QEZO") && Tamanho(texto) <= 5)
        texto = core::Str_ZerosAEsquerda(texto, 5) + "001";
    // Length alone tells a barcode: 9 characters or more, or exactly 6 when the company begins
    // with "XW". For the other companies 6 characters are an incomplete code, padded further down.
    const auto codBarra = [xw](const std::string& t) { return Tamanho(t) >= 9 || (Tamanho(t) == 6 && xw); };
    if (codBarra(texto)) {
        // Label codes carry the barcode inside: 16 characters at 9-14, longer ones at 3-14.
        if (Tamanho(texto) == 16)
            texto = core::TextoCopia(texto, 9, 6);
        else if (Tamanho(texto) > 14)
            texto = core::TextoCopia(texto, 3, 12);
        // The barcode is sought first in qtda01 and, only when no row is there, in devi01 by
        // DEFEITO. The second select renames its columns so that codprod and numero can be read
        // the same way from either. If a statement does not open, the result is still Vazio.
        TIBCQuery q(pConexao);
        if (!core::Sql_Abrir(q, "select codprod, numero  from qtda01 where codbarra = :CODBARRA",
                             {{"CODBARRA", TValor(texto)}}, true))
            return r;
        if (q.IsEmpty() &&
            !core::Sql_Abrir(q, " select codprod, CODCLIE as numero, DEFEITO as codbarra from devi01 where DEFEITO = "
                                ":DEFEITO",
                             {{"DEFEITO", TValor(texto)}}, true))
            return r;
        // Only a single row identifies the product; none and several each get their own message.
        if (q.RecordCount() != 1) {
            r.Resultado = TTipo3Produto::CodBarraErro;
            r.Mensagem = q.IsEmpty() ? "Codigo de Barras não foi encontrado"
                                     : "Existe mais de um produto com esse código de barras";
            return r;
        }
        // From here on the text is the code and size of the row found, no longer the barcode.
        texto = Trim(q.FieldByName("codprod").AsString()) + Trim(q.FieldByName("numero").AsString());
        q.Close();
    }
    // A bare code is padded to 5 first, so that with the single size the "001" lands in positions
    // 6 to 8: "123" becomes "00123001". Without the single size the padding to 8 below gives
    // "00000123", which is code "00000" and size "123".
    if (Tamanho(texto) <= 5) {
        texto = core::Str_ZerosAEsquerda(texto, 5);
        if (a.GradeUnica)
            texto += "001";
    }
    texto = core::Str_ZerosAEsquerda(texto, 8);

    std::string codigo, grade;
    if (Tamanho(texto) == 13 && texto[0] == '2') {
        // A scale barcode: the code inside it, the only size.
        codigo = core::Str_ZerosAEsquerda(core::TextoCopia(texto, 2, 4), 5);
        grade = "001";
    } else {
        if (codBarra(texto) && !a.EAN13) {
            r.Resultado = TTipo3Produto::Abandonado;
            return r;
        }
        // Positions 1 to 5 are the code and 6 to 8 the size, the same cut that
        // Tipo3ParaDevolver_Sql makes.
        codigo = core::Str_ZerosAEsquerda(core::TextoCopia(texto, 1, 5), 5);
        grade = core::Str_ZerosAEsquerda(core::TextoCopia(texto, 6, 3), 3);
    }
    TIBCQuery q(pConexao);
    // The inner join demands that the size exists for the product, so a known code with an unknown
    // size is refused too. A DTECE of "I" marks the product as inactive and refuses it as well.
    if (core::Sql_Abrir(q,
                        "select DTECE, DESCR, INIPROM, FIMPROM, DESCONTO, PROMOCAO, VENDA, CUSTO from PROD01 P\r\n"
                        "INNER JOIN QTDA01 Q ON Q.CODPROD = P.CODPROD and (Q.NUMERO = :NUMERO)\r\n"
                        "where (P.CODPROD = :CODPROD)",
                        {{"NUMERO", TValor(grade)}, {"CODPROD", TValor(codigo)}}, true) &&
        !q.IsEmpty() && q.FieldByName("DTECE").AsString() != "I") {
        r.Resultado = TTipo3Produto::Aceito;
        // The accepted text is rebuilt from its two parts, so the edit shows the full code and
        // size even when a barcode or a short code was typed.
        r.Texto = codigo + grade;
        r.Descricao = q.FieldByName("DESCR").AsString();
        return r;
    }
    r.Resultado = TTipo3Produto::Recusado;
    r.Mensagem = "Produto não Cadastrado, Inativo!:Grade de Numero \"" + grade + "\" não foi encontrado para o código \"" +
                 codigo + "\", verifique!";
    return r;
}

// ---------------------------------------------------------------- the dialogs

TPesquisaDevolucaoPeriodo::TPesquisaDevolucaoPeriodo(TComponent* AOwner, const core::TPesquisaAjuste& pAjuste,
                                                     int pLarguraNome, bool pRecusaComoErro)
    : TPesquisa(AOwner, pAjuste), m_recusaComoErro(pRecusaComoErro)
{
    btnBuscar->Name("btnBuscar");
    // A modal result on the button closes the dialog as cancelled without a click handler.
    btnSair->ModalResult(mrCancel);
    cdsPedi01.Name("cdsPedi01");

    core::Controle_Rotulo(pnlPesquisa, "Período de :", 8, 56, 80);
    Data1 = core::Controle_Caixa<TDateEdit>(pnlPesquisa, "Data1", 8, 74, 96, 24);
    core::Controle_Rotulo(pnlPesquisa, " até ", 106, 78, 30);
    Data2 = core::Controle_Caixa<TDateEdit>(pnlPesquisa, "Data2", 136, 74, 96, 24);
    RGLoja = core::Controle_Nomeado<TRadioGroup>(pnlPesquisa, "RGLoja", 244, 52, 150, 56);
    RGLoja->Items().Add("Todas as lojas");
    RGLoja->Items().Add("Selecione uma loja");
    lbloja = core::Controle_RotuloNomeado(pnlPesquisa, "lbloja", "Loja", 400, 56, 40);
    ComboLOJA = core::Controle_Nomeado<TComboBox>(pnlPesquisa, "ComboLOJA", 400, 74, 60, 24);
    ComboLOJA->Style(csDropDownList);
    // The blank first item makes the index equal to the store number: index 0 is no store, index 3
    // is "03". PeriodoMostrar selects by that number.
    ComboLOJA->Items().Add("");
    for (int i = 1; i <= cadastros::cQtda01Lojas; ++i)
        ComboLOJA->Items().Add(core::IntParaStrZeros(i, 2));
    core::Controle_Rotulo(pnlPesquisa, "Produto:", 470, 56, 80);
    edProduto2 = core::Controle_Caixa<TEdit>(pnlPesquisa, "edProduto2", 470, 74, 100, 24);
    edProduto2->CharCase(ecUpperCase);
    EdtlProduto_Nome =
        core::Controle_Caixa<TEdit>(pnlPesquisa, "EdtlProduto_Nome", 574, 74, pLarguraNome, 24, true);

    // The handlers are lambdas over this. btnBuscarClick and DBGrid1KeyPress are pure virtual
    // here, so they may only run once the derived dialog is built; the constructor wires them and
    // does not call them.
    OnCreate = [this](TObject* s) { FormCreate(s); };
    AoPesquisar = [this] { btnBuscarClick(btnBuscar); };
    AoMudarChave = [this] { cbxOpcoesChange(cbxOpcoes); };
    AoEscolher = [this] { DBGrid1DblClick(DBGrid1); };
    // The grid's choosing keys are handed on as an Enter, so that the derived dialog decides in
    // one place, its DBGrid1KeyPress, what choosing a row does.
    core::DBGrid_TeclasDeEscolha(DBGrid1, [this](TObject*) {
        Char k = core::TECLA_ENTER;
        DBGrid1KeyPress(DBGrid1, k);
    });
    RGLoja->OnClick = [this](TObject* s) { RGLojaClick(s); };
    Data1->OnKeyPress = [this](TObject* s, Char& k) { Data1KeyPress(s, k); };
    Data2->OnKeyPress = [this](TObject* s, Char& k) { Data2KeyPress(s, k); };
    edProduto2->OnExit = [this](TObject* s) { edProduto2Exit(s); };
    edProduto2->OnKeyPress = [this](TObject* s, Char& k) { edProduto2KeyPress(s, k); };
}

TPesquisaDevolucaoPeriodo::~TPesquisaDevolucaoPeriodo() = default;

void TPesquisaDevolucaoPeriodo::FormCreate(TObject*)
{
    core::EstadoCampo(EdtlProduto_Nome, false, 0);
    // The icons are optional: without the image library the buttons keep their captions only.
    if (core::BibliotecaImagens) {
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(btnBuscar, core::TDovrNameImagem::PESQUISAR);
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(btnSair, core::TDovrNameImagem::SAIR);
    }
}

// Puts every control back to its starting state, so a derived dialog calls it from its show event
// and not from its constructor.
void TPesquisaDevolucaoPeriodo::PeriodoMostrar(bool pLojaTravada)
{
    AplicarMoldura();
    // The months are taken off first and the date is then moved to the first day: with today at 20
    // July the period starts on 1 March.
    Data1->Date(core::Data_PrimeiroDiaDoMes(core::Data_SubtrairMeses(4, shell::vDataHoje)));
    Data2->Date(shell::vDataHoje);
    Procura->Clear();
    edProduto2->Clear();
    EdtlProduto_Nome->Clear();
    // The station's store is read as a number and used as the index: "7" selects "07". A text that
    // is not a number gives 0, the blank item, and the clamp keeps a number beyond the list from
    // selecting an item that does not exist.
    ComboLOJA->ItemIndex(std::clamp(StrToIntDef(shell::vCfg_LOJA, 0), 0, cadastros::cQtda01Lojas));
    RGLoja->ItemIndex(1);
    RGLoja->Enabled(!pLojaTravada);
    ComboLOJA->Enabled(!pLojaTravada);
    // Called directly so that the combo and its label match the option just set, without relying
    // on the assignment to raise the click.
    RGLojaClick(RGLoja);
    MudarChave();
    // The list is emptied through Lista.Preencher, the same way Buscar fills it. The cast to
    // TVirtualTable holds because Lista is built over cdsPedi01; over another kind of dataset it
    // would not.
    Lista.Preencher([](TDataSet& d) {
        static_cast<TVirtualTable&>(d).EmptyTable();
        return true;
    });
}

void TPesquisaDevolucaoPeriodo::RGLojaClick(TObject*)
{
    const bool uma = RGLoja->ItemIndex() == 1;
    ComboLOJA->Visible(uma);
    lbloja->Visible(uma);
}

void TPesquisaDevolucaoPeriodo::cbxOpcoesChange(TObject*)
{
    // The component cleared the text, gave it the key's length and the focus.
}

// Copies the controls into the caller's filter. pProduto is written only when a product was typed,
// so the caller has to pass it in empty to mean any product.
void TPesquisaDevolucaoPeriodo::PeriodoLer(TDateTime& pData1, TDateTime& pData2, bool& pUmaLoja, std::string& pLoja,
                                           std::string& pProduto)
{
    pData1 = Data1->Date();
    pData2 = Data2->Date();
    pUmaLoja = RGLoja->ItemIndex() == 1;
    pLoja = ComboLOJA->Text();
    const std::string produto = Trim(edProduto2->Text());
    if (!produto.empty()) {
        // The completed code is written back to the edit, so the user sees what was searched. This
        // only pads the text; whether the product exists is checked in edProduto2Exit.
        edProduto2->Text(Tipo3ParaDevolver_CompletarProduto(produto, shell::vPar_GRADE_UNICA));
        pProduto = edProduto2->Text();
    }
}

// Runs a search from start to end: pSql reads the controls and answers the statement, the rows go
// to cdsPedi01, and the focus goes to the grid or back to the text.
void TPesquisaDevolucaoPeriodo::Buscar(const std::function<std::string(core::TSqlParametros&)>& pSql)
{
    core::TSqlParametros p;
    std::string sql;
    try {
        // pSql runs inside the try because it is what reads the date edits; a conversion error
        // raised there ends the search before the list is touched, and the previous rows stay.
        sql = pSql(p);
    } catch (const EConvertError&) {
        core::Msg_Informacao("Data inválida!", core::cCaixaPadrao);
        if (Data1->CanFocus())
            Data1->SetFocus();
        return;
    }
    if (!shell::DMMaster)
        return;
    TIBCQuery& q = shell::DMMaster->Consulta;
    const bool abriu = Lista.Preencher([&](TDataSet&) { return PesquisaDeDevolucao_Carregar(q, sql, p, cdsPedi01); });
    // A search that failed and one without rows end alike, with the cursor back in the text for
    // another try.
    if (abriu && !cdsPedi01.IsEmpty())
        FocarGrade();
    else
        FocarTexto();
}

void TPesquisaDevolucaoPeriodo::Data1KeyPress(TObject*, Char& Key)
{
    if (Key != core::TECLA_ENTER)
        return;
    // Clearing the key marks the Enter as used, so the edit does not process it as well.
    Key = core::TECLA_NULA;
    try {
        if (Data2->CanFocus())
            Data2->SetFocus();
    } catch (const std::exception&) {
        // A field that cannot take the focus now keeps it where it is.
    }
}

void TPesquisaDevolucaoPeriodo::Data2KeyPress(TObject*, Char& Key)
{
    if (Key != core::TECLA_ENTER)
        return;
    Key = core::TECLA_NULA;
    // Enter in the second date starts the search at once, without passing through the store or the
    // product.
    btnBuscarClick(btnBuscar);
}

void TPesquisaDevolucaoPeriodo::edProduto2Exit(TObject*)
{
    Tipo3ParaDevolver_ProdutoSair(edProduto2, EdtlProduto_Nome, m_recusaComoErro);
}

void TPesquisaDevolucaoPeriodo::edProduto2KeyPress(TObject*, Char& Key)
{
    if (Key != core::TECLA_ENTER)
        return;
    // Moving the focus also makes the edit lose it, which runs edProduto2Exit. A refused product
    // therefore comes back to the field and the button is not reached.
    Key = core::TECLA_NULA;
    // The next control after the product is the search button.
    if (btnBuscar->CanFocus())
        btnBuscar->SetFocus();
}

// Unlike Enter in the grid, a double click on an empty list does nothing.
void TPesquisaDevolucaoPeriodo::DBGrid1DblClick(TObject*)
{
    if (!cdsPedi01.IsEmpty())
        ModalResult(mrOk);
}

TFrmPesquisaDePedi01_Tipo3ParaDevolver::TFrmPesquisaDePedi01_Tipo3ParaDevolver(TComponent* AOwner)
    : TPesquisaDevolucaoPeriodo(AOwner,
                                {.Nome = "FrmPesquisaDePedi01_Tipo3ParaDevolver",
                                 .Titulo = "Pesquisa de compras não devolvidas",
                                 .Largura = 760,
                                 .Altura = 520,
                                 .AlturaPesquisa = 112,
                                 .Chaves = {{"Pedido", 10}, {"Loja de destino", 60}, {"Cupom Fiscal", 6}},
                                 .ChaveInicial = t3LojaDestino,
                                 .RotuloChaves = "Procurar por:",
                                 .RotuloTexto = "Chave",
                                 .LarguraTexto = 300,
                                 .NomeTexto = "Procura",
                                 .Pesquisar = "Buscar",
                                 .Colunas = {{"PEDIDO", "Pedido", 80},
                                             {"DATA", "Data Mov.", 75},
                                             {"NF", "NF", 55},
                                             {"LOJA", "Loja", 35},
                                             {"lkLojaDestino", "Participante", 300},
                                             {"lkTotalProduto", "Valor", 90}},
                                 .Navegador = true,
                                 .Cancelar = "&Sair",
                                 .NomeCancelar = "btnSair",
                                 .IconeCancelar = core::TDovrNameImagem::SAIR},
                                180, false)
{
    // The table in memory that receives the rows. The grid's columns are bound by field name, so a
    // column added to Colunas above needs its field here and, to show a value, a column of that
    // name in Tipo3ParaDevolver_Sql.
    cdsPedi01.CriarComCampos({{"PEDIDO", ftString, 10},
                              {"lkLojaDestino", ftString, 60},
                              {"NUMNOTA", ftString, 6},
                              {"DATA", ftDateTime},
                              {"LOJA", ftString, 2},
                              {"CODFORN", ftString, 6},
                              {"PCOMISSAO", ftFloat},
                              {"VENDEDOR", ftString, 4},
                              {"TIPO", ftString, 1},
                              {"NF", ftString, 6},
                              {"lkTotalProduto", ftCurrency},
                              {"CONDICAO", ftString, 2},
                              {"TPG", ftString, 2}});
    cdsPedi01.FieldByName("lkLojaDestino").DisplayLabel("Participante");
    cdsPedi01.FieldByName("lkTotalProduto").DisplayLabel("Valor");
    // Two decimals with a thousands separator; a zero shows as 0 with two decimals and not as a
    // blank.
    cdsPedi01.FieldByName("lkTotalProduto").DisplayFormat(",0.00");
    // Set here and not in the base class, because each dialog decides in its own show whether the
    // store is fixed.
    OnShow = [this](TObject* s) { FormShow(s); };
}

TFrmPesquisaDePedi01_Tipo3ParaDevolver::~TFrmPesquisaDePedi01_Tipo3ParaDevolver() = default;

void TFrmPesquisaDePedi01_Tipo3ParaDevolver::FormShow(TObject*)
{
    // The station's store is only a suggestion here; the user may choose another or all of them.
    PeriodoMostrar(false);
}

void TFrmPesquisaDePedi01_Tipo3ParaDevolver::btnBuscarClick(TObject*)
{
    // The filter is filled inside the lambda, not before the call, so that a bad date raised by
    // PeriodoLer falls into the try of Buscar and gets its message.
    Buscar([this](core::TSqlParametros& p) {
        TTipo3ParaDevolverFiltro f;
        f.Chave = Chave();
        f.Texto = Procura->Text();
        PeriodoLer(f.Data1, f.Data2, f.UmaLoja, f.Loja, f.Produto);
        return Tipo3ParaDevolver_Sql(f, p);
    });
}

void TFrmPesquisaDePedi01_Tipo3ParaDevolver::DBGrid1KeyPress(TObject*, Char& Key)
{
    if (Key != core::TECLA_ENTER)
        return;
    Key = core::TECLA_NULA;
    // Enter in the grid closes with OK even on an empty list: the caller says the choice is not there.
    ModalResult(mrOk);
}

} // namespace estoque
