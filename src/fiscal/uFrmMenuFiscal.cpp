// uFrmMenuFiscal.cpp
#include "fiscal/uFrmMenuFiscal.h"
#include "core/biblioteca.h"
#include "core/bibliotecaArquivoTexto.h"
#include "core/bibliotecaAtualizarPrograma.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaFormsDialogs.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTeclas.h"
#include "core/bibliotecaTexto.h"
#include "plataforma/vcl/Teclas.h"
#include "estado/EmpresaPerfil.h"
#include "fiscal/FuncoesImpressoraFiscal.h"
#include "fiscal/GanchosFiscal.h"
#include "fiscal/bibliotecaEcf.h"
#include "fiscal/MenuFiscalRelatorios.h"
#include "fiscal/bibliotecaPafEcf.h"
#include "fiscal/uDmEcf.h"
#include "fiscal/bibliotecaEcf_MovimentoPorECF.h"
#include "fiscal/uFrmAbreDiaFiscal.h"
#include "fiscal/uFrmIntervaloDeDatasCRZ.h"
#include "fiscal/uFrmMenuFiscal_RegistrosDoPafEcf.h"
#include "fiscal/uFrmMenuFiscal_VivaNota.h"
#include "fiscal/uFrmSangriaFiscal.h"
#include "fiscal/ufrmFuncoesImpressoraFiscal_CAT32.h"
#include "nfe/uNFContigencia.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uAcessoModulo.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uSessao.h"

