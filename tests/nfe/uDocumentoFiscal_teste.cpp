/*
 * Takes a consumer invoice through build, sign, store, send and store again, and judges the
 * outcome by the rows left in the database. The fixture fills the store's record and parameters
 * first, then configures the component and opens the document over the master's connection and
 * that component. A test sets the authority's behaviour, then calls Guardado, so that the signed
 * XML is already stored when Enviar runs. Authorisation, refusal and a dead service are told apart
 * by Enviar's result or exception together with Processado.
 */
#include "nfe/uDocumentoFiscal.h"
#include "nfe/uFBibliotecaACBrNFe.h"
#include "cadastros/CadastroEstadualDeTeste.h"
#include "core/bibliotecaDB.h"
#include "fakes/AutoridadeFiscalFalsa.h"
#include "nfe/ServicoNFeDeTeste.h"
#include "plataforma/dfe/Assinatura.h"
#include "plataforma/dfe/NotasDeTeste.h"
#include "shell/MestreDeTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uLojaParametros.h"
#include "shell/uSessao.h"
#include <gtest/gtest.h>
#include <memory>

namespace uDocumentoFiscal_teste {

using namespace nfe;

// Given both to the certificate when it is made and to the store's parameters; the two must agree
// or the key cannot be opened for signing.
constexpr const char* cSenha = "senha-do-certificado-a1";

// The NFC-e of the saved order 0000000123 of store 01 through the service's own calls, against the fake
// authority on loopback, with a real certificate and real signatures; the store's component configured as the
// closings configure it.
class DocumentoFiscal : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        certificado = std::make_unique<CertificadoA1Falso>(Temporaria(), cSenha, "12345678000195", 90L * 86400, true);
        std::string hex;
        // Two digits per byte, high half first: 0xA7 gives 10 and 7, hence "A7". Reading through
        // unsigned char keeps bytes from 0x80 up from becoming negative indexes.
        for (unsigned char c : certificado->Bytes()) {
            hex += "0123456789ABCDEF"[c >> 4];
            hex += "0123456789ABCDEF"[c & 15];
        }
        // The CNPJ is punctuated here and in vLoja01_CNPJ, while the certificate is made with bare
        // digits, so both spellings meet in these tests.
        mestre->Escrever("insert into LOJA01 (CODLOJA, CNPJ, UF, NFECERT_ARQUIVO) values ('01', "
                         "'12.345.678/0001-95', 'SP', x'" + hex + "')");
        mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, LOJA) values ('0000000123', 'V', '01')");
        shell::vCfg_LOJA = "01";
        shell::vLoja01_CNPJ[1] = "12.345.678/0001-95";
        shell::vLoja01_UF[1] = "SP";
        shell::vLojaPar_NFeCert_Senha[1] = cSenha;
        shell::vLojaPar_NFCeIdToken[1] = "000001";
        shell::vLojaPar_NFCeToken[1] = "CSC-SEGREDO-0123456789";
        ServicoNFe_Configurar(autoridade, Temporaria() + "/xml");
        host.reset(NovoForm<TFBibliotecaACBrNFe>(nullptr));
        FBibliotecaACBrNFe = host.get();
        componentes = std::make_unique<TAcbr_NFe>(nullptr);
        // A fatal failure here makes gtest skip the test body but still run TearDown, which then
        // resets pointers that may be null.
        ASSERT_TRUE(host->NF_Ini(nullptr, componentes->fACBrNFe, componentes->fDANFe, componentes->fPrinter,
                                 componentes->fDanfeNFCe, componentes->fDanfeNFCeForte, "01", docNFCe, true, true));
        auto& con = shell::DMMaster->IBServer;
        core::Sql_TransacaoCriar(con, transacao);
        documento = std::make_unique<TDocumentoFiscal>(con, TChaveVenda{"01", "0000000123"}, *componentes->fACBrNFe);
    }
    void TearDown() override
    {
        // Reverse order of SetUp: the document was built over the component, and the global
        // pointer is cleared before the form it points to is destroyed.
        documento.reset();
        transacao.reset();
        componentes.reset();
        FBibliotecaACBrNFe = nullptr;
        host.reset();
        certificado.reset();
        ComOsMestres::TearDown();
    }

    // Built, signed and stored signed, before anything is sent.
    void Guardado()
    {
        documento->Montar(NotaDeTeste_NFCe(3));
        documento->Assinar();
        ASSERT_TRUE(documento->Guardar(*transacao, "5102", tpXml));
        ASSERT_EQ(Ler("select NUMERO, MODELO, CFOP, iif(XML is null, 0, 1), iif(XMLDEST is null, 0, 1) from NOTA01"),
                  "000815|65|5102|1|0");
    }
    std::string Ler(const std::string& sql) { return mestre->Ler(sql); }

    AutoridadeFiscalFalsa autoridade;
    std::unique_ptr<CertificadoA1Falso> certificado;
    std::unique_ptr<TFBibliotecaACBrNFe> host;
    std::unique_ptr<TAcbr_NFe> componentes;
    std::unique_ptr<TIBCTransaction> transacao;
    std::unique_ptr<TDocumentoFiscal> documento;
};

