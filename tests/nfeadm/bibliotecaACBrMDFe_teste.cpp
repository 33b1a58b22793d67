/*
 * Takes the MDF-e unit from its work state to the stored history row, with a fake authority
 * answering. Montar fills the vMDFe_ globals and builds a manifest, Autorizado sends and stores
 * it, and Evento loads that row's XML back to send an event that changes the row or adds another.
 * These steps share the globals, the component mdfe and the database, so MDFe_Ini comes before the
 * filling, and the manifest before its events. The tests then check the row, the XML the authority
 * received, the messages shown or the PDF written.
 */
#include "nfeadm/bibliotecaACBrMDFe.h"
#include "nfeadm/MDFeAdmDeTeste.h"
#include "apoio/FonteDeTeste.h"
#include "cadastros/CadastroEstadualDeTeste.h"
#include "core/bibliotecaDB.h"
#include "fakes/AutoridadeMDFeFalsa.h"
#include "fakes/EsquemasNFe.h"
#include "nfe/ServicoNFeDeTeste.h"
#include "nfe/uNFeServico.h"
#include "plataforma/dfe/Assinatura.h"
#include "plataforma/relatorios/LeitorPdf.h"
#include "plataforma/windows/Pastas.h"
#include "shell/MestreDeTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uLojaParametros.h"
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace bibliotecaACBrMDFe_teste {

using namespace nfeadm;
using M = AutoridadeMDFeFalsa;

constexpr const char* cSenha = "senha-do-certificado-mdfe";

// Store 01 of SP with its certificate in its record, the station's MDF-e services on the fake authority, and a
// manifest of two NF-e for RJ built from the work state.
class ServicoMDFe : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        certificado = std::make_unique<CertificadoA1Falso>(Temporaria(), cSenha, "12345678000195", 90L * 86400, true);
        ServicoNFe_LojaComCertificado(certificado->Bytes(), cSenha);
        MDFeDeTeste_LojaEEstacao(autoridade);
        // The usual answers: 100 authorises the manifest and 135 registers the event. A test that
        // wants a refusal calls ResponderEvento again once its manifest is stored.
        autoridade.ResponderRecepcao(100);
        autoridade.ResponderEvento(135);
    }
    void TearDown() override
    {
        certificado.reset();
        ComOsMestres::TearDown();
    }

    // The assembly's road: the work state filled, the manifest built, signed and sent.
    void Montar(const std::string& numero = "000042")
    {
        // Mode 0 empties the manifest list, so a second Montar in the same test still leaves its
        // manifest at index 0, where Autorizado reads it. It also empties vMDFe_Percurso, so the
        // work state has to be filled after this call.
        ASSERT_TRUE(MDFe_Ini(nullptr, mdfe, &damdfe, 0, "01"));
        vMDFe_Numero = numero;
        vMDFe_Modelo = "58";
        vMDFe_Serie = 1;
        vMDFe_DhEmi = Now();
        vMDFe_Percurso = {"MG"};
        vMDFe_Rodo.veicTracao.placa = "ABC1D23";
        vMDFe_Rodo.veicTracao.RENAVAM = "12345678901";
        vMDFe_Rodo.veicTracao.tara = 8000;
        vMDFe_Rodo.veicTracao.tpRod = 3;
        vMDFe_Rodo.veicTracao.tpCar = 2;
        vMDFe_Rodo.veicTracao.UF = "SP";
        vMDFe_Rodo.veicTracao.condutor = {{"JOSÉ DA SILVA", "12345678909"}};
        dfe::TMDFe& m = mdfe.Manifestos.Add().MDFe;
        MDFe_IdeCarregar(m.ide, dfe::teTranspCargaPropria, dfe::moRodoviario, "RJ", "01");
        MDFe_EmitCarregar(m.Emit, "01");
        MDFe_PercursoCarregar(m.ide.infPercurso);
        MDFe_RodoCarregar(m.rodo);
        // The municipality must be in the list before the keys, which go into its own infNFe. A
        // closing event later takes its place from here: 3304557, in state 33.
        m.infMunDescarga.push_back({3304557, "RIO DE JANEIRO", {}});
        for (const char* c : {"35261212345678000195550010000000011000000011", "35261212345678000195550010000000021000000026"})
            MDFe_NFeAdicionar(m.infMunDescarga[0].infNFe, c, "");
        // Read after the loop, because adding the keys brings the count in the work state to 2;
        // taken earlier, the total would not match the list.
        m.tot.qNFe = vMDFe_QtNFe;
        m.tot.vCarga = Currency(1500);
        m.tot.qCarga = 320;
    }
    // A manifest sent and authorised, stored as the assembly stores it (status 2, the authorised XML in Xml and
    // XmlDest) with its orders and their plate; its history id.
    int Autorizado(const std::string& numero = "000042", const std::string& loja = "01")
    {
        Montar(numero);
        EXPECT_TRUE(mdfe.Enviar("42"));
        const int id = int(shell::DMMaster->GeneratorValue("GEN_NOTA01_HIST", 1));
        // Parameters, not joined text, because the XML goes in as binary. One :XML value fills
        // both XML and XMLDEST, so they start equal; an accepted cancellation or closing later
        // puts the authority's answer in XMLDEST.
        TIBCQuery q(shell::DMMaster->IBServer);
        EXPECT_TRUE(core::Sql_Executar(
            q,
            "insert into NOTA01_HIST (ID, TIPO, LOJA, DATA, NUMERO, MODELO, SERIE, NSEQ, XML, XMLDEST, XMLSTATUS) "
            "values (:ID, 'MDFe', :LOJA, :DATA, :NUMERO, '58', '1', 2, :XML, :XML, '100 - Autorizado o uso do MDF-e')",
            {{"ID", TValor(id)}, {"LOJA", TValor(loja)}, {"DATA", TValor::Data(EncodeDate(2026, 12, 17))},
             {"NUMERO", TValor(numero)}, {"XML", TValor::Binario(mdfe.Manifestos[0].XML())}},
            false, false));
        // The plate hangs on the order: the history line ties the manifest to 'P000042', and
        // PEDI01TRANSP ties 'P000042' to its plate. With the number in the order's name, manifests
        // of different numbers get separate transport rows.
        const std::string pedido = "P" + numero;
        mestre->Escrever("insert into NOTA01_HIST_LN (IDHIST, PEDIDO, NUMERO) values (" + std::to_string(id) + ", '" +
                         pedido + "', '11')");
        mestre->Escrever("insert into PEDI01TRANSP (PEDIDO, PLACA, MOTORISTA) values ('" + pedido +
                         "', 'ABC1D23', '007')");
        return id;
    }
    // The administration's road for an event of the stored manifest.
    bool Evento(int& id, dfe::TTipoEventoMDFe tipo, const std::string& justificativa = "")
    {
        EXPECT_TRUE(MDFe_Ini(nullptr, mdfe, &damdfe, 0, "01"));
        // XMLDEST must still hold the manifest here. After an accepted cancellation or closing it
        // holds the event's answer, so no further event can start from that row; a driver
        // inclusion or a refusal leaves it as it was.
        mdfe.Manifestos.LoadFromString(Linha(id, "XMLDEST"));
        vMDFe_Justificativa = justificativa;
        vMDFe_CondutorNome = "MARIA SOUZA";
        vMDFe_CondutorCpf = "98765432100";
        MDFe_EventoMontar(mdfe, tipo, "01");
        // id goes by reference: it still names the manifest's row after a cancellation or closing,
        // but the new row after an accepted inclusion.
        return MDFe_EventoEnviar(nullptr, mdfe, id);
    }
    std::string Linha(int id, const std::string& colunas)
    {
        // Ler joins the columns with '|': "NSEQ, XMLSTATUS" of a manifest just stored reads "2|100
        // - Autorizado o uso do MDF-e".
        return mestre->Ler("select " + colunas + " from NOTA01_HIST where ID = " + std::to_string(id));
    }

    AutoridadeMDFeFalsa autoridade;
    std::unique_ptr<CertificadoA1Falso> certificado;
    TACBrMDFe mdfe;
    TACBrMDFeDAMDFeRL damdfe;
};

