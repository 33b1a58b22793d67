// uDmVidaLink.cpp
#include "farmacia/uDmVidaLink.h"
#include "core/biblioteca.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaErroTraduz.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaFormsDialogs.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaMoldura.h"
#include "core/bibliotecaTexto.h"
#include "farmacia/uFrmVendas_Vidalink.h"
#include "fiscal/FuncoesImpressoraFiscal.h"
#include "fiscal/bibliotecaEcf.h"
#include "fiscal/uDmEcf.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/sistema/Cp1252.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/windows/Pastas.h"
#include "shell/uConfiguracaoEstacao.h"
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

namespace farmacia {

// Talks with the Vidalink client through text files in a configured folder: an activity test, a
// query by authorisation number and a sale, each written whole, moved to the folder the client
// watches and answered in a file of the same name. The datasets are the shared state: a query
// fills CdsConsulta and CdsConsultaItem, the sales screen adds the items sold, and the sale is
// sent under the queried authorisation and leaves its receipt in CdsVendaCupom for printing.
// AbrirConsulta comes first, then VendaItem_Add, Venda and VendaPrintCupom; without a query the
// last two return true at once. ReceberConciliacao stands apart and loads a reconciliation file
// into two datasets of its own.
TDmVidaLink* DmVidaLink = nullptr;

namespace fs = std::filesystem;

namespace {

// Both tables, and the file names in Arquivo, are indexed by TVidaLinkNameFile, so a change in the
// order of that enum has to be made in all three. The function codes also stand as literals in the
// requests.
const char* const cNome[] = {"Teste de atividade", "Consulta", "Venda"};
const int cFuncao[] = {11, 12, 13};

using TAguarde = TConvenioAguarde;

std::string Aguarde(const char* pAcao, TVidaLinkNameFile pNameFile)
{
    return std::string(pAcao) + "\r\nda requisição de \"" + cNome[pNameFile] + "\"";
}

// Switches the waiting notice off before the message, so that the two do not stand on the screen
// together.
void Avisar(const std::string& pTexto)
{
    core::Aguarde_Exibir(false);
    core::Msg_Informacao(pTexto, core::cCaixaPadrao);
}

// A field of a line in the code page (1-based position, width), back in the program's text; short lines give
// what they have.
std::string Campo(const std::string& pLinha, size_t pPosicao, size_t pLargura)
{
    // Position 0 would wrap round in the subtraction below, and a start past the end would make
    // substr throw. A width that runs past the end is cut by substr itself.
    if (pPosicao == 0 || pPosicao > pLinha.size())
        return {};
    // The cut is made in code page bytes and converted afterwards. An accented letter is one byte
    // there and two in UTF-8, so converting first would shift the fields behind it.
    return Cp1252ParaUtf8(pLinha.substr(pPosicao - 1, pLargura));
}

int Inteiro(const std::string& pLinha, size_t pPosicao, size_t pLargura)
{
    // A blank, missing or non-numeric field counts as 0, so a short line does not stop the
    // reading.
    return StrToIntDef(Trim(Campo(pLinha, pPosicao, pLargura)), 0);
}

// An amount in hundredths.
Currency Centesimos(const std::string& pLinha, size_t pPosicao, size_t pLargura)
{
    // The digits carry no decimal point: "0001234" reads as 1234 hundredths and becomes 12.34. The
    // product is taken in 64 bits, so the int range does not limit it.
    return Currency::DeBruto(int64_t(Inteiro(pLinha, pPosicao, pLargura)) * (Currency::Escala / 100));
}

std::string Zeros(const std::string& pTexto, int pTamanho)
{
    return core::ZerosEsquerda(pTexto, pTamanho);
}

// A date "yyyymmdd", or "yymmdd" in 2000-2099; empty for one that is not a day.
TValor Data(const std::string& pTexto)
{
    const std::string t = Trim(pTexto);
    if ((t.size() != 8 && t.size() != 6) || !core::SomenteNumeros(t))
        return {};
    const bool curta = t.size() == 6;
    // With six digits the year is the first two plus 2000 and the month starts at offset 2; with
    // eight the year is four digits and the month starts at offset 4.
    const int ano = StrToInt(t.substr(0, curta ? 2 : 4)) + (curta ? 2000 : 0);
    const size_t m = curta ? 2 : 4;
    // EncodeDate throws for a month 13 or a day the month does not have. The catch turns that into
    // an empty value, so the row is still read without its date.
    try {
        return TValor::Data(EncodeDate(ano, StrToInt(t.substr(m, 2)), StrToInt(t.substr(m + 2, 2))));
    } catch (const EConvertError&) {
        return {};
    }
}

} // namespace

// Brings the counter into the four digits the request has for it: 12345 gives "2345" and 10000
// gives "0000". Adding 10000 before the second remainder keeps a negative number in range, so -1
// gives "9999".
std::string VidaLink_Sequencia(int pSequencia)
{
    return core::IntParaStrZeros(((pSequencia % 10000) + 10000) % 10000, 4);
}

// Returns the message to show, or an empty text when the number is accepted. The spaces are taken
// out of the caller's own string, even when it is then refused: "12 34" comes back as "1234".
std::string VidaLink_AutorizacaoConferir(std::string& pNumero)
{
    std::string sem;
    for (char c : pNumero)
        if (c != ' ')
            sem += c;
    pNumero = sem;
    if (sem.empty())
        return "O numero da autorização deve ser preenchido!!";
    if (!core::SomenteNumeros(sem))
        return "O numero da autorização deve ser preenchido somente com número!";
    return {};
}

TDmVidaLink::TDmVidaLink(TComponent* AOwner) : TDataModule(AOwner)
{
    Name("DmVidaLink");
    CdsConsulta.Name("CdsConsulta");
    CdsConsultaItem.Name("CdsConsultaItem");
    CdsVenda.Name("CdsVenda");
    CdsVendaItem.Name("CdsVendaItem");
    CdsVendaCupom.Name("CdsVendaCupom");
    CdsConciliacao.Name("CdsConciliacao");
    CdsConciliacaoDetalhe.Name("CdsConciliacaoDetalhe");
    // The text widths equal those cut from the answer's header in ConsultaPassos (12 for the
    // authorisation, 40 for the message, and so on), so a change of layout has to be made in both
    // places.
    CdsConsulta.CriarComCampos({{"Seguencia", ftInteger}, {"IdFuncao", ftInteger}, {"Resposta", ftBoolean},
                                {"Autorizao", ftString, 12}, {"MensagemDeErro", ftString, 40},
                                {"ConvenioCpnj", ftString, 14}, {"ConvenioPlano", ftString, 8},
                                {"ConveneadoCodigo", ftString, 30}, {"ConveneadoNome", ftString, 40},
                                {"TipoAutorizacao", ftString, 1}});
    CdsConsultaItem.CriarComCampos({{"CodProd", ftString, 5}, {"Numero", ftString, 3}, {"Ean", ftString, 13},
                                    {"QTAutorizada", ftInteger}, {"Pmc", ftCurrency}, {"PrecoDeVenda", ftCurrency},
                                    {"PrecoClienteAVista", ftCurrency}, {"PrecoClienteAReceber", ftCurrency},
                                    {"Subsidio", ftCurrency}, {"Reembolso", ftCurrency},
                                    {"PercDescontoReposicao", ftCurrency},
                                    {"PercComissaoVidalinkReposicao", ftCurrency}});
    Convenio_CriarVenda(CdsVenda);
    // The columns are those of CdsConsultaItem but for the quantity, which is the quantity sold
    // (Qtdade) here and the quantity authorised (QTAutorizada) there.
    CdsVendaItem.CriarComCampos({{"CodProd", ftString, 5}, {"Numero", ftString, 3}, {"Ean", ftString, 13},
                                 {"Qtdade", ftInteger}, {"Pmc", ftCurrency}, {"PrecoDeVenda", ftCurrency},
                                 {"PrecoClienteAVista", ftCurrency}, {"PrecoClienteAReceber", ftCurrency},
                                 {"Subsidio", ftCurrency}, {"Reembolso", ftCurrency},
                                 {"PercDescontoReposicao", ftCurrency},
                                 {"PercComissaoVidalinkReposicao", ftCurrency}});
    // VendaPassos cuts the receipt pieces to this same width of 450.
    CdsVendaCupom.CriarComCampos({{"Linha", ftString, 450}});
    CdsConciliacao.CriarComCampos(
        {{"DataArquivo", ftDate}, {"QtdReg", ftInteger}, {"Versao", ftInteger}, {"NumSequencial", ftInteger}});
    CdsConciliacaoDetalhe.CriarComCampos(
        {{"DataMov", ftDate},           {"CnpjLoja", ftString, 15},      {"Autorizacao", ftString, 12},
         {"NumeroCupom", ftString, 6},  {"CnpjConvenio", ftString, 14},  {"CodConvenenio", ftString, 8},
         {"Ean", ftString, 13},         {"QtVendida", ftInteger},        {"Pmc", ftCurrency},
         {"PrecoCliente", ftCurrency},  {"Subsidio", ftCurrency},        {"TpPgSubsidio", ftString, 1},
         {"TpReembolso", ftString, 1},  {"Reembolso", ftCurrency},       {"PercReposicaoLab", ftCurrency},
         {"PercComisReposicao", ftCurrency}, {"TaxaDeAdministracao", ftCurrency},
         {"ListaVidalink", ftString, 1}, {"DataDePagto", ftDate},        {"SolicitacaoFP", ftString, 16},
         {"AutorizacaoFP", ftString, 19}});
}

TDmVidaLink::~TDmVidaLink()
{
    // The global is cleared only when it points to this object, so destroying another instance
    // leaves it as it is.
    if (DmVidaLink == this)
        DmVidaLink = nullptr;
}

// Forgets the query and the sale, then removes the files of earlier exchanges. The datasets are
// emptied first, so they are empty even when the answer is false. The failure paths of Consulta
// and Venda call it for that effect and ignore its result.
bool TDmVidaLink::Iniciar()
{
    CdsConsulta.EmptyDataSet();
    CdsConsultaItem.EmptyDataSet();
    IniciarVenda();
    if (!Convenio_PastaConfigurada())
        return false;
    if (Trim(shell::vCfg_VidalinkDiretorio).empty())
        return true;  // no client here: no files of one either
    // Nine paths, three files in each of three folders. An answer left over from an earlier
    // exchange could otherwise be found and read as the answer to the next request.
    for (TVidaLinkPathType pasta : {VlPathPrincipal, VlPathEnvio, VlPathResposta})
        for (TVidaLinkNameFile arquivo : {VlTesteDeAtividade, VlConsulta, VlVenda})
            if (!Convenio_ArquivoApagar(Arquivo(pasta, arquivo))) {
                core::Msg_Informacao("Não foi possível remover arquivos antigos!", core::cCaixaPadrao);
                return false;
            }
    return true;
}

// Clears only the sale's side, total included. The query and its authorised items stay, so items
// can be entered again under the same authorisation.
bool TDmVidaLink::IniciarVenda()
{
    Zerar(vVendaSoma_PrecoClienteAReceber);
    CdsVenda.EmptyDataSet();
    CdsVendaItem.EmptyDataSet();
    CdsVendaCupom.EmptyDataSet();
    return true;
}

bool TDmVidaLink::ConsultaFeita(bool pShowMessage)
{
    return Convenio_ConsultaFeita(CdsConsulta, pShowMessage, "Vidalink");
}

bool TDmVidaLink::VendaItem_Add(TForm*, const std::string& pCodProd, const std::string& pNumero,
                                const std::string& pEan, double pQtdade, Currency pPmc, Currency pPrecoDeVenda,
                                Currency pPrecoClienteAVista, Currency pPrecoClienteAReceber, Currency pSubsidio,
                                Currency pReembolso, Currency pPercDescontoReposicao,
                                Currency pPercComissaoVidalinkReposicao)
{
    // Release frees a VCL form only after its pending messages are handled, so the pointer is
    // cleared here at once and nothing reaches the form through it meanwhile.
    if (FrmVendas_Vidalink) {
        FrmVendas_Vidalink->Release();
        FrmVendas_Vidalink = nullptr;
    }
    // A refused item adds neither a row nor anything to the total.
    if (!Convenio_ItemAceito(pCodProd, pNumero))
        return false;
    // Converted once, so the row and the total below use the same whole quantity.
    const int qt = Convenio_Quantidade(pQtdade);
    Convenio_LinhaAcrescentar(CdsVendaItem, {{"CodProd", TValor(pCodProd)}, {"Numero", TValor(pNumero)},
                                             {"Ean", TValor(pEan)}, {"Qtdade", qt}, {"Pmc", pPmc},
                                             {"PrecoDeVenda", pPrecoDeVenda},
                                             {"PrecoClienteAVista", pPrecoClienteAVista},
                                             {"PrecoClienteAReceber", pPrecoClienteAReceber},
                                             {"Subsidio", pSubsidio}, {"Reembolso", pReembolso},
                                             {"PercDescontoReposicao", pPercDescontoReposicao},
                                             {"PercComissaoVidalinkReposicao", pPercComissaoVidalinkReposicao}});
    // The total is raised along with the row, which keeps it in step with CdsVendaItem until
    // IniciarVenda clears both.
    Somar(vVendaSoma_PrecoClienteAReceber, qt, pPrecoClienteAReceber, pPrecoClienteAVista, pSubsidio, pReembolso, true);
    return true;
}

// ---- the exchange

std::string TDmVidaLink::Arquivo(TVidaLinkPathType pPathType, TVidaLinkNameFile pNameFile)
{
    static const char* const subpasta[] = {"", "\\Envio", "\\Resposta"};
    static const char* const nome[] = {"TesteDeAtividade.txt", "Consulta.txt", "Venda.txt"};
    // For example, the query's request in the sending folder is the configured folder followed by
    // "\Envio\Consulta.txt".
    return shell::vCfg_VidalinkDiretorio + subpasta[pPathType] + "\\" + nome[pNameFile];
}

TConvenioTroca TDmVidaLink::Troca(TVidaLinkNameFile pNameFile)
{
    return TConvenioTroca({Arquivo(VlPathPrincipal, pNameFile), Arquivo(VlPathEnvio, pNameFile),
                           Arquivo(VlPathResposta, pNameFile), "", ""});
}

bool TDmVidaLink::Sequencia(int& pSequencia)
{
    // The counter belongs to the fiscal module and is kept under IdVidalink. Without that module,
    // or when the counter fails, pSequencia is left untouched and the caller gives up before any
    // file is written.
    if (!fiscal::DmEcf || !fiscal::DmEcf->Gera_SeqEcf_Inc(fiscal::IdVidalink))
        return false;
    pSequencia = fiscal::DmEcf->vGera_SeqEcf_IncId;
    return true;
}

bool TDmVidaLink::RequisicaoGravar(TVidaLinkNameFile pNameFile, const std::vector<std::string>& pLinhas)
{
    if (Trim(shell::vCfg_VidalinkDiretorio).empty()) {
        // Without the client's folder a request would land in no folder the client watches.
        Avisar("É necessário configurar \"Pasta de comunicação de arquivos\",\n\rConfigure o Mervan.Config!");
        return false;
    }
    TAguarde aguarde(Aguarde("Aguarde o envio", pNameFile));
    // The old answer goes before the new request is written, so an answer found later was put
    // there after this point.
    for (TVidaLinkPathType pasta : {VlPathPrincipal, VlPathEnvio, VlPathResposta})
        if (!Convenio_ArquivoApagar(Arquivo(pasta, pNameFile))) {
            Avisar("Não foi possível remover arquivos antigos!");
            return false;
        }
    std::string texto;
    // The line break goes between lines and not after the last: "A" and "B" give "A\r\nB". Each
    // line is converted to the code page because the fields are fixed numbers of bytes.
    for (size_t i = 0; i < pLinhas.size(); ++i)
        texto += (i ? "\r\n" : "") + Utf8ParaCp1252(pLinhas[i]);
    const fs::path escrito = CaminhoReal(Arquivo(VlPathPrincipal, pNameFile));
    const fs::path envio = CaminhoReal(Arquivo(VlPathEnvio, pNameFile));
    std::error_code ec;
    // The error codes are not looked at here: a folder that could not be made shows when the file
    // is opened or moved below.
    fs::create_directories(escrito.parent_path(), ec);
    fs::create_directories(envio.parent_path(), ec);
    {
        // Cleared so that the message below does not report the error of some earlier call. The
        // block around the stream closes the file before the rename, since Windows does not
        // normally move a file that is open for writing.
        errno = 0;
        std::ofstream f(escrito, std::ios::binary | std::ios::trunc);
        if (f)
            f << texto;
        // The flush comes before the test so that a write failing late, on a full disk for
        // instance, is noticed here and not lost in the destructor.
        f.flush();
        if (!f) {
            const std::string erro = errno ? std::strerror(errno) : "I/O error";
            // Windows would refuse to delete the half-written file while the stream still holds
            // it.
            f.close();
            fs::remove(escrito, ec);
            // The operation fails here; the cash desk goes on without the program.
            Avisar("Falha ao gravar \"" + escrito.filename().string() + "\"." + core::Erro_Traduzir(erro));
            return false;
        }
    }
    // The client sees the request only once it is whole: a rename into the folder it watches.
    for (int i = 0; i < cConvenioRespostaTestes; ++i) {
        fs::rename(escrito, envio, ec);
        // Success is judged by the file standing in the sending folder, not by the code of the
        // rename. That path was emptied above, so a file there is this request; a failed move is
        // tried again after a pause.
        if (fs::exists(envio, ec))
            return true;
        Sleep(cConvenioRespostaIntervaloMs);
    }
    // The request that could not be moved is removed, so it does not stay behind in the main
    // folder.
    fs::remove(escrito, ec);
    Avisar("Erro ao gravar requisição!");
    return false;
}

bool TDmVidaLink::RespostaAguarda(TVidaLinkPathType pPathType, TVidaLinkNameFile pNameFile)
{
    const std::string arquivo = Arquivo(pPathType, pNameFile);
    // Only the answer's path is filled in, as the wait is all this exchange object is used for.
    const TConvenioTroca espera({"", "", arquivo, "", ""});
    if (espera.RespostaAguarda(Aguarde("Aguardando a resposta", pNameFile)))
        return true;
    Avisar("Arquivo de resposta não foi encontrado!");
    return false;
}

bool TDmVidaLink::Trocar(TVidaLinkNameFile pNameFile, const std::vector<std::string>& pLinhas,
                         std::vector<std::string>& pResposta)
{
    pResposta.clear();
    if (!RequisicaoGravar(pNameFile, pLinhas) || !RespostaAguarda(VlPathResposta, pNameFile))
        return false;
    TAguarde aguarde(Aguarde("Lendo a resposta", pNameFile));
    if (!Troca(pNameFile).RespostaLe(pResposta) || pResposta.empty()) {
        Avisar("Arquivo de resposta não foi encontrado!");
        return false;
    }
    // The fields are positions of the code page's bytes.
    for (std::string& l : pResposta)
        l = Utf8ParaCp1252(l);
    return true;
}

// The header starts with four digits of sequence, two of function and the status, so "001211OK"
// accepts activity test 12. Sequence and function are compared first, because the message of an
// answer to some other request would mean nothing to the cashier. The sequence is compared modulo
// 10000, as it was sent: 10012 is answered by 0012.
bool TDmVidaLink::CabecalhoConferir(const std::string& pLinha, int pSequencia, TVidaLinkNameFile pNameFile,
                                    const std::string& pMensagem)
{
    if (Inteiro(pLinha, 1, 4) != pSequencia % 10000) {
        Avisar("O Sequencia da resposta não é igual ao enviado para o Vidalink!");
        return false;
    }
    if (Inteiro(pLinha, 5, 2) != cFuncao[pNameFile]) {
        Avisar("O Id da resposta não é igual ao enviado para o Vidalink!");
        return false;
    }
    if (Campo(pLinha, 7, 2) != "OK") {
        Avisar(Trim(pMensagem).empty() ? "Ocorreu um erro!" : Trim(pMensagem));
        return false;
    }
    return true;
}

bool TDmVidaLink::TesteDeAtividade()
{
    int seq = 0;
    if (!Sequencia(seq))
        return false;
    std::vector<std::string> resposta;
    // The request is the sequence and the function code alone: sequence 12 goes out as "001211".
    if (!Trocar(VlTesteDeAtividade, {VidaLink_Sequencia(seq) + "11"}, resposta))
        return false;
    return CabecalhoConferir(resposta[0], seq, VlTesteDeAtividade, "");
}

// Leaves either a complete query or none. ConsultaPassos adds rows before it has checked
// everything, so each failure ends in Iniciar, which empties them. EAbort is passed on after that
// clearing; other exceptions become a message and false.
bool TDmVidaLink::Consulta(TDataSet& pQuery, const std::string& pNumAutoricacao)
{
    bool ok = false;
    try {
        ok = ConsultaPassos(pQuery, pNumAutoricacao);
    } catch (const EAbort&) {
        Iniciar();
        throw;
    } catch (const std::exception& e) {
        Avisar(core::Erro_Traduzir(e.what()));
    }
    if (!ok)
        Iniciar();
    return ok;
}

bool TDmVidaLink::ConsultaPassos(TDataSet& pQuery, const std::string& pNumAutoricacao)
{
    auto* query = dynamic_cast<TIBCQuery*>(&pQuery);
    int seq = 0;
    // The cast is tested first, so a dataset that is not a TIBCQuery gives false without using up
    // a sequence number.
    if (!query || !Sequencia(seq))
        return false;
    std::vector<std::string> r;
    // Sequence 12 with authorisation 123456 is sent as "0012", "12" and "000000123456", 18
    // characters in one line.
    if (!Trocar(VlConsulta, {VidaLink_Sequencia(seq) + "12" + Zeros(Trim(pNumAutoricacao), 12)}, r))
        return false;
    const std::string& h = r[0];
    const std::string mensagem = Trim(Campo(h, 9, 40));
    // The row is added before the header is checked, so a refused answer is recorded too, with
    // Resposta false, until Consulta clears it.
    Convenio_LinhaAcrescentar(CdsConsulta, {{"Seguencia", Inteiro(h, 1, 4)},
                                            {"IdFuncao", Inteiro(h, 5, 2)},
                                            {"Resposta", Campo(h, 7, 2) == "OK"},
                                            {"MensagemDeErro", TValor(mensagem)},
                                            {"Autorizao", TValor(Trim(Campo(h, 49, 12)))},
                                            {"ConvenioCpnj", TValor(Trim(Campo(h, 61, 14)))},
                                            {"ConvenioPlano", TValor(Trim(Campo(h, 75, 8)))},
                                            {"ConveneadoCodigo", TValor(Trim(Campo(h, 83, 30)))},
                                            {"ConveneadoNome", TValor(Trim(Campo(h, 113, 40)))},
                                            {"TipoAutorizacao", TValor(Trim(Campo(h, 153, 1)))}});
    if (!CabecalhoConferir(h, seq, VlConsulta, mensagem))
        return false;
    // Closes the query on every way out of the loop below, the early returns and exceptions
    // included.
    struct TFechar {
        TIBCQuery& q;
        ~TFechar() { q.Close(); }
    } fechar{*query};
    // A barcode may be the one in Qtda01 or one registered in devi01, so both are searched. When
    // several products share it the first row is taken, and the ordering makes that the same
    // product each time.
    const std::string sql = "Select *\r\n"
                            "from (select q.codprod, q.numero from Qtda01 q where (q.codbarra=:EAN)"
                            "union all"
                            " select d.codprod, d.codclie as numero from devi01 d where (d.defeito=:EAN2)"
                            ")"
                            "order by codprod, numero";
    for (size_t i = 1; i < r.size(); ++i) {
        const std::string& l = r[i];
        // Blank lines, such as one at the end of the file, carry no item.
        if (Trim(l).empty())
            continue;
        const std::string ean = Trim(Campo(l, 1, 13));
        if (!core::Sql_Abrir(*query, sql, {{"EAN", TValor(ean)}, {"EAN2", TValor(ean)}}))
            return false;
        // One unknown barcode fails the whole query; the items already added are cleared by
        // Consulta.
        if (query->IsEmpty()) {
            Avisar("O código de barras \"" + ean + "\" não foi encontrado,\r\nverifique!");
            return false;
        }
        query->First();
        // After the barcode come two digits of quantity, six amounts of seven digits and two
        // percentages of five, up to position 67. The percentages are in hundredths too: "01050"
        // is 10.50.
        Convenio_LinhaAcrescentar(
            CdsConsultaItem,
            {{"CodProd", query->FieldByName("CodProd").Value()}, {"Numero", query->FieldByName("Numero").Value()},
             {"Ean", TValor(ean)}, {"QTAutorizada", Inteiro(l, 14, 2)}, {"Pmc", Centesimos(l, 16, 7)},
             {"PrecoDeVenda", Centesimos(l, 23, 7)}, {"PrecoClienteAVista", Centesimos(l, 30, 7)},
             {"PrecoClienteAReceber", Centesimos(l, 37, 7)}, {"Subsidio", Centesimos(l, 44, 7)},
             {"Reembolso", Centesimos(l, 51, 7)}, {"PercDescontoReposicao", Centesimos(l, 58, 5)},
             {"PercComissaoVidalinkReposicao", Centesimos(l, 63, 5)}});
    }
    return true;
}

bool TDmVidaLink::AbrirConsulta(TForm* pChamadoPeloForm, TDataSet& pQuery)
{
    TConvenioEmTrabalho trabalho(pChamadoPeloForm);
    core::Cursor_Espera(false);  // the cashier types on the screen: no hourglass over it
    // The client has to answer the activity test before the screen opens, so the cashier is not
    // asked for a number that could not be sent.
    if (!Iniciar() || !TesteDeAtividade())
        return false;
    // A failed query has already said why and cleared its rows, so the screen simply comes up
    // again. The loop ends with an accepted query or when the screen is closed with anything but
    // OK.
    for (;;) {
        std::string numero;
        // The number is copied out in the callback, while the form still exists.
        const int r = core::Form_MostrarModalELiberar<TFrmVendas_Vidalink>(
            FrmVendas_Vidalink, pChamadoPeloForm, core::TModalComo::Proprio, {},
            [&numero](TFrmVendas_Vidalink& f) { numero = f.Numero(); });
        if (r != mrOk)
            return false;
        if (Consulta(pQuery, Trim(numero)))
            return true;
    }
}

// ---- the sale and its receipt

bool TDmVidaLink::Venda(TForm* pChamadoPeloForm, TDataSet&, const std::string& pNumCupom)
{
    TConvenioEmTrabalho trabalho(pChamadoPeloForm);
    // Without a query the sale does not concern the program, and true lets it go on.
    if (!ConsultaFeita(false))
        return true;
    bool ok = false;
    try {
        ok = VendaPassos(pChamadoPeloForm, pNumCupom);
    } catch (const EAbort&) {
        // Unlike in Consulta, an abort here leaves the query and the items as they are.
        throw;
    } catch (const std::exception& e) {
        Avisar(core::Erro_Traduzir(e.what()));
        Iniciar();
    }
    return ok;
}

// Sends the sale and splits the receipt. The refusals before the exchange, for the coupon or the
// cash desk number, keep the query and the items, so the sale can be tried again; once the
// exchange has been tried, a failure clears everything.
bool TDmVidaLink::VendaPassos(TForm*, const std::string& pNumCupom)
{
    int seq = 0;
    if (!Sequencia(seq))
        return false;
    const std::string cupom = Trim(pNumCupom);
    if (shell::vCfg_POSSUI_IF == "S" && !core::SomenteNumeros(cupom)) {
        Avisar("Numero de cupom \"" + cupom + "\" não é válido!");
        return false;
    }
    std::string caixa;
    // With NFC-e the cash desk number comes from the station's settings, where a negative value
    // counts as not filled in. Otherwise it is the number of the fiscal printer, parsed to drop
    // extra zeros: "000003" becomes 3 and is sent as "0003".
    if (shell::vCfg_NFCe) {
        if (shell::vCfg_Caixa_Num < 0) {
            Avisar("O Numero do caixa não foi preenchido no Mervan Config,\r\ninforme a equipe técnica!");
            return false;
        }
        caixa = IntToStr(shell::vCfg_Caixa_Num);
    } else {
        int ecf = 0;
        if (!TryStrToInt(Trim(fiscal::vEcf_NumEcf), ecf)) {
            Avisar("Não foi possível recuperar informações da ECF,\r\nreinicie o sistema\r\n"
                   "caso o problema persista informe a equipe técnica!");
            return false;
        }
        caixa = IntToStr(ecf);
    }
    // The authorisation below is read from the current row, so the cursor has to stand on the
    // query's row.
    CdsConsulta.First();
    // The header is 28 characters: sequence (4), "13", cash desk (4), coupon (6) and authorisation
    // (12). Desk 3 and coupon 451 go as "0003" and "000451".
    std::vector<std::string> pedido = {VidaLink_Sequencia(seq) + "13" + Zeros(caixa, 4) + Zeros(cupom, 6) +
                                       Zeros(Trim(CdsConsultaAutorizao().AsString()), 12)};
    // One line of 15 characters for each item: 13 of barcode and 2 of quantity, so 3 units end the
    // line as "03".
    for (CdsVendaItem.First(); !CdsVendaItem.Eof(); CdsVendaItem.Next())
        pedido.push_back(Zeros(CdsVendaItem.FieldByName("Ean").AsString(), 13) +
                         Zeros(IntToStr(CdsVendaItem.FieldByName("Qtdade").AsInteger()), 2));
    std::vector<std::string> r;
    bool ok = Trocar(VlVenda, pedido, r);
    if (ok) {
        const std::string& h = r[0];
        const std::string mensagem = Trim(Campo(h, 9, 40));
        Convenio_LinhaAcrescentar(CdsVenda, {{"Seguencia", Inteiro(h, 1, 4)},
                                             {"IdFuncao", Inteiro(h, 5, 2)},
                                             {"Resposta", Campo(h, 7, 2) == "OK"},
                                             {"MensagemDeErro", TValor(mensagem)},
                                             {"Nsu", TValor(Trim(Campo(h, 50, 12)))}});
        ok = CabecalhoConferir(h, seq, VlVenda, mensagem);
    }
    // Reached both by a failed exchange and by a refused answer. Iniciar also drops the query, not
    // just the sale.
    if (!ok) {
        Iniciar();
        return false;
    }
    for (size_t i = 1; i < r.size(); ++i) {
        const std::string texto = Cp1252ParaUtf8(r[i]);
        // An "@" inside a line of the answer separates lines of the receipt. "A@@B" gives "A", a
        // blank line and "B"; the empty piece is stored as one space.
        for (size_t ini = 0;;) {
            const size_t fim = texto.find('@', ini);
            std::string peca = texto.substr(ini, fim == std::string::npos ? std::string::npos : fim - ini);
            Convenio_LinhaAcrescentar(CdsVendaCupom, {{"Linha", TValor(peca.empty() ? " " : peca.substr(0, 450))}});
            if (fim == std::string::npos)
                break;
            ini = fim + 1;
        }
    }
    return true;
}

bool TDmVidaLink::VendaPrintCupom(TForm* pChamadoPeloForm)
{
    if (!ConsultaFeita(false))
        return true;
    TConvenioEmTrabalho trabalho(pChamadoPeloForm);
    try {
        TAguarde aguarde("Imprimindo cupom de Vidalink.\r\nAguarde ....");
        // Without a printer library nothing is printed and the method still returns true.
        fiscal::TFBibliotecaEcf* ecf = fiscal::BibliotecaEcf();
        if (ecf) {
            // The report is opened first, then given its lines in the order they were received,
            // and printed only at the end with the configured number of copies.
            ecf->Ecf_RG_Ini();
            for (CdsVendaCupom.First(); !CdsVendaCupom.Eof(); CdsVendaCupom.Next())
                ecf->Ecf_RG_AddLinha(CdsVendaCupom.FieldByName("Linha").AsString());
            ecf->ECF_RG_Imprimir(pChamadoPeloForm, shell::vCfg_LOJA, shell::vCfg_COPIAS_TEF);
        }
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        Avisar(core::Erro_Traduzir(e.what()));
    }
    // The sale is effected with the program whatever the printer did.
    return true;
}

// ---- the reconciliation file

bool TDmVidaLink::ReceberConciliacao(const std::string& pArquivoComPath)
{
    // Emptied before any check, so a refused file leaves no rows of an earlier one.
    CdsConciliacao.EmptyDataSet();
    CdsConciliacaoDetalhe.EmptyDataSet();
    std::string nome = pArquivoComPath;
    // Either kind of slash ends the folder part; a name without one is used whole.
    const size_t barra = nome.find_last_of("\\/");
    if (barra != std::string::npos)
        nome = nome.substr(barra + 1);
    // The extension starts after the first dot, so a name with two dots keeps the second in it.
    const size_t ponto = nome.find('.');
    const std::string extensao = ponto == std::string::npos ? std::string() : nome.substr(ponto + 1);
    // The size is tested first because substr throws when the start lies past the end of the name.
    // Only the digits are checked, not whether they make a real day.
    const auto digitos = [&nome](size_t p) { return nome.size() >= p + 2 && core::SomenteNumeros(nome.substr(p, 2)); };
    const char* erro = nullptr;
    // The name is "MV", then two digits each of year, month and day at offsets 2, 4 and 6. Only
    // the first check that fails is reported.
    if (nome.compare(0, 2, "MV") != 0)
        erro = "O nome do arquivo não possui o prefixo da sigla \"MV\"!";
    else if (!digitos(6))
        erro = "O nome do arquivo não possui o dia!";
    else if (!digitos(4))
        erro = "O nome do arquivo não possui o mês!";
    else if (!digitos(2))
        erro = "O nome do arquivo não possui o ano!";
    else if (!core::SomenteNumeros(extensao))
        erro = "Extensão do arquivo deverá corresponder uma cadeia de caracteres numéricos!";
    if (erro) {
        core::Msg_Informacao(erro, core::cCaixaPadrao);
        return false;
    }
    // Opened in binary so that the bytes arrive unchanged and the positions below hold.
    std::ifstream f(CaminhoReal(pArquivoComPath), std::ios::binary);
    if (!f) {
        core::Msg_Informacao("O arquivo \"" + pArquivoComPath + "\" não foi encontrado!", core::cCaixaPadrao);
        return false;
    }
    // These text fields keep their padding spaces, unlike those of the query's answer, which are
    // trimmed.
    const auto texto = [](const std::string& l, size_t p, size_t n) { return TValor(Campo(l, p, n)); };
    for (std::string l; std::getline(f, l);) {
        // getline stops at the line feed and leaves the carriage return, which would otherwise
        // count as part of the last field.
        if (!l.empty() && l.back() == '\r')
            l.pop_back();
        // The first two characters choose the record: "09" describes the file and "10" is one item
        // sold. Lines of other types are passed over without a message.
        const std::string tipo = l.substr(0, 2);
        if (tipo == "09") {
            Convenio_LinhaAcrescentar(CdsConciliacao, {{"DataArquivo", Data(Campo(l, 3, 8))},
                                                       {"QtdReg", Inteiro(l, 11, 6)},
                                                       {"Versao", Inteiro(l, 17, 6)},
                                                       {"NumSequencial", Inteiro(l, 23, 6)}});
        } else if (tipo == "10") {
            // The authorisation and the coupon number overlap (26-37 and 28-33) as the layout gives them.
            Convenio_LinhaAcrescentar(
                CdsConciliacaoDetalhe,
                {{"DataMov", Data(Campo(l, 3, 8))},        {"CnpjLoja", texto(l, 11, 15)},
                 {"Autorizacao", texto(l, 26, 12)},        {"NumeroCupom", texto(l, 28, 6)},
                 {"CnpjConvenio", texto(l, 34, 14)},       {"CodConvenenio", texto(l, 48, 8)},
                 {"Ean", texto(l, 56, 13)},                {"QtVendida", Inteiro(l, 69, 9)},
                 {"Pmc", Centesimos(l, 78, 13)},           {"PrecoCliente", Centesimos(l, 91, 13)},
                 {"Subsidio", Centesimos(l, 104, 13)},     {"TpPgSubsidio", texto(l, 117, 1)},
                 {"TpReembolso", texto(l, 118, 1)},        {"Reembolso", Centesimos(l, 119, 13)},
                 {"PercReposicaoLab", Centesimos(l, 132, 5)}, {"PercComisReposicao", Centesimos(l, 137, 5)},
                 {"TaxaDeAdministracao", Centesimos(l, 142, 13)}, {"ListaVidalink", texto(l, 155, 1)},
                 {"DataDePagto", Data(Campo(l, 156, 8))},  {"SolicitacaoFP", texto(l, 164, 16)},
                 {"AutorizacaoFP", texto(l, 180, 19)}});
        }
    }
    return true;
}

} // namespace farmacia
