// uFrmEntradaDeProdutos_NFeOnlineDistribuicao.cpp
#include "acompanhamento/uFrmEntradaDeProdutos_NFeOnlineDistribuicao.h"
#include "core/bibliotecaArquivoTexto.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaDBComandos.h"
#include "core/bibliotecaDBFireDAC.h"
#include "core/bibliotecaDisco.h"
#include "core/bibliotecaDocumentos.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTexto.h"
#include "core/bibliotecaTransacao.h"
#include "estado/LojaParametros.h"
#include "nfe/uFBibliotecaACBrNFe.h"
#include "nfe/uNFeServico.h"
#include "plataforma/dfe/NFe.h"
#include "plataforma/dfe/TiposNFe.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/windows/Pastas.h"
#include "shell/uLojaParametros.h"
#include "shell/uPastasSistema.h"
#include <cstdio>
#include <pugixml.hpp>

namespace acompanhamento {

namespace {

// Downloads the supplier documents (NF-e) addressed to one store and registers each as a '#' order
// in PEDI01 with its XML in NOTA01 and in a file. A periodic run claims the store's hourly control
// row, rebuilds m_lista from the recent '#' rows, acknowledges documents without full XML, queries
// the service from m_ultNSU, registers the answer and acknowledges again. A run for one access key
// skips the claim, the rebuild and the acknowledgements. m_lista and m_ultNSU are the state the
// steps share, so their order matters.
constexpr const char* cNSUZero = "000000000000000";

// "hh:nn:ss", as the control row and the '#' rows keep a time.
std::string HoraTexto(TDateTime pMomento)
{
    // Drops the first 11 characters, the date and the blank after it: "05.03.2024 14:07:09" gives
    // "14:07:09".
    return core::Data_TextoComHora(pMomento).substr(11);
}

// An answer's text as its column holds it: in the database's code page ("?" for a character it lacks) and cut
// to the column's characters, as an untrusted peer decides how long its names are.
std::string Coluna(const std::string& pTexto, size_t pTamanho)
{
    const std::string t = core::Sql_TextoDoBanco(pTexto);
    size_t caracteres = 0;
    // Counts UTF-8 characters, not bytes: bytes of the form 10xxxxxx continue a character and are
    // not counted. "São" with a limit of 2 reaches its third character at byte 3 and returns "Sã",
    // so a character is never split.
    for (size_t i = 0; i < t.size(); ++i)
        if ((static_cast<unsigned char>(t[i]) & 0xC0) != 0x80 && ++caracteres > pTamanho)
            return t.substr(0, i);
    return t;
}

// The document's XML into its file, whole or not at all, once it reads as XML (a DTD is neither read nor run).
void XmlGravar(const std::string& pArquivo, const std::string& pXml)
{
    pugi::xml_document doc;
    // The parsed tree serves only as a check. What gets written is the text as received, because
    // writing the tree out again could change bytes covered by the document's signature.
    if (!doc.load_buffer(pXml.data(), pXml.size(), pugi::parse_default & ~pugi::parse_doctype))
        throw Exception("O XML recebido não é válido.");
    core::Arquivo_GravarInteiro(pArquivo, pXml);
}

// The holder's component prepared for the store as NF-e (logo, certificate checked) by the program's NF-e host.
bool Preparar(nfe::TAcbr_NFe& h, const std::string& pLoja)
{
    // Without the NF-e host the answer is false, which callers treat like a failed preparation.
    return nfe::FBibliotecaACBrNFe &&
           nfe::FBibliotecaACBrNFe->NF_Ini(nullptr, h.fACBrNFe, h.fDANFe, h.fPrinter, h.fDanfeNFCe, h.fDanfeNFCeForte,
                                           pLoja, nfe::docNFe, true, true);
}

// The connection held open for a whole run: its transactions and queries would otherwise open and close it each.
struct TConexaoEmUso {
    TFDConnection& conexao;
    explicit TConexaoEmUso(TFDConnection& c) : conexao(c) { core::SqlFD_ConexaoUsar(conexao); }
    ~TConexaoEmUso() { core::SqlFD_ConexaoLiberar(conexao); }
    // A copy would release the connection a second time while the run still uses it.
    TConexaoEmUso(const TConexaoEmUso&) = delete;
    TConexaoEmUso& operator=(const TConexaoEmUso&) = delete;
};

} // namespace

// Characters 26 to 34 of the access key hold the document number: "000012345" gives 12345. A key
// too short to contain them gives 0, and nine digits fit an int.
int ChaveDFe_Numero(const std::string& pChave)
{
    return pChave.size() < 34 ? 0 : core::StrParaInteiroPadrao(core::TiraZerosEsquerda(pChave.substr(25, 9)), 0);
}

// Characters 23 to 25 of the key, kept as text with their zeros, so series 1 is "001".
std::string ChaveDFe_Serie(const std::string& pChave)
{
    return pChave.size() < 25 ? "" : pChave.substr(22, 3);
}

// The connection stays the caller's and must outlive this object. An empty pLog makes the object
// silent.
TDistribuicaoDFeLoja::TDistribuicaoDFeLoja(TFDConnection& pConexao, std::string pLoja, TLog pLog)
    : m_conexao(pConexao), m_loja(std::move(pLoja)), m_log(std::move(pLog))
{
}

void TDistribuicaoDFeLoja::Log(const std::string& pTexto, bool pPularLinha) const
{
    if (m_log)
        m_log(pTexto, pPularLinha);
}

// Looks the store up in the loaded parameter arrays. An index of 0 or less means an unknown store
// and leaves both outputs untouched. The answer depends on the CNPJ alone, so false means either
// no such store or no CNPJ.
bool TDistribuicaoDFeLoja::Loja_Dados(int& pCUF, std::string& pCnpj) const
{
    const int i = estado::Loja_Indice(m_loja);
    if (i <= 0)
        return false;
    pCnpj = core::LimpaCnpj(shell::vLoja01_CNPJ[size_t(i)]);
    pCUF = core::StrParaInteiroPadrao(shell::vLoja01_COD_UF[size_t(i)], 0);
    // The numeric state code is preferred; when it is missing or not a number it is derived from
    // the state's letters.
    if (pCUF == 0)
        pCUF = dfe::UF_Codigo(shell::vLoja01_UF[size_t(i)]);
    return !pCnpj.empty();
}

// Builds the path from the receipt date and the key: a document received on 5 March 2024 goes to
// the download folder under 2024\03 as the key plus "-NFe.xml". An empty result means an invalid
// key or a folder that could not be created, and callers then keep no file.
std::string TDistribuicaoDFeLoja::Arquivo(const std::string& pChave, TDateTime pRecebimento, bool pCriar) const
{
    // The key names a file: only the 44 digits of a real key get that far.
    if (!dfe::Chave_Valida(pChave))
        return "";
    const TDataPartes d = DecodeDate(pRecebimento);
    char ano[8], mes[8];
    std::snprintf(ano, sizeof ano, "%04d", d.ano);
    std::snprintf(mes, sizeof mes, "%02d", d.mes);
    const std::string pasta = shell::vPastaNFeXmlDownload + "\\" + ano + "\\" + mes;
    if (pCriar && !DirectoryExists(pasta) && !core::Pasta_Criar(pasta, true, false, 1))
        return "";
    return pasta + "\\" + pChave + "-NFe.xml";
}

// The result points into m_lista, so use it before the list grows or is cleared.
TNotaCons* TDistribuicaoDFeLoja::Procurar(const std::string& pChave)
{
    for (TNotaCons& n : m_lista)
        if (n.Chave == pChave)
            return &n;
    return nullptr;
}

// Finds the order that already carries this key, the lowest number if there are several. The '#'
// rows hold the same key and are left out by the type list; otherwise a registered document would
// find itself. A failed query gives "" just like no order.
std::string TDistribuicaoDFeLoja::PedidoDaChave(const std::string& pChave)
{
    TFDQuery q(m_conexao);
    if (!core::SqlFD_Abrir(q, "select first 1 PEDIDO from PEDI01 where NFE_CHAVE = :CHAVE and TIPO in ('1', '2', '3', "
                              "'5', '6') order by PEDIDO",
                           {{"CHAVE", pChave}}))
        return "";
    return q.FieldByName("PEDIDO").AsString();
}

TControleDFe TDistribuicaoDFeLoja::Controle_Tomar()
{
    // Cut to the second because the CPF column stores the time as hh:nn:ss text; DATA and CPF
    // together form the stamp.
    const TDateTime agora = core::Data_AteOSegundo(Relogio::Atual().Agora());
    const TDateTime hoje = core::Data_SoData(agora);
    const std::string hora = HoraTexto(agora);
    try {
        TFDTransaction tr(m_conexao);
        core::TTransacaoEscopo t(tr, core::Retendo);
        if (!t.Iniciada())
            return TControleDFe::Conflito;
        // The claim succeeds when the row has no date, another day's date, or a stamp at least an
        // hour old. With a stamp of 10:00 today, a run at 10:40 has the limit 09:40 and is
        // refused, while one at 11:30 has the limit 10:30 and takes it. A stamp of 23:50 yesterday
        // does not hold back a run at 00:05.
        TFDQuery& q = t.QueryFD();
        // Check and stamp in one statement: of two stations checking at once only one gets the row, the other
        // waits for it and is refused, or finds the new stamp.
        if (!core::SqlFD_Executar(q,
                                  "update PEDI01 set DATA = :HOJE, CPF = :HORA where PEDIDO = :PEDIDO and TIPO = '.' "
                                  "and (DATA is null or DATA <> :HOJE2 or (select DATAHORA from "
                                  "PR_DATEPARADATETIME(PEDI01.DATA, PEDI01.CPF)) <= :LIMITE)",
                                  {{"HOJE", TValor::Data(hoje)},
                                   {"HORA", hora},
                                   {"PEDIDO", ControleChave()},
                                   {"HOJE2", TValor::Data(hoje)},
                                   {"LIMITE", TValor::Data(agora - 1.0 / 24)}},
                                  true, false))
            return TControleDFe::Conflito;
        // No row changed means either a stamp that is too recent or no control row yet; the select
        // tells the two apart.
        if (q.RowsAffected() == 0) {
            if (core::SqlFD_Abrir(q, "select PEDIDO from PEDI01 where PEDIDO = :PEDIDO", {{"PEDIDO", ControleChave()}}))
                return TControleDFe::Recente;
            // An open query without rows is a missing control row, while a closed one means that
            // the select itself failed.
            if (!q.Active())
                return TControleDFe::Conflito;
            q.Close();
            // A missing row: its insert is the claim; a station inserting it at the same time is refused here.
            if (!core::SqlFD_Executar(q,
                                      "insert into PEDI01 (PEDIDO, LOJA, TIPO, DATA, CPF, ENTR_CONTATO) values "
                                      "(:PEDIDO, :LOJA, '.', :HOJE, :HORA, '')",
                                      {{"PEDIDO", ControleChave()},
                                       {"LOJA", m_loja},
                                       {"HOJE", TValor::Data(hoje)},
                                       {"HORA", hora}},
                                      true, false))
                return TControleDFe::Conflito;
        }
        // The claim is committed before the download starts, so a run that fails later still uses
        // up its hour.
        t.Confirmar();
        return TControleDFe::Tomado;
    } catch (const std::exception& e) {
        // Refused by the other station's claim, or a commit whose answer was lost: either way this run does not
        // download. The stamp alone cannot tell whose claim landed, and a skipped run costs only an hour.
        Log("Controle do download da NFe do fornecedor: " + std::string(e.what()));
    }
    return TControleDFe::Conflito;
}

// Stamps the control row again at the end of a run, so the hour counts from here and not from the
// claim, and stores the last NSU. "update or insert" recreates the row should it have vanished. A
// failure is logged or answered with false.
bool TDistribuicaoDFeLoja::Controle_Gravar(const std::string& pNSU)
{
    const TDateTime agora = core::Data_AteOSegundo(Relogio::Atual().Agora());
    try {
        TFDTransaction tr(m_conexao);
        core::TTransacaoEscopo t(tr, core::Retendo);
        if (!t.Iniciada())
            return false;
        if (!core::SqlFD_Executar(t.QueryFD(),
                                  "update or insert into PEDI01 (PEDIDO, LOJA, TIPO, DATA, CPF, ENTR_CONTATO) values "
                                  "(:PEDIDO, :LOJA, '.', :DATA, :HORA, :NSU) matching (PEDIDO)",
                                  {{"PEDIDO", ControleChave()},
                                   {"LOJA", m_loja},
                                   {"DATA", TValor::Data(core::Data_SoData(agora))},
                                   {"HORA", HoraTexto(agora)},
                                   {"NSU", Coluna(pNSU, 60)}},
                                  true, false))
            return false;
        t.Confirmar();
        return true;
    } catch (const std::exception& e) {
        Log("Controle do download da NFe do fornecedor: " + std::string(e.what()));
        return false;
    }
}

// Appends the store's '#' rows of the last cDiasDocumentosRecentes days to m_lista and sets
// m_ultNSU, the point from which the service is asked. It also writes the XML files again from the
// database. False means that the rows could not be read; finding none is a success and leaves
// m_ultNSU empty.
bool TDistribuicaoDFeLoja::DocumentosRecentes()
{
    const TDateTime hoje = core::Data_SoData(Relogio::Atual().Agora());
    TFDTransaction tr(m_conexao);
    core::TTransacaoEscopo t(tr, core::Retendo);
    if (!t.Iniciada())
        return false;
    TFDQuery& q = t.QueryFD();
    const bool linhas = core::SqlFD_Abrir(
        q,
        "select p.BANCO as SITUACAO, p.LOJA, p.PEDIDO as ID, p.NF as NUMERO, p.NUMNOTA as SERIE, "
        "(select DATAHORA from PR_DATEPARADATETIME(p.DATA, p.CPF)) as DHRECBTO, p.NFE_CHAVE as CHAVE, "
        "p.ENTR_CONTATO as NSU, p.OBS as NOME, p.OBSP1 as CNPJCPF, p.OBSP4 as IE, p.VL_FATU as VALOR, n.XMLDEST, "
        "(select first 1 o.PEDIDO from PEDI01 o where o.NFE_CHAVE = p.NFE_CHAVE and o.TIPO in ('1', '2', '3', '5', "
        "'6') order by o.PEDIDO) as PEDIDO "
        "from PEDI01 p left join NOTA01 n on n.PEDIDO = p.PEDIDO "
        "where (p.TIPO = '#') and p.DATA between :INICIO and :FIM and p.LOJA = :LOJA order by p.ENTR_CONTATO",
        {{"INICIO", TValor::Data(hoje - cDiasDocumentosRecentes)}, {"FIM", TValor::Data(hoje)}, {"LOJA", m_loja}},
        true);
    // A false answer with the query still active is only an empty result.
    if (!linhas && !q.Active())
        return false;
    // The download starts again just before the first authorised document whose full XML is still missing;
    // without one it goes on after the highest registered number.
    std::string anterior = cNSUZero, lacuna;
    bool achouLacuna = false;
    for (; linhas && !q.Eof(); q.Next()) {
        TNotaCons n;
        n.Ordem = int(m_lista.size()) + 1;
        n.Id = q.FieldByName("ID").AsString();
        n.Situacao = q.FieldByName("SITUACAO").AsString();
        n.Pedido = q.FieldByName("PEDIDO").AsString();
        n.Loja = q.FieldByName("LOJA").AsString();
        n.Numero = core::StrParaInteiroPadrao(q.FieldByName("NUMERO").AsString(), 0);
        n.Serie = q.FieldByName("SERIE").AsString();
        n.dhRecbto = q.FieldByName("DHRECBTO").AsDateTime();
        n.Chave = q.FieldByName("CHAVE").AsString();
        n.NSU = q.FieldByName("NSU").AsString();
        n.Nome = q.FieldByName("NOME").AsString();
        n.CnpjCpf = q.FieldByName("CNPJCPF").AsString();
        n.IE = q.FieldByName("IE").AsString();
        n.Valor = q.FieldByName("VALOR").AsCurrency();
        n.XmlSalvo = Arquivo(n.Chave, n.dhRecbto, true);
        // Rows come in NSU order, so without a gap the last assignment leaves the highest number.
        m_ultNSU = n.NSU;
        const std::string xml = q.FieldByName("XMLDEST").AsString();
        // A row without a status counts as a gap as well, whatever its XML. Example: 101 has its
        // XML, 102 has status "1" and none, 103 is complete. The gap is 102, lacuna becomes 101,
        // and the service delivers 102 again along with what follows. Only the first gap counts,
        // as later ones lie after it.
        if (!achouLacuna && ((n.Situacao == "1" && xml.empty()) || n.Situacao.empty())) {
            lacuna = anterior;
            achouLacuna = true;
        }
        // Repeated on each periodic run, so a file deleted from the folder returns as long as its
        // XML is in NOTA01. A failed write is logged and does not stop the reading.
        if (!xml.empty() && !n.XmlSalvo.empty()) {
            try {
                XmlGravar(n.XmlSalvo, xml);
            } catch (const std::exception& e) {
                Log("Não foi possível gravar o XML " + n.XmlSalvo + ": " + e.what());
            }
        }
        m_lista.push_back(std::move(n));
        // Read from the list because n has been moved from.
        anterior = m_lista.back().NSU;
    }
    q.Close();
    // A gap in the very first row leaves the zero NSU, which is turned into the same empty start
    // as having no documents at all.
    if (achouLacuna)
        m_ultNSU = lacuna == cNSUZero ? "" : lacuna;
    return true;
}

// Takes one document of the answer into the file, the list and the database. Documents that cannot
// be read, have no key or have an invalid one answer true, so that a single bad entry does not
// block the rest. Only a failed registration answers false, and that ends the run.
bool TDistribuicaoDFeLoja::Documento_Processar(const dfe::TDocZip& pDoc)
{
    dfe::TResumoDFe r;
    try {
        r = pDoc.Resumo();
    } catch (const std::exception& e) {
        Log("Documento do NSU " + Coluna(pDoc.NSU, 15) + " ignorado: " + e.what());
        return true;
    }
    if (r.chNFe.empty())
        return true;  // an event record, or nothing this program keeps
    if (!dfe::Chave_Valida(r.chNFe)) {
        Log("Documento do NSU " + Coluna(pDoc.NSU, 15) + " ignorado: a chave recebida não é uma chave de acesso.");
        return true;
    }
    const std::string arquivo = Arquivo(r.chNFe, r.dhRecbto, true);
    // An existing file is kept, and a summary never becomes a file, so a file at this path stands
    // for the full document.
    if (!arquivo.empty() && !FileExists(arquivo) && pDoc.NFeCompleta()) {
        try {
            XmlGravar(arquivo, pDoc.Xml);
        } catch (const std::exception& e) {
            Log("Não foi possível gravar o XML " + arquivo + ": " + e.what());
        }
    }
    TNotaCons* n = Procurar(r.chNFe);
    // The key decides whether the document is new to the list. Number and series are derived from
    // the key, and the peer's texts are cut to their columns before they enter the list.
    if (!n) {
        TNotaCons novo;
        novo.Ordem = int(m_lista.size()) + 1;
        novo.Pedido = PedidoDaChave(r.chNFe);
        novo.Loja = m_loja;
        novo.Numero = ChaveDFe_Numero(r.chNFe);
        novo.Serie = ChaveDFe_Serie(r.chNFe);
        novo.Chave = r.chNFe;
        novo.NSU = Coluna(pDoc.NSU, 15);
        novo.CnpjCpf = Coluna(r.CNPJCPF, 14);
        novo.IE = Coluna(r.IE, 20);
        novo.Nome = Coluna(r.xNome, 100);
        novo.Valor = r.vNF;
        m_lista.push_back(std::move(novo));
        n = &m_lista.back();
    }
    // These fields are refreshed for known documents too, since a full document may follow its
    // summary. XmlSalvo is the intended path, whether or not the file was written;
    // Manifestacao_Enviar therefore tests the file itself.
    n->Situacao = Coluna(r.cSitNFe, 4);
    n->dhRecbto = r.dhRecbto;
    n->XmlSalvo = arquivo;
    // A summary passes an empty text, stored as null, and that missing XMLDEST is what
    // DocumentosRecentes later recognises as a gap.
    return Documento_Registrar(*n, pDoc.NFeCompleta() ? pDoc.Xml : "");
}

// Writes the document's order and its note in one transaction, so neither exists without the
// other. The order number comes from the line's Id, else from an earlier registration of the same
// key in this store, else from a new number. On success pLinha.Id holds it.
bool TDistribuicaoDFeLoja::Documento_Registrar(TNotaCons& pLinha, const std::string& pXmlCompleto)
{
    // The pause comes before the transaction starts, so no locks are held while waiting.
    Sleep(cPausaRegistroMs);
    char nf[16];
    // At least six digits: 12345 becomes "012345", and a nine-digit number keeps all its digits.
    std::snprintf(nf, sizeof nf, "%06d", pLinha.Numero);
    // Declared outside the try because the handler below needs the number to check an uncertain
    // commit.
    std::string pedido = pLinha.Id;
    try {
        TFDTransaction tr(m_conexao);
        core::TTransacaoEscopo t(tr, core::Retendo);
        if (!t.Iniciada())
            return false;
        TFDQuery& q = t.QueryFD();
        // A document registered before (older than the list's days) is updated, not registered again.
        if (pedido.empty() &&
            core::SqlFD_Abrir(q, "select first 1 PEDIDO from PEDI01 where TIPO = '#' and LOJA = :LOJA and "
                                 "NFE_CHAVE = :CHAVE order by PEDIDO",
                              {{"LOJA", m_loja}, {"CHAVE", pLinha.Chave}}))
            pedido = q.FieldByName("PEDIDO").AsString();
        q.Close();
        if (pedido.empty() && !core::Pedido_GerarNumeroFD(pedido, &tr))
            return false;
        // Date and time go into separate columns, DATA and CPF; DocumentosRecentes joins them
        // again with PR_DATEPARADATETIME.
        const TDateTime data = core::Data_SoData(pLinha.dhRecbto);
        if (!core::SqlFD_Executar(
                q,
                "update or insert into PEDI01 (PEDIDO, LOJA, TIPO, BANCO, NF, NUMNOTA, DATA, CPF, NFE_CHAVE, "
                "ENTR_CONTATO, OBS, OBSP1, OBSP4, VL_FATU) values (:PEDIDO, :LOJA, '#', :BANCO, :NF, :NUMNOTA, :DATA, "
                ":CPF, :NFE_CHAVE, :ENTR_CONTATO, :OBS, :OBSP1, :OBSP4, :VL_FATU) matching (PEDIDO)",
                {{"PEDIDO", pedido},
                 {"LOJA", m_loja},
                 {"BANCO", Coluna(pLinha.Situacao, 4)},
                 {"NF", std::string(nf)},
                 {"NUMNOTA", Coluna(pLinha.Serie, 10)},
                 {"DATA", TValor::Data(data)},
                 {"CPF", HoraTexto(pLinha.dhRecbto)},
                 {"NFE_CHAVE", pLinha.Chave},
                 {"ENTR_CONTATO", Coluna(pLinha.NSU, 60)},
                 {"OBS", Coluna(pLinha.Nome, 100)},
                 {"OBSP1", Coluna(pLinha.CnpjCpf, 80)},
                 {"OBSP4", Coluna(pLinha.IE, 80)},
                 {"VL_FATU", pLinha.Valor}},
                true, false) ||
            !core::SqlFD_Executar(q,
                                  "update or insert into NOTA01 (PEDIDO, NUMERO, DATA, CHAVE, XMLDEST) values "
                                  "(:PEDIDO, :NUMERO, :DATA, :CHAVE, :XMLDEST) matching (PEDIDO)",
                                  {{"PEDIDO", pedido},
                                   {"NUMERO", std::string(nf)},
                                   {"DATA", TValor::Data(data)},
                                   {"CHAVE", pLinha.Chave},
                                   {"XMLDEST", pXmlCompleto.empty() ? TValor::Null() : TValor::Binario(pXmlCompleto)}},
                                  true, false))
            return false;
        t.Confirmar();
    } catch (const EDatabaseError& e) {
        // A lost commit answer: saved when the order reads back with this document; a new number then names it.
        if (!e.ResultadoIncerto())
            return false;
        TFDQuery q(m_conexao);
        if (!core::SqlFD_Abrir(q, "select p.PEDIDO from PEDI01 p join NOTA01 n on n.PEDIDO = p.PEDIDO where "
                                  "p.PEDIDO = :PEDIDO and p.TIPO = '#' and p.NFE_CHAVE = :CHAVE",
                               {{"PEDIDO", pedido}, {"CHAVE", pLinha.Chave}}))
            return false;
    } catch (const std::exception& e) {
        Log("Não foi possível registrar a NFe " + pLinha.Chave + ": " + e.what());
        return false;
    }
    // Set only after the commit is confirmed or verified, so a failed attempt does not leave the
    // line with a number that was never saved.
    pLinha.Id = pedido;
    return true;
}

// Sends the "ciência da operação" event for each listed document with status "1" or none whose XML
// file is not on disk. The keys go out in batches of cLoteCiencia: if that were 20, 45 pending
// documents would go as 20, 20 and 5. It reads m_lista only, so an empty list sends nothing.
void TDistribuicaoDFeLoja::Manifestacao_Enviar()
{
    int cUF = 0;
    std::string cnpj;
    Loja_Dados(cUF, cnpj);
    std::vector<std::string> lote;
    // Sent as batch 2; the answer is not examined: a document still without its full text is acknowledged
    // again on the next run.
    const auto enviar = [&]() {
        // Each batch gets a freshly prepared component. A failed preparation answers false, which
        // ends the method with the remaining keys unsent.
        nfe::TAcbr_NFe h(nullptr);
        if (!Preparar(h, m_loja))
            return false;
        h.fACBrNFe->EventoNFe.Clear();
        std::vector<dfe::TManifestoDestinatario> eventos;
        const TDateTime agora = Relogio::Atual().Agora();
        for (const std::string& chave : lote) {
            dfe::TInfEvento& ev = h.fACBrNFe->EventoNFe.Add();
            ev.chNFe = chave;
            ev.tpEvento = dfe::cEventoCienciaOperacao;
            ev.dhEvento = agora;
            dfe::TManifestoDestinatario m;
            m.cOrgao = dfe::cOrgaoAmbienteNacional;
            m.chNFe = chave;
            m.CNPJ = cnpj;
            m.dhEvento = agora;
            m.tpEvento = dfe::cEventoCienciaOperacao;
            eventos.push_back(m);
        }
        dfe::Manifesto_Enviar(*h.fACBrNFe, eventos, "2");
        ++m_lotes;
        // Emptied only after the sending returned; the next batch must not repeat these keys.
        lote.clear();
        return true;
    };
    for (const TNotaCons& n : m_lista) {
        if (n.Situacao != "1" && !n.Situacao.empty())
            continue;
        if (!n.XmlSalvo.empty() && FileExists(n.XmlSalvo))
            continue;
        if (!dfe::Chave_Valida(n.Chave))
            continue;
        lote.push_back(n.Chave);
        // The send happens only when the batch is full; a partly filled last batch is left to the
        // call after the loop.
        if (int(lote.size()) == cLoteCiencia && !enviar())
            return;
    }
    if (!lote.empty())
        enviar();
}

// A blank key means the periodic run, any other value the download of that one document. True
// means that the whole answer was processed. Exceptions are logged here and turned into false, so
// callers need not expect any from a failing service or database.
bool TDistribuicaoDFeLoja::NFeDistribuicaoDFe(const std::string& pChave)
{
    const std::string chave = Trim(pChave);
    const bool periodico = chave.empty();
    try {
        // Only the periodic run starts a new list; a run for one key adds to, or updates, what is
        // already there.
        if (periodico)
            m_lista.clear();
        m_ultNSU.clear();
        if (!periodico && !dfe::Chave_Valida(chave)) {
            Log("Chave \"" + Coluna(chave, 60) + "\" inválida, verifique!");
            return false;
        }
        nfe::TAcbr_NFe h(nullptr);
        // Component, certificate and store data are checked before the claim, so a station that
        // cannot download does not use up the store's hour.
        if (!Preparar(h, m_loja))
            return false;
        const TConexaoEmUso emUso(m_conexao);
        int cUF = 0;
        std::string cnpj;
        if (!Loja_Dados(cUF, cnpj)) {
            Log("A loja '" + m_loja + "' não tem CNPJ cadastrado, verifique!");
            return false;
        }
        if (periodico) {
            // A recent stamp and a conflict both end the run quietly with false.
            if (Controle_Tomar() != TControleDFe::Tomado)
                return false;
            if (!DocumentosRecentes())
                return false;
            // Sent before the query because the service releases the full XML once the recipient
            // has acknowledged the document.
            Manifestacao_Enviar();
        }
        dfe::TRetDistDFeInt ret;
        try {
            ret = periodico ? dfe::DistribuicaoDFe_ConsultarNSU(*h.fACBrNFe, cUF, cnpj, m_ultNSU)
                            : dfe::DistribuicaoDFe_ConsultarChave(*h.fACBrNFe, cUF, cnpj, chave);
        } catch (const std::exception& e) {
            Log(cMsgDownloadFalhou + std::string(e.what()), true);
            return false;
        }
        // Stopping at the first failed registration leaves the control row with the claim's stamp,
        // so the next periodic run of the day waits out the hour.
        for (const dfe::TDocZip& doc : ret.docZip)
            if (!Documento_Processar(doc))
                return false;
        if (periodico) {
            Sleep(cEsperaFimDownloadMs);
            // The next periodic run clears this value and takes its start from the '#' rows.
            m_ultNSU = ret.ultNSU;
            Controle_Gravar(ret.ultNSU);
            // The second pass covers the summaries that this answer has just added to the list.
            Manifestacao_Enviar();
        }
        return true;
    } catch (const std::exception& e) {
        Log(cMsgDownloadFalhou + std::string(e.what()), true);
        return false;
    }
}

} // namespace acompanhamento