TEST_F(ServicoMDFe, ManifestoMontadoDoEstadoDeTrabalhoEDaLoja)
{
    Montar();
    EXPECT_TRUE(mdfe.Configuracoes.Certificados.ArquivoPFX.empty());
    EXPECT_EQ(mdfe.Configuracoes.Certificados.DadosPFX, certificado->Bytes());
    EXPECT_EQ(damdfe.ACBrMDFe, &mdfe);
    EXPECT_EQ(mdfe.DAMDFE, &damdfe);
    const dfe::TMDFe& m = mdfe.Manifestos[0].MDFe;
    EXPECT_EQ(m.ide.cUF, 35);
    EXPECT_EQ(m.ide.nMDF, 42);
    // A random code apart from the number, never the fixed 1.
    EXPECT_NE(m.ide.cMDF, 1);
    EXPECT_NE(m.ide.cMDF, 42);
    EXPECT_GT(m.ide.cMDF, 0);
    EXPECT_EQ(m.ide.verProc, "3.00");
    EXPECT_EQ(m.ide.UFIni, "SP");
    ASSERT_EQ(m.ide.infMunCarrega.size(), 1u);
    EXPECT_EQ(m.ide.infMunCarrega[0].cMunCarrega, 3550308);
    EXPECT_EQ(m.ide.infPercurso, std::vector<std::string>{"MG"});
    EXPECT_EQ(m.Emit.xFant, "LOJA DE TESTE LTDA");
    EXPECT_EQ(m.Emit.enderEmit.CEP, 1001000);
    EXPECT_EQ(m.rodo.veicTracao.condutor.size(), 1u);
    EXPECT_EQ(vMDFe_QtNFe, 2);

    // Montar does not sign, so this signs without sending, and the checks below run on the XML as
    // it would leave.
    mdfe.Manifestos.Assinar();
    const std::string xml = mdfe.Manifestos[0].XMLAssinado;
    EXPECT_EQ(EsquemaNFe_Validar(Temporaria(), "mdfe_v3.00.xsd", xml, "mdfe-3.00"), "");
    std::string motivo;
    EXPECT_TRUE(dfe::Assinatura_Verificar(xml, motivo)) << motivo;
    EXPECT_EQ(AutoridadeFiscalFalsa::Campo(xml, "tpEmit"), "2");
    EXPECT_EQ(AutoridadeFiscalFalsa::Campo(xml, "xMunCarrega"), "SÃO PAULO");
    EXPECT_EQ(AutoridadeFiscalFalsa::Campo(xml, "email"), "loja@teste.com.br");

    // The issuer's municipality must be a number: the action ends.
    shell::vLoja01_COD_CIDA[1] = "35A0308";
    // Position 1 of the store's arrays is store "01". The letter in the code cannot become a
    // number like the 3550308 checked above.
    dfe::TEmitMDFe emissor;
    EXPECT_THROW(MDFe_EmitCarregar(emissor, "01"), dfe::ENFe);
}

