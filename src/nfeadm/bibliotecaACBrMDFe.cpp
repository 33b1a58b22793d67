/*
 * Fills the parts of an MDF-e manifest, configures its component, prints the DAMDFE, sends events
 * and asks the authority for a manifest's status, keeping the answers in Nota01_Hist. Much of the
 * data travels through the vMDFe_ globals: MDFe_Ini clears most of them, the loading routines copy
 * them into the manifest, and the event routines read and overwrite them. An event is built by
 * MDFe_EventoMontar and then sent by MDFe_EventoEnviar, which writes to the database only after
 * the answer. Because the state is shared, one manifest is worked on at a time.
 */
#include "nfeadm/bibliotecaACBrMDFe.h"
#include "core/bibliotecaContatos.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDBComandos.h"
#include "core/bibliotecaDisco.h"
#include "core/bibliotecaPath.h"
#include "core/bibliotecaTransacao.h"
#include "estado/LojaParametros.h"
#include "nfe/uNFeServico.h"
#include "plataforma/dfe/TextoLayout.h"
#include "plataforma/dfe/Xml.h"
#include "plataforma/relatorios/QRPreview.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/windows/Pastas.h"
#include "plataforma/windows/Registro.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uLojaParametros.h"
#include <cmath>
#include <cstdio>
#include <memory>
#include <pugixml.hpp>