TEST_F(DocumentoFiscal, AutorizadoGuardaOProtocoloPelaChaveDaVenda)
{
    autoridade.ResponderAutorizacao(100);
    Guardado();
    // Kept to prove later that neither the send nor the second Guardar touches the signed bytes.
    const std::string assinado = Ler("select XML from NOTA01");
    std::string motivo;
    EXPECT_TRUE(dfe::Assinatura_Verificar(assinado, motivo)) << motivo;
    ASSERT_TRUE(documento->Enviar("1", true));
    EXPECT_TRUE(documento->Processado());
    EXPECT_EQ(documento->Nota().CStat, 100);
    // The empty CFOP leaves the 5102 of the first Guardar in the row, as the select on XMLSTATUS
    // and CFOP shows.
    ASSERT_TRUE(documento->Guardar(*transacao, "", tpXmlDest));
    const std::string chave = documento->Nota().Chave;
    ASSERT_EQ(chave.size(), 44u);
    // The signed bytes stay as they went; the recipient's XML carries the protocol; the order has the key.
    EXPECT_EQ(Ler("select XML from NOTA01"), assinado);
    EXPECT_NE(Ler("select XMLDEST from NOTA01").find("<cStat>100</cStat>"), std::string::npos);
    EXPECT_EQ(Ler("select XMLSTATUS, CFOP from NOTA01"), "100 - Autorizado o uso da NF-e|5102");
    EXPECT_EQ(Ler("select PEDIDOIMP, NFE_CHAVE from PEDI01"), "65|" + chave);
    EXPECT_EQ(Ler("select IDSTATUS, NUMERO, CODUSR from NOTA01_STATUS"), "100|000815|5");
}

TEST_F(DocumentoFiscal, SemComunicacaoEOSeuErroEODocumentoFicaGuardado)
{
    autoridade.Derrubar(AutoridadeFiscalFalsa::cAutorizacao);
    Guardado();
    // A dead service raises an exception, whereas a refusal returns false; the signed row stays,
    // still without the recipient's XML.
    EXPECT_THROW(documento->Enviar("1"), ESemComunicacao);
    EXPECT_FALSE(documento->Processado());
    EXPECT_EQ(Ler("select iif(XML is null, 0, 1), iif(XMLDEST is null, 0, 1) from NOTA01"), "1|0");
}

TEST_F(DocumentoFiscal, RecusadoRespondeNaoComOCodigoESemXmlDoDestinatario)
{
    autoridade.ResponderAutorizacao(539);
    Guardado();
    EXPECT_FALSE(documento->Enviar("1"));
    // The lot went through: the refusal is the document's protocol, which the station's send records.
    EXPECT_TRUE(documento->Processado());
    EXPECT_EQ(documento->Nota().CStat, 539);
    EXPECT_TRUE(documento->Nota().XmlDest.empty());
    // Guardar succeeds although XmlDest is empty: it records the refusal in XMLSTATUS and leaves
    // XMLDEST null.
    ASSERT_TRUE(documento->Guardar(*transacao, "", tpXmlDest));
    EXPECT_EQ(Ler("select substring(XMLSTATUS from 1 for 3), iif(XMLDEST is null, 0, 1) from NOTA01"), "539|0");
}

} // namespace uDocumentoFiscal_teste