TEST_F(ServicoMDFe, ModoDoInicioMantemOuLimpaOsManifestosCarregados)
{
    // Mode 0 empties the list and links the report to the component, mode 1 keeps the list and
    // mode 2 empties it, neither of them linking the report. One manifest is added before the
    // call, so the count left tells kept (1) from emptied (0).
    const struct { int modo; int restantes; bool liga; } casos[] = {{0, 0, true}, {1, 1, false}, {2, 0, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.modo);
        TACBrMDFe componente;
        TACBrMDFeDAMDFeRL relatorio;
        componente.Manifestos.Add();
        vMDFe_Percurso = {"PR"};
        vMDFe_CondutorNome = "MARIA SOUZA";
        ASSERT_TRUE(MDFe_Ini(nullptr, componente, &relatorio, c.modo, "01"));
        EXPECT_EQ(componente.Manifestos.Count(), c.restantes);
        EXPECT_EQ(componente.DAMDFE == &relatorio, c.liga);
        EXPECT_TRUE(vMDFe_Percurso.empty());
        EXPECT_EQ(vMDFe_CondutorNome, "MARIA SOUZA");  // the inclusion sets it before every use
    }
}

TEST_F(ServicoMDFe, AmbienteDaEstacaoNoComponenteENoManifesto)
{
    // The station's setting counts from 0, unlike tpAmb in the XML, where 1 is production and 2
    // homologation.
    const struct { int tpAmb; dfe::TpcnTipoAmbiente ambiente; } casos[] = {{0, dfe::taProducao}, {1, dfe::taHomologacao}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tpAmb);
        shell::vCfg_NFeWebServ_TpAmb = c.tpAmb;
        Montar();
        EXPECT_EQ(MDFe_TpAmb(), c.tpAmb);
        EXPECT_EQ(mdfe.Configuracoes.WebServices.Ambiente, c.ambiente);
        EXPECT_EQ(mdfe.Manifestos[0].MDFe.ide.tpAmb, c.ambiente);
    }
}

