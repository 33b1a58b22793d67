// uFrmVendas_PIX.cpp
#include "pagamentos/uFrmVendas_PIX.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDocumentos.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaMoldura.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaSenha.h"
#include "core/bibliotecaTexto.h"
#include "pagamentos/bibliotecaTEF.h"
#include "plataforma/relatorios/CodigoBarras.h"
#include "plataforma/relatorios/QRPagina.h"
#include "plataforma/sistema/Cp1252.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uLojaParametros.h"
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <regex>

namespace pagamentos {

TFrmVendas_PIX* FrmVendas_PIX = nullptr;

TPixGanchos& PixGanchos()
{
    static TPixGanchos g;
    return g;
}

namespace {

constexpr const char* kCrLf = "\r\n";

// The BR Code's limits of the merchant name and city.
constexpr size_t kNomeMaximo = 25;
constexpr size_t kCidadeMaximo = 15;

std::vector<std::string> Linhas(const std::string& pTexto)
{
    std::vector<std::string> r;
    size_t a = 0;
    for (size_t b; (b = pTexto.find(kCrLf, a)) != std::string::npos; a = b + 2)
        r.push_back(pTexto.substr(a, b - a));
    if (a < pTexto.size())
        r.push_back(pTexto.substr(a));
    return r;
}

// The receipt markup's tags taken out, for the report of a system printer.
std::string SemMarcas(const std::string& pLinha)
{
    static const std::regex bmp("<bmp>.*?</bmp>", std::regex::icase);
    static const std::regex marca("</?[A-Za-z_]{1,20}>");
    return std::regex_replace(std::regex_replace(pLinha, bmp, ""), marca, "");
}

} // namespace

std::string Pix_Valor(Currency pValor)
{
    return core::SubstituiTexto(core::FormataCurrCasas(2, pValor), ",", ".");
}

std::string Pix_TextoSimples(const std::string& pTexto)
{
    // U+00C0 to U+017F by their letter without its mark; "?" for the ones of two letters or none, below.
    static const char kLatinas[] = "AAAAAA?CEEEEIIIIDNOOOOO?OUUUUY??aaaaaa?ceeeeiiiidnooooo?ouuuuy?y"
                                   "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIi??JjKkkLlLlLlLlLlNnNnNnnNnOoOoOo"
                                   "??RrRrRrSsSsSsSsTtTtTtUuUuUuUuUuUuWwYyYZzZzZzs";
    static const struct {
        char32_t c;
        const char* texto;
    } kOutras[] = {
        {U'Æ', "AE"}, {U'æ', "ae"}, {U'Œ', "OE"}, {U'œ', "oe"}, {U'Ĳ', "IJ"}, {U'ĳ', "ij"}, {U'ß', "ss"},
        {U'Þ', "TH"}, {U'þ', "th"}, {U'×', ""}, {U'÷', ""}, {U'º', "o"}, {U'ª', "a"}, {U'¹', "1"}, {U'²', "2"},
        {U'³', "3"}, {U'‘', "'"}, {U'’', "'"}, {U'‚', "'"}, {U'′', "'"}, {U'´', "'"}, {U'“', "\""},
        {U'”', "\""}, {U'„', "\""}, {U'″', "\""}, {U'«', "\""}, {U'»', "\""}, {U'‐', "-"}, {U'‑', "-"},
        {U'‒', "-"}, {U'–', "-"}, {U'—', "-"}, {U'―', "-"}, {U'−', "-"}, {U'…', "..."}, {U'€', "EUR"},
    };
    const auto branco = [](char32_t c) {
        return c == U'\t' || c == U'\n' || c == U'\r' || c == U'\f' || c == U'\v' || c == 0xA0 ||
               (c >= 0x2000 && c <= 0x200A) || c == 0x202F || c == 0x205F || c == 0x3000;
    };
    std::string r;
    for (size_t i = 0; i < pTexto.size();) {
        char32_t c = 0;
        const size_t n = Utf8LerCaractere(pTexto, i, c);
        // A byte that begins no character is no letter: left out.
        i += n ? n : 1;
        if (!n)
            continue;
        std::string parte;
        if (c >= 0x20 && c < 0x7F)
            parte = char(c);
        else if (branco(c))
            parte = " ";
        else if (c >= 0xC0 && c <= 0x17F && kLatinas[c - 0xC0] != '?')
            parte = kLatinas[c - 0xC0];
        else
            for (const auto& o : kOutras)
                if (o.c == c) {
                    parte = o.texto;
                    break;
                }
        // One blank between words, none at the start.
        for (const char k : parte)
            if (k != ' ' || (!r.empty() && r.back() != ' '))
                r += k;
    }
    while (!r.empty() && r.back() == ' ')
        r.pop_back();
    return r;
}

std::string Pix_Campo(const std::string& pId, const std::string& pValor)
{
    const std::string valor = core::RemoveAcentos(pValor);
    // The reader takes the length as bytes.
    const int tamanho = int(valor.size());
    if (tamanho > 99)
        throw EPixBrCode("Não foi possível montar o QR Code do PIX:\r\no campo " + pId + " ficaria com " +
                         std::to_string(tamanho) + " caracteres (o máximo é 99).\r\nVerifique a chave PIX da loja.");
    return pId + core::IntParaStrZeros(tamanho, 2) + valor;
}

namespace {

bool SoDigitosPix(const std::string& t)
{
    return !t.empty() && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// An area code of Brazil: two digits, neither 0.
bool DddPix(const std::string& d) { return d.size() == 2 && d[0] != '0' && d[1] != '0'; }

// Area code and number (10 digits a landline, 11 a mobile beginning with 9).
bool TelefonePix(const std::string& d)
{
    return (d.size() == 10 || (d.size() == 11 && d[2] == '9')) && DddPix(d.substr(0, 2));
}

bool EmailPix(const std::string& t)
{
    const size_t a = t.find('@');
    if (a == std::string::npos || a == 0 || t.find('@', a + 1) != std::string::npos)
        return false;
    const std::string dominio = t.substr(a + 1);
    const size_t ponto = dominio.find('.');
    if (ponto == std::string::npos || ponto == 0 || dominio.back() == '.')
        return false;
    return std::all_of(t.begin(), t.end(), [](char c) { return c > 0x20 && c < 0x7F; });
}

bool AleatoriaPix(const std::string& t)
{
    if (t.size() != 36)
        return false;
    for (size_t i = 0; i < t.size(); ++i) {
        const bool traco = i == 8 || i == 13 || i == 18 || i == 23;
        if (traco != (t[i] == '-') || (!traco && !std::isxdigit(static_cast<unsigned char>(t[i]))))
            return false;
    }
    return true;
}

} // namespace

std::string Pix_Chave(const std::string& pChavePIX)
{
    const std::string t = Trim(pChavePIX);
    if (t.empty())
        throw EPixBrCode("A loja não tem chave PIX cadastrada.\r\nCadastre a chave PIX da loja para receber por PIX.");
    if (t.find('@') != std::string::npos) {
        if (EmailPix(t))
            return LowerCase(t);
    } else if (AleatoriaPix(t)) {
        return t;
    } else {
        // The number as typed, its separators left out: "123.456.789-09", "(62) 99999-0000", "+55 62 ...".
        std::string d;
        bool separadores = true;
        for (const char c : t) {
            if (c >= '0' && c <= '9')
                d += c;
            else if (!std::strchr(" .-/()+", c))
                separadores = false;
        }
        const bool mais = t[0] == '+', parenteses = t.find('(') != std::string::npos;
        if (separadores && SoDigitosPix(d)) {
            if (mais) {
                if (d.size() > 2 && d.compare(0, 2, "55") == 0 && TelefonePix(d.substr(2)))
                    return "+" + d;
            } else if (d.size() == 11 && !parenteses && core::CpfValido(nullptr, d, false)) {
                return d;
            } else if (d.size() == 14 && !parenteses && core::CnpjValido(nullptr, d, false)) {
                return d;
            } else if (TelefonePix(d)) {
                return "+55" + d;
            } else if ((d.size() == 12 || d.size() == 13) && d.compare(0, 2, "55") == 0 && TelefonePix(d.substr(2))) {
                return "+" + d;
            }
        }
    }
    throw EPixBrCode("A chave PIX da loja \"" + t + "\" não é um CPF, CNPJ, telefone, e-mail ou chave aleatória "
                     "válida.\r\nVerifique a chave PIX no cadastro da loja.");
}

std::string Pix_Payload(const std::string& pChavePIX, const std::string& pPedido, const std::string& pParcela,
                        Currency pValor, const std::string& pNome, const std::string& pCidade)
{
    const Currency valor = Currency::DeDouble(core::Trunca(pValor.ToDouble(), 2));
    // A charge the payer's bank would read as 0.00: no amount written is the static code with none.
    if (pValor < Currency() || (pValor > Currency() && valor == Currency()))
        throw EPixBrCode("Não foi possível montar o QR Code do PIX:\r\no valor a receber deve ser de pelo menos "
                         "R$ 0,01.");
    std::string r = Pix_Campo("00", "01") + Pix_Campo("01", "12") +
                    Pix_Campo("26", Pix_Campo("00", "br.gov.bcb.pix") + Pix_Campo("01", Pix_Chave(pChavePIX)) +
                                        Pix_Campo("02", Pix_TextoSimples("Recebimento de venda " + pPedido + "/" +
                                                                         pParcela))) +
                    Pix_Campo("52", "0000") + Pix_Campo("53", "986");
    if (pValor > Currency())
        r += Pix_Campo("54", Pix_Valor(valor));
    // Name and city in the characters the BR Code takes, then cut to its limits (bytes: one a character now).
    const auto simples = [](const std::string& pTexto, size_t pMaximo, const char* pQual) {
        std::string t = Pix_TextoSimples(pTexto).substr(0, pMaximo);
        while (!t.empty() && t.back() == ' ')
            t.pop_back();
        if (t.empty())
            throw EPixBrCode(std::string("Não foi possível montar o QR Code do PIX:\r\n") + pQual +
                             " da loja não tem letras que o PIX aceite.\r\nVerifique o cadastro da loja.");
        return t;
    };
    r += Pix_Campo("58", "BR") + Pix_Campo("59", simples(pNome, kNomeMaximo, "o nome")) +
         Pix_Campo("60", simples(pCidade, kCidadeMaximo, "a cidade")) + Pix_Campo("62", Pix_Campo("05", "***")) +
         "6304";
    char crc[5];
    std::snprintf(crc, sizeof crc, "%04X", unsigned(core::Crc16Pix(r)));
    return r + crc;
}

QImage Pix_QrCodeImagem(const std::string& pPayload)
{
    return CodigoBarras_QrCode(pPayload, 1);
}

// ---- Receipt routines of the fiscal subsystem, plain when it is not there.

int Pix_Colunas(TForm* pForm)
{
    const TTefGanchos& g = TefGanchos();
    return g.NFCePrint_Colunas ? g.NFCePrint_Colunas(pForm, 48) : 48;
}

std::string Pix_Cabecalho(TForm* pForm, const std::string& pLoja, const std::string& pTitulo, bool pLinhaApos,
                          int pLargura)
{
    std::string r;
    if (TefGanchos().ImpTexto_Cabecalho)
        TefGanchos().ImpTexto_Cabecalho(pForm, pLoja, pTitulo, r, false, pLinhaApos, pLargura, "");
    return r;
}

std::string Pix_Centralizar(const std::string& pTexto, int pLargura)
{
    const TTefGanchos& g = TefGanchos();
    return g.ImpTexto_Centralizar ? g.ImpTexto_Centralizar(pTexto, pLargura) : core::CentralizaTexto(pTexto, pLargura);
}

std::string Pix_Negrito(const std::string& pTexto)
{
    return TefGanchos().ImpTexto_Negrito ? TefGanchos().ImpTexto_Negrito(pTexto) : pTexto;
}

std::string Pix_Rodape(int pLargura, bool pLinhaApos)
{
    return TefGanchos().ImpTexto_Rodape ? TefGanchos().ImpTexto_Rodape(pLargura, pLinhaApos) : std::string();
}

// ---- The form.

TFrmVendas_PIX::TFrmVendas_PIX(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmVendas_PIX");
    Caption("PIX");
    RLReport1 = new TQuickRep(this);
    RLReport1->Name("RLReport1");
    RLReport1->ReportTitle("PIX");
    TQRPage& p = RLReport1->Page();
    p.Width = 80;
    p.Length = 400;
    p.LeftMargin = 1;
    p.TopMargin = 2;
    p.RightMargin = 1;
    p.BottomMargin = 20;
    RLReport1->Font().Name("Courier New");
    RLReport1->Font().Size(7);
    RLBand1 = new TQRBand(this, rbTitle);
    RLBand1->Name("RLBand1");
    RLBand1->Parent(RLReport1);
    RLBand1->BeforePrint = [this](TQRCustomBand* s, bool& imprimir) { RLBand1BeforePrint(s, imprimir); };
    const int largura = RLReport1->LarguraUtil();
    RLRichText1 = new TQRMemo(this);
    RLRichText2 = new TQRMemo(this);
    for (TQRMemo* m : {RLRichText1, RLRichText2}) {
        m->Parent(RLBand1);
        m->SetBounds(0, 0, largura, 17);
        m->WordWrap(false);
        m->Font().Name("Courier New");
        m->Font().Size(7);
    }
    RLRichText1->Name("RLRichText1");
    RLRichText2->Name("RLRichText2");
    RLImage1 = new TQRImage(this);
    RLImage1->Name("RLImage1");
    RLImage1->Parent(RLBand1);
    RLImage1->SetBounds((largura - 90) / 2, 0, 90, 90);
    RLImage1->Center(true);
    RLImage1->Stretch(true);
}

TFrmVendas_PIX::~TFrmVendas_PIX()
{
    if (FrmVendas_PIX == this)
        FrmVendas_PIX = nullptr;
}

void TFrmVendas_PIX::RLBand1BeforePrint(TQRCustomBand*, bool& PrintBand)
{
    PrintBand = true;
    const auto altura = [](TQRMemo* m) {
        const TFont& f = m->Font();
        return int(m->Lines().Count() * QR_AlturaDaLinha(f.Name(), f.Size(), f.Style()) + 0.999);
    };
    // The header keeps room under its last line, where the picture starts.
    RLRichText1->Height(altura(RLRichText1) + 30);
    RLRichText2->Height(altura(RLRichText2));
    RLImage1->Top(RLRichText1->Top() + RLRichText1->Height() - 30);
    RLRichText2->Top(RLImage1->Top() + RLImage1->Height() + 2);
    RLBand1->Height(RLRichText2->Top() + RLRichText2->Height());
}

std::string TFrmVendas_PIX::QrCodePix(const std::string& pLoja, const std::string& pChavePIX)
{
    const size_t i = size_t(shell::Loja_Indice(pLoja));
    return Pix_Payload(pChavePIX, vPedido, vParcela, vValor, shell::vLoja01_RAZAO_SOCIAL[i],
                       shell::vLoja01_CIDADE[i]);
}

namespace {

// The form for one print in its global, released (and the global cleared) on every way out.
struct TFormDaImpressao {
    TFormDaImpressao() { core::Form_CriarSeNil(FrmVendas_PIX, 3); }
    ~TFormDaImpressao()
    {
        if (FrmVendas_PIX) {
            FrmVendas_PIX->Release();
            FrmVendas_PIX = nullptr;
        }
    }
    TFormDaImpressao(const TFormDaImpressao&) = delete;
    TFormDaImpressao& operator=(const TFormDaImpressao&) = delete;
};

} // namespace

bool TFrmVendas_PIX::ImprimirQrCode(TForm* pChamadoPeloForm, bool pImprimir, const std::string& pPedido,
                                    const std::string& pParcela, Currency pValor, bool pMsgConfirPrint)
{
    if (!pImprimir)
        return true;
    TFormDaImpressao form;
    TFrmVendas_PIX& f = *FrmVendas_PIX;
    f.vPedido = pPedido;
    f.vParcela = pParcela;
    f.vValor = pValor;
    if (shell::vLojaPar_ChavePIX.empty())
        return true;
    std::string payload;
    try {
        payload = f.QrCodePix(shell::vCfg_LOJA, shell::vLojaPar_ChavePIX);
    } catch (const EPixBrCode& e) {
        core::Msg_InformacaoForm(pChamadoPeloForm, e.Message(), core::cCaixaPadrao);
        return false;
    }
    return f.ImprimirUm(pChamadoPeloForm, pPedido + "/" + pParcela, payload,
                        "Chave: " + Pix_Chave(shell::vLojaPar_ChavePIX), pMsgConfirPrint);
}

bool TFrmVendas_PIX::ImprimirQrCodeStr(TForm* pChamadoPeloForm, bool pImprimir, const std::string& pAutorizacaoID,
                                       const std::string& pQrCode, Currency pValor, bool pMsgConfirPrint)
{
    if (!pImprimir)
        return true;
    TFormDaImpressao form;
    TFrmVendas_PIX& f = *FrmVendas_PIX;
    f.vValor = pValor;
    if (shell::vLojaPar_ChavePIX.empty())
        return true;
    return f.ImprimirUm(pChamadoPeloForm, pAutorizacaoID, pQrCode, "", pMsgConfirPrint);
}

bool TFrmVendas_PIX::ImprimirUm(TForm* pChamadoPeloForm, const std::string& pAutorizacao, const std::string& pPayload,
                                const std::string& pChave, bool pMsgConfirPrint)
{
    const std::string valor = core::FormataCurrCasas(2, vValor, true);
    for (;;) {
        if (shell::vCfg_NFePrint_Drive != 0) {
            const int w = Pix_Colunas(this);
            const std::vector<std::string> cabecalho =
                Linhas(Pix_Cabecalho(this, shell::vCfg_LOJA, "Autorização do PIX", false, w));
            const TPixGanchos& g = PixGanchos();
            const std::string impressora = g.NFCePrint_ImpressoraWindows ? g.NFCePrint_ImpressoraWindows() : "";
            if (!impressora.empty()) {
                std::vector<std::string> alto = cabecalho;
                alto.push_back("Autorização:" + pAutorizacao);
                alto.push_back("Valor:R$ " + valor);
                std::vector<std::string> baixo;
                if (!pChave.empty())
                    baixo.push_back(Pix_Centralizar(pChave, w));
                baixo.push_back(Pix_Centralizar("Apresente o comprovante do pagamento", w));
                ImprimirWindows(impressora, alto, baixo, pPayload);
            } else {
                std::vector<std::string> l = cabecalho;
                l.push_back("Autorização:" + pAutorizacao + " Valor:" + Pix_Negrito("R$ " + valor));
                l.push_back("<qrcode_largura>6</qrcode_largura>");
                l.push_back("</ce><qrcode>" + pPayload + "</qrcode></ae>");
                if (!pChave.empty())
                    l.push_back("<CE>" + pChave + "</CE>");
                l.push_back("<CE>Apresente o comprovante do pagamento</CE>");
                if (shell::vCfg_COPIAS_ORCAMENTO > 0 && g.NFCePrint_ImprimirLista)
                    g.NFCePrint_ImprimirLista(this, shell::vCfg_LOJA, l, shell::vCfg_COPIAS_ORCAMENTO);
            }
        }
        if (!pMsgConfirPrint)
            return true;
        // Asked also without a receipt printer: only "Sim" ends it.
        if (core::Msg_ConfirmacaoImpresso(pChamadoPeloForm,
                                          "PIX Autorização:" + pAutorizacao + "\r\n Valor: R$ " + valor +
                                              "\r\n\r\nFoi impresso comprovante?",
                                          core::cCaixaMedia))
            return true;
    }
}

void TFrmVendas_PIX::ImprimirWindows(const std::string& pImpressora, const std::vector<std::string>& pCabecalho,
                                     const std::vector<std::string>& pRodape, const std::string& pPayload)
{
    RLRichText1->Lines().Clear();
    for (const std::string& l : pCabecalho)
        RLRichText1->Lines().Add(SemMarcas(l));
    RLRichText2->Lines().Clear();
    for (const std::string& l : pRodape)
        RLRichText2->Lines().Add(SemMarcas(l));
    RLImage1->Picture().Assign(Pix_QrCodeImagem(pPayload));
    TQRPrinterSettings& impressora = RLReport1->PrinterSettings();
    struct TVolta {
        TQRPrinterSettings& atual;
        TQRPrinterSettings antes;
        ~TVolta() { atual = antes; }
    } volta{impressora, impressora};
    impressora.PrinterName = pImpressora;
    impressora.Copies = 1;
    RLReport1->Print();
}

bool TFrmVendas_PIX::ImprimirQrCodeQ(TForm* pChamadoPeloForm, bool pImprimir, TIBCQuery& pQueryCons,
                                     const std::string& pPedido)
{
    if (!pImprimir)
        return true;
    // Several payment forms (Pagto 99): one receipt per installment; else one for their sum.
    const std::string sql =
        "select r.PEDIDO, r.PARCELA, r.VL_DEVI as VALOR\r\n"
        "from RECE01 r\r\n"
        "join TIPO_DOC t on t.CODIGO = r.TIPODOC\r\n"
        "join PEDI01 p on p.PEDIDO = r.PEDIDO\r\n"
        "join COND01 c on c.CODAREA = p.CODAREA and c.CONDICAO = p.CONDICAO\r\n"
        "where r.PEDIDO = :PEDIDO and t.TP_DOC = 110 and c.PAGTO = 99\r\n"
        "union all\r\n"
        "select r.PEDIDO, min(r.PARCELA), sum(r.VL_DEVI)\r\n"
        "from RECE01 r\r\n"
        "join TIPO_DOC t on t.CODIGO = r.TIPODOC\r\n"
        "left join PEDI01 p on p.PEDIDO = r.PEDIDO\r\n"
        "left join COND01 c on c.CODAREA = p.CODAREA and c.CONDICAO = p.CONDICAO\r\n"
        "where r.PEDIDO = :PEDIDO and t.TP_DOC = 110 and (c.PAGTO is null or c.PAGTO <> 99)\r\n"
        "group by r.PEDIDO\r\n"
        "order by 1, 2";
    if (!core::Sql_Abrir(pQueryCons, sql, {{"PEDIDO", TValor(pPedido)}}, true))
        return false;
    struct TFechar {
        TIBCQuery& q;
        ~TFechar() { q.Close(); }
    } fechar{pQueryCons};
    for (pQueryCons.First(); !pQueryCons.Eof(); pQueryCons.Next())
        if (!ImprimirQrCode(pChamadoPeloForm, true, pQueryCons.FieldByName("PEDIDO").AsString(),
                            pQueryCons.FieldByName("PARCELA").AsString(),
                            pQueryCons.FieldByName("VALOR").AsCurrency(), true))
            return false;
    return true;
}

} // namespace pagamentos
