// uFrmEtiquetaDeCodigoDeBarras_Novo.cpp
#include "etiquetas/uFrmEtiquetaDeCodigoDeBarras_Novo.h"
#include "etiquetas/EtiquetaImprimirTela.h"
#include "core/bibliotecaContatos.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDBComandos.h"
#include "core/bibliotecaDocumentos.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaTeclas.h"
#include "core/bibliotecaTexto.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/uDMMaster.h"

namespace etiquetas {

TFrmEtiquetaDeCodigoDeBarras_Novo* FrmEtiquetaDeCodigoDeBarras_Novo = nullptr;

std::string EtiquetaCliente_Sql(const std::string& pTexto)
{
    std::string texto = Trim(pTexto);
    if (core::TextoTamanho(texto) > 6)
        texto = core::LimpaCnpjCpf(texto);
    else
        texto = core::ZerosEsquerda(texto, 6);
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
    return "select c.CodClie, c.Nome, c.Cpf, c.Cgc, c.Nasc, c.Cep, c.Bairro, c.Ende, "
           "coalesce(cc.Nome_Municipio, c.Cida) as Cida, coalesce(u.Uf, c.Uf) as Uf\r\n"
           "from Clie01 c\r\n"
           "left join Cad_Cidade cc on cc.Municipio_Cod_Ibge = c.Cod_Cida\r\n"
           "left join Cad_Uf u on u.Uf_Cod_Ibge = c.Cod_Uf\r\n"
           "where (c.Sigla='A')\r\n" +
           condicao;
}

bool EtiquetaCliente_Localizar(TIBCConnection& pBanco, const std::string& pTexto, TEtiquetaCliente& pCliente)
{
    pCliente = {};
    TIBCQuery q(pBanco);
    if (!core::Sql_Abrir(q, EtiquetaCliente_Sql(pTexto), true) || q.Eof())
        return false;
    auto t = [&q](const char* c) { return q.FieldByName(c).AsString(); };
    pCliente.CodClie = t("CODCLIE");
    pCliente.Nome = t("NOME");
    pCliente.CnpjCpf = core::FormataCnpjCpf(!Trim(t("CPF")).empty() ? t("CPF") : t("CGC"));
    pCliente.Nasc = q.FieldByName("NASC").IsNull() ? "" : core::TextoCopia(t("NASC"), 1, 5);
    pCliente.Cep = core::FormataCep(t("CEP"));
    pCliente.Cidade = t("CIDA");
    pCliente.Uf = t("UF");
    pCliente.Bairro = t("BAIRRO");
    pCliente.Ende = t("ENDE");
    return true;
}

void EtiquetaCliente_Adicionar(TVirtualTable& pLista, const TEtiquetaCliente& pCliente, int pQuant,
                               const std::string& pPedido)
{
    for (pLista.First(); !pLista.Eof(); pLista.Next())
        if (pLista.FieldByName("CODIGO").AsString() == pCliente.CnpjCpf && pLista.FieldByName("NUMERO").AsString().empty()) {
            pLista.Edit();
            pLista.FieldByName("QUANT").AsInteger(pLista.FieldByName("QUANT").AsInteger() + pQuant);
            pLista.Post();
            return;
        }
    pLista.Append();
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

TFrmEtiquetaDeCodigoDeBarras_Novo::TFrmEtiquetaDeCodigoDeBarras_Novo(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmEtiquetaDeCodigoDeBarras_Novo");
    Caption("Etiquetas de código de barras");
    Position(poScreenCenter);
    ClientWidth(760);
    ClientHeight(300);
    cdsEtiquetas.CriarComCampos({{"Pedido", ftString, 10},    {"PartCod", ftString, 6},     {"PartNome", ftString, 60},
                                 {"PartCep", ftString, 8},    {"PartCidade", ftString, 50}, {"PartUf", ftString, 2},
                                 {"PartBairro", ftString, 20}, {"PartEnde", ftString, 60},  {"CODIGO", ftString, 18},
                                 {"NUMERO", ftString, 3},     {"DESCRICAO", ftString, 80}, {"REFE", ftString, 30},
                                 {"QUANT", ftInteger}});

    PageControl1 = core::Controle_NaTela<TPageControl>(this, 0, 0, 760, 300);
    PageControl1->Name("PageControl1");
    PageControl1->Align(alClient);
    TabSheet7 = new TTabSheet(PageControl1);
    TabSheet7->Name("TabSheet7");
    TabSheet7->PageControl(PageControl1);
    TabSheet7->Caption("Cliente");
    auto rotulo = [this](const char* texto, int x, int y, int w) {
        TLabel* l = core::Controle_NaTela<TLabel>(TabSheet7, x, y, w, 16);
        l->Caption(texto);
        return l;
    };
    auto edit = [this](const char* nome, int x, int y, int w) {
        TEdit* e = core::Controle_NaTela<TEdit>(TabSheet7, x, y, w, 21);
        e->Name(nome);
        return e;
    };
    rotulo("Cliente", 8, 8, 100);
    edtCodClie = edit("edtCodClie", 8, 24, 130);
    edtCodClie->CharCase(ecUpperCase);
    edtCodClie->MaxLength(18);
    btnPesquisar = core::Controle_NaTela<TSpeedButton>(TabSheet7, 140, 24, 22, 21);
    btnPesquisar->Name("btnPesquisar");
    btnPesquisar->Caption("...");
    lblClie01Nome = rotulo("", 170, 27, 330);
    lblClie01Nome->Name("lblClie01Nome");
    lblClie01Cpf = rotulo("", 510, 27, 140);
    lblClie01Cpf->Name("lblClie01Cpf");
    rotulo("Nascimento", 660, 8, 90);
    lblClie01Nasc = rotulo("", 660, 27, 90);
    lblClie01Nasc->Name("lblClie01Nasc");
    rotulo("Cep", 8, 52, 60);
    edtClie01Cep = edit("edtClie01Cep", 8, 68, 90);
    rotulo("Cidade", 106, 52, 60);
    edtClie01Cidade = edit("edtClie01Cidade", 106, 68, 200);
    rotulo("UF", 314, 52, 30);
    edtClie01UF = edit("edtClie01UF", 314, 68, 40);
    rotulo("Bairro", 362, 52, 60);
    edtClie01Bairro = edit("edtClie01Bairro", 362, 68, 170);
    rotulo("Endereço", 8, 96, 80);
    edtClie01Ende = edit("edtClie01Ende", 8, 112, 420);
    for (TEdit* e : {edtClie01Cep, edtClie01Cidade, edtClie01UF, edtClie01Bairro, edtClie01Ende})
        e->ReadOnly(true);
    rotulo("Qtde", 436, 96, 50);
    edtClie01Qt = edit("edtClie01Qt", 436, 112, 60);
    BtnClie01Adicionar = core::Controle_NaTela<TBitBtn>(TabSheet7, 504, 108, 100, 30);
    BtnClie01Adicionar->Name("BtnClie01Adicionar");
    BtnClie01Adicionar->Caption("Adicionar");
    edtPedido = edit("edtPedido", 612, 112, 80);
    edtPedido->Visible(false);

    KeyPreview(true);
    OnKeyPress = [this](TObject*, Char& k) {
        if (k == Char(VK_ESCAPE)) {
            k = core::TECLA_NULA;
            Close();
        }
    };
    edtCodClie->OnKeyPress = [this](TObject* s, Char& k) { edtCodClieKeyPress(s, k); };
    edtClie01Qt->OnKeyPress = [this](TObject* s, Char& k) { edtClie01QtKeyPress(s, k); };
    BtnClie01Adicionar->OnClick = [this](TObject* s) { BtnClie01AdicionarClick(s); };
    PageControl1->ActivePageIndex(0);
}

TFrmEtiquetaDeCodigoDeBarras_Novo::~TFrmEtiquetaDeCodigoDeBarras_Novo()
{
    if (FrmEtiquetaDeCodigoDeBarras_Novo == this)
        FrmEtiquetaDeCodigoDeBarras_Novo = nullptr;
}

void TFrmEtiquetaDeCodigoDeBarras_Novo::edtCodClieKeyPress(TObject*, Char& Key)
{
    if (Key == Char(VK_ESCAPE)) {
        Key = core::TECLA_NULA;
        Close();
    } else if (Key == core::TECLA_ENTER) {
        Key = core::TECLA_NULA;
        LocalizarCliente(edtCodClie->Text());
    }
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
    LimparCampos();
    TEtiquetaCliente c;
    if (!shell::DMMaster || !EtiquetaCliente_Localizar(shell::DMMaster->IBServer, pTexto, c)) {
        core::Msg_ErroForm(this, "Cliente não cadastrado ou inativo!", core::cCaixaPadrao);
        if (edtCodClie->CanFocus())
            edtCodClie->SetFocus();
        return false;
    }
    if (Trim(c.CnpjCpf).empty()) {
        core::Msg_ErroForm(this, "Não é possível imprimir etiqueta sem preencher o CPF ou CNPJ!", core::cCaixaPadrao);
        if (edtCodClie->CanFocus())
            edtCodClie->SetFocus();
        return false;
    }
    m_cliente = c;
    edtCodClie->Text(c.CodClie);
    lblClie01Nome->Caption(c.Nome);
    lblClie01Cpf->Caption(c.CnpjCpf);
    lblClie01Nasc->Caption(c.Nasc);
    edtClie01Cep->Text(c.Cep);
    edtClie01Cidade->Text(c.Cidade);
    edtClie01UF->Text(c.Uf);
    edtClie01Bairro->Text(c.Bairro);
    edtClie01Ende->Text(c.Ende);
    if (edtClie01Qt->CanFocus())
        edtClie01Qt->SetFocus();
    return true;
}

void TFrmEtiquetaDeCodigoDeBarras_Novo::BtnClie01AdicionarClick(TObject*)
{
    int quant = 0;
    if (!TryStrToInt(Trim(edtClie01Qt->Text()), quant) || quant <= 0 || m_cliente.CodClie.empty()) {
        core::Msg_ErroForm(this, "Quantidade de etiquetas inválida!", core::cCaixaPadrao);
        edtClie01Qt->Clear();
        if (edtClie01Qt->CanFocus())
            edtClie01Qt->SetFocus();
        return;
    }
    EtiquetaCliente_Adicionar(cdsEtiquetas, m_cliente, quant, edtPedido->Text());
    LimparCampos();
    edtCodClie->Clear();
    if (edtCodClie->CanFocus())
        edtCodClie->SetFocus();
}

void TFrmEtiquetaDeCodigoDeBarras_Novo::LimparCampos()
{
    m_cliente = {};
    for (TLabel* l : {lblClie01Nome, lblClie01Cpf, lblClie01Nasc})
        l->Caption("");
    for (TEdit* e : {edtClie01Cep, edtClie01Cidade, edtClie01UF, edtClie01Bairro, edtClie01Ende, edtClie01Qt})
        e->Clear();
}

} // namespace etiquetas

namespace etiquetas {

void TFrmEtiquetaDeCodigoDeBarras_Novo::btnImprimirClick(TObject*) { EtiquetaImprimirTela_Imprimir(*this); }
void TFrmEtiquetaDeCodigoDeBarras_Novo::btnImprimirA4Click(TObject*) { EtiquetaImprimirTela_ImprimirA4(*this); }

} // namespace etiquetas
