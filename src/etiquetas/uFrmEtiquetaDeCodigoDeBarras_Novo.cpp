// uFrmEtiquetaDeCodigoDeBarras_Novo.cpp
#include "etiquetas/uFrmEtiquetaDeCodigoDeBarras_Novo.h"
#include "cadastros/ufrmConsultaPedidoDeCompra.h"
#include "cadastros/ufrmConsultaProduto.h"
#include "cadastros/ufrmPesquisaDeClientes.h"
#include "cadastros/ufrmPesquisaDeDevolucoesFabrica.h"
#include "cadastros/ufrmPesquisaDePedidosDeEntrada.h"
#include "cadastros/ufrmPesquisaDeProdutos2.h"
#include "cadastros/ufrmPesquisaTransferencias.h"
#include "core/bibliotecaContatos.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaMoldura.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDBComandos.h"
#include "core/bibliotecaDocumentos.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaTeclas.h"
#include "core/bibliotecaTexto.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Teclas.h"
#include <initializer_list>
#include <tuple>
#include "etiquetas/EtiquetaCampos.h"
#include "etiquetas/EtiquetaImprimir.h"
#include "etiquetas/EtiquetaModelosEmbutidos.h"
#include "etiquetas/bibliotecaEtiquetaImagem.h"
#include "plataforma/dispositivos/ACBrETQ.h"
#include "plataforma/relatorios/FolhaEtiquetasA4.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include <algorithm>
#include <exception>
#include <functional>

