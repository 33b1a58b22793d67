// uFrmEtiquetaDeCodigoDeBarras.cpp
#include "etiquetas/uFrmEtiquetaDeCodigoDeBarras.h"
#include "core/biblioteca.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaRelatorios.h"
#include "core/bibliotecaTeclas.h"
#include "core/bibliotecaTexto.h"
#include "core/uBibliotecaImagens.h"
#include "estado/EmpresaPerfil.h"
#include "etiquetas/EtiquetaEscolherProduto.h"
#include "etiquetas/uFrmRetiquetaFoto.h"
#include "plataforma/dispositivos/ImpressoraRecibo.h"
#include "plataforma/dispositivos/PortaImpressora.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Teclas.h"
#include "plataforma/windows/Registro.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include <cctype>

namespace etiquetas {

TfrmEtiquetaDeCodigoDeBarras* frmEtiquetaDeCodigoDeBarras = nullptr;

using estado::Empresa_Perfil;
using estado::Empresa_PerfilEntre;

TEtiquetaAntigaCodigo EtiquetaAntiga_Codigo(const std::string& pTexto)
{
    if (core::TextoTamanho(pTexto) <= 5)
        return {core::ZerosEsquerda(pTexto, 5), ""};
    const std::string t = core::ZerosEsquerda(pTexto, 8);
    const int n = core::TextoTamanho(t);
    return {core::TextoCopia(t, 1, n - 3), core::TextoCopia(t, n - 2, 3)};
}

bool EtiquetaAntiga_Localizar(TIBCConnection& pBanco, const std::string& pCodigo, const std::string& pNumero,
                              TEtiquetaAntigaProduto& pProduto)
{
    pProduto = {};
    core::TSqlParametros par{{"CODPROD", TValor(pCodigo)}};
    std::string sql =
        "select p.CODPROD, p.DESCR, p.REFE, p.COD_COR, c.NOME_COR, p.COD_ARTIGO, a.DESCR as DESCR_ARTIGO, p.GRUPO, "
        "g.TITULO, q.NUMERO, q.CODBARRA, p.VENDA, p.VENDA2, p.PROMOCAO, p.INIPROM, p.FIMPROM\r\n"
        "from PROD01 p\r\n"
        "join GRUP01 g on g.GRUPO = p.GRUPO\r\n"
        "join QTDA01 q on q.CODPROD = p.CODPROD\r\n"
        "left join PROD01_COR c on c.COD_COR = p.COD_COR\r\n"
        "left join PROD01_ARTIGO a on a.COD_ARTIGO = p.COD_ARTIGO\r\n"
        "where q.CODPROD = :CODPROD\r\n";
    if (!pNumero.empty()) {
        sql += "  and q.NUMERO = :NUMERO\r\n";
        par.push_back({"NUMERO", TValor(pNumero)});
    }
    // The grade number last, so that "the first row" is the same every time.
    sql += "order by p.DESCR, p.CODPROD, q.NUMERO";
    TIBCQuery q(pBanco);
    if (!core::Sql_Abrir(q, sql, par, true))
        return false;
    if (q.Eof())
        return true;
    auto t = [&q](const char* c) { return q.FieldByName(c).AsString(); };
    pProduto.Achou = true;
    pProduto.CodProd = t("CODPROD");
    pProduto.Descricao = t("DESCR");
    pProduto.Referencia = t("REFE");
    pProduto.NomeCor = t("NOME_COR");
    pProduto.Artigo = t("DESCR_ARTIGO");
    pProduto.Grupo = t("TITULO");
    pProduto.Numero = t("NUMERO");
    pProduto.CodBarras = t("CODBARRA");
    pProduto.Venda = q.FieldByName("VENDA").AsCurrency();
    pProduto.Promocao = q.FieldByName("PROMOCAO").AsCurrency();
    pProduto.IniProm = q.FieldByName("INIPROM").IsNull() ? 0 : q.FieldByName("INIPROM").AsDateTime();
    pProduto.FimProm = q.FieldByName("FIMPROM").IsNull() ? 0 : q.FieldByName("FIMPROM").AsDateTime();
    return true;
}

TEtiquetaAntigaPromocao EtiquetaAntiga_Promocao(const TEtiquetaAntigaProduto& pProduto, TDateTime pDataHoje,
                                                TEtiquetaAntigaPreco pPreco)
{
    const int hoje = int(pDataHoje);
    TEtiquetaAntigaPromocao r;
    r.Promocao = pProduto.Promocao;
    r.Preco = pPreco;
    const bool temIni = pProduto.IniProm != 0, temFim = pProduto.FimProm != 0;
    r.Ativa = pProduto.Promocao > Currency(0) && (!temIni || int(pProduto.IniProm) <= hoje) && temFim &&
              int(pProduto.FimProm) >= hoje;
    if (r.Ativa) {
        if (temIni)
            r.Rotulo = "Promoção de:\n\r" + core::Data_Texto(pProduto.IniProm) + " a " +
                       core::Data_Texto(pProduto.FimProm);
        if (pPreco == TEtiquetaAntigaPreco::Venda)
            r.Preco = TEtiquetaAntigaPreco::Promocao;
    } else {
        if (!temFim || int(pProduto.FimProm) < hoje)
            r.Promocao = pProduto.Venda;
        if (pPreco == TEtiquetaAntigaPreco::Promocao)
            r.Preco = TEtiquetaAntigaPreco::Venda;
    }
    return r;
}

bool EtiquetaAntiga_Quantidade(const std::string& pTexto, int& pQuantidade)
{
    pQuantidade = 0;
    return TryStrToInt(Trim(pTexto), pQuantidade);
}

bool EtiquetaAntiga_CnpjNaLista(char pLista, const std::string& pCnpj)
{
    auto digitos = [](const std::string& s) {
        std::string d;
        for (unsigned char c : s)
            if (std::isdigit(c))
                d += char(c);
        return d;
    };
    const std::string cnpj = digitos(pCnpj);
    if (cnpj.empty())
        return false;
    const std::string lista = Registro_EstacaoTexto(std::string("EtiquetaCnpjLista") + pLista, "");
    size_t inicio = 0;
    while (inicio <= lista.size()) {
        size_t fim = lista.find(';', inicio);
        if (fim == std::string::npos)
            fim = lista.size();
        if (digitos(lista.substr(inicio, fim - inicio)) == cnpj)
            return true;
        inicio = fim + 1;
    }
    return false;
}

TEtiquetaAntigaPlano EtiquetaAntiga_Plano(const std::string& pPerfil, const std::string& pNomeEmpresa,
                                          const std::string& pCnpj, TEtiquetaAntigaImpressora pImpressora,
                                          int pQuantidade)
{
    using L = TEtiquetaAntigaLayout;
    TEtiquetaAntigaPlano p;
    p.Quantidade = pQuantidade;
    const bool zivra = pNomeEmpresa.rfind("ZIVRA", 0) == 0;
    const bool argox = pImpressora == TEtiquetaAntigaImpressora::Argox;
    if ((argox && pPerfil == "KWQ") || zivra || pPerfil == "VQZ") {
        p.Layouts = {L::Argox};
        p.CodigoEGrade = false;
        p.Fim = TEtiquetaAntigaFim::Limpar;
        return p;
    }
    if (pPerfil == "ZKX" && pNomeEmpresa.find("ZOFRE") != std::string::npos) {
        p.Layouts = {L::Zofre};
        p.CodigoEGrade = false;
        p.Fim = TEtiquetaAntigaFim::Limpar;
        return p;
    }
    const bool listaB = EtiquetaAntiga_CnpjNaLista('B', pCnpj);
    if (listaB || pPerfil == "QGX")
        p.Quantidade = EtiquetaAntiga_Dividir(pQuantidade, 3);
    else if (!(pPerfil == "ZWJ" || pPerfil == "ZGQ" || pPerfil == "QZX" || pPerfil == "QEZ" || pPerfil == "XW " ||
               pPerfil == "XW." || pPerfil == "QUV"))
        p.Quantidade = EtiquetaAntiga_Dividir(pQuantidade, 2);
    if (pPerfil == "QUV" || pPerfil == "QZX") {
        p.Layouts = {pPerfil == "QUV" ? L::Quvi : L::QZX};
        p.Fim = TEtiquetaAntigaFim::FocoNumeroOuQtde;
        return p;
    }
    if (pPerfil == "ZWJ")
        p.Layouts.push_back(L::ZWJ);
    if (pPerfil == "XW." || pPerfil == "XW ") {
        p.Layouts.push_back(pPerfil == "XW." ? L::XWPonto : L::XWEspaco);
        p.Fim = TEtiquetaAntigaFim::Limpar;
        return p;
    }
    if (pPerfil == "QEZ") {
        p.Layouts.push_back(L::QEZ);
        p.Fim = TEtiquetaAntigaFim::LimparFocoCodigo;
        return p;
    }
    if (pPerfil == "GKQ")
        p.Layouts.push_back(L::GKQ);
    if (pPerfil == "XHQ")
        p.Layouts.push_back(L::XHQ);
    if (EtiquetaAntiga_CnpjNaLista('A', pCnpj))
        p.Layouts.push_back(L::ListaA);
    if (pPerfil == "ZGQ") {
        if (argox) {
            p.Layouts.push_back(L::Argox);
            p.Fim = TEtiquetaAntigaFim::Limpar;  // the Argox layout clears the edits itself
            return p;
        }
        p.Layouts.push_back(L::ZGQ);
    }
    if (listaB || pPerfil == "QGX") {
        if (argox) {
            p.Layouts.push_back(L::Argox);
            p.Fim = TEtiquetaAntigaFim::Limpar;  // the Argox layout clears the edits itself
            return p;
        }
        p.Layouts.push_back(L::TresAcross);
    }
    if (EtiquetaAntiga_CnpjNaLista('C', pCnpj))
        p.Layouts.push_back(L::ListaC);
    if (pPerfil == "-JX")
        p.Layouts.push_back(L::Geral);
    return p;
}

std::string EtiquetaAntiga_Bytes(const TEtiquetaAntigaPlano& pPlano, const TEtiquetaAntigaDados& pDados)
{
    if (pPlano.Layouts.empty())
        return "";
    if (!EtiquetaAntiga_Layout)
        throw EImpressoraRecibo("Os modelos de etiqueta desta impressora não estão disponíveis.");
    std::string bytes;
    for (TEtiquetaAntigaLayout l : pPlano.Layouts)
        bytes += EtiquetaAntiga_Layout(l, pDados);
    return bytes;
}

void EtiquetaAntiga_Escrever(const std::string& pPorta, const std::string& pBytes)
{
    if (pBytes.empty())
        return;
    std::unique_ptr<TPortaImpressora> porta = PortaImpressora_Abrir(pPorta, 9600);
    porta->Escrever(pBytes);
}

bool EtiquetaFoto_Adicionar(TVirtualTable& pLista, const TEtiquetaFotoLinha& pLinha)
{
    for (pLista.First(); !pLista.Eof(); pLista.Next())
        if (pLista.FieldByName("CODIGO").AsString() == pLinha.Codigo &&
            pLista.FieldByName("NUMERO").AsString() == pLinha.Numero)
            return false;
    pLista.Append();
    pLista.FieldByName("CODIGO").AsString(pLinha.Codigo);
    pLista.FieldByName("DESCRICAO").AsString(pLinha.Descricao);
    pLista.FieldByName("REFE").AsString(pLinha.Refe);
    pLista.FieldByName("NUMERO").AsString(pLinha.Numero);
    pLista.FieldByName("COR").AsString(pLinha.Cor);
    pLista.FieldByName("QUANT").AsInteger(pLinha.Quant);
    pLista.Post();
    return true;
}

void EtiquetaFoto_Reconstruir(TVirtualTable& pLista, TVirtualTable& pProdutos)
{
    pProdutos.EmptyTable();
    for (pLista.First(); !pLista.Eof(); pLista.Next()) {
        const std::string codigo = pLista.FieldByName("CODIGO").AsString();
        const std::string numero = pLista.FieldByName("NUMERO").AsString();
        for (int i = 0; i < pLista.FieldByName("QUANT").AsInteger(); ++i) {
            pProdutos.Append();
            pProdutos.FieldByName("CODPROD").AsString(codigo);
            pProdutos.FieldByName("DESCRICAO").AsString(pLista.FieldByName("DESCRICAO").AsString());
            pProdutos.FieldByName("REFERENCIA").AsString(pLista.FieldByName("REFE").AsString());
            pProdutos.FieldByName("TAMANHO").AsString(numero);
            pProdutos.FieldByName("BARRAS").AsString(codigo + numero);
            pProdutos.FieldByName("COR").AsString(pLista.FieldByName("COR").AsString());
            pProdutos.FieldByName("FOTO").AsString(EtiquetaFoto_Arquivo(codigo));
            pProdutos.Post();
        }
    }
}

void EtiquetaFoto_Excluir(TVirtualTable& pLista, TVirtualTable& pProdutos)
{
    if (pLista.IsEmpty())
        return;
    // Only this code and grade: another grade of the same description keeps its labels.
    const std::string barras = pLista.FieldByName("CODIGO").AsString() + pLista.FieldByName("NUMERO").AsString();
    pProdutos.First();
    while (!pProdutos.Eof())
        if (pProdutos.FieldByName("BARRAS").AsString() == barras)
            pProdutos.Delete();
        else
            pProdutos.Next();
    pLista.Delete();
}

// ---- The screen.

namespace {

constexpr const char* EtiquetaAntiga_ItemFoto = "Etiqueta com Foto (necessita de drivers)";

TEdit* EtiquetaAntiga_Edit(TWinControl* pPai, const char* pNome, const char* pRotulo, int x, int y, int w,
                           bool pSoLeitura, TLabel** pLabel = nullptr)
{
    TLabel* l = core::Controle_NaTela<TLabel>(pPai, x, y, w, 16);
    l->Caption(pRotulo);
    if (pLabel)
        *pLabel = l;
    TEdit* e = core::Controle_Nomeado<TEdit>(pPai, pNome, x, y + 16, w, 21);
    e->ReadOnly(pSoLeitura);
    if (pSoLeitura)
        e->TabStop(false);
    return e;
}

// The code and quantity edits take only backspace, Enter, "*", "," and digits (Esc still closes the screen);
// true for an Enter, which is taken.
bool EtiquetaAntiga_Enter(Char& Key)
{
    const bool aceita = Key == core::TECLA_BACKSPACE || Key == core::TECLA_ENTER || Key == Char('*') ||
                        Key == Char(',') || (Key >= Char('0') && Key <= Char('9'));
    if (!aceita) {
        if (Key != Char(VK_ESCAPE))
            Key = core::TECLA_NULA;
        return false;
    }
    if (Key != core::TECLA_ENTER)
        return false;
    Key = core::TECLA_NULA;
    return true;
}

} // namespace

TfrmEtiquetaDeCodigoDeBarras::TfrmEtiquetaDeCodigoDeBarras(TComponent* AOwner) : TForm(AOwner)
{
    Name("frmEtiquetaDeCodigoDeBarras");
    Caption("Etiquetas de código de barras.");
    Position(poScreenCenter);
    ClientWidth(599);
    ClientHeight(530);
    vtTemp.CriarComCampos({{"CODIGO", ftString, 20},
                           {"DESCRICAO", ftString, 80},
                           {"REFE", ftString, 50},
                           {"NUMERO", ftString, 3},
                           {"COR", ftString, 50},
                           {"QUANT", ftInteger}});

    c_codprod = EtiquetaAntiga_Edit(this, "c_codprod", "&Código:", 8, 8, 90, false);
    c_codprod->MaxLength(8);
    c_descr = EtiquetaAntiga_Edit(this, "c_descr", "Descrição:", 106, 8, 480, true);
    c_Artigo = EtiquetaAntiga_Edit(this, "c_Artigo", "Artigo:", 8, 52, 280, true);
    c_titulo = EtiquetaAntiga_Edit(this, "c_titulo", "Grupo:", 296, 52, 290, true);
    edNumero = EtiquetaAntiga_Edit(this, "edNumero", "Número:", 8, 96, 60, false, &LblNumero);
    edNumero->MaxLength(3);
    c_refe = EtiquetaAntiga_Edit(this, "c_refe", "Ref:", 76, 96, 200, true);
    mquant = EtiquetaAntiga_Edit(this, "mquant", "Qtde:", 284, 96, 60, false);
    c_cor = EtiquetaAntiga_Edit(this, "c_cor", "COR:", 352, 96, 234, true);
    c_codBarra = EtiquetaAntiga_Edit(this, "c_codBarra", "Cod. Barras", 8, 140, 200, true);
    Lbl_Promocao = core::Controle_NaTela<TLabel>(this, 220, 140, 360, 36);
    Lbl_Promocao->Name("Lbl_Promocao");
    Lbl_Promocao->Caption("");

    rgImpPreco = core::Controle_Nomeado<TRadioGroup>(this, "rgImpPreco", 8, 184, 180, 90);
    rgImpPreco->Caption("");
    rgImpPreco->Items().Add("Preço Venda");
    rgImpPreco->Items().Add("Preço Promoção");
    rgImpPreco->Items().Add("Não Imprime Preço");
    rgImpPreco->ItemIndex(0);
    rgpImpressora = core::Controle_Nomeado<TRadioGroup>(this, "rgpImpressora", 196, 184, 300, 90);
    rgpImpressora->Caption("Impressora");
    rgpImpressora->Items().Add("TLP");
    rgpImpressora->Items().Add("Argox");
    rgpImpressora->Items().Add(EtiquetaAntiga_ItemFoto);
    rgpImpressora->ItemIndex(0);
    cbImprimirGradeDeProdutos = core::Controle_Nomeado<TCheckBox>(this, "cbImprimirGradeDeProdutos", 8, 280, 220, 20);
    cbImprimirGradeDeProdutos->Caption("Imprimir grade completa");
    cbImprimirGradeDeProdutos->Visible(false);

    GroupBox1 = core::Controle_Nomeado<TGroupBox>(this, "GroupBox1", 8, 304, 583, 170);
    GroupBox1->Caption("");
    GroupBox1->Visible(false);
    BitBtn1 = core::Controle_Nomeado<TBitBtn>(GroupBox1, "BitBtn1", 8, 16, 90, 28);
    BitBtn1->Caption("Adicionar");
    BitBtn2 = core::Controle_Nomeado<TBitBtn>(GroupBox1, "BitBtn2", 104, 16, 90, 28);
    BitBtn2->Caption("Excluir");
    DBGrid1 = core::Controle_Nomeado<TDBGrid>(GroupBox1, "DBGrid1", 8, 50, 567, 112);
    DBGrid1->ReadOnly(true);
    core::DBGrid_AdicionaColuna(DBGrid1, "CODIGO", "CODIGO", 70, false);
    core::DBGrid_AdicionaColuna(DBGrid1, "NUMERO", "Número", 60, false);
    core::DBGrid_AdicionaColuna(DBGrid1, "DESCRICAO", "DESCRICAO", 330, false);
    core::DBGrid_AdicionaColuna(DBGrid1, "QUANT", "QUANT", 60, false);
    m_modelo = std::make_unique<TDataSetModel>(&vtTemp);
    DBGrid1->Modelo(m_modelo.get());
    DBGrid1->AoMudarLinha = [this](int linha) { m_modelo->IrParaLinha(linha); };
    core::FormataTituloGrid(DBGrid1);

    btnImprimir = core::Controle_Nomeado<TBitBtn>(this, "btnImprimir", 396, 488, 95, 32);
    btnImprimir->Caption("&Imprimir");
    btnSair = core::Controle_Nomeado<TBitBtn>(this, "btnSair", 496, 488, 95, 32);
    btnSair->Caption("&Sair");
    if (core::BibliotecaImagens) {
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(btnImprimir, core::TDovrNameImagem::IMPRIMIR);
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(btnSair, core::TDovrNameImagem::SAIR);
    }

    // FormCreate's profile rule.
    if (Empresa_Perfil("QZX"))
        rgImpPreco->ItemIndex(int(TEtiquetaAntigaPreco::NaoImprime));

    KeyPreview(true);
    OnKeyPress = [this](TObject*, Char& k) {
        if (k == Char(VK_ESCAPE)) {
            k = core::TECLA_NULA;
            Close();
        }
    };
    OnShow = [this](TObject* s) { FormShow(s); };
    c_codprod->OnKeyPress = [this](TObject* s, Char& k) { c_codprodKeyPress(s, k); };
    edNumero->OnKeyPress = [this](TObject* s, Char& k) { edNumeroKeyPress(s, k); };
    edNumero->OnExit = [this](TObject* s) { edNumeroExit(s); };
    mquant->OnKeyPress = [this](TObject* s, Char& k) { mquantKeyPress(s, k); };
    cbImprimirGradeDeProdutos->OnClick = [this](TObject* s) { cbImprimirGradeDeProdutosClick(s); };
    rgpImpressora->OnClick = [this](TObject* s) { rgpImpressoraClick(s); };
    BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
    BitBtn2->OnClick = [this](TObject* s) { BitBtn2Click(s); };
    btnImprimir->OnClick = [this](TObject* s) { btnImprimirClick(s); };
    btnSair->OnClick = [this](TObject* s) { btnSairClick(s); };
}

TfrmEtiquetaDeCodigoDeBarras::~TfrmEtiquetaDeCodigoDeBarras()
{
    if (frmEtiquetaDeCodigoDeBarras == this)
        frmEtiquetaDeCodigoDeBarras = nullptr;
}

void TfrmEtiquetaDeCodigoDeBarras::Focar(TWinControl* pControle)
{
    if (pControle->CanFocus())
        pControle->SetFocus();
}

void TfrmEtiquetaDeCodigoDeBarras::FocarNumeroOuQtde()
{
    if (edNumero->Enabled() && edNumero->Visible())
        Focar(edNumero);
    else
        Focar(mquant);
}

void TfrmEtiquetaDeCodigoDeBarras::FormShow(TObject*)
{
    const std::string& nome = estado::empresa.vEmpresa;
    if (Empresa_Perfil("KWQ"))
        rgpImpressora->ItemIndex(int(TEtiquetaAntigaImpressora::Argox));
    if (nome.rfind("ZIVRA", 0) == 0 || Empresa_Perfil("VQZ"))
        rgImpPreco->ItemIndex(int(TEtiquetaAntigaPreco::NaoImprime));
    cbImprimirGradeDeProdutos->Visible(Empresa_Perfil("QZX"));
    if (Empresa_Perfil("QZX")) {
        cbImprimirGradeDeProdutos->Checked(true);
        cbImprimirGradeDeProdutosClick(cbImprimirGradeDeProdutos);
    }
    Focar(c_codprod);
    LimparEdits();
}

void TfrmEtiquetaDeCodigoDeBarras::LimparEdits()
{
    for (TEdit* e : {c_codprod, c_descr, c_Artigo, c_titulo, edNumero, c_refe, mquant})
        e->Clear();
    Lbl_Promocao->Caption("");
}

void TfrmEtiquetaDeCodigoDeBarras::Localizar(const std::string& pCodigo, const std::string& pNumero)
{
    TEtiquetaAntigaProduto p;
    if (!shell::DMMaster || !EtiquetaAntiga_Localizar(shell::DMMaster->IBServer, pCodigo, pNumero, p))
        return;
    c_codprod->Text(p.CodProd);
    c_refe->Text(p.Referencia);
    c_descr->Text(p.Descricao);
    c_codBarra->Text(p.CodBarras);
    c_cor->Text(p.NomeCor);
    c_Artigo->Text(p.Artigo);
    c_titulo->Text(p.Grupo);
    if (edNumero->Text().empty())
        edNumero->Text(p.Numero);
    vPreco = p.Venda;
    vPromocao = p.Promocao;
    if (!p.Achou) {
        Lbl_Promocao->Caption("");
        core::Msg_InformacaoForm(this, "Produto não cadastrado !", core::cCaixaPadrao);
        Focar(c_codprod);
        return;
    }
    const TEtiquetaAntigaPromocao promo =
        EtiquetaAntiga_Promocao(p, shell::vDataHoje, TEtiquetaAntigaPreco(rgImpPreco->ItemIndex()));
    Lbl_Promocao->Caption(promo.Rotulo);
    vPromocao = promo.Promocao;
    rgImpPreco->ItemIndex(int(promo.Preco));
    FocarNumeroOuQtde();
}

void TfrmEtiquetaDeCodigoDeBarras::c_codprodKeyPress(TObject*, Char& Key)
{
    if (!EtiquetaAntiga_Enter(Key))
        return;
    const std::string texto = Trim(c_codprod->Text());
    if (!texto.empty()) {
        edNumero->Clear();
        const TEtiquetaAntigaCodigo c = EtiquetaAntiga_Codigo(texto);
        Localizar(c.Codigo, c.Numero);
        return;
    }
    TEtiquetaEscolhaProduto e;
    const bool escolhido = Etiqueta_EscolherProduto(this, e);
    if (e.DaConsulta) {
        if (escolhido) {
            edNumero->Clear();
            const TEtiquetaAntigaCodigo c = EtiquetaAntiga_Codigo(e.Codigo + e.Numero);
            Localizar(c.Codigo, c.Numero);
        } else
            Focar(c_codprod);
        return;
    }
    Focar(c_codprod);
    if (escolhido) {
        c_codprod->Text(e.Codigo);
        Char enter = core::TECLA_ENTER;
        c_codprodKeyPress(c_codprod, enter);
    }
}

void TfrmEtiquetaDeCodigoDeBarras::edNumeroKeyPress(TObject*, Char& Key)
{
    if (Key == core::TECLA_ENTER) {
        Key = core::TECLA_NULA;
        Focar(mquant);  // the next control that takes input
    }
}

void TfrmEtiquetaDeCodigoDeBarras::edNumeroExit(TObject*)
{
    if (Trim(edNumero->Text()).empty())
        return;
    const std::string numero = core::Str_ZerosAEsquerda(Trim(edNumero->Text()), 3);
    edNumero->Text(numero);
    if (!shell::DMMaster)
        return;
    TIBCQuery q(shell::DMMaster->IBServer);
    if (!core::Sql_Abrir(q, "select count(*) as N from QTDA01 where CODPROD = :CODPROD and NUMERO = :NUMERO",
                         {{"CODPROD", TValor(Trim(c_codprod->Text()))}, {"NUMERO", TValor(numero)}}, true)) {
        Focar(edNumero);
        return;
    }
    if (q.FieldByName("N").AsInteger() == 0) {
        core::Msg_InformacaoForm(this, "'" + numero + "' não é uma grade válida!", core::cCaixaPadrao);
        Focar(edNumero);
    }
}

void TfrmEtiquetaDeCodigoDeBarras::mquantKeyPress(TObject*, Char& Key)
{
    if (!EtiquetaAntiga_Enter(Key))
        return;
    int q = 0;
    EtiquetaAntiga_Quantidade(mquant->Text(), q);
    if (q <= 0) {
        mquant->Clear();
        Focar(mquant);
        return;
    }
    btnImprimir->Click();
}

void TfrmEtiquetaDeCodigoDeBarras::cbImprimirGradeDeProdutosClick(TObject*)
{
    const bool soUma = !cbImprimirGradeDeProdutos->Checked();
    LblNumero->Enabled(soUma);
    edNumero->Enabled(soUma);
}

void TfrmEtiquetaDeCodigoDeBarras::rgpImpressoraClick(TObject*)
{
    const bool foto = rgpImpressora->ItemIndex() == int(TEtiquetaAntigaImpressora::Foto);
    GroupBox1->Visible(foto);
    if (!foto)
        return;
    core::Form_CriarSeNil(FrmRetiquetaFoto, 3);
    if (FrmRetiquetaFoto)
        FrmRetiquetaFoto->vtProdutos.EmptyTable();
    vtTemp.EmptyTable();
}

void TfrmEtiquetaDeCodigoDeBarras::BitBtn1Click(TObject*)
{
    int q = 0;
    if (!EtiquetaAntiga_Quantidade(mquant->Text(), q) || q <= 0) {
        core::Msg_ErroForm(this, "'" + mquant->Text() + "' não é uma quantidade válida!", core::cCaixaPadrao);
        Focar(mquant);
        return;
    }
    const TEtiquetaFotoLinha linha{c_codprod->Text(), c_descr->Text(), c_refe->Text(), edNumero->Text(),
                                   c_cor->Text(), q};
    if (!EtiquetaFoto_Adicionar(vtTemp, linha)) {
        core::Msg_InformacaoForm(this, "REGISTRO JA LANÇADO", core::cCaixaPadrao);
        return;
    }
    if (FrmRetiquetaFoto)
        EtiquetaFoto_Reconstruir(vtTemp, FrmRetiquetaFoto->vtProdutos);
}

void TfrmEtiquetaDeCodigoDeBarras::BitBtn2Click(TObject*)
{
    if (vtTemp.IsEmpty())
        return;
    if (!core::Msg_Confirmacao(this, "Deseja excluir este produto na impressão ?", core::cCaixaMedia))
        return;
    TVirtualTable vazio;
    EtiquetaFoto_Excluir(vtTemp, FrmRetiquetaFoto ? FrmRetiquetaFoto->vtProdutos : vazio);
}

TEtiquetaAntigaDados TfrmEtiquetaDeCodigoDeBarras::Dados(int pQuantidade, int pQuantidadeDigitada) const
{
    TEtiquetaAntigaDados d;
    d.CodProd = core::TextoCopia(c_codprod->Text(), 1, 5);
    d.Numero = edNumero->Text();
    d.CodigoEGrade = d.CodProd + d.Numero;
    d.Descricao = c_descr->Text();
    d.Referencia = c_refe->Text();
    d.Grupo = c_titulo->Text();
    d.Cor = c_cor->Text();
    d.Artigo = c_Artigo->Text();
    d.CodBarras = c_codBarra->Text();
    d.PrecoVenda = vPreco;
    d.PrecoPromocao = vPromocao;
    d.QuantidadeDigitada = pQuantidadeDigitada;
    d.Quantidade = pQuantidade;
    d.Preco = TEtiquetaAntigaPreco(rgImpPreco->ItemIndex());
    d.Impressora = TEtiquetaAntigaImpressora(rgpImpressora->ItemIndex());
    d.GradeCompleta = cbImprimirGradeDeProdutos->Visible() && cbImprimirGradeDeProdutos->Checked();
    d.Perfil = estado::empresa.vEmpresaIni;
    d.NomeEmpresa = estado::empresa.vEmpresa;
    d.DataHoje = shell::vDataHoje;
    d.GradeUnica = shell::vPar_GRADE_UNICA;
    return d;
}

void TfrmEtiquetaDeCodigoDeBarras::btnImprimirClick(TObject*)
{
    struct Botoes {
        TfrmEtiquetaDeCodigoDeBarras* f;
        Botoes(TfrmEtiquetaDeCodigoDeBarras* p) : f(p)
        {
            f->btnImprimir->Enabled(false);
            f->btnSair->Enabled(false);
        }
        ~Botoes()
        {
            f->btnImprimir->Enabled(true);
            f->btnSair->Enabled(true);
        }
    } botoes(this);

    if (rgpImpressora->ItemIndex() == int(TEtiquetaAntigaImpressora::Foto)) {
        if (FrmRetiquetaFoto)
            core::QuickRep_VisualizarModal(*FrmRetiquetaFoto->QuickRep1);
        return;
    }
    const std::string& perfil = estado::empresa.vEmpresaIni;
    const std::string& nome = estado::empresa.vEmpresa;
    const bool zofre = perfil == "ZKX" && nome.find("ZOFRE") != std::string::npos;
    if (!zofre && edNumero->Text().empty()) {
        core::Msg_ErroForm(this, "O numero não está preenchido!", core::cCaixaPadrao);
        Focar(edNumero);
        return;
    }
    // A quantity that is no whole number stops the print before anything is built.
    int q = 0;
    if (!EtiquetaAntiga_Quantidade(mquant->Text(), q) || q <= 0) {
        core::Msg_ErroForm(this, "'" + mquant->Text() + "' não é uma quantidade válida!", core::cCaixaPadrao);
        Focar(mquant);
        return;
    }
    std::string cnpj;
    if (shell::DMMaster && shell::DMMaster->PARAM01.Active())
        cnpj = shell::DMMaster->PARAM01.FieldByName("CNPJ").AsString();
    const TEtiquetaAntigaPlano plano =
        EtiquetaAntiga_Plano(perfil, nome, cnpj, TEtiquetaAntigaImpressora(rgpImpressora->ItemIndex()), q);

    const std::string porta = shell::vCfg_Porta_ImpressoraEtiqueta.empty() ? "LPT1" : shell::vCfg_Porta_ImpressoraEtiqueta;
    try {
        core::TCursorEspera espera;
        const std::string bytes = EtiquetaAntiga_Bytes(plano, Dados(plano.Quantidade, q));
        EtiquetaAntiga_Escrever(porta, bytes);
    } catch (const Exception& e) {
        core::Msg_ErroForm(this, "Não foi possível imprimir na porta " + porta + ": " + e.Message(),
                           core::cCaixaPadrao);
        Focar(mquant);
        return;
    }
    const std::string codigo = core::TextoCopia(c_codprod->Text(), 1, 5);
    switch (plano.Fim) {
    case TEtiquetaAntigaFim::Limpar:
        LimparEdits();
        Focar(c_codprod);
        break;
    case TEtiquetaAntigaFim::LimparFocoCodigo:
        LimparEdits();
        Focar(c_codprod);
        break;
    case TEtiquetaAntigaFim::FocoNumeroOuQtde:
        c_codprod->Text(codigo);
        edNumero->Clear();
        mquant->Clear();
        FocarNumeroOuQtde();
        break;
    case TEtiquetaAntigaFim::CodigoCurto:
        c_codprod->Text(codigo);
        edNumero->Clear();
        mquant->Clear();
        Focar(c_codprod);
        break;
    }
}

void TfrmEtiquetaDeCodigoDeBarras::btnSairClick(TObject*)
{
    Close();
}

} // namespace etiquetas