TEST_F(ServicoMDFe, SemCertificadoNoCadastroUsaOArquivoDoNumeroDeSerie)
{
    mestre->Escrever("update LOJA01 set NFECERT_ARQUIVO = null");
    shell::vLoja01_NfeCert_NumSerie[1] = "12:AB/../cd";
    shell::vLoja01_NfeCert_SubjectName[1] = "LOJA DE TESTE LTDA:12345678000195";
    MDFe_Configurar(mdfe, "01");
    EXPECT_TRUE(mdfe.Configuracoes.Certificados.DadosPFX.empty());
    // The globals keep the serial as the store has it; the file name alone is reduced to letters
    // and digits.
    EXPECT_EQ(nfe::vCertNumSerie, "12:AB/../cd");
    EXPECT_EQ(nfe::vCertSubjectName, "LOJA DE TESTE LTDA:12345678000195");
    // The serial's letters and digits name the file: it cannot climb out of the folder.
    EXPECT_EQ(mdfe.Configuracoes.Certificados.ArquivoPFX, CaminhoReal("C:\\Mervan\\Certificados\\12ABcd.pfx"));
    EXPECT_EQ(mdfe.Configuracoes.Certificados.Senha, cSenha);
    // The certificate exported there under that name signs.
    const std::string arquivo = mdfe.Configuracoes.Certificados.ArquivoPFX;
    std::filesystem::create_directories(std::filesystem::path(arquivo).parent_path());
    // Binary mode keeps the certificate's bytes unaltered on Windows. The unnamed stream closes at
    // the end of this statement, so the file is complete before Assinador needs it.
    std::ofstream(arquivo, std::ios::binary) << certificado->Bytes();
    EXPECT_NO_THROW(mdfe.Assinador());
}