namespace etiquetas {

// Runs a window that gathers labels for customers, single products or whole documents into the
// in-memory list cdsEtiquetas, then prints that list with a chosen label model or on A4 sheets. A
// lookup fills m_cliente or m_produto along with the screen fields, and the matching add button
// turns that state into a list row or adds to an existing one. Document entry reuses the product
// tab by filling its fields and calling its handlers for each item. A second panel edits the
// models on working tables, so the model list changes only after a successful save. Models must be
// loaded and one chosen before printing, and a confirmed print empties the list.
TFrmEtiquetaDeCodigoDeBarras_Novo* FrmEtiquetaDeCodigoDeBarras_Novo = nullptr;

// Builds the customer query for one search box that accepts a code, a CPF or a CNPJ; the length of
// the text alone decides which column is compared. The result always restricts the search to rows
// with Sigla 'A', so other customers are reported as not found.
std::string EtiquetaCliente_Sql(const std::string& pTexto)
{
    std::string texto = Trim(pTexto);
    // Up to six characters count as a customer code and are padded to six, so "123" is compared as
    // "000123". Longer text goes through the document cleanup instead.
    if (core::TextoTamanho(texto) > 6)
        texto = core::LimpaCnpjCpf(texto);
    else
        texto = core::ZerosEsquerda(texto, 6);
    // The length is taken again because cleaning changes it: a formatted CNPJ of 18 characters
    // comes down to 14 digits and selects the Cgc column, while a formatted CPF of 14 comes down
    // to 11 and selects Cpf. Testing the length before cleaning would send that CPF to the wrong
    // column. More than 14 gives a condition that is false for every row.
    const int n = core::TextoTamanho(texto);
    std::string condicao;
    if (n <= 6)
        condicao = "  and (c.CodClie=" + core::Sql_Texto(texto) + ")";
    else if (n <= 11)
        condicao = "  and (c.Cpf=" + core::Sql_Texto(texto) + ")";
    else if (n <= 14)
        condicao = "  and (c.Cgc=" + core::Sql_Texto(texto) + ")";
    else
        condicao = "  and (1<>1)";
    // The left joins keep a customer whose city or state code has no match; coalesce then falls
    // back to the text stored in Clie01 itself.
    return "select c.CodClie, c.Nome, c.Cpf, c.Cgc, c.Nasc, c.Cep, c.Bairro, c.Ende, "
           "coalesce(cc.Nome_Municipio, c.Cida) as Cida, coalesce(u.Uf, c.Uf) as Uf\r\n"
           "from Clie01 c\r\n"
           "left join Cad_Cidade cc on cc.Municipio_Cod_Ibge = c.Cod_Cida\r\n"
           "left join Cad_Uf u on u.Uf_Cod_Ibge = c.Cod_Uf\r\n"
           "where (c.Sigla='A')\r\n" +
           condicao;
}

// Runs the query of EtiquetaCliente_Sql and copies its first row into pCliente, with the document,
// postcode and birth date already formatted for display. False covers both a query that did not
// open and one without rows, so the caller can't tell them apart.
bool EtiquetaCliente_Localizar(TIBCConnection& pBanco, const std::string& pTexto, TEtiquetaCliente& pCliente)
{
    // Cleared first, so a failed search never leaves the previous customer in the caller's
    // structure.
    pCliente = {};
    TIBCQuery q(pBanco);
    if (!core::Sql_Abrir(q, EtiquetaCliente_Sql(pTexto), true) || q.Eof())
        return false;
    auto t = [&q](const char* c) { return q.FieldByName(c).AsString(); };
    pCliente.CodClie = t("CODCLIE");
    pCliente.Nome = t("NOME");
    // The CPF wins when it is filled; CGC is used only when the CPF is blank. This formatted text
    // later becomes the label's code in the list.
    pCliente.CnpjCpf = core::FormataCnpjCpf(!Trim(t("CPF")).empty() ? t("CPF") : t("CGC"));
    // Keeps the first five characters of the date text, so a date shown as 25/12/1980 becomes
    // 25/12. A null date gives an empty text.
    pCliente.Nasc = q.FieldByName("NASC").IsNull() ? "" : core::TextoCopia(t("NASC"), 1, 5);
    pCliente.Cep = core::FormataCep(t("CEP"));
    pCliente.Cidade = t("CIDA");
    pCliente.Uf = t("UF");
    pCliente.Bairro = t("BAIRRO");
    pCliente.Ende = t("ENDE");
    return true;
}

// Adds a customer to the label list. The formatted CPF or CNPJ identifies the row, so a repeated
// customer is first offered to EtiquetaLista_Somar, and a new row is appended only when that call
// returns false.
void EtiquetaCliente_Adicionar(TVirtualTable& pLista, const TEtiquetaCliente& pCliente, int pQuant,
                               const std::string& pPedido)
{
    // When the quantity goes into an existing row, the call ends here: pPedido and the other
    // customer data are not written again.
    if (EtiquetaLista_Somar(pLista, pCliente.CnpjCpf, "", pQuant))
        return;
    pLista.Append();
    // Customers and products share one list layout, so customer data also fills product columns:
    // the document goes to CODIGO, the name to DESCRICAO and the birthday to REFE. DESCRICAO is
    // what the grid on the label page shows.
    const std::pair<const char*, std::string> campos[] = {
        {"Pedido", pPedido},           {"PartCod", pCliente.CodClie},  {"PartNome", pCliente.Nome},
        {"PartCep", core::LimpaCep(pCliente.Cep)}, {"PartCidade", pCliente.Cidade}, {"PartUf", pCliente.Uf},
        {"PartBairro", pCliente.Bairro}, {"PartEnde", pCliente.Ende}, {"CODIGO", pCliente.CnpjCpf},
        {"DESCRICAO", pCliente.Nome},  {"REFE", pCliente.Nasc}};
    for (const auto& [c, v] : campos)
        pLista.FieldByName(c).AsString(v);
    pLista.FieldByName("QUANT").AsInteger(pQuant);
    pLista.Post();
}

namespace {

TEdit* EtiquetaNovo_Edit(TWinControl* pai, const char* nome, int x, int y, int w, bool soLeitura = false)
{
    return core::Controle_Caixa<TEdit>(pai, nome, x, y, w, 21, soLeitura);
}

// Creates a borderless panel without a caption. A height of 0 means "not given" and becomes 100,
// which matters little for alClient panels because the alignment sets their size; alTop and
// alBottom callers pass the height they need.
TPanel* EtiquetaNovo_Painel(TWinControl* pai, const char* nome, TAlign alinhamento, int altura = 0)
{
    TPanel* p = core::Controle_NaTela<TPanel>(pai, 0, 0, 100, altura ? altura : 100);
    p->Name(nome);
    p->Caption("");
    p->BevelOuter(bvNone);
    p->Align(alinhamento);
    return p;
}

void EtiquetaNovo_Focar(TWinControl* c)
{
    // Handlers ask for focus even while the target's tab or panel is hidden, as when a document
    // fills the product tab. In the VCL, SetFocus on a control that can't take it raises an error,
    // so the request is dropped instead; null is accepted too.
    if (c && c->CanFocus())
        c->SetFocus();
}

// A read-only list of whole rows over the dataset, with its columns (field, title, width).
TDBGrid* EtiquetaNovo_Grade(TWinControl* pai, const char* nome, TDataSet& dados,
                            std::initializer_list<std::tuple<const char*, const char*, int>> colunas,
                            std::unique_ptr<TDataSetModel>& modelo)
{
    TDBGrid* g = new TDBGrid(pai);
    g->Parent(pai);
    g->Name(nome);
    g->Align(alClient);
    g->ReadOnly(true);
    g->Options(g->Options() | dgRowSelect);
    for (auto [campo, titulo, largura] : colunas)
        core::DBGrid_AdicionaColuna(g, campo, titulo, largura, true);
    // The caller owns the model through the unique_ptr, while the grid receives only a raw
    // pointer. The model must therefore outlive its use by the grid, and the form's destructor
    // detaches it.
    modelo = std::make_unique<TDataSetModel>(&dados);
    g->Modelo(modelo.get());
    g->OnKeyDown = [](TObject*, Word& k, TShiftState s) {
        if (k == VK_DELETE && s.Contains(ssCtrl))
            k = 0;  // no delete from the grids
    };
    return g;
}

// A whole number typed into an edit (blanks around it allowed).
bool EtiquetaNovo_Inteiro(TEdit* e, int& valor) { return TryStrToInt(Trim(e->Text()), valor); }

} // namespace

// Builds the whole window in code. The order matters: datasets first, then the two pages whose
// grids are bound to them, then the handlers, and finally the model loading and field clearing,
// which write to controls the pages created.
TFrmEtiquetaDeCodigoDeBarras_Novo::TFrmEtiquetaDeCodigoDeBarras_Novo(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmEtiquetaDeCodigoDeBarras_Novo");
    Caption("Etiquetas de código de barras");
    Position(poScreenCenter);
    ClientWidth(960);
    ClientHeight(560);
    EtiquetaLista_CriarCampos(cdsEtiquetas);
    EtiquetaModelos_CriarTabelas(cdsModeloEtiqueta, cdsModeloEtiquetaItem);
    // A second pair of model tables holds the one model being edited. Cancelling just empties this
    // pair and leaves the list of models as it was.
    EtiquetaModelos_CriarTabelas(cdsCadModeloEtiqueta, cdsCadModeloEtiquetaItem, true);

    pnlEtiquetas = EtiquetaNovo_Painel(this, "pnlEtiquetas", alClient);
    pnlCadEtiqueta = EtiquetaNovo_Painel(this, "pnlCadEtiqueta", alClient);
    // Both panels fill the client area, so only one may be visible at a time. CadastroNoEditor
    // reads this panel's visibility as the state of the window.
    pnlCadEtiqueta->Visible(false);
    CriarPaginaEtiquetas();
    CriarPaginaCadastro();

    KeyPreview(true);
    // With KeyPreview the form sees the key before the focused control. Escape is consumed and
    // turned into Close, which passes through FormCloseQuery; inside the model editor it therefore
    // goes back to the label page instead of closing the window.
    OnKeyPress = [this](TObject*, Char& k) {
        if (k == Char(VK_ESCAPE)) {
            k = core::TECLA_NULA;
            Close();
        }
    };
    OnCloseQuery = [this](TObject* s, bool& podeFechar) { FormCloseQuery(s, podeFechar); };
    edtCodClie->OnKeyPress = [this](TObject* s, Char& k) { edtCodClieKeyPress(s, k); };
    edtClie01Qt->OnKeyPress = [this](TObject* s, Char& k) { edtClie01QtKeyPress(s, k); };
    BtnClie01Adicionar->OnClick = [this](TObject* s) { BtnClie01AdicionarClick(s); };
    btnPesquisar->OnClick = [this](TObject* s) { btnPesquisarClick(s); };
    // The customer search is created once and kept while this form lives, unlike the other
    // searches, which are created and released around each use. It may still be null afterwards,
    // so btnPesquisarClick tests it again.
    core::Form_CriarSeNil(m_pesquisaClientes, 3);
    if (m_pesquisaClientes)
        m_pesquisaClientes->cbMostrarSoAtivos->Checked(true);
    // If a customer was looked up before the window was shown, ClienteMostrar has already
    // activated TabSheet7. The other two tabs are then hidden and the window works for customer
    // labels only; otherwise it opens ready for a product code.
    OnShow = [this](TObject*) {
        if (PageControl1->ActivePage() == TabSheet7) {
            // customer labels only
            TabSheet1->TabVisible(false);
            TabSheet2->TabVisible(false);
            EtiquetaNovo_Focar(edtCodClie);
        } else
            EtiquetaNovo_Focar(c_codprod);
    };
    // Runs after the pages exist, since it fills the model chooser and sets the price option.
    CarregarModelos();
    LimparCampos();
}

// Creates the label page: the three input tabs on top, the model chooser and print buttons at the
// bottom, and the list grid in the space between. Names are assigned to the controls as they are
// created, and handlers are attached once the controls they use exist.
void TFrmEtiquetaDeCodigoDeBarras_Novo::CriarPaginaEtiquetas()
{
    PageControl1 = core::Controle_NaTela<TPageControl>(pnlEtiquetas, 0, 0, 900, 230);
    PageControl1->Name("PageControl1");
    PageControl1->Align(alTop);

    // "Cliente"
    TabSheet7 = new TTabSheet(PageControl1);
    TabSheet7->Name("TabSheet7");
    TabSheet7->PageControl(PageControl1);
    TabSheet7->Caption("Cliente");
    auto rotulo = [](TWinControl* pai, const char* texto, int x, int y, int w) {
        return core::Controle_Rotulo(pai, texto, x, y, w);
    };
    rotulo(TabSheet7, "Cliente", 8, 8, 100);
    edtCodClie = EtiquetaNovo_Edit(TabSheet7, "edtCodClie", 8, 24, 130);
    edtCodClie->CharCase(ecUpperCase);
    // Eighteen characters are enough for a formatted CNPJ, the longest form of input the search
    // handles.
    edtCodClie->MaxLength(18);
    btnPesquisar = core::Controle_Nomeado<TSpeedButton>(TabSheet7, "btnPesquisar", 140, 24, 22, 21);
    btnPesquisar->Caption("...");
    lblClie01Nome = core::Controle_RotuloNomeado(TabSheet7, "lblClie01Nome", "", 170, 27, 330);
    lblClie01Cpf = core::Controle_RotuloNomeado(TabSheet7, "lblClie01Cpf", "", 510, 27, 140);
    rotulo(TabSheet7, "Nascimento", 660, 8, 90);
    lblClie01Nasc = core::Controle_RotuloNomeado(TabSheet7, "lblClie01Nasc", "", 660, 27, 90);
    rotulo(TabSheet7, "Cep", 8, 52, 60);
    edtClie01Cep = EtiquetaNovo_Edit(TabSheet7, "edtClie01Cep", 8, 68, 90, true);
    rotulo(TabSheet7, "Cidade", 106, 52, 60);
    edtClie01Cidade = EtiquetaNovo_Edit(TabSheet7, "edtClie01Cidade", 106, 68, 200, true);
    rotulo(TabSheet7, "UF", 314, 52, 30);
    edtClie01UF = EtiquetaNovo_Edit(TabSheet7, "edtClie01UF", 314, 68, 40, true);
    rotulo(TabSheet7, "Bairro", 362, 52, 60);
    edtClie01Bairro = EtiquetaNovo_Edit(TabSheet7, "edtClie01Bairro", 362, 68, 170, true);
    rotulo(TabSheet7, "Endereço", 8, 96, 80);
    edtClie01Ende = EtiquetaNovo_Edit(TabSheet7, "edtClie01Ende", 8, 112, 420, true);
    rotulo(TabSheet7, "Qtde", 436, 96, 50);
    edtClie01Qt = EtiquetaNovo_Edit(TabSheet7, "edtClie01Qt", 436, 112, 60);
    BtnClie01Adicionar = core::Controle_Botao(TabSheet7, "BtnClie01Adicionar", "Adicionar", 504, 108, 100);
    SpeedButton1 = core::Controle_Nomeado<TSpeedButton>(TabSheet7, "SpeedButton1", 612, 108, 80, 28);
    SpeedButton1->Caption("Excluir");
    SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
    // Never shown to the user here, but its text is stored in the Pedido column when a customer is
    // added.
    edtPedido = EtiquetaNovo_Edit(TabSheet7, "edtPedido", 700, 112, 80);
    edtPedido->Visible(false);

    // "Produto"
    TabSheet1 = new TTabSheet(PageControl1);
    TabSheet1->Name("TabSheet1");
    TabSheet1->PageControl(PageControl1);
    TabSheet1->Caption("Produto");
    rotulo(TabSheet1, "&Produto", 8, 4, 80);
    c_codprod = EtiquetaNovo_Edit(TabSheet1, "c_codprod", 8, 20, 110);
    c_codprod->CharCase(ecUpperCase);
    c_codprod->MaxLength(40);
    rotulo(TabSheet1, "Número:", 126, 4, 60);
    edNumero = EtiquetaNovo_Edit(TabSheet1, "edNumero", 126, 20, 50);
    edNumero->CharCase(ecUpperCase);
    // The grade number has at most three characters; edNumeroExit pads shorter ones with zeros to
    // that length.
    edNumero->MaxLength(3);
    rotulo(TabSheet1, "Qtde:", 184, 4, 50);
    mquant = EtiquetaNovo_Edit(TabSheet1, "mquant", 184, 20, 60);
    lblCodBarra = rotulo(TabSheet1, "Barra:", 252, 4, 60);
    c_CodBarra = core::Controle_Nomeado<TComboBox>(TabSheet1, "c_CodBarra", 252, 20, 160, 21);
    c_CodBarra->Style(csDropDownList);
    c_CodBarra->IgnorarDigitacao(true);
    c_descr = EtiquetaNovo_Edit(TabSheet1, "c_descr", 420, 20, 460, true);
    rotulo(TabSheet1, "Referência", 8, 46, 90);
    c_refe = EtiquetaNovo_Edit(TabSheet1, "c_refe", 8, 62, 150, true);
    // A hidden box that only receives the group code from LocalizarProduto; the visible box beside
    // it shows the group title. edtTabList below is hidden in the same way.
    c_Grupo = EtiquetaNovo_Edit(TabSheet1, "c_Grupo", 0, 0, 10, true);
    c_Grupo->Visible(false);
    rotulo(TabSheet1, "Grupo", 166, 46, 90);
    c_titulo = EtiquetaNovo_Edit(TabSheet1, "c_titulo", 166, 62, 180, true);
    rotulo(TabSheet1, "Cor", 354, 46, 90);
    c_cor = EtiquetaNovo_Edit(TabSheet1, "c_cor", 354, 62, 150, true);
    rotulo(TabSheet1, "Marca", 512, 46, 90);
    c_Marca = EtiquetaNovo_Edit(TabSheet1, "c_Marca", 512, 62, 180, true);
    rotulo(TabSheet1, "Fornecedor", 8, 88, 90);
    c_Fornecedor = EtiquetaNovo_Edit(TabSheet1, "c_Fornecedor", 8, 104, 250, true);
    rotulo(TabSheet1, "Coleção", 266, 88, 90);
    c_Colecao = EtiquetaNovo_Edit(TabSheet1, "c_Colecao", 266, 104, 180, true);
    rotulo(TabSheet1, "Medidas/Embalagem", 454, 88, 150);
    c_MedidasEmbalagem = EtiquetaNovo_Edit(TabSheet1, "c_MedidasEmbalagem", 454, 104, 150, true);
    rotulo(TabSheet1, "Preço", 8, 130, 80);
    EdtPreco = EtiquetaNovo_Edit(TabSheet1, "EdtPreco", 8, 146, 90, true);
    lblPrecoPromocao = rotulo(TabSheet1, "Promoção", 106, 130, 80);
    EdtPrecoPromocao = EtiquetaNovo_Edit(TabSheet1, "EdtPrecoPromocao", 106, 146, 90, true);
    rotulo(TabSheet1, "P. atacado", 204, 130, 80);
    EdtPrecoAtacado = EtiquetaNovo_Edit(TabSheet1, "EdtPrecoAtacado", 204, 146, 90, true);
    Lbl_Promocao = core::Controle_RotuloNomeado(TabSheet1, "Lbl_Promocao", "", 302, 130, 200, 36);
    edtTabList = EtiquetaNovo_Edit(TabSheet1, "edtTabList", 0, 0, 10, true);
    edtTabList->Visible(false);
    BtnAdicionarItem = core::Controle_Botao(TabSheet1, "BtnAdicionarItem", "Adicionar", 610, 142, 100);
    BitBtn2 = core::Controle_Botao(TabSheet1, "BitBtn2", "Excluir", 716, 142, 100);
    // The prices are for display only. BtnAdicionarItemClick calculates them again from m_produto
    // and does not read these boxes.
    for (TEdit* e : {EdtPreco, EdtPrecoPromocao, EdtPrecoAtacado})
        e->Enabled(false);
    c_codprod->OnKeyPress = [this](TObject* s, Char& k) { c_codprodKeyPress(s, k); };
    edNumero->OnEnter = [this](TObject* s) { edNumeroEnter(s); };
    edNumero->OnExit = [this](TObject* s) { edNumeroExit(s); };
    edNumero->OnKeyPress = [this](TObject* s, Char& k) { edNumeroKeyPress(s, k); };
    mquant->OnKeyPress = [this](TObject* s, Char& k) { mquantKeyPress(s, k); };
    c_CodBarra->OnKeyPress = [this](TObject* s, Char& k) { c_CodBarraKeyPress(s, k); };
    BtnAdicionarItem->OnClick = [this](TObject* s) { BtnAdicionarItemClick(s); };
    BitBtn2->OnClick = [this](TObject* s) { BitBtn2Click(s); };

    // "Pedido": the four documents
    TabSheet2 = new TTabSheet(PageControl1);
    TabSheet2->Name("TabSheet2");
    TabSheet2->PageControl(PageControl1);
    TabSheet2->Caption("Pedido");
    pcDocumentos = core::Controle_NaTela<TPageControl>(TabSheet2, 0, 0, 900, 200);
    pcDocumentos->Name("pcDocumentos");
    pcDocumentos->Align(alClient);
    // One row describes one document tab. The pointers to pointers refer to the form's own control
    // fields, so the loop below can store each created control where the rest of the class expects
    // it.
    struct TDocTela {
        const char* aba; const char* titulo; const char* edit; const char* pesquisar; const char* adicionar;
        TTabSheet** folha; TEdit** numero; TSpeedButton** botao; TBitBtn** adicionarBtn; TEtiquetaDocumento doc;
    };
    // The four tabs have the same layout and differ only in names, target fields and document
    // type. Another document needs a row here, a case in the search switch below and its box in
    // the lists that clear the document numbers.
    const TDocTela docs[] = {
        {"tsCompra", "Compra", "EdtCompra", "btnPesquisarCompra", "BtnAdicionarItemCompra", &tsCompra, &EdtCompra,
         &btnPesquisarCompra, &BtnAdicionarItemCompra, TEtiquetaDocumento::Compra},
        {"tsPedidoDeCompra", "Pedido de Compra", "EdtPedidoDeCompra", "btnPesquisarPedidoDeCompra",
         "BtnAdicionarItemPedidodeCompra", &tsPedidoDeCompra, &EdtPedidoDeCompra, &btnPesquisarPedidoDeCompra,
         &BtnAdicionarItemPedidodeCompra, TEtiquetaDocumento::PedidoDeCompra},
        {"tsTranferencia", "Transferências", "EdtTranferencia", "btnPesquisarTranferencia",
         "BtnAdicionarItemTranferencia", &tsTranferencia, &EdtTranferencia, &btnPesquisarTranferencia,
         &BtnAdicionarItemTranferencia, TEtiquetaDocumento::Transferencia},
        {"tsDevFabrica", "Devolução para fábrica", "EdtDevFabrica", "btnPesquisarDevFabrica",
         "BtnAdicionarItemDevFabrica", &tsDevFabrica, &EdtDevFabrica, &btnPesquisarDevFabrica,
         &BtnAdicionarItemDevFabrica, TEtiquetaDocumento::DevFabrica},
    };
    for (const TDocTela& d : docs) {
        TTabSheet* f = new TTabSheet(pcDocumentos);
        f->Name(d.aba);
        f->PageControl(pcDocumentos);
        f->Caption(d.titulo);
        *d.folha = f;
        rotulo(f, "Número", 8, 8, 80);
        TEdit* numero = EtiquetaNovo_Edit(f, d.edit, 8, 24, 110);
        numero->MaxLength(10);
        *d.numero = numero;
        *d.botao = core::Controle_Nomeado<TSpeedButton>(f, d.pesquisar, 120, 24, 22, 21);
        (*d.botao)->Caption("...");
        *d.adicionarBtn = core::Controle_Botao(f, d.adicionar, "Adicionar", 150, 20, 100);
        // Copied out of the row because the handlers run long after this method has returned, when
        // the local docs array no longer exists. The lambdas capture this value and the control
        // pointer, never a reference to d.
        const TEtiquetaDocumento doc = d.doc;
        (*d.adicionarBtn)->OnClick = [this, doc, numero](TObject*) { AdicionarDocumento(doc, numero); };
        (*d.botao)->OnClick = [this, doc](TObject* s) {
            // Each document type has its own search window, so the type picks the handler. Adding
            // needs no such switch, since AdicionarDocumento takes the type as a parameter.
            switch (doc) {
            case TEtiquetaDocumento::Compra: btnPesquisarCompraClick(s); break;
            case TEtiquetaDocumento::PedidoDeCompra: btnPesquisarPedidoDeCompraClick(s); break;
            case TEtiquetaDocumento::Transferencia: btnPesquisarTranferenciaClick(s); break;
            case TEtiquetaDocumento::DevFabrica: btnPesquisarDevFabricaClick(s); break;
            }
        };
        // Enter in the number box does the same as the tab's Adicionar button. The key is consumed
        // so that the edit does not process it as well.
        numero->OnKeyPress = [this, doc, numero](TObject*, Char& k) {
            if (k == core::TECLA_ENTER) {
                k = core::TECLA_NULA;
                AdicionarDocumento(doc, numero);
            }
        };
    }
    // For this profile the tab is only hidden, not skipped. Its controls must still exist, because
    // LimparCampos and AdicionarDocumento clear EdtPedidoDeCompra without testing it.
    if (shell::Empresa_Perfil("ZUV"))
        tsPedidoDeCompra->TabVisible(false);
    pcDocumentos->ActivePage(tsCompra);

    // Below: the model chooser and the print buttons, then the list.
    TPanel* rodape = EtiquetaNovo_Painel(pnlEtiquetas, "pnlRodape", alBottom, 56);
    core::Controle_Rotulo(rodape, "Modelo", 8, 4, 80);
    // Despite its key and list fields, the chooser is filled by hand in
    // MostrarModelosNoEscolhedor. Its item index stands for a record position in
    // cdsModeloEtiqueta, and ModeloEscolhido depends on that.
    DBLookupComboBox1 = core::Controle_Nomeado<TDBLookupComboBox>(rodape, "DBLookupComboBox1", 8, 22, 250, 24);
    DBLookupComboBox1->Style(csDropDownList);
    DBLookupComboBox1->KeyField("Id");
    DBLookupComboBox1->ListField("Descricao");
    btnCadEtiqueta = core::Controle_Nomeado<TSpeedButton>(rodape, "btnCadEtiqueta", 262, 22, 24, 24);
    btnCadEtiqueta->Caption("...");
    btnCadEtiqueta->OnClick = [this](TObject* s) { btnCadEtiquetaClick(s); };
    rgImpPreco = core::Controle_Nomeado<TRadioGroup>(rodape, "rgImpPreco", 294, 2, 400, 50);
    rgImpPreco->Caption("Preço");
    rgImpPreco->Columns(3);
    // The order of these options is fixed: the index is cast directly to TEtiquetaPrecoEscolha
    // when printing, and LocalizarProduto switches between index 0, sale price, and index 1,
    // promotion price.
    for (const char* item : {"Preço Venda", "Preço Promoção", "Não Imprime Preço"})
        rgImpPreco->Items().Add(item);
    rgImpPreco->ItemIndex(1);
    btnImprimir = core::Controle_Botao(rodape, "btnImprimir", "&Imprimir", 702, 16, 80);
    btnImprimirA4 = core::Controle_Botao(rodape, "btnImprimirA4", "A4 Im&primir", 786, 16, 90);
    btnSair = core::Controle_Botao(rodape, "btnSair", "&Sair", 880, 16, 72);
    btnImprimir->OnClick = [this](TObject* s) { btnImprimirClick(s); };
    btnImprimirA4->OnClick = [this](TObject* s) { btnImprimirA4Click(s); };
    btnSair->OnClick = [this](TObject* s) { btnSairClick(s); };

    DBGrid1 = EtiquetaNovo_Grade(pnlEtiquetas, "DBGrid1", cdsEtiquetas,
                                 {{"lkCodigo", "Código", 90},
                                  {"CODBARRA", "Cod. barra", 120},
                                  {"DESCRICAO", "Descrição", 330},
                                  {"QUANT", "Qt.", 50},
                                  {"PRECO", "Vl.Venda", 80},
                                  {"PrecoAtacado", "P. atacado", 80},
                                  {"PrecoPromocaional", "Vl.Promoção", 80}},
                                 m_modeloLista);
    // Changing to the product tab puts the cursor in the code box, so a code can be typed or
    // scanned at once.
    PageControl1->OnChange = [this](TObject*) {
        if (PageControl1->ActivePage() == TabSheet1)
            EtiquetaNovo_Focar(c_codprod);
    };
    PageControl1->ActivePage(TabSheet1);
}

// Creates the model editor as two panels in the same space: the list of models, and the form for
// one model with its items. Only one of them is shown at a time, starting with the list.
void TFrmEtiquetaDeCodigoDeBarras_Novo::CriarPaginaCadastro()
{
    // List view ("Consultar")
    pnlCadConsultar = EtiquetaNovo_Painel(pnlCadEtiqueta, "pnlCadConsultar", alClient);
    TPanel* botoes = EtiquetaNovo_Painel(pnlCadConsultar, "pnlCadConsultarBotoes", alBottom, 44);
    btnCadNovo = core::Controle_Botao(botoes, "btnCadNovo", "&Novo", 8, 8);
    btnAlterar = core::Controle_Botao(botoes, "btnAlterar", "A&lterar", 104, 8);
    btnCadSair = core::Controle_Botao(botoes, "btnCadSair", "&Sair", 200, 8);
    btnCadNovo->OnClick = [this](TObject* s) { btnCadNovoClick(s); };
    btnAlterar->OnClick = [this](TObject* s) { btnAlterarClick(s); };
    btnCadSair->OnClick = [this](TObject* s) { btnCadSairClick(s); };
    DBGrid4 = EtiquetaNovo_Grade(pnlCadConsultar, "DBGrid4", cdsModeloEtiqueta,
                                 {{"Id", "Id", 50},
                                  {"Descricao", "Nome", 260},
                                  {"QtEtqPorLinha", "Etiq. por linha", 100},
                                  {"ComandoQtLinha", "Comando qt. etiq.", 140}},
                                 m_modeloModelos);
    DBGrid4->OnDblClick = [this](TObject* s) { btnAlterarClick(s); };

    // Edit view ("Cadastro")
    pnlCadCadastro = EtiquetaNovo_Painel(pnlCadEtiqueta, "pnlCadCadastro", alClient);
    pnlCadCadastro->Visible(false);
    TPanel* cab = EtiquetaNovo_Painel(pnlCadCadastro, "pnlCadCabecalho", alTop, 330);
    core::Controle_Rotulo(cab, "Id", 8, 4, 40);
    edtCadId = EtiquetaNovo_Edit(cab, "edtCadId", 8, 20, 60, true);
    core::Controle_Rotulo(cab, "Nome - para o programa imprimir na linguagem ZPL colocar na frente do nome [ZPL]", 76, 4,
                          520);
    edtCadDescricao = EtiquetaNovo_Edit(cab, "edtCadDescricao", 76, 20, 300);
    edtCadDescricao->CharCase(ecUpperCase);
    edtCadDescricao->MaxLength(30);
    core::Controle_Rotulo(cab, "Etiq. por linha", 600, 4, 100);
    edtCadQtEtqPorLinha = EtiquetaNovo_Edit(cab, "edtCadQtEtqPorLinha", 600, 20, 60);
    core::Controle_Rotulo(cab, "Comando qt. etiq.", 668, 4, 120);
    edtCadComandoQtLinha = EtiquetaNovo_Edit(cab, "edtCadComandoQtLinha", 668, 20, 120);
    edtCadComandoQtLinha->MaxLength(20);
    core::Controle_Rotulo(cab, "Qt. Parcelas", 796, 4, 90);
    edtCadParcelaQt = EtiquetaNovo_Edit(cab, "edtCadParcelaQt", 796, 20, 60);
    core::Controle_Rotulo(cab, "Comando inicial de configuração", 8, 46, 260);
    edtCadComandoConfiguracao = core::Controle_Nomeado<TMemo>(cab, "edtCadComandoConfiguracao", 8, 62, 430, 70);
    core::Controle_Rotulo(cab, "Logo em Texto", 446, 46, 200);
    edtCadLogoTexto = core::Controle_Nomeado<TMemo>(cab, "edtCadLogoTexto", 446, 62, 440, 70);

    // The item editor
    core::Controle_Rotulo(cab, "Ordem", 8, 140, 50);
    // Read-only because the order is assigned by the program: ItemEditorLimpar proposes the next
    // one, and a double click on an item brings back its own.
    edtCadItemOrdem = EtiquetaNovo_Edit(cab, "edtCadItemOrdem", 8, 156, 50, true);
    core::Controle_Rotulo(cab, "Nr. Etiqueta", 66, 140, 80);
    edtCadItemNrEtiq = EtiquetaNovo_Edit(cab, "edtCadItemNrEtiq", 66, 156, 70);
    core::Controle_Rotulo(cab, "Comando texto", 144, 140, 200);
    edtCadItemTexto = EtiquetaNovo_Edit(cab, "edtCadItemTexto", 144, 156, 300);
    edtCadItemTexto->MaxLength(255);
    core::Controle_Rotulo(cab, "Copia inicio", 452, 140, 80);
    edtCadItemCharIni = EtiquetaNovo_Edit(cab, "edtCadItemCharIni", 452, 156, 70);
    core::Controle_Rotulo(cab, "Qt. letras", 530, 140, 80);
    edtCadItemCharQt = EtiquetaNovo_Edit(cab, "edtCadItemCharQt", 530, 156, 70);
    for (TEdit* e : {edtCadItemCharIni, edtCadItemCharQt}) {
        e->MaxLength(2);
        e->OnKeyPress = [](TObject*, Char& k) {
            // Rejects printable characters that are not digits. Codes below the space, such as
            // backspace, are let through so that the text can still be corrected.
            if (k >= ' ' && (k < '0' || k > '9'))
                k = core::TECLA_NULA;
        };
    }
    spAdicionar = core::Controle_Nomeado<TSpeedButton>(cab, "spAdicionar", 610, 152, 100, 28);
    spAdicionar->Caption("&Adicionar");
    spAdicionar->OnClick = [this](TObject* s) { spAdicionarClick(s); };
    core::Controle_Rotulo(cab, "Nome do campo", 8, 184, 200);
    edtCadItemNomeCampo = core::Controle_Nomeado<TComboBox>(cab, "edtCadItemNomeCampo", 8, 200, 200, 24);
    edtCadItemNomeCampo->Style(csDropDownList);
    edtCadItemNomeCampo->DropDownCount(20);
    // The position in this combo is stored as TEtiquetaEntrada::Indice and compared with
    // APELIDO_TEXTO_LIVRE and APELIDO_APLDESC, so the items must stay in the order
    // ApelidosCarregar returns them.
    for (const std::string& a : ApelidosCarregar().Apelido)
        edtCadItemNomeCampo->Items().Add(a);
    edtCadItemNomeCampoLivre = EtiquetaNovo_Edit(cab, "edtCadItemNomeCampoLivre", 214, 200, 220);
    SpeedButton2 = core::Controle_Nomeado<TSpeedButton>(cab, "SpeedButton2", 440, 200, 28, 24);
    SpeedButton2->Caption("+");
    btnCadItemNomeCampo_Apagar = core::Controle_Nomeado<TSpeedButton>(cab, "btnCadItemNomeCampo_Apagar", 472, 200, 28, 24);
    btnCadItemNomeCampo_Apagar->Caption("-");
    edtCadItemNomeCampoListApelido =
        core::Controle_Nomeado<TListBox>(cab, "edtCadItemNomeCampoListApelido", 508, 184, 380, 100);
    // Hidden companion of the visible list: it holds the index of each entry, row for row, and
    // EntradasMostrar fills both together.
    edtCadItemNomeCampoList = core::Controle_Nomeado<TListBox>(cab, "edtCadItemNomeCampoList", 0, 0, 10, 10);
    edtCadItemNomeCampoList->Visible(false);
    // Remembers which entry is being edited: -1 means the next "+" appends, and 0 or more is the
    // position in m_entradas that it replaces.
    edtCadItemNomeCampoListIndex = EtiquetaNovo_Edit(cab, "edtCadItemNomeCampoListIndex", 0, 0, 10);
    edtCadItemNomeCampoListIndex->Visible(false);
    edtCadItemNomeCampo->OnChange = [this](TObject* s) { edtCadItemNomeCampoChange(s); };
    edtCadItemNomeCampo->OnKeyPress = [this](TObject* s, Char& k) { edtCadItemNomeCampoKeyPress(s, k); };
    edtCadItemNomeCampoLivre->OnKeyPress = [this](TObject* s, Char& k) { edtCadItemNomeCampoLivreKeyPress(s, k); };
    SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
    btnCadItemNomeCampo_Apagar->OnClick = [this](TObject* s) { btnCadItemNomeCampo_ApagarClick(s); };
    edtCadItemNomeCampoListApelido->OnDblClick = [this](TObject* s) { edtCadItemNomeCampoListApelidoDblClick(s); };

    TPanel* botoes2 = EtiquetaNovo_Painel(pnlCadCadastro, "pnlCadCadastroBotoes", alBottom, 44);
    btnCadSalvar = core::Controle_Botao(botoes2, "btnCadSalvar", "&Salvar", 8, 8);
    btnCadCancelar = core::Controle_Botao(botoes2, "btnCadCancelar", "&Cancelar", 104, 8);
    btnCadSalvar->OnClick = [this](TObject* s) { btnCadSalvarClick(s); };
    btnCadCancelar->OnClick = [this](TObject* s) { btnCadCancelarClick(s); };
    // Bound to the working tables, so the items shown here are not yet part of the stored model.
    // The first column has no title and serves as the delete button, handled in DBGrid5CellClick.
    DBGrid5 = EtiquetaNovo_Grade(pnlCadCadastro, "DBGrid5", cdsCadModeloEtiquetaItem,
                                 {{"BtnDelete", "", 24},
                                  {"Ordem", "Ordem", 50},
                                  {"NrEtiq", "Nr. Etiqueta", 80},
                                  {"Texto", "Comando texto", 220},
                                  {"lkNomeCampo_Apelido", "Nome do campo", 300},
                                  {"CharIni", "Copia inicio", 80},
                                  {"CharQt", "Qt. letras", 70}},
                                 m_modeloItens);
    DBGrid5->OnDblClick = [this](TObject* s) { DBGrid5DblClick(s); };
    DBGrid5->OnCellClick = [this](TColumn* c) { DBGrid5CellClick(c); };
}

// Releases the search form and breaks the links between the grids and their models before the
// members and the base class are destroyed.
TFrmEtiquetaDeCodigoDeBarras_Novo::~TFrmEtiquetaDeCodigoDeBarras_Novo()
{
    FormDestroy(this);
    // The models belong to members of this class, which C++ destroys before the TForm base part.
    // Without detaching them, a grid still alive at that point would hold a pointer to a freed
    // model.
    for (TDBGrid* g : {DBGrid1, DBGrid4, DBGrid5})
        g->Modelo(nullptr);
    // The global pointer is reset only when it refers to this instance, so destroying another
    // instance does not disturb it.
    if (FrmEtiquetaDeCodigoDeBarras_Novo == this)
        FrmEtiquetaDeCodigoDeBarras_Novo = nullptr;
}

void TFrmEtiquetaDeCodigoDeBarras_Novo::FormDestroy(TObject*)
{
    // Deleting a null pointer does nothing, and the pointer is nulled afterwards, so a second call
    // has no effect.
    delete m_pesquisaClientes;
    m_pesquisaClientes = nullptr;
}

// ---- customer tab

void TFrmEtiquetaDeCodigoDeBarras_Novo::edtCodClieKeyPress(TObject*, Char& Key)
{
    if (Key == Char(VK_ESCAPE)) {
        Key = core::TECLA_NULA;
        Close();
    } else if (Key == core::TECLA_ENTER) {
        Key = core::TECLA_NULA;
        // Enter on an empty box opens the search window; with text it looks the customer up
        // directly.
        if (Trim(edtCodClie->Text()).empty())
            btnPesquisarClick(btnPesquisar);
        else
            LocalizarCliente(edtCodClie->Text());
    }
}

void TFrmEtiquetaDeCodigoDeBarras_Novo::btnPesquisarClick(TObject*)
{
    // The button's enabled state doubles as the busy flag shared with LocalizarCliente, which
    // prevents one lookup from starting inside another.
    if (!btnPesquisar->Enabled() || !m_pesquisaClientes)
        return;  // a lookup is already running
    TEtiquetaCliente c;
    {
        // Disables the button for the length of this block. The scope object ends the block on the
        // early return as well, and before ClienteMostrar is called.
        core::TControlesDesligados ocupado{btnPesquisar};
        // On cancel or an empty result the method leaves before LimparCampos, so the customer
        // already on screen stays as it was.
        if (core::MostraModal(this, m_pesquisaClientes, false) != mrOk || m_pesquisaClientes->QPesquisaCliente.IsEmpty()) {
            EtiquetaNovo_Focar(edtCodClie);
            return;
        }
        TDataSet& q = m_pesquisaClientes->QPesquisaCliente;
        auto t = [&q](const char* campo) { return q.FieldByName(campo).AsString(); };
        c.CodClie = t("CODCLIE");
        c.Nome = t("NOME");
        c.CnpjCpf = t("lkCgcCpf");
        c.Nasc = q.FieldByName("NASC").IsNull() ? "" : core::TextoCopia(t("NASC"), 1, 5);
        c.Cep = core::FormataCep(t("CEP"));
        c.Cidade = t("CIDA");
        c.Uf = t("UF");
        c.Bairro = t("BAIRRO");
        c.Ende = t("ENDE");
    }
    // Clears only once the chosen row has been copied into c. The order of the two calls matters:
    // LimparCampos also empties m_cliente, which ClienteMostrar then sets.
    LimparCampos();
    ClienteMostrar(c);
}

void TFrmEtiquetaDeCodigoDeBarras_Novo::edtClie01QtKeyPress(TObject*, Char& Key)
{
    if (Key == core::TECLA_ENTER) {
        Key = core::TECLA_NULA;
        BtnClie01AdicionarClick(nullptr);
    }
}

bool TFrmEtiquetaDeCodigoDeBarras_Novo::LocalizarCliente(const std::string& pTexto)
{
    // Looks up a customer by typed text and shows it; true means that the customer is on screen
    // and ready to be added. The busy test is the same one used by btnPesquisarClick.
    if (!btnPesquisar->Enabled())
        return false;  // a lookup is already running
    TEtiquetaCliente c;
    {
        core::TControlesDesligados ocupado{btnPesquisar};
        // Clears before searching, so a failed lookup leaves no earlier customer behind that
        // Adicionar could still take. The typed text stays, because LimparCampos does not touch
        // edtCodClie, and the user can correct it.
        LimparCampos();
        if (!shell::DMMaster || !EtiquetaCliente_Localizar(shell::DMMaster->IBServer, pTexto, c)) {
            core::Msg_ErroForm(this, "Cliente não cadastrado ou inativo!", core::cCaixaPadrao);
            EtiquetaNovo_Focar(edtCodClie);
            return false;
        }
    }
    return ClienteMostrar(c);
}

bool TFrmEtiquetaDeCodigoDeBarras_Novo::ClienteMostrar(const TEtiquetaCliente& c)
{
    // A customer without CPF or CNPJ is refused, because that number is the label's code and the
    // key by which repeated customers are found in the list.
    if (Trim(c.CnpjCpf).empty()) {
        core::Msg_ErroForm(this, "Não é possível imprimir etiqueta sem preencher o CPF ou CNPJ!", core::cCaixaPadrao);
        EtiquetaNovo_Focar(edtCodClie);
        return false;
    }
    // Set only after the check, so m_cliente holds either nothing or a customer that has a
    // document number.
    m_cliente = c;
    // a customer looked up from outside shows its own tab
    PageControl1->ActivePage(TabSheet7);
    edtCodClie->Text(c.CodClie);
    lblClie01Nome->Caption(c.Nome);
    lblClie01Cpf->Caption(c.CnpjCpf);
    lblClie01Nasc->Caption(c.Nasc);
    edtClie01Cep->Text(c.Cep);
    edtClie01Cidade->Text(c.Cidade);
    edtClie01UF->Text(c.Uf);
    edtClie01Bairro->Text(c.Bairro);
    edtClie01Ende->Text(c.Ende);
    EtiquetaNovo_Focar(edtClie01Qt);
    return true;
}

void TFrmEtiquetaDeCodigoDeBarras_Novo::BtnClie01AdicionarClick(TObject*)
{
    int quant = 0;
    // Text that isn't a number, a zero quantity and a missing customer all end in the same
    // message. The CodClie test catches a click on Adicionar before any customer was loaded.
    if (!TryStrToInt(Trim(edtClie01Qt->Text()), quant) || quant == 0 || m_cliente.CodClie.empty()) {
        core::Msg_ErroForm(this, "Quantidade de etiquetas inválida!", core::cCaixaPadrao);
        edtClie01Qt->Clear();
        EtiquetaNovo_Focar(edtClie01Qt);
        return;
    }
    EtiquetaCliente_Adicionar(cdsEtiquetas, m_cliente, quant, edtPedido->Text());
    // LimparCampos leaves the code box alone, so it is emptied separately to receive the next
    // customer.
    LimparCampos();
    edtCodClie->Clear();
    EtiquetaNovo_Focar(edtCodClie);
}

// Removes the current row of the shared list after a confirmation. The row is the one selected in
// the grid, whichever tab it was added from, which is why the product tab's button calls this same
// handler.
void TFrmEtiquetaDeCodigoDeBarras_Novo::SpeedButton1Click(TObject*)
{
    if (cdsEtiquetas.IsEmpty())
        return;
    if (core::Msg_Confirmacao(this, "Deseja excluir este produto na impressão ?", core::cCaixaMedia))
        cdsEtiquetas.Delete();
}

void TFrmEtiquetaDeCodigoDeBarras_Novo::BitBtn2Click(TObject* Sender) { SpeedButton1Click(Sender); }

// Returns the screen to "nothing loaded": the customer and product in memory, their display
// fields, the document numbers and the barcode choices. It leaves edtCodClie, c_codprod and
// edtPedido alone, so callers that want the code boxes empty must clear them themselves.
void TFrmEtiquetaDeCodigoDeBarras_Novo::LimparCampos()
{
    m_cliente = {};
    m_produto = {};
    m_produtoAchado = false;
    for (TLabel* l : {lblClie01Nome, lblClie01Cpf, lblClie01Nasc, Lbl_Promocao})
        l->Caption("");
    for (TEdit* e : {edtClie01Cep, edtClie01Cidade, edtClie01UF, edtClie01Bairro, edtClie01Ende, edtClie01Qt, edNumero,
                     mquant, c_descr, c_refe, c_Grupo, c_titulo, c_cor, c_Marca, c_Fornecedor, c_Colecao,
                     c_MedidasEmbalagem, edtTabList, EdtCompra, EdtPedidoDeCompra, EdtTranferencia, EdtDevFabrica})
        e->Clear();
    // The price boxes show a formatted zero instead of being blank; a default Currency is zero.
    for (TEdit* e : {EdtPreco, EdtPrecoPromocao, EdtPrecoAtacado})
        e->Text(Currency().Formatar(2));
    c_CodBarra->Items().Clear();
    // A disabled barcode box also tells mquantKeyPress to add the item straight away instead of
    // stopping there.
    c_CodBarra->Enabled(false);
}

// ---- product tab

bool TFrmEtiquetaDeCodigoDeBarras_Novo::LocalizarProduto(bool pManterCampos, const std::string& pTexto)
{
    // The chosen barcode and the number are saved before anything is cleared, because LimparCampos
    // below would erase both. pManterCampos is true when the lookup is repeated for a grade number
    // the user has given.
    const std::string barraEscolhida = c_CodBarra->ItemIndex() >= 0 ? c_CodBarra->Text() : "";
    const std::string numeroAntes = edNumero->Text();
    if (!pManterCampos) {
        LimparCampos();
    }
    std::vector<TEtiquetaProduto> linhas;
    if (!shell::DMMaster || !EtiquetaProduto_Localizar(shell::DMMaster->IBServer, pTexto, linhas, m_porCodBarra) ||
        linhas.empty()) {
        core::Msg_InformacaoForm(this, "Produto/Grade não localizado!", core::cCaixaPadrao);
        EtiquetaNovo_Focar(c_codprod);
        return false;
    }
    // The first row supplies the product data. More than one row means that the text did not
    // settle on a single grade, and then the number is not filled in automatically.
    m_produto = linhas.front();
    m_produtoAchado = true;
    // The box now holds the product's own code in place of the typed text, such as a barcode.
    // edNumeroExit relies on this when it joins the code and the number for the second lookup.
    c_codprod->Text(m_produto.Codigo);
    c_refe->Text(m_produto.Refe);
    c_descr->Text(m_produto.Descricao);
    c_Fornecedor->Text(m_produto.Fornecedor);
    c_cor->Text(m_produto.Cor);
    c_Grupo->Text(m_produto.Grupo);
    c_titulo->Text(m_produto.GrupoTitulo);
    c_Marca->Text(m_produto.Marca);
    c_Colecao->Text(m_produto.Colecao);
    c_MedidasEmbalagem->Text(m_produto.Embal);
    edtTabList->Text(m_produto.TabList);
    // After a clearing lookup the number is blank here. A single row then fills it in, while
    // several rows leave it blank so the user has to choose; a number the user gave is put back
    // unchanged.
    const std::string numeroGrade = pManterCampos ? numeroAntes : edNumero->Text();
    if (linhas.size() == 1 && numeroGrade.empty())
        edNumero->Text(m_produto.Numero);
    else if (pManterCampos)
        edNumero->Text(numeroAntes);

    // Prices depend on the date, since a promotion may or may not be in force on vDataHoje.
    const TEtiquetaPrecos precos = EtiquetaProduto_Precos(m_produto, shell::vDataHoje);
    EdtPreco->Text(precos.Venda.Formatar(2));
    EdtPrecoPromocao->Text(precos.Promocao.Formatar(2));
    EdtPrecoAtacado->Text(precos.Atacado.Formatar(2));
    Lbl_Promocao->Caption(precos.RotuloPromocao);
    // Moves the price option to match the product just found: from sale to promotion when one is
    // in force, and back when none is. The third option, printing no price, is left as the user
    // set it. The option belongs to the whole print, so the last product looked up decides it.
    if (precos.PromocaoEmVigor && rgImpPreco->ItemIndex() == 0)
        rgImpPreco->ItemIndex(1);
    else if (!precos.PromocaoEmVigor && rgImpPreco->ItemIndex() == 1)
        rgImpPreco->ItemIndex(0);
    // The promotion price and its label are shown only when it differs from the sale price.
    const bool promoVisivel = precos.Promocao != precos.Venda;
    EdtPrecoPromocao->Visible(promoVisivel);
    lblPrecoPromocao->Visible(promoVisivel);

    const bool ean13 = shell::Empresa_PerfilEntre({"ZOQ", "QZV", "QW ", "QUZ"});
    // Barcodes belong to a product and grade, so both must be known. During a first lookup that
    // matched several grades the number is still blank and this step waits for the repeated
    // lookup.
    if (ean13 && !m_produto.Codigo.empty() && !Trim(edNumero->Text()).empty()) {
        c_CodBarra->Items().Clear();
        for (const std::string& b :
             EtiquetaProduto_CodigosDeBarra(shell::DMMaster->IBServer, m_produto.Codigo, Trim(edNumero->Text())))
            c_CodBarra->Items().Add(b);
        // The box is enabled only when there is something to choose. With one barcode it shows
        // that one and Enter in the quantity skips it.
        c_CodBarra->Enabled(c_CodBarra->Items().Count() > 1);
        // The list was rebuilt, so the selection is made again in order of preference: the barcode
        // chosen before, then the one typed or scanned, then the first in the list, and -1 when it
        // is empty. With items X and Y and an earlier choice of Y, index 1 is restored.
        int i = c_CodBarra->Items().IndexOf(barraEscolhida);
        if (i < 0 && m_porCodBarra)
            i = c_CodBarra->Items().IndexOf(Trim(pTexto));
        c_CodBarra->ItemIndex(i >= 0 ? i : (c_CodBarra->Items().Count() ? 0 : -1));
        if (c_CodBarra->Items().Count() == 0)
            core::Msg_InformacaoForm(this, "Produto não tem código de barras para essa grade!", core::cCaixaPadrao);
    }
    return true;
}

void TFrmEtiquetaDeCodigoDeBarras_Novo::c_codprodKeyPress(TObject* Sender, Char& Key)
{
    // Sender tells a user's Enter from a call by the program. Only when it is c_codprod may an
    // empty text open the search, or a found product be added at once; ProdutoPesquisar and
    // AdicionarDocumento pass BtnAdicionarItem to get the lookup alone.
    if (Key != core::TECLA_ENTER)
        return;
    Key = core::TECLA_NULA;
    const std::string texto = Trim(c_codprod->Text());
    if (texto.empty()) {
        if (Sender == c_codprod)
            ProdutoPesquisar();
        return;
    }
    const int n = core::TextoTamanho(texto);
    // A text of six to eight characters may end in the three-character grade number: for
    // "123456038" this would not apply, but for "12345038" with length 8 the copy starts at
    // position 6 and gives "038".
    const std::string gradeDigitada = n >= 6 && n <= 8 ? core::TextoCopia(texto, n - 2, 3) : "";
    if (!LocalizarProduto(false, texto))
        return;
    if (Sender != c_codprod)
        return;  // a document's item: no add, no focus move
    // The number is known here when the lookup matched one row. edNumeroExit then repeats the
    // lookup for that exact grade, which also loads its barcodes, and it resets m_produtoAchado
    // when the grade is not found.
    if (!Trim(edNumero->Text()).empty()) {
        edNumeroExit(edNumero);
        if (!m_produtoAchado)
            return;
        // If the user typed the grade as part of the code, or the product was found by barcode,
        // nothing is left to ask: one label is added immediately, so codes can be scanned one
        // after another. Otherwise the cursor moves to the quantity.
        if (gradeDigitada == edNumero->Text() || m_porCodBarra) {
            mquant->Text("1");
            BtnAdicionarItemClick(nullptr);
        } else
            EtiquetaNovo_Focar(mquant);
    } else
        EtiquetaNovo_Focar(edNumero);
}

void TFrmEtiquetaDeCodigoDeBarras_Novo::ProdutoPesquisar()
{
    // Opens one of two product searches, chosen by the grade parameters. The first returns a code
    // and a grade number; the second returns only a code, so numero stays empty and the user may
    // have to give it.
    std::string codigo, numero;
    int r = mrNone;
    if (!shell::vPar_GRADE_UNICA || shell::vPar_GRADE_CONS_LOJAS)
        r = core::Form_MostrarModalELiberar<cadastros::TfrmConsultaProduto>(
            cadastros::frmConsultaProduto, this, core::TModalComo::SobreChamador, {},
            [&](cadastros::TfrmConsultaProduto& f) {
                codigo = f.getCodprod();
                numero = f.getNumero();
            });
    else
        r = core::Form_MostrarModalELiberar<cadastros::TfrmPesquisaDeProdutos2>(
            cadastros::frmPesquisaDeProdutos2, this, core::TModalComo::SobreChamador, {},
            [&](cadastros::TfrmPesquisaDeProdutos2& f) {
                if (f.QPesquisaProdutos.Active() && !f.QPesquisaProdutos.IsEmpty())
                    codigo = f.QPesquisaProdutos.FieldByName("CODPROD").AsString();
            });
    codigo = Trim(codigo);
    numero = Trim(numero);
    if (r != mrOk || codigo.empty()) {
        EtiquetaNovo_Focar(c_codprod);  // cancelled: everything as it was
        return;
    }
    // looked up as a document's item is: no add at once, the user gives the quantity
    c_codprod->Text(codigo + numero);
    // The handler takes the key by reference and overwrites it, so it needs a variable and not the
    // constant.
    Char enter = core::TECLA_ENTER;
    c_codprodKeyPress(BtnAdicionarItem, enter);
    if (!m_produtoAchado)
        return;
    // The lookup cleared the number box and may have left it blank when several grades matched, so
    // the number picked in the search is written afterwards.
    if (!numero.empty())
        edNumero->Text(numero);
    // Stops at the first thing still needed: the number if it is missing, otherwise the quantity.
    EtiquetaNovo_Focar(Trim(edNumero->Text()).empty() ? edNumero : mquant);
}

void TFrmEtiquetaDeCodigoDeBarras_Novo::edNumeroEnter(TObject*) { m_numeroOld = edNumero->Text(); }

void TFrmEtiquetaDeCodigoDeBarras_Novo::edNumeroExit(TObject*)
{
    // Confirms the grade when the user leaves the number box, by repeating the product lookup with
    // code and number joined. It does nothing while either of them is blank, so passing through an
    // empty box causes no message.
    const std::string numero = Trim(edNumero->Text());
    if (numero.empty() || c_codprod->Text().empty())
        return;
    // Pads to three characters, so "38" becomes "038" and, after a code "123456", the lookup text
    // is "123456038".
    edNumero->Text(core::Str_ZerosAEsquerda(numero, 3));
    if (!LocalizarProduto(true, Trim(c_codprod->Text()) + edNumero->Text())) {
        // This lookup keeps the fields and so skips LimparCampos, which would have reset the flag.
        // Without this line the product from the earlier lookup would still count as found and
        // could be added with a grade that does not exist.
        m_produtoAchado = false;
        edNumero->Clear();
        EtiquetaNovo_Focar(edNumero);
    }
}

void TFrmEtiquetaDeCodigoDeBarras_Novo::edNumeroKeyPress(TObject*, Char& Key)
{
    if (Key == core::TECLA_ENTER) {
        Key = core::TECLA_NULA;
        // Only the focus moves here; leaving the box fires edNumeroExit, which does the padding
        // and the lookup. With a blank number the cursor stays where it is.
        if (!Trim(edNumero->Text()).empty())
            EtiquetaNovo_Focar(mquant);
    }
}

void TFrmEtiquetaDeCodigoDeBarras_Novo::mquantKeyPress(TObject*, Char& Key)
{
    if (Key != core::TECLA_ENTER)
        return;
    Key = core::TECLA_NULA;
    // The barcode box is enabled only when the grade has more than one barcode, and then the user
    // has to confirm which one. In any other case Enter adds the item.
    if (c_CodBarra->Visible() && c_CodBarra->Enabled())
        EtiquetaNovo_Focar(c_CodBarra);
    else
        BtnAdicionarItemClick(nullptr);
}

void TFrmEtiquetaDeCodigoDeBarras_Novo::c_CodBarraKeyPress(TObject*, Char& Key)
{
    if (Key == core::TECLA_ENTER) {
        Key = core::TECLA_NULA;
        // Any other character except Escape is swallowed below, so typing or a scanner can't
        // change the barcode selected.
        BtnAdicionarItemClick(nullptr);
    } else if (Key != Char(VK_ESCAPE))
        Key = core::TECLA_NULA;
}

void TFrmEtiquetaDeCodigoDeBarras_Novo::BtnAdicionarItemClick(TObject*)
{
    // Adds the product on screen to the list after checking the number, the entry rule of one
    // profile, the quantity and the price, in that order. Each failed check returns without
    // changing the list, and AdicionarDocumento detects a refusal from exactly that.
    if (Trim(edNumero->Text()).empty()) {
        core::Msg_InformacaoForm(this, "O numero não está preenchido!", core::cCaixaPadrao);
        EtiquetaNovo_Focar(edNumero);
        return;
    }
    // For this profile labels are given only to a product and grade for which
    // EtiquetaProduto_TemEntrada reports an entry. Without a data module the check is skipped.
    if (shell::Empresa_Perfil("ZUV") && shell::DMMaster &&
        !EtiquetaProduto_TemEntrada(shell::DMMaster->IBServer, m_produto.Codigo, Trim(edNumero->Text()))) {
        core::Msg_InformacaoForm(this, "Não foi realizada entradas para esse produto,\r\nnão é possível emitir etiquetas!",
                                 core::cCaixaPadrao);
        return;
    }
    // Text that can't be read as a number is treated as zero, so both cases meet in the one
    // refusal below.
    int quant = 0;
    if (!TryStrToInt(Trim(mquant->Text()), quant))
        quant = 0;
    if (quant == 0) {
        core::Msg_InformacaoForm(this, "Quantidade de etiquetas inválida!", core::cCaixaPadrao);
        mquant->Clear();
        EtiquetaNovo_Focar(mquant);
        return;
    }
    const TEtiquetaPrecos precos = EtiquetaProduto_Precos(m_produto, shell::vDataHoje);
    // The sale price must be above zero even when the promotion price will be printed. The flag
    // also stops a product whose last grade lookup failed.
    if (!m_produtoAchado || precos.Venda <= Currency()) {
        core::Msg_InformacaoForm(this, "Esse produto não tem preço, favor corrija o cadastro!", core::cCaixaPadrao);
        EtiquetaNovo_Focar(c_codprod);
        return;
    }
    TEtiquetaLinhaProduto linha;
    linha.Produto = m_produto;
    // The row takes the grade from the screen, because m_produto comes from the first row found
    // and may not carry the number the user chose.
    linha.Produto.Numero = Trim(edNumero->Text());
    linha.CodBarra = c_CodBarra->ItemIndex() >= 0 ? c_CodBarra->Text() : "";
    linha.Preco = precos.Venda;
    linha.PrecoPromocao = precos.Promocao;
    linha.PrecoAtacado = precos.Atacado;
    EtiquetaProduto_Adicionar(cdsEtiquetas, linha, quant);
    // The screen is cleared only after a successful add, so a refused item stays visible for
    // correction.
    LimparCampos();
    c_codprod->Clear();
    // The focus moves only while the product tab is shown; items added from a document leave the
    // user on the document tab.
    if (PageControl1->ActivePage() == TabSheet1)
        EtiquetaNovo_Focar(c_codprod);
}

void TFrmEtiquetaDeCodigoDeBarras_Novo::AdicionarDocumento(TEtiquetaDocumento pDocumento, TEdit* pNumero)
{
    // Adds all items of a document by filling the product tab and calling its handlers as if each
    // item were typed, so they pass the same checks as manual entry. It stops at the first item
    // that fails.
    if (!shell::DMMaster)
        return;
    std::string mensagem;
    // All items are read before the loop starts. That matters because the first lookup calls
    // LimparCampos, which empties pNumero as well. A text in mensagem means that the document
    // can't be used.
    const auto itens = EtiquetaDocumento_Itens(shell::DMMaster->IBServer, pDocumento, pNumero->Text(), mensagem);
    if (!mensagem.empty()) {
        core::Msg_InformacaoForm(this, mensagem, core::cCaixaPadrao);
        EtiquetaNovo_Focar(pNumero);
        return;
    }
    const size_t antes = size_t(cdsEtiquetas.RecordCount());
    for (const TEtiquetaDocumentoItem& it : itens) {
        c_codprod->Text(it.CodProd);
        Char enter = core::TECLA_ENTER;
        c_codprodKeyPress(BtnAdicionarItem, enter);
        if (!m_produtoAchado)
            break;
        // Number and quantity are set after the lookup, because the lookup clears both boxes.
        edNumero->Text(it.Numero);
        mquant->Text(it.Quant);
        // BtnAdicionarItemClick returns nothing, so success is worked out from the list before and
        // after. The row count alone isn't enough, since a repeated product may add to an existing
        // row.
        const int linhas = cdsEtiquetas.RecordCount();
        const int quantAntes = cdsEtiquetas.Locate("lkCodigo", it.CodProd + it.Numero)
                                   ? cdsEtiquetas.FieldByName("QUANT").AsInteger()
                                   : 0;
        BtnAdicionarItemClick(nullptr);
        // Example: with 5 rows and the item already there with QUANT 3, adding 2 leaves 5 rows but
        // changes QUANT to 5, which counts as added. If neither the count nor the quantity
        // changed, the item was refused.
        const bool entrou = cdsEtiquetas.RecordCount() > linhas ||
                            (cdsEtiquetas.Locate("lkCodigo", it.CodProd + it.Numero) &&
                             cdsEtiquetas.FieldByName("QUANT").AsInteger() != quantAntes);
        if (!entrou)
            break;  // a check stopped at this item; the items before it stay
    }
    (void)antes;
    for (TEdit* e : {EdtCompra, EdtPedidoDeCompra, EdtTranferencia, EdtDevFabrica})
        e->Clear();
}

void TFrmEtiquetaDeCodigoDeBarras_Novo::DocumentoEscolhido(TEtiquetaDocumento pDocumento, TEdit* pNumero,
                                                           const std::string& pPedido)
{
    // Takes the number that came back from a document search. An empty one means nothing was
    // chosen, so only the focus returns; otherwise the items are added at once, without a click on
    // Adicionar.
    if (Trim(pPedido).empty()) {
        EtiquetaNovo_Focar(pNumero);
        return;
    }
    pNumero->Text(Trim(pPedido));
    AdicionarDocumento(pDocumento, pNumero);
}

namespace {

// A document search shown over the screen and released: the PEDIDO of its chosen row, empty when cancelled.
template <class F>
std::string EtiquetaNovo_PedidoEscolhido(F*& pPesquisa, TForm* pChamador, TDataSet& (*pLista)(F&),
                                         const std::function<void(F&)>& pPreparar = {})
{
    std::string pedido;
    core::Form_MostrarModalELiberar<F>(
        pPesquisa, pChamador, core::TModalComo::SobreChamador,
        [&pPreparar](F& f) {
            if (pPreparar)
                pPreparar(f);
            return true;
        },
        [&pedido, pLista](F& f) {
            // The number is copied inside this callback because the search form, and its dataset
            // with it, is released before the outer call returns.
            TDataSet& lista = pLista(f);
            if (lista.Active() && !lista.IsEmpty())
                pedido = lista.FieldByName("PEDIDO").AsString();
        });
    return pedido;
}

} // namespace

void TFrmEtiquetaDeCodigoDeBarras_Novo::btnPesquisarCompraClick(TObject*)
{
    using F = cadastros::TfrmPesquisaDePedidosDeEntrada;
    DocumentoEscolhido(TEtiquetaDocumento::Compra, EdtCompra,
                       EtiquetaNovo_PedidoEscolhido<F>(cadastros::frmPesquisaDePedidosDeEntrada, this,
                                                       [](F& f) -> TDataSet& { return f.cdsPedidos; }));
}

void TFrmEtiquetaDeCodigoDeBarras_Novo::btnPesquisarPedidoDeCompraClick(TObject*)
{
    using F = cadastros::TfrmConsultaPedidoDeCompra;
    // The preparation step unticks cbPedidoPendente before the search is shown, so that filter
    // does not start switched on.
    DocumentoEscolhido(TEtiquetaDocumento::PedidoDeCompra, EdtPedidoDeCompra,
                       EtiquetaNovo_PedidoEscolhido<F>(
                           cadastros::frmConsultaPedidoDeCompra, this,
                           [](F& f) -> TDataSet& { return f.QPesquisaPedido; },
                           [](F& f) { f.cbPedidoPendente->Checked(false); }));
}

void TFrmEtiquetaDeCodigoDeBarras_Novo::btnPesquisarTranferenciaClick(TObject*)
{
    using F = cadastros::TfrmPesquisaTransferencias;
    F* pesquisa = nullptr;  // created and freed around each use
    DocumentoEscolhido(TEtiquetaDocumento::Transferencia, EdtTranferencia,
                       EtiquetaNovo_PedidoEscolhido<F>(
                           pesquisa, this, [](F& f) -> TDataSet& { return f.QPesquisaTransferencias; },
                           [this](F& f) {
                               f.setChamadoPeloForm(this);
                               f.setPequisaEtiquetas(true);
                           }));
}

void TFrmEtiquetaDeCodigoDeBarras_Novo::btnPesquisarDevFabricaClick(TObject*)
{
    using F = cadastros::TfrmPesquisaDeDevolucoesFabrica;
    DocumentoEscolhido(TEtiquetaDocumento::DevFabrica, EdtDevFabrica,
                       EtiquetaNovo_PedidoEscolhido<F>(cadastros::frmPesquisaDeDevolucoesFabrica, this,
                                                       [](F& f) -> TDataSet& { return f.cdsPedi01; }));
}

void TFrmEtiquetaDeCodigoDeBarras_Novo::btnSairClick(TObject*)
{
    // Sets the result for a caller that opened the window modally; Close then goes through
    // FormCloseQuery like the Escape key.
    ModalResult(mrCancel);
    Close();
}

// ---- the models

void TFrmEtiquetaDeCodigoDeBarras_Novo::CarregarModelos()
{
    // Reloads all models: first those from the database, then the built-in ones. If the database
    // is unavailable or the read fails, the built-in models are still installed and the window
    // stays usable.
    rgImpPreco->ItemIndex(1);
    rgImpPreco->Visible(true);
    cdsModeloEtiqueta.EmptyTable();
    cdsModeloEtiquetaItem.EmptyTable();
    std::vector<TEtiquetaModelo> modelos;
    if (shell::DMMaster && EtiquetaModelos_Ler(shell::DMMaster->IBServer, modelos))
        EtiquetaModelos_ParaTabelas(modelos, cdsModeloEtiqueta, cdsModeloEtiquetaItem);
    EtiquetaModelosEmbutidos_Instalar(cdsModeloEtiqueta, cdsModeloEtiquetaItem, shell::vDataHoje);
    // Asked after the built-in models are installed. Hiding the group does not change its index,
    // which is still read when printing.
    if (EtiquetaModelosEmbutidos_OcultarPreco())
        rgImpPreco->Visible(false);
    MostrarModelosNoEscolhedor();
}

void TFrmEtiquetaDeCodigoDeBarras_Novo::MostrarModelosNoEscolhedor()
{
    // The chosen model is remembered by its Id before the items are cleared, because its position
    // may change when models are added. This also moves the cursor of cdsModeloEtiqueta.
    const int escolhido = ModeloEscolhido();
    DBLookupComboBox1->Items().Clear();
    int indice = -1;
    for (cdsModeloEtiqueta.First(); !cdsModeloEtiqueta.Eof(); cdsModeloEtiqueta.Next()) {
        if (cdsModeloEtiqueta.FieldByName("Id").AsInteger() == escolhido)
            indice = DBLookupComboBox1->Items().Count();
        DBLookupComboBox1->Items().Add(cdsModeloEtiqueta.FieldByName("Descricao").AsString());
    }
    // Falls back to the first model when the earlier one is gone, and to -1 when there are none.
    DBLookupComboBox1->ItemIndex(indice >= 0 ? indice : (DBLookupComboBox1->Items().Count() ? 0 : -1));
}

int TFrmEtiquetaDeCodigoDeBarras_Novo::ModeloEscolhido()
{
    // Translates the chooser's position into a model Id and leaves cdsModeloEtiqueta on that
    // record. Item 0 is record 1, so the table must be unfiltered and in the order in which the
    // chooser was filled. Returns 0 when nothing valid is chosen.
    const int i = DBLookupComboBox1->ItemIndex();
    if (i < 0 || i >= cdsModeloEtiqueta.RecordCount())
        return 0;
    cdsModeloEtiqueta.RecNo(i + 1);
    return cdsModeloEtiqueta.FieldByName("Id").AsInteger();
}

void TFrmEtiquetaDeCodigoDeBarras_Novo::FiltrarItensDoModelo(int pId)
{
    // The filter is switched off while its text changes, then on again, so that it is applied
    // anew. It stays active afterwards, leaving only this model's items visible.
    cdsModeloEtiquetaItem.Filtered(false);
    cdsModeloEtiquetaItem.Filter("(IdEtiq=" + std::to_string(pId) + ")");
    cdsModeloEtiquetaItem.Filtered(true);
    cdsModeloEtiquetaItem.First();
}

// ---- the model editor

void TFrmEtiquetaDeCodigoDeBarras_Novo::Dimensionar(int pLargura, int pAltura)
{
    // The client size comes first, because the centring below uses the resulting outer width and
    // height. The window ends up 10 pixels above the vertical centre.
    ClientWidth(pLargura);
    ClientHeight(pAltura);
    Left((Screen->Width() - Width()) / 2);
    Top((Screen->Height() - Height()) / 2 - 10);
}

void TFrmEtiquetaDeCodigoDeBarras_Novo::btnCadEtiquetaClick(TObject*)
{
    pnlEtiquetas->Visible(false);
    pnlCadEtiqueta->Visible(true);
    pnlCadCadastro->Visible(false);
    pnlCadConsultar->Visible(true);
    Dimensionar(640, 420);
    // Built-in models have negative Ids, so this filter keeps them out of the editor's list.
    cdsModeloEtiqueta.Filter("(Id >=0)");
    cdsModeloEtiqueta.Filtered(true);
    cdsModeloEtiqueta.First();
    EtiquetaNovo_Focar(DBGrid4);
}

// There is no separate state variable: the editor is open exactly while its panel is visible.
bool TFrmEtiquetaDeCodigoDeBarras_Novo::CadastroNoEditor() const { return pnlCadEtiqueta->Visible(); }

void TFrmEtiquetaDeCodigoDeBarras_Novo::PaginaEtiquetasMostrar()
{
    pnlCadEtiqueta->Visible(false);
    pnlEtiquetas->Visible(true);
    // The editor's filter has to be removed before the chooser is refilled. Otherwise the built-in
    // models would be missing from it, and its positions would refer to a filtered table.
    cdsModeloEtiqueta.Filtered(false);
    cdsModeloEtiqueta.Filter("");
    Dimensionar(960, 560);
    MostrarModelosNoEscolhedor();
    EtiquetaNovo_Focar(c_codprod);
}

void TFrmEtiquetaDeCodigoDeBarras_Novo::ModeloParaCadastro(const TEtiquetaModelo& pModelo)
{
    // Loads one model into the working tables and the edit boxes, then switches from the list to
    // the edit view. It serves a new model as well as an existing one.
    cdsCadModeloEtiqueta.EmptyTable();
    cdsCadModeloEtiquetaItem.EmptyTable();
    TEtiquetaModelo m = pModelo;
    EtiquetaModelo_ParaTabela(m, cdsCadModeloEtiqueta, cdsCadModeloEtiquetaItem);
    // A new model shows a blank Id; CadastroParaModelo and spAdicionarClick both read that blank
    // as 0.
    edtCadId->Text(pModelo.Id > 0 ? std::to_string(pModelo.Id) : "");
    edtCadDescricao->Text(pModelo.Descricao);
    edtCadQtEtqPorLinha->Text(std::to_string(pModelo.QtEtqPorLinha));
    edtCadComandoQtLinha->Text(pModelo.ComandoQtLinha);
    edtCadParcelaQt->Text(std::to_string(pModelo.ParcelaQt));
    edtCadComandoConfiguracao->Text(pModelo.ComandoConfiguracao);
    edtCadLogoTexto->Text(pModelo.LogoTexto);
    pnlCadConsultar->Visible(false);
    pnlCadCadastro->Visible(true);
    Dimensionar(900, 600);
    // Called last because the next order number is calculated from the number of items just
    // loaded.
    ItemEditorLimpar();
}

void TFrmEtiquetaDeCodigoDeBarras_Novo::CadastroParaModelo(TEtiquetaModelo& pModelo)
{
    // Puts the edited model back together: the items come from the working tables, while the
    // header values are taken from the edit boxes and overwrite what the tables held.
    int id = 0;
    TryStrToInt(Trim(edtCadId->Text()), id);
    EtiquetaModelo_DaTabela(cdsCadModeloEtiqueta, cdsCadModeloEtiquetaItem, id, pModelo);
    pModelo.Id = id;
    pModelo.Descricao = edtCadDescricao->Text();
    // The result isn't tested here because btnCadSalvarClick has already accepted only 1 to 3 for
    // this box.
    TryStrToInt(Trim(edtCadQtEtqPorLinha->Text()), pModelo.QtEtqPorLinha);
    pModelo.ComandoQtLinha = edtCadComandoQtLinha->Text();
    int parcelas = 1;
    // Blank, non-numeric, zero or negative input becomes 1, so a model always has at least one
    // instalment.
    pModelo.ParcelaQt = TryStrToInt(Trim(edtCadParcelaQt->Text()), parcelas) && parcelas >= 1 ? parcelas : 1;
    pModelo.ComandoConfiguracao = edtCadComandoConfiguracao->Text();
    pModelo.LogoTexto = edtCadLogoTexto->Text();
}

void TFrmEtiquetaDeCodigoDeBarras_Novo::btnCadNovoClick(TObject*)
{
    // The new model's number is drawn from GEN_CAD_ETIQUETA when it is saved.
    ModeloParaCadastro(TEtiquetaModelo{});
    EtiquetaNovo_Focar(edtCadDescricao);
}

void TFrmEtiquetaDeCodigoDeBarras_Novo::btnAlterarClick(TObject*)
{
    if (cdsModeloEtiqueta.IsEmpty())
        return;
    // A built-in model (negative Id) is never changed nor stored.
    const int id = cdsModeloEtiqueta.FieldByName("Id").AsInteger();
    // The model is rebuilt from the tables in memory, without another database read. If that
    // fails, the editor stays on the list without a message.
    TEtiquetaModelo m;
    if (id < 0 || !EtiquetaModelo_DaTabela(cdsModeloEtiqueta, cdsModeloEtiquetaItem, id, m))
        return;
    ModeloParaCadastro(m);
    EtiquetaNovo_Focar(edtCadItemTexto);
}

void TFrmEtiquetaDeCodigoDeBarras_Novo::CadastroFechar()
{
    // Ends editing for both save and cancel by dropping the working data and showing the list
    // again. A save must therefore have copied its result to the list tables before calling this.
    cdsCadModeloEtiqueta.EmptyTable();
    cdsCadModeloEtiquetaItem.EmptyTable();
    m_entradas.clear();
    EntradasMostrar();
    pnlCadCadastro->Visible(false);
    pnlCadConsultar->Visible(true);
    Dimensionar(640, 420);
    EtiquetaNovo_Focar(DBGrid4);
}

void TFrmEtiquetaDeCodigoDeBarras_Novo::btnCadSairClick(TObject*) { PaginaEtiquetasMostrar(); }

void TFrmEtiquetaDeCodigoDeBarras_Novo::btnCadCancelarClick(TObject*) { CadastroFechar(); }

void TFrmEtiquetaDeCodigoDeBarras_Novo::btnCadSalvarClick(TObject*)
{
    int porLinha = 0;
    // One to three labels side by side are accepted; anything else stops the save before the model
    // is put together.
    if (!EtiquetaNovo_Inteiro(edtCadQtEtqPorLinha, porLinha) || porLinha < 1 || porLinha > 3) {
        core::Msg_ErroForm(this, "O valor \"" + Trim(edtCadQtEtqPorLinha->Text()) +
                                     "\" não é válido para Etiq. por linha: informe de 1 a 3!",
                           core::cCaixaPadrao);
        EtiquetaNovo_Focar(edtCadQtEtqPorLinha);
        return;
    }
    TEtiquetaModelo m;
    CadastroParaModelo(m);
    // The selected item row is noted so that a failed save can put the user back on it.
    const int linha = DBGrid5->Row();
    // A missing data module also counts as a failure, but with no text in erro nothing is
    // displayed.
    if (std::string erro; !shell::DMMaster || !EtiquetaModelo_Gravar(shell::DMMaster->IBServer, m, erro)) {
        if (!erro.empty())
            core::Msg_ErroForm(this, erro, core::cCaixaPadrao);
        // not stored: the edit view keeps its data for another try
        if (linha >= 0 && linha < DBGrid5->RowCount())
            DBGrid5->Row(linha);
        return;
    }
    // The list tables receive the model only after the database accepted it, so the list never
    // shows a change that was not stored.
    EtiquetaModelo_ParaTabela(m, cdsModeloEtiqueta, cdsModeloEtiquetaItem);
    CadastroFechar();
}

void TFrmEtiquetaDeCodigoDeBarras_Novo::ItemEditorLimpar()
{
    // Proposes the position after the last item: with four items the next order is 5. ItemApagar
    // renumbers after a deletion, which keeps this count in step with the orders in use.
    edtCadItemOrdem->Text(std::to_string(cdsCadModeloEtiquetaItem.RecordCount() + 1));
    edtCadItemNrEtiq->Text("1");
    edtCadItemTexto->Clear();
    edtCadItemCharIni->Text("1");
    edtCadItemCharQt->Clear();
    m_entradas.clear();
    EntradasMostrar();
    EntradaEditorLimpar();
}

void TFrmEtiquetaDeCodigoDeBarras_Novo::EntradaEditorLimpar()
{
    edtCadItemNomeCampo->ItemIndex(1);  // "Código"
    edtCadItemNomeCampoLivre->Clear();
    edtCadItemNomeCampoLivre->Visible(false);
    // -1 puts the entry editor back in append mode, so the next "+" does not overwrite the entry
    // edited before.
    edtCadItemNomeCampoListIndex->Text("-1");
}

void TFrmEtiquetaDeCodigoDeBarras_Novo::EntradasMostrar()
{
    // Rebuilds both lists from m_entradas, which is the real data. Row n of a list is therefore
    // always element n of the vector, and the double click and delete handlers depend on that.
    edtCadItemNomeCampoListApelido->Items().Clear();
    edtCadItemNomeCampoList->Items().Clear();
    for (const TEtiquetaEntrada& e : m_entradas) {
        edtCadItemNomeCampoListApelido->Items().Add(EtiquetaEntrada_Apelido(e));
        edtCadItemNomeCampoList->Items().Add(std::to_string(e.Indice));
    }
}

void TFrmEtiquetaDeCodigoDeBarras_Novo::spAdicionarClick(TObject*)
{
    // Stores the item being edited in the working table. It validates everything first, so a
    // refused item leaves the table and the editor unchanged.
    int ordem = 0, nrEtiq = 0;
    if (!EtiquetaNovo_Inteiro(edtCadItemOrdem, ordem)) {
        core::Msg_ErroForm(this, "\"" + edtCadItemOrdem->Text() + "\" não é um número válido para Ordem!",
                           core::cCaixaPadrao);
        EtiquetaNovo_Focar(edtCadItemOrdem);
        return;
    }
    if (!EtiquetaNovo_Inteiro(edtCadItemNrEtiq, nrEtiq)) {
        core::Msg_ErroForm(this, "\"" + edtCadItemNrEtiq->Text() + "\" não é um número válido para Nr. Etiqueta!",
                           core::cCaixaPadrao);
        EtiquetaNovo_Focar(edtCadItemNrEtiq);
        return;
    }
    // All entries of the item are joined into one text for the NomeCampo column. The limit of 200
    // applies to this joined text and not to a single entry.
    const std::string nomeCampo = ApelidosParaNomeCampo(m_entradas);
    if (core::TextoTamanho(nomeCampo) > 200) {
        core::Msg_ErroForm(this,
                           "O nome do campo tem " + std::to_string(core::TextoTamanho(nomeCampo)) +
                               " caracteres, o máximo é 200!",
                           core::cCaixaPadrao);
        EtiquetaNovo_Focar(edtCadItemNomeCampo);
        return;
    }
    int charIni = 0, charQt = 0;
    // The two copy values are optional: a blank box is stored as 0 instead of being refused.
    if (!EtiquetaNovo_Inteiro(edtCadItemCharIni, charIni))
        charIni = 0;
    if (!EtiquetaNovo_Inteiro(edtCadItemCharQt, charQt))
        charQt = 0;
    const int id = StrToIntDef(Trim(edtCadId->Text()), 0);
    // Order and label number together identify an item. A matching pair is replaced; any other
    // pair becomes a new row.
    bool achou = false;
    for (cdsCadModeloEtiquetaItem.First(); !cdsCadModeloEtiquetaItem.Eof(); cdsCadModeloEtiquetaItem.Next())
        if (cdsCadModeloEtiquetaItem.FieldByName("Ordem").AsInteger() == ordem &&
            cdsCadModeloEtiquetaItem.FieldByName("NrEtiq").AsInteger() == nrEtiq) {
            achou = true;
            // Leaving the loop here keeps the cursor on the matching row, which is the row Edit
            // changes below.
            break;
        }
    if (achou)
        cdsCadModeloEtiquetaItem.Edit();
    else
        cdsCadModeloEtiquetaItem.Append();
    cdsCadModeloEtiquetaItem.FieldByName("IdEtiq").AsInteger(id);
    cdsCadModeloEtiquetaItem.FieldByName("Ordem").AsInteger(ordem);
    cdsCadModeloEtiquetaItem.FieldByName("NrEtiq").AsInteger(nrEtiq);
    cdsCadModeloEtiquetaItem.FieldByName("Texto").AsString(edtCadItemTexto->Text());
    cdsCadModeloEtiquetaItem.FieldByName("NomeCampo").AsString(nomeCampo);
    cdsCadModeloEtiquetaItem.FieldByName("CharIni").AsInteger(charIni);
    cdsCadModeloEtiquetaItem.FieldByName("CharQt").AsInteger(charQt);
    cdsCadModeloEtiquetaItem.Post();
    ItemEditorLimpar();
    // ItemEditorLimpar resets this box to 1, so the label number just used is written back for
    // entering several items of the same label in sequence.
    edtCadItemNrEtiq->Text(std::to_string(nrEtiq));
    EtiquetaNovo_Focar(edtCadItemTexto);
}

void TFrmEtiquetaDeCodigoDeBarras_Novo::DBGrid5DblClick(TObject*)
{
    // Loads the selected item into the editor. Adding it again with the same order and label
    // number replaces the row; if the label number is changed, for example from 1 to 2, and that
    // pair doesn't exist, a second item is created and the first remains.
    if (cdsCadModeloEtiquetaItem.IsEmpty())
        return;
    TDataSet& d = cdsCadModeloEtiquetaItem;
    edtCadItemOrdem->Text(d.FieldByName("Ordem").AsString());
    edtCadItemNrEtiq->Text(d.FieldByName("NrEtiq").AsString());
    edtCadItemTexto->Text(d.FieldByName("Texto").AsString());
    edtCadItemCharIni->Text(d.FieldByName("CharIni").AsString());
    edtCadItemCharQt->Text(d.FieldByName("CharQt").AsString());
    // The stored text is split back into separate entries, the reverse of ApelidosParaNomeCampo
    // when the item is saved.
    m_entradas = NomeCampoParaLista(d.FieldByName("NomeCampo").AsString());
    EntradasMostrar();
    EntradaEditorLimpar();
}

void TFrmEtiquetaDeCodigoDeBarras_Novo::DBGrid5CellClick(TColumn* Column)
{
    if (Column && Column->FieldName() == "BtnDelete")
        ItemApagar();
}

void TFrmEtiquetaDeCodigoDeBarras_Novo::ItemApagar()
{
    if (cdsCadModeloEtiquetaItem.IsEmpty())
        return;
    // The grid is disabled while the cursor runs through the rows and the item is removed, and
    // enabled again at the end.
    DBGrid5->Enabled(false);
    const int linha = cdsCadModeloEtiquetaItem.RecNo();
    cdsCadModeloEtiquetaItem.Delete();
    int ordem = 1;
    // Renumbers the remaining rows without gaps: after deleting order 2 from 1, 2, 3, 4, the old 3
    // and 4 become 2 and 3.
    for (cdsCadModeloEtiquetaItem.First(); !cdsCadModeloEtiquetaItem.Eof(); cdsCadModeloEtiquetaItem.Next()) {
        cdsCadModeloEtiquetaItem.Edit();
        cdsCadModeloEtiquetaItem.FieldByName("Ordem").AsInteger(ordem++);
        cdsCadModeloEtiquetaItem.Post();
    }
    ItemEditorLimpar();
    const int n = cdsCadModeloEtiquetaItem.RecordCount();
    // Returns to the same position, or to the new last row: deleting the fourth of four gives
    // min(4, 3) = 3. An empty table has no row to select.
    if (n > 0)
        cdsCadModeloEtiquetaItem.RecNo(std::min(linha, n));
    DBGrid5->Enabled(true);
}

void TFrmEtiquetaDeCodigoDeBarras_Novo::SpeedButton2Click(TObject*)
{
    const int indice = edtCadItemNomeCampo->ItemIndex();
    if (indice < 0)
        return;
    // The text stays empty for ordinary fields. Only free text and the discount entry carry a
    // value of their own.
    TEtiquetaEntrada e{indice, ""};
    if (indice == APELIDO_TEXTO_LIVRE)
        e.Texto = edtCadItemNomeCampoLivre->Text();
    else if (indice == APELIDO_APLDESC) {
        // Text that can't be read as a number falls back to 0, so it is refused together with a
        // blank box and a real zero.
        if (core::TextoParaFloatPadrao(Trim(edtCadItemNomeCampoLivre->Text()), 0) == 0) {
            core::Msg_InformacaoForm(this, "É Necessario preencher % de desconto!", core::cCaixaPadrao);
            EtiquetaNovo_Focar(edtCadItemNomeCampoLivre);
            return;
        }
        e.Texto = Trim(edtCadItemNomeCampoLivre->Text());
    }
    const int pos = StrToIntDef(edtCadItemNomeCampoListIndex->Text(), -1);
    // A valid position replaces the entry that was loaded by double click; -1, or a position past
    // the end, appends a new one.
    if (pos >= 0 && size_t(pos) < m_entradas.size())
        m_entradas[size_t(pos)] = e;
    else
        m_entradas.push_back(e);
    EntradasMostrar();
    EntradaEditorLimpar();
    EtiquetaNovo_Focar(edtCadItemCharIni);
}

void TFrmEtiquetaDeCodigoDeBarras_Novo::btnCadItemNomeCampo_ApagarClick(TObject*)
{
    // Deletes the entry loaded by double click, not the one merely highlighted in the list. With
    // -1, when nothing was loaded, the button does nothing.
    const int pos = StrToIntDef(edtCadItemNomeCampoListIndex->Text(), -1);
    if (pos < 0 || size_t(pos) >= m_entradas.size())
        return;
    m_entradas.erase(m_entradas.begin() + pos);
    EntradasMostrar();
    EntradaEditorLimpar();
}

void TFrmEtiquetaDeCodigoDeBarras_Novo::edtCadItemNomeCampoListApelidoDblClick(TObject*)
{
    const int pos = edtCadItemNomeCampoListApelido->ItemIndex();
    if (pos < 0 || size_t(pos) >= m_entradas.size())
        return;
    const TEtiquetaEntrada& e = m_entradas[size_t(pos)];
    edtCadItemNomeCampoListIndex->Text(std::to_string(pos));
    edtCadItemNomeCampo->ItemIndex(e.Indice);
    // Called directly because, in the VCL, setting ItemIndex from code does not fire OnChange. It
    // shows or hides the free text box to suit the entry's kind before the text is filled in.
    edtCadItemNomeCampoChange(edtCadItemNomeCampo);
    edtCadItemNomeCampoLivre->Text(e.Indice == APELIDO_TEXTO_LIVRE || e.Indice == APELIDO_APLDESC ? e.Texto : "");
}

void TFrmEtiquetaDeCodigoDeBarras_Novo::edtCadItemNomeCampoChange(TObject*)
{
    const int i = edtCadItemNomeCampo->ItemIndex();
    // The extra box is needed only for the two kinds of entry that carry their own text.
    edtCadItemNomeCampoLivre->Visible(i == APELIDO_TEXTO_LIVRE || i == APELIDO_APLDESC);
}

void TFrmEtiquetaDeCodigoDeBarras_Novo::edtCadItemNomeCampoKeyPress(TObject*, Char& Key)
{
    if (Key != core::TECLA_ENTER)
        return;
    Key = core::TECLA_NULA;
    // These two kinds still need a text, so Enter moves to that box; every other field is complete
    // and is added at once.
    if (edtCadItemNomeCampo->ItemIndex() == APELIDO_TEXTO_LIVRE)
        EtiquetaNovo_Focar(edtCadItemNomeCampoLivre);
    else if (edtCadItemNomeCampo->ItemIndex() == APELIDO_APLDESC)
        EtiquetaNovo_Focar(edtCadItemNomeCampoLivre);
    else
        SpeedButton2Click(nullptr);
}

void TFrmEtiquetaDeCodigoDeBarras_Novo::edtCadItemNomeCampoLivreKeyPress(TObject*, Char& Key)
{
    if (Key == core::TECLA_ENTER) {
        Key = core::TECLA_NULA;
        SpeedButton2Click(nullptr);
    }
}

void TFrmEtiquetaDeCodigoDeBarras_Novo::FormCloseQuery(TObject*, bool& CanClose)
{
    if (CadastroNoEditor()) {
        // only the label page closes the window; the editor goes back to it
        CanClose = false;
        PaginaEtiquetasMostrar();
    }
}

// ---- printing

namespace {
constexpr core::TCaixa kEtiquetaNovo_Aviso{500, 220}, kEtiquetaNovo_Pergunta{400, 220};
} // namespace

// Checks that a model is chosen and that the list has rows, and loads the model with its items
// into pModelo. Both print buttons start here and stop when it returns false. The model is tested
// first, so its message wins when both are missing.
bool TFrmEtiquetaDeCodigoDeBarras_Novo::ImpressaoVerificar(TEtiquetaModelo& pModelo)
{
    const char* aviso = nullptr;
    const int indice = DBLookupComboBox1->ItemIndex();
    bool temModelo = false;
    if (indice >= 0 && indice < cdsModeloEtiqueta.RecordCount()) {
        const int id = ModeloEscolhido();
        // Narrows the item table to the chosen model before it is read into pModelo.
        FiltrarItensDoModelo(id);
        temModelo = EtiquetaModelo_DaTabela(cdsModeloEtiqueta, cdsModeloEtiquetaItem, id, pModelo);
    }
    if (!temModelo)
        aviso = "Modelo de etiqueta não foi selecionado!";
    else if (cdsEtiquetas.RecordCount() == 0)
        aviso = "Não foi selecionado nenhum produto  a ser impresso!";
    if (!aviso) {
        // Goes to the product tab unless it was hidden for customer-only use, in which case the
        // customer tab stays active. ImpressaoConcluir later chooses the focus from the active
        // tab.
        if (TabSheet1->TabVisible())
            PageControl1->ActivePage(TabSheet1);
        return true;
    }
    core::Msg_InformacaoForm(this, aviso, kEtiquetaNovo_Aviso);
    EtiquetaNovo_Focar(DBLookupComboBox1);
    return false;
}

// The focus back to the code of the tab shown, the error if any, then the question: "Sim" empties the list.
void TFrmEtiquetaDeCodigoDeBarras_Novo::ImpressaoConcluir(const std::string& pErro)
{
    EtiquetaNovo_Focar(PageControl1->ActivePage() == TabSheet7 ? static_cast<TWinControl*>(edtCodClie)
                                                               : static_cast<TWinControl*>(c_codprod));
    if (!pErro.empty())
        core::Msg_ErroForm(this, pErro, kEtiquetaNovo_Aviso);
    // The question is asked even after an error. Any answer other than yes keeps the list, so the
    // same labels can be printed again without entering them a second time.
    if (!core::Msg_Confirmacao(this, "Impressão ok?", kEtiquetaNovo_Pergunta))
        return;
    LimparCampos();
    cdsEtiquetas.EmptyTable();
    // The label images are dropped together with the list they were loaded for.
    Etiqueta_ImagensLimpar();
}

void TFrmEtiquetaDeCodigoDeBarras_Novo::btnImprimirClick(TObject*)
{
    TEtiquetaModelo modelo;
    if (!ImpressaoVerificar(modelo))
        return;
    const std::string porta = shell::vCfg_Porta_ImpressoraEtiqueta;
    // An index of -1, no option selected, becomes 0, the sale price.
    const auto preco = TEtiquetaPrecoEscolha(std::max(0, rgImpPreco->ItemIndex()));
    std::string erro;
    // Any exception while loading photos, building lines or printing becomes a text in erro, so
    // ImpressaoConcluir still runs and the list isn't lost.
    try {
        TACBrETQ etq;
        if (shell::DMMaster)
            CarregarFotosDosGrupos(shell::DMMaster->IBServer, etq, modelo, cdsEtiquetas, porta);
        TEtiquetaLinhasImpressas linhas;
        // Arranges the list rows into printed lines according to the model's labels per line and
        // the price choice; ImprimirModelo then works from these lines and not from the dataset.
        MontarLinhas(cdsEtiquetas, modelo.QtEtqPorLinha, preco, linhas);
        erro = ImprimirModelo(modelo, linhas,
                              EtiquetaImpressao_DaSessao(modelo.Id, modelo.LogoTexto, modelo.ParcelaQt, preco), porta);
    } catch (const std::exception& e) {
        erro = e.what();
    }
    ImpressaoConcluir(erro);
}

void TFrmEtiquetaDeCodigoDeBarras_Novo::btnImprimirA4Click(TObject*)
{
    TEtiquetaModelo modelo;
    // A model has to be chosen here too, although the A4 sheet below is built from the list alone.
    if (!ImpressaoVerificar(modelo))
        return;
    std::string erro;
    try {
        TFolhaEtiquetasA4 folha(nullptr);
        folha.Etiquetas() = EtiquetaImprimir_FolhaA4(cdsEtiquetas);
        // The lambda refers to the local folha, which exists only inside this block, so the
        // preview has to finish before the block ends.
        Etiqueta_RelatorioMostrar(this, [&folha] { folha.PreviewModal(); });
    } catch (const std::exception& e) {
        erro = e.what();
    }
    ImpressaoConcluir(erro);
}

} // namespace etiquetas
