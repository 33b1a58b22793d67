// uMenuNfeAdmExportar.cpp
#include "nfeadm/uMenuNfeAdmExportar.h"
#include "core/bibliotecaArquivos.h"
#include "core/bibliotecaCsv.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaDBMemoria.h"
#include "core/bibliotecaDisco.h"
#include "core/bibliotecaExcel.h"
#include "core/bibliotecaFormsDialogs.h"
#include "core/bibliotecaTexto.h"
#include "core/bibliotecaWindows.h"
#include "fiscal/bibliotecaACBrSAT.h"
#include "fiscal/uCat52VivaNota.h"
#include "nfe/uFBibliotecaACBrNFe.h"
#include "nfeadm/MenuNfeAdmLista.h"
#include "nfeadm/uMenuNfeAdmOperacoes.h"
#include "nfeadm/uMenuNfeAdmSat.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/windows/Pastas.h"
#include <QString>
#include <QUrl>
#include <memory>

namespace nfeadm {

namespace {

std::string CampoDaLinha(TDataSet& d, const char* nome)
{
    return d.FieldByName(nome).AsString();
}

// A file of the folder, by Windows path.
std::string NaPasta(const std::string& pPasta, const std::string& pNome)
{
    const std::string pasta = Trim(pPasta);
    if (!pasta.empty() && (pasta.back() == '\\' || pasta.back() == '/'))
        return pasta + pNome;
    return pasta + "\\" + pNome;
}

// The file's copy in the packing folder; false with its message in pErro.
bool Empacotar(const std::string& pArquivo, const std::string& pPastaPacote, std::string& pErro)
{
    std::string nome;
    core::Arquivo_Nome(pArquivo, nome);
    const std::string copia = NaPasta(pPastaPacote, nome);
    if (core::Arquivo_Copiar(pArquivo, copia))
        return true;
    pErro = "Falha ao copiar \"" + pArquivo + "\" para \"" + copia + "\".";
    return false;
}

// The holder of the export's mode: a SAT holder of the store, or an NF-e holder of the service, which is left
// without a document of its own at the end. Without one the export's answer says why.
class THolderDoModo {
public:
    THolderDoModo(TForm* pTela, nfe::TFBibliotecaACBrNFe* pHost, TFrmMenuNfeAdm_Tela pModo, const std::string& pLoja,
                  TMenuNfeAdmExportacao& r)
        : m_tela(pTela), m_host(pHost), m_loja(pLoja)
    {
        if (pModo == docSAT) {
            try {
                Sat = std::make_unique<fiscal::TAcbr_Sat>(nullptr, pLoja);
            } catch (const std::exception& e) {
                r.Erro = cMsgExportarSatErro + std::string(e.what());
            }
        } else if (pHost) {
            Nota = std::make_unique<nfe::TAcbr_NFe>(nullptr);
        } else {
            r.Parou = true;
        }
    }
    ~THolderDoModo()
    {
        if (Nota)
            m_host->NF_Ini(m_tela, Nota->fACBrNFe, Nota->fDANFe, Nota->fPrinter, Nota->fDanfeNFCe,
                           Nota->fDanfeNFCeForte, m_loja, nfe::docLimpar, false, false);
    }
    THolderDoModo(const THolderDoModo&) = delete;
    THolderDoModo& operator=(const THolderDoModo&) = delete;

