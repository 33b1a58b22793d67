// ComponenteBoleto.cpp
#include "plataforma/boleto/ComponenteBoleto.h"
#include "plataforma/relatorios/CodigoBarras.h"
#include "plataforma/sistema/Base64.h"
#include "plataforma/web/Http.h"
#include "plataforma/web/Json.h"
#include "plataforma/windows/Pastas.h"
#include <QFileInfo>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

namespace boleto {

namespace {

// "dd/mm/aaaa" as printed, or "aaaa-mm-dd" (pIso) as the web service takes it; empty for no date.
std::string Data(TDateTime d, bool pIso = false)
{
    // Zero is taken as "no date", which leaves the printed cell or the JSON value empty.
    if (d == 0)
        return {};
    const TDataPartes p = DecodeDate(d);
    char b[16];
    if (pIso)
        std::snprintf(b, sizeof b, "%04d-%02d-%02d", p.ano, p.mes, p.dia);
    else
        std::snprintf(b, sizeof b, "%02d/%02d/%04d", p.dia, p.mes, p.ano);
    return b;
}

int64_t Centavos(Currency v)
{
    // Currency keeps four decimals; the barcode takes whole cents, half away from zero.
    const int64_t b = v.Bruto();
    // The raw value is in ten-thousandths: 1.2350 is 12350, and (12350 + 50) / 100 gives 124
    // cents. Integer division cuts toward zero, so a negative value is rounded as a positive one
    // and the sign put back; -1.2350 gives -124.
    return b >= 0 ? (b + 50) / 100 : -((-b + 50) / 100);
}

// Drawing of one page in millimetres from the paper's corner.
struct TPincel {
    // Bound to one page by reference. Documento makes a new brush after adding each page, so none
    // is used once the page list has grown again.
    TQRPagina& pagina;
    void Texto(double x, double y, double w, const std::string& t, int tam = 8, bool negrito = false,
               TAlignment al = taLeftJustify)
    {
        TQRItem i;
        i.Tipo = qiTexto;
        // Position and width come in millimetres and are converted here, while the height follows
        // from the font size; that is why the method takes no height.
        i.Area = QRectF(x * QR_UNIDADES_POR_MM, y * QR_UNIDADES_POR_MM, w * QR_UNIDADES_POR_MM,
                        QR_AlturaDaLinha("Arial", tam, {}) + 1);
        i.Texto = t;
        i.Tamanho = tam;
        if (negrito)
            i.Estilo = TFontStyles() << fsBold;
        i.Alinhamento = al;
        pagina.Itens.push_back(i);
    }
    void Caixa(double x, double y, double w, double h)
    {
        TQRItem i;
        i.Tipo = qiRetangulo;
        i.Area = QRectF(x * QR_UNIDADES_POR_MM, y * QR_UNIDADES_POR_MM, w * QR_UNIDADES_POR_MM, h * QR_UNIDADES_POR_MM);
        pagina.Itens.push_back(i);
    }
    void Imagem(double x, double y, double w, double h, const QImage& img)
    {
        TQRItem i;
        i.Tipo = qiImagem;
        i.Area = QRectF(x * QR_UNIDADES_POR_MM, y * QR_UNIDADES_POR_MM, w * QR_UNIDADES_POR_MM, h * QR_UNIDADES_POR_MM);
        i.Imagem = img;
        pagina.Itens.push_back(i);
    }
    // A labelled cell of the form: caption above, value below.
    void Celula(double x, double y, double w, const std::string& rotulo, const std::string& valor,
                TAlignment al = taLeftJustify)
    {
        // The height is fixed at 8 mm, and Documento moves y by 8 from row to row to match it. The
        // texts are inset 0.8 mm on each side, hence the width less 1.6.
        Caixa(x, y, w, 8);
        Texto(x + 0.8, y + 0.4, w - 1.6, rotulo, 5);
        Texto(x + 0.8, y + 3.6, w - 1.6, valor, 8, false, al);
    }
};

} // namespace

TTitulo& TACBrBoleto::CriarTituloNaLista()
{
    // The title joins the list before the caller fills it in, so one left blank is still drawn and
    // sent with the rest.
    ListadeBoletos.emplace_back();
    return ListadeBoletos.back();
}

TContaBoleto TACBrBoleto::Conta() const
{
    // The values follow the field order of TContaBoleto, so a change there must be repeated here.
    // The wallet is left empty because it belongs to the title; NossoNumeroImpresso and
    // CodigoBarras fill it in.
    return {Cedente.Agencia, Cedente.AgenciaDigito, Cedente.Conta,      Cedente.ContaDigito,
            Cedente.Convenio, Cedente.CodigoCedente, std::string(),     Cedente.Modalidade};
}

std::string TACBrBoleto::NossoNumeroImpresso(const TTitulo& t) const
{
    TContaBoleto c = Conta();
    // Each title carries its own wallet, so titles of different wallets can share one list and one
    // account.
    c.Carteira = t.Carteira;
    return Banco_NossoNumeroImpresso(Banco.TipoCobranca, c, t.NossoNumero);
}

std::string TACBrBoleto::CodigoBarras(const TTitulo& t) const
{
    TContaBoleto c = Conta();
    c.Carteira = t.Carteira;
    const std::string livre = Banco_CampoLivre(Banco.TipoCobranca, c, t.NossoNumero);
    // The namespace prefix is needed: inside the class the plain name would find this method and
    // not the free function that assembles the barcode.
    return boleto::CodigoBarras(Banco.Numero(), FatorVencimento(t.Vencimento), Centavos(t.ValorDocumento), livre);
}

std::string TACBrBoleto::LinhaDigitavel(const TTitulo& t) const
{
    // Worked out from the barcode itself, so the typed line and the bars carry the same data.
    return boleto::LinhaDigitavel(CodigoBarras(t));
}

TQRDocumento TACBrBoleto::Documento() const
{
    TQRDocumento doc;
    doc.Titulo = "Boleto";
    // Margins count at half their value and come on top of a fixed 10 mm. With both set to 10, the
    // form starts at 15 and is 180 wide, ending at 195.
    const double esq = 10 + Relatorio.MargemEsquerda * 0.5;
    const double larg = 190 - Relatorio.MargemDireita * 0.5 - (esq - 10);
    const std::string codigoBanco = Banco.Numero();
    // The bank's code with its modulo-11 digit, as it heads the compensation form ("237-2").
    const int dvBanco = 11 - SomaModulo11(codigoBanco) % 11;
    // For 237, weighted 2, 3, 4 from the right: 14 + 9 + 8 = 31, remainder 9, digit 2. Results of
    // 10 and 11 are printed as 0.
    const std::string banco = codigoBanco + "-" + std::to_string(dvBanco > 9 ? 0 : dvBanco);
    QImage logo;
    // Loaded once for all pages, from a file named after the bank code. If there is no folder or
    // the file cannot be read, the image stays null and the bank code is written in its place.
    if (!Relatorio.DirLogo.empty())
        logo.load(QString::fromStdString(CaminhoReal(Relatorio.DirLogo + "\\" + codigoBanco + ".bmp")));
    // One page per title. A title whose fields do not fit the bank's layout raises out of this
    // loop, so no document is returned for the others either.
    for (const TTitulo& t : ListadeBoletos) {
        // Computed once and used for both the typed line and the bars.
        const std::string cb = CodigoBarras(t);
        const std::string linha = LinhaDigitavelFormatada(boleto::LinhaDigitavel(cb));
        const std::string nn = NossoNumeroImpresso(t);
        // The dash is printed only when there is a check digit: agency 1234 with digit 5 gives
        // "1234-5", without one just "1234".
        const std::string agCod = Cedente.Agencia + (Cedente.AgenciaDigito.empty() ? "" : "-" + Cedente.AgenciaDigito) +
                                  " / " + Cedente.Conta + (Cedente.ContaDigito.empty() ? "" : "-" + Cedente.ContaDigito);
        const std::string valor = t.ValorDocumento.Formatar(2);
        doc.Paginas.emplace_back();
        TPincel p{doc.Paginas.back()};
        // Receipt of the payer.
        double y = 10;
        // The trade name heads the receipt, and the registered name takes over when it is empty.
        p.Texto(esq, y, 60, Cedente.FantasiaCedente.empty() ? Cedente.Nome : Cedente.FantasiaCedente, 10, true);
        p.Texto(esq + 100, y, larg - 100, "Recibo do Pagador", 8, true, taRightJustify);
        y += 6;
        p.Celula(esq, y, larg * 0.6, "Beneficiário", Cedente.Nome + "  CNPJ/CPF " + Cedente.CNPJCPF);
        p.Celula(esq + larg * 0.6, y, larg * 0.2, "Vencimento", Data(t.Vencimento), taRightJustify);
        p.Celula(esq + larg * 0.8, y, larg * 0.2, "Valor do Documento", valor, taRightJustify);
        y += 8;
        p.Celula(esq, y, larg * 0.6, "Pagador", t.Sacado.NomeSacado);
        p.Celula(esq + larg * 0.6, y, larg * 0.2, "Nº do Documento", t.NumeroDocumento);
        p.Celula(esq + larg * 0.8, y, larg * 0.2, "Nosso Número", nn, taRightJustify);
        y += 14;
        // Compensation form.
        if (!logo.isNull())
            p.Imagem(esq, y, 30, 7, logo);
        else
            p.Texto(esq, y + 1, 40, codigoBanco, 10, true);
        p.Texto(esq + 40, y + 1, 20, banco, 12, true, taCenter);
        p.Texto(esq + 62, y + 1.5, larg - 62, linha, 10, true, taRightJustify);
        y += 8;
        p.Celula(esq, y, larg * 0.75, "Local de Pagamento", t.LocalPagamento);
        p.Celula(esq + larg * 0.75, y, larg * 0.25, "Vencimento", Data(t.Vencimento), taRightJustify);
        y += 8;
        p.Celula(esq, y, larg * 0.75, "Beneficiário", Cedente.Nome + "  CNPJ/CPF " + Cedente.CNPJCPF);
        p.Celula(esq + larg * 0.75, y, larg * 0.25, "Agência/Código do Beneficiário", agCod, taRightJustify);
        y += 8;
        // The left three quarters of the row are split into five equal cells; the next row uses
        // the same width, so the columns line up.
        const double c = larg * 0.75 / 5;
        p.Celula(esq, y, c, "Data do Documento", Data(t.DataDocumento));
        p.Celula(esq + c, y, c, "Nº do Documento", t.NumeroDocumento);
        p.Celula(esq + 2 * c, y, c, "Espécie Doc.", t.EspecieDoc);
        p.Celula(esq + 3 * c, y, c, "Aceite", t.Aceite == atSim ? "S" : "N");
        p.Celula(esq + 4 * c, y, c, "Data Processamento", Data(t.DataProcessamento));
        p.Celula(esq + larg * 0.75, y, larg * 0.25, "Nosso Número", nn, taRightJustify);
        y += 8;
        p.Celula(esq, y, c, "Uso do Banco", "");
        p.Celula(esq + c, y, c, "Carteira", t.Carteira);
        p.Celula(esq + 2 * c, y, c, "Espécie", "R$");
        p.Celula(esq + 3 * c, y, c, "Quantidade", "");
        p.Celula(esq + 4 * c, y, c, "Valor", "");
        p.Celula(esq + larg * 0.75, y, larg * 0.25, "(=) Valor do Documento", valor, taRightJustify);
        y += 8;
        p.Caixa(esq, y, larg * 0.75, 32);
        p.Texto(esq + 0.8, y + 0.4, larg * 0.75 - 2, "Instruções (texto de responsabilidade do beneficiário)", 5);
        double yi = y + 4;
        // A copy, since the terms below are put in front of the title's own messages and the title
        // must stay unchanged.
        std::vector<std::string> instrucoes = t.Mensagem;
        // Each term is inserted at the front, so the printed order is the reverse of the code:
        // discount, interest, fine, then the messages. The fine's text names the day before
        // DataMulta, because the wording is "after" that day: a fine from the 11th reads "Após"
        // the 10th.
        if (t.PercentualMulta != 0)
            instrucoes.insert(instrucoes.begin(), "Após " + Data(t.DataMulta - 1) + " multa de " +
                                                      Currency::DeDouble(t.PercentualMulta).Formatar(2) + "%");
        if (t.ValorMoraJuros != Currency())
            instrucoes.insert(instrucoes.begin(), "A partir de " + Data(t.DataMoraJuros) + " mora de R$ " +
                                                      t.ValorMoraJuros.Formatar(2));
        if (t.ValorDesconto != Currency())
            instrucoes.insert(instrucoes.begin(), "Até " + Data(t.DataDesconto) + " desconto de R$ " +
                                                      t.ValorDesconto.Formatar(2));
        // Lines start 4 mm down and are 3.5 mm apart, so the eighth sits at 28.5 and a ninth, at
        // 32, would pass the limit of 29. Further lines are not drawn; with the terms in front, it
        // is the last messages that drop out.
        for (const std::string& m : instrucoes) {
            if (yi > y + 29)
                break;
            p.Texto(esq + 1, yi, larg * 0.75 - 2, m, 7);
            yi += 3.5;
        }
        const char* rotulos[] = {"(-) Desconto/Abatimento", "(-) Outras Deduções", "(+) Mora/Multa",
                                 "(+) Outros Acréscimos", "(=) Valor Cobrado"};
        for (int i = 0; i < 4; ++i)
            p.Celula(esq + larg * 0.75, y + i * 8, larg * 0.25, rotulos[i], "");
        y += 32;
        p.Caixa(esq, y, larg, 14);
        p.Texto(esq + 0.8, y + 0.4, 20, "Pagador", 5);
        const std::string doc2 = (t.Sacado.Pessoa == pJuridica ? "CNPJ " : "CPF ") + t.Sacado.CNPJCPF;
        p.Texto(esq + 12, y + 0.8, larg - 14, t.Sacado.NomeSacado + "  " + doc2, 8);
        p.Texto(esq + 12, y + 4.4, larg - 14, t.Sacado.Logradouro + "  " + t.Sacado.Bairro, 8);
        p.Texto(esq + 12, y + 8, larg - 14, t.Sacado.CEP + "  " + t.Sacado.Cidade + " - " + t.Sacado.UF, 8);
        y += 15;
        p.Texto(esq + larg - 60, y, 60, "Autenticação Mecânica - Ficha de Compensação", 6, false, taRightJustify);
        // Interleaved 2 of 5, 3 pixels a narrow bar, 13 mm high, as the layout asks (about 103 mm long).
        const QImage barras = CodigoBarras_I2of5(cb, 3, 160);
        p.Imagem(esq, y + 3, 103, 13, barras);
        // Needs both the PIX layout and a code in the title; with either one absent the page is
        // drawn without the QR code.
        if (Relatorio.LayOut == lPadraoPIX && !t.QrCodeEmv.empty()) {
            p.Imagem(esq + larg - 32, y + 3, 30, 30, CodigoBarras_QrCodeLado(t.QrCodeEmv, 300));
            p.Texto(esq + larg - 70, y + 3, 36, "Pague com PIX", 8, true, taRightJustify);
        }
        // Placed at a fixed height near the foot of the page, independent of y.
        if (!Relatorio.SoftwareHouse.empty())
            p.Texto(esq, 285, larg, Relatorio.SoftwareHouse, 6);
    }
    return doc;
}

void TACBrBoleto::GerarPDF()
{
    // A bare file name goes into the configured folder, while a name that already has a slash or
    // backslash is used as given.
    std::string arquivo = Relatorio.NomeArquivo.empty() ? std::string("boleto.pdf") : Relatorio.NomeArquivo;
    if (arquivo.find_first_of("\\/") == std::string::npos && !Configuracoes.Arquivos.PathGravarRegistro.empty())
        arquivo = Configuracoes.Arquivos.PathGravarRegistro + "\\" + arquivo;
    QR_GravarPdf(Documento(), arquivo);
    // The final path is handed back through the settings, after the file has been written. On a
    // second call a path built with the folder already contains a backslash, so the folder is not
    // added twice.
    Relatorio.NomeArquivo = arquivo;
}

void TACBrBoleto::Imprimir()
{
    QR_Imprimir(Documento(), Relatorio.Impressora, 1);
}

void TACBrBoleto::Log(const std::string& texto) const
{
    // The level is only tested against logNenhum; the other levels log alike. The callback is
    // tested too, since it may not be set.
    if (AoRegistrarLog && Configuracoes.Arquivos.LogNivel != logNenhum)
        AoRegistrarLog(texto);
}

namespace {

std::string Url(const std::string& base, const std::string& caminho)
{
    // One trailing slash of the base is removed because the paths passed in begin with their own,
    // so "base/" and "base" both give "base/boletos".
    return (!base.empty() && base.back() == '/' ? base.substr(0, base.size() - 1) : base) + caminho;
}

// Only what the answer is: status and a short reason, never the body.
void LerResposta(const web::RespostaHttp& r, TRetornoWeb& ret)
{
    // Status and raw body are stored before parsing, so the caller still has them when the body is
    // not a JSON object.
    ret.HTTPResultCode = r.status;
    ret.JSON = r.corpo;
    // The false argument turns parse exceptions off: bad or empty JSON gives a discarded value,
    // which fails the object test below.
    const auto j = nlohmann::json::parse(r.corpo, nullptr, false);
    if (!j.is_object())
        return;
    // The registration data is read only from a success answer. Fields that are not found become
    // empty texts, so the caller must test for empty.
    if (r.status >= 200 && r.status < 300) {
        ret.DadosRet.NossoNumero = web::Json_Texto(j, "nossoNumero").value_or("");
        ret.DadosRet.SeuNumero = web::Json_Texto(j, "seuNumero").value_or("");
        ret.DadosRet.CodBarras = web::Json_Texto(j, "codigoBarras").value_or("");
        ret.DadosRet.LinhaDig = web::Json_Texto(j, "linhaDigitavel").value_or("");
        if (auto p = j.find("pix"); p != j.end() && p->is_object())
            ret.DadosRet.EMV = web::Json_Texto(*p, "emv").value_or("");
    }
    // Read whatever the status, so a success answer may also bring rejections. Enviar judges
    // acceptance by the status alone.
    if (auto e = j.find("erros"); e != j.end() && e->is_array())
        for (const auto& x : *e)
            if (x.is_object())
                ret.ListaRejeicao.push_back({web::Json_Texto(x, "codigo").value_or(""),
                                             web::Json_Texto(x, "mensagem").value_or(""),
                                             web::Json_Texto(x, "versao").value_or(""),
                                             web::Json_Texto(x, "ocorrencia").value_or("")});
}

} // namespace

bool TACBrBoleto::Enviar()
{
    // Answers of an earlier call are dropped first. From here on each path adds one answer per
    // title, in list order, so the two lists can be matched by index.
    ListaRetornoWeb.clear();
    const TWebServiceBoleto& ws = Configuracoes.WebService;
    web::IniciarCurl();
    web::ClienteHttp http;
    // The same limit serves for connecting and for the whole request.
    http.ConexaoMs = ws.TimeOut;
    http.TotalMs = ws.TimeOut;
    http.CertificadosCA = ws.CertificadosCA;
    if (ws.SSLType == LT_TLSv1_2)
        http.TlsMinimo = 12;
    http.Certificado.Pem = ws.CertificadoPem;
    http.Certificado.ChavePem = ws.ChavePem;
    http.Certificado.ArquivoPem = ws.ArquivoCRT;
    http.Certificado.ArquivoChavePem = ws.ArquivoKEY;

    // No answer from the bank: every title gets the reason as its answer's message.
    auto falhaParaTodos = [&](long status, const std::string& motivo) {
        // Returns false so that a caller can fill the answers and leave Enviar in a single
        // statement.
        for (size_t i = 0; i < ListadeBoletos.size(); ++i) {
            TRetornoWeb r;
            r.HTTPResultCode = status;
            r.JSON = nlohmann::json{{"message", motivo}}.dump();
            ListaRetornoWeb.push_back(r);
        }
        return false;
    };
    // Checked before any request is made; status 0 marks an answer that did not come from the
    // bank.
    if (ws.Endereco.empty())
        return falhaParaTodos(0, "Endereço do serviço de boletos do banco não configurado!");

    // OAuth 2.0 client credentials: id and secret in the Basic header, the bank's scope in the body.
    std::string token;
    try {
        // The token request uses a copy of the client, so the Basic header stays out of the title
        // requests, which carry only the Bearer one.
        web::ClienteHttp pedido = http;
        pedido.Cabecalhos.push_back("Authorization: Basic " +
                                    Base64Codificar(Cedente.CedenteWS.ClientID + ":" + Cedente.CedenteWS.ClientSecret));
        const web::RespostaHttp r = pedido.Post(Url(ws.Endereco, "/oauth/token"),
                                                "grant_type=client_credentials&scope=" + Cedente.CedenteWS.Scope,
                                                "application/x-www-form-urlencoded");
        Log("token: HTTP " + std::to_string(r.status));
        const auto j = nlohmann::json::parse(r.corpo, nullptr, false);
        // Three things are required: a success status, a JSON object and an access_token in it.
        // The token can therefore be read below without another test.
        if (r.status < 200 || r.status >= 300 || !j.is_object() || !web::Json_Texto(j, "access_token"))
            return falhaParaTodos(r.status, "Autenticação recusada pelo banco (HTTP " + std::to_string(r.status) + ")");
        token = *web::Json_Texto(j, "access_token");
    } catch (const web::ESemResposta& e) {
        // Only the lack of an answer is caught here; other exceptions leave Enviar.
        Log("token: sem resposta");
        return falhaParaTodos(0, e.what());
    }
    // One token serves all titles of this call and is not kept for the next.
    http.Cabecalhos.push_back("Authorization: Bearer " + token);
    if (!Cedente.CedenteWS.KeyUser.empty())
        http.Cabecalhos.push_back("X-Key-User: " + Cedente.CedenteWS.KeyUser);

    bool tudoAceito = true;
    // Titles are sent one at a time, and a refused or unanswered one does not stop those after it.
    for (const TTitulo& t : ListadeBoletos) {
        TRetornoWeb ret;
        try {
            web::RespostaHttp r;
            // Only tpBaixa takes this path; any other operation registers the title. The own
            // number goes into the address as the title holds it, without the zero padding used in
            // print.
            if (ws.Operacao == tpBaixa) {
                const std::string corpo = nlohmann::json{{"numeroConvenio", Cedente.Convenio}}.dump();
                r = http.Post(Url(ws.Endereco, "/boletos/" + t.NossoNumero + "/baixar"), corpo, "application/json");
            } else {
                nlohmann::json b = {
                    {"numeroDocumento", t.NumeroDocumento},
                    {"seuNumero", t.SeuNumero},
                    {"nossoNumero", t.NossoNumero},
                    {"dataEmissao", Data(t.DataDocumento, true)},
                    {"dataVencimento", Data(t.Vencimento, true)},
                    {"valor", t.ValorDocumento.Formatar(2, false)},
                    {"especieDocumento", t.EspecieDoc},
                    {"aceite", t.Aceite == atSim},
                    {"pix", Cedente.CedenteWS.IndicadorPix},
                    {"beneficiario",
                     {{"agencia", Cedente.Agencia}, {"conta", Cedente.Conta}, {"convenio", Cedente.Convenio},
                      {"codigo", Cedente.CodigoCedente}, {"carteira", t.Carteira}}},
                    {"pagador",
                     {{"nome", t.Sacado.NomeSacado}, {"documento", t.Sacado.CNPJCPF},
                      {"tipo", t.Sacado.Pessoa == pJuridica ? "J" : "F"}, {"endereco", t.Sacado.Logradouro},
                      {"bairro", t.Sacado.Bairro}, {"cidade", t.Sacado.Cidade}, {"uf", t.Sacado.UF},
                      {"cep", t.Sacado.CEP}}},
                    {"mensagens", t.Mensagem},
                };
                // Interest, discount and fine are separate blocks, added only when their value is
                // not zero, so a title without them sends no such key.
                if (t.ValorMoraJuros != Currency())
                    b["juros"] = {{"valor", t.ValorMoraJuros.Formatar(2, false)}, {"data", Data(t.DataMoraJuros, true)}};
                if (t.ValorDesconto != Currency())
                    b["desconto"] = {{"valor", t.ValorDesconto.Formatar(2, false)}, {"data", Data(t.DataDesconto, true)}};
                if (t.PercentualMulta != 0)
                    b["multa"] = {{"percentual", t.PercentualMulta}, {"data", Data(t.DataMulta, true)}};
                r = http.Post(Url(ws.Endereco, "/boletos"), b.dump(), "application/json");
            }
            // Read before the status is judged, so a refused title keeps the bank's reasons in its
            // answer.
            LerResposta(r, ret);
            Log("boleto " + t.SeuNumero + ": HTTP " + std::to_string(r.status));
            if (r.status < 200 || r.status >= 300)
                tudoAceito = false;
        } catch (const web::ESemResposta& e) {
            Log("boleto " + t.SeuNumero + ": sem resposta");
            // Same shape as in falhaParaTodos, so the caller reads the reason from "message" in
            // both cases. The status keeps its default.
            ret.JSON = nlohmann::json{{"message", e.what()}}.dump();
            tudoAceito = false;
        }
        // Outside the try block, so a title without an answer gets its entry too and the order
        // holds.
        ListaRetornoWeb.push_back(ret);
    }
    // True means that each request got a success status. With an empty list it is true as soon as
    // the token has been obtained.
    return tudoAceito;
}

} // namespace boleto