TEST_F(ServicoMDFe, CancelamentoEEncerramentoMudamALinhaDoManifesto)
{
    // A cancellation sets NSEQ to 3 and a closing to 9. The blanks around the justification are
    // kept in the row but trimmed from the event's xJust.
    const struct { dfe::TTipoEventoMDFe tipo; int nseq; const char* just; const char* gravada; } casos[] = {
        {dfe::teCancelamento, 3, "  CARGA NAO SAIU DO DEPOSITO ", ";  CARGA NAO SAIU DO DEPOSITO "},
        {dfe::teEncerramento, 9, "", ";"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nseq);
        int id = Autorizado();
        const int manifesto = id;
        ASSERT_TRUE(Evento(id, c.tipo, c.just));
        EXPECT_EQ(id, manifesto);
        // JUSTIFICATIVA is "Id=", the manifest's id, a semicolon and the text as typed. With id 7,
        // a closing reads "9|Id=7;|135 - Evento registrado e vinculado a MDF-e|MDFe|01".
        EXPECT_EQ(Linha(id, "NSEQ, JUSTIFICATIVA, XMLSTATUS, TIPO, LOJA"),
                  std::to_string(c.nseq) + "|Id=" + std::to_string(id) + c.gravada +
                      "|135 - Evento registrado e vinculado a MDF-e|MDFe|01");
        EXPECT_EQ(MDFe_NSeqDescricao(c.nseq), c.nseq == 3 ? "Cancelado" : "Encerrado");
        const std::string resposta = Linha(id, "XMLDEST");
        EXPECT_EQ(EsquemaNFe_Validar(Temporaria(), "retEventoMDFe_v3.00.xsd", resposta, "mdfe-3.00"), "");
        EXPECT_NE(Linha(id, "DATAFIM"), "");
        const std::string enviado = autoridade.Eventos().back();
        if (c.tipo == dfe::teCancelamento) {
            EXPECT_EQ(AutoridadeFiscalFalsa::Campo(enviado, "xJust"), "CARGA NAO SAIU DO DEPOSITO");
        } else {
            // The closing takes the state and municipality of the first unloading municipality.
            EXPECT_EQ(AutoridadeFiscalFalsa::Campo(enviado, "cMun"), "3304557");
            EXPECT_EQ(AutoridadeFiscalFalsa::Campo(enviado, "cUF"), "33");
        }
        EXPECT_EQ(AutoridadeFiscalFalsa::Campo(enviado, "nProt"), M::cProtocolo);
        // The next pass stores number 000042 and order P000042 again, so the rows of this pass go
        // first.
        mestre->Escrever("delete from NOTA01_HIST");
        mestre->Escrever("delete from NOTA01_HIST_LN");
        mestre->Escrever("delete from PEDI01TRANSP");
    }
}

TEST_F(ServicoMDFe, CadaInclusaoDeCondutorAceitaTemSuaSequenciaESuaLinha)
{
    const int manifesto = Autorizado();
    std::vector<int> ids;
    for (int i = 0; i < 2; ++i) {
        // Starts from the manifest again, because the call below replaces id with the new row's.
        int id = manifesto;
        ASSERT_TRUE(Evento(id, dfe::teInclusaoCondutor));
        EXPECT_NE(id, manifesto);
        ids.push_back(id);
    }
    ASSERT_NE(ids[0], ids[1]);
    const auto eventos = autoridade.Eventos();
    ASSERT_EQ(eventos.size(), 2u);
    EXPECT_EQ(AutoridadeFiscalFalsa::Campo(eventos[0], "nSeqEvento"), "1");
    EXPECT_EQ(AutoridadeFiscalFalsa::Campo(eventos[1], "nSeqEvento"), "2");
    EXPECT_EQ(AutoridadeFiscalFalsa::Campo(eventos[1], "xNome"), "MARIA SOUZA");
    // An inclusion's row repeats the manifest's number, model, series, date and store with NSEQ 4;
    // the id in JUSTIFICATIVA ties it to its manifest.
    for (int id : ids)
        EXPECT_EQ(Linha(id, "NSEQ, JUSTIFICATIVA, NUMERO, MODELO, SERIE, DATA, LOJA"),
                  "4|Id=" + std::to_string(manifesto) + ";|000042|58|1|" + Linha(manifesto, "DATA") + "|01");
    EXPECT_EQ(Linha(ids[0], "XML"), Linha(manifesto, "XML"));
    std::string motivo;
    // The row holds the authorised XML, so the signed MDFe element is taken out of it before the
    // signature is checked.
    EXPECT_TRUE(dfe::Assinatura_Verificar(dfe::MDFe_ElementoMDFe(Linha(ids[0], "XML")), motivo)) << motivo;
    // The manifest itself stays open.
    EXPECT_EQ(Linha(manifesto, "NSEQ"), "2");

    // A refused inclusion adds no row and does not count for the next sequence.
    autoridade.ResponderEvento(631);
    int id = manifesto;
    EXPECT_FALSE(Evento(id, dfe::teInclusaoCondutor));
    EXPECT_EQ(mestre->Ler("select count(*) from NOTA01_HIST where NSEQ = 4"), "2");
    EXPECT_EQ(AutoridadeFiscalFalsa::Campo(autoridade.Eventos().back(), "nSeqEvento"), "3");
}

