// uFrmVendas_Conf.cpp
#include "vendas/uFrmVendas_Conf.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaMoldura.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTexto.h"
#include "core/uFrmMensagens.h"
#include "plataforma/vcl/Dialogs.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uParametros.h"
#include <cmath>
#include <vector>

namespace vendas {

std::string vPlacaConferencia;
TfrmVendas_Conf* frmVendas_Conf = nullptr;

namespace {

bool MesmaQuantidade(double a, double b)
{
    return std::fabs(a - b) < 0.00005;
}

bool Digito(Char c)
{
    return c >= u'0' && c <= u'9';
}

bool Letra(Char c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

std::string Quantidade(double pValor)
{
    return core::FormataFloatCasas(0, pValor, true);
}

} // namespace

// ---------------------------------------------------------------- scan rules

bool TConferencia::Tecla(Char& Key, std::string& pTexto)
{
    const bool aceita = Key == u'\b' || Key == u'\r' || Key == u'*' || Key == u',' || Key == u'.' || Digito(Key) ||
                        (m_letras && Letra(Key));
    if (!aceita) {
        Key = 0;
        return false;
    }
    if (pTexto.find('X') != std::string::npos)
        pTexto.clear();
    if (Key == u'*') {
        vQTDADE_CONF = core::TextoParaFloatPadrao(pTexto, 0);
        pTexto = "X";
        Key = 0;
        return false;
    }
    return true;
}

bool TConferencia::Codigo(TIBCQuery& pQuery, std::string& pEntrada, TConfLeitura& pResultado,
                          std::string& pMensagem)
{
    const int tamanho = core::TextoTamanho(pEntrada);
    const bool codigoDeBarras = tamanho >= 9 || (shell::vEmpresa.rfind("XW", 0) == 0 && tamanho == 6);
    if (!codigoDeBarras) {
        if (tamanho == 6)
            pEntrada = core::TextoCopia(pEntrada, 2, 5);
        return true;
    }
    std::string barras = pEntrada;
    // Label codes carry the barcode inside: 16 characters at 9-14, longer ones at 3-14.
    if (tamanho == 16)
        barras = core::TextoCopia(pEntrada, 9, 6);
    else if (tamanho >= 15)
        barras = core::TextoCopia(pEntrada, 3, 12);
    core::Sql_Abrir(pQuery, "select q.codprod, q.numero from qtda01 q where q.codbarra = :CodBarra",
                    {{"CodBarra", TValor(barras)}}, true);
    if (pQuery.RecordCount() == 0)
        core::Sql_Abrir(pQuery,
                        "select codprod, CODCLIE as numero, DEFEITO as codbarra from devi01 where DEFEITO = :CodBarra",
                        {{"CodBarra", TValor(barras)}}, true);
    if (pQuery.RecordCount() != 1) {
        pResultado = pQuery.RecordCount() == 0 ? TConfLeitura::CodigoNaoEncontrado : TConfLeitura::CodigoRepetido;
        pMensagem = pQuery.RecordCount() == 0 ? "Codigo de Barras não foi encontrado"
                                              : "Existe mais de um produto com esse código de barras";
        pQuery.Close();
        return false;
    }
    pEntrada = pQuery.FieldByName("codprod").AsString() + pQuery.FieldByName("numero").AsString();
    pQuery.Close();
    return true;
}

TConfLeitura TConferencia::Ler(TIBCQuery& pQuery, const std::string& pEntrada, const std::string& pTipo,
                               std::string& pMensagem)
{
    pMensagem.clear();
    // A quantity prefix alone is no entry.
    if (pEntrada.empty() || pEntrada == "X")
        return TConfLeitura::Nada;
    std::string entrada = pEntrada;
    TConfLeitura resultado = TConfLeitura::Nada;
    if (!Codigo(pQuery, entrada, resultado, pMensagem))
        return resultado;
    if (shell::vPar_GRADE_UNICA && core::TextoTamanho(entrada) <= 5)
        entrada += "001";
    const int tamanho = core::TextoTamanho(entrada);
    const std::string numero = core::TextoCopia(entrada, std::max(tamanho - 2, 1), 3);
    const std::string codProd = core::ZerosEsquerda(core::TextoCopia(entrada, 1, std::max(tamanho - 3, 0)), 5);
    const double qt = vQTDADE_CONF == 0 ? 1 : vQTDADE_CONF;

    // The lines of that product, grade and kind; the scan counts on the first that has room for it.
    int primeira = 0, livre = 0;
    m_itens.DisableControls();
    for (m_itens.First(); !m_itens.Eof(); m_itens.Next()) {
        if (m_itens.FieldByName("CODPROD").AsString() != codProd || m_itens.FieldByName("NUMERO").AsString() != numero ||
            m_itens.FieldByName("TIPO").AsString() != pTipo)
            continue;
        if (!primeira)
            primeira = m_itens.RecNo();
        const double conf = m_itens.FieldByName("QTDADE_CONF").AsFloat() + qt;
        if (conf <= m_itens.FieldByName("QTDADE").AsFloat() + 0.00005) {
            livre = m_itens.RecNo();
            break;
        }
    }
    m_itens.EnableControls();
    if (!primeira) {
        pMensagem = "não foi possível localizar o produto (" + codProd + numero +
                    "),\r\no produto pode não está nessa movimentação de venda\r\nou o tipo informado incorreto.\r\n"
                    "\r\nVerifique!";
        vQTDADE_CONF = 1;
        m_itens.First();
        return TConfLeitura::ItemNaoEncontrado;
    }
    if (!livre) {
        m_itens.RecNo(primeira);
        pMensagem = "Contagem de conferência não confere para esse produto\r\nvendido      = " +
                    Quantidade(m_itens.FieldByName("QTDADE").AsFloat()) + "\r\nconferido    = " +
                    Quantidade(m_itens.FieldByName("QTDADE_CONF").AsFloat() + qt);
        vQTDADE_CONF = 1;
        m_itens.First();
        return TConfLeitura::ContagemNaoConfere;
    }
    m_itens.RecNo(livre);
    m_itens.Edit();
    m_itens.FieldByName("QTDADE_CONF").AsFloat(m_itens.FieldByName("QTDADE_CONF").AsFloat() + qt);
    m_itens.Post();
    m_itens.First();
    return TConfLeitura::Contado;
}

bool TConferencia::Completa()
{
    for (int i = 0; i < m_itens.RecordCount(); ++i) {
        const int qt = m_itens.FieldByName("QTDADE").Index(), conf = m_itens.FieldByName("QTDADE_CONF").Index();
        if (!MesmaQuantidade(m_itens.ValorNaLinha(i, qt).AsFloat(), m_itens.ValorNaLinha(i, conf).AsFloat()))
            return false;
    }
    return true;
}

void TConferencia::Limpar()
{
    m_itens.DisableControls();
    for (m_itens.First(); !m_itens.Eof(); m_itens.Next()) {
        m_itens.Edit();
        m_itens.FieldByName("QTDADE_CONF").AsFloat(0);
        m_itens.Post();
    }
    m_itens.EnableControls();
    m_itens.First();
    vQTDADE_CONF = 0;
}

void TConferencia::Cores(bool pCompleta, const std::string& pTipo, TColor& pFundo, TColor& pFonte)
{
    const bool devolvido = pTipo == "5";
    if (pCompleta) {
        pFonte = devolvido ? clRed : clBlack;
        return;
    }
    pFundo = devolvido ? clRed : clYellow;
    pFonte = devolvido ? clYellow : clRed;
}

void Conferencia_EditTecla(TConferencia& pConferencia, TEdit* pEdit, Char& Key)
{
    std::string texto = pEdit->Text();
    pConferencia.Tecla(Key, texto);
    if (texto != pEdit->Text()) {
        pEdit->Text(texto);
        pEdit->SelStart(int(texto.size()));
    }
}

TConfLeitura Conferencia_EditLer(TConferencia& pConferencia, TEdit* pEdit, Word& Key)
{
    if (Key != VK_RETURN && Key != VK_F5) {
        if (pEdit->CanFocus())
            pEdit->SetFocus();
        return TConfLeitura::Nada;
    }
    const std::string tipo = Key == VK_F5 ? "5" : "1";
    Key = 0;
    std::string mensagem;
    const TConfLeitura r = pConferencia.Ler(shell::DMMaster->Consulta, pEdit->Text(), tipo, mensagem);
    switch (r) {
    case TConfLeitura::Nada:
        break;
    case TConfLeitura::CodigoNaoEncontrado:
    case TConfLeitura::CodigoRepetido:
        core::CaixaDoSistema(mensagem, "Erro", MB_OK | MB_ICONERROR);
        break;
    case TConfLeitura::ItemNaoEncontrado:
    case TConfLeitura::ContagemNaoConfere:
        pEdit->Clear();
        core::Msg_Erro(mensagem, core::cCaixaPadrao);
        break;
    case TConfLeitura::Contado:
        pEdit->Clear();
        if (pEdit->CanFocus())
            pEdit->SetFocus();
        break;
    }
    return r;
}

// ---------------------------------------------------------------- form

namespace {

struct TCampoCabecalho {
    const char* titulo;
    TLabel* TfrmVendas_Conf::*valor;
    int esquerda;
};

} // namespace

TfrmVendas_Conf::TfrmVendas_Conf(TComponent* AOwner) : TForm(AOwner)
{
    Name("frmVendas_Conf");
    Caption("Placa de conferencia");
    Position(poScreenCenter);
    ClientWidth(760);
    ClientHeight(520);
    Qry_ConsultaMovi01.Name("Qry_ConsultaMovi01");
    QryPedi01.Name("QryPedi01");
    Client_ConsultaMovi01.Name("Client_ConsultaMovi01");

    Notebook1 = new TNotebook(this);
    Notebook1->Parent(this);
    Notebook1->Name("Notebook1");
    Notebook1->Align(alClient);
    Notebook1->Pages().Add("Conferencia");  // after the notebook's own page "Default"

    // Entry page.
    TPage* entrada = Notebook1->Page(0);
    lblNota = core::Controle_NaTela<TLabel>(entrada, 40, 30, 680, 150);
    lblNota->Name("lblNota");
    lblNota->Caption("Esse módulo destina-se apenas as conferências de \r\n"
                     "vendas, para utilização deste deverá inicialmente passar \r\n"
                     "o leitor ou digitar o código da placa abrirá a venda onde \r\n"
                     "será conferida a venda apois conferida confirme.\r\n"
                     "\r\n"
                     "Só sera conferido apenas as vendas, não será conferido \r\n"
                     "as trocas");
    lblOperadorTitulo = core::Controle_NaTela<TLabel>(entrada, 40, 220, 300, 20);
    lblOperadorTitulo->Caption("Placa de conferência / código do usuário");
    edOperador = core::Controle_NaTela<TEdit>(entrada, 40, 244, 200, 28);
    edOperador->Name("edOperador");
    edOperador->MaxLength(8);
    edOperador->PasswordChar(u'*');

    // Check page.
    TPage* pagina = Notebook1->Page(1);
    pnlCabecalho = new TPanel(pagina);
    pnlCabecalho->Parent(pagina);
    pnlCabecalho->Name("pnlCabecalho");
    pnlCabecalho->Align(alTop);
    pnlCabecalho->Height(84);
    pnlCabecalho->Caption("");
    const TCampoCabecalho campos[] = {
        {"Vendedor", &TfrmVendas_Conf::lblVendedor, 8},  {"Vlr. Bruto", &TfrmVendas_Conf::lblBruto, 116},
        {"Desconto", &TfrmVendas_Conf::lblDesconto, 224}, {"Data", &TfrmVendas_Conf::lblData, 332},
        {"Pedido", &TfrmVendas_Conf::lblPedido, 440},     {"Cliente", &TfrmVendas_Conf::lblCliente, 548},
        {"Loja", &TfrmVendas_Conf::lblLoja, 656},
    };
    for (const TCampoCabecalho& c : campos) {
        core::Controle_NaTela<TLabel>(pnlCabecalho, c.esquerda, 4, 100, 16)->Caption(c.titulo);
        TLabel* valor = core::Controle_NaTela<TLabel>(pnlCabecalho, c.esquerda, 20, 100, 18);
        valor->Caption("");
        this->*c.valor = valor;
    }
    lblOperador = core::Controle_NaTela<TLabel>(pnlCabecalho, 8, 44, 360, 18);
    lblOperador->Name("lblOperador");
    lblOperador->Caption("");
    Lbl_Placa = core::Controle_NaTela<TLabel>(pnlCabecalho, 380, 44, 360, 18);
    Lbl_Placa->Name("Lbl_Placa");
    Lbl_Placa->Caption("");

    pnlProduto = new TPanel(pagina);
    pnlProduto->Parent(pagina);
    pnlProduto->Name("pnlProduto");
    pnlProduto->Align(alTop);
    pnlProduto->Height(44);
    pnlProduto->Caption("");
    lblProduto = core::Controle_NaTela<TLabel>(pnlProduto, 8, 12, 120, 18);
    lblProduto->Caption("Produto:");
    edProduto = core::Controle_NaTela<TEdit>(pnlProduto, 130, 8, 300, 28);
    edProduto->Name("edProduto");

    pnlBotoes = new TPanel(pagina);
    pnlBotoes->Parent(pagina);
    pnlBotoes->Name("pnlBotoes");
    pnlBotoes->Align(alBottom);
    pnlBotoes->Height(40);
    pnlBotoes->Caption("");
    btn_voltar = core::Controle_NaTela<TButton>(pnlBotoes, 8, 6, 100, 28);
    btn_voltar->Name("btn_voltar");
    btn_voltar->Caption("&Voltar");
    Btn_Limpar = core::Controle_NaTela<TButton>(pnlBotoes, 116, 6, 100, 28);
    Btn_Limpar->Name("Btn_Limpar");
    Btn_Limpar->Caption("&Limpar");

    pnlGrade = new TPanel(pagina);
    pnlGrade->Parent(pagina);
    pnlGrade->Name("pnlGrade");
    pnlGrade->Align(alClient);
    pnlGrade->Caption("");
    DBGrid1 = new TDBGrid(pnlGrade);
    DBGrid1->Parent(pnlGrade);
    DBGrid1->Name("DBGrid1");
    DBGrid1->Align(alClient);
    DBGrid1->ReadOnly(true);
    DBGrid1->Options(dgTitles | dgIndicator | dgColLines | dgRowLines | dgRowSelect);
    const struct {
        const char* campo;
        const char* titulo;
        int largura;
    } colunas[] = {{"CODPROD_NUM", "Código", 80}, {"DESCR", "Descrição", 330}, {"QTDADE", "Qtdade", 80},
                   {"QTDADE_CONF", "Conferido", 80}, {"TIPO", "Tipo", 40}};
    for (const auto& c : colunas)
        core::DBGrid_AdicionaColuna(DBGrid1, c.campo, c.titulo, c.largura, true);

    // Completion panel, over the entry page.
    Pnl_UltimoPedConferido = new TPanel(this);
    Pnl_UltimoPedConferido->Parent(this);
    Pnl_UltimoPedConferido->Name("Pnl_UltimoPedConferido");
    Pnl_UltimoPedConferido->SetBounds(200, 300, 360, 140);
    Pnl_UltimoPedConferido->Caption("");
    lblPlacaConferidaTitulo = core::Controle_NaTela<TLabel>(Pnl_UltimoPedConferido, 8, 6, 300, 18);
    lblPlacaConferidaTitulo->Caption("Placa conferida");
    SpeedButton2 = core::Controle_NaTela<TSpeedButton>(Pnl_UltimoPedConferido, 330, 4, 24, 22);
    SpeedButton2->Name("SpeedButton2");
    SpeedButton2->Caption("X");
    lblUltimoPedConferido = core::Controle_NaTela<TLabel>(Pnl_UltimoPedConferido, 8, 34, 340, 60);
    lblUltimoPedConferido->Name("lblUltimoPedConferido");
    lblUltimoPedConferido->Caption("");
    SpeedButton1 = core::Controle_NaTela<TSpeedButton>(Pnl_UltimoPedConferido, 140, 104, 80, 28);
    SpeedButton1->Name("SpeedButton1");
    SpeedButton1->Caption("OK");
    Pnl_UltimoPedConferido->Visible(false);

    m_modelo = std::make_unique<TDataSetModel>(&Client_ConsultaMovi01);
    DBGrid1->Modelo(m_modelo.get());
    DBGrid1->AoMudarLinha = [this](int linha) {
        if (Client_ConsultaMovi01.Active())
            m_modelo->IrParaLinha(linha);
    };
    DBGrid1->OnCoresCelula = [this](TObject*, int linha, TColumn*, TGridDrawState, TColor& fundo, TColor& fonte) {
        if (!Client_ConsultaMovi01.Active() || linha < 0 || linha >= Client_ConsultaMovi01.RecordCount())
            return;
        const auto valor = [&](const char* campo) {
            return Client_ConsultaMovi01.ValorNaLinha(linha, Client_ConsultaMovi01.FieldByName(campo).Index());
        };
        TConferencia::Cores(MesmaQuantidade(valor("QTDADE").AsFloat(), valor("QTDADE_CONF").AsFloat()),
                            valor("TIPO").AsString(), fundo, fonte);
    };

    OnShow = [this](TObject* s) { FormShow(s); };
    edOperador->OnKeyPress = [this](TObject* s, Char& k) { edOperadorKeyPress(s, k); };
    edProduto->OnKeyPress = [this](TObject* s, Char& k) { edProdutoKeyPress(s, k); };
    edProduto->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { edProdutoKeyDown(s, k, sh); };
    DBGrid1->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { DBGrid1KeyDown(s, k, sh); };
    btn_voltar->OnClick = [this](TObject* s) { btn_voltarClick(s); };
    Btn_Limpar->OnClick = [this](TObject* s) { Btn_LimparClick(s); };
    SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
    SpeedButton2->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
}

TfrmVendas_Conf::~TfrmVendas_Conf()
{
    DBGrid1->Modelo(nullptr);
    if (frmVendas_Conf == this)
        frmVendas_Conf = nullptr;
}

void TfrmVendas_Conf::FormShow(TObject*)
{
    Pnl_UltimoPedConferido->Visible(false);
    Notebook1->ActivePage("Default");
    edOperador->SetFocus();
}

void TfrmVendas_Conf::edOperadorKeyPress(TObject*, Char& Key)
{
    if (Key == u'\x1b') {
        Key = 0;
        return;
    }
    if (Key != u'\r')
        return;
    Key = 0;
    const std::string entrada = edOperador->Text();
    if (entrada.empty()) {
        core::Msg_Informacao("favor informar o código do usuário!", core::cCaixaPadrao);
        edOperador->SetFocus();
        return;
    }
    if (shell::vCfg_CONF_PLACA_VENDA) {
        if (core::TextoTamanho(entrada) <= 5) {
            core::Msg_Informacao("Deve-se informar um numero de placa, válido!", core::cCaixaPadrao);
            edOperador->Clear();
            return;
        }
        vPlacaConferencia = core::ZerosEsquerda(entrada, 8);
        TIBCQuery& q = shell::DMMaster->Consulta;
        core::Sql_Abrir(q, " select pedido from  pedi01_conf where placa_conf = :placa_conf",
                        {{"placa_conf", TValor(vPlacaConferencia)}}, true);
        if (q.IsEmpty()) {
            q.Close();
            core::Msg_Informacao("Essa placa de conferencia não tem venda associada, verifique com o caixa!",
                                 core::cCaixaPadrao);
            edOperador->Clear();
            edOperador->SetFocus();
            return;
        }
        const std::string pedido = q.FieldByName("pedido").AsString();
        q.Close();
        Venda_Carregar(pedido);
        // The first two characters of the tag are the checker's user code.
        edOperador->Text(core::TextoCopia(vPlacaConferencia, 1, 2));
    }
    if (!Pesquisar_Operador()) {
        core::Msg_Informacao("Código do usuário inválido!", core::cCaixaPadrao);
        edOperador->Clear();
        edOperador->SetFocus();
        return;
    }
    Lbl_Placa->Caption(vPlacaConferencia.empty() ? std::string() : "Placa de conferência: " + vPlacaConferencia);
    Notebook1->ActivePage("Conferencia");
    edProduto->SetFocus();
}

bool TfrmVendas_Conf::Pesquisar_Operador()
{
    const std::string codigo = edOperador->Text();
    // The code is a number; anything else names no user (and must not reach the integer column).
    if (!core::SomenteNumeros(codigo) || codigo.size() > 9)
        return false;
    TIBCQuery& q = shell::DMMaster->Consulta;
    core::Sql_Abrir(q, "select usuario.nome from usuario where usuario.Codigo = :Codigo",
                    {{"Codigo", TValor(std::stoi(codigo))}}, true);
    const bool achou = !q.IsEmpty();
    if (achou)
        lblOperador->Caption(q.FieldByName("nome").AsString());
    q.Close();
    return achou;
}

void TfrmVendas_Conf::Venda_Carregar(const std::string& pPedido)
{
    Qry_ConsultaMovi01.Conexao(&shell::DMMaster->IBServer);
    QryPedi01.Conexao(&shell::DMMaster->IBServer);
    core::Sql_Abrir(QryPedi01, "select * from PEDI01 where PEDIDO = :PEDIDO", {{"PEDIDO", TValor(pPedido)}}, true);
    const struct {
        TLabel* rotulo;
        const char* campo;
    } cabecalho[] = {{lblVendedor, "VENDEDOR"}, {lblBruto, "BRUTO"}, {lblDesconto, "DESCONTO"}, {lblData, "DATA"},
                     {lblPedido, "PEDIDO"},     {lblCliente, "CODFORN"}, {lblLoja, "LOJA"}};
    for (const auto& c : cabecalho)
        c.rotulo->Caption(QryPedi01.IsEmpty() ? std::string() : QryPedi01.FieldByName(c.campo).DisplayText());

    core::Sql_Abrir(Qry_ConsultaMovi01,
                    "select m.*, p.descr, cast(0 as double precision) as qtdade_conf from Movi01 m\r\n"
                    "inner join prod01 p on (p.codprod = m.codprod)\r\n"
                    "where m.PEDIDO = :PEDIDO and m.tipo in ('1', '5')",
                    {{"PEDIDO", TValor(pPedido)}}, true);
    Client_ConsultaMovi01.Close();
    Client_ConsultaMovi01.FieldDefs().Clear();
    for (int i = 0; i < Qry_ConsultaMovi01.FieldCount(); ++i) {
        TField& f = Qry_ConsultaMovi01.Fields(i);
        Client_ConsultaMovi01.AddField(f.FieldName(), f.DataType(), f.Size());
    }
    Client_ConsultaMovi01.AddField("CODPROD_NUM", ftString, 8);
    Client_ConsultaMovi01.CreateDataSet();
    Client_ConsultaMovi01.AcrescentarDe(Qry_ConsultaMovi01);
    Qry_ConsultaMovi01.Close();
    Client_ConsultaMovi01CalcFields();
    Client_ConsultaMovi01.First();
}

void TfrmVendas_Conf::Client_ConsultaMovi01CalcFields()
{
    TClientDataSet& c = Client_ConsultaMovi01;
    c.DisableControls();
    for (c.First(); !c.Eof(); c.Next()) {
        c.Edit();
        c.FieldByName("CODPROD_NUM").AsString(c.FieldByName("CODPROD").AsString() + c.FieldByName("NUMERO").AsString());
        c.Post();
    }
    c.EnableControls();
}

void TfrmVendas_Conf::edProdutoKeyPress(TObject*, Char& Key)
{
    Conferencia_EditTecla(Conferencia, edProduto, Key);
}

void TfrmVendas_Conf::edProdutoKeyDown(TObject*, Word& Key, TShiftState)
{
    if (!Client_ConsultaMovi01.Active() && (Key == VK_RETURN || Key == VK_F5)) {
        Key = 0;
        return;
    }
    if (Conferencia_EditLer(Conferencia, edProduto, Key) != TConfLeitura::Contado)
        return;
    if (Conferencia.Completa())
        Conferencia_Concluir();
    Conferencia.vQTDADE_CONF = 0;
}

void TfrmVendas_Conf::Conferencia_Concluir()
{
    const std::string placa = vPlacaConferencia;
    core::Sql_Executar(shell::DMMaster->Consulta, "delete from  pedi01_conf where placa_conf = :placa_conf",
                       {{"placa_conf", TValor(placa)}}, false, false);
    btn_voltarClick(btn_voltar);
    lblUltimoPedConferido->Caption("Verificação da placa\r\n\"" + placa + "\"\r\nfoi concluída!");
    Pnl_UltimoPedConferido->Visible(true);
    Pnl_UltimoPedConferido->BringToFront();
}

void TfrmVendas_Conf::btn_voltarClick(TObject*)
{
    QryPedi01.Close();
    Client_ConsultaMovi01.Close();
    Pnl_UltimoPedConferido->Visible(false);
    edOperador->Clear();
    lblOperador->Caption("");
    Conferencia.vQTDADE_CONF = 0;
    Notebook1->ActivePage("Default");
    if (edOperador->CanFocus())
        edOperador->SetFocus();
}

void TfrmVendas_Conf::Btn_LimparClick(TObject*)
{
    if (Client_ConsultaMovi01.Active())
        Conferencia.Limpar();
    Conferencia.vQTDADE_CONF = 0;
    if (edProduto->CanFocus())
        edProduto->SetFocus();
}

void TfrmVendas_Conf::SpeedButton1Click(TObject*)
{
    Pnl_UltimoPedConferido->Visible(false);
}

void TfrmVendas_Conf::DBGrid1KeyDown(TObject*, Word& Key, TShiftState Shift)
{
    if (Key == VK_DELETE && Shift.Contains(ssCtrl))
        Key = 0;
}

} // namespace vendas