namespace fiscal {

// Runs the actions of the fiscal menu: printer readings, fiscal files, management reports, stock
// files and the Z reduction. A button click goes from TFrmMenuFiscal to a method of its Menu
// member, which checks what the action requires, asks for a period through the m_perguntar
// callback and then calls the printer or report functions. That callback leads back to
// TFrmMenuFiscal::Perguntar, so TMenuFiscal never touches the dialog itself. Results travel
// through shared globals such as vEcf_Retorno, vEcf_DataMovimento and the vEcf_UltimaZ_ values, so
// a value must be read or copied before a later printer call replaces it. ReducaoZ depends most on
// order, because its steps before and after the printing cannot be swapped freely.
TFrmMenuFiscal* FrmMenuFiscal = nullptr;

namespace {

constexpr const char* kMenuFiscal_Modulo = "ImpressoraFiscal";
// When Empresa_Perfil answers true for this text, ReducaoZ leaves out the pending pre-sales, the
// monthly file, the movement report and the CAT 52 file; the reduction and its storing still take
// place.
constexpr const char* kMenuFiscal_PerfilSemDeveres = "VQX";

// Pads to two digits for dates and times, so 7 becomes "07".
std::string MenuDois(int v)
{
    return core::IntParaStrZeros(v, 2);
}

// "YYYYMMYY": the four-digit year, the month, then the two-digit year again, as the Nota Legal DF file is named.
std::string DataNotaLegal(TDateTime d)
{
    const TDataPartes p = DecodeDate(d);
    // For any day of March 2024 this gives "2024" + "03" + "24", that is "20240324". The day is
    // not part of it, so two dates in the same month give the same text.
    return core::IntParaStrZeros(p.ano, 4) + MenuDois(p.mes) + MenuDois(p.ano % 100);
}

// The return text and the status text joined by a line break; shown when asked, or when not empty.
std::string RetornoEStatus()
{
    const std::string r = Ecf_RetornoTexto(nullptr, false), s = Ecf_StatusTexto(false, false, false);
    // The line break is added only when both texts exist, so an empty result means that neither
    // had anything to say; LeituraX relies on that.
    if (r.empty())
        return s;
    return s.empty() ? r : r + "\r\n" + s;
}

// Shows the two texts one after the other through their own functions, unlike RetornoEStatus,
// which only returns them joined for the caller to show.
void RetornoEStatusMostrar(TForm* pForm)
{
    Ecf_RetornoTexto(pForm, true);
    Ecf_StatusTexto(true, false, false);
}

// Hides the wait box when the scope ends, so that every early return of ReducaoZ, and an exception
// too, takes the box off the screen.
struct TAguardeFim {
    ~TAguardeFim() { core::Aguarde_Exibir(false); }
};

} // namespace

std::string MenuFiscal_GeradorPrograma(TMenuFiscalGerador pGerador)
{
    switch (pGerador) {
    case mfgSpedFiscal:
        return "GeraSpedFiscal.exe";
    case mfgSintegra:
        return "GeraSintegra.exe";
    case mfgNotaLegalDf:
        return "GeraNotaLegalDf.exe";
    }
    // A value outside the three generators gives an empty name, as it gives an empty path in
    // MenuFiscal_GeradorArquivo.
    return "";
}

// Builds the full path in the program's folder. The Sped Fiscal and Sintegra names are fixed, so
// every period uses the same path; only the Nota Legal name carries the period. For 1 January to
// 29 February 2024 it ends in "NotaLegalDF_20240124_20240224.txt".
std::string MenuFiscal_GeradorArquivo(TMenuFiscalGerador pGerador, TDateTime pDataInicial, TDateTime pDataFinal)
{
    const std::string pasta = core::Atualizacao_PastaPrograma();
    switch (pGerador) {
    case mfgSpedFiscal:
        return pasta + "VendasPorPeriodoAto0908.txt";
    case mfgSintegra:
        return pasta + "VendasPorPeriodoConv5795.txt";
    case mfgNotaLegalDf:
        return pasta + "NotaLegalDF_" + DataNotaLegal(pDataInicial) + "_" + DataNotaLegal(pDataFinal) + ".txt";
    }
    return "";
}

// Joins the generator's parameters as name=value pairs parted by semicolons, with one blank
// closing the text. pArquivo must be the path from MenuFiscal_GeradorArquivo for the same
// generator and dates, as GeradorExterno passes it.
std::string MenuFiscal_GeradorParametros(TDateTime pDataInicial, TDateTime pDataFinal, const std::string& pLoja,
                                         const std::string& pArquivo)
{
    return "DataIni=" + core::Data_Texto(pDataInicial) + ";DataFim=" + core::Data_Texto(pDataFinal) +
           ";Loja=" + pLoja + ";Arquivo=" + pArquivo + " ";
}

// pPerguntar is how every action asks for its period. It fills a TMenuFiscalPeriodo and returns
// false when the user gives up, and the action then stops without doing anything more.
TMenuFiscal::TMenuFiscal(TForm* pForm, TMenuFiscalPerguntar pPerguntar)
    : m_form(pForm), m_perguntar(std::move(pPerguntar))
{
}

// The hook, when set, decides alone. Without it the station setting does, and any value other than
// "N", an empty one included, counts as yes.
bool TMenuFiscal::PodeUsarEcf()
{
    if (vFiscalGanchos.PodeUsarECF)
        return vFiscalGanchos.PodeUsarECF(true);
    return shell::vCfg_POSSUI_IF != "N";
}

// True means stop: the callers leave their action when this check answers true.
bool TMenuFiscal::EcfBloqueada()
{
    return PafEcf_VerificarEcf(m_form, true, true);
}

bool TMenuFiscal::Acesso()
{
    return shell::Acesso_ModuloMsg(kMenuFiscal_Modulo);
}

// The order matters: a station that may not use the printer is turned away before EcfBloqueada
// runs its check.
bool TMenuFiscal::RelatorioGerencialPode()
{
    return PodeUsarEcf() && !EcfBloqueada();
}

void TMenuFiscal::LeituraX()
{
    // The block check applies here only to a homologated PAF-ECF, while the other readings make it
    // in every case. The module access is not asked for either.
    if (!PodeUsarEcf() || (Fiscal_PafEcfHomologado() && EcfBloqueada()))
        return;
    const int r = Ecf_LeituraX();
    const std::string texto = RetornoEStatus();
    // A return of 1 with no text is the silent success. A return of 1 with a text still shows it,
    // and any other return shows the message even when the text is empty.
    if (r != 1 || !texto.empty())
        core::Msg_InformacaoForm(m_form, texto, core::cCaixaPadrao);
    Ecf_Identificar(m_form, false);
}

// Handles both memory readings: "c" is the complete one and any other value takes the simplified
// path. The period may be dates or reduction numbers, and the output a file or paper, which gives
// four printer calls; all of them leave their result in vEcf_Retorno for the checks below.
void TMenuFiscal::LeituraMemoriaFiscal(const std::string& pTipo)
{
    if (!PodeUsarEcf() || EcfBloqueada() || !Acesso())
        return;
    TMenuFiscalDialogo d;
    d.Caption = pTipo == "c" ? "LMFC - Leitura da Memoria Fiscal Completa"
                             : "LMFS - Leitura de Memória Fiscal Simplificada";
    d.GerarArquivoVisivel = true;
    TMenuFiscalPeriodo p;
    if (!m_perguntar(d, p))
        return;
    if (p.GerarArquivo)
        vEcf_Retorno = p.PorData ? Ecf_LMFArquivoPorData(m_form, pTipo, true, p.Data1, p.Data2)
                                 : Ecf_LMFArquivoPorCrz(m_form, p.Edt_Ini, p.Edt_Fin, true, pTipo);
    else
        vEcf_Retorno = p.PorData ? Ecf_LMFImprimirPorData(pTipo, p.Data1, p.Data2)
                                 : Ecf_LMFImprimirPorCrz(p.Edt_Ini, p.Edt_Fin, pTipo);
    // The complete reading identifies the printer only when the return check passes, and it ends
    // here so that the texts of the simplified reading are not shown as well.
    if (pTipo == "c") {
        if (Ecf_RetornoConferir(m_form, true, false, false))
            Ecf_Identificar(m_form, false);
        return;
    }
    // A printed simplified reading shows the texts even on success. With a file they appear only
    // on failure: file and return 1 shows nothing, file and return 0 shows both.
    if (!p.GerarArquivo || vEcf_Retorno != 1)
        RetornoEStatusMostrar(m_form);
    Ecf_Identificar(m_form, false);
}

void TMenuFiscal::EspelhoMfd()
{
    if (!PodeUsarEcf() || EcfBloqueada() || !Acesso())
        return;
    TMenuFiscalDialogo d;
    d.Caption = "Espelho MFD";
    d.OpcaoCaption = "COO";
    TMenuFiscalPeriodo p;
    if (!m_perguntar(d, p))
        return;
    // The letter tells the function how to read the two texts after it: "d" goes with dates turned
    // into text by Ecf_DataNome, "r" with the COO range from the dialog.
    const int r = p.PorData ? Ecf_EspelhoMFD(m_form, "d", Ecf_DataNome(p.Data1), Ecf_DataNome(p.Data2))
                            : Ecf_EspelhoMFD(m_form, "r", p.Edt_Ini, p.Edt_Fin);
    if (r != 1)
        RetornoEStatusMostrar(m_form);
    Ecf_Identificar(m_form, false);
}

// One method serves three buttons: 0 for "Arq. MF", 1 for "Arq. MFD" and 2 for "Arq. TDM". The
// same number picks the dialog's caption and the file, so the two stay in step.
void TMenuFiscal::ArquivoMF(int pTipo)
{
    if (!PodeUsarEcf() || EcfBloqueada() || !Acesso())
        return;
    TMenuFiscalDialogo d;
    d.Caption = "Arq." + Ecf_ArquivoMFTipoNome(pTipo);
    d.OpcaoCaption = "COO";
    d.EmailVisivel = true;
    TMenuFiscalPeriodo p;
    if (!m_perguntar(d, p))
        return;
    // The e-mail choice goes straight to the file function. A false result ends the action here
    // with no message and no identification.
    const bool ok = p.PorData ? Ecf_ArquivoMFPorData(m_form, pTipo, false, p.EnviarEmail, p.Data1, p.Data2)
                              : Ecf_ArquivoMFPorCoo(m_form, p.Edt_Ini, p.Edt_Fin, false, p.EnviarEmail, pTipo);
    if (ok)
        Ecf_Identificar(m_form, false);
}

void TMenuFiscal::MovimentoPorEcf()
{
    // The last reduction is read before the dialog opens; if the printer does not answer 1, its
    // return text is shown and no period is asked for.
    if (Ecf_DadosUltimaReducao(m_form) != 1) {
        Ecf_RetornoTexto(m_form, true);
        return;
    }
    PafEcf_ArqRegistroLer(false, PafEcf_Pasta() + cPafEcf_ArqRegistroNome);
    TMenuFiscalDialogo d;
    d.Caption = "Movimento por ECF";
    // With the options hidden, Perguntar forces the date choice, so Data1 and Data2 are the values
    // to use and the number range is ignored.
    d.OpcoesVisiveis = false;
    TMenuFiscalPeriodo p;
    if (!m_perguntar(d, p))
        return;
    core::TCursorEspera cursor;
    if (FBibliotecaEcf_MovimentoPorECF)
        FBibliotecaEcf_MovimentoPorECF->RelMoviECF(m_form, p.Data1, p.Data2, true);
}

// Runs a separate generator program for the chosen period. It works out the program, the output
// path and the parameters from one TMenuFiscalGerador value, so the three always belong to the
// same generator.
void TMenuFiscal::GeradorExterno(bool pNotaLegal, const std::string& pCaption)
{
    TMenuFiscalDialogo d;
    d.Caption = pCaption;
    d.OpcoesVisiveis = false;
    d.GeradorVisivel = !pNotaLegal;
    TMenuFiscalPeriodo p;
    if (!m_perguntar(d, p))
        return;
    // Closes the two shared queries of DMMaster on every way out after the dialog was accepted, an
    // exception included. Being declared first, it is destroyed last, after the wait cursor and
    // the message boxes object.
    struct TFim {
        ~TFim()
        {
            if (shell::DMMaster) {
                shell::DMMaster->Consulta.Close();
                shell::DMMaster->Qry_Consulta.Close();
            }
        }
    } fim;
    core::TCursorEspera cursor;
    // Nota Legal wins over the radio group, which is hidden in that case. Otherwise index 1 is
    // Sped Fiscal, and any other index, such as 0 or no selection, is Sintegra.
    const TMenuFiscalGerador g = pNotaLegal ? mfgNotaLegalDf : p.Gerador == 1 ? mfgSpedFiscal : mfgSintegra;
    const std::string arquivo = MenuFiscal_GeradorArquivo(g, p.Data1, p.Data2);
    const std::string parametros = MenuFiscal_GeradorParametros(p.Data1, p.Data2, shell::vCfg_LOJA, arquivo);
    core::TPerguntasCaixas caixas(Application->MainForm());
    nfe::ModuloExterno_Executar(caixas, Application->MainForm(), shell::DMMaster->IBServer,
                                MenuFiscal_GeradorPrograma(g), shell::vCodUsr, parametros, 0);
}

void TMenuFiscal::IndiceTecnico()
{
    core::Msg_InformacaoForm(m_form,
                             "Este PAF-ECF não executa funções de baixa de estoque com base em índices técnicos de "
                             "produção, não podendo ser utilizando por estabelecimento que necessite deste recurso",
                             core::cCaixaPadrao);
    // Abort raises the VCL's silent exception, so the click ends here without a second message.
    Abort();
}

void TMenuFiscal::ImprimeConfiguracoes()
{
    if (shell::vCfg_IF != 0)
        return;
    core::Msg_InformacaoForm(m_form, kEcf_RemovidaIf0, core::cCaixaPadrao);
    // Set before the texts are shown, so that they are not asked for with the return of an earlier
    // command still in the variable.
    vEcf_Retorno = -1;
    RetornoEStatusMostrar(m_form);
}

// Ecf_DadosUltimaReducao has to succeed first, since the dates and the time shown come from the
// globals of the last reduction. The time parts are padded, so 9h 5m 3s reads "09:05:03".
void TMenuFiscal::DataDaUltimaReducao()
{
    if (Ecf_DadosUltimaReducao(m_form) != 1) {
        Ecf_RetornoTexto(m_form, true);
        return;
    }
    const THoraPartes h = DecodeTime(vEcf_HoraUltimaZ);
    core::Msg_InformacaoForm(m_form,
                             "Data mov:" + core::Data_Texto(vEcf_UltimaZ_DataMovimento) + "\r\nData RZ.:" +
                                 core::Data_Texto(vEcf_DataUltimaZ) + " as " + MenuDois(h.hora) + ":" + MenuDois(h.minuto) +
                                 ":" + MenuDois(h.segundo),
                             core::cCaixaPadrao);
}

// Decides from the sales of pData's month whether the previous month's MFD file is still to be
// made. With sales on more than one day it returns true at once; with none or one it makes the
// file and returns that result. A failed query returns false, which stops the callers' remaining
// steps. The emulator always passes.
bool TMenuFiscal::MfdMensalConferir(TDateTime pData)
{
    if (NUMSERIE_ECF == "EMULADOR")
        return true;
    const TDataPartes d = DecodeDate(pData);
    // The bounds are the whole month of pData and BETWEEN includes both ends: for 10 February 2024
    // they are 1 and 29 February.
    const TDateTime inicio = EncodeDate(d.ano, d.mes, 1), fim = EncodeDate(d.ano, d.mes, DaysInMonth(d.ano, d.mes));
    TIBCQuery q(shell::DMMaster->IBServer);
    // A homologated PAF-ECF counts only the days with orders linked to this printer's serial
    // number. Otherwise it counts the days with orders of TIPO '1' that carry an NF; coalesce
    // makes a null NF count as empty, so those orders are left out.
    const bool aberta =
        Fiscal_PafEcfHomologado()
            ? core::Sql_Abrir(q,
                              "select count(distinct p.DATA) from PEDI01 p "
                              "join AC_ECF_PEDI01 a on a.PEDIDO = p.PEDIDO "
                              "join AC_ECF e on e.CODIGO = a.CODIGO_ECF "
                              "where p.DATA between :INICIO and :FIM and e.NUM_FABRICACAO = :SERIE",
                              {{"INICIO", TValor::Data(inicio)}, {"FIM", TValor::Data(fim)}, {"SERIE", NUMSERIE_ECF}})
            : core::Sql_Abrir(q,
                              "select count(distinct DATA) from PEDI01 where DATA between :INICIO and :FIM "
                              "and TIPO = '1' and coalesce(NF, '') <> ''",
                              {{"INICIO", TValor::Data(inicio)}, {"FIM", TValor::Data(fim)}});
    if (!aberta)
        return false;
    const int dias = q.Fields(0).AsInteger();
    q.Close();
    // A single day may be the very day being reduced, so one day still counts as the start of the
    // month; only a second day shows that the month was already under way.
    if (dias > 1)
        return true;
    // One day before the first is the last day of the previous month, also across a year: from 1
    // January 2024 it gives 31 December 2023, and the file covers 1 to 31 December.
    const TDateTime anterior = inicio - 1;
    const TDataPartes a = DecodeDate(anterior);
    // Type 1 is the one of the "Arq. MFD" button, and the argument that ArquivoMF takes from the
    // e-mail box is always true here.
    return Ecf_ArquivoMFPorData(m_form, 1, false, true, EncodeDate(a.ano, a.mes, 1), anterior);
}

// Common end of the printed management reports. The stock update follows only a report that was
// printed, and its result is not passed on.
void TMenuFiscal::RelatorioGerencial(const std::string& pNome, const std::string& pTexto)
{
    if (!Ecf_RelatorioGerencialR06(m_form, pNome, pTexto))
        return;
    Ecf_Identificar(m_form, false);
    TFrmMenuFiscal::PafEcfAtualizaEstoque(m_form);
}

void TMenuFiscal::MeiosDePagamento()
{
    if (!RelatorioGerencialPode())
        return;
    TMenuFiscalDialogo d;
    d.Caption = "Meios de Pgto.";
    d.GerarArquivoVisivel = true;
    d.OpcoesVisiveis = false;
    TMenuFiscalPeriodo p;
    if (!m_perguntar(d, p) || !shell::DMMaster)
        return;
    std::string texto;
    {
        // The inner block ends the wait cursor before the file is saved or the report printed;
        // both need only the finished text.
        core::TCursorEspera cursor;
        std::vector<TMeiosPgtoLinha> linhas;
        if (!MeiosPgto_Consultar(shell::DMMaster->IBServer, p.Data1, p.Data2, linhas))
            return;
        texto = MeiosPgto_Texto(p.Data1, p.Data2, linhas);
    }
    if (p.GerarArquivo)
        core::ArquivoFiscal_Salvar(core::Atualizacao_PastaPrograma() + "MeiosPgto.txt", texto, true, true, true);
    else
        RelatorioGerencial("Meios de Pagto", texto);
}

void TMenuFiscal::IdentificacaoPafEcf()
{
    // Checked before the text is built, so a station that cannot print does no work for nothing.
    if (!RelatorioGerencialPode())
        return;
    RelatorioGerencial("Identificação do PAF-ECF", IdentificacaoPafEcf_Texto(IdentificacaoPafEcf_Atual()));
}

void TMenuFiscal::ParametrosDeConfiguracao()
{
    if (!RelatorioGerencialPode())
        return;
    RelatorioGerencial("Parâmetros de configuração", ParametrosConfiguracao_Texto());
}

// Writes the product table without asking anything of the printer, so it also works on a station
// without one. A false from TabProd_Texto leaves without saving a file.
void TMenuFiscal::TabProd()
{
    if (!shell::DMMaster)
        return;
    std::string texto;
    {
        core::TCursorEspera cursor;
        // Verificacoes is set by the form; without it an empty set of checks is passed and the
        // table is still built.
        if (!TabProd_Texto(shell::DMMaster->IBServer, Verificacoes ? Verificacoes() : TEstoqueVerificacoes{}, texto))
            return;
    }
    core::ArquivoFiscal_Salvar(core::Atualizacao_PastaPrograma() + "TabProd.txt", texto, true, true, true);
}

// Writes the stock file in fixed steps: the stock date, the last reduction, the printer's data and
// then the text; the first that fails ends it with no file saved. An empty pProdutos means all
// products. pSql, when given, is handed to Estoque_Texto for the query's text.
void TMenuFiscal::Estoque(const TProdutosVariantes& pProdutos, std::string* pSql)
{
    if (!shell::DMMaster)
        return;
    const TEstoqueVerificacoes v = Verificacoes ? Verificacoes() : TEstoqueVerificacoes{};
    std::string texto;
    {
        core::TCursorEspera cursor;
        TDateTime data = 0;
        // The form's check replaces the plain reading when it is set. Both return false on
        // failure, and data is usable only after a true.
        if (v.DataDoEstoque ? !v.DataDoEstoque(data) : !Estoque_DataLer(shell::DMMaster->IBServer, data))
            return;
        if (Ecf_DadosUltimaReducao(m_form) != 1) {
            Ecf_RetornoTexto(m_form, true);
            return;
        }
        TEstoqueEcf ecf;
        // The same choice for the printer's identification: the form's callback if set, else a
        // reading by vEcf_Codigo.
        if (v.Ecf ? !v.Ecf(ecf) : !Estoque_EcfLer(shell::DMMaster->IBServer, vEcf_Codigo, ecf))
            return;
        if (!Estoque_Texto(shell::DMMaster->IBServer, v, ecf, data, pProdutos, texto, pSql))
            return;
    }
    core::ArquivoFiscal_Salvar(core::Atualizacao_PastaPrograma() + "Estoque.txt", texto, true, true, true);
}

// Finishes the pending pre-sales up to the day before the business date, then checks the monthly
// file for the printer's date. Only the monthly check decides the result; what the pre-sales call
// returns is not looked at.
bool TMenuFiscal::DeveresAntesDaReducao()
{
    if (Fiscal_PafEcfHomologado())
        Ecf_PreVendasPendentesFinalizar(m_form, shell::vDataHoje - 1);
    return MfdMensalConferir(vEcf_Data);
}

// Issues the Z reduction and stores it. The result tells whether the reduction was issued, not
// whether all went well: false is returned only before the printer has confirmed it, and after
// that every way out returns true, even when a later duty fails. The click handler uses this to
// keep its button disabled.
bool TMenuFiscal::ReducaoZ()
{
    if (Ecf_ReducaoZJaEmitida(m_form, true) || !Acesso())
        return false;
    // True means the reduction closes the current day. It adds the warning that no more coupons
    // can be printed that day, and it moves the duties before the printing instead of after it.
    const bool doDia = Ecf_ReducaoZDoDia(m_form);
    if (!Ecf_RetornoConferir(m_form, true, false, false))
        return false;
    // A date up to 1 January 2000 counts as no movement date; the last reduction is then read and
    // its return checked before going on.
    if (vEcf_DataMovimento <= EncodeDate(2000, 1, 1)) {
        core::Msg_InformacaoForm(m_form, kEcf_RemovidaIf0, core::cCaixaPadrao);
        Ecf_DadosUltimaReducao(m_form);
        if (!Ecf_RetornoConferir(m_form, true, false, false))
            return false;
    }
    // Kept as a copy because the printer calls after the reduction may change the global, while
    // the storing, the report and the CAT 52 file all need the day that was reduced.
    const TDateTime movimento = vEcf_DataMovimento;
    const std::string data = core::Data_Texto(movimento);
    // The day's record is opened before anything is printed, so a database that cannot take the
    // reduction stops it while it can still be stopped. This also assures DmEcf for the storing
    // below.
    if (!DmEcf || !DmEcf->AcEcfDia_Abrir(true, movimento))
        return false;
    if (doDia && !core::Msg_Confirmacao(m_form,
                                        "A Redução Z impossibilitará novas impressões\rde Cupons Fiscais no dia \"" +
                                            data + "\" !\r\rContinua ?",
                                        core::cCaixaMedia))
        return false;
    if (!core::Msg_Confirmacao(m_form, "Deseja fazer a Redução Z do dia (" + data + ")?", core::cCaixaMedia))
        return false;
    // Declared only after the questions, since no wait box is shown until here.
    TAguardeFim aguarde;
    core::Aguarde_Exibir(true, "Emitindo a Redução Z - [lendo a impressora]");
    const bool deveres = !estado::Empresa_Perfil(kMenuFiscal_PerfilSemDeveres);
    // For the current day a failed duty returns false with nothing printed yet, so the user can
    // try again.
    if (doDia && deveres && !DeveresAntesDaReducao())
        return false;
    core::Aguarde_Exibir(true, "Emitindo a Redução Z - [Imprimindo ...]");
    Ecf_ReducaoZ();
    // The box is taken down first because the return check may show a message.
    core::Aguarde_Exibir(false);
    if (!Ecf_RetornoConferir(m_form, true, false, false))
        return false;
    Ecf_DataMovimento(m_form, false);
    core::Aguarde_Exibir(true, "Emitindo a Redução Z - [lendo a impressora]");
    // Fills the vEcf_UltimaZ_ globals with the reduction just issued; they are stored next, so
    // this reading cannot come later.
    Ecf_DadosUltimaReducao(m_form);
    core::Aguarde_Exibir(true, "Emitindo a Redução Z - [Armazenando ...]");
    // The reduction stays issued; a day not stored is told, and stored again at the next loading of the PAF-ECF
    // data.
    if (!DmEcf->AcEcfDia_ReducaoZGravar(m_form, vEcf_UltimaZ_CRZ, vEcf_UltimaZ_COO, vEcf_UltimaZ_GTFinal,
                                        vEcf_UltimaZ_VendaBruta, vEcf_UltimaZ_CRO, vEcf_Hora, vEcf_Data, movimento))
        core::Msg_ErroForm(m_form,
                           "A Redução Z foi emitida, mas não foi gravada no movimento do dia " + data +
                               ".\r\nEla será gravada na próxima carga dos dados do PAF-ECF.",
                           core::cCaixaPadrao);
    // For an earlier day the duties come after the printing. The reduction is already out, so a
    // failure returns true and only skips the report, the CAT 52 file and the reset of the date.
    if (!doDia && deveres && !DeveresAntesDaReducao())
        return true;
    if (Fiscal_PafEcfHomologado() && deveres && FBibliotecaEcf_MovimentoPorECF)
        FBibliotecaEcf_MovimentoPorECF->RelMoviECF(m_form, movimento, movimento, false);
    // For a movement of 10 March, the last argument is 8 March with a homologated PAF-ECF and 10
    // March otherwise.
    if (NUMSERIE_ECF != "EMULADOR" && deveres &&
        !Ecf_Cat52Gerar(m_form, false, false, movimento, Fiscal_PafEcfHomologado() ? movimento - 2 : movimento))
        return true;
    // Zero falls under the "no movement date" test near the start, so the reduced day does not
    // linger in the global.
    vEcf_DataMovimento = 0;
    return true;
}

// ---- the form

namespace {

// Makes a button of the fixed size 180 by 34, which the column and row positions in the
// constructor count on.
TSpeedButton* Botao(TWinControl* pai, int x, int y, const char* nome, const char* texto)
{
    TSpeedButton* b = core::Controle_NaTela<TSpeedButton>(pai, x, y, 180, 34);
    b->Name(nome);
    b->Caption(texto);
    return b;
}

} // namespace

// Menu receives a lambda that calls Perguntar on this form. It is only stored here and runs later,
// when the controls exist.
TFrmMenuFiscal::TFrmMenuFiscal(TComponent* AOwner)
    : TForm(AOwner), Menu(this, [this](const TMenuFiscalDialogo& d, TMenuFiscalPeriodo& p) { return Perguntar(d, p); })
{
    Name("FrmMenuFiscal");
    Caption("Menu Fiscal");
    BorderStyle(bsSingle);
    Position(poScreenCenter);
    Width(600);
    Height(520);
    Notebook1 = core::Controle_NaTela<TNotebook>(this, 0, 0, 600, 520);
    Notebook1->Name("Notebook1");
    Notebook1->Align(alClient);
    // Cleared first so that "Geral" is page 0 and "Estoque" page 1, as the Page calls below
    // expect.
    Notebook1->Pages().Clear();
    Notebook1->Pages().Add("Geral");
    Notebook1->Pages().Add("Estoque");
    TPage* geral = Notebook1->Page(0);
    TPage* estoque = Notebook1->Page(1);
    // Columns are 192 apart, a button's 180 plus a gap of 12, and the rows go down in steps of 38,
    // a height of 34 plus 4. A new button should keep to this grid.
    const int c1 = 12, c2 = 204, c3 = 396;
    SpeedButton1 = Botao(geral, c1, 12, "SpeedButton1", "LX");
    SpeedButton2 = Botao(geral, c1, 50, "SpeedButton2", "LMFC");
    SpeedButton3 = Botao(geral, c1, 88, "SpeedButton3", "LMFS");
    SpeedButton4 = Botao(geral, c1, 126, "SpeedButton4", "Espelho MFD");
    BtnArqNF = Botao(geral, c1, 164, "BtnArqNF", "Arq. MF");
    SpeedButton5 = Botao(geral, c1, 202, "SpeedButton5", "Arq. MFD");
    SpeedButton13 = Botao(geral, c1, 240, "SpeedButton13", "Arq. TDM (NF Cidadã - PA)");
    SpeedButton6 = Botao(geral, c1, 278, "SpeedButton6", "Tab. Prod");
    SpeedButton7 = Botao(geral, c1, 316, "SpeedButton7", "Estoque");
    SpeedButton8 = Botao(geral, c2, 12, "SpeedButton8", "Movimento por ECF");
    SpeedButton9 = Botao(geral, c2, 50, "SpeedButton9", "Meios de Pagto");
    SpeedButton10 = Botao(geral, c2, 88, "SpeedButton10", "Identificação do PAF-ECF");
    SpeedButton11 = Botao(geral, c2, 126, "SpeedButton11", "Vendas do Período");
    SpeedButton12 = Botao(geral, c2, 164, "SpeedButton12", "Tab. Índice Técnico de Produção");
    SpeedButton16 = Botao(geral, c2, 202, "SpeedButton16", "Parâmetros de configuração");
    BtnRegistrosDoPafEcf = Botao(geral, c2, 240, "BtnRegistrosDoPafEcf", "Registros do PAF-ECF");
    btnReducaoZ = Botao(geral, c2, 278, "btnReducaoZ", "Redução Z");
    SpeedButton14 = Botao(geral, c3, 12, "SpeedButton14", "Gerar CAT - Nota Legal (DF/SP)");
    BtnVivaNota = Botao(geral, c3, 50, "BtnVivaNota", "Viva Nota (MA)");
    BtnNotaLegalDf = Botao(geral, c3, 88, "BtnNotaLegalDf", "AtoCotepe 35/2005 - Nota Legal DF");
    BtnMenuFiscalSuprimento = Botao(geral, c3, 126, "BtnMenuFiscalSuprimento", "Suprimento");
    BtnMenuFiscalSangria = Botao(geral, c3, 164, "BtnMenuFiscalSangria", "Sangria");
    SpeedButton15 = Botao(geral, c3, 202, "SpeedButton15", "Abre Dia Fiscal ");
    SpeedButton15->Visible(false);
    SpeedButton17 = Botao(geral, c3, 240, "SpeedButton17", "Imprime Configurações da IF");
    Button2 = core::Controle_NaTela<TButton>(geral, c3, 278, 180, 34);
    Button2->Name("Button2");
    Button2->Caption("Data da Ultima Redução");
    SpeedButton5->Font().Color(clBlack);

    RgEstoqueTotOuParc = core::Controle_NaTela<TRadioGroup>(estoque, 12, 12, 300, 50);
    RgEstoqueTotOuParc->Name("RgEstoqueTotOuParc");
    RgEstoqueTotOuParc->Caption("Estoque");
    RgEstoqueTotOuParc->Columns(2);
    RgEstoqueTotOuParc->Items().Add("total");
    RgEstoqueTotOuParc->Items().Add("parcial");
    PnlEstoqueParicial = core::Controle_NaTela<TPanel>(estoque, 12, 70, 560, 200);
    PnlEstoqueParicial->Name("PnlEstoqueParicial");
    core::Controle_NaTela<TLabel>(PnlEstoqueParicial, 8, 8, 100, 20)->Caption("PRODUTOS");
    SpeedButton18 = core::Controle_NaTela<TSpeedButton>(PnlEstoqueParicial, 8, 32, 34, 30);
    SpeedButton18->Name("SpeedButton18");
    SpeedButton18->Caption("...");
    SpeedButton18->Hint("Selecionar vários Grupos");
    BtnLimpar1 = core::Controle_NaTela<TSpeedButton>(PnlEstoqueParicial, 46, 32, 34, 30);
    BtnLimpar1->Name("BtnLimpar1");
    BtnLimpar1->Caption("X");
    BtnLimpar1->Hint("Limpa Filtro");
    LblProduto = core::Controle_NaTela<TLabel>(PnlEstoqueParicial, 88, 38, 460, 20);
    LblProduto->Name("LblProduto");
    LblProduto->Caption("");
    lblProdutos = core::Controle_NaTela<TLabel>(PnlEstoqueParicial, 88, 62, 460, 20);
    lblProdutos->Name("lblProdutos");
    lblProdutos->Caption("");
    lblProdutos->Visible(false);
    // Never visible; it only keeps the query text of the last stock file, put there by
    // BtnEstoqueOkClick.
    Memo1 = core::Controle_NaTela<TMemo>(estoque, 12, 280, 10, 10);
    Memo1->Name("Memo1");
    Memo1->Visible(false);
    BtnEstoqueOk = Botao(estoque, 200, 300, "BtnEstoqueOk", "&OK");
    btnEstoqueCancelar = Botao(estoque, 392, 300, "btnEstoqueCancelar", "&Menu Fiscal");

    OnShow = [this](TObject* s) { FormShow(s); };
    // Esc leaves the menu.
    KeyPreview(true);
    OnKeyPress = [this](TObject*, Char& k) {
        if (k == VK_ESCAPE) {
            // The key is cleared so that the focused control does not also act on it.
            k = core::TECLA_NULA;
            ModalResult(mrCancel);
        }
    };
    SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
    SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
    SpeedButton3->OnClick = [this](TObject* s) { SpeedButton3Click(s); };
    SpeedButton4->OnClick = [this](TObject* s) { SpeedButton4Click(s); };
    BtnArqNF->OnClick = [this](TObject* s) { BtnArqNFClick(s); };
    SpeedButton5->OnClick = [this](TObject* s) { SpeedButton5Click(s); };
    SpeedButton13->OnClick = [this](TObject* s) { SpeedButton13Click(s); };
    SpeedButton6->OnClick = [this](TObject* s) { SpeedButton6Click(s); };
    SpeedButton7->OnClick = [this](TObject* s) { SpeedButton7Click(s); };
    SpeedButton9->OnClick = [this](TObject* s) { SpeedButton9Click(s); };
    SpeedButton10->OnClick = [this](TObject* s) { SpeedButton10Click(s); };
    SpeedButton16->OnClick = [this](TObject* s) { SpeedButton16Click(s); };
    SpeedButton8->OnClick = [this](TObject* s) { SpeedButton8Click(s); };
    SpeedButton11->OnClick = [this](TObject* s) { SpeedButton11Click(s); };
    SpeedButton12->OnClick = [this](TObject* s) { SpeedButton12Click(s); };
    BtnRegistrosDoPafEcf->OnClick = [this](TObject* s) { BtnRegistrosDoPafEcfClick(s); };
    btnReducaoZ->OnClick = [this](TObject* s) { btnReducaoZClick(s); };
    SpeedButton14->OnClick = [this](TObject* s) { SpeedButton14Click(s); };
    BtnVivaNota->OnClick = [this](TObject* s) { BtnVivaNotaClick(s); };
    BtnNotaLegalDf->OnClick = [this](TObject* s) { BtnNotaLegalDfClick(s); };
    BtnMenuFiscalSuprimento->OnClick = [this](TObject* s) { BtnMenuFiscalSuprimentoClick(s); };
    // Shares the Suprimento handler, which tells the two buttons apart by Sender.
    BtnMenuFiscalSangria->OnClick = [this](TObject* s) { BtnMenuFiscalSuprimentoClick(s); };
    SpeedButton15->OnClick = [this](TObject* s) { SpeedButton15Click(s); };
    SpeedButton17->OnClick = [this](TObject* s) { SpeedButton17Click(s); };
    Button2->OnClick = [this](TObject* s) { Button2Click(s); };
    btnEstoqueCancelar->OnClick = [this](TObject*) { Notebook1->ActivePage("Geral"); };
    RgEstoqueTotOuParc->OnClick = [this](TObject* s) { RgEstoqueTotOuParcClick(s); };
    // Gives TMenuFiscal the form's own stock checks; TabProd and Estoque ask for a fresh set on
    // each run.
    Menu.Verificacoes = [this] { return EstoqueVerificacoes(); };
    SpeedButton18->OnClick = [this](TObject* s) { SpeedButton18Click(s); };
    BtnLimpar1->OnClick = [this](TObject* s) { BtnLimpar1Click(s); };
    BtnEstoqueOk->OnClick = [this](TObject* s) { BtnEstoqueOkClick(s); };
}

TFrmMenuFiscal::~TFrmMenuFiscal()
{
    // The global is cleared only if it still points to this form, so destroying one instance does
    // not lose another.
    if (FrmMenuFiscal == this)
        FrmMenuFiscal = nullptr;
}

// Shows the period dialog set up from pDialogo and copies its answers to pPeriodo. The callers use
// pPeriodo only after a true, which is returned just for OK.
bool TFrmMenuFiscal::Perguntar(const TMenuFiscalDialogo& pDialogo, TMenuFiscalPeriodo& pPeriodo)
{
    const int r = core::Form_MostrarModalELiberar<TfrmIntervaloDeDatasCRZ>(
        frmIntervaloDeDatasCRZ, this, core::TModalComo::Proprio,
        [&](TfrmIntervaloDeDatasCRZ& f) {
            f.Caption(pDialogo.Caption);
            f.gbTipoIntevalo->Items().Strings(1, pDialogo.OpcaoCaption);
            f.gbTipoIntevalo->Visible(pDialogo.OpcoesVisiveis);
            // A hidden choice has to be the date one: PorData() is true for any index but 1, so
            // index 0 keeps the number range out of play.
            if (!pDialogo.OpcoesVisiveis)
                f.gbTipoIntevalo->ItemIndex(0);
            f.cbGerarArquivo->Visible(pDialogo.GerarArquivoVisivel);
            f.cbGerarEmailParaContador->Visible(pDialogo.EmailVisivel);
            f.rgSintegraSpedFiscal->Visible(pDialogo.GeradorVisivel);
            // Starts on the first choice, Sintegra, each time; GeradorExterno reads index 1 as
            // Sped Fiscal.
            f.rgSintegraSpedFiscal->ItemIndex(0);
            return true;
        },
        [&](TfrmIntervaloDeDatasCRZ& f) {
            pPeriodo.PorData = f.PorData();
            pPeriodo.Data1 = f.Data1->Date();
            pPeriodo.Data2 = f.Data2->Date();
            pPeriodo.Edt_Ini = f.Inicial();
            pPeriodo.Edt_Fin = f.Final();
            // A hidden box counts as not checked, whatever its state, so an action that does not
            // offer the file or the e-mail never gets it.
            pPeriodo.GerarArquivo = f.cbGerarArquivo->Visible() && f.cbGerarArquivo->Checked();
            pPeriodo.EnviarEmail = f.cbGerarEmailParaContador->Visible() && f.cbGerarEmailParaContador->Checked();
            pPeriodo.Gerador = f.rgSintegraSpedFiscal->ItemIndex();
        });
    return r == mrOk;
}

// Each showing starts on the first page with "total" chosen and the product panel hidden to match.
// The products chosen earlier in the same form are not cleared.
void TFrmMenuFiscal::FormShow(TObject*)
{
    Notebook1->ActivePage("Geral");
    RgEstoqueTotOuParc->ItemIndex(0);
    PnlEstoqueParicial->Visible(false);
}

void TFrmMenuFiscal::SpeedButton1Click(TObject*) { Menu.LeituraX(); }
void TFrmMenuFiscal::SpeedButton2Click(TObject*) { Menu.LeituraMemoriaFiscal("c"); }
void TFrmMenuFiscal::SpeedButton3Click(TObject*) { Menu.LeituraMemoriaFiscal("s"); }
void TFrmMenuFiscal::SpeedButton4Click(TObject*) { Menu.EspelhoMfd(); }
void TFrmMenuFiscal::BtnArqNFClick(TObject*) { Menu.ArquivoMF(0); }
void TFrmMenuFiscal::SpeedButton5Click(TObject*) { Menu.ArquivoMF(1); }
void TFrmMenuFiscal::SpeedButton13Click(TObject*) { Menu.ArquivoMF(2); }
void TFrmMenuFiscal::SpeedButton6Click(TObject*) { Menu.TabProd(); }
// Only turns the page; the stock file is made by the OK button there.
void TFrmMenuFiscal::SpeedButton7Click(TObject*) { Notebook1->ActivePage("Estoque"); }
void TFrmMenuFiscal::SpeedButton9Click(TObject*) { Menu.MeiosDePagamento(); }
void TFrmMenuFiscal::SpeedButton10Click(TObject*) { Menu.IdentificacaoPafEcf(); }
void TFrmMenuFiscal::SpeedButton16Click(TObject*) { Menu.ParametrosDeConfiguracao(); }
void TFrmMenuFiscal::SpeedButton8Click(TObject*) { Menu.MovimentoPorEcf(); }
void TFrmMenuFiscal::SpeedButton11Click(TObject*) { Menu.GeradorExterno(false, "Vendas do Período"); }
void TFrmMenuFiscal::SpeedButton12Click(TObject*) { Menu.IndiceTecnico(); }
// The button's own caption becomes the dialog's title, so a change to one changes both.
void TFrmMenuFiscal::BtnNotaLegalDfClick(TObject*) { Menu.GeradorExterno(true, BtnNotaLegalDf->Caption()); }
void TFrmMenuFiscal::SpeedButton17Click(TObject*) { Menu.ImprimeConfiguracoes(); }
void TFrmMenuFiscal::Button2Click(TObject*) { Menu.DataDaUltimaReducao(); }

// Disables the button before the work starts, so a second click cannot begin another reduction,
// and enables it again only if none was issued.
void TFrmMenuFiscal::btnReducaoZClick(TObject*)
{
    btnReducaoZ->Enabled(false);
    bool emitida = false;
    struct TFim {
        TFrmMenuFiscal& f;
        // A reference, so the destructor sees the value set after this object was made. If
        // ReducaoZ throws, it is still false and the button comes back.
        bool& emitida;
        ~TFim()
        {
            core::Aguarde_Exibir(false);
            if (!emitida)
                f.btnReducaoZ->Enabled(true);
        }
    } fim{*this, emitida};
    emitida = Menu.ReducaoZ();
}

void TFrmMenuFiscal::BtnRegistrosDoPafEcfClick(TObject*)
{
    core::Form_MostrarModalELiberar(FrmMenuFiscal_RegistrosDoPafEcf, this, core::TModalComo::Proprio);
}

void TFrmMenuFiscal::SpeedButton14Click(TObject*)
{
    core::Form_MostrarModalELiberar(frmFuncoesImpressoraFiscal_CAT32, this, core::TModalComo::Proprio);
}

void TFrmMenuFiscal::BtnVivaNotaClick(TObject*)
{
    core::Form_MostrarModalELiberar(FrmMenuFiscal_VivaNota, this, core::TModalComo::Proprio);
}

void TFrmMenuFiscal::SpeedButton15Click(TObject*)
{
    core::Form_MostrarModalELiberar(FrmAbreDiaFiscal, this, core::TModalComo::Proprio);
}

void TFrmMenuFiscal::BtnMenuFiscalSuprimentoClick(TObject* Sender)
{
    // 1 opens the form for Sangria; any other sender gives 0, Suprimento.
    SangriaFiscal_Abrir(this, Sender == BtnMenuFiscalSangria ? 1 : 0);
}

// Wraps the form's database checks as callbacks for the stock and product texts. They capture this
// form, so the set must not be used after the form is gone.
TEstoqueVerificacoes TFrmMenuFiscal::EstoqueVerificacoes()
{
    TEstoqueVerificacoes v;
    v.IncluidoOuApagado = [this] { return ExisteIncluidoOuApagadoPeloBanco(); };
    v.Prod01 = [this](const std::string& codprod, const std::string& campo) {
        return Prod01AlteradoPeloBanco(codprod, campo);
    };
    v.Qtda01Estoque = [this](const std::string& codprod, const std::string& numero) {
        return Qtda01AlteradoPeloBanco_Estoque(codprod, numero);
    };
    v.DataEstoque = [this] { return Qtda01AlteradoPeloBanco_Dta_Estoque("", ""); };
    v.DataDoEstoque = [this](TDateTime& data) {
        // The divergence flag is received but not passed on: only the return value tells Estoque
        // whether the date can be used.
        bool divergente = false;
        return DataEstoqueComDivergencia(data, divergente);
    };
    v.Ecf = [this](TEstoqueEcf& ecf) {
        // The data comes from the query's current row, so it must be open and not at its end;
        // otherwise false makes Estoque stop.
        if (!QryAc_Ecf_Aberta() || !DmEcf || DmEcf->QryAcEcf.Eof())
            return false;
        TIBCQuery& q = DmEcf->QryAcEcf;
        ecf = {q.FieldByName("NUM_FABRICACAO").AsString(), q.FieldByName("TIPO_ECF").AsString(),
               q.FieldByName("MARCA").AsString(), q.FieldByName("MODELO").AsString()};
        return true;
    };
    return v;
}

void TFrmMenuFiscal::RgEstoqueTotOuParcClick(TObject*)
{
    // Index 1 is "parcial", the only choice that uses the product panel.
    PnlEstoqueParicial->Visible(RgEstoqueTotOuParc->ItemIndex() == 1);
}

void TFrmMenuFiscal::SpeedButton18Click(TObject*)
{
    TProdutosVariantes selecao;
    std::string tipo;
    // Giving up leaves the earlier selection and its labels as they were, since the new one is
    // built in a local variable first.
    if (!BuscaProdutoCodprodNumero_Escolher(this, true, selecao, tipo))
        return;
    vEstoqueProdutos = std::move(selecao);
    LblProduto->Caption(tipo);
    lblProdutos->Caption(BuscaProduto_ChavesTexto(vEstoqueProdutos, " "));
}

void TFrmMenuFiscal::BtnLimpar1Click(TObject*)
{
    // The selection and both labels are cleared together, so the screen does not show products
    // that are no longer in the filter.
    vEstoqueProdutos.clear();
    LblProduto->Caption("");
    lblProdutos->Caption("");
}

void TFrmMenuFiscal::BtnEstoqueOkClick(TObject*)
{
    std::string sql;
    // "parcial" without a chosen product writes every product.
    Menu.Estoque(RgEstoqueTotOuParc->ItemIndex() == 1 ? vEstoqueProdutos : TProdutosVariantes{}, &sql);
    // The text stays empty when Estoque leaves before building its query, and the memo is then
    // emptied as well.
    Memo1->Lines().Text(sql);
}

// Called without a form object, as RelatorioGerencial does; the caller's form is passed on
// instead.
bool TFrmMenuFiscal::PafEcfAtualizaEstoque(TForm* pChamadoPeloForm)
{
    return PafEcf_AtualizaEstoque(pChamadoPeloForm);
}

bool TFrmMenuFiscal::GravarQryPedi01_R06RelatorioGerencial(const std::string& pNomeRelatorio,
                                                            const std::string& pCoo)
{
    // Records the report under its name and COO, with this form as the one the call works for.
    return RelatorioGerencial_Gravar(this, pNomeRelatorio, pCoo);
}

} // namespace fiscal