TEST_F(ServicoMDFe, RespostaNaoAceitaDeixaOStatusEGuardaCodigoEMotivo)
{
    const int manifesto = Autorizado();
    const std::string autorizado = Linha(manifesto, "XMLDEST");
    // The order of the cases counts: they act on one row, and the last brings no reason, so the
    // text left by 686 must already be there. Code and reason are joined as "218 - Rejeicao..."
    // and cut at 100.
    const struct { int cStat; bool semMotivo; std::string status; } casos[] = {
        {218, false, "218 - Rejeicao: MDF-e ja esta cancelado na base de dados da SEFAZ"},
        {686, false, ("686 - " + M::Motivo(686)).substr(0, 100)},
        {631, true, ("686 - " + M::Motivo(686)).substr(0, 100)}};  // no reason: the last one stays
    for (const auto& c : casos) {
        SCOPED_TRACE(c.cStat);
        autoridade.ResponderEvento(c.cStat, c.semMotivo);
        int id = manifesto;
        EXPECT_FALSE(Evento(id, dfe::teCancelamento, "CARGA NAO SAIU DO DEPOSITO"));
        EXPECT_EQ(vMDFe_CStat, c.cStat);
        // NSEQ stays 2, so the manifest is still open and the next case can try again on the same
        // row.
        EXPECT_EQ(Linha(manifesto, "NSEQ, XMLSTATUS, JUSTIFICATIVA"), "2|" + c.status + "|");
        EXPECT_EQ(Linha(manifesto, "XMLDEST"), autorizado);
        if (!c.semMotivo)
            EXPECT_EQ(vMDFe_XmlStatus, c.status);
        EXPECT_LE(c.status.size(), 100u);
    }
}

TEST_F(ServicoMDFe, ConexaoDerrubadaEManifestoInexistenteNadaGravam)
{
    const int manifesto = Autorizado();
    const std::string antes = Linha(manifesto, "NSEQ, XMLSTATUS, XMLDEST, DATAFIM, JUSTIFICATIVA");
    autoridade.Derrubar(M::cEvento);
    int id = manifesto;
    // A dropped connection throws, whereas a refusal makes the same call return false.
    EXPECT_THROW(Evento(id, dfe::teEncerramento), dfe::EServicoNFe);
    EXPECT_EQ(Linha(manifesto, "NSEQ, XMLSTATUS, XMLDEST, DATAFIM, JUSTIFICATIVA"), antes);

    // The authority answers again, so the false below comes from the missing row and not from the
    // connection.
    autoridade.ResponderEvento(135);
    const size_t enviados = autoridade.PedidosEm(M::cEvento);
    EXPECT_TRUE(MDFe_Ini(nullptr, mdfe, &damdfe, 0, "01"));
    // The Evento helper cannot serve here: it loads the XML from the row of the id it sends, and
    // 999999 has no row. The XML comes from the real manifest instead.
    mdfe.Manifestos.LoadFromString(Linha(manifesto, "XMLDEST"));
    MDFe_EventoMontar(mdfe, dfe::teInclusaoCondutor, "01");
    int perdido = 999999;
    EXPECT_FALSE(MDFe_EventoEnviar(nullptr, mdfe, perdido));
    EXPECT_EQ(gravador.Textos(), std::vector<std::string>{"Não foi possível encontrar o evento de código '999999'?"});
    // The row is looked up before the sending: an event registered with no row to record it would
    // leave no trace in the history.
    EXPECT_EQ(autoridade.PedidosEm(M::cEvento), enviados);
    EXPECT_EQ(mestre->Ler("select count(*) from NOTA01_HIST"), "1");
}