    bool Pronto() const { return Sat || Nota; }
    std::unique_ptr<fiscal::TAcbr_Sat> Sat;
    std::unique_ptr<nfe::TAcbr_NFe> Nota;

private:
    TForm* m_tela;
    nfe::TFBibliotecaACBrNFe* m_host;
    std::string m_loja;
};

} // namespace

// ---------------------------------------------------------------- XML and PDF of the ticked documents

TMenuNfeAdmAviso MenuNfeAdm_ExportarAviso(const TMenuNfeAdmLista& pLista, TFrmMenuNfeAdm_Tela pTela,
                                          TMenuNfeAdmArquivo pArquivo, const std::string& pPasta)
{
    if (pLista.vNota01ChecarCount <= 0)
        return {cMsgEnvioNenhumaNota, cCaixaExportar};
    if (Trim(pPasta).empty())
        return {cMsgExportarSemPasta, cCaixaExportar};
    // Only what the export would write counts: an authorised NF-e or NFC-e, a sent CF-e for its extract.
    const int comDocumento = pTela == docSAT ? (pArquivo == TMenuNfeAdmArquivo::Pdf ? pLista.vNota01ChecarCount_ComXml
                                                                                     : pLista.vNota01ChecarCount)
                                             : pLista.vNota01ChecarCount_ComXmlDest;
    if (comDocumento <= 0)
        return {cMsgEnvioContingencia, cCaixaExportar};
    return {};
}

std::string MenuNfeAdm_XmlPastaPacote(TDateTime pAgora)
{
    const TDataPartes d = DecodeDate(pAgora);
    const THoraPartes h = DecodeTime(pAgora);
    return core::Pasta_LogTemp() + "Xml " + core::IntParaStrZeros(d.ano, 4) + "-" + core::IntParaStrZeros(d.mes, 2) +
           "-" + core::IntParaStrZeros(d.dia, 2) + " " + core::IntParaStrZeros(h.hora, 2) +
           core::IntParaStrZeros(h.minuto, 2) + core::IntParaStrZeros(h.segundo, 2);
}

std::string MenuNfeAdm_ExportarNotaIlegivel(const std::string& pNumero)
{
    return cMsgExportarNotaIlegivel + Trim(pNumero) + ",\r\na exportação foi interrompida!";
}

std::string MenuNfeAdm_XmlEmailInicial(TDataSet& CdsNota01)
{
    TListaGuardada guarda(CdsNota01);
    guarda.Filtrar("Checar=true");
    return CdsNota01.Eof() ? "" : Trim(CampoDaLinha(CdsNota01, "lkLoja01Contador_Email"));
}

TMenuNfeAdmExportacao MenuNfeAdm_XmlExportar(TForm* pTela, nfe::TFBibliotecaACBrNFe* pHost, TIBCConnection& pConexao,
                                             TDataSet& CdsNota01, TFrmMenuNfeAdm_Tela pModo, const std::string& pPasta,
                                             const std::string& pPastaPacote, const std::string& pLoja)
{
    TMenuNfeAdmExportacao r;
    THolderDoModo holder(pTela, pHost, pModo, pLoja, r);
    if (!holder.Pronto())
        return r;
    if (!pPastaPacote.empty() && !core::Pasta_Criar(pPastaPacote, true, false, 3)) {
        r.Parou = true;  // told by the routine
        return r;
    }
    TListaGuardada guarda(CdsNota01);
    guarda.Filtrar("Checar=true");
    for (; !CdsNota01.Eof(); CdsNota01.Next()) {
        std::string arquivo;
        if (holder.Sat) {
            if (!MenuNfeAdm_SatXmlExportar(pTela, *holder.Sat, pConexao, CdsNota01, pLoja, pPasta, arquivo))
                break;
        } else {
            // A pending document has nothing of the tax authority's to export.
            if (CampoDaLinha(CdsNota01, "XmlDest_Exist") != "S")
                continue;
            const bool lido = MenuNfeAdm_NotaCarregar(pTela, *pHost, *holder.Nota, CdsNota01, pLoja);
            if (lido && pHost->NF_XmlSalvarArquivo(*holder.Nota->fACBrNFe, pPasta)) {
                arquivo = CaminhoWindows(pHost->vXmlArquivoSalvo);
            } else if (lido) {
                // The document read well: the folder is what failed.
                r.Parou = true;
                r.Erro = "Falha ao gravar o xml da nota nº " + Trim(CampoDaLinha(CdsNota01, "Numero")) + " em \"" +
                         Trim(pPasta) + "\".";
                break;
            }
        }
        // A stored text that is no document stops here, told with its number rather than in silence.
        if (arquivo.empty()) {
            r.Parou = true;
            r.Erro = MenuNfeAdm_ExportarNotaIlegivel(CampoDaLinha(CdsNota01, "Numero"));
            break;
        }
        r.Arquivos.push_back(arquivo);
        if (!pPastaPacote.empty() && !Empacotar(arquivo, pPastaPacote, r.Erro))
            break;
    }
    return r;
}

bool MenuNfeAdm_XmlEnviar(TForm* pTela, TIBCConnection& pConexao, const std::string& pPasta,
                          const std::string& pPastaPacote, const std::string& pEmail)
{
    const std::string pacote = NaPasta(pPasta, cXmlPacoteNome);
    // An archive of an earlier run would be added to, not replaced, and send its files again.
    if (!core::Arquivo_Apagar(pacote, true))
        return false;
    if (!core::Arquivo_CompactarRar(pacote, NaPasta(pPastaPacote, "*.*")))
        return false;
    TIBCQuery q(pConexao);
    const bool enviado = fiscal::ArquivoFiscal_EnviarEmail(pTela, q, pEmail, pacote, false, "", cXmlEmailAssunto);
    core::Arquivo_Apagar(pacote, true);
    return enviado;
}

std::string MenuNfeAdm_XmlEnviadoMensagem(const std::string& pEmail)
{
    return "Foi enviado o email para \"" + pEmail + "\" com o(s) XML(s) selecionado(s)!";
}

TMenuNfeAdmExportacao MenuNfeAdm_PdfExportar(TForm* pTela, nfe::TFBibliotecaACBrNFe* pHost, TIBCConnection& pConexao,
                                             TDataSet& CdsNota01, TFrmMenuNfeAdm_Tela pModo, const std::string& pPasta,
                                             const std::string& pLoja)
{
    TMenuNfeAdmExportacao r;
    THolderDoModo holder(pTela, pHost, pModo, pLoja, r);
    if (!holder.Pronto())
        return r;
    TListaGuardada guarda(CdsNota01);
    guarda.Filtrar("Checar=true");
    for (; !CdsNota01.Eof(); CdsNota01.Next()) {
        const bool cfe = CampoDaLinha(CdsNota01, "Modelo") == "59";
        std::string arquivo;
        if (holder.Sat && cfe && CampoDaLinha(CdsNota01, "Xml_Exist") == "S") {
            if (!MenuNfeAdm_SatPdfExportar(pTela, *holder.Sat, pConexao, CdsNota01, pLoja, pPasta, arquivo))
                arquivo.clear();
        } else if (holder.Nota && !cfe && CampoDaLinha(CdsNota01, "XmlDest_Exist") == "S") {
            if (MenuNfeAdm_NotaCarregar(pTela, *pHost, *holder.Nota, CdsNota01, pLoja)) {
                MenuNfeAdm_DanfeEscolher(*holder.Nota, CampoDaLinha(CdsNota01, "Modelo"));
                pHost->NF_PdfGerar(*holder.Nota->fACBrNFe, pPasta, arquivo);
            }
        } else {
            continue;
        }
        if (arquivo.empty()) {
            r.Parou = true;
            r.Erro = MenuNfeAdm_ExportarNotaIlegivel(CampoDaLinha(CdsNota01, "Numero"));
            break;
        }
        r.Arquivos.push_back(arquivo);
    }
    return r;
}

bool MenuNfeAdm_PastaAbrir(const std::string& pPasta)
{
    return core::Windows_AbrirUrl(
        QUrl::fromLocalFile(QString::fromStdString(CaminhoReal(Trim(pPasta)))).toString().toStdString());
}

// ---------------------------------------------------------------- CSV of the list

const core::TDynamicStringArray& MenuNfeAdm_CsvCamposOcultos()
{
    static const core::TDynamicStringArray campos{
        "BtnWhatsAppEnviar", "BtnNota01StatusHistorico", "BtnDescartar", "BtnImprimir", "Checar", "lk_Checar",
        "Tipo", "lkLoja01_Email", "lkLoja01Contador_Email", "Modelo", "Serie", "CodPart", "lkPartic_Email",
        "lkPartic_Tele", "Xml_Exist", "XmlDest_Exist", "Xml_Old", "XmlDest_Old", "XmlNF", "QtCartaDeCorrecao",
        "lkCartaDeCorrecao", "Cancelado", "QtNota01Status"};
    return campos;
}

namespace {

// Fields hidden for an export and shown again whatever happens.
class TCamposOcultos {
public:
    TCamposOcultos(TVirtualTable& pTabela, const core::TDynamicStringArray& pCampos) : m_tabela(pTabela), m_campos(pCampos)
    {
        core::VirtualTable_CamposVisiveis(m_tabela, m_campos, false);
    }
    ~TCamposOcultos() { core::VirtualTable_CamposVisiveis(m_tabela, m_campos, true); }
    TCamposOcultos(const TCamposOcultos&) = delete;
    TCamposOcultos& operator=(const TCamposOcultos&) = delete;

private:
    TVirtualTable& m_tabela;
    const core::TDynamicStringArray& m_campos;
};

} // namespace

void MenuNfeAdm_CsvExportar(core::TArquivoCsv& pArquivo, TVirtualTable& CdsNota01)
{
    TCamposOcultos ocultos(CdsNota01, MenuNfeAdm_CsvCamposOcultos());
    core::Csv_ExportaDataSet(pArquivo, CdsNota01);
}

// ---------------------------------------------------------------- voided ranges to the spreadsheet

bool MenuNfeAdm_InutilizadosExcel(TMenuNfeAdmLista& pLista, const std::string& pTitulo)
{
    TVirtualTable& t = pLista.CdsNota01Hist_IN;
    if (!t.Active() || t.IsEmpty())
        return false;
    static const core::TDynamicStringArray ocultos{"Id", "Tipo", "Serie", "Xml", "XmlStatus"};
    TCamposOcultos oculta(t, ocultos);
    if (!core::Excel_Abre())
        return false;
    core::Aguarde_Mensagem(cAguardeExcel);
    bool ok = core::Excel_EscreveCelula(1, 1, pTitulo, 0);
    if (ok && !pLista.vFiltroLoja.empty())
        ok = core::Excel_EscreveRotuloValor(2, 1, "Loja: ", pLista.vFiltroLoja);
    if (ok && !pLista.vFiltroSF) {
        const std::string& tipo = pLista.vFiltroDataIntervaloTipo;
        if (tipo == kIntervaloEntre)
            ok = core::Excel_EscrevePeriodo(3, 1, "Periodo: ", pLista.vFiltroDataIni, pLista.vFiltroDataFim);
        else if (tipo == kIntervaloIgualA)
            ok = core::Excel_EscreveRotuloValor(3, 1, "Data igual a ", core::Data_Texto(pLista.vFiltroDataIni));
        else if (tipo == kIntervaloApartirDe)
            ok = core::Excel_EscreveRotuloValor(3, 1, "Data apartir de ", core::Data_Texto(pLista.vFiltroDataIni));
    }
    ok = ok && core::Excel_ExportaVirtualTable(5, 1, t, false, true) && core::Excel_Mostra(true);
    core::Aguarde_Exibir(false);
    return ok;
}

} // namespace nfeadm
