// uDmACBrBoleto.cpp
#include "financeiro/uDmACBrBoleto.h"
#include "core/bibliotecaArquivos.h"
#include "core/bibliotecaArray.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaDisco.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaPerguntas.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaPath.h"
#include "core/bibliotecaTexto.h"
#include "core/bibliotecaTransacao.h"
#include "core/uFrmMensagens.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/windows/Pastas.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uLojaParametros.h"
#include "shell/uParametros.h"
#include "shell/uPastasSistema.h"
#include "shell/uSessao.h"
#include "core/bibliotecaForms.h"
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

namespace financeiro {

using namespace boleto;

// Issues bank boletos for an order's open instalments: prints them, registers or cancels them
// through the bank's web service, and stores what the bank answers. Boleto_GerarPedido drives a
// run: it summarises the order, settles the account, then calls Boleto_Configurar,
// Boleto_AdicionarPedido, Boleto_Imprimir and Boleto_Enviar. These share the data module's state,
// namely the title list, the keys of its titles and the vBoletoPorAPI switch, so Boleto_Configurar
// must come first and printing must come before Boleto_Enviar, which empties the lists. The number
// given to an instalment is kept in the database, so a later printing finds it again, and a
// reversal clears it.
TDmACBrBoleto* DmACBrBoleto = nullptr;

namespace {

// One bank as this unit knows it: the three-digit code stored in the account, the component's
// type, the printed name, and the scope and version for the web service. An empty text means there
// is none to send.
struct TBancoLinha {
    const char* codigo;
    TTipoCobranca tipo;
    const char* nome;
    const char* escopo;
    const char* versao;
};

// Codes are compared as whole texts, so "1" does not find "001". A row here gives a bank its name,
// scope and version but is not enough to issue a boleto: Boleto_ConfigurarConta also asks
// Banco_Programado.
constexpr TBancoLinha cBancos[] = {
    {"001", cobBancoDoBrasilAPI, "Banco do Brasil", "cobrancas.boletos-info%20cobrancas.boletos-requisicao", ""},
    {"004", cobBancoDoNordeste, "Banco do Nordeste", "", ""},
    {"033", cobSantander, "Santander", "", "V1"},
    {"070", cobBRB, "BRB", "", ""},
    {"077", cobBancoInter, "Banco Inter", "boleto-cobranca.read boleto-cobranca.write", ""},
    {"104", cobCaixaEconomica, "Caixa Economica", "", ""},
    {"237", cobBradesco, "Bradesco", "", ""},
    {"341", cobItau, "Itaú", "boletoscash-boletos-consulta_titulo", ""},
    {"399", cobHSBC, "HSBC", "", ""},
    {"422", cobBancoSafra, "Banco Safra", "", ""},
    {"748", cobSicred, "Sicredi", "cobranca", "V2"},
    {"756", cobBancoob, "Sicoob", "boletos_inclusao boletos_consulta boletos_alteracao", "V3"},
};

// The pointer goes into the constant table, so it stays valid for the whole run. nullptr means the
// type has no row, cobNenhum included, and the callers turn that into an empty text.
const TBancoLinha* Linha(TTipoCobranca t)
{
    for (const auto& l : cBancos)
        if (l.tipo == t)
            return &l;
    return nullptr;
}

// The connection hook may be unset, so it is tested before it is called. Callers must check for
// nullptr before they build a query on the result.
TIBCConnection* Principal()
{
    return core::Db_ConexaoPrincipal ? core::Db_ConexaoPrincipal() : nullptr;
}

// The argument brings its own leading backslash, and an empty one gives the bank folder itself.
// The result is a Windows-style path; code here that opens or tests the file directly passes it
// through CaminhoReal first.
std::string Pasta(const std::string& sub)
{
    return shell::vPastaRaiz + "\\Arquivos\\Banco" + sub;
}

// Pads on the left and never cuts: "42" with 8 becomes "00000042", while a text already longer
// than n comes back unchanged.
std::string Zeros(const std::string& s, size_t n)
{
    return s.size() >= n ? s : std::string(n - s.size(), '0') + s;
}

// A text of zeros alone gives an empty text, so Boleto_GravarRetornoWeb treats a bank number of
// "000" as no number at all.
std::string SemZerosAEsquerda(const std::string& s)
{
    const size_t p = s.find_first_not_of('0');
    return p == std::string::npos ? std::string() : s.substr(p);
}

// Removes just the characters listed in tirar; a letter or a sign that is not listed stays. With
// "./- " the text "12.345/6-7" becomes "1234567".
std::string SoDigitos(const std::string& s, const char* tirar)
{
    std::string r;
    for (char c : s)
        if (!std::strchr(tirar, c))
            r += c;
    return r;
}

// Characters fromPos..(fromPos+n-1), 1-based, of the text (shorter when the text ends first).
std::string Copia(const std::string& s, size_t de, size_t n)
{
    // The test keeps substr from throwing when the start lies past the end. A start of 0 wraps
    // round to the largest size_t and gives an empty text too.
    return de - 1 < s.size() ? s.substr(de - 1, n) : std::string();
}

const core::TCaixa cCaixaLarga{500, 220};
const core::TCaixa cCaixaBoleto{350, 220};

} // namespace

// The stored code may carry blanks, so it is trimmed before the comparison. An unknown code gives
// cobNenhum, which Boleto_ConfigurarConta refuses.
TTipoCobranca Banco_TipoCobrancaPorCodigo(const std::string& pCodigo)
{
    const std::string c = Trim(pCodigo);
    for (const auto& l : cBancos)
        if (c == l.codigo)
            return l.tipo;
    return cobNenhum;
}

std::string Banco_NomePorTipo(TTipoCobranca pTipo)
{
    const TBancoLinha* l = Linha(pTipo);
    return l ? l->nome : "";
}

void Banco_NomePorCodigo(const std::string& pCodigo, std::string& pNome)
{
    pNome = Banco_NomePorTipo(Banco_TipoCobrancaPorCodigo(pCodigo));
}

// pSite is used for Banco do Brasil only. Apart from that bank and Bradesco, the sentence is built
// from the name in the table.
std::string Banco_LocalPagamento(TTipoCobranca pTipo, const std::string& pSite)
{
    if (pTipo == cobBancoDoBrasilAPI)
        return "Pagável em qualquer banco até o vencimento. Após, atualize o boleto no site " + pSite + ".";
    if (pTipo == cobBradesco)
        return "Pagar preferêncialmente na Rede Bradesco ou Bradesco Expresso";
    return "Pagar preferêncialmente nas agências do " + Banco_NomePorTipo(pTipo);
}

std::string Banco_Escopo(TTipoCobranca pTipo)
{
    const TBancoLinha* l = Linha(pTipo);
    return l ? l->escopo : "";
}

std::string Banco_VersaoApi(TTipoCobranca pTipo)
{
    const TBancoLinha* l = Linha(pTipo);
    return l ? l->versao : "";
}

// Keeps ASCII letters and digits, blank, comma, hyphen and point, plus the two ordinal signs.
// Accented letters are dropped, not replaced by plain ones: "São João, 12/A" becomes "So Joo,
// 12A".
std::string Boleto_LimpaEndereco(const std::string& pTexto)
{
    std::string r;
    for (size_t i = 0; i < pTexto.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(pTexto[i]);
        if (c < 0x80) {
            if (c == ' ' || c == ',' || c == '-' || c == '.' || std::isalnum(c))
                r += char(c);
            continue;
        }
        // UTF-8: "ª" is C2 AA, "º" C2 BA; any other sequence is dropped whole.
        size_t n = (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 1;
        // The bound on i + 1 comes before the second byte is read, so a text that ends in the
        // middle of a sequence is not read past its end.
        if (n == 2 && i + 1 < pTexto.size() && c == 0xC2 &&
            (static_cast<unsigned char>(pTexto[i + 1]) == 0xAA || static_cast<unsigned char>(pTexto[i + 1]) == 0xBA))
            r += pTexto.substr(i, 2);
        // The loop itself adds one, so n - 1 skips the rest of the sequence. A stray continuation
        // byte counts as length 1 and is dropped alone.
        i += n - 1;
    }
    return r;
}

// Draws the account's next number and writes it on the instalment in one transaction, so the
// counter and its use are confirmed together. pNumero is filled only at the end and stays empty on
// every false return. A database error at the commit whose outcome is certain is thrown on to the
// caller, so false is not the only sign of failure.
bool Boleto_NovoNossoNumero(TIBCConnection& pBanco, int pIdConta, const std::string& pPedido,
                            const std::string& pParcela, TDateTime pData, int pTamanho, std::string& pNumero)
{
    pNumero.clear();
    core::TTransacaoEscopo t(pBanco);
    if (!t.Iniciada())
        return false;
    TIBCQuery& q = t.Query();
    // One statement advances the counter and hands back the value it produced.
    if (!core::Sql_Abrir(q,
                         "update Loja01_CC cc set cc.NossoNumero=coalesce(cc.NossoNumero, 0)+1\r\n"
                         "where (cc.Id = :ID)\r\n"
                         "returning cc.NossoNumero",
                         {{"ID", TValor(pIdConta)}}, true) ||
        q.Eof() || q.FieldByName("NossoNumero").IsNull())
        return false;
    // With the counter at 41 and a size of 8, the update returns 42 and the number becomes
    // "00000042". A counter with more digits than the size is not cut.
    const std::string numero = Zeros(std::to_string(q.FieldByName("NossoNumero").AsLargeInt()), size_t(pTamanho));
    q.Close();
    // Retorno30 is where Boleto_AdicionarPedido looks when the instalment has no Rece01_Boleto
    // row, so the next printing reuses this number. ContaBancP marks the instalment as already
    // issued for Boleto_PedidoContaDefinir.
    if (!core::Sql_Executar(q,
                            "Update rece01 r set r.Retorno30=:NUMERO, r.Data30=:DATA, r.ContaBancP=:CONTA\r\n"
                            "where (r.pedido = :PEDIDO) and (r.parcela = :PARCELA)",
                            {{"NUMERO", TValor(numero)},
                             {"DATA", TValor::Data(std::floor(pData))},
                             {"CONTA", TValor(pIdConta)},
                             {"PEDIDO", TValor(pPedido)},
                             {"PARCELA", TValor(pParcela)}},
                            false, false))
        return false;
    try {
        if (!t.Confirmar())
            return false;
    } catch (const EDatabaseError& e) {
        // Only a lost answer is looked into. Any other database error means the commit was refused
        // and goes up unchanged.
        if (!e.ResultadoIncerto())
            throw;
        // Asked, not guessed: the instalment carries the number only when the commit went through.
        TIBCQuery l(pBanco);
        // The read uses a query of its own on the connection, since the scope's transaction is the
        // one in doubt. The padded text must match exactly.
        if (!core::Sql_Abrir(l, "select r.Retorno30 from rece01 r where (r.pedido = :PEDIDO) and (r.parcela = :PARCELA)",
                             {{"PEDIDO", TValor(pPedido)}, {"PARCELA", TValor(pParcela)}}, true) ||
            l.Eof() || l.FieldByName("Retorno30").AsString() != numero)
            return false;
    }
    pNumero = numero;
    return true;
}

// Decides the number a title carries: an instalment without a stored one draws a new number, and a
// stored one is fitted to the bank's size. The database is touched only in the first case, so a
// second printing does not advance the counter.
bool Boleto_NossoNumero(TIBCConnection& pBanco, TTipoCobranca pTipo, int pTamanhoMaximo, int pIdConta,
                        const std::string& pPedido, const std::string& pParcela, TDateTime pData,
                        const std::string& pCandidato, std::string& pNossoNumero)
{
    std::string candidato = Trim(pCandidato);
    // For Banco do Brasil just the last five characters are kept: "1234567" becomes "34567". The
    // cut comes before the length test below, which leaves this bank out.
    if (pTipo == cobBancoDoBrasilAPI && candidato.size() > 5)
        candidato = candidato.substr(candidato.size() - 5);
    if (candidato.empty())
        return Boleto_NovoNossoNumero(pBanco, pIdConta, pPedido, pParcela, pData,
                                      pTipo == cobBancoob ? 8 : pTamanhoMaximo, pNossoNumero);
    const size_t max = size_t(std::max(pTamanhoMaximo, 0));
    // Worked through with a size of 8: "0001234567" has ten characters, loses its last one to
    // become "000123456", and its last eight are then kept, "00123456".
    if (candidato.size() > max && pTipo != cobBancoDoBrasilAPI) {
        // The stored number carries its check digit, which the component computes again.
        candidato.pop_back();
        candidato = candidato.substr(candidato.size() > max ? candidato.size() - max : 0);
    } else if (pTipo == cobSantander) {
        // Boleto_GravarRetornoWeb stores the bank's number without leading zeros, and here they
        // are put back for Santander. With a size of 5, "042" becomes 42 and then "00042".
        candidato = Zeros(std::to_string(std::atoll(candidato.c_str())), max);
    }
    pNossoNumero = candidato;
    return true;
}

// Writes the registered title's data through the caller's query and does not commit. The row is
// matched by NossoNumero alone: a row with that number is overwritten, order, instalment and
// account included, so an empty number must never be passed in.
bool GravaRece01Boleto(TIBCQuery& pQry, const std::string& pPedido, const std::string& pParcela,
                       const std::string& pPix, const std::string& pLinhaDigitavel, const std::string& pCodigoBarras,
                       const std::string& pSeuNumero, const std::string& pNossoNumero, int pIdConta)
{
    return core::Sql_Executar(pQry,
                              "update or insert into Rece01_Boleto (NossoNumero, SeuNumero, CodigoBarras, "
                              "LinhaDigitavel, Pix, Pedido, Parcela, IdConta)\r\n"
                              "values (:NOSSONUMERO, :SEUNUMERO, :CODIGOBARRAS, :LINHADIGITAVEL, :PIX, :PEDIDO, "
                              ":PARCELA, :IDCONTA)\r\n"
                              "matching (NossoNumero)",
                              {{"NOSSONUMERO", TValor(pNossoNumero)},
                               {"SEUNUMERO", TValor(pSeuNumero)},
                               {"CODIGOBARRAS", TValor(pCodigoBarras)},
                               {"LINHADIGITAVEL", TValor(pLinhaDigitavel)},
                               {"PIX", TValor(pPix)},
                               {"PEDIDO", TValor(pPedido)},
                               {"PARCELA", TValor(pParcela)},
                               {"IDCONTA", TValor(pIdConta)}},
                              false, false);
}

// Turns the bank's answers into the text of a message box. It gives a table with one row per
// rejection, or the plain "message" of a failed answer that lists none, or an empty text when
// there is nothing to show. pQtd returns the number of rows, which Boleto_Enviar uses for the
// box's height. Texts that came from the bank go through TextoParaHtml before they enter the
// markup.
std::string Boleto_HtmlRejeicoes(const std::vector<TRetornoWeb>& pRetornos, int& pQtd,
                                 const std::function<void(const std::string&)>& pMostrarBruto)
{
    pQtd = 0;
    auto html = core::TfrmMensagens::TextoParaHtml;
    auto linha = [&](const char* cel, const std::string& a, const std::string& b) {
        return std::string("  <tr>\r\n") + "    <" + cel + " width=80 align=right>" + html(a) + "</" + cel + ">\r\n" +
               "    <" + cel + " width=440>" + html(b) + "</" + cel + ">\r\n" + "  </tr>\r\n";
    };
    std::string cabecalho, detalhes;
    for (const TRetornoWeb& r : pRetornos) {
        if (pMostrarBruto)
            pMostrarBruto("HTTP_Result=" + std::to_string(r.HTTPResultCode) + "\r\nJSON=" + r.JSON + "\r\n");
        // The heading is assigned and not appended, so the table has a single one however many
        // titles were answered.
        cabecalho = linha("th", "Codigo", "Mensagem");
        for (const TRejeicao& j : r.ListaRejeicao) {
            detalhes += linha("td", j.Codigo, j.Mensagem);
            ++pQtd;
        }
        // An accepted title has nothing to show: it must not hide a later title's rejections.
        if (r.ListaRejeicao.empty() && r.HTTPResultCode >= 200 && r.HTTPResultCode < 300)
            continue;
        // Reached by a failed answer with no rejection list while no earlier title has listed one.
        // The function then returns at once with this message, and the remaining answers are not
        // looked at.
        if (pQtd == 0 && r.ListaRejeicao.empty()) {
            pQtd = 1;
            // Parsing runs with exceptions off: a body that is not JSON gives a discarded value,
            // is_object is false and the message stays empty.
            const auto j = nlohmann::json::parse(r.JSON, nullptr, false);
            std::string m;
            if (j.is_object())
                if (auto it = j.find("message"); it != j.end() && it->is_string())
                    m = it->get<std::string>();
            return html(m);
        }
    }
    if (detalhes.empty())
        return {};
    return "<font color=#4682B4> Foi(ram) encontrada(s) rejeição(ões) </font>\r\n</p>\r\n"
           "<Table border=1 cellspacing=0 cellpadding=2 bordercolor=\"#4682B4\">\r\n"
           "<thead style=\"background-color:#4682B4; color:white; font-size:12px\">\r\n" +
           cabecalho +
           "</thead>\r\n<tbody style=\"background-color:white; color:#4682B4; font-size:12px\">\r\n" + detalhes +
           "</tbody>\r\n<tfoot style=\"background-color:#4682B4; color:white; font-size:12px\"></tfoot>\r\n</Table>";
}

// Sets the component options that no later step derives from the account. Whatever depends on the
// bank or the store is filled again by each Boleto_ConfigurarConta.
TDmACBrBoleto::TDmACBrBoleto(TComponent* AOwner) : TDataModule(AOwner)
{
    Name("DmACBrBoleto");
    ACBrBoleto.Relatorio.MostrarSetup = false;
    ACBrBoleto.Relatorio.NomeArquivo = "boleto.pdf";
    ACBrBoleto.Cedente.IdentDistribuicao = tbBancoDistribui;
    ACBrBoleto.Cedente.TipoChavePIX = tchNenhuma;
    ACBrBoleto.Cedente.IntegradoraBoleto = tibNenhum;
    ACBrBoleto.Configuracoes.WebService.StoreName = "My";
    ACBrBoleto.Configuracoes.WebService.UseCertificateHTTP = false;
    // The web exchanges' status codes and the titles' numbers, in the bank folder; never bodies or credentials.
    ACBrBoleto.AoRegistrarLog = [](const std::string& linha) {
        // The file is opened for appending and closed again for each line, so a line is on file as
        // soon as the handler returns and the log is not held open between exchanges.
        std::ofstream log(CaminhoReal(Pasta("\\boleto-web.log")), std::ios::app);
        const TDataPartes d = DecodeDate(Now());
        const THoraPartes h = DecodeTime(Now());
        char quando[32];
        std::snprintf(quando, sizeof quando, "%04d-%02d-%02d %02d:%02d:%02d ", d.ano, d.mes, d.dia, h.hora, h.minuto,
                      h.segundo);
        log << quando << linha << "\n";
    };
}

TDmACBrBoleto::~TDmACBrBoleto()
{
    // The global is cleared only when it points at this very object, so destroying a second
    // instance leaves the one in use alone. Boleto_GerarPedido tests the global for null.
    if (DmACBrBoleto == this)
        DmACBrBoleto = nullptr;
}

// Starts a run with nothing left of the previous one. The title list and vBoletoTitulos must be
// emptied together, because Boleto_GravarRetornoWeb pairs the bank's answers with the keys by
// position. vBoletoPorAPI has to be set before this call, since the account setup reads it.
bool TDmACBrBoleto::Boleto_Configurar(core::TPerguntas& pPerguntas, int pIdConta)
{
    ACBrBoleto.Relatorio.DirLogo = Pasta("\\LogoTipos");
    ACBrBoleto.DirArqRemessa = Pasta("\\Remessa");
    ACBrBoleto.DirArqRetorno = ACBrBoleto.NomeArqRetorno = Pasta("\\Retorno");
    for (const std::string& p : {ACBrBoleto.Relatorio.DirLogo, ACBrBoleto.DirArqRemessa, ACBrBoleto.DirArqRetorno})
        core::Pasta_Criar(p, true, false, 2);
    ACBrBoleto.ListadeBoletos.clear();
    vBoletoPedidos.clear();
    vBoletoTitulos.clear();
    return Boleto_ConfigurarConta(pPerguntas, pIdConta);
}

// Fills the component from the account's row and the store's data. It refuses an account that is
// not the store's, an online run for an unknown bank, and a bank that is not programmed. A refusal
// may come after part of the component has been set, so after false the caller must not add, print
// or send titles.
bool TDmACBrBoleto::Boleto_ConfigurarConta(core::TPerguntas& pPerguntas, int pIdConta)
{
    TIBCConnection* banco = Principal();
    if (!banco)
        return false;
    TIBCQuery q(*banco);
    // The account must belong to the store this station is configured for; the id of another
    // store's account gives no row and ends in the message below.
    if (!core::Sql_Abrir(q,
                         "select lc.*\r\n"
                         "from LOJA01 l\r\n"
                         "     inner join Loja01_Cc lc on lc.loja = l.codloja\r\n"
                         "     left join cad_uf uf on uf.UF_COD_IBGE = l.cod_uf\r\n"
                         "     left join cad_cidade ci on (ci.UF_COD_IBGE = l.cod_uf) and (ci.MUNICIPIO_COD_IBGE = "
                         "l.cod_cida)\r\n"
                         "where (l.CodLoja = :LOJA) and (lc.id = :ID)",
                         {{"LOJA", TValor(shell::vCfg_LOJA)}, {"ID", TValor(pIdConta)}}, true))
        return false;
    if (q.Eof()) {
        pPerguntas.Informacao("Não existe conta configurada para gerar boleto!", cCaixaBoleto);
        return false;
    }
    m_banco = Trim(q.FieldByName("Banco").AsString());
    const TTipoCobranca tipo = Banco_TipoCobrancaPorCodigo(m_banco);
    vBoletoBancoTemAPI = vBoletoPorAPI && tipo != cobNenhum;
    vBoletoEspecieDoc = q.FieldByName("EspecieDoc").AsString();
    if (vBoletoPorAPI && !vBoletoBancoTemAPI) {
        pPerguntas.Informacao("Esse banco não tem função para \"Registrar Boleto On Line\" por API!", cCaixaLarga);
        return false;
    }
    vBoletoContaId = pIdConta;
    vBoletoAceite = q.FieldByName("Aceite").AsString() == "S" ? atSim : atNao;
    vBoletoCarteira = q.FieldByName("Carteira").AsString();
    vBoletoCodGCli = Trim(q.FieldByName("CodGCli").AsString());
    vBoletoMensagem1 = q.FieldByName("Mensagem1").AsString();
    if (vBoletoPorAPI)
        vBoletoMensagem1 = core::RemoveAcentos(vBoletoMensagem1);
    // Taken from the account's own flag and not from vBoletoPorAPI. The printing that follows a
    // registration runs with the switch off and still needs the PIX layout and code.
    vBoletoPix = q.FieldByName("CedenteWS_EnvPorAPI").AsString() == "S" && tipo != cobBancoInter;
    ACBrBoleto.Relatorio.LayOut = vBoletoPix ? lPadraoPIX : lPadraoEntrega2;

    ACBrBoleto.Banco.TipoCobranca = tipo;
    ACBrBoleto.Banco.CasasDecimaisMoraJuros = 2;
    if (tipo == cobBancoob || tipo == cobBancoDoBrasilAPI) {
        ACBrBoleto.Banco.LayoutVersaoArquivo = 810;
        if (tipo == cobBancoDoBrasilAPI)
            ACBrBoleto.Banco.LayoutVersaoLote = 40;
    } else {
        // The component is reused from one account to the next, so the versions are put back to 0;
        // otherwise those of a bank configured earlier would remain.
        ACBrBoleto.Banco.LayoutVersaoArquivo = 0;
        ACBrBoleto.Banco.LayoutVersaoLote = 0;
    }
    ACBrBoleto.Configuracoes.WebService.VersaoDF = Banco_VersaoApi(tipo);
    ACBrBoleto.Banco.LocalPagamento.clear();
    ACBrBoleto.Banco.CIP.clear();
    ACBrBoleto.Banco.DensidadeGravacao.clear();
    // A bank whose own number and free field are not laid out here is refused like an unknown one: no boleto
    // is printed with a guessed barcode.
    if (tipo == cobNenhum || !Banco_Programado(tipo)) {
        pPerguntas.Informacao("O Banco '" + m_banco + "' não programado!", cCaixaLarga);
        return false;
    }
    // Kept for Boleto_AdicionarPedido, which passes it on as the length to pad or cut the numbers
    // to.
    m_tamanhoNossoNum = Banco_TamanhoMaximoNossoNum(tipo);
    Banco_ArquivoLogo();

    TCedente& c = ACBrBoleto.Cedente;
    c.Agencia = q.FieldByName("Agencia").AsString();
    c.AgenciaDigito = q.FieldByName("Agencia_Dig").AsString();
    c.Conta = q.FieldByName("Conta").AsString();
    c.ContaDigito = q.FieldByName("Conta_Dig").AsString();
    c.Convenio = q.FieldByName("Convenio").AsString();
    c.Modalidade = q.FieldByName("ModalidadeVariacao").AsString();
    c.CodigoCedente = q.FieldByName("Cedente").AsString();
    c.FantasiaCedente = shell::vPar_NomeFantasia;
    // One index serves all the vLoja01_ lists read below, so these lists must keep the stores in
    // the same order.
    const int i = shell::Loja_Indice(q.FieldByName("Loja").AsString());
    c.Nome = Trim(shell::vLoja01_RAZAO_SOCIAL[size_t(i)]);
    c.CNPJCPF = Trim(shell::vLoja01_CNPJ[size_t(i)]);
    c.Logradouro = Trim(shell::vLoja01_ENDERECO[size_t(i)] + " " + shell::vLoja01_NUMERO[size_t(i)]);
    c.Bairro = shell::vLoja01_BAIRRO[size_t(i)];
    c.Cidade = shell::vLoja01_CIDADE[size_t(i)];
    c.UF = shell::vLoja01_UF[size_t(i)];
    c.CEP = Trim(shell::vLoja01_CEP[size_t(i)]);
    c.Complemento.clear();
    c.Telefone = shell::vLoja01_TELEFONE[size_t(i)];
    // A CNPJ has 14 digits and a CPF 11, so the length without punctuation tells a company from a
    // person.
    c.TipoInscricao = SoDigitos(c.CNPJCPF, "./- ").size() == 14 ? pJuridica : pFisica;

    // The credentials and the scope are filled for online runs only; an offline run leaves
    // whatever the component already holds.
    if (vBoletoPorAPI) {
        ACBrBoleto.Configuracoes.WebService.VersaoDF = Banco_VersaoApi(tipo);
        c.CedenteWS.ClientID = q.FieldByName("CedenteWS_ClientId").AsString();
        c.CedenteWS.ClientSecret = q.FieldByName("CedenteWS_ClientSecret").AsString();
        c.CedenteWS.KeyUser = tipo == cobBancoob ? std::string() : q.FieldByName("CedenteWS_KeyUser").AsString();
        c.CedenteWS.Scope = Banco_Escopo(tipo);
        c.CedenteWS.IndicadorPix = vBoletoPix;
    }
    // This replaces the variation read from the account's row, so it must stay below that
    // assignment.
    if (tipo == cobSicred || tipo == cobBancoob)
        c.Modalidade = "1";

    ACBrBoleto.Configuracoes.Arquivos.LogNivel = logParanoico;
    ACBrBoleto.Configuracoes.Arquivos.PathGravarRegistro = Pasta("");
    core::Pasta_Criar(Pasta(""), true, false, 2);
    TWebServiceBoleto& ws = ACBrBoleto.Configuracoes.WebService;
    if (vBoletoPorAPI) {
        ws.Ambiente = shell::vCfg_NFeWebServ_TpAmb == 1 ? tawsHomologacao : tawsProducao;
        // The certificate and key paths come from the main data module's account list and not from
        // the row read above. The locate call puts that list on the account, so it has to come
        // before the fields are read.
        if (shell::DMMaster && shell::DMMaster->CdsLoja01Cc_Locate(std::to_string(pIdConta))) {
            const std::string crt = shell::DMMaster->CdsLoja01Cc.FieldByName("CedenteWS_ArquivoCRT_File").AsString();
            const std::string key = shell::DMMaster->CdsLoja01Cc.FieldByName("CedenteWS_ArquivoKEY_File").AsString();
            if (!crt.empty()) {
                ws.ArquivoCRT = CaminhoReal(crt);
                ws.UseCertificateHTTP = true;
            }
            if (!key.empty())
                ws.ArquivoKEY = CaminhoReal(key);
        }
        ws.Endereco = vBoletoEnderecoApi;
        ws.CertificadosCA = vBoletoCertificadosCA;
        ws.TimeOut = 30000;
        ws.SSLType = tipo == cobBancoob ? LT_TLSv1_2 : LT_all;
    }
    if (tipo == cobBancoDoBrasilAPI)
        ACBrBoleto.LerNossoNumeroCompleto = false;
    ACBrBoleto.RemoveAcentosArqRemessa = true;
    return true;
}

// Keeps a copy of the bank's logo on disk, named after the bank code, and has the screen's hook
// write it when it is missing. It needs DirLogo and m_banco, so it runs after both are set.
void TDmACBrBoleto::Banco_ArquivoLogo()
{
    const std::string arquivo = ACBrBoleto.Relatorio.DirLogo + "\\" + m_banco + ".bmp";
    const std::string real = CaminhoReal(arquivo);
    std::error_code ec;
    if (std::filesystem::exists(real, ec)) {
        const QFileInfo info(QString::fromStdString(real));
        const QDate d = info.lastModified().date();
        const TDateTime gravado = EncodeDate(d.year(), d.month(), d.day());
        // A file written on the 1st still stands on the 8th, as 1 + 7 is not below 8, and is
        // deleted on the 9th. The hook below then writes it anew.
        if (gravado + 7 < std::floor(shell::vDataHoje))
            core::Arquivo_ApagarTentativas(arquivo, 2);
    }
    // The test is made again because the file may just have been deleted. If the deletion failed,
    // the old logo stays in use.
    if (!std::filesystem::exists(real, ec) && vBoletoTela.LogoGravar)
        vBoletoTela.LogoGravar(m_banco, arquivo);
}

// Adds one title for each unpaid instalment of the order, with its number, payer, charges and
// messages. Boleto_Configurar must have succeeded before, as the bank, the number's length and the
// client group come from there. A failure halfway leaves the titles already added in the lists;
// the next Boleto_Configurar clears them.
bool TDmACBrBoleto::Boleto_AdicionarPedido(core::TPerguntas& pPerguntas, const std::string& pPedido)
{
    // The order needs at least ten characters, because its characters 3 to 10 form the document
    // number and its first ten form the title's key.
    if (Trim(pPedido).empty() || pPedido.size() < 10) {
        pPerguntas.Informacao("É necessário informar um pedido válido!", cCaixaLarga);
        return false;
    }
    TIBCConnection* banco = Principal();
    if (!banco)
        return false;
    TIBCQuery q(*banco);
    // Selects whose charge rules apply: the group set in the account when there is one, otherwise
    // the client's own. Only one of two fixed texts enters the statement; the code itself travels
    // as a parameter, added just when the statement names it.
    const std::string grupo = vBoletoCodGCli.empty() ? "c.CodGCli" : ":CODGCLI";
    core::TSqlParametros par{{"PEDIDO", TValor(pPedido)}};
    if (!vBoletoCodGCli.empty())
        par.push_back({"CODGCLI", TValor(vBoletoCodGCli)});
    // The number stored in Rece01_Boleto wins over the one in Retorno30. An invoice of model 55 is
    // preferred to one of model 65, and invoices with Motivo filled are left out. The left joins
    // keep an instalment that lacks a group, a city, an invoice or a stored boleto.
    if (!core::Sql_Abrir(q,
                         "with notas as (\r\n"
                         "  select n.Pedido,\r\n"
                         "         max(case when n.Modelo = '55' then n.Numero end) as NumNFe,\r\n"
                         "         max(case when n.Modelo = '65' then n.Numero end) as NumNFCe\r\n"
                         "  from Nota01 n\r\n"
                         "  where (n.Pedido = :PEDIDO) and (n.Motivo is null)\r\n"
                         "  group by n.Pedido)\r\n"
                         "select r.Pedido, r.Parcela, r.Loja, r.Documento, r.Vl_Devi, r.Dta_Venci, r.Data,\r\n"
                         "       coalesce(rb.NossoNumero, r.Retorno30) as Retorno30, rb.Pix,\r\n"
                         "       case when nt.NumNFe is not null then '55' when nt.NumNFCe is not null then '65' "
                         "end as ModeloDoc,\r\n"
                         "       coalesce(nt.NumNFe, nt.NumNFCe) as NumeroDoc,\r\n"
                         "       c.CodClie, c.Nome, c.OBS8VUZEL as Email, c.Cgc, c.Cpf, c.Cep,\r\n"
                         "       trim(substring(c.Ende from 1 for 40)) as Ende, c.Bairro, ci.Nome_Municipio as Cidade,\r\n"
                         "       coalesce(uf.UF, c.UF) as UF, c.Tele, c.Valor5,\r\n"
                         "       g.Taxa_Multa, g.DataMulta, g.Taxa_Mora, g.DataMora, g.Desconto, g.DataDesconto,\r\n"
                         "       g.Desconto2, g.DataDesconto2, g.Protesto\r\n"
                         "from Rece01 r\r\n"
                         "     inner join Tipo_Doc td on (td.codigo = r.tipodoc) and (td.Tp_Doc in (6, 15))\r\n"
                         "     inner join Clie01 c on c.CodClie = r.CodClie\r\n"
                         "     left join Cad_Cidade ci on ci.Municipio_Cod_Ibge = c.Cod_Cida\r\n"
                         "     left join Cad_Uf uf on uf.Uf_Cod_Ibge = c.Cod_Uf\r\n"
                         "     left join Gcli01 g on g.CodGCli = " + grupo + "\r\n"
                         "     left join Rece01_Boleto rb on (rb.Pedido = r.Pedido) and (rb.Parcela = r.Parcela)\r\n"
                         "     left join notas nt on nt.Pedido = r.Pedido\r\n"
                         "where (r.Pedido = :PEDIDO) and (coalesce(r.vl_pago, 0)=0)\r\n"
                         "order by r.Pedido, r.Parcela, r.Loja",
                         par, true))
        return false;
    if (q.Eof()) {
        pPerguntas.Informacao("Não foi encontrado parcela(s) do\r\ntipo Duplicata/Boleto e/ou em aberto!", cCaixaLarga);
        return false;
    }
    for (; !q.Eof(); q.Next()) {
        const std::string pedido = q.FieldByName("Pedido").AsString();
        const std::string parcela = q.FieldByName("Parcela").AsString();
        std::string chave = pedido;
        // The order takes exactly ten places, so the comma stands at 11 and the instalment starts
        // at 12, as in "0012345678,001". Boleto_GravarRetornoWeb cuts the key at these positions,
        // so both places must change together.
        chave.resize(10, ' ');
        vBoletoTitulos.push_back(chave + "," + parcela);
        TTitulo& t = ACBrBoleto.CriarTituloNaLista();
        t.Vencimento = std::floor(q.FieldByName("Dta_Venci").AsDateTime());
        t.DataLimitePagto = core::Data_SomarMeses(1, t.Vencimento);
        t.DataDocumento = std::floor(q.FieldByName("Data").AsDateTime());
        // Order "0012345678" and instalment "001" give "12345678" and "01", joined as
        // "1234567801". Shorter results are filled with blanks to ten.
        std::string numeroDoc = Copia(pedido, 3, 8) + Copia(parcela, 2, 2);
        numeroDoc.resize(10, ' ');
        t.NumeroDocumento = t.SeuNumero = numeroDoc;
        t.EspecieDoc = vBoletoEspecieDoc;
        if (ACBrBoleto.Banco.TipoCobranca == cobBancoob)
            t.EspecieMod = "$";
        t.Aceite = vBoletoAceite;
        t.DataProcessamento = Now();
        t.Carteira = vBoletoCarteira;

        const TTipoCobranca tipo = ACBrBoleto.Banco.TipoCobranca;
        // Each new number is committed on its own, instalment by instalment. When a later
        // instalment fails, the earlier ones keep theirs, and the next attempt finds them in
        // Retorno30 instead of drawing again.
        if (!Boleto_NossoNumero(*banco, tipo, m_tamanhoNossoNum, vBoletoContaId, pedido, parcela, t.DataProcessamento,
                                q.FieldByName("Retorno30").AsString(), t.NossoNumero)) {
            pPerguntas.Informacao("Não foi possível gerar o Nosso Número da parcela " + parcela + " do pedido " +
                                      pedido + "!",
                                  cCaixaLarga);
            return false;
        }

        t.ValorDocumento = q.FieldByName("Vl_Devi").AsCurrency();
        t.QrCodeEmv = q.FieldByName("Pix").AsString();
        t.Sacado.NomeSacado = q.FieldByName("Nome").AsString();
        const std::string cgc = Trim(q.FieldByName("Cgc").AsString());
        // A client with both documents is billed as a company, since the CPF is read only when the
        // CNPJ field is empty.
        if (!cgc.empty()) {
            t.Sacado.Pessoa = pJuridica;
            t.Sacado.CNPJCPF = SoDigitos(cgc, "./- ");
        } else {
            t.Sacado.Pessoa = pFisica;
            t.Sacado.CNPJCPF = SoDigitos(q.FieldByName("Cpf").AsString(), ".- ");
        }
        t.Sacado.Logradouro = Boleto_LimpaEndereco(q.FieldByName("Ende").AsString());
        t.Sacado.Bairro = Boleto_LimpaEndereco(q.FieldByName("Bairro").AsString());
        t.Sacado.Cidade = q.FieldByName("Cidade").AsString();
        t.Sacado.UF = q.FieldByName("UF").AsString();
        t.Sacado.CEP = q.FieldByName("Cep").AsString();
        t.Sacado.Email = q.FieldByName("Email").AsString();
        t.LocalPagamento = Banco_LocalPagamento(tipo, vBoletoSiteBanco);

        const Currency valor = t.ValorDocumento;
        // Both factors are fixed-point integers, so their product carries the scale twice;
        // dividing by 100 times the scale takes one out together with the percent. The 128-bit
        // product keeps large amounts from overflowing. For 250.00 at 1.50 the result is 3.75,
        // rounded to two places.
        auto percentual = [&](Currency taxa) {
            return core::ArredondaCurr(Currency::DeFracao(__int128(valor.Bruto()) * taxa.Bruto(),
                                                          __int128(100) * Currency::Escala),
                                       2);
        };
        const Currency mora = q.FieldByName("Taxa_Mora").AsCurrency();
        // Interest needs both a number of days and a rate other than zero. DataMora holds days and
        // not a date: with 2 and a due date on the 10th, interest starts on the 12th.
        if (!q.FieldByName("DataMora").IsNull() && mora != Currency()) {
            t.ValorMoraJuros = percentual(mora);
            t.DataMoraJuros = t.Vencimento + q.FieldByName("DataMora").AsInteger();
        }
        const Currency desconto = q.FieldByName("Desconto").AsCurrency();
        // The discount's days count backwards from the due date: 5 with a due date on the 10th
        // gives the 5th.
        if (!q.FieldByName("DataDesconto").IsNull() && desconto != Currency()) {
            t.ValorDesconto = percentual(desconto);
            t.DataDesconto = t.Vencimento - q.FieldByName("DataDesconto").AsInteger();
        }
        const double multa = q.FieldByName("Taxa_Multa").AsFloat();
        if (multa != 0) {
            t.PercentualMulta = multa;
            const int dias = q.FieldByName("DataMulta").AsInteger();
            // The fine begins one day after the due date at the earliest, even when the group
            // gives zero or negative days. It is passed on as a percentage, while interest and
            // discount above are turned into amounts.
            t.DataMulta = t.Vencimento + (dias > 0 ? dias : 1);
        }
        // The client's own number of days, when filled, takes the place of the group's. A zero
        // there therefore switches the protest off for that client even if the group has 10,
        // because the date is set only for a positive number.
        if (q.FieldByName("Valor5").IsNull()) {
            const int dias = q.FieldByName("Protesto").AsInteger();
            if (dias > 0)
                t.DataProtesto = t.Vencimento + dias;
        } else {
            const int dias = int(q.FieldByName("Valor5").AsFloat());
            if (dias > 0)
                t.DataProtesto = t.Vencimento + dias;
        }
        t.CodigoMoraJuros = tipo == cobBancoInter ? cjValorMensal : cjIsento;
        t.OcorrenciaOriginal = toRemessaRegistrar;
        if (tipo == cobBancoSafra)
            t.Instrucao1 = "16";
        t.QtdePagamentoParcial = 1;
        t.TipoPagamento = tpNao_Aceita_Valor_Divergente;
        t.ValorMinPagamento = t.ValorMaxPagamento = Currency();
        t.PercentualMinPagamento = t.PercentualMaxPagamento = 0;
        t.Mensagem.clear();
        const std::string nota = Trim(q.FieldByName("NumeroDoc").AsString());
        if (!nota.empty())
            t.Mensagem.push_back("Referente a nota fiscal numero " + nota);
        if (!Trim(vBoletoMensagem1).empty())
            t.Mensagem.push_back(vBoletoMensagem1);
        {
            const std::string exe = Application ? CaminhoWindows(Application->ExeName()) : std::string();
            // When no application object exists, exe is empty, find_last_of returns npos and npos
            // + 1 wraps to 0, which leaves the bare file name.
            t.ArquivoLogoEmp = exe.substr(0, exe.find_last_of('\\') + 1) + "acbr_logo.jpg";
        }
        t.Verso = false;
    }
    // The order is noted only after all its instalments were added. Boleto_Enviar stamps the send
    // date on the orders in this list.
    vBoletoPedidos.push_back(pPedido);
    return true;
}

// Prints or writes as PDF the titles now in the component, so it must run before Boleto_Enviar
// clears them. An Exception from the component is shown to the user and becomes false.
bool TDmACBrBoleto::Boleto_Imprimir(core::TPerguntas& pPerguntas, bool pPdf)
{
    try {
        if (pPdf) {
            // Cleared first, so that a failed generation does not leave the path of an earlier
            // PDF. The name is read back from the component after GerarPDF.
            vBoletoArquivoPdf.clear();
            ACBrBoleto.Relatorio.NomeArquivo = "boleto.pdf";
            ACBrBoleto.GerarPDF();
            vBoletoArquivoPdf = ACBrBoleto.Relatorio.NomeArquivo;
            return true;
        }
        ACBrBoleto.Relatorio.NovaEscala = ACBrBoleto.Relatorio.LayOut == lPadraoPIX ? 90 : 92;
        ACBrBoleto.Relatorio.MargemEsquerda = 5;
        ACBrBoleto.Relatorio.MargemDireita = 0;
        ACBrBoleto.Relatorio.SoftwareHouse = vBoletoRodape;
        // The screen can supply a wrapper that runs the printing; without one the component prints
        // directly.
        if (vBoletoTela.SemEntrada)
            vBoletoTela.SemEntrada([this] { ACBrBoleto.Imprimir(); });
        else
            ACBrBoleto.Imprimir();
        return true;
    } catch (const Exception& e) {
        pPerguntas.Informacao(e.what(), cCaixaLarga);
        return false;
    }
}

// Stores the bank's numbers, bar codes and PIX codes for the titles just sent. Answer i belongs to
// key i, so the lists must not be reordered or cleared between sending and this call. All rows
// share one transaction, and a failed write returns before the commit.
bool TDmACBrBoleto::Boleto_GravarRetornoWeb()
{
    TIBCConnection* banco = Principal();
    if (!banco)
        return false;
    core::TTransacaoEscopo t(*banco);
    if (!t.Iniciada())
        return false;
    const auto& retornos = ACBrBoleto.ListaRetornoWeb;
    for (size_t i = 0; i < retornos.size() && i < vBoletoTitulos.size(); ++i) {
        const std::string nn = SemZerosAEsquerda(Trim(retornos[i].DadosRet.NossoNumero));
        // A rejected title carries no bank number: with an empty key the rows of every rejected title would merge.
        if (nn.empty())
            continue;
        const std::string& chave = vBoletoTitulos[i];
        // With the key "0012345678,001", positions 1 to 10 give the order and 12 to 14 the
        // instalment.
        if (!GravaRece01Boleto(t.Query(), Trim(Copia(chave, 1, 10)), Trim(Copia(chave, 12, 3)),
                               vBoletoPix ? retornos[i].DadosRet.EMV : std::string(), retornos[i].DadosRet.LinhaDig,
                               retornos[i].DadosRet.CodBarras, retornos[i].DadosRet.SeuNumero, nn, vBoletoContaId))
            return false;
    }
    return t.Confirmar();
}

// Stamps the send date on the orders, sends the titles when the run is online, and empties the
// lists in either case. Every path returns true: a refusal by the bank reaches the user through
// the message box and not through the result.
bool TDmACBrBoleto::Boleto_Enviar(core::TPerguntas& pPerguntas, int pOperacao)
{
    TIBCConnection* banco = Principal();
    // The date is not written for a cancellation. Each order has its own transaction; a failure
    // ends the stamping, but the sending below still goes ahead.
    if (pOperacao != tpBaixa && banco) {
        for (const std::string& pedido : vBoletoPedidos) {
            core::TTransacaoEscopo t(*banco);
            if (!t.Iniciada() ||
                !core::Sql_Executar(t.Query(), "Update Pedi01 p set p.Data_Envio_Cont=:HOJE where (p.pedido = :PEDIDO)",
                                    {{"HOJE", TValor::Data(Date())}, {"PEDIDO", TValor(pedido)}}, false, false) ||
                !t.Confirmar())
                break;
        }
    }
    if (vBoletoPorAPI) {
        ACBrBoleto.Configuracoes.WebService.Operacao = TOperacaoWS(pOperacao);
        if (!ACBrBoleto.Enviar()) {
            int qtd = 0;
            const std::string texto = Boleto_HtmlRejeicoes(ACBrBoleto.ListaRetornoWeb, qtd, [&](const std::string& m) {
                pPerguntas.Informacao(m, cCaixaLarga);
            });
            if (!texto.empty()) {
                // Each rejection adds 21 to a base of 200, so 3 give 263. A screen of 500 would
                // cap the box at 200, and the minimum of 220 below then applies.
                int altura = 21 * qtd + 200;
                const int tela = vBoletoTela.Altura ? vBoletoTela.Altura() : 0;
                if (tela > 0 && altura > tela - 300)
                    altura = tela - 300;
                pPerguntas.Informacao(core::TfrmMensagens::TextoHtml(texto), core::TCaixa{650, std::max(altura, 220)});
            }
        }
        // Runs even when Enviar reported a failure, because some titles of the batch may have been
        // accepted. The rejected ones carry no number and are skipped there.
        if (pOperacao != tpBaixa)
            Boleto_GravarRetornoWeb();
    }
    // This clearing has to stay after Boleto_GravarRetornoWeb, which still reads the keys and the
    // account id.
    ACBrBoleto.ListadeBoletos.clear();
    vBoletoContaId = 0;
    vBoletoTitulos.clear();
    vBoletoPedidos.clear();
    return true;
}

// Writes the certificate or key held in a database field to its file and returns the path.
// pArquivo stays empty when the field is null or the writing fails. The old file is deleted before
// the field is tested, so a null field also removes a copy left on disk.
void GravaArquivoCedenteWS(int pTipo, const std::string& pLoja, int pId, std::string& pArquivo, TField& pCampo)
{
    pArquivo.clear();
    std::string arquivo;
    core::CedenteWs_NomeArquivo(pTipo, pLoja, pId, arquivo);
    core::Arquivo_Apagar(arquivo, true);
    if (pCampo.IsNull())
        return;
    const std::string real = CaminhoReal(arquivo);
    // A certificate's private key: created owner-only, never readable by the others for a moment.
    const mode_t antes = ::umask(077);
    std::ofstream saida(real, std::ios::binary | std::ios::trunc);
    ::umask(antes);
    ::chmod(real.c_str(), S_IRUSR | S_IWUSR);
    saida << pCampo.AsBytes();
    // Closed before the state is tested, because buffered bytes may reach the disk only now and a
    // full disk shows up here.
    saida.close();
    // A file cut short, or a name that could not be written, is no certificate to hand on.
    if (saida)
        pArquivo = arquivo;
    else
        core::Arquivo_Apagar(arquivo, false);
}

// Lists the open instalments of an order and counts them by the document kinds 6 and 15. The false
// result is kept for a missing connection or a failed query; Boleto_GerarPedido takes two zero
// counts to mean that nothing is left to charge.
bool Boleto_PedidoResumo(const std::string& pPedido, TBoletoPedidoResumo& pResumo)
{
    pResumo = TBoletoPedidoResumo{};
    TIBCConnection* banco = Principal();
    if (!banco)
        return false;
    TIBCQuery q(*banco);
    if (!core::Sql_Abrir(q,
                         "select List(r.Parcela, ';') as ListParcela,\r\n"
                         "       sum(case when td.Tp_Doc = 6 then 1 else 0 end) as QtDpl,\r\n"
                         "       sum(case when td.Tp_Doc = 15 then 1 else 0 end) as QtBol\r\n"
                         "from Rece01 r\r\n"
                         "     inner join Tipo_Doc td on (td.codigo = r.tipodoc) and (td.Tp_Doc in (6, 15))\r\n"
                         "where (r.Pedido = :PEDIDO)\r\n"
                         "  and (coalesce(r.vl_pago, 0)=0)",
                         {{"PEDIDO", TValor(pPedido)}}, true))
        return false;
    if (!q.Eof()) {
        core::ArraySeparaTexto(pResumo.Parcelas, ";", q.FieldByName("ListParcela").AsString());
        pResumo.QtDpl = q.FieldByName("QtDpl").AsInteger();
        pResumo.QtBol = q.FieldByName("QtBol").AsInteger();
    }
    return true;
}

// Undoes the issue of an order in the local database, in one transaction. With ContaBancP null,
// Boleto_PedidoContaDefinir sees the order as not issued, and with no stored number left the next
// run draws a new one. Paid instalments keep their fields in rece01.
bool Boleto_EstornarLocal(TIBCConnection& pBanco, const std::string& pPedido, const std::vector<std::string>& pParcelas)
{
    core::TTransacaoEscopo t(pBanco);
    if (!t.Iniciada())
        return false;
    TIBCQuery& q = t.Query();
    const core::TSqlParametros pedido{{"PEDIDO", TValor(pPedido)}};
    if (!core::Sql_Executar(q,
                            "update rece01 r set r.Retorno30=null, r.Data30= null, r.ContaBancP= null\r\n"
                            "where (r.Pedido = :PEDIDO) and (coalesce(r.vl_pago, 0)=0) and (r.ContaBancP is not null)",
                            pedido, false, false) ||
        !core::Sql_Executar(q, "delete from rece01_boleto rb where (rb.Pedido = :PEDIDO)", pedido, false, false))
        return false;
    // The same query is handed over, so the remittance changes belong to this transaction and are
    // confirmed with the rest.
    if (!Boleto_RemessaRemoverPedido(q, pPedido, pParcelas))
        return false;
    return t.Confirmar();
}

// Takes the given instalments out of the remittances and deletes a remittance that is left without
// items. It works in the caller's transaction and does not commit, so after false the caller must
// not confirm.
bool Boleto_RemessaRemoverPedido(TIBCQuery& pQry, const std::string& pPedido, const std::vector<std::string>& pParcelas)
{
    TIBCQuery& q = pQry;
    // The remittance numbers have to be read before the items are deleted; afterwards nothing
    // would tell which remittances to check.
    if (!core::Sql_Abrir(q, "select List(distinct reI.Nr_Rem, ';') as ListNrRem from remessa_item reI where (reI.Pedido = :PEDIDO)",
                         {{"PEDIDO", TValor(pPedido)}}, true))
        return false;
    std::vector<std::string> remessas;
    if (!q.Eof())
        core::ArraySeparaTexto(remessas, ";", q.FieldByName("ListNrRem").AsString());
    q.Close();
    for (const std::string& parcela : pParcelas)
        if (!core::Sql_Executar(q, "delete from remessa_item reI where (reI.Pedido = :PEDIDO) and (reI.Parcela = :PARCELA)",
                                {{"PEDIDO", TValor(pPedido)}, {"PARCELA", TValor(parcela)}}, false, false))
            return false;
    for (const std::string& nr : remessas) {
        // An order in no remittance can yield a blank entry, which would otherwise be read as
        // number 0.
        if (Trim(nr).empty())
            continue;
        const core::TSqlParametros rem{{"NR", TValor(std::atoi(nr.c_str()))}};
        if (!core::Sql_Abrir(q, "select Count(reI.Nr_Rem) QtItem from remessa_item reI where (reI.Nr_Rem = :NR) group by reI.nr_rem",
                             rem, true))
            return false;
        // Because of the group by, a remittance without items gives no row at all instead of a
        // count of 0, so the end of the query also means empty. One with 3 items that loses 2
        // counts 1 and stays.
        const bool vazia = q.Eof() || q.FieldByName("QtItem").AsInteger() == 0;
        q.Close();
        if (vazia && !core::Sql_Executar(q, "delete from remessa re where (re.nr_rem = :NR)", rem, false, false))
            return false;
    }
    return true;
}

namespace {

// The store-account list's online flag of the account; false when the account is not in it.
bool ContaEnviaPorApi(int pIdConta)
{
    return shell::DMMaster && shell::DMMaster->CdsLoja01Cc_Locate(std::to_string(pIdConta)) &&
           shell::DMMaster->CdsLoja01Cc.FieldByName("CedenteWS_EnvPorAPI").AsString() == "S";
}

} // namespace

// Asks what to do with an order already issued. True means go on and print; false ends the run,
// also after a reversal that went through. DmACBrBoleto is used without a test, so the caller must
// have checked it, as Boleto_GerarPedido does.
bool Boleto_PedidoReimprimirOuEstornar(core::TPerguntas& pPerguntas, const std::string& pPedido, int pIdConta,
                                       const std::vector<std::string>& pParcelas, bool& pOnline)
{
    TDmACBrBoleto& dm = *DmACBrBoleto;
    // A confirmation box must carry its Sim and Não: "&Estornar" is the Não button.
    const core::TMyButtons r =
        pPerguntas.Personalizada(core::cmtConfirmation, "O boleto já foi impresso", core::tmbSim,
                                 {core::tmbSim, core::tmbNao, core::tmbCancel}, {"&Reimprimir", "&Estornar", "&Cancelar"},
                                 cCaixaLarga);
    if (r == core::tmbSim) {
        // Printed again with the stored numbers, never registered a second time.
        pOnline = false;
        return true;
    }
    if (r != core::tmbNao)
        return false;
    // Without the manager's hook the reversal is refused, just as when the manager declines.
    if (!vBoletoTela.GerenteAutorizar ||
        !vBoletoTela.GerenteAutorizar("Confirma o estorno de impressão?\r\nApenas o gerente tem autorização!"))
        return false;
    dm.vBoletoPorAPI = ContaEnviaPorApi(pIdConta);
    if (dm.vBoletoPorAPI) {
        // The cancellation goes to the bank before the local data is cleared, because the title is
        // built from the stored number. In the reverse order Boleto_AdicionarPedido would draw a
        // new number and the bank would be asked to cancel the wrong title.
        const bool ok = dm.Boleto_Configurar(pPerguntas, pIdConta) && dm.Boleto_AdicionarPedido(pPerguntas, pPedido);
        if (ok)
            dm.Boleto_Enviar(pPerguntas, tpBaixa);
        dm.vBoletoPorAPI = false;
        // If the title could not be prepared, the local numbers are kept, so the reversal can be
        // tried again.
        if (!ok)
            return false;
    }
    if (TIBCConnection* banco = Principal())
        Boleto_EstornarLocal(*banco, pPedido, pParcelas);
    return false;
}

// Finds the account for an order. An unpaid instalment that already names one leads to the
// question of reprinting or reversing. Otherwise the store's active accounts decide: none is
// refused, a single one is taken without asking, and several are left to the screen's choice.
// pIdConta may be trusted only after true.
bool Boleto_PedidoContaDefinir(core::TPerguntas& pPerguntas, const std::string& pPedido,
                               const std::vector<std::string>& pParcelas, int& pIdConta, bool& pOnline)
{
    TIBCConnection* banco = Principal();
    if (!banco)
        return false;
    TIBCQuery q(*banco);
    if (!core::Sql_Abrir(q,
                         "select ContaBancP from rece01 r\r\n"
                         "where (r.Pedido = :PEDIDO) and (coalesce(r.vl_pago, 0)=0) and (r.ContaBancP is not null)\r\n"
                         "group by ContaBancP",
                         {{"PEDIDO", TValor(pPedido)}}, true))
        return false;
    if (!q.Eof()) {
        pIdConta = q.FieldByName("ContaBancP").AsInteger();
        q.Close();
        return Boleto_PedidoReimprimirOuEstornar(pPerguntas, pPedido, pIdConta, pParcelas, pOnline);
    }
    q.Close();
    // Accounts whose bank code is 'CL' are left out, so they neither count nor can be taken
    // automatically.
    if (!core::Sql_Abrir(q,
                         "select lc.Id from Loja01_Cc lc\r\n"
                         "where (lc.loja = :LOJA) and (lc.Ativo='S') and (lc.Banco<>'CL')",
                         {{"LOJA", TValor(shell::vCfg_LOJA)}}, true))
        return false;
    std::vector<int> contas;
    for (; !q.Eof(); q.Next())
        contas.push_back(q.FieldByName("Id").AsInteger());
    if (contas.empty()) {
        pPerguntas.Informacao("Essa loja não possui conta cadastrada!", cCaixaLarga);
        return false;
    }
    if (contas.size() == 1) {
        pIdConta = contas[0];
        return true;
    }
    return vBoletoTela.ContaEscolher && vBoletoTela.ContaEscolher(shell::vCfg_LOJA, pIdConta);
}

// Runs the whole issue for one order. A negative pIdConta asks for the account to be found, which
// includes the question about a boleto already issued; an account given by the caller skips both.
// Offline, the boleto is printed and then marked as sent. Online, it is registered first and
// printed from the data the bank returned.
bool Boleto_GerarPedido(core::TPerguntas& pPerguntas, const std::string& pPedido, int pIdConta, bool pImprimir,
                        bool pPdf, bool pOnline)
{
    TBoletoPedidoResumo resumo;
    if (!Boleto_PedidoResumo(pPedido, resumo))
        return false;
    if (resumo.QtDpl == 0 && resumo.QtBol == 0) {
        pPerguntas.Informacao("Atenção! Já foi baixado o contas a receber desse pedido, você não pode imprimir "
                              "esse boleto!",
                              core::cCaixaPadrao);
        // Nothing open to charge counts as handled and not as a failure, so the caller gets true.
        return true;
    }
    if (!DmACBrBoleto)
        return false;
    TDmACBrBoleto& dm = *DmACBrBoleto;
    // The switch never stays on after this call, whatever way it ends.
    struct TDesligar {
        TDmACBrBoleto& dm;
        ~TDesligar() { dm.vBoletoPorAPI = false; }
    } desligar{dm};
    TIBCConnection* banco = Principal();
    if (!banco)
        return false;

    int conta = pIdConta;
    bool online = pOnline;
    if (conta < 0 && !Boleto_PedidoContaDefinir(pPerguntas, pPedido, resumo.Parcelas, conta, online))
        return false;
    // Online needs both the request, which a reprint has turned off, and the account's own flag.
    // It must be set before Boleto_Configurar, which reads it for the credentials and the address.
    dm.vBoletoPorAPI = online && ContaEnviaPorApi(conta);
    if (!dm.Boleto_Configurar(pPerguntas, conta) || !dm.Boleto_AdicionarPedido(pPerguntas, pPedido))
        return false;
    const bool registrar = dm.vBoletoPorAPI;
    // Offline printing comes before Boleto_Enviar, which would leave no titles to print.
    if (!registrar) {
        if (pImprimir && !dm.Boleto_Imprimir(pPerguntas, false))
            return false;
        if (pPdf && !dm.Boleto_Imprimir(pPerguntas, true))
            return false;
    }
    dm.Boleto_Enviar(pPerguntas, tpInclui);
    if (registrar) {
        // Printed only now, with the bank's own number and PIX code stored by the registration.
        dm.vBoletoPorAPI = false;
        // Boleto_Enviar has emptied the lists, so the order is loaded a second time. The query now
        // finds the Rece01_Boleto row and takes its number and PIX code.
        if (!dm.Boleto_Configurar(pPerguntas, conta) || !dm.Boleto_AdicionarPedido(pPerguntas, pPedido) ||
            !dm.Boleto_Imprimir(pPerguntas, false))
            return false;
        // With the switch off this call contacts no bank: it stamps the send date again and clears
        // the lists, so the title is not registered twice.
        dm.Boleto_Enviar(pPerguntas, tpInclui);
    }
    return true;
}

} // namespace financeiro