namespace nfeadm {

std::string vMDFe_Numero;
std::string vMDFe_Modelo;
int vMDFe_Serie = 0;
TDateTime vMDFe_DhEmi = 0;
// Set to the event's own time when an event is built, and stored as DATAFIM once the event is
// accepted.
TDateTime vMDFe_DataFim = 0;
int vMDFe_QtCTe = 0;
// Counts the documents added through MDFe_NFeAdicionar since the last MDFe_Ini.
int vMDFe_QtNFe = 0;
std::string vMDFe_Motorista;
std::vector<std::string> vMDFe_Percurso;
dfe::TRodoMDFe vMDFe_Rodo;
// Goes in as the reason of a cancellation; after an accepted event it carries the "Id=...;" prefix
// that is stored on the row.
std::string vMDFe_Justificativa;
std::string vMDFe_CondutorNome, vMDFe_CondutorCpf;
std::string vMDFe_Xml;
std::string vMDFe_XmlDest;
std::string vMDFe_XmlStatus;
// The code of the last event answer, set back to 0 before each sending, so the caller can tell a
// refusal from a failure to store.
int vMDFe_CStat = 0;

namespace {

constexpr core::TCaixa cCaixaMDFe = core::cCaixaPadrao;

// The store's row of the loaded parameters; 0 when the code is no store.
size_t Loja(const std::string& pLoja)
{
    // Store rows are used from 1 up, which leaves 0 free to mean that no store was found.
    const int i = estado::Loja_Indice(pLoja);
    return i > 0 ? size_t(i) : 0;
}

// An unknown store, or an index beyond the array, yields empty text instead of an out-of-range
// access.
std::string DaLoja(const estado::TLojaArray<std::string>& campo, const std::string& pLoja)
{
    const size_t i = Loja(pLoja);
    return i > 0 && i < campo.size() ? campo[i] : "";
}

// "0 when not numeric", as the component converts the store's codes.
int Numero(const std::string& t) { return dfe::DFe_Inteiro(Trim(t)); }

TIBCConnection& Banco() { return shell::DMMaster->IBServer; }

std::string Ate100(const std::string& t)
{
    if (t.size() <= 100)
        return t;
    // The limit is in bytes of UTF-8. With a two-byte character on bytes 99 and 100, byte 100 is a
    // continuation, so n goes back to 99 and the whole character is dropped.
    size_t n = 100;
    while (n > 0 && (static_cast<unsigned char>(t[n]) & 0xC0) == 0x80)
        --n;  // never half a character
    return t.substr(0, n);
}

std::string Dois(int v)
{
    // The remainder keeps the result to two digits: 7 gives "07" and 2024 gives "24".
    char b[8];
    std::snprintf(b, sizeof b, "%02d", v % 100);
    return b;
}

// The month folder of the manifests (the component's per-month saving).
std::string PastaDoMes(const std::string& pPasta)
{
    // The folder follows today's date, not the manifest's emission date: a day in March 2024 gives
    // a folder ending in "202403".
    const TDataPartes d = DecodeDate(Date());
    return pPasta + "\\" + std::to_string(d.ano) + Dois(d.mes);
}

void Logomarca(const std::string& pLoja)
{
    // Without the service nothing is prepared; callers read nfe::vLogomarcaLoja afterwards in
    // either case.
    if (nfe::TNFeServico* s = nfe::NFeServico())
        s->NF_LogomarcaPreparar(pLoja);
}

// How many driver inclusions of the manifest the authority accepted (each left a row of its own).
int InclusoesAceitas(int pId)
{
    // Counts by the prefix that MDFe_EventoEnviar writes. The closing semicolon keeps "Id=12;"
    // from matching the rows of manifest 123. Two accepted rows make the next event sequence 3; a
    // failed query counts as none.
    TIBCQuery q(Banco());
    if (!core::Sql_Abrir(q,
                         "select count(*) as QT from Nota01_Hist where TIPO = 'MDFe' and NSEQ = :NSEQ and "
                         "JUSTIFICATIVA starting with :REF",
                         {{"NSEQ", TValor(cMDFeInclusaoCondutor)}, {"REF", TValor("Id=" + std::to_string(pId) + ";")}}))
        return 0;
    return q.Eof() ? 0 : q.FieldByName("QT").AsInteger();
}

// The columns of the manifest's row that a driver inclusion copies into the new row it gets.
struct TManifestoGravado {
    TDateTime Data = 0;
    std::string Numero, Modelo, Serie, Xml;
};

bool ManifestoLer(int pId, TManifestoGravado& m)
{
    // The structure is filled only when the row exists, so a false answer leaves it as the caller
    // passed it.
    TIBCQuery q(Banco());
    if (!core::Sql_Abrir(q,
                         "select Data, Loja, Numero, NSeq, Modelo, Serie, Justificativa, Xml, XmlDest, XmlStatus, "
                         "DataFim from Nota01_Hist where Id = :ID",
                         {{"ID", TValor(pId)}}) ||
        q.Eof())
        return false;
    m.Data = q.FieldByName("Data").AsDateTime();
    m.Numero = q.FieldByName("Numero").AsString();
    m.Modelo = q.FieldByName("Modelo").AsString();
    m.Serie = q.FieldByName("Serie").AsString();
    m.Xml = q.FieldByName("Xml").AsString();
    return true;
}

// After a commit whose answer may be lost: the row of that id holds what was written 
bool Gravado(int pId, int pNSeq, const std::string& pXmlStatus)
{
    // A missing row or a failed query counts as not written. An empty expected status skips that
    // comparison and leaves NSeq as the only evidence.
    TIBCQuery q(Banco());
    if (!core::Sql_Abrir(q, "select NSeq, XmlStatus from Nota01_Hist where Id = :ID", {{"ID", TValor(pId)}}) ||
        q.Eof())
        return false;
    return q.FieldByName("NSeq").AsInteger() == pNSeq &&
           (pXmlStatus.empty() || q.FieldByName("XmlStatus").AsString() == pXmlStatus);
}

} // namespace

// ---------------------------------------------------------------- the DAMDFE

dfe::TDamdfeOpcoes TACBrMDFeDAMDFeRL::Opcoes() const
{
    dfe::TDamdfeOpcoes o;
    // An empty logo stays empty and is not turned into a path.
    o.Logo = Logo.empty() ? "" : CaminhoReal(Logo);
    o.Paisagem = TipoDAMDFe == dfe::tiPaisagem;
    return o;
}

TQRDocumento TACBrMDFeDAMDFeRL::Documento(const dfe::TMDFe& pMDFe) const
{
    return dfe::Damdfe_Documento(pMDFe, Opcoes());
}

TQRDocumento TACBrMDFeDAMDFeRL::DocumentoEvento(const dfe::TMDFe& pMDFe, const dfe::TEventoMDFe& pEvento,
                                                const dfe::TRetEventoMDFe& pRetorno) const
{
    return dfe::Damdfe_EventoDocumento(pMDFe, pEvento, pRetorno, Opcoes());
}

void TACBrMDFeDAMDFeRL::ImprimirDAMDFE(const dfe::TMDFe& pMDFe)
{
    // Built once, so the direct print and the preview show the same document.
    const TQRDocumento doc = Documento(pMDFe);
    if (!MostraPreview) {
        QR_Imprimir(doc, Impressora, 1);
        return;
    }
    TQRPrinterSettings impressora;
    impressora.PrinterName = Impressora;
    // No owner is given, so the unique_ptr alone frees the preview, after the modal window has
    // closed.
    std::unique_ptr<TQRStandardPreview> previa(new TQRStandardPreview(nullptr, doc, TQRPreviewSettings(), impressora));
    previa->ShowModal();
}

std::string TACBrMDFeDAMDFeRL::Pdf(const TQRDocumento& pDoc, const std::string& pNome) const
{
    // Empty text is the answer for every handled failure: no folder configured, an exception while
    // writing, or no file found afterwards.
    const std::string pasta = PathPDF.empty() ? "" : CaminhoReal(PathPDF);
    if (pasta.empty())
        return "";
    Pastas_CriarSoDoDono(pasta);
    const std::string arquivo = pasta + "/" + pNome;
    try {
        QR_GravarPdf(pDoc, arquivo);
    } catch (const std::exception&) {
        return "";
    }
    return FileExists(arquivo) ? arquivo : "";
}

std::string TACBrMDFeDAMDFeRL::ImprimirDAMDFEPDF(const dfe::TMDFe& pMDFe)
{
    return Pdf(Documento(pMDFe), dfe::MDFe_Chave(pMDFe) + "-mdfe.pdf");
}

std::string TACBrMDFeDAMDFeRL::ImprimirEVENTOPDF(const dfe::TMDFe& pMDFe, const dfe::TEventoMDFe& pEvento,
                                                 const dfe::TRetEventoMDFe& pRetorno)
{
    // Event type and sequence are part of the name, so the PDF of a second driver inclusion does
    // not overwrite that of the first.
    return Pdf(DocumentoEvento(pMDFe, pEvento, pRetorno),
               dfe::MDFe_Chave(pMDFe) + "-evento-" + std::to_string(dfe::TipoEventoMDFe_Codigo(pEvento.tpEvento)) +
                   "-" + std::to_string(pEvento.nSeqEvento) + ".pdf");
}

// ---------------------------------------------------------------- configuration

int MDFe_TpAmb() { return shell::vCfg_NFeWebServ_TpAmb == 0 ? 0 : 1; }

std::string MDFe_CertificadoArquivo(const std::string& pNumeroSerie)
{
    std::string nome;
    // Only ASCII letters and digits are kept, so spaces and separators cannot reach the path: "12
    // AB:3F" gives "12AB3F.pfx".
    for (char c : pNumeroSerie)
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
            nome += c;
    // Without this a blank serial number would point at a file named just ".pfx".
    if (nome.empty())
        return "";
    std::string raiz;
    core::PastaDoSistema(0, "", raiz);
    return raiz + "\\Certificados\\" + nome + ".pfx";
}

void MDFe_Configurar(TACBrMDFe& pMDFe, const std::string& pLoja)
{
    // The steps depend on their order: the DAMDFE of step 6 takes its PDF folder from the path
    // that step 3 resolves.
    auto& cfg = pMDFe.Configuracoes;
    // 1. Certificate: the store's record in memory, else the file of its serial number.
    auto& cert = cfg.Certificados;
    std::string pfx;
    nfe::Loja01_CertificadoArquivo(pLoja, pfx);
    // Assigned even when empty, and the file path is cleared next, so that nothing of a previously
    // configured store's certificate remains beside the new one.
    cert.DadosPFX = pfx;
    cert.ArquivoPFX.clear();
    if (!pfx.empty()) {
        cert.NumeroSerie = DaLoja(shell::vLoja01_NfeCert_NumSerie, pLoja);
    } else {
        // The shared serial and subject of the NF-e side are overwritten only when the certificate
        // comes from a file.
        nfe::vCertNumSerie = DaLoja(shell::vLoja01_NfeCert_NumSerie, pLoja);
        nfe::vCertSubjectName = DaLoja(shell::vLoja01_NfeCert_SubjectName, pLoja);
        cert.NumeroSerie = nfe::vCertNumSerie;
        const std::string arquivo = MDFe_CertificadoArquivo(nfe::vCertNumSerie);
        cert.ArquivoPFX = arquivo.empty() ? "" : CaminhoReal(arquivo);
    }
    // The follow-up program holds the station store's parameters for any store.
    const int p = estado::Loja_Indice(nfe::vNFe_Brivalto ? shell::vCfg_LOJA : pLoja);
    // A code that is no store gets an empty password, since index 0 must not be read as a store.
    cert.Senha = p > 0 ? shell::vLojaPar_NFeCert_Senha[size_t(p)] : "";
    cert.VerificarValidade = false;

    // 2. General: TLS 1.2, the schemas checked before sending, texts in the layout's characters.
    cfg.WebServices.SSLType = dfe::tlsTLSv1_2;
    cfg.Geral.ValidarEsquema = true;
    cfg.Geral.VersaoDF = dfe::cVersaoMDFe;

    // 3. Files: the month folder of the manifests and the schema folder, made when missing.
    const std::string pasta = shell::vCfg_NFeGeral_PathSalvar_2, esquemas = shell::vCfg_PastaSchemasMDFe;
    // A blank setting clears the path; otherwise the month folder is created first and then
    // resolved to its real path.
    if (!Trim(pasta).empty()) {
        const std::string mes = PastaDoMes(pasta);
        core::Pasta_Criar(mes, true, false, 1);
        cfg.Arquivos.PathSalvar = CaminhoReal(mes);
    } else {
        cfg.Arquivos.PathSalvar.clear();
    }
    // Unlike the saving folder, a blank setting here leaves the component's present schema path as
    // it is.
    if (!Trim(esquemas).empty()) {
        core::Pasta_Criar(esquemas, true, false, 1);
        cfg.Arquivos.PathSchemas = CaminhoReal(esquemas);
    }

    // 4. Emission form and saving.
    dfe::TipoEmissao_DeTexto(std::to_string(shell::vCfg_NFeGeral_FormaEmis + 1), cfg.Geral.FormaEmissao);
    cfg.Geral.Salvar = shell::vCfg_NFeGeral_Salvar;

    // 5. Web services.
    auto& ws = cfg.WebServices;
    // The station keeps a zero-based index while the layout's code starts at 1: index 0 becomes
    // "1" and index 1 becomes "2".
    dfe::TipoAmbiente_DeTexto(std::to_string(shell::vCfg_NFeWebServ_TpAmb + 1), ws.Ambiente);
    ws.AguardarConsultaRet = 0;
    ws.AjustaAguardaConsultaRet = false;
    ws.IntervaloTentativas = 0;
    ws.Tentativas = 5;
    ws.UF = DaLoja(shell::vLoja01_UF, pLoja);
    ws.Visualizar = shell::vCfg_NFeWebServ_Visualizar;
    ws.ProxyHost = shell::vCfg_ProxyHost;
    ws.ProxyPort = shell::vCfg_ProxyPorta;
    ws.ProxyUser = shell::vCfg_ProxyUser;
    ws.ProxyPass = shell::vCfg_ProxySenha;
    ws.CertificadosCA = Registro_EstacaoTexto("Web_CertificadosCA", "");
    // An address in the station's registry replaces the component's own; an empty value leaves the
    // existing entry alone.
    for (const std::string servico : {dfe::cServicoMDFeRecepcaoSinc, dfe::cServicoMDFeRecepcaoEvento}) {
        const std::string endereco = Registro_EstacaoTexto(std::string("NFeWebServ_") + servico, "");
        if (!endereco.empty())
            ws.Enderecos[servico] = endereco;
    }
    if (const std::string qr = Registro_EstacaoTexto("NFeWebServ_MDFe_QRCode", ""); !qr.empty())
        ws.Enderecos["MDFe/QRCode"] = qr;

    // 6. The store's logo and the DAMDFE bound to the component.
    Logomarca(pLoja);
    // Null until MDFe_Ini has bound a DAMDFE, which is why MDFe_Ini sets the same fields again
    // after binding.
    if (TACBrMDFeDAMDFeRL* d = pMDFe.DAMDFE) {
        d->PathPDF = cfg.Arquivos.PathSalvar;
        d->ExpandeLogoMarca = false;
        d->Logo = nfe::vLogomarcaLoja;
        d->MostraPreview = true;
        // The setting is zero-based and the enumeration value is one higher, so a setting of 0
        // becomes value 1.
        d->TipoDAMDFe = dfe::TpcnTipoImpressao(shell::vCfg_NFeGeral_TpDanfe + 1);
    }
}

// Mode 0 binds the DAMDFE and empties the manifest list, mode 1 keeps the loaded manifests, and
// any other mode empties the list without touching the binding. The globals below are cleared in
// every mode, so they have to be filled after this call.
bool MDFe_Ini(TForm*, TACBrMDFe& pMDFe, TACBrMDFeDAMDFeRL* pDamdfe, int pModo, const std::string& pLoja)
{
    MDFe_Configurar(pMDFe, pLoja);
    vMDFe_Numero.clear();
    vMDFe_Modelo.clear();
    vMDFe_Serie = 0;
    vMDFe_DhEmi = 0;
    vMDFe_DataFim = 0;
    vMDFe_QtCTe = 0;
    vMDFe_QtNFe = 0;
    vMDFe_Motorista.clear();
    vMDFe_Justificativa.clear();
    vMDFe_Xml.clear();
    vMDFe_XmlDest.clear();
    vMDFe_XmlStatus.clear();
    vMDFe_CStat = 0;
    vMDFe_Percurso = {};
    vMDFe_Rodo = {};
    Logomarca(pLoja);
    if (pModo == 0) {
        pMDFe.DAMDFE = pDamdfe;
        if (pDamdfe) {
            // The component and the DAMDFE now point at each other without owning, so neither may
            // be destroyed while the other is still used.
            pDamdfe->ACBrMDFe = &pMDFe;
            pDamdfe->Logo = nfe::vLogomarcaLoja;
            pDamdfe->MostraPreview = true;
            pDamdfe->TipoDAMDFe = dfe::TpcnTipoImpressao(shell::vCfg_NFeGeral_TpDanfe + 1);
            // Relies on MDFe_Configurar having run above, which sets this folder or clears it.
            pDamdfe->PathPDF = pMDFe.Configuracoes.Arquivos.PathSalvar;
        }
        pMDFe.Manifestos.Clear();
    } else if (pModo != 1) {
        pMDFe.Manifestos.Clear();
    }
    return true;
}

// ---------------------------------------------------------------- the manifest

void MDFe_IdeCarregar(dfe::TIdeMDFe& pIde, dfe::TTipoEmitenteMDFe pTpEmit, dfe::TModalMDFe pModal,
                      const std::string& pUFFim, const std::string& pLoja)
{
    // vMDFe_Modelo, vMDFe_Serie, vMDFe_Numero and vMDFe_DhEmi must be filled before this routine
    // runs. A store code that is not numeric becomes 0 here without an error.
    pIde.cUF = Numero(DaLoja(shell::vLoja01_COD_UF, pLoja));
    pIde.tpAmb = dfe::TpcnTipoAmbiente(MDFe_TpAmb());
    pIde.tpEmit = pTpEmit;
    pIde.mod = vMDFe_Modelo;
    pIde.serie = vMDFe_Serie;
    // Set before cMDF, which is drawn with this number as input.
    pIde.nMDF = Numero(vMDFe_Numero);
    // A random code apart from the number: the key cannot be guessed from the number.
    pIde.cMDF = dfe::Chave_CodigoNumerico(0, pIde.nMDF);
    pIde.modal = pModal;
    pIde.dhEmi = vMDFe_DhEmi;
    pIde.tpEmis = dfe::teNormal;
    pIde.procEmi = dfe::peAplicativoContribuinte;
    pIde.verProc = "3.00";
    pIde.UFIni = DaLoja(shell::vLoja01_UF, pLoja);
    pIde.UFFim = pUFFim;
    // Emptied first so that loading twice does not list the loading municipality twice; the
    // store's own city is the single entry.
    pIde.infMunCarrega.clear();
    pIde.infMunCarrega.push_back(
        {Numero(DaLoja(shell::vLoja01_COD_CIDA, pLoja)), DaLoja(shell::vLoja01_CIDADE, pLoja)});
}

void MDFe_EmitCarregar(dfe::TEmitMDFe& pEmit, const std::string& pLoja)
{
    // Checked before any field is filled, and refused with a message because Numero() would
    // quietly turn a bad code into 0. The digits-only test also keeps std::stoi below from meeting
    // text it cannot parse.
    const std::string cidade = Trim(DaLoja(shell::vLoja01_COD_CIDA, pLoja));
    if (cidade.empty() || cidade.find_first_not_of("0123456789") != std::string::npos)
        throw dfe::ENFe("O código do município da loja " + pLoja + " não é um número: '" + cidade + "'.");
    pEmit.CNPJCPF = DaLoja(shell::vLoja01_CNPJ, pLoja);
    pEmit.IE = DaLoja(shell::vLoja01_INSCR, pLoja);
    pEmit.xNome = DaLoja(shell::vLoja01_RAZAO_SOCIAL, pLoja);
    pEmit.xFant = pEmit.xNome;
    auto& e = pEmit.enderEmit;
    e.xLgr = DaLoja(shell::vLoja01_ENDERECO, pLoja);
    e.nro = DaLoja(shell::vLoja01_NUMERO, pLoja);
    e.xCpl.clear();
    e.xBairro = DaLoja(shell::vLoja01_BAIRRO, pLoja);
    e.cMun = std::stoi(cidade);
    e.xMun = DaLoja(shell::vLoja01_CIDADE, pLoja);
    e.CEP = Numero(DaLoja(shell::vLoja01_CEP, pLoja));
    e.UF = DaLoja(shell::vLoja01_UF, pLoja);
    e.fone = DaLoja(shell::vLoja01_TELEFONE, pLoja);
    e.email = DaLoja(shell::vLoja01_EMAIL, pLoja);
}

void MDFe_PercursoCarregar(std::vector<std::string>& pInfPercurso)
{
    // Appends to what the list already holds, so a caller that loads the route again has to empty
    // it first.
    pInfPercurso.insert(pInfPercurso.end(), vMDFe_Percurso.begin(), vMDFe_Percurso.end());
}

void MDFe_RodoCarregar(dfe::TRodoMDFe& pRodo)
{
    // These identifiers are blanked rather than copied, so values for them in vMDFe_Rodo do not
    // reach the manifest.
    pRodo.RNTRC.clear();
    pRodo.CIOT.clear();
    auto& v = pRodo.veicTracao;
    const auto& de = vMDFe_Rodo.veicTracao;
    v.cInt.clear();
    v.placa = de.placa;
    v.RENAVAM = de.RENAVAM;
    v.tara = de.tara;
    v.tpRod = de.tpRod;
    v.tpCar = de.tpCar;
    v.UF = de.UF;
    // Drivers are added to those already present, while the vehicle's other fields are replaced.
    v.condutor.insert(v.condutor.end(), de.condutor.begin(), de.condutor.end());
}

void MDFe_NFeAdicionar(std::vector<dfe::TInfNFeMDFe>& pInfNFe, const std::string& pChave,
                       const std::string& pSegCodBarra)
{
    // The key is not compared with those already listed: adding the same one twice gives two
    // entries and raises the counter by two.
    pInfNFe.push_back({pChave, pSegCodBarra});
    ++vMDFe_QtNFe;
}

// ---------------------------------------------------------------- events

int MDFe_EventoNSeq(dfe::TTipoEventoMDFe pTipo)
{
    // Maps an event to the status its row receives in NSEQ; -1 marks an event type that has no
    // status here.
    switch (pTipo) {
    case dfe::teCancelamento: return cMDFeCancelado;
    case dfe::teEncerramento: return cMDFeEncerrado;
    case dfe::teInclusaoCondutor: return cMDFeInclusaoCondutor;
    default: return -1;
    }
}

std::string MDFe_NSeqDescricao(int pNSeq)
{
    // The default covers stored values outside the five known ones, so a list can still show such
    // a row.
    switch (pNSeq) {
    case cMDFeSalvo: return "Salvo (não enviado)";
    case cMDFeEnviado: return "Enviado";
    case cMDFeCancelado: return "Cancelado";
    case cMDFeInclusaoCondutor: return "Inclusão de condutor";
    case cMDFeEncerrado: return "Encerrado";
    default: return "Status não programado";
    }
}

void MDFe_EventoMontar(TACBrMDFe& pMDFe, dfe::TTipoEventoMDFe pTipo, const std::string& pLoja)
{
    // Only the first loaded manifest is used, and without one there is no key or protocol to build
    // from.
    if (pMDFe.Manifestos.Count() == 0)
        throw dfe::ENFe("Nenhum MDF-e foi carregado para o evento.");
    // MDFe_EventoEnviar works on element 0, so an event left from an earlier run must not stay in
    // front of the new one.
    pMDFe.EventoMDFe.Clear();
    dfe::TEventoMDFe& e = pMDFe.EventoMDFe.Add();
    const dfe::TMDFe& m = pMDFe.Manifestos[0].MDFe;
    // The Id is a four-character prefix followed by the 44-digit key; anything of four characters
    // or fewer gives an empty key.
    e.chMDFe = m.Id.size() > 4 ? m.Id.substr(4, 44) : "";
    e.CNPJCPF = DaLoja(shell::vLoja01_CNPJ, pLoja);
    e.dhEvento = Now();
    e.tpEvento = pTipo;
    e.nSeqEvento = 1;  // a driver inclusion's follows the accepted ones when it is sent
    // Taken from the loaded manifest, so the XML loaded has to be the one that carries the
    // authorisation protocol.
    e.detEvento.nProt = m.procMDFe.nProt;
    if (pTipo == dfe::teEncerramento) {
        // The whole part of a TDateTime is the day, so 45000.75 becomes 45000.0, the same day
        // without its time.
        e.detEvento.dtEnc = std::floor(e.dhEvento);
        // The closing is declared at the first unloading municipality. The state is the first two
        // digits of its seven-digit code: 3550308 / 100000 gives 35. Without an unloading entry
        // both become 0.
        const int mun = m.infMunDescarga.empty() ? 0 : m.infMunDescarga[0].cMunDescarga;
        e.detEvento.cMun = mun;
        e.detEvento.cUF = mun / 100000;
    } else if (pTipo == dfe::teCancelamento) {
        e.detEvento.xJust = Trim(vMDFe_Justificativa);
    } else if (pTipo == dfe::teInclusaoCondutor) {
        e.detEvento.xNome = vMDFe_CondutorNome;
        e.detEvento.CPF = vMDFe_CondutorCpf;
    }
    // Kept so that the DATAFIM stored later equals the time sent inside the event.
    vMDFe_DataFim = e.dhEvento;
}

// On entry pId is the manifest's row. On success it is the row written: the same one for a
// cancellation or closing, a new one for a driver inclusion. When the result is false it is
// unchanged.
bool MDFe_EventoEnviar(TForm* pForm, TACBrMDFe& pMDFe, int& pId)
{
    vMDFe_Numero = pMDFe.Manifestos.Count() > 0 ? std::to_string(pMDFe.Manifestos[0].MDFe.ide.nMDF) : "";
    // Cleared before anything can throw, so a failed sending does not leave the previous event's
    // answer on view.
    vMDFe_XmlDest.clear();
    vMDFe_XmlStatus.clear();
    vMDFe_CStat = 0;
    if (pMDFe.EventoMDFe.Count() == 0)
        throw dfe::ENFe("Nenhum evento foi montado para o envio.");
    // A reference, so the sequence number set below reaches the event that the component sends.
    dfe::TEventoMDFe& evento = pMDFe.EventoMDFe.Evento[0];
    const dfe::TTipoEventoMDFe tipo = evento.tpEvento;
    const bool inclusao = tipo == dfe::teInclusaoCondutor;
    const int idManifesto = pId;

    TManifestoGravado manifesto;
    if (inclusao) {
        // Read before sending, because the new row needs these values; when the manifest's row is
        // missing, the authority is not contacted at all.
        if (!ManifestoLer(idManifesto, manifesto)) {
            nfe::NFeMensagens().Erro(pForm,
                                     "Não foi possível encontrar o evento de código '" + std::to_string(idManifesto) +
                                         "'?",
                                     cCaixaMDFe);
            return false;
        }
        // Each accepted inclusion is an event of its own sequence: a second one is no duplicate.
        evento.nSeqEvento = 1 + InclusoesAceitas(idManifesto);
    }

    // The component's errors (schema, signature, no answer) end here, before anything is written.
    pMDFe.EnviarEvento(dfe::DFe_Digitos(vMDFe_Numero));

    // An empty answer list is replaced by a default answer, so element 0 of an empty vector is not
    // read.
    const dfe::TRetEventoMDFe r =
        pMDFe.EventoMDFe.Retorno.empty() ? dfe::TRetEventoMDFe{} : pMDFe.EventoMDFe.Retorno[0];
    vMDFe_CStat = r.cStat;
    // These three codes alone count as accepted; every other code takes the refusal path, which
    // leaves NSEQ unchanged.
    const bool aceito = r.cStat == 101 || r.cStat == 132 || r.cStat == 135;
    if (aceito)
        vMDFe_XmlDest = r.XML;
    // Shortened here once, so the text stored and the text that Gravado compares are the same.
    vMDFe_XmlStatus = r.xMotivo.empty() ? "" : Ate100(std::to_string(r.cStat) + " - " + r.xMotivo);

    // Opened only after the answer has arrived, so no transaction is held during the network call.
    // From here on a false result can also follow an accepted event; vMDFe_CStat still holds what
    // the authority said.
    core::TTransacaoEscopo t(Banco());
    if (!t.Iniciada())
        return false;
    int id = idManifesto;
    core::TSqlComando c;
    if (!aceito) {
        // Refused: the manifest keeps its status; only the answer is kept on its row.
        if (vMDFe_XmlStatus.empty())
            return false;
        c.Campo("XMLSTATUS", TValor(vMDFe_XmlStatus)).Condicao("ID", TValor(idManifesto));
        if (!c.Executar(t.Query(), core::TSqlOperacao::Update, "nota01_hist"))
            return false;
        t.Confirmar();  // a note on the row: the refusal is answered either way
        return false;
    }
    // An inclusion leaves the manifest's row and its status alone and gets an id of its own; a
    // cancellation or closing overwrites NSEQ on the manifest's row.
    if (inclusao)
        id = int(shell::DMMaster->GeneratorValue("GEN_NOTA01_HIST", 1, &t.Transacao()));
    // Always the manifest's id, even on an inclusion's new row, since InclusoesAceitas finds the
    // rows by it: manifest 57 gives "Id=57;" followed by the reason. The global itself changes, so
    // the reason has to be set afresh for another event.
    vMDFe_Justificativa = "Id=" + std::to_string(idManifesto) + ";" + vMDFe_Justificativa;
    const int nseq = MDFe_EventoNSeq(tipo);
    c.Campo("ID", TValor(id)).Campo("LOJA", TValor(shell::vCfg_LOJA)).Campo("DATAFIM", TValor::Data(vMDFe_DataFim));
    // The signed XML and the answers go as their bytes: a signature holds only over the very bytes it signed.
    if (inclusao) {
        // The new row repeats the manifest's identification and its XML unchanged, so it can be
        // read without the original row.
        vMDFe_Xml = manifesto.Xml;
        c.Campo("DATA", TValor::Data(manifesto.Data))
            .Campo("NUMERO", TValor(manifesto.Numero))
            .Campo("MODELO", TValor(manifesto.Modelo))
            .Campo("SERIE", TValor(manifesto.Serie))
            .Campo("XML", TValor::Binario(manifesto.Xml));
    }
    // For a cancellation or closing the command leaves out DATA, NUMERO, MODELO, SERIE and XML, so
    // those columns keep their values on the manifest's row.
    c.Campo("NSEQ", TValor(nseq))
        .Campo("JUSTIFICATIVA", TValor(vMDFe_Justificativa))
        .Campo("TIPO", TValor("MDFe"))
        .Campo("XMLDEST", TValor::Binario(vMDFe_XmlDest));
    if (!vMDFe_XmlStatus.empty())
        c.Campo("XMLSTATUS", TValor(vMDFe_XmlStatus));
    // Matched on ID: the manifest's existing row is updated, while an id fresh from the generator
    // is inserted.
    if (!c.Executar(t.Query(), core::TSqlOperacao::UpdateOrInsert, "nota01_hist", "ID"))
        return false;
    // A failed commit call does not prove that nothing was written, so the row is read back before
    // the event is reported as not stored.
    if (!t.Confirmar() && !Gravado(id, nseq, vMDFe_XmlStatus))
        return false;
    pId = id;
    return true;
}

bool MDFe_PlacaPendente(TForm* pForm, const std::string& pPlaca, bool pMostrar)
{
    // The plate is normalised before the comparison; if nothing remains of it, there is nothing to
    // look for and the answer is not pending.
    const std::string placa = core::LimpaPlaca(pForm, pPlaca, false);
    if (placa.empty())
        return false;
    // Pending means status cMDFeEnviado: a closing or cancellation replaces that value on the same
    // row and so releases the plate. The ordering by date puts the oldest pending manifest first.
    // A failed query gives the same answer as no pending manifest.
    TIBCQuery q(Banco());
    if (!core::Sql_Abrir(q,
                         "select h.Numero, h.Data, h.Loja, count(*) as QT from Nota01_Hist h "
                         "join Nota01_Hist_Ln l on l.IdHist = h.Id "
                         "join Pedi01Transp t on t.Pedido = l.Pedido "
                         "where h.TIPO = 'MDFe' and h.NSeq = :NSEQ and h.Loja = :LOJA and t.Placa = :PLACA "
                         "group by h.Numero, h.Data, h.Loja order by h.Data, h.Numero",
                         {{"NSEQ", TValor(cMDFeEnviado)}, {"LOJA", TValor(shell::vCfg_LOJA)}, {"PLACA", TValor(placa)}}) ||
        q.Eof())
        return false;
    // Only the first row is named, so with several pending manifests the user sees the oldest;
    // with pMostrar false the answer is given without a message.
    if (pMostrar) {
        const TDataPartes d = DecodeDate(q.FieldByName("Data").AsDateTime());
        nfe::NFeMensagens().Informacao(pForm,
                                       "A placa '" + core::FormataPlaca(pForm, placa, false) +
                                           "' ainda está pendente,\r\nfavor conferir o MDFe '" +
                                           q.FieldByName("Numero").AsString() + "'\r\ndo dia '" + Dois(d.dia) + "/" +
                                           Dois(d.mes) + "/" + Dois(d.ano) + "'!",
                                       cCaixaMDFe);
    }
    return true;
}

// ---------------------------------------------------------------- the status of a manifest by its key

TMDFeSituacao MDFe_ConsultarChave(TACBrMDFe& pMDFe, const std::string& pChave)
{
    // Refused before any request is built. As only digits pass, the key can be placed in the XML
    // text below without escaping.
    if (pChave.size() != 44 || pChave.find_first_not_of("0123456789") != std::string::npos)
        throw dfe::ENFe("A chave do MDF-e para a consulta deve ter 44 dígitos: '" + pChave + "'.");
    auto& ws = pMDFe.Configuracoes.WebServices;
    // MDFe_Configurar reads registry addresses only for the reception services and the QR code, so
    // the one for this consultation is looked up here on each call.
    if (const std::string endereco = Registro_EstacaoTexto(std::string("NFeWebServ_") + cServicoMDFeConsulta, "");
        !endereco.empty())
        ws.Enderecos[cServicoMDFeConsulta] = endereco;
    const std::string pedido = std::string("<consSitMDFe xmlns=\"") + dfe::cNamespaceMDFe + "\" versao=\"" +
                               dfe::cVersaoMDFe + "\"><tpAmb>" + dfe::TipoAmbiente_Texto(ws.Ambiente) +
                               "</tpAmb><xServ>CONSULTAR</xServ><chMDFe>" + pChave + "</chMDFe></consSitMDFe>";
    pMDFe.Validar("consSitMDFe_v3.00.xsd", pedido);
    dfe::TServicoDfe servico = pMDFe.Servico(cServicoMDFeConsulta);
    servico.Operacao = "mdfeConsultaMDF";
    servico.ElementoResultado = "mdfeConsultaMDFResult";
    // Stored before the call, so the request can still be inspected when the sending throws.
    pMDFe.EnvioWS = pedido;
    pMDFe.RetWS = dfe::ServicoNFe_Enviar(servico, pedido);

    TMDFeSituacao r;
    r.RetWS = pMDFe.RetWS;
    pugi::xml_document doc;
    pugi::xml_node raiz;
    // A reply that cannot be read is rethrown as EServicoNFe, the same type used below for answers
    // that do not tell the manifest's status, so callers handle one kind of service failure.
    try {
        raiz = dfe::ServicoNFe_Raiz(doc, r.RetWS, "retConsSitMDFe");
    } catch (const dfe::ERespostaInvalida& e) {
        throw dfe::EServicoNFe(std::string("O serviço ") + cServicoMDFeConsulta + " não respondeu no leiaute: " +
                               e.what());
    }
    r.cStat = dfe::ServicoNFe_CStat(raiz);
    r.xMotivo = dfe::Xml_Texto(raiz, "xMotivo");
    if (const pugi::xml_node prot = dfe::Xml_Filho(raiz, "protMDFe")) {
        try {
            r.protMDFe = dfe::MDFe_ProtocoloLer(prot);
        } catch (const dfe::ENFe& e) {
            throw dfe::EServicoNFe(std::string("O serviço ") + cServicoMDFeConsulta +
                                   " não respondeu no leiaute: " + e.what());
        }
        // Kept as XML besides the parsed form, because MDFe_ConsultarGravar joins this element to
        // the signed manifest.
        r.XMLProt = dfe::Xml_SemPrefixo(prot);
        // Only a protocol of this very key authorises it.
        r.Autorizado = r.protMDFe.cStat == 100 && r.protMDFe.chMDFe == pChave && !r.protMDFe.nProt.empty();
    }
    // Answers about the service, not the manifest, say nothing of it: the caller must not act as if refused.
    if (!r.Autorizado && (r.cStat == 108 || r.cStat == 109 || r.cStat == 656 || r.cStat == 999 || r.cStat == 0))
        throw dfe::EServicoNFe(std::string("O serviço ") + cServicoMDFeConsulta +
                               " não informou a situação do MDF-e: " + std::to_string(r.cStat) + " - " + r.xMotivo);
    return r;
}

// NaoEnviado covers a missing row, a status other than cMDFeEnviado and an empty XML. A protocol
// that was obtained but could not be stored raises an exception, so it is not mistaken for
// NaoAutorizado.
TMDFeConsultaResultado MDFe_ConsultarGravar(TACBrMDFe& pMDFe, int pId, TMDFeSituacao* pSituacao)
{
    std::string xml;
    {
        // The block ends the query before the network call that follows.
        TIBCQuery q(Banco());
        if (!core::Sql_Abrir(q, "select NSeq, Xml, XmlDest from Nota01_Hist where Id = :ID and TIPO = 'MDFe'",
                             {{"ID", TValor(pId)}}) ||
            q.Eof())
            return TMDFeConsultaResultado::NaoEnviado;
        // Tested before NSeq: a row with XmlDest filled is answered at once, whatever its status,
        // and the authority is not asked.
        if (!Trim(q.FieldByName("XmlDest").AsString()).empty())
            return TMDFeConsultaResultado::Autorizado;
        xml = q.FieldByName("Xml").AsString();
        if (q.FieldByName("NSeq").AsInteger() != cMDFeEnviado || Trim(xml).empty())
            return TMDFeConsultaResultado::NaoEnviado;
    }
    // The key is the signed manifest's own, never rebuilt from the row's number.
    const dfe::TMDFe lido = dfe::MDFe_LerXml(xml);
    const std::string chave = dfe::MDFe_Chave(lido);
    const TMDFeSituacao s = MDFe_ConsultarChave(pMDFe, chave);
    // Handed over before the test below, so the caller can show the reason of a refusal too; the
    // early returns above leave it untouched.
    if (pSituacao)
        *pSituacao = s;
    if (!s.Autorizado)
        return TMDFeConsultaResultado::NaoAutorizado;

    // Built from the stored text and not from the parsed manifest, because writing the parsed form
    // out again could change signed bytes.
    const std::string proc = dfe::MDFe_ProcXml(dfe::MDFe_ElementoMDFe(xml), s.XMLProt);
    // Uses the protocol's code and reason, not those of the consultation's own reply.
    const std::string status = Ate100(std::to_string(s.protMDFe.cStat) + " - " + s.protMDFe.xMotivo);
    core::TTransacaoEscopo t(Banco());
    if (!t.Iniciada())
        throw dfe::ENFe("Não foi possível gravar o protocolo do MDF-e " + chave + ".");
    core::TSqlComando c;
    // The same document goes to both columns, and a filled XMLDEST is what lets the next call
    // return at the top. NSEQ is not written, so Gravado expects it to be cMDFeEnviado still.
    c.Campo("XML", TValor::Binario(proc))
        .Campo("XMLDEST", TValor::Binario(proc))
        .Campo("XMLSTATUS", TValor(status))
        .Condicao("ID", TValor(pId));
    // A commit reported as failed is checked by reading the row back; the exception follows only
    // when the row lacks the expected status.
    if (!c.Executar(t.Query(), core::TSqlOperacao::Update, "nota01_hist") ||
        (!t.Confirmar() && !Gravado(pId, cMDFeEnviado, status)))
        throw dfe::ENFe("Não foi possível gravar o protocolo do MDF-e " + chave + ".");
    return TMDFeConsultaResultado::Autorizado;
}

} // namespace nfeadm