TEST_F(ServicoMDFe, PlacaPendenteEnquantoOManifestoEstaAberto)
{
    const int primeiro = Autorizado("000042");
    Autorizado("000043");
    mestre->Escrever("update NOTA01_HIST set DATA = '2026-12-18' where NUMERO = '000043'");
    const int outraLoja = Autorizado("000044", "02");
    // Store 02's manifest gets a plate of its own, so the false for XYZ9A88 below shows that
    // another store's open manifest does not hold a plate here.
    mestre->Escrever("update PEDI01TRANSP set PLACA = 'XYZ9A88' where PEDIDO = 'P000044'");
    // Hyphens and blanks do not count: "ABC-1D23" and " ABC 1D23 " both find ABC1D23. An empty
    // plate is not pending.
    const struct { const char* placa; bool pendente; } casos[] = {
        {"ABC1D23", true}, {"ABC-1D23", true}, {" ABC 1D23 ", true}, {"XYZ9A88", false}, {"", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.placa);
        EXPECT_EQ(MDFe_PlacaPendente(nullptr, c.placa, false), c.pendente);
    }
    EXPECT_TRUE(gravador.Textos().empty());
    ASSERT_TRUE(MDFe_PlacaPendente(nullptr, "ABC-1D23", true));
    // Of the two open manifests the older is named, 000042 of the 17th, not 000043 of the 18th.
    // The plate typed with a hyphen is shown with a blank.
    EXPECT_EQ(gravador.Textos(), std::vector<std::string>{"A placa 'ABC 1D23' ainda está pendente,\r\nfavor conferir o "
                                                          "MDFe '000042'\r\ndo dia '17/12/26'!"});
    (void)outraLoja;
    // Closing both frees the plate.
    int id = primeiro;
    ASSERT_TRUE(Evento(id, dfe::teEncerramento));
    // NSEQ 9 written straight into the row is enough, since the check goes by the stored status.
    mestre->Escrever("update NOTA01_HIST set NSEQ = 9 where NUMERO = '000043'");
    EXPECT_FALSE(MDFe_PlacaPendente(nullptr, "ABC1D23", false));
}

TEST_F(ServicoMDFe, DamdfeEEventoEmPdfNaPastaDoMes)
{
    const int manifesto = Autorizado();
    ASSERT_TRUE(MDFe_Ini(nullptr, mdfe, &damdfe, 0, "01"));
    mdfe.Manifestos.LoadFromString(Linha(manifesto, "XMLDEST"));
    const std::string arquivo = damdfe.ImprimirDAMDFEPDF(mdfe.Manifestos[0].MDFe);
    ASSERT_FALSE(arquivo.empty());
    // rfind limited to position 0 can match at the start alone, so this asks whether the path
    // begins with PathSalvar.
    EXPECT_EQ(arquivo.rfind(mdfe.Configuracoes.Arquivos.PathSalvar, 0), 0u);
    const LeitorPdf pdf(arquivo);
    ASSERT_TRUE(pdf.Valido());
    EXPECT_NE(pdf.Texto().find(M::cProtocolo), std::string::npos);

    // Uses the manifest still loaded; another MDFe_Ini in mode 0 would empty the list.
    MDFe_EventoMontar(mdfe, dfe::teEncerramento, "01");
    int id = manifesto;
    // Sent before printing, because the event's PDF also needs Retorno[0], the authority's answer.
    ASSERT_TRUE(MDFe_EventoEnviar(nullptr, mdfe, id));
    const std::string evento = damdfe.ImprimirEVENTOPDF(mdfe.Manifestos[0].MDFe, mdfe.EventoMDFe.Evento[0],
                                                        mdfe.EventoMDFe.Retorno[0]);
    ASSERT_FALSE(evento.empty());
    const LeitorPdf pdfEvento(evento);
    ASSERT_TRUE(pdfEvento.Valido());
    EXPECT_NE(pdfEvento.Texto().find("ENCERRAMENTO"), std::string::npos);
}

} // namespace bibliotecaACBrMDFe_teste
